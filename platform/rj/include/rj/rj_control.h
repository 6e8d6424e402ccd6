#pragma once

#include <rj/rj_event.h>
#include <rj/rj_geometry.h>
#include <rj/rj_message_right_click_param.h>
#include <rj/rj_zoom_options.h>

#include <functional>
#include <memory>
#include <vector>

class RJContext;
class RJDiagram;
class RJObject;

/// A headless view: what a window would show of a diagram, driven by the host (size, zoom, scroll, input).
///
/// Control space is the control's pixel grid, (0, 0) at its top-left. With zoom ratio z and diagram origin o
/// (the offset of the diagram's content in the control, in diagram units), a diagram point d shows at
/// c = floor((d + o) z); back, d = floor(c / z) - o. When the active diagram is a use-case diagram, diagram
/// space means the source's space, reached through the use-case conversions. Rectangles convert their
/// corners (outwards).
///
/// Input: the send* calls build an RJEvent (mouse point in diagram space, this control, its use cases, the
/// event keys, with the left / right button key added for button events), offer it to the active
/// diagram's global event diagrams and then the active diagram, and afterwards run the actions posted on
/// the event and the context's deferred deletions. A use-case diagram shows its source's global event
/// diagrams above itself in its own space: they get the event first, with the mouse point converted into
/// the view's use-case space.
class RJControl
{
public:
    /// Registers with context (may be null).
    explicit RJControl(RJContext* context = nullptr);
    /// Unregisters; timers owned by the control stop.
    virtual ~RJControl();
    RJControl(const RJControl&) = delete;
    RJControl& operator=(const RJControl&) = delete;

    RJContext* getContext() const { return m_context; }
    /// Called by a context that goes away.
    void detachContext() { m_context = nullptr; }
    /// Joins context when the control has none yet (RJContext::setActiveDiagram does this); ignored
    /// otherwise.
    void attachContext(RJContext* context);

    /// The diagram shown (a diagram or a use-case diagram); set through RJContext::setActiveDiagram.
    RJDiagram* getActiveDiagram() const;
    void setActiveDiagramInternal(RJDiagram* diagram);
    /// The diagram whose space events and conversions use: the source of a use-case diagram, else the
    /// active diagram.
    RJDiagram* obtainSpaceDiagram() const;

    // ---- Size ----
    RJSize getControlSize() const { return m_size; }
    /// Changes the size; the active diagram hears controlSize.
    void setControlSize(const RJSize& size);
    /// (0, 0, width, height).
    RJControlRect getControlRect() const { return RJControlRect(0, 0, m_size.width, m_size.height); }
    /// The size before the host's display scaling (the same as getControlSize: no scaling here).
    RJSize getControlSizeWithoutScalingFactor() const { return m_size; }
    /// The visible part of the control (the whole control unless the host narrowed it).
    RJControlRect getDisplayRect() const;
    void setDisplayRect(const RJControlRect& rect);

    // ---- Zoom and origin ----
    double getZoomRatio() const { return m_zoomRatio; }
    /// Clamped to the active diagram's zoom bounds (0.1-8 without one); the active diagram hears
    /// zoomRatioDidChange when the ratio changed.
    void setZoomRatio(double ratio, int reason = 0, const RJZoomOptions& options = RJZoomOptions());
    /// Next / previous step of 0.1, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4, 6, 8 (within the bounds; the
    /// bound itself when no step lies between).
    void zoomIn(int reason = 0, const RJZoomOptions& options = RJZoomOptions());
    void zoomOut(int reason = 0, const RJZoomOptions& options = RJZoomOptions());
    /// Back to 1.
    void resetZoom();
    RJPoint getDiagramOrigin() const { return m_origin; }
    /// The active diagram hears originDidChange when the origin changed.
    void setDiagramOrigin(const RJPoint& origin);

    // ---- Conversions ----
    RJPoint controlSpaceToDiagramSpace(const RJControlPoint& point) const;
    RJRect controlSpaceToDiagramSpace(const RJControlRect& rect) const;
    RJSize controlSpaceToDiagramSpace(const RJSize& size) const;
    RJControlPoint diagramSpaceToControlSpace(const RJPoint& point) const;
    RJControlRect diagramSpaceToControlSpace(const RJRect& rect) const;
    RJSize diagramSpaceToControlSpace(const RJSize& size) const;

    // ---- Use cases (in activation order) ----
    void activateUseCase(int useCase);
    void deactivateUseCase(int useCase);
    bool containUseCase(int useCase) const;
    /// True when the control carries exactly the given use cases (in any order).
    bool containOnlyUseCases(const std::vector<int>& useCases) const;
    const std::vector<int>& getUseCases() const { return m_useCases; }
    void setUseCases(const std::vector<int>& useCases);

    // ---- Host-facing state ----
    int getCursor() const { return m_cursor; }
    void setCursor(int cursor);
    bool getUseScroller() const { return m_useScroller; }
    void setUseScroller(bool use) { m_useScroller = use; }
    bool getRequireScroller() const { return m_requireScroller; }
    void setRequireScroller(bool require) { m_requireScroller = require; }
    bool isContextMenuOpen() const { return m_contextMenuOpen; }
    void setContextMenuOpen(bool open) { m_contextMenuOpen = open; }
    /// Counts; the context's observer hears it.
    void beep();
    int getBeepCount() const { return m_beepCount; }
    /// Asks the host to show a context menu (the context's observer hears it).
    void notifyRightClickMenu(const RJMessageRightClickParam& param, const RJPoint& point);

    /// Runs action after the event being handled, or at the next rjAdvanceTime when none is; an action
    /// still waiting when the control is destroyed does not run.
    void postAction(std::function<void()> action);
    /// A token that turns null when the control is destroyed (for holders of plain pointers).
    std::shared_ptr<RJControl*> obtainLifeToken() const { return m_lifeToken; }

    // ---- Input (see the class comment); true when something consumed the event ----
    bool sendMouseEvent(RJEventType type, const RJControlPoint& point, unsigned eventKeys = RJEventKeyNone);
    bool sendKeyEvent(RJEventType type, int keyCode, unsigned eventKeys = RJEventKeyNone);
    bool sendWheelEvent(const RJControlPoint& point, const RJDoublePoint& delta,
                        unsigned eventKeys = RJEventKeyNone);
    /// Delivers an event already in diagram space (its control and use cases are replaced by this
    /// control's).
    bool deliverEvent(RJEvent event);
    /// The last mouse point (diagram space); key events carry it.
    RJPoint getLastMousePoint() const { return m_lastMousePoint; }
    bool isHandlingEvent() const { return m_dispatchDepth > 0; }

private:
    void notifyZoomChanged(double oldRatio);

    RJContext* m_context = nullptr;
    RJDiagram* m_activeDiagram = nullptr;
    std::shared_ptr<RJObject*> m_activeToken;
    RJSize m_size;
    RJControlRect m_displayRect;
    bool m_hasDisplayRect = false;
    double m_zoomRatio = 1.0;
    RJPoint m_origin;
    std::vector<int> m_useCases;
    int m_cursor = 0;
    bool m_useScroller = true;
    bool m_requireScroller = true;
    bool m_contextMenuOpen = false;
    int m_beepCount = 0;
    int m_dispatchDepth = 0;
    RJPoint m_lastMousePoint;
    std::vector<std::function<void()>> m_postedActions;
    std::shared_ptr<RJControl*> m_lifeToken;
};
