/*
 * Draws a server in one of two ways, chosen by m_shapeStyle: Version1 is a case with a back edge,
 * a button and slots, and any other style is three stacked units with lamps. Page drawing works in
 * groups, each opened by beginGroup and ended by restoreState once its path is painted. It rounds
 * its measures down to whole units, while the navigator uses unrounded ones and leaves out the
 * small details.
 */
#include <libyx/shapes/yx_diagram_shape_server.h>

#include <algorithm>
#include <cmath>

#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

namespace
{
// Equals the default width and height. Below it the navigator inset shrinks in proportion: a width
// of 60 gives 5 * 60 / 100 = 3.
constexpr double kDefaultExtent = 100.0;
constexpr double kNavigatorInset = 5.0;
constexpr double kNavigatorEdgeWidth = 6.0;
} // namespace

YXDiagramShapeServer::YXDiagramShapeServer()
    : YXDiagramShapeFigure(YXDiagramObjectType::Server, RJSize(50, 50), RJSize(100, 100), true)
{
    // The stacked units are the default drawing.
    m_shapeStyle = YXDiagramShapeStyle::Version2;
}

YXDiagramShapeServer::~YXDiagramShapeServer() = default;

std::string YXDiagramShapeServer::customSerializeTypeID()
{
    return "YXDiagramShapeServer";
}

std::string YXDiagramShapeServer::obtainDisplayTypeName()
{
    return rjLocalizeString("Server");
}

std::set<int> YXDiagramShapeServer::obtainNamePositions()
{
    // Leaves out the Center that the base offers, so the host proposes only places above or below
    // the figure.
    return {static_cast<int>(RJPosition::Top), static_cast<int>(RJPosition::Bottom)};
}

YXProperty YXDiagramShapeServer::obtainShapeStyleProperty()
{
    return YXProperty::ShapeServerStyle;
}

YXDiagramShapeStyle YXDiagramShapeServer::mapShapeStyle(int value)
{
    return value == 0 ? YXDiagramShapeStyle::Version1 : YXDiagramShapeStyle::Version2;
}

namespace
{
// Opens a group of the server drawing: its own state, the rectangle's origin, round caps.
void beginGroup(RJPainter* painter, double x, double y)
{
    painter->saveState();
    // With the origin moved first, callers round sizes alone, and the rounding does not depend on
    // where the object stands. The caller must paint its path and then call restoreState.
    painter->translate(x, y);
    painter->setLineCapStyle(RJLineCapRound);
}
} // namespace

void YXDiagramShapeServer::paintDefault(RJPainter* painter, bool print, double x, double y, double w,
                                        double h)
{
    using std::floor;
    if (m_shapeStyle == YXDiagramShapeStyle::Version1)
    {
        // The smaller of the two measures keeps the button a circle that fits both ways: 18 at 100
        // x 100.
        const double c = std::min(floor(0.18 * w), floor(0.18 * h));
        // The back edge.
        beginGroup(painter, x, y);
        painter->moveTo(floor(w / 4), 0);
        painter->lineTo(w, 0);
        painter->lineTo(w, floor(0.9 * h));
        paintDefaultStroke(painter, print);
        painter->restoreState();
        // The case.
        beginGroup(painter, x, y);
        // At 100 x 100 the case starts at y 5 and is 93 wide and 95 high, leaving room for the
        // back edge above and to the right. It is painted before the button and slots, which its
        // fill would otherwise cover.
        painter->addRect(0, floor(0.05 * h), floor(56 * w / 60), floor(0.95 * h));
        paintDefaultFill(painter, print);
        paintDefaultStroke(painter, print);
        painter->restoreState();
        // The button.
        beginGroup(painter, x, y);
        painter->appendArc(floor(28 * w / 60), floor(0.75 * h), c, 0, 360);
        paintDefaultStroke(painter, print);
        painter->restoreState();
        // The slots.
        beginGroup(painter, x, y);
        painter->addLine(floor(w / 6), floor(0.21 * h), floor(47 * w / 60), floor(0.21 * h));
        painter->addLine(floor(w / 6), floor(0.3 * h), floor(32 * w / 60), floor(0.3 * h));
        paintDefaultStroke(painter, print);
        painter->restoreState();
        return;
    }
    const double gap = floor(0.04545454545 * h);
    // Solves 3 units + 2 gaps = h for the unit. For h = 100 the gap is 4 and the unit floor(104 /
    // 3 - 4) = 30, so the units start at 0, 34 and 68 and end at 98; rounding leaves the last 2
    // free.
    const double unit = floor((gap + h) / 3 - gap);
    const double lamp = std::min(floor(0.03488372 * w), floor(0.0454545454545 * h));
    beginGroup(painter, x, y);
    for (int i = 0; i < 3; ++i)
        painter->addRect(0, i * (unit + gap), w, unit);
    paintDefaultFill(painter, print);
    paintDefaultStroke(painter, print);
    painter->restoreState();
    beginGroup(painter, x, y);
    for (int i = 0; i < 3; ++i)
    {
        // The middle of each unit, shared by its line and its lamp: 15, 49 and 83 for h = 100.
        const double yc = floor(unit / 2) + i * (unit + gap);
        painter->addLine(floor(0.116279 * w), yc, floor(0.55232558139 * w), yc);
        painter->addArc(floor(0.86 * w), yc, lamp, 0, 360);
    }
    paintDefaultStroke(painter, print);
    painter->restoreState();
}

void YXDiagramShapeServer::paintNavigator(RJPainter* painter, double x, double y, double w, double h)
{
    if (m_shapeStyle == YXDiagramShapeStyle::Version1)
    {
        // The inset of the case shrinks in proportion below the default size.
        const double sw = kDefaultExtent <= w ? kNavigatorInset : kNavigatorInset * w / kDefaultExtent;
        const double sh = kDefaultExtent <= h ? kNavigatorInset : kNavigatorInset * h / kDefaultExtent;
        // The larger top inset wins: at h = 100 that is 5 over 4.7, at h = 200 it is 9.7 over 5.
        painter->addRect(x + 4, y + 10 + std::max(0.05 * (h - 6), sh),
                         std::min(56 * (w - 6) / 60, w - sw - 6), std::min(0.95 * (h - 6), h - sh - 6));
        paintNavigatorFill(painter);
        painter->saveState();
        painter->setLineWidth(kNavigatorEdgeWidth);
        painter->moveTo(x + 4 + 0.18 * w, y + 7);
        painter->lineTo(x + w + 1, y + 7);
        painter->lineTo(x + w + 1, y + 4 + 0.94 * h);
        painter->stroke();
        painter->restoreState();
        return;
    }
    const double inner = h - 8;
    const double gap = 0.04545454545 * inner;
    // The same equation without rounding, inside a margin of 4: for h = 100 three units of 27.88
    // and two gaps of 4.18 fill the 92 exactly.
    const double unit = (inner + gap) / 3 - gap;
    for (int i = 0; i < 3; ++i)
        painter->addRect(x + 4, y + 4 + i * (unit + gap), w - 8, unit);
    paintNavigatorFill(painter);
}
