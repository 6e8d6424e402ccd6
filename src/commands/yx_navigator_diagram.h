#pragma once

// The navigator of a diagram: the overview a navigator control shows, with the visible area of the
// target control marked on it.

#include <libyx/yx_export.h>

#include <rj/rj_use_case_diagram.h>
#include <rj/rj_weak.h>

#include <libyx/foundation/yx_theme_object.h>

/// The overview of a diagram (use case 32): the whole source shrunk into a navigator control, with a
/// frame around the area the target control shows. The workspace makes it through the use-case factory
/// and links it to the view the target control shows.
///
/// Ownership: the framework owns the navigator and the source; both controls are the host's, held as
/// weak handles that read null once the host deletes them (the frame then goes with the target).
class YX_EXPORT YXNavigatorDiagram : public RJUseCaseDiagram, public YXThemeObject
{
public:
    YXNavigatorDiagram(RJContext* context, RJDiagram* source);
    /// Unlinks itself from every canvas, presentation and ER view of the context that follows it.
    ~YXNavigatorDiagram() override;

    /// Stores the control that shows the navigator and marks the layout for verification.
    virtual void setNavigatorControl(RJControl* control);
    /// Stores the control whose visible area is framed and marks the layout for verification.
    virtual void setTargetControl(RJControl* control);
    /// Lays the navigator out at once.
    virtual void refreshVisibleArea();

    /// Unless refreshes are locked: marks the layout for verification and repaints.
    void refresh();
    void lockRefresh() { ++m_refreshLockCount; }
    void unlockRefresh() { --m_refreshLockCount; }
    bool isRefreshLocked() const { return m_refreshLockCount != 0; }

    RJControl* getNavigatorControl() const { return m_navigatorControl.get(); }
    RJControl* getTargetControl() const { return m_targetControl.get(); }
    RJColor getFrameColor() const { return m_frameColor; }

    /// The whole source fits the control: min(cw / W, ch / H) over the source's bounding rectangle (1.0
    /// for an empty source or control: nothing to scale).
    double getUseCaseZoomRatio(RJControl* control) override;
    /// Centres the scaled source along the axis with room to spare.
    RJPoint getUseCaseOrigin(RJControl* control) override;
    /// p -> floor(z (p + o)), s -> ceil(z s), and back: floor(p / z) - o, ceil(s / z).
    RJPoint diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJPoint& point) override;
    RJSize diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJSize& size) override;
    RJPoint useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJPoint& point) override;
    RJSize useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJSize& size) override;

    /// The target's visible area (diagram space, within the source) and the frame drawn around it.
    void customLayout() override;
    /// The source, then the frame.
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;
    /// A left press inside the frame starts dragging it; outside it centres the target's view on the
    /// point. Dragging the frame scrolls the target; the wheel goes to the target control.
    bool mouseMove(RJEvent event) override;
    bool mouseDown(RJEvent event) override;
    bool mouseDragging(RJEvent event) override;
    bool mouseUp(RJEvent event) override;
    bool mouseWheel(RJEvent event) override;
    /// Keys scroll and zoom a presentation that the target shows, with the target control; otherwise
    /// keys, like enter, leave, double click and drop, do nothing (the source's objects never see them).
    bool keyDown(RJEvent event) override;
    bool keyUp(RJEvent event) override;
    bool mouseEnter(RJEvent event) override;
    bool mouseLeave(RJEvent event) override;
    bool mouseDoubleClick(RJEvent event) override;
    bool mouseDrop(RJEvent event) override;

    RJRect getVisibleRect() const { return m_visibleRect; }
    RJDoubleRect getFrameRect() const { return m_frameRect; }

    std::string customSerializeTypeID() override { return "YXNavigatorDiagram"; }

protected:
    /// Canvas, background and viewport frame colours; asserts on a theme other than 0 and 1.
    void addDefaultColors(YXTheme theme) override;
    /// Carries the theme colours into the framework colours and the frame, then repaints.
    void afterApplyTheme() override;

private:
    // The live target control; once the host deleted it, the frame is laid out again (empty) and the
    // pointer counts as off the frame, so that no press, drag or wheel acts through it.
    RJControl* obtainTargetControl();

    RJWeak<RJControl> m_navigatorControl;
    RJWeak<RJControl> m_targetControl;
    RJRect m_visibleRect;
    RJColor m_frameColor = RJColor(0, 0, 0, 1.0);
    RJDoubleRect m_frameRect;
    bool m_isMouseOverFrame = false;
    RJPoint m_dragStartPoint;
    RJPoint m_dragStartOrigin;
    int32_t m_refreshLockCount = 0;
};
