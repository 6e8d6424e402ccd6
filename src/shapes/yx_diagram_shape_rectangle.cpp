/*
 * Draws a plain box by handing the same rectangle path to the base's page and navigator helpers,
 * which do the painting; caption, colours and properties stay with the base.
 */
#include <libyx/shapes/yx_diagram_shape_rectangle.h>

#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

YXDiagramShapeRectangle::YXDiagramShapeRectangle()
    : YXDiagramShapeFigure(YXDiagramObjectType::Rectangle, RJSize(30, 30), RJSize(100, 100), false)
{
}

YXDiagramShapeRectangle::~YXDiagramShapeRectangle() = default;

std::string YXDiagramShapeRectangle::customSerializeTypeID()
{
    return "YXDiagramShapeRectangle";
}

std::string YXDiagramShapeRectangle::obtainDisplayTypeName()
{
    return rjLocalizeString("Rectangle");
}

void YXDiagramShapeRectangle::paintDefault(RJPainter* painter, bool print, double x, double y, double w,
                                           double h)
{
    // The rectangle arrives already inset by the border, so it is used as it is.
    paintFilledOutline(painter, print, [&] { painter->addRect(x, y, w, h); });
}

void YXDiagramShapeRectangle::paintNavigator(RJPainter* painter, double x, double y, double w, double h)
{
    paintNavigatorOutline(painter, [&] { painter->addRect(x, y, w, h); });
}
