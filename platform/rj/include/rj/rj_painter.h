#pragma once

#include <rj/rj_paint_config.h>
#include <rj/rj_text_draw_result.h>
#include <rj/rj_types.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class RJImage;
class RJObject;

/// Line cap codes: 0 butt, 1 round, 2 square.
enum RJLineCapStyle : int
{
    RJLineCapButt = 0,
    RJLineCapRound = 1,
    RJLineCapSquare = 2,
};

/// Line join codes: 0 miter, 1 round, 2 bevel.
enum RJLineJoinStyle : int
{
    RJLineJoinMiter = 0,
    RJLineJoinRound = 1,
    RJLineJoinBevel = 2,
};

/// Dash style codes: 0 solid, 1 dashes (3 × line width on, 2 × off), 2 dots (1 × on, 1 × off).
enum RJLineDashStyle : int
{
    RJLineDashNone = 0,
    RJLineDashDash = 1,
    RJLineDashDot = 2,
};

/// Fill rule codes: 0 non-zero winding, 1 even-odd.
enum RJFillRule : int
{
    RJFillRuleWinding = 0,
    RJFillRuleEvenOdd = 1,
};

/// Draws one object through cairo, in that object's coordinate space (diagram units, y down, angles in
/// degrees from the positive x axis towards the positive y axis, so 90 is the lowest point of a circle).
///
/// State: colour (opaque black), line width 1, cap butt, join miter, solid, winding fill rule, no gradient.
/// saveState/restoreState save and restore the state, the transform and the clip, and keep the current path
/// (the path is not part of the state). An unbalanced restoreState is ignored; states still saved when the
/// painter is destroyed are dropped.
///
/// Robustness: non-finite coordinates, a degenerate scale and an invalid dash pattern are ignored (they
/// are still recorded), so one bad value never disables the rest of a paint pass.
class RJPainter
{
public:
    /// A painter on config's target whose user space is the given map (from the object's space to the
    /// device). Use rjCreatePainterWithObject rather than this constructor.
    RJPainter(RJPaintConfig* config, const RJObject* object, const RJPainterTransform& transform);
    ~RJPainter();
    RJPainter(const RJPainter&) = delete;
    RJPainter& operator=(const RJPainter&) = delete;

    // State.
    void saveState();
    void restoreState();

    // Style.
    void setColor(const RJColor& color);
    RJColor getColor() const;
    void setLineWidth(double width);
    double getLineWidth() const;
    /// RJLineCapStyle code; other values are ignored.
    void setLineCapStyle(int style);
    /// RJLineJoinStyle code; other values are ignored.
    void setLineJoinStyle(int style);
    /// RJLineDashStyle code (clears a dash pattern); other values are ignored.
    void setLineDashStyle(int style);
    /// An explicit dash pattern (on, off, on, ... lengths in user units) starting phase units into it; an
    /// empty pattern means solid.
    void setLineDashPattern(const std::vector<double>& pattern, double phase = 0.0);
    /// RJFillRule code, used by fill and clip; other values are ignored.
    void setFillRule(int rule);

    // Path.
    void newPath();
    void moveTo(double x, double y);
    void moveTo(const RJDoublePoint& p) { moveTo(p.x, p.y); }
    /// A line from the current point; without a current point it only moves there.
    void lineTo(double x, double y);
    void lineTo(const RJDoublePoint& p) { lineTo(p.x, p.y); }
    /// A line by (dx, dy) from the current point; nothing without a current point.
    void relativeLineTo(double dx, double dy);
    void relativeMoveTo(double dx, double dy);
    /// A cubic Bezier curve from the current point with control points (x1, y1), (x2, y2) to (x3, y3).
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void curveTo(const RJDoublePoint& p1, const RJDoublePoint& p2, const RJDoublePoint& p3)
    {
        curveTo(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    }
    void closePath();
    /// A closed rectangle as a subpath of its own; a negative width or height winds it the other way.
    void addRect(double x, double y, double width, double height);
    void addRect(const RJDoubleRect& rect) { addRect(rect.x, rect.y, rect.width, rect.height); }
    /// A segment from (x1, y1) to (x2, y2) as a subpath of its own (not joined to the current point).
    void addLine(double x1, double y1, double x2, double y2);
    void addLine(const RJDoublePoint& p, const RJDoublePoint& q) { addLine(p.x, p.y, q.x, q.y); }
    /// A circular arc around (cx, cy) from startAngle over sweepAngle degrees (negative: the other way; at
    /// most one full turn) as a new subpath. A sweep of 0 only moves to the start point.
    void addArc(double cx, double cy, double radius, double startAngle, double sweepAngle);
    void addArc(const RJDoublePoint& centre, double radius, double startAngle, double sweepAngle)
    {
        addArc(centre.x, centre.y, radius, startAngle, sweepAngle);
    }
    /// The same arc joined to the current point by a straight line.
    void appendArc(double cx, double cy, double radius, double startAngle, double sweepAngle);
    void appendArc(const RJDoublePoint& centre, double radius, double startAngle, double sweepAngle)
    {
        appendArc(centre.x, centre.y, radius, startAngle, sweepAngle);
    }
    /// True when the path has a current point.
    bool hasCurrentPoint() const;
    /// True when user space maps onto the device by a translation of whole pixels at one pixel per unit
    /// (the surface's device scale and offset included): edges at whole units then cover their pixels
    /// wholly or not at all.
    bool mapsUnitsToWholePixels() const;

    // Painting. stroke and fill consume the path, the Preserve forms keep it.
    void stroke();
    void strokePreserve();
    void fill();
    void fillPreserve();
    /// Intersects the clip with the path (fill rule applies) and consumes the path.
    void clip();
    /// Fills the whole clip area with the current source.
    void paint();

    // Transform (applies to what follows; saved with the state).
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    /// Rotation in degrees, positive from the x axis towards the y axis.
    void rotate(double degrees);

    // Linear gradients: begin, add stops, end (the gradient becomes the source of fills and strokes until
    // clearGradient or setColor).
    void beginLinearGradient(double x0, double y0, double x1, double y1);
    void beginLinearGradient(const RJDoublePoint& from, const RJDoublePoint& to)
    {
        beginLinearGradient(from.x, from.y, to.x, to.y);
    }
    /// A stop at offset (0-1, clamped) of the gradient being built; ignored outside begin/end.
    void addGradientColorStop(double offset, const RJColor& color);
    void endLinearGradient();
    /// Back to the plain colour as source.
    void clearGradient();

    // Text. The block is laid out by the framework's text service (RJTextLayoutRequest): with vertical
    // code 4 it wraps at the rectangle's width and starts at its top; codes 0 (top), 1 (bottom) and 2
    // (middle) place the unwrapped block; the horizontal code aligns it (and its lines) in the rectangle.
    // A font degree rotates the block counter-clockwise around its centre. The text is not clipped to the
    // rectangle (callers clip). The path is kept.

    /// Draws text in the property's font and colour. previous is the result of the last drawing of this
    /// text (an empty result the first time): when it still matches, its layout is reused. previous is
    /// updated and returned.
    RJDrawTextResult drawText(const std::string& text, RJTextProperty property, RJDrawTextResult& previous,
                              RJDoubleRect rect);
    /// The same without a kept result.
    RJDrawTextResult drawText(const std::string& text, const RJTextProperty& property, RJDoubleRect rect);
    /// Draws text in font and the painter's current colour; maxLines > 0 keeps at most that many lines (the
    /// last one ellipsized).
    RJDrawTextResult drawText(const std::string& text, const RJFont& font, RJDoubleRect rect,
                              int horizontalAlignment, int verticalAlignment, int maxLines);
    /// What drawText would lay out for text in the property's font, wrapped at maxWidth when it is > 0
    /// (the same numbers as RJLayoutHelper::getTextSize).
    RJDoubleSize getTextSize(const std::string& text, const RJTextProperty& property, double maxWidth = 0.0);

    // Images.
    /// Draws the picture stretched to rect with opacity (0-1); nothing for a null or empty image. The path
    /// is kept.
    void drawImage(const RJImage* image, const RJDoubleRect& rect, double opacity = 1.0);

    /// The object the painter draws for (null when made without one).
    const RJObject* getObject() const { return m_object; }
    RJPaintConfig* getConfig() const { return m_config; }
    /// The cairo context the painter draws into (the pass's target, or a private scratch context).
    cairo_t* getNativeContext() const { return m_cairo; }

private:
    struct State;
    State& state();
    const State& state() const;
    // Painting is hot: nothing is built for the record unless a recorder is there.
    void record(const char* operation, std::initializer_list<double> arguments,
                const std::string& text = std::string());
    void record(const char* operation, const std::vector<double>& arguments, const std::string& text);
    void applySource();
    void applyStrokeStyle();
    void arc(double cx, double cy, double radius, double startAngle, double sweepAngle);
    RJDrawTextResult drawTextBlock(const std::string& text, const RJFont& font, const RJColor& color,
                                   int horizontalAlignment, int verticalAlignment, int maxLines,
                                   const RJDoubleRect& rect, const RJDrawTextResult* previous);

    RJPaintConfig* m_config = nullptr;
    const RJObject* m_object = nullptr;
    cairo_t* m_cairo = nullptr;
    bool m_ownsCairo = false;
    void* m_savedPath = nullptr;
    std::vector<std::unique_ptr<State>> m_states;
    void* m_gradientBuilding = nullptr;
};

/// A new painter for object in config's pass, in the object's own coordinate space: config's transform,
/// then the object's offset in the space of its top-most ancestor (through every parent). Null config
/// gives a painter that draws nowhere. Release it with rjDestroyPainter.
RJPainter* rjCreatePainterWithObject(RJPaintConfig* config, RJObject* object);
/// Destroys a painter (null is ignored). Painters of one pass are destroyed in reverse order of making.
void rjDestroyPainter(RJPainter* painter);
