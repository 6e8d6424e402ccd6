/*
 * Owns a workspace and the diagrams made or adopted through it, pairing each diagram with its own
 * delegate in m_diagrams. Diagrams hold plain pointers to their delegate and to the shared data
 * provider, so teardown frees the diagram first and what it points to afterwards.
 */
#include "yx_test_host.h"

YXTestHost::YXTestHost() : m_workspace(std::make_unique<YXWorkspace>())
{
    m_workspace->setWorkspaceDelegate(&m_workspaceDelegate);
    m_workspace->registerYXCallback(&m_callbacks, YXTestCallbackRecorder::callback);
}

YXTestHost::~YXTestHost()
{
    // The delegates must still exist while the workspace frees their diagrams, so the entries are
    // cleared only after this loop.
    for (Entry& entry : m_diagrams)
        m_workspace->freeDiagram(entry.diagram);
    m_diagrams.clear();
    m_workspace.reset();
}

YXDiagram* YXTestHost::createDiagram()
{
    YXDiagram* diagram = m_workspace->createDiagram();
    auto delegate = std::make_unique<YXTestDiagramDelegate>();
    diagram->setDelegate(delegate.get());
    diagram->setDataProvider(&m_dataProvider);
    // Moving the unique_ptr leaves the delegate at the same address, so the pointer given to the
    // diagram stays valid, also when the vector grows.
    m_diagrams.push_back({diagram, std::move(delegate)});
    return diagram;
}

void YXTestHost::adoptDiagram(YXDiagram* diagram)
{
    m_workspace->addDiagram(diagram);
    auto delegate = std::make_unique<YXTestDiagramDelegate>();
    diagram->setDelegate(delegate.get());
    diagram->setDataProvider(&m_dataProvider);
    // The rest of what a load asks of its host: without the workspace's initialisation the diagram has no
    // undo store, and the first property write over its selection fails.
    m_workspace->initDiagram(diagram);
    diagram->onLoadCompleted(false);
    m_diagrams.push_back({diagram, std::move(delegate)});
}

YXTestDiagramDelegate* YXTestHost::delegateOf(YXDiagram* diagram)
{
    for (Entry& entry : m_diagrams)
        if (entry.diagram == diagram)
            return entry.delegate.get();
    return nullptr;
}

// A diagram that is not in m_diagrams is ignored. Erasing the entry destroys the delegate, hence
// it comes after the workspace call.
void YXTestHost::freeDiagram(YXDiagram* diagram)
{
    for (auto it = m_diagrams.begin(); it != m_diagrams.end(); ++it)
        if (it->diagram == diagram)
        {
            m_workspace->freeDiagram(diagram);
            m_diagrams.erase(it);
            return;
        }
}
