// Private to the canvas. What the diagram holds of how it is viewed: the editing view's zoom mode and
// the ratio stored for the Ratio mode, whether the mode is being applied (a zoom it makes then does not
// reset it), the mode a presentation starts in and the objects a presentation shows.
#pragma once

#include <set>
#include <utility>

#include <libyx/canvas/yx_diagram_zoom_mode.h>

class YXDiagramObject;

class YXDiagramZoomState
{
public:
    // ---- The editing view ----
    YXDiagramZoomMode mode() const { return m_mode; }
    void setMode(YXDiagramZoomMode mode) { m_mode = mode; }
    double storedRatio() const { return m_storedRatio; }
    void setStoredRatio(double ratio) { m_storedRatio = ratio; }
    bool isApplyingMode() const { return m_isApplyingMode; }
    void setApplyingMode(bool applying) { m_isApplyingMode = applying; }

    // ---- Presentation ----
    YXDiagramZoomMode presentMode() const { return m_presentMode; }
    void setPresentMode(YXDiagramZoomMode mode) { m_presentMode = mode; }
    /// The objects a presentation shows; empty: every object.
    const std::set<YXDiagramObject*>& presentObjects() const { return m_presentObjects; }
    void setPresentObjects(std::set<YXDiagramObject*> objects) { m_presentObjects = std::move(objects); }
    /// An object deleted under the diagram: the presentation keeps no address of it.
    void forget(YXDiagramObject* object) { m_presentObjects.erase(object); }

private:
    double m_storedRatio = 1.0;
    YXDiagramZoomMode m_mode = YXDiagramZoomMode::Ratio;
    bool m_isApplyingMode = false;
    YXDiagramZoomMode m_presentMode = YXDiagramZoomMode::Ratio;
    std::set<YXDiagramObject*> m_presentObjects;
};
