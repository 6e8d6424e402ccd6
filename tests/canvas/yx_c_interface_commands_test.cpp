/*
 * Drives the C functions for selection commands, object queries, page size, filtering and theme
 * against a test host. Null arguments come first and must leave the diagram untouched; the same
 * functions then run on a real diagram with one object. That second part is a single sequence
 * sharing one object and one selection: a removal has to be undone and the object selected again
 * before the next command can act on it. The test delegate records the undo steps and the
 * clipboard payload, and these show what a command did.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/yx_c_interface.h>

#include <gtest/gtest.h>

#include <memory>

TEST(CommandsCInterface, NullPointersAreRefusedWithTheEmptyAnswer)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXDiagramObject* object = yxTestAddObject(diagram, "o", RJRect(20, 20, 40, 30));
    // With an object selected, a command that reached this diagram despite the null argument would
    // show up as a removed child or a recorded step below.
    diagram->selectDiagramObjects({object}, true, true);

    yx_diagramRenameSelectedObject(nullptr);
    yx_diagramRemoveSelectedObjects(nullptr, false);
    yx_diagramRemoveSelectedObjects(nullptr, true);
    yx_diagramCopySelectedObjects(nullptr, true);
    yx_diagramCopySelectedObjects(nullptr, false);
    yx_diagramRefreshFilteredObjects(nullptr, "o");
    yx_diagramGotoPreviousFilteredObject(nullptr);
    yx_diagramGotoNextFilteredObject(nullptr);
    // The value -7 is no possible page count, so any write is noticed. The function writes both
    // counts or neither: when one of the two pointers is null, the other target must keep its -7
    // as well.
    int32_t columns = -7;
    int32_t rows = -7;
    yx_diagramObtainPagesDimension(nullptr, &columns, &rows);
    yx_diagramObtainPagesDimension(diagram, nullptr, &rows);
    yx_diagramObtainPagesDimension(diagram, &columns, nullptr);
    EXPECT_EQ(columns, -7);
    EXPECT_EQ(rows, -7);
    yx_diagramSetPagesDimension(nullptr, 3, 3);
    EXPECT_EQ(diagram->getPagesSize(), RJSize(1, 1));
    EXPECT_EQ(diagram->getRawChildren().size(), 1u);
    EXPECT_TRUE(host.delegateOf(diagram)->m_steps.empty());

    EXPECT_EQ(yx_diagramObjectObtainObjectType(nullptr), 0);
    // The name comes back through an out parameter as an allocated string. A null object still
    // yields an empty string, not a null pointer, so the caller releases it in either case.
    char* name = nullptr;
    yx_diagramObjectObtainName(nullptr, &name);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "");
    yx_freeString(name);
    yx_diagramObjectObtainName(object, nullptr);
    EXPECT_FALSE(yx_diagramObjectObtainIsRenamable(nullptr));
    EXPECT_FALSE(yx_diagramObjectObtainSelected(nullptr));
    EXPECT_FALSE(yx_diagramObjectObtainIsLocked(nullptr));
    EXPECT_FALSE(yx_diagramObjectObtainIsLockable(nullptr));
    // Visibility is the one query here that answers true for a null object.
    EXPECT_TRUE(yx_diagramObjectObtainIsVisible(nullptr));
}

TEST(CommandsCInterface, EachFunctionReachesItsCommand)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXTestDiagramDelegate* delegate = host.delegateOf(diagram);
    YXDiagramObject* object = yxTestAddObject(diagram, "box", RJRect(20, 20, 40, 30), YXDiagramObjectType::Cloud);

    EXPECT_EQ(yx_diagramObjectObtainObjectType(object), static_cast<int32_t>(YXDiagramObjectType::Cloud));
    char* name = nullptr;
    yx_diagramObjectObtainName(object, &name);
    EXPECT_STREQ(name, object->obtainDisplayName().c_str());
    yx_freeString(name);
    EXPECT_TRUE(yx_diagramObjectObtainIsVisible(object));
    EXPECT_TRUE(yx_diagramObjectObtainIsLockable(object));
    EXPECT_EQ(yx_diagramObjectObtainIsRenamable(object), object->isRenamable());
    // Locking this way registers no undo step, which is why the list of step names further down
    // holds removals and nothing else.
    object->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    EXPECT_TRUE(yx_diagramObjectObtainIsLocked(object));
    EXPECT_FALSE(yx_diagramObjectObtainIsRenamable(object)); // never while locked

    diagram->selectDiagramObjects({object}, true, true);
    EXPECT_TRUE(yx_diagramObjectObtainSelected(object));
    yx_diagramRemoveSelectedObjects(diagram, false); // locked: refused
    yx_diagramCopySelectedObjects(diagram, true);
    // One child left covers both calls above: the lock stops the plain removal and also the cut,
    // which is a copy with the flag set to true.
    EXPECT_EQ(diagram->getRawChildren().size(), 1u);
    object->setPropertyValueBool(YXProperty::ObjectLock, false, false, false);
    yx_diagramCopySelectedObjects(diagram, false); // copying alone changes nothing
    EXPECT_EQ(diagram->getRawChildren().size(), 1u);
    yx_diagramCopySelectedObjects(diagram, true);
    EXPECT_TRUE(diagram->getRawChildren().empty());
    // Undo brings back the very same object, so the pointer stays usable, but the tests select it
    // again before the next command.
    ASSERT_TRUE(delegate->undo());
    // The member a host calls on the exported class does the same.
    diagram->selectDiagramObjects({object}, true, true);
    // Emptied first, so that a payload found afterwards can only come from the copy made through
    // the member.
    delegate->m_clipboardPayload.clear();
    diagram->copySelectedObjects(false);
    EXPECT_NE(delegate->m_clipboardPayload, "");
    EXPECT_EQ(diagram->getRawChildren().size(), 1u);
    diagram->copySelectedObjects(true);
    EXPECT_TRUE(diagram->getRawChildren().empty());
    ASSERT_TRUE(delegate->undo());
    diagram->selectDiagramObjects({object}, true, true);
    yx_diagramRemoveSelectedObjects(diagram, true);
    // The two cuts register the same name as a plain removal, and passing true to the remove
    // function gives the third name. Undone steps stay in this list, and the copies without
    // removal add none.
    EXPECT_EQ(delegate->stepNames(), (std::vector<std::string>{"Remove Selected Objects", "Remove Selected Objects",
                                                                "Remove selected objects from diagram and model"}));

    int32_t columns = 0;
    int32_t rows = 0;
    // Rows are capped at 100, so asking for 3 by 200 gives 3 by 100.
    yx_diagramSetPagesDimension(diagram, 3, 200);
    yx_diagramObtainPagesDimension(diagram, &columns, &rows);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 100);

    // Without an ER view the filter holds nothing but is active; a null text clears it.
    yx_diagramRefreshFilteredObjects(diagram, "x");
    EXPECT_TRUE(diagram->isFilterActive());
    yx_diagramRefreshFilteredObjects(diagram, nullptr);
    EXPECT_FALSE(diagram->isFilterActive());
    // The object is gone and the filter is cleared, so these three calls have nothing to act on
    // and merely have to return.
    yx_diagramGotoNextFilteredObject(diagram);
    yx_diagramGotoPreviousFilteredObject(diagram);
    yx_diagramRenameSelectedObject(diagram);
}

// Starts from Dark so that a fallback to Light for an unknown value would be noticed. The values 2
// and -1 lie on either side of the valid ones.
TEST(WorkspaceCInterface, AThemeOtherThanLightOrDarkChangesNothing)
{
    YXTestHost host;
    yx_workspaceSetTheme(host.m_workspace.get(), YXTheme::Dark);
    yx_workspaceSetTheme(host.m_workspace.get(), static_cast<YXTheme>(2));
    yx_workspaceSetTheme(host.m_workspace.get(), static_cast<YXTheme>(-1));
    EXPECT_EQ(host.m_workspace->getTheme(), YXTheme::Dark);
}
