#pragma once

// The presentation view of a diagram: the full-screen use-case view a control shows during a
// presentation, with its own zoom, the hand tool and the keys that scroll it.

#include <libyx/yx_export.h>

#include <libyx/canvas/yx_diagram_zoom_mode.h>
#include <libyx/commands/yx_content_view_diagram.h>

#include <rj/rj_weak.h>

#include <functional>
#include <memory>
#include <vector>

/// The presentation view of a diagram (use case 33): the source shown full-screen with the hand tool,
/// its own zoom modes and menus. The workspace makes it through the use-case factory; the source sets it
/// up each time the view becomes active in a control.
///
/// Input: objects see only presses and releases (a label or image opens its link); every other press
/// in the hand mode arms a pan that the first drag starts. Holding key 5 shows the model assistants and
/// makes every press a pan (mode 33 beside the hand mode 32). Key 3 cancels a running pan, else ends the
/// presentation; 6-9 page and jump, 10-13 move, and with event key 4 the zoom keys zoom.
///
/// Ownership: the framework owns the view; the view owns its menu context; the model-assistant panels
/// are the source's (weak handles: another presentation of the source may replace them).
class YX_EXPORT YXPresentDiagram : public YXContentViewDiagram
{
public:
    YXPresentDiagram(RJContext* context, RJDiagram* source);
    ~YXPresentDiagram() override;

    // ---- Responders (registered in this order after the control-size notice) ----
    virtual bool customMouseMoveResponder(RJEvent event);
    virtual bool customMouseDownResponder(RJEvent event);
    virtual bool customMouseDraggingResponder(RJEvent event);
    virtual bool customMouseUpResponder(RJEvent event);
    virtual bool customMouseWheelResponder(RJEvent event);
    virtual bool customMouseDoubleClickResponder(RJEvent event);
    virtual bool customKeyDownResponder(RJEvent event);
    virtual bool customKeyUpResponder(RJEvent event);
    /// Offers the event to the source's visible top-level objects, front-most first, each with the point
    /// in its own space, until one answers false; an object that takes the event clears `handled`.
    /// Always false; nothing without a source.
    virtual bool dispatchPresentDiagramEvent(RJEventResponderType type, RJEvent event, bool& handled);

    /// The key table (also run by a navigator framing this view, with this view's control). May end the
    /// presentation, after which the view must not be touched. Always false.
    bool handleKeyDown(RJEvent event, RJControl* control);
    /// Ends the presentation: pending overlays end, the navigator and the view leave the context, then the
    /// exit callback runs (copied first: the view may be gone by then).
    void exitPresentation();
    /// Runs the exit callback when one is set.
    void runExitCallback();
    /// The hand mode alone (not while the temporary pan of key 5 is held).
    bool isOnlyHandMode() const;
    bool isPanArmed() const { return m_isPanArmed; }
    bool isPanning() const { return m_isPanning; }
    /// The model-assistant panels shown while key 5 is held (last = front-most).
    std::vector<RJObject*> getModelAssistants() { return obtainModelAssistants(); }

    /// Reloads the model assistants of the source for this view.
    void refreshModelAssistants();

    // ---- Zoom ----
    YXDiagramZoomMode getZoomMode() const { return m_zoomMode; }
    /// Changes the presentation's mode (mirrored into the source, so that the next presentation starts in
    /// it) and applies it; leaving Fill or Fit for Ratio the first time brings back the point that was
    /// centred when the fitting mode was chosen. Nothing without a presentation control.
    void setZoomMode(YXDiagramZoomMode mode);
    /// Applies the presentation's mode to the control: Fill and Fit against the source's content
    /// rectangle (an empty one changes nothing), Ratio the view's own ratio. Nothing for a null control.
    void updateZoomRatio(RJControl* control);
    /// Back to Ratio (view and source) unless `keep` or the lock is set; nothing is applied.
    void resetDiagramZoomMode(bool keep);
    /// The first control that shows this view as a presentation; null when none does.
    RJControl* obtainPresentControl() const;
    /// The presentation's zoom menu (as the diagram's, against the presentation control's scale) and its
    /// right-click menu ("Actual Size", "Scale to Fill", "Scale to Fit", "-", "Exit Preview"), built into
    /// the view's menu context and shown with kind 32 when an event is given.
    void constructZoomMenu(RJObject* target, RJEvent* event, RJObject* sender);
    void constructRightClickMenu(RJObject* target, RJEvent* event, RJObject* sender);
    /// Moves the view so that `centre` (diagram space) shows at the middle of the presentation control.
    void scrollToCentre(const RJPoint& centre);
    /// The diagram point at the middle of the presentation control; (0, 0) without one.
    RJPoint obtainVisibleCentre() const;
    /// Sets whether the next mode change saves the centre first (a presentation started in Fill or Fit).
    void setRestoreCentre(bool restore) { m_restoreCentre = restore; }
    /// Set while a zoom change of the view's own is being applied; a manual zoom then keeps the mode.
    bool isZoomModeLocked() const { return m_isZoomModeLocked; }
    void setZoomModeLocked(bool locked) { m_isZoomModeLocked = locked; }
    double getZoomRatio() const { return m_zoomRatio; }
    void setZoomRatio(double ratio) { m_zoomRatio = ratio; }

    /// Run when the presentation ends.
    void setExitCallback(std::function<void()> callback) { m_exitCallback = std::move(callback); }
    const std::function<void()>& getExitCallback() const { return m_exitCallback; }

    // ---- Framework ----
    /// The control changed size: a fitting mode is applied again under the lock.
    void controlSize(RJEvent event) override;
    void originDidChange() override;
    void zoomRatioDidChange(double ratio) override;

    // The hooks keep the source's objects out of every event but the offers above; move, enter and
    // leave reach them in the hand mode (a link's cursor).
    bool customMouseDown(RJEvent event, bool& handled) override;
    bool customMouseMove(RJEvent event, bool& handled) override;
    bool customMouseUp(RJEvent event, bool& handled) override;
    bool customMouseEnter(RJEvent event, bool& handled) override;
    bool customMouseLeave(RJEvent event, bool& handled) override;
    bool customMouseWheel(RJEvent event, bool& handled) override;
    bool customMouseDoubleClick(RJEvent event, bool& handled) override;
    bool customMouseDragging(RJEvent event, bool& handled) override;
    bool customMouseDrop(RJEvent event, bool& handled) override;
    bool customMouseDragEnter(RJEvent event, bool& handled) override;
    bool customMouseDragOver(RJEvent event, bool& handled) override;
    bool customMouseDragLeave(RJEvent event, bool& handled) override;
    bool customKeyDown(RJEvent event, bool& handled) override;
    bool customKeyUp(RJEvent event, bool& handled) override;

    std::string customSerializeTypeID() override { return "YXPresentDiagram"; }

private:
    // Zooms with the control's own step, ending a fitting mode unless the lock is set.
    void zoomByKey(const std::function<void()>& zoom);
    // The list becomes the panels the source shows now.
    void loadModelAssistants();
    // The panels, read through their handles. When one went (the source laid them out anew for another
    // presentation), the list is loaded again first: it never names a panel that is gone.
    std::vector<RJObject*> obtainModelAssistants();

    YXDiagramZoomMode m_zoomMode = YXDiagramZoomMode::Ratio;
    bool m_isZoomModeLocked = false;
    bool m_isPanArmed = false;
    bool m_isPanning = false;
    RJPoint m_mouseDownPoint;
    RJPoint m_mouseDraggingPoint;
    RJPoint m_panAnchor;
    bool m_restoreCentre = false;
    double m_zoomRatio = 1.0;
    RJPoint m_savedCentre;
    std::vector<RJWeak<RJObject>> m_modelAssistants;
    std::function<void()> m_exitCallback;
};
