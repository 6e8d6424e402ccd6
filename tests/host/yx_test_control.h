#pragma once

#include <rj/rj_context_observer.h>
#include <rj/rj_control.h>
#include <rj/rj_message_right_click_param.h>

#include <vector>

class RJDiagram;

/// The test host's headless control: an editing canvas (use case 0) of a given size that shows one
/// diagram, as the host's window would. The input helpers take points in diagram space and send them
/// through the control as the window system would (buttons added to their events).
class YXTestControl : public RJControl
{
public:
    /// Registers with the context, carries use case 0 and shows `diagram` (when not null).
    YXTestControl(RJContext* context, RJDiagram* diagram, RJSize size = RJSize(800, 600));
    ~YXTestControl() override;

    /// The control point that shows a diagram point.
    RJControlPoint at(RJPoint point) const { return diagramSpaceToControlSpace(point); }
    /// Left press, drag and release at diagram points (extra event keys added).
    void press(RJPoint point, unsigned keys = RJEventKeyNone);
    void drag(RJPoint point, unsigned keys = RJEventKeyNone);
    void release(RJPoint point, unsigned keys = RJEventKeyNone);
    /// A press, drags through each point, and the release at the last one.
    void dragAlong(RJPoint from, const std::vector<RJPoint>& points, unsigned keys = RJEventKeyNone);
    /// The mouse moved to a diagram point with no button held (hovering).
    void hover(RJPoint point, unsigned keys = RJEventKeyNone);
    /// A right-button press at a diagram point (extra event keys added).
    void rightPress(RJPoint point, unsigned keys = RJEventKeyNone);
    void keyDown(int keyCode, unsigned keys = RJEventKeyNone);
    void keyUp(int keyCode, unsigned keys = RJEventKeyNone);
};

/// Records what a context asks of its host window: context menus and content moves.
class YXTestContextObserver : public RJContextObserver
{
public:
    struct MenuRequest
    {
        RJControl* control;
        void* menuContext;
        /// The kind the menu's builder set.
        int kind;
    };
    void rightClickMenuRequested(RJControl* control, const RJMessageRightClickParam& param,
                                 const RJPoint& point) override;
    void diagramMoved(RJDiagram* diagram, RJControl* control, const RJPoint& offset) override;

    std::vector<MenuRequest> m_menus;
    std::vector<RJPoint> m_moves;
};
