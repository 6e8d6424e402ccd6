/*
 * Checks the C functions that take a workspace, first with null and then with a real one, along
 * with the C string helpers. Settings are written through the C function and read back through the
 * workspace's getters, while callbacks are observed with a recorder that stores the messages it
 * receives.
 */
#include "yx_test_host.h"

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/c_interface/yx_c_string.h>

#include <gtest/gtest.h>

TEST(WorkspaceCInterface, EveryFunctionReturnsAtOnceForANullWorkspace)
{
    RJControl control;
    yx_workspaceSetTheme(nullptr, YXTheme::Dark);
    yx_workspaceSetSnapToGrid(nullptr, false);
    yx_workspaceSetShowGridLine(nullptr, false);
    yx_workspaceSetShowPageBorder(nullptr, false);
    yx_workspaceSetShowForeignKeyNames(nullptr, false);
    yx_workspaceSetDiagramObjectListSortBy(nullptr, YXDiagramObjectListSortBy::Type);
    yx_workspaceNavigatorSetActiveDiagram(nullptr, &control, nullptr, &control);
    // Registering on a null workspace still answers true. The control must not have gained a use
    // case from the navigator call above.
    EXPECT_TRUE(yx_workspaceRegisterCallback(nullptr, &control, YXTestCallbackRecorder::callback));
    EXPECT_TRUE(control.getUseCases().empty());
    // Releasing a null string is allowed.
    yx_freeString(nullptr);
}

TEST(WorkspaceCInterface, EachFunctionReachesItsSetting)
{
    YXTestHost host;
    YXWorkspace* workspace = host.m_workspace.get();
    YXDiagram* diagram = host.createDiagram();

    yx_workspaceSetTheme(workspace, YXTheme::Dark);
    yx_workspaceSetSnapToGrid(workspace, false);
    yx_workspaceSetShowGridLine(workspace, false);
    yx_workspaceSetShowPageBorder(workspace, false);
    yx_workspaceSetShowForeignKeyNames(workspace, false);
    yx_workspaceSetDiagramObjectListSortBy(workspace, YXDiagramObjectListSortBy::Type);

    EXPECT_EQ(workspace->getTheme(), YXTheme::Dark);
    // The theme also reaches a diagram that existed before the change.
    EXPECT_EQ(diagram->getCurrentTheme(), YXTheme::Dark);
    EXPECT_FALSE(workspace->getIsSnapToGrid());
    EXPECT_FALSE(workspace->getIsShowGridLine());
    EXPECT_FALSE(workspace->getIsShowPageBorder());
    EXPECT_FALSE(workspace->getIsShowForeignKeyNames());
    EXPECT_EQ(workspace->getDiagramObjectListSortBy(), YXDiagramObjectListSortBy::Type);

    YXTestCallbackRecorder other;
    EXPECT_TRUE(yx_workspaceRegisterCallback(workspace, &other, YXTestCallbackRecorder::callback));
    workspace->doYXCallback(YXMessage::EnterDiagramMode, 36, 0);
    ASSERT_EQ(other.m_messages.size(), 1u);
    EXPECT_EQ(other.m_messages[0].argument1, 36u);
    // The message goes to the recorder registered last, and the host's own recorder gets nothing.
    EXPECT_TRUE(host.m_callbacks.m_messages.empty());
}

TEST(WorkspaceCInterface, NavigatorFunctionShowsTheNavigator)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXTestControl target(host.m_workspace.get(), diagram);
    RJControl navigatorControl(host.m_workspace.get());
    yx_workspaceNavigatorSetActiveDiagram(host.m_workspace.get(), &navigatorControl, diagram, &target);
    EXPECT_TRUE(navigatorControl.containUseCase(32));
    EXPECT_NE(diagram->getNavigator(), nullptr);
    // Detached while both controls still exist: locals are destroyed in reverse order, so
    // navigatorControl and target go before the host.
    diagram->setNavigator(nullptr);
}

TEST(CString, CopiesAreIndependentAndReleasedWithFreeString)
{
    // Holds a two-byte UTF-8 character to show that bytes above 127 survive the copy. The space
    // after it also ends the hex escape, which would otherwise swallow a following hex digit.
    std::string text("a\xc3\xa9 text");
    char* copy = yxCreateCString(text);
    // Changing the source after the copy shows that the two share no memory.
    text[0] = 'b';
    EXPECT_STREQ(copy, "a\xc3\xa9 text");
    yx_freeString(copy);
    // An empty text still gives a real string, not null, and is released in the same way.
    char* empty = yxCreateCString("");
    EXPECT_STREQ(empty, "");
    yx_freeString(empty);
}
