// YXDiagramRelation: model binding, properties and hints, the bookkeeping in the tables' sets with undo,
// loading from files and pastes, the older file form, old-version mode and its undo.

#include <libyx/lines/yx_diagram_relation.h>

#include <libyx/iyx_data_provider.h>
#include <rj/rj_event.h>
#include <rj/rj_hint_info.h>
#include <rj/rj_localize.h>

#include <bh/bh_json.h>

#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/foundation/yx_post_while_alive.h>
#include <libyx/foundation/yx_unknown_object.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/lines/yx_box_bound_follow_ups.h>
#include <libyx/lines/yx_relation_end_properties.h>
#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>
#include <libyx/model/yx_diagram_table.h>

namespace
{
// Gives null for a null box as well as for a box that is not a table, so callers test the result
// once and need no check of their own.
YXDiagramTable* asTable(YXDiagramModelObject* box)
{
    return dynamic_cast<YXDiagramTable*>(box);
}

// Left or right point of the table's diagram rectangle at height y.
void sidePoints(YXDiagramTable* table, int y, RJPoint& left, RJPoint& right)
{
    // A table at x 100 with width 80 and y 30 gives (100, 30) and (180, 30). The height is taken
    // as passed, without being held inside the rectangle.
    const RJRect r = table->getGlobalRect(false);
    left = RJPoint(r.x, y);
    right = RJPoint(r.x + r.width, y);
}
} // namespace

YXDiagramRelation::YXDiagramRelation() : YXDiagramRelation(nullptr, nullptr) {}

// Only stores the two boxes. The line is not connected to them here, and the tables' sets do not
// know it until enterBoxSets runs.
YXDiagramRelation::YXDiagramRelation(YXDiagramModelObject* referencing, YXDiagramModelObject* referenced)
    : YXDiagramConnector(YXDiagramObjectType::Relation, kElbowCode), m_referencingModelObject(referencing),
      m_referencedModelObject(referenced)
{
    setColor(RJColor(0, 0, 0, 1.0));
    m_showName = true;
}

YXDiagramRelation::~YXDiagramRelation() = default;

// ---- Identity, model binding -----------------------------------------------------------------------------

std::string YXDiagramRelation::customSerializeTypeID()
{
    return "YXDiagramRelation";
}

// The identifier is taken from the bound box if there is one, otherwise from what the last load
// read, so a relation whose box was not found keeps its identifier when it is saved again.
bool YXDiagramRelation::customSerialize()
{
    bool ok = YXDiagramConnector::customSerialize();
    const std::string id =
        m_referencingModelObject ? m_referencingModelObject->modelObjectObtainUUID() : m_refUUID;
    // The call stands before ok, so the identifier is written even when the connector's part
    // reported a failure; the result still reports it.
    return serializeString("m_refUUID", id) && ok;
}

bool YXDiagramRelation::customDeserialize()
{
    const bool ok = YXDiagramConnector::customDeserialize();
    // The result of this read is ignored on purpose of the return value: only the connector's part
    // decides whether loading succeeded, and data without the key still loads.
    deserializeString("m_refUUID", m_refUUID);
    return ok;
}

std::string YXDiagramRelation::obtainDisplayTypeName()
{
    return getModelObjectTypeName();
}

std::string YXDiagramRelation::getModelObjectTypeName()
{
    const bool relation = m_isEntity || m_isSimpleEntity || m_isCollection;
    return rjLocalizeString(relation ? "Relation" : "Foreign Key");
}

std::string YXDiagramRelation::getDesignModelObjectActionStr()
{
    const bool relation = m_isEntity || m_isSimpleEntity || m_isCollection;
    return rjLocalizeString(relation ? "Edit Relation" : "Edit Foreign Key");
}

void YXDiagramRelation::updateModelObjectName(std::string name)
{
    // Repaint is requested both before and after the change, because the new name can cover a
    // different area from the old one.
    invalidate();
    setName(name);
    setRequireToVerifyLayout(true);
    invalidate();
}

std::string YXDiagramRelation::obtainModelObjectName()
{
    return getName();
}

void YXDiagramRelation::modelObjectInit(IYXDataProvider* provider)
{
    YXModelObject::modelObjectInit(provider);
    readForeignKey(provider);
}

// Shared by the first binding and by a replaced foreign key. Without a provider the lists and
// cardinalities keep their last values. The flag in the cardinality calls selects the end, true
// for the referencing one.
void YXDiagramRelation::readForeignKey(IYXDataProvider* provider)
{
    if (!provider)
        return;
    // The referencing end is asked first.
    m_referencingFieldNames = provider->obtainReferencingFieldNames(m_modelObject);
    m_referencedFieldNames = provider->obtainReferencedFieldNames(m_modelObject);
    m_referencingCardinality = provider->obtainRelationCardinality(m_modelObject, true);
    m_referencedCardinality = provider->obtainRelationCardinality(m_modelObject, false);
}

void YXDiagramRelation::modelObjectReplaced(IYXDataProvider* provider)
{
    if (!provider)
        return;
    invalidate();
    readForeignKey(provider);
    setRequireToVerifyLayout(true);
    invalidate();
}

void YXDiagramRelation::modelObjectRenamed(IYXDataProvider* provider)
{
    if (provider)
        updateModelObjectName(provider->obtainModelObjectName(m_modelObject));
}

void YXDiagramRelation::modelRelationCardinalityChanged(IYXDataProvider* provider)
{
    if (!provider)
        return;
    m_referencingCardinality = provider->obtainRelationCardinality(m_modelObject, true);
    m_referencedCardinality = provider->obtainRelationCardinality(m_modelObject, false);
    setRequireToVerifyLayout(true);
    invalidate();
}

// The name position follows the connection that exists at the time of the call, so the box should
// be connected before it is set here. If it is at neither end, or null, the position stays as it
// was.
void YXDiagramRelation::setReferencingModelObject(YXDiagramModelObject* box)
{
    m_referencingModelObject = box;
    if (!box)
        return;
    YXDiagramObject* object = box;
    if (obtainConnectedObject(0) == object)
        setNamePosition(YXLineNamePosition::Begin);
    else if (obtainConnectedObject(obtainConnectorLastIndex()) == object)
        setNamePosition(YXLineNamePosition::End);
}

void YXDiagramRelation::setReferencedModelObject(YXDiagramModelObject* box)
{
    m_referencedModelObject = box;
}

void YXDiagramRelation::addDefaultColors(YXTheme theme)
{
    YXDiagramConnector::addDefaultColors(theme);
    addDefaultColor(YXThemeColorType::Background,
                    theme == YXTheme::Dark ? RJColor(36, 36, 36, 1.0) : RJColor(255, 255, 255, 1.0));
}

// ---- Properties, actions, hints --------------------------------------------------------------------------

YXPropertyType YXDiagramRelation::obtainPropertyType(YXProperty property)
{
    // The relation's own end properties are answered first; an empty optional means the property
    // is not one of them and the connector decides.
    if (const std::optional<YXPropertyType> type = yxRelationEndPropertyType(property))
        return *type;
    return YXDiagramConnector::obtainPropertyType(property);
}

std::string YXDiagramRelation::getPropertyValueStringInternal(YXProperty property)
{
    if (std::optional<std::string> name =
            yxRelationEndBoxName(property, m_referencingModelObject, m_referencedModelObject))
        return std::move(*name);
    return YXDiagramConnector::getPropertyValueStringInternal(property);
}

int YXDiagramRelation::getPropertyValueIntInternal(YXProperty property)
{
    if (property == YXProperty::RelationReferencingCardinality)
        return m_referencingCardinality;
    if (property == YXProperty::RelationReferencedCardinality)
        return m_referencedCardinality;
    return YXDiagramConnector::getPropertyValueIntInternal(property);
}

bool YXDiagramRelation::getPropertyValueBoolInternal(YXProperty property)
{
    if (property == YXProperty::RelationVisibility)
        return isVisible();
    return YXDiagramConnector::getPropertyValueBoolInternal(property);
}

void YXDiagramRelation::setPropertyValueStringInternal(YXProperty property, const std::string& value)
{
    if (property != YXProperty::ObjectName)
    {
        YXDiagramConnector::setPropertyValueStringInternal(property, value);
        return;
    }
    // The host renames its foreign key; the name comes back through modelObjectRenamed.
    if (value == getName())
        return;
    if (m_renameForeignKeyCallback)
        m_renameForeignKeyCallback(value, m_schemaName);
    else
        renameModelObject(value, m_schemaName);
}

void YXDiagramRelation::setPropertyValueBoolInternal(YXProperty property, bool value)
{
    // A false result means the helper did not take the property, and it goes on to the connector.
    if (!yxWriteRelationVisibility(*this, property, value))
        YXDiagramConnector::setPropertyValueBoolInternal(property, value);
}

// The connector fills the set first, then its unsuitable entries are dropped, then the relation's
// are added; dropping earlier would have no effect. The properties of the two ends need a valid
// model object, visibility does not.
void YXDiagramRelation::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramConnector::obtainSupportedProperties(properties);
    yxDropConnectorOnlyProperties(properties);
    if (isModelObjectValid())
        properties.insert(
            {YXProperty::RelationReferencingModelObject, YXProperty::RelationReferencingCardinality,
             YXProperty::RelationReferencedModelObject, YXProperty::RelationReferencedCardinality});
    properties.insert(YXProperty::RelationVisibility);
}

// Plain deletion from the diagram is taken away, and deletion together with the model is offered
// only for a valid model object, which matches obtainRemovalInfo. An unresolved relation therefore
// offers neither deletion nor design, but can still be rerouted.
void YXDiagramRelation::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramConnector::obtainSupportedActions(actions);
    for (YXDiagramObjectAction a : {YXDiagramObjectAction::Cut, YXDiagramObjectAction::DeleteFromDiagram,
                                    YXDiagramObjectAction::SelectAllShapes})
        actions.erase(a);
    if (isModelObjectValid())
    {
        actions.insert(YXDiagramObjectAction::DeleteFromDiagramAndModel);
        if (!m_isSimpleEntity)
            actions.insert(YXDiagramObjectAction::DesignModelObject);
    }
    actions.insert({YXDiagramObjectAction::SelectAllRelations, YXDiagramObjectAction::RerouteConnectors});
}

bool YXDiagramRelation::customShowHintInfo(RJHintInfo& info)
{
    YXDiagramConnector::customShowHintInfo(info);
    if (m_referencingModelObject)
        info.addRow(rjLocalizeString("Referencing") + ":", m_referencingModelObject->getName());
    if (m_unknownIcon)
        info.addRow("", rjLocalizeString("This model object is not supported in current version."));
    return true;
}

void YXDiagramRelation::onDoubleClick(RJEvent event)
{
    // The lambda holds a bare pointer to the relation, so it is posted with the relation as its
    // guard and not called directly from the event.
    yxPostWhileAlive(event, this, [this] { designModelObject(); });
}

// ---- Removal, bookkeeping, loading -----------------------------------------------------------------------

bool YXDiagramRelation::obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>&,
                                          std::set<YXDiagramObject*>&)
{
    return withModel;
}

void YXDiagramRelation::obtainRelatedModelObject(std::set<YXDiagramObject*>& result)
{
    if (isModelObjectValid())
        result.insert(this);
}

// The marker itself is the state: onLoadCompleted creates it when binding fails, and properties,
// actions, renaming and related objects all depend on this answer.
bool YXDiagramRelation::isModelObjectValid()
{
    return m_unknownIcon == nullptr;
}

bool YXDiagramRelation::isRenamable()
{
    return isModelObjectValid();
}

// While no table is connected at index 0, any table is accepted. After that the candidate's
// callback decides, with the first table's model object before the candidate's own; a candidate
// without a callback is refused.
bool YXDiagramRelation::connectedObjectTryConnect(YXDiagramObject* object)
{
    auto* candidate = dynamic_cast<YXDiagramTable*>(object);
    if (!candidate)
        return false;
    auto* first = dynamic_cast<YXDiagramTable*>(obtainConnectedObject(0));
    if (!first)
        return true;
    if (!candidate->m_isRelationCreatableCallback)
        return false;
    return candidate->m_isRelationCreatableCallback(first->m_modelObject, candidate->m_modelObject);
}

bool YXDiagramRelation::requireConnectedObjectFullyConnectable()
{
    return true;
}

// Ends that are null or not tables are passed over. A table that references itself gets the
// relation in both of its sets, once for each role.
void YXDiagramRelation::enterBoxSets()
{
    if (YXDiagramTable* table = asTable(m_referencingModelObject))
        table->m_referencingRelations.insert(this);
    if (YXDiagramTable* table = asTable(m_referencedModelObject))
        table->m_referencedRelations.insert(this);
}

// Finds the tables through the same two pointers as enterBoxSets. If a box pointer is changed
// while the relation is entered, the former table keeps its entry, so leave first and rebind
// afterwards.
void YXDiagramRelation::leaveBoxSets()
{
    if (YXDiagramTable* table = asTable(m_referencingModelObject))
        table->m_referencingRelations.erase(this);
    if (YXDiagramTable* table = asTable(m_referencedModelObject))
        table->m_referencedRelations.erase(this);
}

// The connector's follow-ups come first, then those for the tables' sets. The helper is a friend
// of the class because entering and leaving the sets is private.
void YXDiagramRelation::followUpAfterAddDiagramObject(UndoClosureList& undo, UndoClosureList& redo)
{
    YXDiagramConnector::followUpAfterAddDiagramObject(undo, redo);
    YXBoxBoundFollowUps<YXDiagramRelation>::afterAdd(this, undo, redo);
}

void YXDiagramRelation::cleanUpAfterRemoveDiagramObject(UndoClosureList& undo, UndoClosureList& redo)
{
    YXDiagramConnector::cleanUpAfterRemoveDiagramObject(undo, redo);
    // True only if both ends are bound to tables; a single missing end makes it false.
    const bool tables = asTable(m_referencingModelObject) && asTable(m_referencedModelObject);
    YXBoxBoundFollowUps<YXDiagramRelation>::afterRemove(this, tables, undo, redo);
}

// The callback has to run before enterBoxSets, since it binds the foreign key and the sets are
// found through the bound boxes. Without a callback the method succeeds early and enters no sets.
bool YXDiagramRelation::onLoadCompleted(YXDiagramObjectLoadInfo* info)
{
    if (!YXDiagramConnector::onLoadCompleted(info))
        return false;
    if (!m_loadRelationCallback)
        return true;
    if (!m_loadRelationCallback(info))
    {
        // A failed paste is refused before a marker exists or a set is touched. A null info is
        // treated like a file, so the relation is kept and marked.
        if (info && info->isPaste)
            return false;
        if (!m_unknownIcon)
        {
            m_unknownIcon = new YXUnknownObject();
            addChild(m_unknownIcon);
            setRequireToVerifyLayout(true);
        }
    }
    enterBoxSets();
    if (m_unknownIcon)
    {
        // Tables are found through the line's connections here, because a failed binding may have
        // left the two box pointers empty. The tables can then list the relation as unresolved.
        std::vector<std::pair<int, YXDiagramObject*>> connections;
        obtainConnectorInfos(connections);
        for (const auto& entry : connections)
        {
            if (auto* table = dynamic_cast<YXDiagramTable*>(entry.second))
                table->m_unresolvedRelations.insert(this);
        }
    }
    return true;
}

// The steps depend on each other: the foreign key is found by name, then its end boxes, and only
// then can the sets be entered and the ends connected. A missing callback counts as a failed
// lookup. Old-version mode is switched on first and stays on even if a later step fails.
bool YXDiagramRelation::loadOldModelFileFromJson(IBLJsonValue* value)
{
    m_oldVersion = true;
    if (!value || !YXDiagramConnector::loadOldModelFileFromJson(value))
        return false;
    setVisible(value->getBool("visible", true));
    const std::string schema = value->getString("sourceSchemaName", std::string());
    const std::string table = value->getString("sourceTableName", std::string());
    if (!m_obtainRelationByNameCallback || !m_obtainRelationByNameCallback(schema, table))
        return false;
    if (!m_resolveRelationEndsCallback || !m_resolveRelationEndsCallback())
        return false;
    enterBoxSets();
    if (m_referencingModelObject)
        connectObjectForLoadOldModel(m_referencingModelObject, 0);
    // The last index is asked for after the start has been connected, because that step inserts a
    // vertex. A line read with two vertices has three by now, and its end has moved from index 1
    // to 2.
    if (m_referencedModelObject)
        connectObjectForLoadOldModel(m_referencedModelObject, obtainConnectorLastIndex());
    setRequireToVerifyLayout(true);
    layoutForPaint();
    return true;
}

// Places the start first, using the end as passed in, and then the end, using the start already
// moved. An end whose box is not a table stays where it was.
void YXDiagramRelation::adjustReroutePoints(RJPoint& start, RJPoint& end)
{
    auto facing = [](YXDiagramTable* table, int y, RJPoint towards)
    {
        RJPoint left;
        RJPoint right;
        sidePoints(table, y, left, right);
        // For a table from x 100 to 180, a target at 50 gives the left side and one at 200 the
        // right. Inside, the middle at 140 divides them: 130 gives left, 150 gives right.
        if (towards.x <= left.x)
            return left;
        if (towards.x >= right.x)
            return right;
        return towards.x < (left.x + right.x) / 2 ? left : right;
    };
    if (YXDiagramTable* table = asTable(m_referencingModelObject))
    {
        int y = start.y;
        const RJRect r = table->tableFieldRectForForeignKey(this, false, true);
        // A start already level with the field's row keeps its height, otherwise it goes to the
        // row's middle. With a row at y 40 and height 20, a start at 55 stays and one at 90 moves
        // to 50. A height of 0 means there is no row to aim at.
        if (r.height != 0 && (y < r.y || y > r.y + r.height))
            y = r.y + r.height / 2;
        start = facing(table, y, end);
    }
    if (YXDiagramTable* table = asTable(m_referencedModelObject))
    {
        int y = end.y;
        // Unlike the start, the end always goes to the middle of its row, even if it was already
        // level with it. While the relation is still being drawn, the end keeps its own height.
        if (!isCreating())
        {
            const RJRect r = table->tableFieldRectForForeignKey(this, true, true);
            if (r.height != 0)
                y = r.y + r.height / 2;
        }
        RJPoint left;
        RJPoint right;
        sidePoints(table, y, left, right);
        // The side nearer to the adjusted start wins, and equal distances give the left side.
        end = yxObtainDistance(right, start) < yxObtainDistance(left, start) ? right : left;
    }
    // Two ends on the same point would leave a line without length, so they are moved apart
    // vertically: (100, 50) twice becomes (100, 47) and (100, 53).
    if (start == end)
    {
        start.y -= 3;
        end.y += 3;
    }
}

// ---- Old-version mode and undo ---------------------------------------------------------------------------

void YXDiagramRelation::layoutArrowForPaint()
{
    // The marks are laid out after the connector's arrows, so they are renewed with each arrow
    // layout.
    YXDiagramConnector::layoutArrowForPaint();
    layoutCardinalities();
}

bool YXDiagramRelation::selectionHandleMouseDownResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    return selectionHandleMouseDownResponderWhileVisible(handle, event);
}

bool YXDiagramRelation::supportsOldVersion()
{
    return true;
}

std::string YXDiagramRelation::getFieldCreatingForeignKey(int end) const
{
    // Any end other than 0 means the second slot, so the index of the last vertex can be passed as
    // it is, be it 1 or 3. The setter uses the same rule.
    return m_fieldCreatingForeignKey[end == 0 ? 0 : 1];
}

void YXDiagramRelation::setFieldCreatingForeignKey(std::string name, int end)
{
    m_fieldCreatingForeignKey[end == 0 ? 0 : 1] = std::move(name);
}
