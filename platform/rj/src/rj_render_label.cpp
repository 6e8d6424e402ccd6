/*
 * Paints a label's text clipped to its content rectangle, then the label's children on top.
 */
#include <rj/rj_render.h>

#include <rj/rj_label.h>
#include <rj/rj_painter.h>

void rjPaintLabel(RJPaintConfig* config, RJLabel* label, RJRect dirtyRect)
{
    if (!label)
        return;
    RJRect content = label->getContentRect();
    if (!label->getText().empty() && !rjIsEmptyRect(content))
    {
        RJPainter* painter = rjCreatePainterWithObject(config, label);
        painter->addRect(RJDoubleRect(content));
        painter->clip();
        painter->drawText(label->getText(), label->getTextProperty(), RJDoubleRect(content));
        // The painter was allocated for this text alone and has to be released here.
        rjDestroyPainter(painter);
    }
    // Outside the condition, so a label without text or content area still paints its children.
    rjPaintChildren(config, label, dirtyRect);
}
