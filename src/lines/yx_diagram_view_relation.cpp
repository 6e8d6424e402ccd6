// YXDiagramViewRelation: the generated name, the grey dashed look, properties and hints, the boxes' view
// relation sets with undo, loading from files and the older file form, old-version mode and its undo.

#include <libyx/lines/yx_diagram_view_relation.h>

#include <rj/rj_hint_info.h>
#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

#include <bh/bh_json.h>

#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/foundation/yx_post_while_alive.h>
#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>
#include <libyx/lines/yx_box_bound_follow_ups.h>
#include <libyx/lines/yx_relation_end_properties.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>

namespace
{
// The box's set of view relations at the reading end (reading) or at the end read; null for other boxes.
std::set<YXDiagramViewRelation*>* viewRelationSet(YXDiagramModelObject* box, bool reading)
{
    // A null box fails both casts and so also answers null, which is why callers test only the
    // result. The pointer leads into the box itself and must not be kept beyond its life.
    if (auto* view = dynamic_cast<YXDiagramView*>(box))
        return reading ? &view->m_referencingViewRelations : &view->m_referencedViewRelations;
    if (auto* table = dynamic_cast<YXDiagramTable*>(box))
        return reading ? &table->m_referencingViewRelations : &table->m_referencedViewRelations;
    return nullptr;
}
} // namespace

YXDiagramViewRelation::YXDiagramViewRelation() : YXDiagramViewRelation(nullptr, nullptr) {}

// The ends are set before the body runs, because generateName reads both. The constructor does not
// put the relation into the boxes' sets; enterBoxSets does that.
YXDiagramViewRelation::YXDiagramViewRelation(YXDiagramModelObject* referencing,
                                             YXDiagramModelObject* referenced)
    : YXDiagramConnector(YXDiagramObjectType::ViewRelation, kElbowCode),
      m_referencingModelObject(referencing), m_referencedModelObject(referenced)
{
    setColor(RJColor(153, 153, 153, 1.0));
    generateName();
}

YXDiagramViewRelation::~YXDiagramViewRelation() = default;

// ---- Identity and name -----------------------------------------------------------------------------------

std::string YXDiagramViewRelation::customSerializeTypeID()
{
    return "YXDiagramViewRelation";
}

std::string YXDiagramViewRelation::obtainDisplayTypeName()
{
    return rjLocalizeString("View Relation");
}

// With both ends known the argument is ignored and the name is built from the boxes: a view
// "v_sales" reading "orders" gives "VR_v_sales_orders". The argument counts only while an end is
// missing.
void YXDiagramViewRelation::setName(const std::string& name)
{
    if (m_referencingModelObject && m_referencedModelObject)
        YXDiagramConnector::setName("VR_" + m_referencingModelObject->getName() + "_" +
                                    m_referencedModelObject->getName());
    else
        YXDiagramConnector::setName(name);
}

void YXDiagramViewRelation::generateName()
{
    // Goes through setName, which builds the name itself as soon as both ends are set.
    setName("");
}

// Changes the pointer and the name, but not the boxes' sets. When the relation is already in them,
// leaveBoxSets must run before this, since it finds the sets through the current ends.
void YXDiagramViewRelation::setReferencingModelObject(YXDiagramModelObject* box)
{
    m_referencingModelObject = box;
    generateName();
}

void YXDiagramViewRelation::setReferencedModelObject(YXDiagramModelObject* box)
{
    m_referencedModelObject = box;
    generateName();
}

void YXDiagramViewRelation::generateNames(const std::set<YXDiagramViewRelation*>& relations)
{
    // A copy: renaming must not depend on the set staying as it is.
    const std::set<YXDiagramViewRelation*> copy = relations;
    // The names contain the names of both boxes, so after a box is renamed its relations show the
    // old name until this has run over them.
    for (YXDiagramViewRelation* relation : copy)
        relation->generateName();
}

bool YXDiagramViewRelation::supportOccupyNameRect()
{
    return getParent() != nullptr;
}

bool YXDiagramViewRelation::isRenamable()
{
    // The name follows from the two boxes, and setName would overwrite a typed one anyway.
    return false;
}

// Left empty on purpose of the class's rule above: with no renaming there is nothing to prepare in
// an edit control.
void YXDiagramViewRelation::initEdit(RJControl*) {}

void YXDiagramViewRelation::addDefaultColors(YXTheme theme)
{
    YXDiagramConnector::addDefaultColors(theme);
    // The same grey as the constructor sets, so the two should be changed together.
    addDefaultColor(YXThemeColorType::Line, RJColor(153, 153, 153, 1.0));
}

void YXDiagramViewRelation::setupPaintLineStyle(RJPainter* painter, double width)
{
    YXDiagramConnector::setupPaintLineStyle(painter, width);
    // Set after the base call, so that the base's line style cannot replace it: 7 drawn, 3 left
    // open.
    painter->setLineDashPattern({7.0, 3.0});
}

// ---- Properties, actions, hints, double click
// --------------------------------------------------------------

YXPropertyType YXDiagramViewRelation::obtainPropertyType(YXProperty property)
{
    // The shared helper answers only for the properties of the relation's ends; an empty result
    // hands the question on to the connector. The getter below follows the same pattern.
    if (const std::optional<YXPropertyType> type = yxRelationEndPropertyType(property))
        return *type;
    return YXDiagramConnector::obtainPropertyType(property);
}

std::string YXDiagramViewRelation::getPropertyValueStringInternal(YXProperty property)
{
    if (std::optional<std::string> name =
            yxRelationEndBoxName(property, m_referencingModelObject, m_referencedModelObject))
        return std::move(*name);
    return YXDiagramConnector::getPropertyValueStringInternal(property);
}

bool YXDiagramViewRelation::getPropertyValueBoolInternal(YXProperty property)
{
    if (property == YXProperty::RelationVisibility)
        return isVisible();
    return YXDiagramConnector::getPropertyValueBoolInternal(property);
}

void YXDiagramViewRelation::setPropertyValueBoolInternal(YXProperty property, bool value)
{
    // The helper answers whether it has dealt with the property. Only when it has not does the
    // value go to the connector, so it is not written twice.
    if (!yxWriteRelationVisibility(*this, property, value))
        YXDiagramConnector::setPropertyValueBoolInternal(property, value);
}

void YXDiagramViewRelation::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramConnector::obtainSupportedProperties(properties);
    // Must follow the base call, which fills the set, or there would be nothing to drop yet. The
    // relation's own three properties are added last.
    yxDropConnectorOnlyProperties(properties);
    properties.insert({YXProperty::RelationReferencingModelObject, YXProperty::RelationReferencedModelObject,
                       YXProperty::RelationVisibility});
}

void YXDiagramViewRelation::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramConnector::obtainSupportedActions(actions);
    // Erased after the base call has had its chance to add them; erasing an action that is not in
    // the set does nothing.
    actions.erase(YXDiagramObjectAction::DeleteFromDiagram);
    actions.erase(YXDiagramObjectAction::SelectAllShapes);
    actions.insert({YXDiagramObjectAction::SelectAllViewRelations, YXDiagramObjectAction::RerouteConnectors});
}

bool YXDiagramViewRelation::customShowHintInfo(RJHintInfo& info)
{
    // The base's rows come first and its result is not used: the answer is true even when the
    // relation adds no row.
    YXDiagramConnector::customShowHintInfo(info);
    if (m_referencingModelObject)
        info.addRow(rjLocalizeString("Referencing: ") + m_referencingModelObject->getName(), "");
    return true;
}

void YXDiagramViewRelation::onDoubleClick(RJEvent event)
{
    // The work is posted rather than done inside the event. The lambda holds a bare this, so it
    // relies on the helper to run it only while the relation lives. The end is tested inside it,
    // because it may have changed by then.
    yxPostWhileAlive(event, this,
                     [this]
                     {
                         if (m_referencingModelObject)
                             m_referencingModelObject->designModelObject();
                     });
}

// ---- Removal, bookkeeping, loading -----------------------------------------------------------------------

bool YXDiagramViewRelation::obtainRemovalInfo(bool, std::set<YXDiagramObject*>&, std::set<YXDiagramObject*>&)
{
    // Answers false and leaves both sets as they were passed in.
    return false;
}

bool YXDiagramViewRelation::compareReferencingAndReferencedModelObject(YXDiagramModelObject* a,
                                                                       YXDiagramModelObject* b)
{
    // The direction counts: a relation from A to B does not match the pair (B, A). Boxes are
    // compared by identity, not by name.
    return m_referencingModelObject == a && m_referencedModelObject == b;
}

bool YXDiagramViewRelation::compareReferencingAndReferencedModelObject(YXDiagramViewRelation* other)
{
    // A null relation never matches. Two relations that both lack both ends do, since null equals
    // null.
    return other && compareReferencingAndReferencedModelObject(other->m_referencingModelObject,
                                                               other->m_referencedModelObject);
}

// Each box keeps its own set per role, so a relation whose two ends are the same box enters both
// sets of that box. Entering twice changes nothing, as a set holds each pointer once.
void YXDiagramViewRelation::enterBoxSets()
{
    if (auto* set = viewRelationSet(m_referencingModelObject, true))
        set->insert(this);
    if (auto* set = viewRelationSet(m_referencedModelObject, false))
        set->insert(this);
}

// Finds the sets through the current ends, so it must run before an end is changed; otherwise the
// old box would keep a pointer to this relation.
void YXDiagramViewRelation::leaveBoxSets()
{
    if (auto* set = viewRelationSet(m_referencingModelObject, true))
        set->erase(this);
    if (auto* set = viewRelationSet(m_referencedModelObject, false))
        set->erase(this);
}

void YXDiagramViewRelation::followUpAfterAddDiagramObject(UndoClosureList& undo, UndoClosureList& redo)
{
    YXDiagramConnector::followUpAfterAddDiagramObject(undo, redo);
    // The connector's own follow-up runs first; the part that concerns the boxes is left to the
    // shared template, which receives the same undo and redo lists.
    YXBoxBoundFollowUps<YXDiagramViewRelation>::afterAdd(this, undo, redo);
}

void YXDiagramViewRelation::cleanUpAfterRemoveDiagramObject(UndoClosureList& undo, UndoClosureList& redo)
{
    YXDiagramConnector::cleanUpAfterRemoveDiagramObject(undo, redo);
    // Read after the connector has cleaned up, so it tells whether the relation still knows both
    // boxes at that moment.
    const bool bothEnds = m_referencingModelObject && m_referencedModelObject;
    YXBoxBoundFollowUps<YXDiagramViewRelation>::afterRemove(this, bothEnds, undo, redo);
}

bool YXDiagramViewRelation::onLoadCompleted(YXDiagramObjectLoadInfo* info)
{
    if (!YXDiagramConnector::onLoadCompleted(info))
        return false;
    std::vector<std::pair<int, YXDiagramObject*>> connections;
    obtainConnectorInfos(connections);
    // The connection at index 0 is the referencing end and every other index the referenced one.
    // An object that is not a model object becomes null through the cast and makes the load fail
    // below.
    for (const auto& [index, object] : connections)
    {
        auto* box = dynamic_cast<YXDiagramModelObject*>(object);
        if (index == 0)
            setReferencingModelObject(box);
        else
            setReferencedModelObject(box);
    }
    if (!m_referencingModelObject || !m_referencedModelObject)
        return false;
    // Comes last, so a relation that failed to load or lacks an end never gets into a box's set.
    enterBoxSets();
    return true;
}

bool YXDiagramViewRelation::loadOldModelFileFromJson(IBLJsonValue* value)
{
    // Set before the first test, so the mark stays even when loading fails.
    m_oldVersion = true;
    if (!value || !YXDiagramConnector::loadOldModelFileFromJson(value))
        return false;
    const std::string viewSchema = value->getString("sourceSchemaName", std::string());
    const std::string viewName = value->getString("sourceViewName", std::string());
    const std::string schema = value->getString("targetSchemaName", std::string());
    const std::string name = value->getString("targetObjectName", std::string());
    // The older form stores names instead of connections. The callback receives the four names,
    // and the steps below then read the two end members, so these must be set by the time it
    // answers true. Without a callback the load fails.
    if (!m_resolveViewRelationEndsCallback ||
        !m_resolveViewRelationEndsCallback(viewSchema, viewName, schema, name))
        return false;
    // The set also serves as the type test: only a view or a table is entered and connected. The
    // referencing box takes connector index 0, as onLoadCompleted expects, and the referenced one
    // the last index.
    if (auto* set = viewRelationSet(m_referencingModelObject, true))
    {
        set->insert(this);
        connectObjectForLoadOldModel(m_referencingModelObject, 0);
    }
    if (auto* set = viewRelationSet(m_referencedModelObject, false))
    {
        set->insert(this);
        connectObjectForLoadOldModel(m_referencedModelObject, obtainConnectorLastIndex());
    }
    // Requested once both ends are connected and before layoutForPaint, so that the layout runs
    // with the request in place and the final connections.
    setRequireToVerifyLayout(true);
    layoutForPaint();
    return true;
}

// ---- Old-version mode and undo ---------------------------------------------------------------------------

bool YXDiagramViewRelation::selectionHandleMouseDownResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    // The shared responder takes over the handling, so the visibility rule stays in one place.
    return selectionHandleMouseDownResponderWhileVisible(handle, event);
}

bool YXDiagramViewRelation::supportsOldVersion()
{
    return true;
}
