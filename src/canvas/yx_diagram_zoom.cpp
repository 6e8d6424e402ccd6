// The editing view's zoom menu: the two fitting modes and seven preset ratios, built as data for the host.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/zoom/yx_diagram_zoom_state.h>

#include <libyx/commands/yx_zoom_presets.h>

void YXDiagram::constructZoomMenu(RJObject*, RJEvent* event, RJObject*)
{
    yxBuildZoomMenu(m_menuContext.get(), m_zoom->mode(), obtainDefaultControl(),
                    [this](YXDiagramZoomMode chosen, double ratio)
                    {
                        if (chosen == YXDiagramZoomMode::Ratio)
                            m_zoom->setStoredRatio(ratio);
                        setDiagramZoomMode(chosen);
                    });
    yxShowZoomMenu(event, m_menuContext.get());
}

void YXDiagram::setDiagramZoomMode(YXDiagramZoomMode mode)
{
    m_zoom->setMode(mode);
    updateZoomRatio(obtainDefaultControl());
}
