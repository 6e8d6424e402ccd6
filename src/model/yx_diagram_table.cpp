/*
 * Binds a diagram's table box to a table of the host's model: names, comment, modelling state and
 * fields are read through a provider, and each field gets a child row. A refresh deletes the rows
 * and builds new ones, so a row pointer holds only until the next refresh, while a field's handle
 * serves to find its row again. Rows reach back to the table through one shared set of callbacks.
 * A drag takes its row out of m_fields until a drop or a cancel puts it back. A drop changes no
 * model data here; it posts a move or remove request to the host, whose refresh then brings the
 * new order.
 */
#include <libyx/model/yx_diagram_table.h>

#include <algorithm>
#include <memory>

#include <bh/bh_json.h>
#include <libyx/iyx_data_provider.h>
#include <rj/rj_control.h>
#include <rj/rj_localize.h>

#include <libyx/geometry/libyx_tools.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table_field.h>

namespace
{
using Action = YXDiagramObjectAction;

const RJColor kDefaultTableColor(55, 131, 192, 1.0);
const RJColor kLightTitleText(255, 255, 255, 1.0);
const RJColor kDarkTitleText(51, 51, 51, 1.0);
constexpr int kTitleTextBrightnessLimit = 128;
constexpr int kCursorDefault = 0;
constexpr int kCursorDropInside = 49;
constexpr int kCursorDropOutside = 51;

// Runs an action after the current event: posted on the control, at once without one.
void postOnControl(RJControl* control, std::function<void()> action)
{
    // Posting matters for the drop callbacks: the host may answer by refreshing the table, which
    // deletes the very row whose event is still being handled.
    if (control)
        control->postAction(std::move(action));
    else
        action();
}

std::string labelWithColon(const char* label)
{
    return rjLocalizeString(label) + ":";
}

std::string roleName(YXDimensionalRole role)
{
    switch (role)
    {
    case YXDimensionalRole::Dimension:
        return rjLocalizeString("Dimension");
    case YXDimensionalRole::Fact:
        return rjLocalizeString("Fact");
    case YXDimensionalRole::Outrigger:
        return rjLocalizeString("Outrigger");
    // None and numbers outside the known roles end here. customShowHintInfo leaves out a row with
    // an empty value, so such a role adds nothing to the hint; componentName works the same way.
    default:
        return {};
    }
}

std::string componentName(YXDataVaultComponent component)
{
    switch (component)
    {
    case YXDataVaultComponent::Hub:
        return rjLocalizeString("Hub");
    case YXDataVaultComponent::Link:
        return rjLocalizeString("Link");
    case YXDataVaultComponent::Satellite:
        return rjLocalizeString("Satellite");
    case YXDataVaultComponent::Bridge:
        return rjLocalizeString("Bridge");
    case YXDataVaultComponent::PointInTime:
        return rjLocalizeString("Point In Time");
    case YXDataVaultComponent::Reference:
        return rjLocalizeString("Reference");
    default:
        return {};
    }
}
} // namespace

YXDiagramTable::YXDiagramTable() : YXDiagramViewRelatedObject(YXDiagramObjectType::Table)
{
    // The centred title; the row texts are left-aligned.
    m_textProperty.horizontalAlignment = 1;
    m_textProperty.verticalAlignment = 2;
    // Beyond the fill, this sets the title's text colour and the lighter and darker tones, so a
    // new table has a matching set before any theme or property is applied.
    setColor(kDefaultTableColor);
    // A hidden placeholder without event handlers. The first refreshFields deletes it through
    // disposeRows and puts the one from createMoreColumnsObject in its place.
    m_moreColumnsObject = new RJObject();
    m_moreColumnsObject->setVisible(false);
    addChild(m_moreColumnsObject);
}

const std::vector<std::vector<RJColor>>& YXDiagramTable::getCompactGridColors()
{
    // Five blues, from light to dark, laid out diagonally: each row starts one step darker than
    // the row above. The red parts run 227, 205, 171, then 205, 171, 150, then 171, 150, 127.
    static const std::vector<std::vector<RJColor>> kColors = {
        {RJColor(227, 242, 253, 1.0), RJColor(205, 232, 255, 1.0), RJColor(171, 217, 255, 1.0)},
        {RJColor(205, 232, 255, 1.0), RJColor(171, 217, 255, 1.0), RJColor(150, 208, 255, 1.0)},
        {RJColor(171, 217, 255, 1.0), RJColor(150, 208, 255, 1.0), RJColor(127, 198, 255, 1.0)},
    };
    return kColors;
}

YXDiagramTable::~YXDiagramTable()
{
    m_nameTextResult.reset();
    m_commentTextResult.reset();
    m_moreTextResult.reset();
}

std::string YXDiagramTable::customSerializeTypeID()
{
    return "YXDiagramTable";
}

// ---- Binding and refresh --------------------------------------------------------------------------------

void YXDiagramTable::readModelData(IYXDataProvider* provider, bool withComment)
{
    // The provider is used unchecked, so callers test it for null first. A change of modelling
    // method passes false here and keeps the comment read earlier.
    if (withComment)
        m_comment = provider->obtainModelObjectComment(m_modelObject);
    m_isDimensionalModeling = provider->isDimensionalModeling(m_modelObject);
    m_isDataVaultModeling = provider->isDataVaultModeling(m_modelObject);
    // The host's numbers are cast without a range check, so code that uses the role or the
    // component must cope with values outside the enum, as the range tests in
    // obtainSupportedActions do.
    m_dimensionalRole = static_cast<YXDimensionalRole>(provider->obtainDimensionalRole(m_modelObject));
    m_dataVaultComponent = static_cast<YXDataVaultComponent>(provider->obtainDataVaultComponent(m_modelObject));
}

void YXDiagramTable::modelObjectInit(IYXDataProvider* provider)
{
    // A null provider leaves the table as it was, rows included; refreshFields, by contrast,
    // empties the table when it gets null.
    if (!provider)
        return;
    YXModelObject::modelObjectInit(provider);
    readModelData(provider, true);
    refreshFields(provider);
}

void YXDiagramTable::modelObjectReplaced(IYXDataProvider* provider)
{
    if (!provider)
        return;
    // Names, modelling state and rows are all read again. Row pointers taken before this call are
    // dead after it, because refreshFields deletes the old rows.
    rereadNameAndSchema(provider);
    readModelData(provider, true);
    refreshFields(provider);
    setRequireToVerifyLayout(true);
    invalidate();
    // A field the table asked for shows up with this refresh: its editor opens now.
    editCreatedModelField();
}

void YXDiagramTable::modelObjectModelingMethodChanged(IYXDataProvider* provider)
{
    if (!provider)
        return;
    invalidate();
    // The rows and the comment stay; just the two modelling flags, the role and the component are
    // read again.
    readModelData(provider, false);
    setRequireToVerifyLayout(true);
    invalidate();
}

void YXDiagramTable::refreshFieldsForDocument(IYXDataProvider* provider)
{
    modelObjectReplaced(provider);
    // With a null provider the call above does nothing, yet the table is still laid out and
    // repainted from here on.
    setRequireToVerifyLayout(true);
    layout();
    invalidate();
}

void YXDiagramTable::clearDragState()
{
    // Forgets the dragged row without putting it back into m_fields. fieldDropped and
    // fieldDragCancelled therefore insert it first, and disposeRows may skip that because it
    // deletes the row anyway.
    m_draggingField = nullptr;
    m_draggingFieldIndex = -1;
    m_draggingFieldRect = RJRect();
    // fieldDropped reads -1 as a drop outside the table, which asks the host to remove the field.
    m_dropIndex = -1;
}

void YXDiagramTable::disposeRows()
{
    // Every pointer to a row goes before the rows: a hint timer or a drag in progress must find none.
    m_pressedField = nullptr;
    m_connectOverField = nullptr;
    m_hintField = nullptr;
    clearDragState();
    m_highlightCounts.clear();
    m_fields.clear();
    m_layoutFields.clear();
    // Rows (also a dragged one, which is out of m_fields) and the more-columns row; other children,
    // such as the question-mark marker, stay.
    const std::vector<RJObject*> children = getChildren();
    // The loop walks a copy, since removeChild changes the table's own list of children.
    for (RJObject* child : children)
    {
        if (child != m_moreColumnsObject && !dynamic_cast<YXDiagramTableField*>(child))
            continue;
        // Detached before it is deleted, so the child list holds no pointer to a deleted object.
        removeChild(child);
        delete child;
    }
    // Left null on purpose of the next step: refreshFields calls createMoreColumnsObject in both
    // of its branches before it calls layout.
    m_moreColumnsObject = nullptr;
}

void YXDiagramTable::createMoreColumnsObject()
{
    // Expects disposeRows to have run. The pointer is simply overwritten, so an earlier object
    // would remain a child of the table with nothing pointing to it as the more line.
    m_moreColumnsObject = new RJObject();
    m_moreColumnsObject->setHighlightable(true);
    // Shown by the layout when rows are left out.
    m_moreColumnsObject->setVisible(false);
    // One table for the more lines of every table: each answers through the table it is a child of.
    static const RJObject::ResponderTable kTable = []
    {
        RJObject::ResponderTable table;
        table.slots[RJEventResponderTypeMouseEnter] = [](RJObject* more, const RJEvent&)
        { return highlightMoreColumns(more, true); };
        table.slots[RJEventResponderTypeMouseLeave] = [](RJObject* more, const RJEvent&)
        { return highlightMoreColumns(more, false); };
        table.slots[RJEventResponderTypeMouseUp] = [](RJObject* more, const RJEvent& event)
        {
            // The handlers capture no table, as they are shared; the owner is looked up through
            // the parent at each event, and an object whose parent is not a table answers false.
            auto* owner = dynamic_cast<YXDiagramTable*>(more->getParent());
            return owner && owner->moreColumnsMouseUp(event);
        };
        return table;
    }();
    // The object is given the table's address, which stays valid because the responder table is
    // static.
    m_moreColumnsObject->setResponderTable(&kTable);
    addChild(m_moreColumnsObject);
}

bool YXDiagramTable::highlightMoreColumns(RJObject* more, bool on)
{
    auto* owner = dynamic_cast<YXDiagramTable*>(more->getParent());
    if (!owner)
        return false;
    more->setHighlighted(on);
    // The kept text was made for the former highlight state, so it is dropped before the line is
    // painted again.
    owner->m_moreTextResult.reset();
    more->invalidate();
    return true;
}

const std::shared_ptr<const YXDiagramTableFieldCallbacks>& YXDiagramTable::obtainRowCallbacks()
{
    // Built on first use and then shared by the rows of later refreshes too. The lambdas hold a
    // plain pointer to this table, so they must not be called once it is gone. They read the lock
    // and the notation when asked, so a change of either needs no new rows.
    if (!m_rowCallbacks)
    {
        auto callbacks = std::make_shared<YXDiagramTableFieldCallbacks>();
        callbacks->m_canClickCallback = [this](YXDiagramTableField*) { return !m_isLocked; };
        // Stricter than the click test: in the IDEF1X notation, or in a collection, a row of an
        // unlocked table can be clicked but not dragged.
        callbacks->m_canDragCallback = [this](YXDiagramTableField*)
        { return !m_isLocked && getNotation() != YXDiagramNotation::IDEF1X && !m_isCollection; };
        callbacks->m_draggingCallback = [this](YXDiagramTableField* row, RJPoint point, RJControl* control)
        { fieldDragging(row, point, control); };
        callbacks->m_dropCallback = [this](YXDiagramTableField* row, RJControl* control)
        { fieldDropped(row, control); };
        callbacks->m_dragCancelledCallback = [this](YXDiagramTableField* row, RJControl* control)
        { fieldDragCancelled(row, control); };
        callbacks->m_showInplaceEditCallback =
            [this](YXDiagramTableField* row, YXShowInplaceEditInfo& info, RJControl* control, const RJRect& rect)
        { showFieldInplaceEdit(row, info, control, rect); };
        m_rowCallbacks = std::move(callbacks);
    }
    return m_rowCallbacks;
}

void YXDiagramTable::refreshFields(IYXDataProvider* provider)
{
    // Runs even without a provider, which leaves a table with no rows and a fresh, hidden more
    // line.
    disposeRows();
    if (!provider)
    {
        createMoreColumnsObject();
        layout();
        return;
    }
    const std::vector<void*> handles = provider->obtainModelFields(m_modelObject);
    const bool highlightDisabled = provider->isFieldsHighlightDisabled(m_modelObject);
    for (void* handle : handles)
    {
        // Null handles get no row, so positions in m_fields count rows and not handles: from the
        // handles a, null, b come the rows a at 0 and b at 1.
        if (!handle)
            continue;
        auto* row = new YXDiagramTableField();
        row->m_diagramSettings = m_diagramSetting;
        row->setHighlightable(!highlightDisabled);
        row->m_callbacks = obtainRowCallbacks();
        row->refreshInfo(provider, handle);
        row->applyTheme(getCurrentTheme());
        // Its texts come from the first layout of the table.
        row->setRequireToVerifyLayout(true);
        // m_fields keeps the provider's order, on which the old and new positions of a row drag
        // are based.
        m_fields.push_back(row);
        addChild(row);
    }
    createMoreColumnsObject();
    layout();
}

// ---- Queries --------------------------------------------------------------------------------------------

bool YXDiagramTable::isUsingModellingMethod() const
{
    // A modelling flag alone is not enough. A table flagged as dimensional with the role None
    // gives false, unless it is also flagged for Data Vault and has a component.
    return (m_isDimensionalModeling && m_dimensionalRole != YXDimensionalRole::None) ||
           (m_isDataVaultModeling && m_dataVaultComponent != YXDataVaultComponent::None);
}

bool YXDiagramTable::getShowTableComment() const
{
    // Missing diagram settings count as the option being off, and the compact form hides the
    // comment whatever the settings say.
    return !m_isCompact && m_diagramSetting && m_diagramSetting->m_showDatabaseObjectComments;
}

bool YXDiagramTable::getShowTableIcons() const
{
    return !m_isCompact && m_diagramSetting && m_diagramSetting->m_showTableIcons;
}

bool YXDiagramTable::checkInERDiagram(RJControl* control)
{
    // No control counts as not being in an ER view, so keepsEvents then depends on the selection
    // alone.
    return control && control->containUseCase(YXUseCaseERView);
}

RJRect YXDiagramTable::getTitleBarRect()
{
    RJRect rect = getContentRect();
    // In the Simple notation the whole content counts as title. Otherwise the bar is cut to the
    // box: with a bar of 28, a content height of 40 gives 28 and one of 20 gives 20.
    if (getNotation() != YXDiagramNotation::Simple)
        rect.height = std::min(rect.height, m_titleBarHeight);
    return rect;
}

YXDiagramTableField* YXDiagramTable::obtainEditingField() const
{
    // By the field's handle: a refresh rebuilds the rows while the editor stays open.
    if (m_editingFieldIndex < 0 || !m_editingFieldHandle)
        return nullptr;
    // The stored index only tells that a field is being edited; after a refresh it may point to
    // another row. The result is null when no laid-out row has the handle any more.
    for (YXDiagramTableField* row : m_layoutFields)
        if (row->getModelField() == m_editingFieldHandle)
            return row;
    return nullptr;
}

double YXDiagramTable::getBorderWidth()
{
    // In the Classic notation 2, or 4 when bold; in the others 4, or 6 when bold.
    return (m_bold ? 2.0 : 0.0) + (getNotation() == YXDiagramNotation::Classic ? 2.0 : 4.0);
}

long YXDiagramTable::indexOfField(YXDiagramTableField* field)
{
    auto found = std::find(m_fields.begin(), m_fields.end(), field);
    // A row being dragged also gives -1, because fieldDragging has taken it out of m_fields.
    return found == m_fields.end() ? -1 : static_cast<long>(found - m_fields.begin());
}

YXDiagramTableField* YXDiagramTable::obtainActiveField()
{
    // Set by a right press on a row of an unselected table. It is null again after the pointer
    // leaves the table, after a press that marks no row and after a refresh.
    return m_pressedField;
}

RJRect YXDiagramTable::obtainModelAssistantDisplayArea()
{
    return obtainAssistantAreaBelowTitle(m_titleBarHeight);
}

// ---- Names ----------------------------------------------------------------------------------------------

std::string YXDiagramTable::getModelObjectTypeName()
{
    // The entity flags are tested before the collection flag and win if both are set.
    // getDesignModelObjectActionStr tests in the same order, so that the type name and the
    // action's text agree.
    if (m_isEntity || m_isSimpleEntity)
        return rjLocalizeString("Entity");
    if (m_isCollection)
        return rjLocalizeString("Collection");
    return rjLocalizeString("Table");
}

std::string YXDiagramTable::getDesignModelObjectActionStr()
{
    if (m_isEntity || m_isSimpleEntity)
        return rjLocalizeString("Design Entity");
    if (m_isCollection)
        return rjLocalizeString("Design Collection");
    return rjLocalizeString("Design Table");
}

std::string YXDiagramTable::obtainDisplayTypeName()
{
    return getModelObjectTypeName();
}

// ---- Colours and theme ----------------------------------------------------------------------------------

void YXDiagramTable::setColor(const RJColor& color)
{
    RJObject::setColor(color);
    // Brightness strictly below 128 gets white text; from 128 upwards the text is dark grey.
    m_textProperty.textColor =
        yxObtainColorBrightness(color) < kTitleTextBrightnessLimit ? kLightTitleText : kDarkTitleText;
    m_lightColor = yxAdjustColorLightness(color, 0.05);
    m_selectedLightColor = yxAdjustColorLightness(color, 0.2);
    m_darkColor = yxAdjustColorLightness(color, -0.05);
    m_selectedDarkColor = yxAdjustColorLightness(color, -0.1);
    // The kept title and comment layouts were made with the former text colour. Nothing is
    // repainted here, so a caller has to invalidate, as setPropertyValueDefaultInternal does.
    m_nameTextResult.reset();
    m_commentTextResult.reset();
}

void YXDiagramTable::afterApplyTheme()
{
    YXDiagramModelObject::afterApplyTheme();
    // The table colour is the user's: a theme change never replaces it.
    markUsingThemeColor(YXProperty::ObjectColor, false);
    setBackgroundColor(obtainDefaultColor(YXThemeColorType::Background));
    // Covers the rows that exist now; rows built later receive the current theme in refreshFields.
    for (YXDiagramTableField* row : m_fields)
        row->applyTheme(getCurrentTheme());
}

// ---- Properties and actions -----------------------------------------------------------------------------

void YXDiagramTable::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramModelObject::obtainSupportedProperties(properties);
    properties.insert({YXProperty::ObjectColor, YXProperty::ObjectBold, YXProperty::ModelObjectDisplayMode});
    // Two independent tests: a table with both flags offers both properties, whereas
    // obtainSupportedActions lets the dimensional flag win.
    if (m_isDimensionalModeling)
        properties.insert(YXProperty::ModelTableDimensionalRole);
    if (m_isDataVaultModeling)
        properties.insert(YXProperty::ModelTableDataVaultComponent);
}

YXPropertyType YXDiagramTable::obtainPropertyType(YXProperty property)
{
    if (property == YXProperty::ModelTableDimensionalRole || property == YXProperty::ModelTableDataVaultComponent)
        return YXPropertyType::Int;
    return YXDiagramModelObject::obtainPropertyType(property);
}

int YXDiagramTable::getPropertyValueIntInternal(YXProperty property)
{
    // Read-only here: a change goes to the host and comes back as modelObjectModelingMethodChanged.
    if (property == YXProperty::ModelTableDimensionalRole)
        return static_cast<int>(m_dimensionalRole);
    if (property == YXProperty::ModelTableDataVaultComponent)
        return static_cast<int>(m_dataVaultComponent);
    return YXDiagramModelObject::getPropertyValueIntInternal(property);
}

void YXDiagramTable::setPropertyValueDefaultInternal(YXProperty property)
{
    if (property == YXProperty::ObjectColor)
    {
        setColor(kDefaultTableColor);
        invalidate();
        return;
    }
    YXDiagramModelObject::setPropertyValueDefaultInternal(property);
}

void YXDiagramTable::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramModelObject::obtainSupportedActions(actions);
    actions.insert({Action::Color, Action::SelectAllTables});
    if (m_isDimensionalModeling)
    {
        const int role = static_cast<int>(m_dimensionalRole);
        // Roles 1 to 3 map by addition onto the three actions that follow SelectAllReferences:
        // role 2 gives SelectAllReferences + 2. The order of both enums must therefore stay in
        // step, or a table would offer the wrong action. Role 0 adds none.
        if (role >= 1 && role <= 3)
            actions.insert(static_cast<Action>(static_cast<int>(Action::SelectAllReferences) + role));
    }
    else if (m_isDataVaultModeling)
    {
        const int component = static_cast<int>(m_dataVaultComponent);
        // The same arithmetic from another start: components 1 to 6 map onto the six values after
        // SelectAllTables, so component 4 gives SelectAllTables + 4.
        if (component >= 1 && component <= 6)
            actions.insert(static_cast<Action>(static_cast<int>(Action::SelectAllTables) + component));
    }
    // A table whose model object did not resolve keeps the colour and selection actions above, but
    // gets none that need the model's relations or fields.
    if (withUnknownModelObject())
        return;
    actions.insert(Action::AddRelatedObjects);
    if (getNotation() != YXDiagramNotation::Simple && !m_isCompact)
        actions.insert(Action::EditTableFields);
}

// ---- Hints ----------------------------------------------------------------------------------------------

bool YXDiagramTable::shouldTriggerShowHint(RJEvent event)
{
    const RJPoint point = event.getMousePoint();
    // The choice made here is what customShowHintInfo reads afterwards, so it is cleared first; a
    // row left from an earlier hint would otherwise show its comment over the title.
    m_hintField = nullptr;
    for (YXDiagramTableField* row : m_fields)
        if (rjPointInRect(point, row->getRect()))
        {
            m_hintField = row;
            break;
        }
    // A row under the pointer settles the answer: without a field comment there is no hint, even
    // if the table itself has a comment.
    if (m_hintField)
        return !m_hintField->getFieldInfo().comment.empty();
    if (rjPointInRect(point, getTitleBarRect()))
        return !m_comment.empty() || isUsingModellingMethod();
    return YXDiagramModelObject::shouldTriggerShowHint(event);
}

bool YXDiagramTable::customShowHintInfo(RJHintInfo& info)
{
    std::string firstLabel;
    std::string firstValue;
    std::string secondLabel;
    std::string secondValue;
    if (m_hintField)
    {
        secondLabel = labelWithColon("Field Comment");
        secondValue = m_hintField->getFieldInfo().comment;
    }
    else
    {
        // The dimensional role comes first. With that flag set but the role None, the Data Vault
        // component still gets its turn.
        if (m_isDimensionalModeling && m_dimensionalRole != YXDimensionalRole::None)
        {
            firstLabel = labelWithColon("Role");
            firstValue = roleName(m_dimensionalRole);
        }
        else if (m_isDataVaultModeling && m_dataVaultComponent != YXDataVaultComponent::None)
        {
            firstLabel = labelWithColon("Component");
            firstValue = componentName(m_dataVaultComponent);
        }
        secondLabel = labelWithColon("Comment");
        secondValue = m_comment;
    }
    if (!firstValue.empty())
        info.addRow(firstLabel, firstValue);
    if (!secondValue.empty())
        info.addRow(secondLabel, secondValue);
    // With neither value there is nothing of the table's own to show, and the base may still
    // explain the question-mark marker.
    if (firstValue.empty() && secondValue.empty())
        return YXDiagramModelObject::customShowHintInfo(info);
    return true;
}

// ---- Events ---------------------------------------------------------------------------------------------

bool YXDiagramTable::keepsEvents(const RJEvent& event)
{
    // Narrows the base rule, which asks for the selection only: in an ER view even a selected
    // table does not keep the event.
    return getSelected() && !checkInERDiagram(event.getControl());
}

YXDiagramModelObject::InputHookAnswer YXDiagramTable::obtainInputHookAnswer(RJEventResponderType) const
{
    // The slot is ignored, so for every input hook the framework's own handling runs first and
    // keepsEvents then sets the forward flag.
    return InputHookAnswer::FrameworkThenKeepsEvents;
}

bool YXDiagramTable::customMouseDownResponder(RJEvent event)
{
    const RJPoint point = event.getMousePoint();
    // The highlight goes only when the press falls outside the row marked before; on that same row
    // the pointer is still over it.
    if (m_pressedField && !rjPointInRect(point, m_pressedField->getRect()))
    {
        m_pressedField->setHighlighted(false);
        m_pressedField->invalidate();
    }
    m_pressedField = nullptr;
    // The marked row is the one obtainActiveField reports until the mark is cleared.
    if (event.containsEventKey(RJEventKeyRightMouse) && !getSelected() && !checkInERDiagram(event.getControl()))
    {
        for (YXDiagramTableField* row : m_fields)
            if (rjPointInRect(point, row->getRect()))
            {
                m_pressedField = row;
                row->setHighlighted(true);
                break;
            }
    }
    return YXDiagramModelObject::customMouseDownResponder(event);
}

bool YXDiagramTable::customMouseLeaveResponder(RJEvent event)
{
    if (m_pressedField)
    {
        m_pressedField->setHighlighted(false);
        m_pressedField->invalidate();
        // Cleared together with the highlight, so that obtainActiveField does not go on naming a
        // row that no longer looks active.
        m_pressedField = nullptr;
    }
    return YXDiagramModelObject::customMouseLeaveResponder(event);
}

// ---- Row dragging ---------------------------------------------------------------------------------------

void YXDiagramTable::fieldDragging(YXDiagramTableField* field, RJPoint point, RJControl* control)
{
    // True only on the first move of a drag; later moves just shift the row. Index and rectangle
    // are taken before the row leaves m_fields and is moved, since neither could be found
    // afterwards. The row stays a child of the table throughout, so disposeRows still deletes it.
    if (!m_draggingField)
    {
        m_draggingField = field;
        m_draggingFieldIndex = static_cast<int32_t>(indexOfField(field));
        m_draggingFieldRect = field->getRect();
        if (m_draggingFieldIndex >= 0)
            m_fields.erase(m_fields.begin() + m_draggingFieldIndex);
        setRequireToVerifyLayout(true);
        repaint();
    }
    const RJPoint inTable = field->translatePointToParent(point, this);
    // Marks the place the row is leaving. The table's invalidate at the end covers the new place,
    // because customDirtyRect includes the dragged row.
    field->invalidate();
    field->setHighlighted(false);
    const RJRect rect = field->getRect();
    field->setRect(RJRect(inTable.x, inTable.y, rect.width, rect.height));
    // The base test is named explicitly. The table's own ptInRect also accepts points on the
    // dragged row, which has just been moved to the pointer, so a drop outside could pass for one
    // inside.
    if (YXDiagramModelObject::ptInRect(inTable))
    {
        changeCursor(kCursorDropInside, control);
        // Counts the visible rows that end at or above the pointer. With row bottoms at 50, 70 and
        // 90, a pointer at 75 gives 2. The dragged row is not in m_fields, so the result is its
        // position among the remaining rows.
        size_t index = 0;
        while (index < m_fields.size() && m_fields[index]->isVisible() &&
               rjMaxY(m_fields[index]->getRect()) <= inTable.y)
            ++index;
        m_dropIndex = static_cast<int32_t>(index);
    }
    else
    {
        changeCursor(kCursorDropOutside, control);
        m_dropIndex = -1;
    }
    invalidate();
}

void YXDiagramTable::fieldDropped(YXDiagramTableField* field, RJControl* control)
{
    // Ignores a drop without a matching drag, for example after a refresh has cleared the drag
    // state.
    if (!m_draggingField || m_draggingField != field)
        return;
    void* handle = field->getModelField();
    const YXDiagramTableFieldInfo& info = field->getFieldInfo();
    const int32_t oldIndex = m_draggingFieldIndex;
    const int32_t dropIndex = m_dropIndex;
    // The row goes back in every case: the host's refresh puts it where the model has it, and a drop the
    // host never answers leaves it in place instead of lost from the layout.
    field->invalidate();
    if (oldIndex >= 0)
        m_fields.insert(m_fields.begin() + std::min<size_t>(static_cast<size_t>(oldIndex), m_fields.size()), field);
    setRequireToVerifyLayout(true);

    if (dropIndex < 0)
    {
        // The closure owns copies of the callback and the handle and touches neither the table nor
        // the row, so it can run after either has been deleted.
        postOnControl(control,
                      [callback = m_removeModelFieldCallback, handle]()
                      {
                          if (callback)
                              callback(handle);
                      });
    }
    else if (dropIndex != oldIndex)
    {
        // Equal indices never get here, as they mean the same place: of A, B, C, row B dropped
        // between A and C gets 1, its old index. Any other value is the position the field is to
        // have once it has been taken out of its old one.
        int32_t index = dropIndex;
        bool inContainer = true;
        if (info.containerIndex >= 0)
        {
            // Counted from the container's first sub-field; a drop outside the container's rows is put
            // back instead of handing the host a position it does not have.
            index -= info.containerIndex + 1;
            int32_t siblings = 0;
            for (YXDiagramTableField* row : m_fields)
                if (row != field && row->getFieldInfo().container == info.container)
                    ++siblings;
            // With the container at 2 and two other sub-fields, a drop at 5 gives 5 - 3 = 2 and is
            // accepted as the last place. A drop at 2 gives -1 and one at 6 gives 3; both are
            // refused. The field itself is not counted, although it is back in m_fields by now.
            inContainer = index >= 0 && index <= siblings;
        }
        if (inContainer)
            postOnControl(control,
                          [callback = m_moveModelFieldCallback, handle, index]()
                          {
                              if (callback)
                                  callback(handle, index);
                          });
    }
    clearDragState();
    repaint();
}

void YXDiagramTable::fieldDragCancelled(YXDiagramTableField* field, RJControl* control)
{
    // Puts the row back where it was and asks nothing of the host. The drag state and the cursor
    // are reset even when another row, or none, was being dragged.
    if (m_draggingField == field && m_draggingFieldIndex >= 0)
    {
        field->invalidate();
        m_fields.insert(
            m_fields.begin() + std::min<size_t>(static_cast<size_t>(m_draggingFieldIndex), m_fields.size()),
            field);
        setRequireToVerifyLayout(true);
    }
    clearDragState();
    changeCursor(kCursorDefault, control);
    repaint();
}

void YXDiagramTable::showFieldInplaceEdit(YXDiagramTableField* field, YXShowInplaceEditInfo& info,
                                          RJControl* control, const RJRect& rect)
{
    auto found = std::find(m_layoutFields.begin(), m_layoutFields.end(), field);
    // The index refers to m_layoutFields and not to m_fields. The handle stored next to it is what
    // obtainEditingField uses to find the row again after a refresh.
    m_editingFieldIndex = static_cast<int32_t>(found - m_layoutFields.begin());
    m_editingFieldHandle = field->getModelField();
    field->m_isEditing = true;
    // The row gives the rectangle in its own coordinates, while the editor is opened by the table
    // and needs it in the table's.
    showInplaceEdit(info, control, field->translateRectToParent(rect, this));
}

bool YXDiagramTable::inRect(const RJRect& rect)
{
    // A dragged row can lie outside the box, so it counts as part of the table here and in
    // ptInRect for as long as the drag lasts.
    if (m_draggingField && rjIntersectsRect(rect, m_draggingField->getRect()))
        return true;
    return YXDiagramModelObject::inRect(rect);
}

bool YXDiagramTable::ptInRect(const RJPoint& point)
{
    if (m_draggingField && rjPointInRect(point, m_draggingField->getRect()))
        return true;
    return YXDiagramModelObject::ptInRect(point);
}

RJRect YXDiagramTable::customDirtyRect()
{
    RJRect rect = YXDiagramModelObject::customDirtyRect();
    // Without this, a row dragged beyond the box would not be repainted there and would leave
    // traces behind.
    if (m_draggingField)
        rect = rjUnionRect(rect, m_draggingField->getRect());
    return rect;
}

// ---- Relations and removal ------------------------------------------------------------------------------

bool YXDiagramTable::obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                                       std::set<YXDiagramObject*>& keep)
{
    // Lines of all three kinds go with the table. As the result is a set, a relation found in more
    // than one of them is listed once.
    removeWith.insert(m_referencingRelations.begin(), m_referencingRelations.end());
    removeWith.insert(m_referencedRelations.begin(), m_referencedRelations.end());
    removeWith.insert(m_unresolvedRelations.begin(), m_unresolvedRelations.end());
    return YXDiagramViewRelatedObject::obtainRemovalInfo(withModel, removeWith, keep);
}

void YXDiagramTable::cleanUpAfterRemoveDiagramObject(UndoClosureList& undo, UndoClosureList& redo)
{
    YXDiagramViewRelatedObject::cleanUpAfterRemoveDiagramObject(undo, redo);
    struct Sets
    {
        std::set<YXDiagramRelation*> referencing;
        std::set<YXDiagramRelation*> referenced;
        std::set<YXDiagramRelation*> unresolved;
    };
    // Copied before the sets are cleared; the undo closure shares the copy and can restore from it
    // again after a redo.
    const auto saved =
        std::make_shared<Sets>(Sets{m_referencingRelations, m_referencedRelations, m_unresolvedRelations});
    const auto clearSets = [](YXDiagramTable* table)
    {
        table->m_referencingRelations.clear();
        table->m_referencedRelations.clear();
        table->m_unresolvedRelations.clear();
    };
    clearSets(this);
    auto token = obtainLifeToken();
    undo.push_back(
        [this, token, saved]()
        {
            // The closures hold a plain pointer to the table, and the token tells whether the
            // table still exists when undo or redo runs.
            if (!*token)
                return;
            // Inserted and not assigned, so relations that joined the table's sets in the meantime
            // are kept and those already present are not doubled.
            m_referencingRelations.insert(saved->referencing.begin(), saved->referencing.end());
            m_referencedRelations.insert(saved->referenced.begin(), saved->referenced.end());
            m_unresolvedRelations.insert(saved->unresolved.begin(), saved->unresolved.end());
        });
    redo.push_back(
        [this, token, clearSets]()
        {
            if (*token)
                clearSets(this);
        });
}

YXDiagramGroup* YXDiagramTable::obtainTargetGroupByConnector(YXDiagramObject* connector)
{
    // A relation is given no target group; other connectors are left to the base.
    if (dynamic_cast<YXDiagramRelation*>(connector))
        return nullptr;
    return YXDiagramModelObject::obtainTargetGroupByConnector(connector);
}

// ---- Older model files ----------------------------------------------------------------------------------

bool YXDiagramTable::loadOldModelFileFromJson(IBLJsonValue* value)
{
    if (!YXDiagramModelObject::loadOldModelFileFromJson(value))
        return false;
    const std::string schema = value ? value->getString("schemaName", std::string()) : std::string();
    const std::string table = value ? value->getString("tableName", std::string()) : std::string();
    // The names read from the file are handed to the callback, whose answer decides whether the
    // load succeeds. Without a callback the table cannot be bound this way and the load fails. A
    // null value gives two empty names.
    return m_relinkByNameCallback ? m_relinkByNameCallback(schema, table) : false;
}
