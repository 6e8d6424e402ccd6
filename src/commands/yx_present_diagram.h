#pragma once

// The presentation view of a diagram: the full-screen use-case view a control shows during a
// presentation, with its own zoom.

#include <libyx/yx_export.h>

#include <rj/rj_use_case_diagram.h>

#include <libyx/canvas/yx_diagram_zoom_mode.h>

#include <functional>
#include <memory>
#include <vector>

class YXDiagram;
class YXNavigatorDiagram;
struct YXMenuContext;

/// The presentation view of a diagram (use case 33): the source shown full-screen with the hand tool,
/// its own zoom modes and menus. The workspace makes it through the use-case factory; the source sets it
/// up each time the view becomes active in a control.
class YX_EXPORT YXPresentDiagram : public RJUseCaseDiagram
{
public:
    YXPresentDiagram(RJContext* context, RJDiagram* source);
    ~YXPresentDiagram() override;

    /// The source as a canvas; null when the source is another kind of diagram.
    YXDiagram* getSourceYXDiagram() const { return m_sourceDiagram; }

    YXNavigatorDiagram* getNavigator() const { return m_navigator; }
    void setNavigator(YXNavigatorDiagram* navigator) { m_navigator = navigator; }

    YXDiagramZoomMode getZoomMode() const { return m_zoomMode; }
    /// Changes the presentation's mode (mirrored into the source, so that the next presentation starts in
    /// it) and applies it; leaving Fill or Fit for Ratio the first time brings back the point that was
    /// centred when the fitting mode was chosen. Nothing without a presentation control.
    void setZoomMode(YXDiagramZoomMode mode);
    /// Applies the presentation's mode to the control: Fill and Fit against the source's content
    /// rectangle (an empty one changes nothing), Ratio the view's own ratio. Nothing for a null control.
    void updateZoomRatio(RJControl* control);
    /// The first control that shows this view as a presentation; null when none does.
    RJControl* obtainPresentControl() const;
    /// The presentation's zoom menu (as the diagram's, against the presentation control's scale) and its
    /// right-click menu ("Actual Size", "Scale to Fill", "Scale to Fit", "-", "Exit Preview"), built into
    /// the view's menu context and shown with kind 32 when an event is given.
    void constructZoomMenu(RJObject* target, RJEvent* event, RJObject* sender);
    void constructRightClickMenu(RJObject* target, RJEvent* event, RJObject* sender);
    /// Sets whether the next mode change saves the centre first (a presentation started in Fill or Fit).
    void setRestoreCentre(bool restore) { m_restoreCentre = restore; }
    /// Set while a zoom change of the view's own is being applied; a manual zoom then keeps the mode.
    bool isZoomModeLocked() const { return m_isZoomModeLocked; }
    void setZoomModeLocked(bool locked) { m_isZoomModeLocked = locked; }
    double getZoomRatio() const { return m_zoomRatio; }

    /// Run when the presentation ends.
    void setExitCallback(std::function<void()> callback) { m_exitCallback = std::move(callback); }
    const std::function<void()>& getExitCallback() const { return m_exitCallback; }

    /// The presentation value handed over by the source diagram.
    int getPresentationValue() const { return m_presentationValue; }
    void setPresentationValue(int value) { m_presentationValue = value; }

    /// The view's own menu context (owned).
    YXMenuContext* getMenuContext() const { return m_menuContext.get(); }

    std::string customSerializeTypeID() override { return "YXPresentDiagram"; }

private:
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
    std::unique_ptr<YXMenuContext> m_menuContext;
    std::vector<RJObject*> m_modelAssistants;
    YXDiagram* m_sourceDiagram = nullptr;
    YXNavigatorDiagram* m_navigator = nullptr;
    std::function<void()> m_exitCallback;
    int m_presentationValue = 0;
};
