#pragma once

// A diagram shown in a test control, with the workspace's window requests recorded: the gestures of the
// canvas tests are sent as events through the control.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"
#include "yx_test_print.h"

#include <libyx/foundation/yx_diagram_selection_handle.h>

#include <rj/rj_timer.h>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

/// Mode messages 0 and 1 as (message, mode).
using YXTestModeMessages = std::vector<std::pair<YXMessage, unsigned long>>;

class DiagramGestureTest : public ::testing::Test
{
protected:
    DiagramGestureTest()
    {
        m_host.m_workspace->setObserver(&m_observer);
        // Exact offsets unless a test snaps.
        m_host.m_workspace->setIsSnapToGrid(false);
        m_control = std::make_unique<YXTestControl>(m_host.m_workspace.get(), m_diagram);
    }
    ~DiagramGestureTest() override
    {
        m_control.reset();
        m_host.m_workspace->setObserver(nullptr);
    }

    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
    // The mode messages (0 and 1) since the last call, as (message, mode); argument 2 is always 0.
    YXTestModeMessages takeModeMessages()
    {
        YXTestModeMessages messages;
        for (const YXTestMessage& message : m_host.m_callbacks.m_messages)
        {
            if (message.message != YXMessage::EnterDiagramMode && message.message != YXMessage::ExitDiagramMode)
                continue;
            EXPECT_EQ(message.argument2, 0u);
            messages.emplace_back(message.message, message.argument1);
        }
        m_host.m_callbacks.m_messages.clear();
        return messages;
    }
    std::vector<std::string> steps() { return delegate()->stepNames(); }
    YXDiagramObject* box(const std::string& name, RJRect rect)
    {
        return yxTestAddObject(m_diagram, name, rect);
    }
    static RJPoint centre(YXDiagramObject* object)
    {
        const RJRect rect = object->getGlobalRect(false);
        return RJPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    static RJPoint offsetBy(RJPoint point, int dx, int dy) { return RJPoint(point.x + dx, point.y + dy); }
    // The centre of a selection handle, in diagram coordinates.
    static RJPoint handleCentre(YXDiagramObject* object, int index)
    {
        YXDiagramSelectionHandle* handle = object->getSelectionHandles().at(static_cast<size_t>(index));
        const RJRect rect = handle->getRect();
        return handle->getParent()->translatePointToDiagram(
            RJPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    }
    // Undo and redo of the newest step give back exactly the two states.
    void expectUndoRedoBetween(const std::string& before, const std::string& after)
    {
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(m_diagram->obtainJsonString(), before);
        ASSERT_TRUE(delegate()->redo());
        EXPECT_EQ(m_diagram->obtainJsonString(), after);
    }

    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestContextObserver m_observer;
    std::unique_ptr<YXTestControl> m_control;
};
