// Private to the canvas. What the diagram holds of the user's input between events: where the press began
// and where the pointer is, the drag's reference point for panning, whether the keyboard ended the drag
// before its release, the geometry edits (moving and resizing by mouse, the arrow-key edit) and the
// auto-scroll while a drag nears the control's edge.
#pragma once

#include <functional>
#include <memory>

#include <rj/rj_geometry.h>

class RJControl;
class RJTimer;
class YXDiagram;
class YXDiagramObject;
class YXKeyDownSetRectEdit;
class YXMoveByMouseEdit;
class YXResizeByMouseEdit;

class YXDiagramInteraction
{
public:
    explicit YXDiagramInteraction(YXDiagram& diagram);
    ~YXDiagramInteraction();
    YXDiagramInteraction(const YXDiagramInteraction&) = delete;
    YXDiagramInteraction& operator=(const YXDiagramInteraction&) = delete;

    // ---- The pointer ----
    RJPoint mouseDownPoint() const { return m_mouseDownPoint; }
    void setMouseDownPoint(RJPoint point) { m_mouseDownPoint = point; }
    RJPoint currentMousePoint() const { return m_currentMousePoint; }
    void setCurrentMousePoint(RJPoint point) { m_currentMousePoint = point; }
    /// The pointer's way from the press.
    RJPoint dragOffset() const
    {
        return RJPoint(m_currentMousePoint.x - m_mouseDownPoint.x,
                       m_currentMousePoint.y - m_mouseDownPoint.y);
    }
    /// Where a pan drag takes its next shift from.
    RJPoint dragReferencePoint() const { return m_dragReferencePoint; }
    void setDragReferencePoint(RJPoint point) { m_dragReferencePoint = point; }

    // ---- A drag the keyboard ended before its release: the release must do nothing ----
    bool isDragFinishedEarly() const { return m_isDragFinishedEarly; }
    void setDragFinishedEarly(bool finished) { m_isDragFinishedEarly = finished; }

    // ---- The geometry edits ----
    YXMoveByMouseEdit& moveEdit() { return *m_move; }
    YXResizeByMouseEdit& resizeEdit() { return *m_resize; }
    YXKeyDownSetRectEdit& keyEdit() { return *m_keyEdit; }
    const YXMoveByMouseEdit& moveEdit() const { return *m_move; }
    const YXKeyDownSetRectEdit& keyEdit() const { return *m_keyEdit; }
    /// An object deleted under the diagram: no edit keeps its address.
    void forget(YXDiagramObject* object);

    // ---- Auto-scroll ----
    /// The control's display area in diagram coordinates, as its last report gave it.
    RJRect autoScrollArea() const { return m_autoScrollArea; }
    void setAutoScrollArea(RJRect area) { m_autoScrollArea = area; }
    bool isAutoScrolling() const { return m_isAutoScrolling; }
    /// Starts (again) the timer on `control`, each tick calling `tick`.
    void startAutoScroll(std::function<void(RJTimer*)> tick, int milliseconds, RJControl* control);
    void stopAutoScroll();

private:
    RJPoint m_mouseDownPoint;
    RJPoint m_currentMousePoint;
    RJPoint m_dragReferencePoint;
    bool m_isDragFinishedEarly = false;
    // The auto-scroll timer, declared after the edits, goes before them and the arrow-key edit's timer.
    std::unique_ptr<YXKeyDownSetRectEdit> m_keyEdit;
    std::unique_ptr<YXMoveByMouseEdit> m_move;
    std::unique_ptr<YXResizeByMouseEdit> m_resize;
    RJRect m_autoScrollArea;
    std::unique_ptr<RJTimer> m_autoScrollTimer;
    bool m_isAutoScrolling = false;
};
