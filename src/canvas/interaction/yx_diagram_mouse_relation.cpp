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

bool YXDiagram::applyRelationRules(YXDiagramRelation* relation, const RJEvent& event, ClosureList& undoList,
                                   ClosureList& redoList, std::unordered_set<void*>& subjects)
{
    const int lastIndex = relation->obtainConnectorLastIndex();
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
    YXDiagramTable* referencing = reversed ? endTable : startTable;
    YXDiagramTable* referenced = reversed ? startTable : endTable;
    std::string referencingField = reversed ? std::string() : fA;
    std::string referencedField = reversed ? std::string() : fB;
    if (!m_dataProvider->isRelationCreatable(referencing->m_modelObject, referenced->m_modelObject))
        return false;

    if (event.containUseCase(YXUseCaseERView))
    {
        // The ER view hands the foreign key to the host; the drawn line itself goes.
        if (reversed)
            referencedField = fA;
        if (m_delegate)
            m_delegate->createForeignKeyInERDiagram(referencing->m_modelObject, referencingField,
                                                    referenced->obtainModelObjectName(), referencedField);
        return false;
    }

    std::function<void()> fieldUndo;
    std::function<void()> fieldRedo;
    if (reversed)
    {
        referencing->createTableFieldForNewForeignKey(relation, fieldUndo, fieldRedo, subjects);
        referencingField = relation->getFieldCreatingForeignKey(lastIndex);
        referencedField = relation->getFieldCreatingForeignKey(0);
        if (referencingField.empty())
        {
            runIfSet(fieldUndo);
            return false;
        }
    }
    relation->setReferencingModelObject(referencing);
    relation->setReferencedModelObject(referenced);
    relation->m_referencingFieldNames = asFieldList(referencingField);
    relation->m_referencedFieldNames = asFieldList(referencedField);

    std::vector<std::string> referencingFields = relation->m_referencingFieldNames;
    std::vector<std::string> referencedFields = relation->m_referencedFieldNames;
    std::string referencedSchema = referenced->m_schemaName;
    std::string referencedName = referenced->obtainModelObjectName();
    std::function<void()> modelUndo;
    std::function<void()> modelRedo;
    void* handle = m_dataProvider->createModelRelation(referencing->m_modelObject, referencingFields,
                                                       referencedSchema, referencedName, referencedFields,
                                                       modelUndo, modelRedo, subjects);
    if (!handle)
    {
        // No foreign key: whatever the host made for it is undone, and the line goes.
        runIfSet(modelUndo);
        runIfSet(fieldUndo);
        relation->setReferencingModelObject(nullptr);
        relation->setReferencedModelObject(nullptr);
        return false;
    }

    referencing->m_referencingRelations.insert(relation);
    referenced->m_referencedRelations.insert(relation);
    relation->setFieldCreatingForeignKey("", 0);
    relation->setFieldCreatingForeignKey("", lastIndex);
    undoList.push_back(
        [relation, referencing, referenced]()
        {
            referencing->m_referencingRelations.erase(relation);
            referenced->m_referencedRelations.erase(relation);
        });
    if (modelUndo)
        undoList.push_back(modelUndo);
    if (fieldUndo)
        undoList.push_back(fieldUndo);
    if (fieldRedo)
        redoList.push_back(fieldRedo);
    if (modelRedo)
        redoList.push_back(modelRedo);
    redoList.push_back(
        [relation, referencing, referenced]()
        {
            referencing->m_referencingRelations.insert(relation);
            referenced->m_referencedRelations.insert(relation);
        });

    relation->m_modelObject = handle;
    relation->modelObjectInit(m_dataProvider);
    relation->setDiagramSetting(obtainDiagramSetting());
    updateUsingModelObject(relation);
    return true;
}
