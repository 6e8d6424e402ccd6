// Containers through member-wise JSON, the path copy, paste and undo reloads take: member lists,
// nesting and the layer's title position survive, and a second save is byte-identical.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>

#include <gtest/gtest.h>

namespace
{
using Names = std::vector<std::string>;

class ContainerJsonTest : public ::testing::Test
{
protected:
    // A rectangle has no members, but the container helper also takes a concrete class, so it is
    // called with an empty list.
    YXDiagramObject* shape(const std::string& name, RJRect rect)
    {
        return yxTestAddContainer<YXDiagramShapeRectangle>(m_diagram, name, rect, {});
    }
    // The diagram's top level and every container's members, depth first: "G[A,B]".
    static std::string outline(const std::vector<YXDiagramObject*>& objects)
    {
        std::string text;
        for (YXDiagramObject* object : objects)
        {
            if (!text.empty())
                text += ",";
            text += object->getName();
            // Passing false gives direct members only, and the recursion goes down the levels.
            // Asking for all depths here would print nested members twice. An empty container
            // prints like a plain object, without brackets.
            if (object->obtainObjectListChildrenCount() > 0)
                text += "[" + outline(object->obtainAllObjectListChildren(false)) + "]";
        }
        return text;
    }

    // Must stay above m_diagram, whose initialiser already calls into the host; members are
    // initialised in declaration order.
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXJsonObjectFactory m_factory;
};
} // namespace

TEST_F(ContainerJsonTest, NestedContainersRoundTripWithTheirMembers)
{
    YXDiagramObject* a = shape("A", RJRect(20, 20, 40, 30));
    YXDiagramObject* b = shape("B", RJRect(80, 20, 40, 30));
    YXDiagramObject* e = shape("E", RJRect(80, 80, 40, 30));
    YXDiagramObject* c = shape("C", RJRect(200, 200, 40, 30));
    YXDiagramObject* d = shape("D", RJRect(500, 400, 40, 30));
    // Built from the inside out, because a container takes members that already exist: H takes B
    // and E, then G takes A and H, then L takes G and C. D is left at the top level.
    auto* inner = yxTestAddContainer<YXDiagramGroup>(m_diagram, "H", RJRect(0, 0, 10, 10), {b, e});
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {a, inner});
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {group, c});
    layer->setTitlePosition(YXPosition::BottomRight);
    ASSERT_EQ(outline(m_diagram->getRawChildren()), "D,L[G[A,H[B,E]],C]");
    (void)d;
    const std::string first = m_diagram->obtainJsonString();

    YXDiagram* copy = m_host.createDiagram();
    ASSERT_TRUE(copy->loadJsonString(first, &m_factory));
    EXPECT_EQ(outline(copy->getRawChildren()), "D,L[G[A,H[B,E]],C]");
    // The members are the framework children, and keep their places on the diagram.
    auto* copiedLayer = dynamic_cast<YXDiagramLayer*>(copy->getRawChildren()[1]);
    ASSERT_NE(copiedLayer, nullptr);
    EXPECT_EQ(copiedLayer->getTitlePosition(), YXPosition::BottomRight);
    // With true the list also reaches members of nested containers, so B and E are checked inside
    // H as well as C inside L.
    for (YXDiagramObject* member : copiedLayer->obtainAllObjectListChildren(true))
    {
        SCOPED_TRACE(member->getName());
        ASSERT_NE(member->getParent(), nullptr);
        auto* container = dynamic_cast<YXDiagramObject*>(member->getParent());
        ASSERT_NE(container, nullptr);
        // The framework parent and the member list are separate records of the same relation, so
        // the parent must also know the member by index.
        EXPECT_NE(container->obtainIndexOfPropertyUndoObject(member), -1);
    }
    YXDiagramObject* copiedE = copiedLayer->obtainAllObjectListChildren(true)[2];
    ASSERT_EQ(copiedE->getName(), "E");
    // getRect is relative to the parent, so rects at different nesting are comparable only after
    // translation by that parent.
    auto inDiagram = [](YXDiagramObject* object)
    { return object->getParent()->translateRectToDiagram(object->getRect()); };
    EXPECT_EQ(inDiagram(copiedE), inDiagram(e));

    const std::string second = copy->obtainJsonString();
    EXPECT_EQ(second, first);
    // A third generation shows that saving has settled: loading a reloaded diagram's text and
    // saving again adds no drift.
    YXDiagram* again = m_host.createDiagram();
    ASSERT_TRUE(again->loadJsonString(second, &m_factory));
    EXPECT_EQ(again->obtainJsonString(), second);
}

TEST_F(ContainerJsonTest, UndoReloadOfAGroupKeepsItsMemberList)
{
    YXDiagramObject* a = shape("A", RJRect(20, 20, 40, 30));
    YXDiagramObject* b = shape("B", RJRect(80, 20, 40, 30));
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {a, b});
    const std::string saved = group->obtainJsonString();
    // Reloaded in place, as a whole-object undo snapshot is.
    ASSERT_TRUE(group->loadJsonString(saved, &m_factory));
    EXPECT_EQ(yxTestMemberNames(group), (Names{"A", "B"}));
    // The reload has to replace the members. If it appended them to the existing ones, there would
    // be four children here instead of two.
    EXPECT_EQ(group->getChildrenCount(), 2u);
    EXPECT_EQ(group->obtainJsonString(), saved);
}
