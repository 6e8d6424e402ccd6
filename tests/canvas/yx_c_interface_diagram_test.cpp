/*
 * Checks the C functions that take a diagram: object list, names, selection, locking, stacking
 * order and colours. With a null diagram they must leave the passed object alone, and with a real
 * one they must have the same effect as the diagram's own methods. The second part builds on
 * itself, since the reordering and colour calls work on the selection made before them.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/yx_c_interface.h>

#include <rj/rj_color.h>

#include <gtest/gtest.h>

TEST(DiagramCInterface, EveryFunctionReturnsAtOnceForANullDiagram)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXDiagramObject* object = yxTestAddObject(diagram, "o", RJRect(10, 10, 40, 30));
    // Passed by pointer, so the function could write to it. It has to come back as true.
    bool selected = true;
    // Deliberately not the default colour, because the last call below is expected to overwrite it
    // with the default.
    RJColor color(1, 2, 3, 1.0);

    EXPECT_EQ(yx_diagramObtainObjectListCount(nullptr, nullptr), 0);
    EXPECT_EQ(yx_diagramObtainObjectListObject(nullptr, nullptr, 0), nullptr);
    yx_diagramObjectSetName(nullptr, object, "renamed");
    yx_diagramObjectSetSelected(nullptr, object, &selected, true);
    yx_diagramObjectSetIsLocked(nullptr, object, true);
    EXPECT_FALSE(yx_diagramSelectedObjectsObtainIsReorderable(nullptr, nullptr, 0));
    yx_diagramUpdateSelectedObjectsZOrder(nullptr, nullptr, 0);
    yx_diagramHandleSelectionChanged(nullptr);
    yx_diagramSelectAllObjects(nullptr);
    yx_diagramUnselectAllObjects(nullptr);
    yx_diagramFocusOnObject(nullptr, object, false);
    yx_diagramSetSelectedObjectsColor(nullptr, &color);
    yx_diagramSetSelectedObjectsToDefaultColor(nullptr);
    yx_diagramObtainFirstSelectedObjectColor(nullptr, &color);

    EXPECT_EQ(color, RJColor()); // a null diagram still writes the default colour
    EXPECT_TRUE(selected);
    EXPECT_EQ(object->getName(), "o");
    EXPECT_FALSE(object->getSelected());
    EXPECT_FALSE(object->isLocked());
    EXPECT_TRUE(host.delegateOf(diagram)->stepNames().empty());
}

TEST(DiagramCInterface, EachFunctionReachesItsMethod)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXTestDiagramDelegate* delegate = host.delegateOf(diagram);
    YXDiagramObject* back = yxTestAddObject(diagram, "back", RJRect(10, 10, 40, 30));
    YXDiagramObject* front = yxTestAddObject(diagram, "front", RJRect(100, 10, 40, 30));
    // Index 0 of the object list depends on this setting. By name, \"back\" comes before
    // \"front\".
    host.m_workspace->setDiagramObjectListSortBy(YXDiagramObjectListSortBy::Name);

    EXPECT_EQ(yx_diagramObtainObjectListCount(diagram, nullptr), 2);
    EXPECT_EQ(yx_diagramObtainObjectListObject(diagram, nullptr, 0), back); // sorted by name
    // A null name is taken as an empty one. The name is put back afterwards.
    yx_diagramObjectSetName(diagram, back, nullptr);
    EXPECT_EQ(back->getName(), "");
    yx_diagramObjectSetName(diagram, back, "back");

    bool selected = true;
    yx_diagramObjectSetSelected(diagram, front, &selected, true);
    EXPECT_TRUE(selected);
    EXPECT_TRUE(front->getSelected());
    // With a null object and index -1 the selection goes to the start of the children: \"front\"
    // was added second and ends up first.
    EXPECT_TRUE(yx_diagramSelectedObjectsObtainIsReorderable(diagram, nullptr, -1));
    yx_diagramUpdateSelectedObjectsZOrder(diagram, nullptr, -1);
    EXPECT_EQ(diagram->getRawChildren(), (std::vector<YXDiagramObject*>{front, back}));
    EXPECT_EQ(delegate->m_steps.back().name, "Reorder Diagram Objects");

    const RJColor red(255, 0, 0, 1.0);
    // The colour applies to the selection, which is still \"front\" alone, and is read back from
    // the first selected object.
    yx_diagramSetSelectedObjectsColor(diagram, &red);
    RJColor color;
    yx_diagramObtainFirstSelectedObjectColor(diagram, &color);
    EXPECT_EQ(color, red);

    yx_diagramSelectAllObjects(diagram);
    EXPECT_EQ(diagram->getSelectedObjects().size(), 2u);
    yx_diagramUnselectAllObjects(diagram);
    EXPECT_TRUE(diagram->getSelectedObjects().empty());
    // Called with nothing selected, so the ordered selection must come out empty too.
    yx_diagramHandleSelectionChanged(diagram);
    EXPECT_TRUE(diagram->getOrderedSelectedObjects().empty());

    yx_diagramObjectSetIsLocked(diagram, front, true);
    EXPECT_TRUE(front->isLocked());
    // The lock also has to be reported to the delegate. At least one call is required, not an
    // exact number.
    EXPECT_GE(delegate->callCount("lockStatusChanged"), 1);
}
