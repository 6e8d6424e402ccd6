#pragma once

#include <rj/rj_geometry.h>

class RJControl;
class RJDiagram;
struct RJHintInfo;
struct RJMessageRightClickParam;

/// What a host hears from a context: everything a window system would do with the framework's requests.
/// Every method does nothing by default.
class RJContextObserver
{
public:
    virtual ~RJContextObserver() = default;
    /// The area (diagram space) of diagram needs repainting: in every control that shows it, also through a
    /// use-case diagram of it (RJContext::getControlsWithDiagram lists them; the view's conversions map the
    /// area into the view).
    virtual void repaintRequested(RJDiagram* diagram, const RJRect& rect) { (void)diagram, (void)rect; }
    /// The whole of diagram needs repainting (RJContext::repaint(diagram), notifyFullScreenDirtyRect).
    virtual void fullRepaintRequested(RJDiagram* diagram) { (void)diagram; }
    virtual void cursorChanged(RJControl* control, int cursor) { (void)control, (void)cursor; }
    /// The content of diagram moved by offset in control (the control's origin already moved).
    virtual void diagramMoved(RJDiagram* diagram, RJControl* control, const RJPoint& offset)
    {
        (void)diagram, (void)control, (void)offset;
    }
    virtual void diagramSizeChanged(RJDiagram* diagram) { (void)diagram; }
    virtual void rightClickMenuRequested(RJControl* control, const RJMessageRightClickParam& param,
                                         const RJPoint& point)
    {
        (void)control, (void)param, (void)point;
    }
    virtual void beeped(RJControl* control) { (void)control; }
    /// A hint shown at point (diagram space) in control (null when the event had none), or hidden (info
    /// null).
    virtual void hintChanged(RJControl* control, const RJHintInfo* info, const RJPoint& point)
    {
        (void)control, (void)info, (void)point;
    }
};
