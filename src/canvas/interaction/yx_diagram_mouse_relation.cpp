// The release of a relation drawn by mouse: which table references which, the field the referencing
// table makes first when the drag ran the other way, and the foreign key the host makes for it.
//
// Every answer of the host that the rules cannot use is a refusal, not an assertion: a reversed relation
// whose referencing field the host did not make, and a foreign key the host did not make (a null handle),
// end the drawing like any other refusal. What the host had already done for it (the new field) is
// undone first, so that nothing of the refused relation stays behind.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>

#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/yx_host_types.h>

#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>

namespace
{
using ClosureList = std::vector<std::function<void()>>;

std::vector<std::string> asFieldList(const std::string& field)
{
    return field.empty() ? std::vector<std::string>{} : std::vector<std::string>{field};
}

void runIfSet(const std::function<void()>& function)
{
    if (function)
        function();
}
} // namespace

// What the steps of the rules hand on to the next: the two tables in their roles, the fields the foreign
// key joins, and the host's closures for the field and the foreign key it made.
struct YXDiagram::DrawnRelationRoles
{
    int lastIndex = 0;
    std::string fA;
    bool reversed = false;
    YXDiagramTable* referencing = nullptr;
    YXDiagramTable* referenced = nullptr;
    std::string referencingField;
    std::string referencedField;
    std::function<void()> fieldUndo;
    std::function<void()> fieldRedo;
    std::function<void()> modelUndo;
    std::function<void()> modelRedo;
    void* handle = nullptr;
};

bool YXDiagram::applyRelationRules(YXDiagramRelation* relation, const RJEvent& event, ClosureList& undoList,
                                   ClosureList& redoList, std::unordered_set<void*>& subjects)
{
    DrawnRelationRoles roles;
    if (!connectDrawnRelationEnd(relation, roles))
        return false;
    if (!chooseDrawnRelationRoles(relation, roles))
        return false;
    if (event.containUseCase(YXUseCaseERView))
    {
        handDrawnForeignKeyToERView(roles);
        return false;
    }
    if (!createReferencingFieldOfReversedDrawing(relation, roles, subjects))
        return false;
    if (!createModelRelationOfDrawing(relation, roles, subjects))
        return false;
    recordDrawnRelationInTables(relation, roles, undoList, redoList);
    bindDrawnRelationToModel(relation, roles);
    return true;
}

bool YXDiagram::connectDrawnRelationEnd(YXDiagramRelation* relation, DrawnRelationRoles& roles)
{
    const int lastIndex = relation->obtainConnectorLastIndex();
    roles.lastIndex = lastIndex;
    std::vector<RJPoint> verts = relation->getVertices();
    if (verts.empty())
        return false;
    RJPoint last = verts.back();
    YXDiagramObject* a = relation->obtainConnectedObject(0);
    YXDiagramObject* b = relation->obtainConnectedObject(lastIndex);

    // A self relation with both ends on one vertical edge starts from the opposite edge instead.
    bool moveFirst = false;
    if (a && a == b)
    {
        RJPoint p0 = translatePointToChild(relation->translatePointToParent(verts.front(), this), a);
        const RJPoint p1 = translatePointToChild(relation->translatePointToParent(verts.back(), this), a);
        const RJRect r = a->getBoundingRect();
        const auto within = [&r](int x) { return rjMinX(r) <= x && x <= rjMaxX(r); };
        if (within(p0.x) && within(p1.x) && p0.x == p1.x)
        {
            p0.x = p0.x == rjMaxX(r) ? p0.x - r.width : p0.x + r.width;
            verts.front() = translatePointToChild(a->translatePointToParent(p0, this), relation);
            moveFirst = true;
        }
    }
    relation->connect(lastIndex, last, m_interaction->endConnectionUndo(),
                      m_interaction->endConnectionRedo());
    if (moveFirst)
        relation->assignVertices(verts, false);
    return true;
}

bool YXDiagram::chooseDrawnRelationRoles(YXDiagramRelation* relation, DrawnRelationRoles& roles)
{
    const int lastIndex = roles.lastIndex;
    auto* startTable = dynamic_cast<YXDiagramTable*>(relation->obtainConnectedObject(0));
    auto* endTable = dynamic_cast<YXDiagramTable*>(relation->obtainConnectedObject(lastIndex));
    const std::string fA = relation->getFieldCreatingForeignKey(0);
    const std::string fB = relation->getFieldCreatingForeignKey(lastIndex);
    if (!startTable || !endTable || !m_dataProvider)
        return false;
    const bool simple = startTable->m_isSimpleEntity;
    if (startTable == endTable && (fA.empty() || fB.empty()))
        return false;
    if (fA.empty() && !simple)
        return false;
    // From a field to a table without one: the drag went from the referenced table's key to the table
    // that is to reference it.
    const bool reversed = fB.empty() && !simple;
    roles.fA = fA;
    roles.reversed = reversed;
    roles.referencing = reversed ? endTable : startTable;
    roles.referenced = reversed ? startTable : endTable;
    roles.referencingField = reversed ? std::string() : fA;
    roles.referencedField = reversed ? std::string() : fB;
    return m_dataProvider->isRelationCreatable(roles.referencing->m_modelObject,
                                               roles.referenced->m_modelObject);
}

void YXDiagram::handDrawnForeignKeyToERView(DrawnRelationRoles& roles)
{
    // The ER view hands the foreign key to the host; the drawn line itself goes.
    if (roles.reversed)
        roles.referencedField = roles.fA;
    if (m_delegate)
        m_delegate->createForeignKeyInERDiagram(roles.referencing->m_modelObject, roles.referencingField,
                                                roles.referenced->obtainModelObjectName(),
                                                roles.referencedField);
}

bool YXDiagram::createReferencingFieldOfReversedDrawing(YXDiagramRelation* relation,
                                                        DrawnRelationRoles& roles,
                                                        std::unordered_set<void*>& subjects)
{
    if (roles.reversed)
    {
        roles.referencing->createTableFieldForNewForeignKey(relation, roles.fieldUndo, roles.fieldRedo,
                                                            subjects);
        roles.referencingField = relation->getFieldCreatingForeignKey(roles.lastIndex);
        roles.referencedField = relation->getFieldCreatingForeignKey(0);
        if (roles.referencingField.empty())
        {
            runIfSet(roles.fieldUndo);
            return false;
        }
    }
    relation->setReferencingModelObject(roles.referencing);
    relation->setReferencedModelObject(roles.referenced);
    relation->m_referencingFieldNames = asFieldList(roles.referencingField);
    relation->m_referencedFieldNames = asFieldList(roles.referencedField);
    return true;
}

bool YXDiagram::createModelRelationOfDrawing(YXDiagramRelation* relation, DrawnRelationRoles& roles,
                                             std::unordered_set<void*>& subjects)
{
    std::vector<std::string> referencingFields = relation->m_referencingFieldNames;
    std::vector<std::string> referencedFields = relation->m_referencedFieldNames;
    std::string referencedSchema = roles.referenced->m_schemaName;
    std::string referencedName = roles.referenced->obtainModelObjectName();
    roles.handle = m_dataProvider->createModelRelation(roles.referencing->m_modelObject, referencingFields,
                                                       referencedSchema, referencedName, referencedFields,
                                                       roles.modelUndo, roles.modelRedo, subjects);
    if (!roles.handle)
    {
        // No foreign key: whatever the host made for it is undone, and the line goes.
        runIfSet(roles.modelUndo);
        runIfSet(roles.fieldUndo);
        relation->setReferencingModelObject(nullptr);
        relation->setReferencedModelObject(nullptr);
        return false;
    }
    return true;
}

void YXDiagram::recordDrawnRelationInTables(YXDiagramRelation* relation, DrawnRelationRoles& roles,
                                            ClosureList& undoList, ClosureList& redoList)
{
    YXDiagramTable* referencing = roles.referencing;
    YXDiagramTable* referenced = roles.referenced;
    referencing->m_referencingRelations.insert(relation);
    referenced->m_referencedRelations.insert(relation);
    relation->setFieldCreatingForeignKey("", 0);
    relation->setFieldCreatingForeignKey("", roles.lastIndex);
    undoList.push_back(
        [relation, referencing, referenced]()
        {
            referencing->m_referencingRelations.erase(relation);
            referenced->m_referencedRelations.erase(relation);
        });
    if (roles.modelUndo)
        undoList.push_back(roles.modelUndo);
    if (roles.fieldUndo)
        undoList.push_back(roles.fieldUndo);
    if (roles.fieldRedo)
        redoList.push_back(roles.fieldRedo);
    if (roles.modelRedo)
        redoList.push_back(roles.modelRedo);
    redoList.push_back(
        [relation, referencing, referenced]()
        {
            referencing->m_referencingRelations.insert(relation);
            referenced->m_referencedRelations.insert(relation);
        });
}

void YXDiagram::bindDrawnRelationToModel(YXDiagramRelation* relation, DrawnRelationRoles& roles)
{
    relation->m_modelObject = roles.handle;
    relation->modelObjectInit(m_dataProvider);
    relation->setDiagramSetting(obtainDiagramSetting());
    updateUsingModelObject(relation);
}
