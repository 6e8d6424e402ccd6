#pragma once

#include <rj/rj_object.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

class RJContext;
class RJControl;
class RJGlobalEventDiagram;

/// The root of an object tree shown in controls: diagram space is its own space.
///
/// Event delivery (the entry points below, called by RJControl with the mouse point in diagram space):
/// 1. the diagram's hook for the slot (customMouseDown, ...) gets the event and a flag forward (true on
///    entry); a hook that returns true ends the event;
/// 2. when forward stayed true the objects take part:
///    - a press (mouse down, double click) and the wheel go to the objects under the pointer, front-most
///      first: the deepest visible object whose ptInRect holds, then (while each one returns false and
///      its shouldForwardEventToNeighbors agrees) the next objects under the pointer behind it, each
///      with the point in its own space; the objects a press reached are captured for the gesture;
///    - a plain move goes to the objects under the pointer the same way; moves (plain or with a button
///      held) also send MouseLeave / MouseEnter to the objects the pointer left / reached (the hit object
///      and its ancestors below the diagram);
///    - a move with a button held goes to the MouseDragging responders of the captured objects and to
///      the MouseMove responders of the objects under the pointer, plus MouseDragEnter / DragOver /
///      DragLeave to objects under the pointer that are not captured (as shouldTriggerMouseDragEnter /
///      Leave allow);
///    - a release goes to the captured objects' MouseUp responders and MouseDrop to the objects under
///      the pointer that are not captured; the capture ends;
///    - keys go to the captured objects while a gesture runs (none otherwise);
///    a responder that returns true consumes the event;
/// 3. the diagram's own responders get the event when no object consumed it and either forward was
///    false or no object was reached at all (a press on empty canvas, or the gesture began there); key
///    events always reach them unless an object consumed them.
/// Objects destroyed or taken out of the diagram during a gesture are skipped.
class RJDiagram : public RJObject
{
public:
    explicit RJDiagram(RJContext* context = nullptr);
    ~RJDiagram() override;

    /// Overrides of setContext must call the base: the context and the diagram keep track of each other
    /// (a diagram that outlives its context ends with a null context; a destroyed diagram leaves the
    /// context's lists).
    virtual RJContext* getContext() const { return m_context; }
    virtual void setContext(RJContext* context);

    /// How the diagram sits in a control wider than it: 0 at the top-left, 1 centred.
    int getAlign() const { return m_align; }
    void setAlign(int align) { m_align = align; }

    /// The colour shown around the diagram's rectangle in a control (apart from the object colour).
    RJColor getCanvasColor() const { return m_canvasColor; }
    void setCanvasColor(const RJColor& color) { m_canvasColor = color; }
    /// How the diagram follows zooming, a value its owner chooses (stored only; 2 by default).
    int getZoomBehavior() const { return m_zoomBehavior; }
    void setZoomBehavior(int behavior) { m_zoomBehavior = behavior; }
    /// The zoom ratios a control showing the diagram allows (0.1 to 8 by default); RJControl clamps to
    /// them. A minimum above the maximum is ignored.
    void setZoomRatioBounds(double minimum, double maximum);
    double getMinimumZoomRatio() const { return m_minimumZoomRatio; }
    double getMaximumZoomRatio() const { return m_maximumZoomRatio; }

    // ---- Modes (an empty set is the default mode) ----
    void activateDiagramMode(int mode);
    void deactivateDiagramMode(int mode);
    bool containDiagramMode(int mode) const;
    bool isDefaultDiagramMode() const { return m_modes.empty(); }
    /// Makes mode the only active mode (a mode <= 0 leaves none).
    void setDiagramMode(int mode);
    /// Active modes in ascending order.
    std::vector<int> getDiagramModes() const;

    // ---- Global event diagrams (overlays that see events first; not owned) ----
    void registerGlobalEventDiagram(RJGlobalEventDiagram* diagram);
    void unregisterGlobalEventDiagram(RJGlobalEventDiagram* diagram);
    bool isGlobalEventDiagramRegistered(const RJGlobalEventDiagram* diagram) const;
    const std::vector<RJGlobalEventDiagram*>& getGlobalEventDiagrams() const { return m_globalEventDiagrams; }
    /// endActions on every registered global event diagram (on a copy of the list: they may unregister).
    void endGlobalEventDiagramActions();

    // ---- Dirty region (diagram space) ----
    /// Unites rect with the pending dirty region; empty rectangles are ignored.
    void addDirtyRect(const RJRect& rect);
    RJRect getDirtyRect() const { return m_dirtyRect; }
    /// Verifies the layout of the tree, then reports the pending region to the context (repaint) and
    /// clears it; nothing is reported when it is empty.
    void flushDirtyRect();

    // ---- Notifications from controls ----
    /// A control showing the diagram changed size (nothing here).
    virtual void controlSize(RJEvent event);
    virtual void originDidChange() {}
    virtual void zoomRatioDidChange(double ratio) { (void)ratio; }

    // ---- Event entry points (see the class comment); true when something consumed the event ----
    virtual bool mouseDown(RJEvent event);
    virtual bool mouseMove(RJEvent event);
    virtual bool mouseUp(RJEvent event);
    virtual bool mouseEnter(RJEvent event);
    virtual bool mouseLeave(RJEvent event);
    virtual bool mouseWheel(RJEvent event);
    virtual bool mouseDoubleClick(RJEvent event);
    virtual bool mouseDragging(RJEvent event);
    virtual bool mouseDrop(RJEvent event);
    virtual bool keyDown(RJEvent event);
    virtual bool keyUp(RJEvent event);
    /// Calls the entry point that the event's type selects (RJEventType).
    bool dispatchEvent(const RJEvent& event);
    /// Forgets the gesture state kept for control (the control goes away).
    void forgetControl(RJControl* control);
    /// A gesture that captured `from` goes on with `to` in its place: the rest of the drag and the
    /// release reach `to` (an object made anew under the pointer in the middle of a drag, as a handle).
    void transferCapture(RJObject* from, RJObject* to);
    /// The objects under point (diagram space), front-most first, as a press would reach them when no
    /// object consumed it: the deepest hit object, then the next objects behind it. The objects are those of
    /// obtainEventObjectsRoot's tree (a use-case diagram's source).
    std::vector<RJObject*> obtainObjectsAtPoint(const RJPoint& point);

    std::string customSerializeTypeID() override { return "RJDiagram"; }
    /// The object's members, then "m_align".
    bool customSerialize() override;
    bool customDeserialize() override;

protected:
    /// The generic delivery for a responder slot: the hook, the objects, then the diagram's own responders.
    bool deliverEvent(RJEventResponderType type, const RJEvent& event);
    /// The tree whose objects take part in the delivery to objects (hit tests, capture, hover): this diagram
    /// here; a use-case diagram answers its source.
    virtual RJObject* obtainEventObjectsRoot();
    /// The diagram's own responder, the last to get an event (callEventResponder here; a use-case diagram
    /// falls back to its source's responder for a slot it has none for).
    virtual bool callDiagramResponder(RJEventResponderType type, const RJEvent& event);

private:
    friend class RJContext;
    void attachContext(RJContext* context);
    struct Gesture;
    std::shared_ptr<Gesture> gestureFor(RJControl* control);
    bool deliverToObjects(RJEventResponderType type, const RJEvent& event,
                          const std::vector<RJObject*>& targets, bool stopWhenNotForwarded);
    void updateHover(const RJEvent& event, bool dragging);
    std::vector<RJObject*> hitChain(const RJPoint& point);

    RJContext* m_context = nullptr;
    int m_align = 0;
    RJColor m_canvasColor{236, 236, 236, 1.0};
    int m_zoomBehavior = 2;
    double m_minimumZoomRatio = 0.1;
    double m_maximumZoomRatio = 8.0;
    std::set<int> m_modes;
    std::vector<RJGlobalEventDiagram*> m_globalEventDiagrams;
    RJRect m_dirtyRect;
    std::map<RJControl*, std::shared_ptr<Gesture>> m_gestures;
};
