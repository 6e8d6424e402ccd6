#include <libyx/foundation/yx_unknown_object.h>

#include <rj/rj_painter.h>

#include <algorithm>

namespace
{
const RJColor kIconFillColor(231, 234, 238, 1.0);
const RJColor kIconInkColor(83, 90, 96, 1.0);
const RJColor kIconFrameColor(117, 129, 139, 1.0);
} // namespace

YXUnknownObject::YXUnknownObject()
{
    setHighlightable(true);
}

void YXUnknownObject::paint(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    if (painter == nullptr)
        return;
    const RJRect bounds = getBoundingRect();
    const double x = bounds.x;
    const double y = bounds.y;
    const double w = bounds.width;
    const double h = bounds.height;

    painter->saveState();
    painter->newPath();
    painter->addRect(x, y, w, h);
    painter->clip();
    painter->newPath();
    painter->addRect(x, y, w, h);
    painter->setColor(kIconFillColor);
    painter->fill();

    if (w > 0.0 && h > 0.0)
    {
        const double s = std::max(w, h) / 6.0;
        const double lineWidth = s / 1.5;
        painter->setLineWidth(lineWidth);
        painter->setLineCapStyle(RJLineCapButt);
        painter->setColor(kIconInkColor);
        // The mark is drawn around its own origin, squeezed along the longer side so that it stays round.
        painter->saveState();
        painter->translate(x + w * 0.5, y + h / 2.5);
        painter->scale(std::min(w / h, 1.0), std::min(h / w, 1.0));
        // The hook: the upper half circle, then down into the stem.
        painter->newPath();
        painter->addArc(0.0, 0.0, s, -180.0, 180.0);
        painter->curveTo(s, s, 0.0, 0.5 * s, 0.0, 1.5 * s);
        painter->stroke();
        // The dot.
        painter->newPath();
        painter->addArc(0.0, 2.25 * s, lineWidth / 1.5, 0.0, 360.0);
        painter->fill();
        painter->restoreState();
    }
    painter->restoreState();

    // The frame: a fine dashed outline; a side below 2 units draws as a line.
    painter->saveState();
    painter->setLineWidth(1.0);
    painter->setColor(kIconFrameColor);
    painter->setLineDashPattern({4.5, 0.9}, -1.5);
    painter->setLineJoinStyle(RJLineJoinRound);
    painter->newPath();
    painter->addRect(x, y, w < 2.0 ? 0.0 : w, h < 2.0 ? 0.0 : h);
    painter->stroke();
    painter->restoreState();
    rjDestroyPainter(painter);
}
