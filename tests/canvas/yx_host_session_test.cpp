/*
 * Runs one host session from creation to teardown: workspace settings made through the C interface
 * reach the diagrams, then the source diagram's own settings travel as JSON text into the target.
 * Nothing sets the notation, font size or page counts on the target directly, so the load has to
 * bring them.
 */
#include "yx_test_callback_recorder.h"
#include "yx_test_diagram_delegate.h"
#include "yx_test_workspace_delegate.h"

#include <libyx/libyx.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/persistence/yx_json_object_factory.h>

#include <gtest/gtest.h>

#include <memory>

// A host's whole session with a document: workspace, callback and delegate, two diagrams configured
// through the C interface, one diagram's settings carried over into another as member-wise JSON, and
// everything freed again.
TEST(HostSession, CreateConfigureSaveRestoreAndFree)
{
    // Held by pointer so that the reset at the end destroys the workspace while the delegate and
    // the recorder still exist. Left to scope exit, those two would go first, being declared
    // later.
    auto workspace = std::make_unique<YXWorkspace>();
    YXTestWorkspaceDelegate workspaceDelegate;
    YXTestCallbackRecorder callbacks;
    workspace->setWorkspaceDelegate(&workspaceDelegate);
    ASSERT_TRUE(yx_workspaceRegisterCallback(workspace.get(), &callbacks, YXTestCallbackRecorder::callback));

    YXDiagram* source = workspace->createDiagram();
    YXDiagram* target = workspace->createDiagram();
    YXTestDiagramDelegate sourceDelegate;
    source->setDelegate(&sourceDelegate);

    yx_workspaceSetTheme(workspace.get(), YXTheme::Dark);
    yx_workspaceSetDiagramObjectListSortBy(workspace.get(), YXDiagramObjectListSortBy::Name);
    EXPECT_EQ(sourceDelegate.callCount("objectListChanged"), 1);
    EXPECT_EQ(target->getCurrentTheme(), YXTheme::Dark);

    source->obtainDiagramSetting()->m_notation = YXDiagramNotation::Classic;
    source->obtainDiagramSetting()->m_databaseObjectFontSize = 18;
    // Two columns by three rows: unequal counts reveal a swap of the axes on the way through the
    // JSON.
    ASSERT_TRUE(source->setPagesDimension(2, 3));
    std::string saved = source->obtainJsonString();

    YXJsonObjectFactory factory;
    ASSERT_TRUE(target->loadJsonString(saved, &factory));
    EXPECT_EQ(target->obtainDiagramSetting()->m_notation, YXDiagramNotation::Classic);
    EXPECT_EQ(target->obtainDiagramSetting()->m_databaseObjectFontSize, 18);
    int columns = 0, rows = 0;
    target->obtainPagesDimension(columns, rows);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(rows, 3);

    workspace->doYXCallback(YXMessage::HideInplaceEdit, 0, 0);
    EXPECT_EQ(callbacks.messagesOf(YXMessage::HideInplaceEdit).size(), 1u);

    workspace->freeDiagram(source);
    workspace->freeDiagram(target);
    EXPECT_TRUE(workspace->getDiagrams().empty());
    workspace.reset();
}
