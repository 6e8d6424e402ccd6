#pragma once

// The test host: one workspace with its delegate and callback recorder, and helpers to make diagrams
// that carry a diagram delegate and the in-memory data provider.

#include "yx_test_callback_recorder.h"
#include "yx_test_control.h"
#include "yx_test_data_provider.h"
#include "yx_test_diagram_delegate.h"
#include "yx_test_workspace_delegate.h"

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>

#include <memory>
#include <vector>

/// A workspace wired as a host would wire it: delegate and callback registered. Diagrams made through
/// it get their own delegate and share the data provider; everything is freed in the right order.
class YXTestHost
{
public:
    YXTestHost();
    ~YXTestHost();

    /// A new diagram with a recording delegate and the host's data provider.
    YXDiagram* createDiagram();
    /// The delegate given to a diagram made by createDiagram.
    YXTestDiagramDelegate* delegateOf(YXDiagram* diagram);
    /// Takes a diagram a document load returned as createDiagram's own, with the steps the load asks of
    /// its host: it is shown in the workspace, gets a recording delegate and the data provider, is
    /// initialised by the workspace and completed (its boxes bind, its lines attach); it is freed with the
    /// host.
    void adoptDiagram(YXDiagram* diagram);
    /// Frees a diagram made by createDiagram or adopted (and its delegate).
    void freeDiagram(YXDiagram* diagram);

    YXTestWorkspaceDelegate m_workspaceDelegate;
    YXTestCallbackRecorder m_callbacks;
    YXTestDataProvider m_dataProvider;
    std::unique_ptr<YXWorkspace> m_workspace;

private:
    struct Entry
    {
        YXDiagram* diagram;
        std::unique_ptr<YXTestDiagramDelegate> delegate;
    };
    std::vector<Entry> m_diagrams;
};
