/*
 * Implements the part of a model box that does not depend on the kind of model object: its title,
 * its compact form, its link to the host's model and its saved state. Names and schemas come from
 * a data provider or from callbacks that may be unset. Changes to name, size or mode set the
 * layout flag; customLayout then decides m_isCompact and places m_nameRect, which painting, hit
 * tests, dirty rects and title editing read. A box whose load callback fails gets a marker child,
 * which switches off renaming and the model actions.
 */
#include <libyx/model/yx_diagram_model_object.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <bh/bh_string.h>
#include <libyx/iyx_data_provider.h>
#include <libyx/yx_show_inplace_edit_info.h>
#include <rj/rj_localize.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_attached_line_states.h>
#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_enum_map.h>
#include <libyx/foundation/yx_post_while_alive.h>
#include <libyx/foundation/yx_unknown_object.h>
#include <libyx/model/yx_model_support.h>

namespace
{
// Compared with a strict less-than in customLayout: in Auto mode a box 99 wide is small, one of
// 100 x 100 is not.
constexpr int kCompactThreshold = 100;
constexpr int kTitleGap = 4;
constexpr int kExpandFlashMs = 800;
const RJSize kCompactMinimumSize(32, 32);
const RJSize kStandardMinimumSize(100, 100);
const RJSize kDefaultSize(200, 200);
const RJColor kWhite(255, 255, 255, 1.0);
const RJColor kBlack(0, 0, 0, 1.0);

// A null config counts as painting to the screen.
bool isPrinting(RJPaintConfig* config)
{
    return config && config->containUseCase(YXUseCasePrint);
}
} // namespace

YXDiagramModelObject::YXDiagramModelObject(YXDiagramObjectType type)
    : YXDiagramObject(type), m_expandTimer(rjCreateTimer())
{
}

YXDiagramModelObject::~YXDiagramModelObject()
{
    m_nameDrawTextResult.reset();
}

// ---- Title -------------------------------------------------------------------------------------------

RJRect YXDiagramModelObject::layoutNameRect(std::string name)
{
    // Measured with the same text property that paintCompact draws with; a different font here
    // would make the clip rectangle there cut the text.
    const RJDoubleSize size = yxMeasureTextLine(name, getCompactModeTitleTextProperty());
    // Rounded up, so that a text 80.2 wide gets 81 and its last glyph is not clipped.
    const int width = static_cast<int>(std::ceil(size.width));
    const int height = static_cast<int>(std::ceil(size.height));
    // With a content rectangle at x 50 and 40 wide, and a title 101 wide, (40 - 101) / 2 gives
    // -30: the title runs from 20 to 121 around a box from 50 to 90.
    const RJRect content = getContentRect();
    // paintCompact passes this kept result to drawText. It is dropped with each new title
    // rectangle, so that a changed name or font is not drawn from what was kept for the old one.
    m_nameDrawTextResult.reset();
    // Integer division: the title is centred on the box and may overhang it on both sides.
    return RJRect(rjAddSaturated(content.x, (content.width - width) / 2), rjAddSaturated(rjMaxY(content), kTitleGap),
                  width, height);
}

RJTextProperty YXDiagramModelObject::getCompactModeTitleTextProperty()
{
    // Works on a copy: the diagram's font replaces the box's own when a setting exists, and the
    // text colour is taken from the theme in either case, so m_textProperty stays as it is.
    RJTextProperty property = m_textProperty;
    if (m_diagramSetting)
    {
        property.font.fontName = m_diagramSetting->m_databaseObjectFontName;
        property.font.fontSize = m_diagramSetting->m_databaseObjectFontSize;
    }
    property.textColor = getCurrentTheme() == YXTheme::Dark ? kWhite : kBlack;
    return property;
}

// A simple entity answers Simple whatever the diagram says; without a diagram setting the answer
// is Default. customLayout deliberately reads the setting directly instead.
YXDiagramNotation YXDiagramModelObject::getNotation()
{
    if (m_isSimpleEntity)
        return YXDiagramNotation::Simple;
    return m_diagramSetting ? m_diagramSetting->m_notation : YXDiagramNotation::Default;
}

std::string YXDiagramModelObject::obtainDisplayName()
{
    // Without a diagram setting the schema is left out of the title.
    const bool showSchema = m_diagramSetting && m_diagramSetting->m_showDatabaseName;
    return obtainDisplayNameWithSchema(getName(), showSchema);
}

void YXDiagramModelObject::setName(const std::string& name)
{
    // The base class stores the name first, because obtainDisplayName reads it back through
    // getName. Before a model object is bound, the title rectangle waits for the next layout.
    RJObject::setName(name);
    if (m_modelObject)
        m_nameRect = layoutNameRect(obtainDisplayName());
}

void YXDiagramModelObject::setSchemaName(std::string schema)
{
    YXModelObject::setSchemaName(std::move(schema));
    m_nameRect = layoutNameRect(obtainDisplayName());
}

void YXDiagramModelObject::setRect(const RJRect& rect)
{
    // The rows a box shows depend on its size: a resize, and its undo, lay the box out again.
    if (rect.getSize() != getRect().getSize())
        setRequireToVerifyLayout(true);
    // The new rectangle must be in place before the title is measured, since layoutNameRect
    // centres on getContentRect. While a layout is pending the title is placed at once, because
    // hit tests and dirty rects may read m_nameRect before that layout runs.
    YXDiagramObject::setRect(rect);
    if (m_modelObject && getRequireToVerifyLayout())
        m_nameRect = layoutNameRect(obtainDisplayName());
}

// ---- Host model ---------------------------------------------------------------------------------------

void YXDiagramModelObject::updateModelObjectName(std::string name)
{
    // Invalidated on both sides of the change: setName may move m_nameRect, which is part of the
    // dirty area of a compact box. The first call covers the old title, the second the new one.
    invalidate();
    setName(name);
    setRequireToVerifyLayout(true);
    invalidate();
}

std::string YXDiagramModelObject::obtainModelObjectName()
{
    return getName();
}

void YXDiagramModelObject::modelObjectRenamed(IYXDataProvider* provider)
{
    if (provider)
        updateModelObjectName(provider->obtainModelObjectName(m_modelObject));
}

// Takes over just what differs from the host's present state, so a box whose name and schema are
// unchanged is neither laid out nor repainted. modelObjectRenamed, in contrast, updates without
// comparing.
void YXDiagramModelObject::rereadNameAndSchema(IYXDataProvider* provider)
{
    if (!provider)
        return;
    const std::string name = provider->obtainModelObjectName(m_modelObject);
    if (name != getName())
        updateModelObjectName(name);
    if (obtainModelObjectSchemaName(provider) != m_schemaName)
        modelObjectSchemaChanged(provider);
}

void YXDiagramModelObject::modelObjectSchemaChanged(IYXDataProvider* provider)
{
    // Same pattern as in updateModelObjectName: the old title area first, then the new one.
    invalidate();
    setSchemaName(obtainModelObjectSchemaName(provider));
    setRequireToVerifyLayout(true);
    invalidate();
}

void YXDiagramModelObject::modelObjectModelingMethodChanged(IYXDataProvider*) {}

std::string YXDiagramModelObject::modelObjectObtainUUID()
{
    // A bound box asks the host and does not fall back on m_refUUID, so a missing callback gives
    // an empty string. An unbound box returns the reference it was loaded with, which is how
    // customSerialize writes it back unchanged.
    if (m_modelObject)
        return m_obtainUUIDCallback ? m_obtainUUIDCallback() : std::string();
    return m_refUUID;
}

RJRect YXDiagramModelObject::obtainModelAssistantDisplayArea()
{
    return m_isCompact ? m_compactRect : getBoundingRect();
}

// A compact box takes its fitting size as it is. Otherwise each side is clamped on its own to
// 200..480, so a fit of 150 x 600 becomes 200 x 480.
RJSize YXDiagramModelObject::obtainAutoSize()
{
    constexpr int kAutoMinimum = 200;
    constexpr int kAutoMaximum = 480;
    RJSize fit = obtainFitSize();
    if (m_isCompact)
        return fit;
    fit.width = std::clamp(fit.width, kAutoMinimum, kAutoMaximum);
    fit.height = std::clamp(fit.height, kAutoMinimum, kAutoMaximum);
    return fit;
}

RJRect YXDiagramModelObject::obtainAssistantAreaBelowTitle(int titleBarHeight)
{
    // The qualified call takes this class's area even when a derived class overrides the method,
    // so such an override can call this helper without calling itself.
    RJRect area = YXDiagramModelObject::obtainModelAssistantDisplayArea();
    if (!m_isCompact && getNotation() != YXDiagramNotation::Simple)
        area.y += titleBarHeight;
    return area;
}

// Applies the new rectangle at once and registers one undo step that covers both the box and the
// lines attached to it. An unchanged rectangle registers nothing, so no empty step appears in the
// undo list.
void YXDiagramModelObject::growAsOneStep(const RJRect& grown, const std::string& actionName, bool relayout)
{
    const RJRect old = getGlobalRect(false);
    if (grown == old)
        return;
    // Has to be created before applyGlobalRect, because it supplies the state that undo restores;
    // takeAfter records the state for redo once the box has changed. Both closures share the
    // object, which lives as long as either of them.
    auto lines = std::make_shared<YXAttachedLineStates>(std::vector<YXDiagramObject*>{this});
    applyGlobalRect(grown, relayout);
    lines->takeAfter();
    Subjects subjects;
    obtainMoveInConnectionSubjects(subjects);
    obtainResizeInConnectionSubjects(subjects);
    // The undo step can outlive the box. The closures hold the token and test it before they touch
    // the captured this pointer.
    auto token = obtainLifeToken();
    registerUndoRedo(
        [this, token, old, relayout, lines]()
        {
            if (!*token)
                return;
            applyGlobalRect(old, relayout);
            lines->restoreBefore();
        },
        [this, token, grown, relayout, lines]()
        {
            if (!*token)
                return;
            applyGlobalRect(grown, relayout);
            lines->restoreAfter();
        },
        rjLocalizeString(actionName.c_str()), subjects);
}

void YXDiagramModelObject::applyGlobalRect(const RJRect& rect, bool relayout)
{
    // The order matters: the old area is invalidated while the old rectangle still applies, and
    // the connection is updated after the layout, so that it meets the box in its final form.
    invalidate();
    setGlobalRect(rect, false);
    if (relayout)
    {
        // Set explicitly because a rectangle of the same size would not raise the flag in setRect.
        setRequireToVerifyLayout(true);
        layout();
    }
    updatePositionInConnection();
    repaint();
    propertyChanged();
}

// ---- Unknown model object -----------------------------------------------------------------------------

YXUnknownObject* YXDiagramModelObject::getUnknownObject() const
{
    // The raw pointer counts just while its life token exists and is true. If the marker is
    // deleted elsewhere, this returns null and the box behaves as one without a marker.
    return m_unknownObjectToken && *m_unknownObjectToken ? m_unknownObject : nullptr;
}

bool YXDiagramModelObject::withUnknownModelObject()
{
    return getUnknownObject() != nullptr;
}

void YXDiagramModelObject::addUnknownObject()
{
    // At most one live marker: a second call would otherwise overwrite the pointer to the first.
    if (withUnknownModelObject())
        return;
    m_unknownObject = new YXUnknownObject();
    m_unknownObjectToken = m_unknownObject->obtainLifeToken();
    addChild(m_unknownObject);
    // The marker has no place yet; customLayout puts it beside the title.
    setRequireToVerifyLayout(true);
}

void YXDiagramModelObject::layoutUnknownObject(RJRect rect)
{
    if (YXUnknownObject* marker = getUnknownObject())
        marker->setRect(rect);
}

bool YXDiagramModelObject::isRenamable()
{
    return !withUnknownModelObject();
}

bool YXDiagramModelObject::isModelObjectValid()
{
    return !withUnknownModelObject();
}

void YXDiagramModelObject::obtainRelatedModelObject(std::set<YXDiagramObject*>& result)
{
    if (!withUnknownModelObject())
        result.insert(this);
}

BH::JsonForwardCompatible::State YXDiagramModelObject::obtainContainedObjectCompatibleState()
{
    // Unknown is the answer both for a box with a marker and for one without a callback.
    if (!isModelObjectValid() || !m_compatibleStateCallback)
        return BH::JsonForwardCompatible::Unknown;
    return m_compatibleStateCallback();
}

bool YXDiagramModelObject::onLoadCompleted(YXDiagramObjectLoadInfo* info)
{
    if (!YXDiagramObject::onLoadCompleted(info))
        return false;
    // A missing load callback counts as success. On failure the method returns before the
    // conversion below, so a box with a marker is not replaced.
    if (m_loadCallback && !m_loadCallback(info))
    {
        // A pasted box without its model object has nothing to show; a loaded one keeps its place and
        // its stored reference, so that saving writes the reference back.
        if (info && info->isPaste)
            return false;
        addUnknownObject();
        return true;
    }
    if (m_convertModelObjectCallback && info)
    {
        // The replacement is handed to the caller through info; a null result keeps this box.
        // Without info there is nowhere to put a replacement, so the callback is not asked.
        if (YXDiagramModelObject* replacement = m_convertModelObjectCallback())
            info->replacement = replacement;
    }
    return true;
}

// ---- Layout -------------------------------------------------------------------------------------------

void YXDiagramModelObject::customLayout()
{
    // Runs first, so that the content rectangle read next is the one the base layout leaves
    // behind.
    YXDiagramObject::customLayout();
    const RJRect content = getContentRect();
    // The diagram's notation decides here, not getNotation(): a simple entity may still be compact.
    const bool defaultNotation =
        !m_diagramSetting || m_diagramSetting->m_notation == YXDiagramNotation::Default;
    const bool small = content.width < kCompactThreshold || content.height < kCompactThreshold;
    // In the default notation, Compact mode is compact at any size, Standard at none, and Auto
    // when one side is below 100: 99 x 300 is compact, 100 x 100 is not. In other notations the
    // mode has no effect here. Code outside the layout sees a new mode through m_isCompact once
    // this has run.
    m_isCompact = defaultNotation && (m_displayMode == YXModelObjectDisplayMode::Compact ||
                                      (m_displayMode == YXModelObjectDisplayMode::Auto && small));
    m_nameRect = layoutNameRect(obtainDisplayName());
    // The marker is a square as high as the title, directly to its left: a title at x 20 with
    // height 14 puts it at x 6, 14 x 14. It depends on m_nameRect, so the title must be placed
    // first.
    if (withUnknownModelObject())
        layoutUnknownObject(
            RJRect(m_nameRect.x - m_nameRect.height, m_nameRect.y, m_nameRect.height, m_nameRect.height));
}

RJRect YXDiagramModelObject::customDirtyRect()
{
    // The compact title lies below the content and may be wider than it, so it is added to the
    // base rectangle; without it a changed title would leave traces. The marker is added in both
    // forms, since it is also placed at the title's height.
    RJRect rect = YXDiagramObject::customDirtyRect();
    if (m_isCompact)
        rect = rjUnionRect(rect, m_nameRect);
    if (YXUnknownObject* marker = getUnknownObject())
        rect = rjUnionRect(rect, marker->getRect());
    return rect;
}

bool YXDiagramModelObject::inRect(const RJRect& rect)
{
    if (YXDiagramObject::inRect(rect))
        return true;
    // The visibility test guards the title and marker, which the base test does not know about; a
    // hidden box must not be hit through them.
    if (!isVisible())
        return false;
    if (m_isCompact && rjIntersectsRect(rect, m_nameRect))
        return true;
    YXUnknownObject* marker = getUnknownObject();
    return marker && rjIntersectsRect(rect, marker->getRect());
}

bool YXDiagramModelObject::ptInRect(const RJPoint& point)
{
    if (YXDiagramObject::ptInRect(point))
        return true;
    // Same order as in inRect, so that a point and a rectangle hit the same parts of the box.
    if (!isVisible())
        return false;
    if (m_isCompact && rjPointInRect(point, m_nameRect))
        return true;
    YXUnknownObject* marker = getUnknownObject();
    return marker && rjPointInRect(point, marker->getRect());
}

RJSize YXDiagramModelObject::obtainMinimumSize()
{
    // Auto gets the small minimum too: with 100 x 100 a box could not be shrunk below the
    // threshold at which customLayout makes it compact.
    if (getNotation() == YXDiagramNotation::Default && m_displayMode != YXModelObjectDisplayMode::Standard)
        return kCompactMinimumSize;
    return kStandardMinimumSize;
}

RJSize YXDiagramModelObject::obtainDefaultSize()
{
    return kDefaultSize;
}

// Adds a hidden child row that highlights under the pointer and runs expand when clicked. The
// caller gets the row back to place and show it; an empty mayExpand means yes.
RJObject* YXDiagramModelObject::addMoreRowsChild(std::function<bool()> mayExpand,
                                                 std::function<void(RJObject* row)> expand)
{
    RJObject* row = new RJObject();
    row->setHighlightable(true);
    row->setVisible(false);
    const auto highlight = [row](bool on)
    {
        return [row, on](RJEvent)
        {
            row->setHighlighted(on);
            row->invalidate();
            return true;
        };
    };
    row->registerEventResponder(RJEventResponderTypeMouseEnter, highlight(true));
    row->registerEventResponder(RJEventResponderTypeMouseLeave, highlight(false));
    const auto release =
        [this, row, mayExpand = std::move(mayExpand), expand = std::move(expand)](RJEvent event)
    {
        // requestExpand comes first and may itself start the flash, so mayExpand is asked just
        // when the box can grow. The expansion is posted, not run here, because it may change the
        // rows while this row's event is still being handled.
        if (requestExpand(event) && (!mayExpand || mayExpand()))
            yxPostWhileAlive(event, this, [row, expand] { expand(row); });
        return false;
    };
    row->registerEventResponder(RJEventResponderTypeMouseUp, release);
    addChild(row);
    return row;
}

// Returns true when the connection lets the box resize. Otherwise it shows the refusal effect for
// 800 ms and returns false, so the click expands nothing.
bool YXDiagramModelObject::requestExpand(RJEvent event)
{
    // A press on a row that then dragged the box is a move, not a click on the row; nor is the release of
    // a resize whose handle lay over the row.
    if (isDragging() || (m_isPressTakenByResizeCallback && m_isPressTakenByResizeCallback()))
        return false;
    if (!event.containsEventKey(RJEventKeyLeftMouse))
        return false;
    if (requestResizeInConnection(nullptr))
        return true;
    showRequestSetRectEffect(false, true);
    // The timer stops itself after its first run, which makes it a single shot;
    // isExpandFlashRunning is false again from then on.
    m_expandTimer->setTimerFunc(
        [this](RJTimer* timer)
        {
            hideRequestSetRectEffect();
            timer->stop();
        });
    m_expandTimer->start(kExpandFlashMs, event.getControl());
    return false;
}

bool YXDiagramModelObject::isExpandFlashRunning() const
{
    return m_expandTimer->isRunning();
}

// ---- Properties ---------------------------------------------------------------------------------------

void YXDiagramModelObject::obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                                  std::set<YXProperty>& properties)
{
    YXDiagramObject::obtainPropertiesToSave(useCase, property, properties);
    // The mode change corrects the rectangle: one undo step puts both back.
    if (property == YXProperty::ModelObjectDisplayMode)
        properties.insert(YXProperty::ObjectRect);
    // A box's colour sets its title's text colour, which a font colour write may have set otherwise: undo
    // of the colour puts back the text colour it replaced.
    if (property == YXProperty::ObjectColor)
        properties.insert(YXProperty::ObjectFontColor);
}

YXPropertyType YXDiagramModelObject::obtainPropertyType(YXProperty property)
{
    if (property == YXProperty::ModelObjectDisplayMode)
        return YXPropertyType::Int;
    return YXDiagramObject::obtainPropertyType(property);
}

int YXDiagramModelObject::getPropertyValueIntInternal(YXProperty property)
{
    if (property == YXProperty::ModelObjectDisplayMode)
        return static_cast<int>(m_displayMode);
    return YXDiagramObject::getPropertyValueIntInternal(property);
}

void YXDiagramModelObject::setPropertyValueStringInternal(YXProperty property, const std::string& value)
{
    if (property == YXProperty::ObjectName)
    {
        // The host renames its model object; the name comes back through modelObjectRenamed.
        renameModelObject(value, m_schemaName);
        return;
    }
    YXDiagramObject::setPropertyValueStringInternal(property, value);
}

void YXDiagramModelObject::setPropertyValueIntInternal(YXProperty property, int value)
{
    if (property != YXProperty::ModelObjectDisplayMode)
    {
        YXDiagramObject::setPropertyValueIntInternal(property, value);
        return;
    }
    // A value outside the list could be neither shown nor written by name: it is ignored.
    if (value < static_cast<int>(YXModelObjectDisplayMode::Auto) ||
        value > static_cast<int>(YXModelObjectDisplayMode::Compact))
        return;
    // Stored before the minimum is read, because obtainMinimumSize depends on the mode. Switching
    // a 60 x 60 box in the default notation from Compact to Standard raises the minimum from 32 x
    // 32 to 100 x 100, and adjustRect receives that as its constraint.
    m_displayMode = static_cast<YXModelObjectDisplayMode>(value);
    const RJSize minimum = obtainMinimumSize();
    const RJRect rect = adjustRect(getGlobalRect(false),
                                   [minimum](bool, ConstraintRects&, ConstraintSizes& sizes, ConstraintPositions&)
                                   { sizes[YXConstraintSize::Minimum] = minimum; });
    invalidate();
    setGlobalRect(rect, false);
    // Needed even if the size stays: a 200 x 200 box going from Auto to Compact keeps its
    // rectangle but must become compact.
    setRequireToVerifyLayout(true);
    layout();
    invalidate();
}

void YXDiagramModelObject::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramObject::obtainSupportedActions(actions);
    if (isRenamable())
        actions.insert(YXDiagramObjectAction::Rename);
    // A box with a marker has no model object to delete or design, so it keeps the base actions
    // alone. A simple entity can be deleted from the model but not designed.
    if (withUnknownModelObject())
        return;
    actions.insert(YXDiagramObjectAction::DeleteFromDiagramAndModel);
    if (!m_isSimpleEntity)
        actions.insert(YXDiagramObjectAction::DesignModelObject);
}

void YXDiagramModelObject::nameChanged() {}

// ---- Hints and clicks ---------------------------------------------------------------------------------

bool YXDiagramModelObject::shouldTriggerShowHint(RJEvent event)
{
    YXUnknownObject* marker = getUnknownObject();
    if (marker && rjPointInRect(event.getMousePoint(), marker->getRect()))
        return true;
    return YXDiagramObject::shouldTriggerShowHint(event);
}

bool YXDiagramModelObject::shouldTriggerCommentHint(RJEvent event)
{
    // Qualified, so that an override of shouldTriggerShowHint can call this helper without
    // recursion.
    return !m_comment.empty() || YXDiagramModelObject::shouldTriggerShowHint(event);
}

bool YXDiagramModelObject::showCommentHint(RJHintInfo& info)
{
    // Without a comment the hint falls back on the one for an unknown model object, matching the
    // test in shouldTriggerCommentHint.
    if (m_comment.empty())
        return YXDiagramModelObject::customShowHintInfo(info);
    info.addRow(rjLocalizeString("Comment") + ":", m_comment);
    return true;
}

bool YXDiagramModelObject::customShowHintInfo(RJHintInfo& info)
{
    if (!withUnknownModelObject())
        return YXDiagramObject::customShowHintInfo(info);
    info.addRow("", rjLocalizeString("This model object is not supported in current version."));
    return true;
}

void YXDiagramModelObject::onClick(RJEvent event)
{
    if (m_isLocked || !rjPointInRect(event.getMousePoint(), m_nameRect))
        return;
    // The control is taken out of the event now, since the posted call runs after this handler has
    // returned. In a box that is not compact, initEdit returns without opening an editor.
    RJControl* control = event.getControl();
    yxPostWhileAlive(event, this, [this, control] { initEdit(control); });
}

void YXDiagramModelObject::onDoubleClick(RJEvent event)
{
    yxPostWhileAlive(event, this, [this] { designModelObject(); });
}

// ---- Input hooks --------------------------------------------------------------------------------------

YXDiagramModelObject::InputHookAnswer YXDiagramModelObject::obtainInputHookAnswer(RJEventResponderType) const
{
    return InputHookAnswer::Inherited;
}

bool YXDiagramModelObject::keepsEvents(const RJEvent&)
{
    // The result goes straight into forward in the hooks below, so a selected box sets it to true
    // and an unselected one to false.
    return getSelected();
}

// Generates one input hook per event. Inherited leaves both result and forward to YXDiagramObject.
// FrameworkThenKeepsEvents skips that class and calls RJObject's version; another answer calls
// neither and returns false. In these last two cases forward is set by keepsEvents afterwards,
// which overrides what RJObject wrote.
#define YX_MODEL_BOX_INPUT_HOOK(name, slot)                                                                  \
    bool YXDiagramModelObject::name(RJEvent event, bool& forward)                                            \
    {                                                                                                        \
        const InputHookAnswer answer = obtainInputHookAnswer(slot);                                          \
        if (answer == InputHookAnswer::Inherited)                                                            \
            return YXDiagramObject::name(event, forward);                                                    \
        const bool result =                                                                                  \
            answer == InputHookAnswer::FrameworkThenKeepsEvents && RJObject::name(event, forward);           \
        forward = keepsEvents(event);                                                                        \
        return result;                                                                                       \
    }

YX_MODEL_BOX_INPUT_HOOK(customMouseDown, RJEventResponderTypeMouseDown)
YX_MODEL_BOX_INPUT_HOOK(customMouseMove, RJEventResponderTypeMouseMove)
YX_MODEL_BOX_INPUT_HOOK(customMouseUp, RJEventResponderTypeMouseUp)
YX_MODEL_BOX_INPUT_HOOK(customMouseEnter, RJEventResponderTypeMouseEnter)
YX_MODEL_BOX_INPUT_HOOK(customMouseLeave, RJEventResponderTypeMouseLeave)
YX_MODEL_BOX_INPUT_HOOK(customMouseWheel, RJEventResponderTypeMouseWheel)
YX_MODEL_BOX_INPUT_HOOK(customMouseDoubleClick, RJEventResponderTypeMouseDoubleClick)
YX_MODEL_BOX_INPUT_HOOK(customMouseDragging, RJEventResponderTypeMouseDragging)
YX_MODEL_BOX_INPUT_HOOK(customMouseDrop, RJEventResponderTypeMouseDrop)
YX_MODEL_BOX_INPUT_HOOK(customMouseDragEnter, RJEventResponderTypeMouseDragEnter)
YX_MODEL_BOX_INPUT_HOOK(customMouseDragOver, RJEventResponderTypeMouseDragOver)
YX_MODEL_BOX_INPUT_HOOK(customMouseDragLeave, RJEventResponderTypeMouseDragLeave)
YX_MODEL_BOX_INPUT_HOOK(customKeyDown, RJEventResponderTypeKeyDown)
YX_MODEL_BOX_INPUT_HOOK(customKeyUp, RJEventResponderTypeKeyUp)

#undef YX_MODEL_BOX_INPUT_HOOK

// ---- In-place edit of the compact title ---------------------------------------------------------------

RJRect YXDiagramModelObject::centredTitleRect(double width)
{
    const RJRect content = getContentRect();
    // Caps the editor at twice the content width, so a long name cannot spread without limit. With
    // content at x 100 and 40 wide, a text of 130.7 becomes 130, then 80, and the rectangle runs
    // from 80 to 160. Top and height come from m_nameRect, so a layout must have run.
    const int capped = std::min(static_cast<int>(width), 2 * content.width);
    return RJRect(content.x + (content.width - capped) / 2, m_nameRect.y, capped, m_nameRect.height);
}

void YXDiagramModelObject::initEdit(RJControl* control)
{
    if (!m_isCompact)
        return;
    int32_t prefixLength = 0;
    const std::string text = obtainTitleEditText(prefixLength);
    const RJTextProperty property = getCompactModeTitleTextProperty();
    const bool dark = getCurrentTheme() == YXTheme::Dark;

    YXShowInplaceEditInfo info;
    // The info holds bare pointers into text and property. Both locals must stay alive and
    // unchanged until showInplaceEdit returns.
    info.text = text.c_str();
    info.fontName = property.font.fontName.c_str();
    info.fontSize = property.font.fontSize;
    info.textColor = property.textColor;
    info.backgroundColor = dark ? kBlack : kWhite;
    info.textSetting = 1;
    info.prefixLength = prefixLength;
    info.isMultiLine = false;
    info.secondFlag = false;
    showInplaceEdit(info, control, centredTitleRect(yxMeasureTextLine(text, property).width));
}

void YXDiagramModelObject::inplaceEditRename(RJControl* control)
{
    initEdit(control);
}

void YXDiagramModelObject::inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                                                 bool)
{
    // The editor closes first, whatever the action. Cancelled or blank input then leaves the name
    // alone, so a box cannot be renamed to nothing but spaces.
    hideInplaceEdit(false);
    if (action == YXInplaceEditUpdateTextActionType::Cancel || bhTrimAsString(text).empty())
        return;
    setDisplayNameWithSchema(text, true);
    propertyChanged();
}

void YXDiagramModelObject::clickToEditTitle(RJEvent event, const std::function<RJRect()>& titleArea)
{
    if (m_isLocked || withUnknownModelObject())
        return;
    if (m_isCompact)
    {
        // Qualified, so that an onClick override which calls this helper does not end up in itself
        // again.
        YXDiagramModelObject::onClick(event);
        return;
    }
    // titleArea is evaluated here at the time of the click, and not at all for a compact box,
    // which uses m_nameRect.
    if (!rjPointInRect(event.getMousePoint(), titleArea()))
        return;
    RJControl* control = event.getControl();
    yxPostWhileAlive(event, this, [this, control] { initEdit(control); });
}

std::string YXDiagramModelObject::obtainTitleEditText(int32_t& prefixLength)
{
    const bool withSchema = editWithSchemaName();
    // Length of the schema part at the start of the text, plus one for the separator: a schema of
    // 5 bytes gives 6. It counts bytes, as std::string does, not characters.
    prefixLength = withSchema ? static_cast<int32_t>(m_schemaName.size() + 1) : 0;
    return withSchema ? obtainDisplayNameWithSchema(getName(), true) : getName();
}

void YXDiagramModelObject::inplaceEditObtainRect(std::string text, RJRect& rect)
{
    // The caller's rectangle is left untouched when the box is not compact.
    if (!m_isCompact)
        return;
    rect = centredTitleRect(yxMeasureTextLine(text, m_textProperty).width);
}

// ---- Painting, copying --------------------------------------------------------------------------------

void YXDiagramModelObject::paintCompact(RJPaintConfig* config, RJRect)
{
    const bool printing = isPrinting(config);
    // On screen the title is left out while the in-place editor shows it; a print still needs it.
    // An empty rectangle has nothing to draw.
    if (!m_isCompact || m_nameRect.width < 1 || m_nameRect.height < 1 || (!printing && isInplaceEditing()))
        return;
    RJTextProperty property = getCompactModeTitleTextProperty();
    // The dark theme's title is white and would not show on white paper.
    if (printing)
        property.textColor = kBlack;
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    if (!painter)
        return;
    painter->newPath();
    painter->addRect(RJDoubleRect(m_nameRect));
    // The saved state confines the clip to this text. Restoring it lets later drawing reach beyond
    // the title.
    painter->saveState();
    painter->clip();
    painter->drawText(obtainDisplayName(), property, m_nameDrawTextResult.obtain(), RJDoubleRect(m_nameRect));
    painter->restoreState();
    rjDestroyPainter(painter);
}

void YXDiagramModelObject::paintDefault(RJPaintConfig*, RJRect) {}

void YXDiagramModelObject::paintInDefault(RJPaintConfig* config, RJRect dirtyRect)
{
    if (m_isCompact)
        paintCompact(config, dirtyRect);
    else
        paintDefault(config, dirtyRect);
    // Painted last, so that the marker lies above either form of the box. The dirty rectangle is
    // converted to the marker's own space first.
    if (YXUnknownObject* marker = getUnknownObject())
        marker->paint(config, translateRectToChild(dirtyRect, marker));
}

void YXDiagramModelObject::paintInNavigator(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    if (!painter)
        return;
    painter->saveState();
    painter->newPath();
    painter->addRect(RJDoubleRect(getContentRect()));
    paintNavigatorFill(painter);
    painter->restoreState();
    rjDestroyPainter(painter);
}

bool YXDiagramModelObject::forceCopyAsText()
{
    return true;
}

std::string YXDiagramModelObject::obtainCopyText()
{
    return m_obtainModelObjectCopyTextCallback ? m_obtainModelObjectCopyTextCallback() : std::string();
}

RJRect YXDiagramModelObject::obtainCopyImageRect()
{
    RJRect rect = getBoundingRect();
    // The title hangs outside the bounding rectangle, so a copied image would lose it without the
    // union.
    if (m_isCompact)
        rect = rjUnionRect(rect, m_nameRect);
    return rect;
}

// ---- Serialisation ------------------------------------------------------------------------------------

bool YXDiagramModelObject::customSerialize()
{
    bool ok = YXDiagramObject::customSerialize();
    // The call stands left of the && so that it runs even after an earlier failure: the remaining
    // values are still written, and the failure is still reported. The mode is stored by name,
    // which keeps saved text independent of the enum's numbers.
    ok = serializeString("m_displayMode", yxObtainEnumName(m_displayMode)) && ok;
    // The model reference goes with the box, so that a copy made from this text can be bound again.
    ok = serializeString("m_refUUID", modelObjectObtainUUID()) && ok;
    return ok;
}

bool YXDiagramModelObject::customDeserialize()
{
    const bool ok = YXDiagramObject::customDeserialize();
    // Older snapshots have no reference: the box keeps the one it has.
    deserializeString("m_refUUID", m_refUUID);
    std::string name;
    // Read into a local, so that a missing or unknown name makes the load fail without changing
    // m_displayMode.
    YXModelObjectDisplayMode mode = m_displayMode;
    if (!ok || !deserializeString("m_displayMode", name) || !yxObtainEnumValue(name, mode))
        return false;
    m_displayMode = mode;
    return true;
}

bool YXDiagramModelObject::loadOldModelFileFromJson(IBLJsonValue* value)
{
    // Standard instead of Auto, so that a small box from such a file, say 80 x 80, does not turn
    // compact when it is laid out.
    m_displayMode = YXModelObjectDisplayMode::Standard;
    return YXDiagramObject::loadOldModelFileFromJson(value);
}
