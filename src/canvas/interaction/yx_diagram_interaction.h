// Private to the canvas. What the diagram holds of the user's input between events: where the press began
// and where the pointer is, the drag's reference point for panning, whether the keyboard ended the drag
// before its release, the geometry edits (moving and resizing by mouse, the arrow-key edit), the lines
// the geometric property step under way carries, the auto-scroll while a drag nears the control's edge,
// the selection band, the object drawn by mouse and what it connects over, the lock highlights and the
// objects of the in-place edit.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <rj/rj_geometry.h>
#include <rj/rj_types.h>

class RJControl;
class RJTimer;
class YXAttachedLineStates;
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
    /// An object deleted under the diagram: no edit, highlight or gesture keeps its address.
    void forget(YXDiagramObject* object);

    // ---- The lines the targets of the geometric property step under way carry, taken as the step opens ----
    std::shared_ptr<YXAttachedLineStates>& propertyLineStates() { return m_propertyLineStates; }

    // ---- Auto-scroll ----
    /// The control's display area in diagram coordinates, as its last report gave it.
    RJRect autoScrollArea() const { return m_autoScrollArea; }
    void setAutoScrollArea(RJRect area) { m_autoScrollArea = area; }
    bool isAutoScrolling() const { return m_isAutoScrolling; }
    /// Starts (again) the timer on `control`, each tick calling `tick`.
    void startAutoScroll(std::function<void(RJTimer*)> tick, int milliseconds, RJControl* control);
    void stopAutoScroll();

    // ---- Band selection ----
    bool isBandSelecting() const { return m_isBandSelecting; }
    void setBandSelecting(bool selecting) { m_isBandSelecting = selecting; }
    RJRect bandRect() const { return m_bandRect; }
    void setBandRect(RJRect rect) { m_bandRect = rect; }
    RJColor bandBorderColor() const { return m_bandBorderColor; }
    void setBandBorderColor(RJColor color) { m_bandBorderColor = color; }

    // ---- Creating objects by mouse ----
    bool isCreating() const { return m_isCreating; }
    void setCreating(bool creating) { m_isCreating = creating; }
    YXDiagramObject* creatingObject() const { return m_creatingObject; }
    void setCreatingObject(YXDiagramObject* object) { m_creatingObject = object; }
    YXDiagramObject* takeCreatingObject() { return std::exchange(m_creatingObject, nullptr); }
    RJPoint creationStartPoint() const { return m_creationStartPoint; }
    void setCreationStartPoint(RJPoint point) { m_creationStartPoint = point; }
    /// What attaching the drawn line's first and last vertex records; filled by the line's connect.
    std::function<void()>& startConnectionUndo() { return m_startConnectionUndo; }
    std::function<void()>& startConnectionRedo() { return m_startConnectionRedo; }
    std::function<void()>& endConnectionUndo() { return m_endConnectionUndo; }
    std::function<void()>& endConnectionRedo() { return m_endConnectionRedo; }
    /// The object a drawn line or relation would connect to, highlighted.
    YXDiagramObject* connectOverObject() const { return m_connectOverObject; }
    void setConnectOverObject(YXDiagramObject* object) { m_connectOverObject = object; }
    YXDiagramObject* takeConnectOverObject() { return std::exchange(m_connectOverObject, nullptr); }
    /// Keeps an abandoned drawing until the responder under way ends.
    void abandonDrawing(YXDiagramObject* object);
    void releaseAbandonedDrawings();

    // ---- The lock highlights on the timer: each ends once, when its timer fires or the diagram goes ----
    struct LockHighlight
    {
        std::unique_ptr<RJTimer> timer;
        std::set<YXDiagramObject*> objects;
    };
    std::vector<LockHighlight>& lockHighlights() { return m_lockHighlights; }

    // ---- In-place editing ----
    /// The object just created whose first edit is open.
    YXDiagramObject* freshInplaceObject() const { return m_freshInplaceObject; }
    void setFreshInplaceObject(YXDiagramObject* object) { m_freshInplaceObject = object; }
    YXDiagramObject* inplaceEditedObject() const { return m_inplaceEditedObject; }
    void setInplaceEditedObject(YXDiagramObject* object) { m_inplaceEditedObject = object; }
    YXDiagramObject* takeInplaceEditedObject() { return std::exchange(m_inplaceEditedObject, nullptr); }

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
    std::shared_ptr<YXAttachedLineStates> m_propertyLineStates;

    bool m_isBandSelecting = false;
    RJRect m_bandRect;
    RJColor m_bandBorderColor;

    bool m_isCreating = false;
    YXDiagramObject* m_creatingObject = nullptr;
    RJPoint m_creationStartPoint;
    std::function<void()> m_startConnectionUndo;
    std::function<void()> m_startConnectionRedo;
    std::function<void()> m_endConnectionUndo;
    std::function<void()> m_endConnectionRedo;
    YXDiagramObject* m_connectOverObject = nullptr;
    // Drawings abandoned during the current responder; freed at its end.
    std::vector<std::unique_ptr<YXDiagramObject>> m_abandonedDrawings;

    std::vector<LockHighlight> m_lockHighlights;

    YXDiagramObject* m_freshInplaceObject = nullptr;
    YXDiagramObject* m_inplaceEditedObject = nullptr;
};
