/*
 * Builds diagram contents for tests. Each add function allocates an object, sets what its kind
 * needs and passes it to yxTestAdopt, which names it and adds it to the diagram; the returned
 * pointer is for the test to use and is not deleted here. Two further functions turn object lists
 * into names for comparison.
 */
#include "yx_test_diagram_objects.h"

#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>

namespace
{
template <typename T> T* adopt(YXDiagram* diagram, T* object, const std::string& name, RJRect rect)
{
    return yxTestAdopt(diagram, object, name, rect);
}
} // namespace

YXDiagramObject* yxTestAddObject(YXDiagram* diagram, const std::string& name, RJRect rect,
                                 YXDiagramObjectType type)
{
    return adopt(diagram, new YXDiagramObject(type), name, rect);
}

YXDiagramTable* yxTestAddTable(YXDiagram* diagram, const std::string& name, RJRect rect, void* modelHandle)
{
    auto* table = new YXDiagramTable();
    // Set before adoption, so the handle is already in place when the diagram sets up and adds the
    // table.
    table->m_modelObject = modelHandle;
    return adopt(diagram, table, name, rect);
}

YXDiagramRelation* yxTestAddRelation(YXDiagram* diagram, const std::string& name, YXDiagramTable* referencing,
                                     YXDiagramTable* referenced, void* foreignKeyHandle)
{
    auto* relation = new YXDiagramRelation(referencing, referenced);
    relation->m_modelObject = foreignKeyHandle;
    // Each table keeps the relation in a different set, according to its end. Both tables must be
    // non-null.
    referencing->m_referencingRelations.insert(relation);
    referenced->m_referencedRelations.insert(relation);
    const RJRect from = referencing->getRect();
    const RJRect to = referenced->getRect();
    return adopt(diagram, relation, name, rjUnionRect(from, to));
}

YXDiagramLine* yxTestAddLine(YXDiagram* diagram, const std::string& name, YXDiagramObject* from,
                             YXDiagramObject* to)
{
    auto* line = yxTestAdopt(diagram, new YXDiagramLine(), name, rjUnionRect(from->getRect(), to->getRect()));
    // The ends are attached only after adoption, when the line has already been added to the
    // diagram.
    line->setupConnectedPointsFromObjects(from, to);
    line->connectObjectsMutually(from, to);
    return line;
}

// A null entry becomes "<null>" instead of being skipped, so positions in the result match those
// in the input.
std::vector<std::string> yxTestNames(const std::vector<YXDiagramObject*>& objects)
{
    std::vector<std::string> names;
    for (YXDiagramObject* object : objects)
        names.push_back(object ? object->getName() : "<null>");
    return names;
}

std::vector<std::string> yxTestMemberNames(YXDiagramObject* container)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < container->obtainObjectListChildrenCount(); ++i)
        names.push_back(container->obtainObjectListChild(i)->getName());
    return names;
}
