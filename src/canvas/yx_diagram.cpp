/*
 * Builds the diagram canvas, takes it down again, and carries changes of theme, size, scroll
 * position and zoom to what depends on them. The state lives in owned records for input,
 * selection, objects, printing, adding, zoom and layout, which the accessors in the second half
 * read and write. The framework's size, scroll and zoom hooks lead to batchRefreshDiagramView,
 * which brings the ER view, the navigator and the model assistants up to date. Order matters at
 * both ends of the diagram's life: the input record exists before the framework defaults are
 * applied, and the objects are deleted while the records they may reach still exist.
 */
#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_diagram_kind_callbacks.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>
#include <libyx/canvas/adding/yx_diagram_adding_state.h>
#include <libyx/canvas/auto_layout/yx_diagram_auto_layout_state.h>
#include <libyx/canvas/objects/yx_diagram_objects_state.h>
#include <libyx/canvas/printing/yx_diagram_print_state.h>
#include <libyx/canvas/zoom/yx_diagram_zoom_state.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>
#include <libyx/canvas/yx_object_list_addresses.h>
#include <libyx/canvas/yx_space_index.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>

#include <bh/bh_assert.h>
#include <libyx/iyx_diagram_delegate.h>
#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_timer.h>

#include <libyx/canvas/yx_diagram_paste_info.h>
#include <libyx/canvas/yx_global_model_assistant_event_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/commands/yx_er_diagram.h>
#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_navigator_diagram.h>
#include <libyx/commands/yx_present_diagram.h>
#include <libyx/commands/yx_print_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_model_object.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/foundation/yx_cached_cast.h>

#include <algorithm>

YXDiagram::YXDiagram(RJContext* context)
    : RJDiagram(context), m_setting(std::make_unique<YXDiagramSetting>()),
      m_menuContext(std::make_unique<YXMenuContext>()), m_print(std::make_unique<YXDiagramPrintState>()),
      m_objects(std::make_unique<YXDiagramObjectsState>()),
      m_adding(std::make_unique<YXDiagramAddingState>()), m_zoom(std::make_unique<YXDiagramZoomState>()),
      m_autoLayout(std::make_unique<YXDiagramAutoLayoutState>())
{
    // Before the framework defaults: the notifications they may raise read the input state.
    // The auto-scroll timer gets its function from the drag handling; the arrow-key edit keeps its own.
    m_interaction = std::make_unique<YXDiagramInteraction>(*this);
    applyFrameworkDefaults();
    // Type and size are stored separately. The size is filled in here from the type the print
    // state starts with, so that the two agree from the beginning.
    yxObtainPaperDrawableSizeByType(m_print->paperType(), &m_print->paperSize());

    // Made after the framework defaults, so nothing those defaults set off may use m_selection.
    // The argument true makes a delayed report send propertyChanged as well.
    m_selection = std::make_unique<YXDiagramSelectionState>([this]() { dispatchSelectionChangedEvent(true); });

    m_modelAssistantEventDiagram = std::make_unique<YXGlobalModelAssistantEventDiagram>();

    // The lambdas call virtual methods when the event arrives, not now, so an override in a
    // derived diagram is reached although the registration runs in this constructor.
    registerEventResponder(RJEventResponderTypeMouseMove,
                           [this](RJEvent event) { return customMouseMoveResponder(event); });
    registerEventResponder(RJEventResponderTypeMouseDown,
                           [this](RJEvent event) { return customMouseDownResponder(event); });
    registerEventResponder(RJEventResponderTypeMouseDragging,
                           [this](RJEvent event) { return customMouseDraggingResponder(event); });
    registerEventResponder(RJEventResponderTypeMouseUp,
                           [this](RJEvent event) { return customMouseUpResponder(event); });
    registerEventResponder(RJEventResponderTypeMouseWheel,
                           [this](RJEvent event) { return customMouseWheelResponder(event); });
    registerEventResponder(RJEventResponderTypeMouseDoubleClick,
                           [this](RJEvent event) { return customMouseDoubleClickResponder(event); });
    registerEventResponder(RJEventResponderTypeKeyDown,
                           [this](RJEvent event) { return customKeyDownResponder(event); });
    registerEventResponder(RJEventResponderTypeKeyUp,
                           [this](RJEvent event) { return customKeyUpResponder(event); });
}

// The objects go first, while the settings record they point to and the timers they may touch still
// exist; then the diagram's own records.
YXDiagram::~YXDiagram()
{
    // A lock highlight still showing ends with the diagram: its timer must not outlive the objects.
    m_interaction->lockHighlights().clear();
    // The registration holds the overlay's plain address, so it has to end before the overlay is
    // freed further down.
    if (m_modelAssistantEventDiagram && isGlobalEventDiagramRegistered(m_modelAssistantEventDiagram.get()))
        unregisterGlobalEventDiagram(m_modelAssistantEventDiagram.get());
    removeChildren();
    // The deletion runs over a local list, so the loop does not depend on m_objects while the
    // objects' destructors run.
    std::vector<YXDiagramObject*> objects = m_objects->take();
    for (YXDiagramObject* object : objects)
        delete object;
    // clear empties the set only, so the ordered form is emptied separately. Both would otherwise
    // keep the addresses of the objects just deleted.
    m_selection->clear();
    m_selection->setOrdered({});
    // Removed objects stay in the workspace's garbage bin after their diagram went, sharing its callback
    // tables: emptied, they fall back to their fixed answers instead of calling into the freed diagram
    // (a selection handle's hint timer, say).
    for (const std::shared_ptr<YXDiagramObjectCallbacks>& table : {m_objectCallbacks, m_groupObjectCallbacks})
        if (table)
        {
            // The record of the kinds stays with the tables, empty, for the members that point into it.
            *table = YXDiagramObjectCallbacks();
            table->m_kindCallbacks = m_kindCallbacks;
        }
    // Assigned through the pointer, so that every holder of the shared record sees it empty.
    // Replacing m_kindCallbacks itself would leave the other holders with functions that call into
    // this diagram.
    if (m_kindCallbacks)
        *m_kindCallbacks = YXDiagramKindCallbacks();

    // The records not reset here, such as m_print, m_objects and m_zoom, live until the members
    // are destroyed after this body.
    m_setting.reset();
    m_menuContext.reset();
    m_interaction.reset();
    m_selection.reset();
    m_modelAssistantEventDiagram.reset();
    m_adding.reset();
}

void YXDiagram::applyFrameworkDefaults()
{
    setPadding(RJPadding(10, 10, 10, 10));
    // The same colour as the Light theme's canvas background; it stands until afterApplyTheme sets
    // the theme's own.
    setCanvasColor(RJColor(198, 205, 213, 1.0));
    setZoomBehavior(2);
    // The bounds match the ends of the zoom menu's presets, 10% and 200%.
    setZoomRatioBounds(0.1, 2.0);
}

YXWorkspace* YXDiagram::obtainWorkspace() const
{
    // Asked for every object set up, undo step and save.
    return yxCachedCast<YXWorkspace>(getContext());
}

// A theme has to supply all five colours, because afterApplyTheme looks up each of them whatever
// the theme. A new theme needs its own case here, as the default branch asserts.
void YXDiagram::addDefaultColors(YXTheme theme)
{
    YXThemeObject::addDefaultColors(theme);
    switch (theme)
    {
    case YXTheme::Light:
        addDefaultColor(YXThemeColorType::CanvasBackground, RJColor(198, 205, 213, 1.0));
        addDefaultColor(YXThemeColorType::Background, RJColor(255, 255, 255, 1.0));
        addDefaultColor(YXThemeColorType::SelectionBandBorder, RJColor(30, 30, 30, 1.0));
        addDefaultColor(YXThemeColorType::MinorGridLine, RJColor(242, 242, 242, 1.0));
        addDefaultColor(YXThemeColorType::MajorGridLine, RJColor(230, 230, 230, 1.0));
        break;
    case YXTheme::Dark:
        addDefaultColor(YXThemeColorType::CanvasBackground, RJColor(52, 52, 52, 1.0));
        addDefaultColor(YXThemeColorType::Background, RJColor(40, 40, 40, 1.0));
        addDefaultColor(YXThemeColorType::SelectionBandBorder, RJColor(220, 220, 220, 1.0));
        addDefaultColor(YXThemeColorType::MinorGridLine, RJColor(56, 56, 56, 1.0));
        addDefaultColor(YXThemeColorType::MajorGridLine, RJColor(72, 72, 72, 1.0));
        break;
    default:
        bhAssert(false);
    }
}

// Canvas and background colours go to the framework, the grid colours stay in members, and the
// band colour goes to the input record, which must therefore exist before a theme is applied. Only
// top-level objects are themed from here.
void YXDiagram::afterApplyTheme()
{
    YXThemeObject::afterApplyTheme();
    setCanvasColor(obtainDefaultColor(YXThemeColorType::CanvasBackground));
    setBackgroundColor(obtainDefaultColor(YXThemeColorType::Background));
    m_minorGridColor = obtainDefaultColor(YXThemeColorType::MinorGridLine);
    m_majorGridColor = obtainDefaultColor(YXThemeColorType::MajorGridLine);
    m_interaction->setBandBorderColor(obtainDefaultColor(YXThemeColorType::SelectionBandBorder));
    for (YXDiagramObject* object : m_objects->list())
        if (!m_themingOnlyUnthemed || !object->isThemeApplied(getCurrentTheme()))
            object->applyTheme(getCurrentTheme());
    repaint();
}

void YXDiagram::applyThemeToUnthemedObjects(YXTheme theme)
{
    // The flag carries the choice to afterApplyTheme, which takes no argument. It has to drop
    // again afterwards, or applying the same theme later would pass over the objects that already
    // have it.
    m_themingOnlyUnthemed = true;
    applyTheme(theme);
    m_themingOnlyUnthemed = false;
}

RJControl* YXDiagram::obtainDefaultControl()
{
    RJContext* context = getContext();
    if (!context)
        return nullptr;
    std::vector<RJControl*> editing = context->getControlsWithDiagram(this, YXUseCaseDefault);
    if (!editing.empty())
        return editing.front();
    std::vector<RJControl*> erControls = context->getControlsWithDiagram(this, YXUseCaseERView);
    // Searched from the back, and a control that has a further use case is passed over. With ER
    // controls A, B and C, where C also serves another use case, C is rejected and B is returned.
    for (auto it = erControls.rbegin(); it != erControls.rend(); ++it)
        if ((*it)->containOnlyUseCases({YXUseCaseERView}))
            return *it;
    return nullptr;
}

RJDiagram* YXDiagram::obtainUseCaseDiagramFromSourceDiagram(RJDiagram* source, int useCase)
{
    RJContext* context = getContext();
    if (!context)
        return nullptr;
    for (RJUseCaseDiagram* diagram : context->getUseCaseDiagrams(source))
    {
        // The class of the view stands for its use case, and a class derived from one of these
        // four matches as well. A use case outside the four matches nothing, so the search ends in
        // null.
        bool matches = (useCase == YXUseCasePrint && dynamic_cast<YXPrintDiagram*>(diagram)) ||
                       (useCase == YXUseCaseNavigator && dynamic_cast<YXNavigatorDiagram*>(diagram)) ||
                       (useCase == YXUseCasePresentation && dynamic_cast<YXPresentDiagram*>(diagram)) ||
                       (useCase == YXUseCaseERView && dynamic_cast<YXERDiagram*>(diagram));
        if (matches)
            return diagram;
    }
    return nullptr;
}

YXPrintDiagram* YXDiagram::createPrintDiagram()
{
    return new YXPrintDiagram(getContext(), this);
}

void YXDiagram::setShowForeignKeyNames(bool show)
{
    auto apply = [show](YXDiagramObject* object)
    {
        if (auto* relation = dynamic_cast<YXDiagramRelation*>(object))
        {
            relation->setPropertyValueBoolInternal(YXProperty::ObjectShowName, show);
            relation->setRequireToVerifyLayout(true);
        }
    };
    // From the front-most object back; the list is read again at every step.
    for (size_t i = m_objects->list().size(); i > 0; --i)
    {
        // Guards against a list that became shorter during the walk. If it drops from 5 objects to
        // 3 after the first step, i = 4 is skipped and the walk goes on at i = 3.
        if (i > m_objects->list().size())
            continue;
        YXDiagramObject* object = m_objects->list()[i - 1];
        apply(object);
        // Relations inside groups and layers are reached here at every depth; apply ignores
        // whatever is not a relation.
        for (YXDiagramObject* member : object->obtainAllObjectListChildren(true))
            apply(member);
    }
}

void YXDiagram::obtainUsingImageFileNames(std::set<std::string>& names,
                                          const std::function<bool(IBKJsonForwardCompatible*)>& filter)
{
    // Every save walks every object here, and each is read first here (its table pointer finds its
    // compatibility part and its kind's answer): asking for that line a few objects ahead overlaps the
    // misses.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < m_objects->list().size(); ++i)
    {
        // Keeps the look-ahead inside the list: with 20 objects the last prefetch happens at i =
        // 11, for index 19. The prefetch is only a hint and does not affect the result.
        if (i + kAhead < m_objects->list().size())
            __builtin_prefetch(m_objects->list()[i + kAhead]);
        YXDiagramObject* object = m_objects->list()[i];
        if (!filter || filter(static_cast<IBKJsonForwardCompatible*>(object)))
            object->obtainUsingImageFileNames(names, filter);
    }
}

YXDiagramObjectListSortBy YXDiagram::getObjectListSortBy() const
{
    YXWorkspace* workspace = obtainWorkspace();
    return workspace ? workspace->getDiagramObjectListSortBy() : YXDiagramObjectListSortBy::ZOrder;
}

void YXDiagram::controlSize(RJEvent event)
{
    // Applying the zoom mode below can change the view's size and lead back here. The flag ends
    // such a nested call at once; without it the two could go on calling each other.
    if (m_zoom->isApplyingMode())
        return;
    RJDiagram::controlSize(event);
    if (m_zoom->mode() != YXDiagramZoomMode::Ratio)
    {
        // Fill and Fit depend on the control's size, so their ratio is worked out again after a
        // resize. A fixed Ratio does not depend on it and is left alone.
        m_zoom->setApplyingMode(true);
        updateZoomRatio(obtainDefaultControl());
        m_zoom->setApplyingMode(false);
    }
    batchRefreshDiagramView(true);
}

void YXDiagram::originDidChange()
{
    // The host's editor stays where it was put: a scroll closes it.
    if (m_interaction->inplaceEditedObject())
        hideInplaceEdit(true);
    batchRefreshDiagramView(false);
}

void YXDiagram::zoomRatioDidChange(double ratio)
{
    if (m_interaction->inplaceEditedObject())
        hideInplaceEdit(true);
    // Only a ratio set in Ratio mode is remembered. With 1.5 stored, a Fit that yields 0.4 leaves
    // the 1.5 in place, ready for a return to Ratio mode.
    if (m_zoom->mode() == YXDiagramZoomMode::Ratio)
        m_zoom->setStoredRatio(ratio);
    // The frames are laid out again for the new ratio before the dependent views refresh.
    layoutSelectionFrames();
    batchRefreshDiagramView(true);
}

void YXDiagram::layoutSelectionFrames()
{
    for (YXDiagramObject* object : m_objects->list())
    {
        // Invalidated on both sides of the refresh: first the area the old frame covers, then that
        // of the new one. With only one of the two, remains of the old frame could stay on screen
        // or the new one could miss its repaint.
        object->invalidate();
        object->refreshSelectionFrameRect();
        object->invalidate();
    }
}

// Runs after each scroll, zoom or resize. Only with updateSize does the context hear of a new
// size; a plain scroll passes false. The auto-scroll area is renewed first, and the views that
// follow this diagram come after it.
void YXDiagram::batchRefreshDiagramView(bool updateSize)
{
    refreshDiagramRectInDefaultControl();
    RJContext* context = getContext();
    if (updateSize && context)
        context->notifyDiagramSizeChanged(this);
    if (auto* erView =
            dynamic_cast<YXERDiagram*>(obtainUseCaseDiagramFromSourceDiagram(this, YXUseCaseERView)))
        erView->refreshView(updateSize);
    // The navigator is not owned here. Its layout is only marked as due and a repaint requested,
    // and it is skipped while none is set.
    if (m_navigator)
    {
        m_navigator->setRequireToVerifyLayout(true);
        m_navigator->repaint();
    }
    refreshModelAssistants();
}

// ---- What the input handling holds between events ----

RJColor YXDiagram::getBandBorderColor() const
{
    return m_interaction->bandBorderColor();
}

void YXDiagram::setSelectionBandRect(RJRect rect)
{
    m_interaction->setBandRect(rect);
}

RJRect YXDiagram::getSelectionBandRect() const
{
    return m_interaction->bandRect();
}

bool YXDiagram::isBandSelecting() const
{
    return m_interaction->isBandSelecting();
}

bool YXDiagram::isCreatingByMouse() const
{
    return m_interaction->isCreating();
}

YXDiagramObject* YXDiagram::getCreatingObject() const
{
    return m_interaction->creatingObject();
}

YXDiagramObject* YXDiagram::getConnectOverObject() const
{
    return m_interaction->connectOverObject();
}

YXDiagramObject* YXDiagram::getInplaceEditedObject() const
{
    return m_interaction->inplaceEditedObject();
}

YXDiagramObject* YXDiagram::getFreshInplaceObject() const
{
    return m_interaction->freshInplaceObject();
}

// ---- The zoom ----

YXDiagramZoomMode YXDiagram::getZoomMode() const
{
    return m_zoom->mode();
}

// Stores the mode only; no control changes its zoom. setDiagramZoomMode is the call that also
// applies the mode to the default control.
void YXDiagram::setZoomMode(YXDiagramZoomMode mode)
{
    m_zoom->setMode(mode);
}

double YXDiagram::getStoredZoomRatio() const
{
    return m_zoom->storedRatio();
}

// Records the ratio without zooming. The view takes it on when updateZoomRatio runs in Ratio mode.
void YXDiagram::setStoredZoomRatio(double ratio)
{
    m_zoom->setStoredRatio(ratio);
}

bool YXDiagram::isApplyingZoomMode() const
{
    return m_zoom->isApplyingMode();
}

YXDiagramZoomMode YXDiagram::getPresentZoomMode() const
{
    return m_zoom->presentMode();
}

// Kept apart from the editing view's mode, so that changing one leaves the other as it is.
void YXDiagram::setPresentZoomMode(YXDiagramZoomMode mode)
{
    m_zoom->setPresentMode(mode);
}

// ---- The pages ----

YXDiagramPaperType YXDiagram::getPaperType() const
{
    return m_print->paperType();
}

// Writes the type alone. Unlike the constructor, it does not derive the paper size, so a caller
// who wants the type's own size has to set that too.
void YXDiagram::setPaperType(YXDiagramPaperType type)
{
    m_print->paperType() = type;
}

RJSize YXDiagram::getPaperSize() const
{
    return m_print->paperSize();
}

// The diagram's rectangle does not follow by itself: setRectByPaperAndPages has to be called once
// the paper and page values are in place. The same holds for setPagesSize.
void YXDiagram::setPaperSize(RJSize size)
{
    m_print->paperSize() = size;
}

RJSize YXDiagram::getPagesSize() const
{
    return m_print->pagesSize();
}

void YXDiagram::setPagesSize(RJSize pages)
{
    m_print->pagesSize() = pages;
}

// ---- Adding objects ----

bool YXDiagram::isAddModelObjectEnabled() const
{
    return m_adding->isAddModelObjectEnabled();
}

// Points into the adding record, so the caller can change the paste position through it although
// this method is const. The pointer is valid until the destructor resets that record.
YXDiagramPasteInfo* YXDiagram::getPasteInfo() const
{
    return &m_adding->pasteInfo();
}

// ---- Automatic layout ----

int YXDiagram::getLayoutSpacing() const
{
    return m_autoLayout->spacing();
}

int YXDiagram::getLayoutLevel() const
{
    return m_autoLayout->level();
}

// The factory is kept beyond this call, so whatever it captures has to live until it is replaced
// or the diagram is gone.
void YXDiagram::setAutoLayoutFactory(AutoLayoutFactory factory)
{
    m_autoLayout->setFactory(std::move(factory));
}
