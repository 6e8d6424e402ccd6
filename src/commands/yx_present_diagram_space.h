#pragma once

// Private to the library: the use-case space the presentation and ER views share. Ratio 1, the
// source's content rectangle at the view's top-left, centred while the control is larger than it.

#include <rj/rj_geometry.h>

class RJControl;
class RJDiagram;
class RJUseCaseDiagram;

/// (max(floor((cw / zc - r.width) / 2), 0) - r.x, the same for y) for the control's size (cw, ch), its
/// zoom zc and the source's content rectangle r; (0, 0) without a control or source.
RJPoint yxContentViewOrigin(RJDiagram* source, RJControl* control);
/// A source point in the view: point + origin; and back.
inline RJPoint yxContentViewPointFromSource(const RJPoint& point, const RJPoint& origin)
{
    return RJPoint(point.x + origin.x, point.y + origin.y);
}
inline RJPoint yxContentViewPointToSource(const RJPoint& point, const RJPoint& origin)
{
    return RJPoint(point.x - origin.x, point.y - origin.y);
}
/// The view's rectangle becomes (0, 0, max(floor(cw / zc), r.width), max(floor(ch / zc), r.height)) and
/// the context hears of it. Nothing without a control.
void yxSizeContentViewToControl(RJUseCaseDiagram* view, RJDiagram* source, RJControl* control);
