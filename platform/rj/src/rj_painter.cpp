/*
 * Draws paths, text and images through a cairo context and mirrors the calls to an optional
 * recorder. A drawing call is recorded before its arguments are checked, so the log also holds
 * calls that are then dropped; non-finite numbers are kept away from cairo because an invalid
 * matrix puts the context into a lasting error state. A stack of State objects grows and shrinks
 * in step with cairo_save and cairo_restore, and its top is the current state. Colour, cap, join
 * and fill rule reach cairo at once, while line width and dashes wait in State until a stroke. The
 * context is either borrowed from the config and handed back by the destructor, or a private
 * scratch one.
 */
#include <rj/rj_painter.h>

#include <rj/rj_image.h>
#include <rj/rj_layout_helper.h>
#include <rj/rj_painter_recorder.h>
#include <rj/rj_text_service.h>

#include "rj_cairo_path_keeper.h"
#include "rj_text_block.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// The part of the graphics state that must be read back, recorded or applied late. Line cap and
// join are absent because cairo's own save and restore carry them.
struct RJPainter::State
{
    RJColor color;
    double lineWidth = 1.0;
    int dashStyle = RJLineDashNone;
    // A non-empty pattern takes precedence over dashStyle when a stroke is made.
    std::vector<double> dashPattern;
    double dashPhase = 0.0;
    int fillRule = RJFillRuleWinding;
    // One owned reference, or null when the plain colour is the source.
    cairo_pattern_t* gradient = nullptr;

    State() = default;
    // The copy takes its own reference to the gradient, so popping a saved state releases that
    // reference and leaves the gradient of the state below alive.
    State(const State& other)
        : color(other.color), lineWidth(other.lineWidth), dashStyle(other.dashStyle),
          dashPattern(other.dashPattern), dashPhase(other.dashPhase), fillRule(other.fillRule),
          gradient(other.gradient ? cairo_pattern_reference(other.gradient) : nullptr)
    {
    }
    // A memberwise assignment would copy the gradient pointer without a new reference, and two
    // destructors would then release the same one.
    State& operator=(const State&) = delete;
    ~State() { replaceGradient(nullptr); }

    /// Takes over pattern (null for none) as the gradient, releasing the one before.
    void replaceGradient(cairo_pattern_t* pattern)
    {
        // This gives up one reference; cairo holds another while the pattern is the context's
        // source. The old gradient goes before the new one is stored, so passing the pattern
        // already held needs an extra reference.
        if (gradient)
            cairo_pattern_destroy(gradient);
        gradient = pattern;
    }
};

namespace
{
bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// color's channels as cairo takes them: each in [0, 1], a non-finite alpha opaque.
struct CairoColor
{
    double r, g, b, a;
};

CairoColor cairoColor(const RJColor& color)
{
    // For example, 51 gives 0.2, while 300 is clamped to 255 and gives 1.0.
    auto channel = [](int v) { return std::clamp(v, 0, 255) / 255.0; };
    return {channel(color.r), channel(color.g), channel(color.b),
            std::isfinite(color.a) ? std::clamp(color.a, 0.0, 1.0) : 1.0};
}

void setSourceColor(cairo_t* cr, const RJColor& color)
{
    const CairoColor c = cairoColor(color);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}
} // namespace

RJPainter::RJPainter(RJPaintConfig* config, const RJObject* object, const RJPainterTransform& transform)
    : m_config(config), m_object(object)
{
    // The base state has to exist before applySource below, which reads the top of the stack.
    m_states.push_back(std::make_unique<State>());
    cairo_matrix_t matrix;
    // cairo expects the order xx, yx, xy, yy, so yx comes before xy here.
    cairo_matrix_init(&matrix, transform.xx, transform.yx, transform.xy, transform.yy, transform.x0,
                      transform.y0);
    cairo_t* target = config ? config->getTarget() : nullptr;
    if (target && cairo_status(target) == CAIRO_STATUS_SUCCESS && transform.isInvertible())
    {
        m_cairo = target;
        // Matched by the last cairo_restore in the destructor, not by an entry in m_states;
        // restoreState therefore must not undo it.
        cairo_save(m_cairo);
        // The caller's path survives this painter: it is set aside now and put back on destruction.
        m_savedPath = cairo_copy_path(m_cairo);
        // cairo_save does not cover the path, so without this the caller's path would become part
        // of the first fill or stroke.
        cairo_new_path(m_cairo);
        // This replaces the caller's matrix instead of multiplying it. It comes after the path
        // copy because cairo copies paths in user coordinates, and the destructor appends the copy
        // once the caller's matrix is back.
        cairo_set_matrix(m_cairo, &matrix);
    }
    else
    {
        // No target (recording only) or a map that collapses the object: draw into a private scratch
        // context so every operation still has well-defined state and text metrics.
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        m_cairo = cairo_create(scratch);
        // The context holds its own reference to the surface, so it becomes the sole owner and
        // cairo_destroy frees both.
        cairo_surface_destroy(scratch);
        m_ownsCairo = true;
    }
    // A borrowed context may carry the caller's settings, so these are reset to match a fresh
    // State. The caller's clip is left in place and still limits the drawing.
    cairo_set_operator(m_cairo, CAIRO_OPERATOR_OVER);
    cairo_set_line_width(m_cairo, 1.0);
    cairo_set_line_cap(m_cairo, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(m_cairo, CAIRO_LINE_JOIN_MITER);
    cairo_set_dash(m_cairo, nullptr, 0, 0.0);
    cairo_set_fill_rule(m_cairo, CAIRO_FILL_RULE_WINDING);
    applySource();
}

RJPainter::~RJPainter()
{
    // A gradient that was begun but not ended belongs to no State and has to be released here.
    if (m_gradientBuilding)
        cairo_pattern_destroy(static_cast<cairo_pattern_t*>(m_gradientBuilding));
    // Unwinds saveState calls that had no restoreState. After two of them the stack holds three
    // states, so this restores twice and leaves the constructor's own save for the end.
    while (m_states.size() > 1)
    {
        cairo_restore(m_cairo);
        m_states.pop_back();
    }
    if (m_ownsCairo)
    {
        cairo_destroy(m_cairo);
        return;
    }
    // Restoring does not bring back the old path, so this painter's leftovers are dropped first.
    cairo_new_path(m_cairo);
    cairo_restore(m_cairo);
    auto* path = static_cast<cairo_path_t*>(m_savedPath);
    if (path)
    {
        // A failed copy comes back as a path object with an error status; it is not appended but
        // still has to be destroyed.
        if (path->status == CAIRO_STATUS_SUCCESS)
            cairo_append_path(m_cairo, path);
        cairo_path_destroy(path);
    }
}

RJPainter::State& RJPainter::state()
{
    // The stack is not empty here: the constructor pushes one state and restoreState refuses to
    // pop the last.
    return *m_states.back();
}
const RJPainter::State& RJPainter::state() const
{
    return *m_states.back();
}

void RJPainter::record(const char* operation, std::initializer_list<double> arguments, const std::string& text)
{
    // Checked here as well as in the overload below, so that no vector is built when nothing is
    // recording.
    if (m_config && m_config->getRecorder())
        record(operation, std::vector<double>(arguments), text);
}

void RJPainter::record(const char* operation, const std::vector<double>& arguments, const std::string& text)
{
    RJPaintRecorder* recorder = m_config ? m_config->getRecorder() : nullptr;
    if (!recorder)
        return;
    RJPaintRecord entry;
    entry.object = m_object;
    entry.operation = operation;
    entry.arguments = arguments;
    entry.text = text;
    // Callers record before they change anything, so these fields show the state before the
    // operation: a setColor entry has the new colour in its arguments and the old one here.
    entry.color = state().color;
    entry.lineWidth = state().lineWidth;
    entry.fillRule = state().fillRule;
    entry.gradient = state().gradient != nullptr;
    recorder->record(std::move(entry));
}

void RJPainter::applySource()
{
    // A gradient wins over the colour, which stays stored and returns when the gradient is
    // cleared.
    if (state().gradient)
        cairo_set_source(m_cairo, state().gradient);
    else
        setSourceColor(m_cairo, state().color);
}

// Runs just before a stroke because the built-in dash lengths depend on the line width, which may
// change after the style was chosen.
void RJPainter::applyStrokeStyle()
{
    const State& s = state();
    cairo_set_line_width(m_cairo, std::max(0.0, s.lineWidth));
    std::vector<double> dashes;
    double phase = 0.0;
    if (!s.dashPattern.empty())
    {
        dashes = s.dashPattern;
        phase = s.dashPhase;
    }
    else if (s.dashStyle == RJLineDashDash)
    {
        // Dashes grow with the line but not below a width of 1: width 2 gives 6 on and 4 off,
        // width 0.5 gives 3 on and 2 off.
        double w = std::max(s.lineWidth, 1.0);
        dashes = {3.0 * w, 2.0 * w};
    }
    else if (s.dashStyle == RJLineDashDot)
    {
        // Equal marks and gaps, so width 4 gives 4 on and 4 off.
        double w = std::max(s.lineWidth, 1.0);
        dashes = {w, w};
    }
    // cairo puts the whole context into an error state for a negative or all-zero pattern: draw solid.
    bool valid =
        std::all_of(dashes.begin(), dashes.end(), [](double d) { return std::isfinite(d) && d >= 0.0; }) &&
        std::any_of(dashes.begin(), dashes.end(), [](double d) { return d > 0.0; }) && std::isfinite(phase);
    // For a solid line the list is empty: all_of holds but any_of does not, so it takes the else
    // branch. That branch must clear the dashes, since those of an earlier stroke stay set in the
    // context.
    if (valid)
        cairo_set_dash(m_cairo, dashes.data(), static_cast<int>(dashes.size()), phase);
    else
        cairo_set_dash(m_cairo, nullptr, 0, 0.0);
}

void RJPainter::saveState()
{
    record("saveState", {});
    cairo_save(m_cairo);
    // Copies the current top, so the new state starts out equal to the old one; this push and the
    // cairo_save above must stay paired.
    m_states.push_back(std::make_unique<State>(state()));
}

void RJPainter::restoreState()
{
    record("restoreState", {});
    // A surplus call is recorded but otherwise ignored, which protects the base state and the
    // constructor's cairo_save.
    if (m_states.size() <= 1)
        return;
    // This also brings back the source, cap, join and fill rule, so applySource need not be called
    // again.
    cairo_restore(m_cairo);
    m_states.pop_back();
}

void RJPainter::setColor(const RJColor& color)
{
    record("setColor", {double(color.r), double(color.g), double(color.b), color.a});
    state().color = color;
    // Without this the gradient would remain the source and the new colour would not show.
    state().replaceGradient(nullptr);
    applySource();
}

RJColor RJPainter::getColor() const
{
    return state().color;
}

void RJPainter::setLineWidth(double width)
{
    record("setLineWidth", {width});
    // A non-finite width keeps the previous one. A negative width is stored as given and treated
    // as 0 when stroking.
    if (std::isfinite(width))
        state().lineWidth = width;
}

double RJPainter::getLineWidth() const
{
    return state().lineWidth;
}

void RJPainter::setLineCapStyle(int style)
{
    record("setLineCapStyle", {double(style)});
    // The style number is the index: 0 butt, 1 round, 2 square. Other values leave the cap
    // unchanged.
    static const cairo_line_cap_t caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
    if (style >= 0 && style <= 2)
        cairo_set_line_cap(m_cairo, caps[style]);
}

void RJPainter::setLineJoinStyle(int style)
{
    record("setLineJoinStyle", {double(style)});
    static const cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND,
                                              CAIRO_LINE_JOIN_BEVEL};
    if (style >= 0 && style <= 2)
        cairo_set_line_join(m_cairo, joins[style]);
}

void RJPainter::setLineDashStyle(int style)
{
    record("setLineDashStyle", {double(style)});
    if (style < 0 || style > 2)
        return;
    state().dashStyle = style;
    // An explicit pattern would override the style just chosen, so it is dropped together with its
    // phase.
    state().dashPattern.clear();
    state().dashPhase = 0.0;
}

void RJPainter::setLineDashPattern(const std::vector<double>& pattern, double phase)
{
    // The phase is recorded as the last argument: pattern 4, 2 with phase 1 gives 4, 2, 1. The
    // early check avoids that copy when nothing is recording.
    if (m_config && m_config->getRecorder())
    {
        std::vector<double> arguments = pattern;
        arguments.push_back(phase);
        record("setLineDashPattern", arguments, std::string());
    }
    // Stored unchecked, since applyStrokeStyle rejects unusable patterns. An empty pattern puts
    // the dash style back in force.
    state().dashPattern = pattern;
    state().dashPhase = phase;
}

void RJPainter::setFillRule(int rule)
{
    record("setFillRule", {double(rule)});
    if (rule != RJFillRuleWinding && rule != RJFillRuleEvenOdd)
        return;
    // Kept here for the recorder's entries; cairo gets its own copy for filling and clipping.
    state().fillRule = rule;
    cairo_set_fill_rule(m_cairo,
                        rule == RJFillRuleEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

void RJPainter::newPath()
{
    record("newPath", {});
    cairo_new_path(m_cairo);
}

void RJPainter::moveTo(double x, double y)
{
    record("moveTo", {x, y});
    // When a move is dropped the current point stays where it was, so a following lineTo continues
    // from there.
    if (finite({x, y}))
        cairo_move_to(m_cairo, x, y);
}

void RJPainter::lineTo(double x, double y)
{
    record("lineTo", {x, y});
    // Without a current point cairo treats this as a move, so no guard like the one in
    // relativeLineTo is needed.
    if (finite({x, y}))
        cairo_line_to(m_cairo, x, y);
}

void RJPainter::relativeLineTo(double dx, double dy)
{
    record("relativeLineTo", {dx, dy});
    // cairo fails the whole context on a relative step without a current point.
    if (finite({dx, dy}) && cairo_has_current_point(m_cairo))
        cairo_rel_line_to(m_cairo, dx, dy);
}

void RJPainter::relativeMoveTo(double dx, double dy)
{
    record("relativeMoveTo", {dx, dy});
    // The same need for a current point as in relativeLineTo.
    if (finite({dx, dy}) && cairo_has_current_point(m_cairo))
        cairo_rel_move_to(m_cairo, dx, dy);
}

void RJPainter::curveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    record("curveTo", {x1, y1, x2, y2, x3, y3});
    if (finite({x1, y1, x2, y2, x3, y3}))
        cairo_curve_to(m_cairo, x1, y1, x2, y2, x3, y3);
}

void RJPainter::closePath()
{
    record("closePath", {});
    cairo_close_path(m_cairo);
}

void RJPainter::addRect(double x, double y, double width, double height)
{
    record("addRect", {x, y, width, height});
    if (finite({x, y, width, height}))
        cairo_rectangle(m_cairo, x, y, width, height);
}

void RJPainter::addLine(double x1, double y1, double x2, double y2)
{
    record("addLine", {x1, y1, x2, y2});
    if (!finite({x1, y1, x2, y2}))
        return;
    cairo_move_to(m_cairo, x1, y1);
    cairo_line_to(m_cairo, x2, y2);
}

// Shared by addArc and appendArc, which do the recording, so an arc is logged once. Angles are in
// degrees and the sweep is relative to the start.
void RJPainter::arc(double cx, double cy, double radius, double startAngle, double sweepAngle)
{
    if (!finite({cx, cy, radius, startAngle, sweepAngle}))
        return;
    // At most one full turn either way, so 720 becomes 360.
    sweepAngle = std::clamp(sweepAngle, -360.0, 360.0);
    double from = radians(startAngle);
    double to = radians(startAngle + sweepAngle);
    double r = std::max(radius, 0.0);
    // The sign has to choose the function, because cairo_arc moves the end angle forward until it
    // passes the start. From 90 with a sweep of -90, cairo_arc would run the long way from 90 to
    // 360 instead of back to 0.
    if (sweepAngle >= 0.0)
        cairo_arc(m_cairo, cx, cy, r, from, to);
    else
        cairo_arc_negative(m_cairo, cx, cy, r, from, to);
}

void RJPainter::addArc(double cx, double cy, double radius, double startAngle, double sweepAngle)
{
    record("addArc", {cx, cy, radius, startAngle, sweepAngle});
    // Drops the current point, so no line joins the earlier path to the start of the arc.
    cairo_new_sub_path(m_cairo);
    arc(cx, cy, radius, startAngle, sweepAngle);
}

void RJPainter::appendArc(double cx, double cy, double radius, double startAngle, double sweepAngle)
{
    record("appendArc", {cx, cy, radius, startAngle, sweepAngle});
    // The current point is kept, so cairo draws a line from it to the start of the arc.
    arc(cx, cy, radius, startAngle, sweepAngle);
}

bool RJPainter::hasCurrentPoint() const
{
    return cairo_has_current_point(m_cairo);
}

bool RJPainter::mapsUnitsToWholePixels() const
{
    // The scratch context has no destination pixels to line up with.
    if (m_ownsCairo)
        return false;
    cairo_matrix_t m;
    cairo_get_matrix(m_cairo, &m);
    double scaleX = 1.0;
    double scaleY = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    cairo_surface_t* surface = cairo_get_target(m_cairo);
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    // The finite test matters because infinity equals its own floor.
    const auto whole = [](double v) { return std::isfinite(v) && v == std::floor(v); };
    // Exact comparisons are intended: an offset of 10 passes, while 10.5, a scale of 2 or any
    // rotation fails. The answer holds for the current transform and can change after translate,
    // scale or rotate.
    return m.xx == 1.0 && m.yy == 1.0 && m.xy == 0.0 && m.yx == 0.0 && scaleX == 1.0 && scaleY == 1.0 &&
           whole(m.x0) && whole(m.y0) && whole(offsetX) && whole(offsetY);
}

void RJPainter::stroke()
{
    record("stroke", {});
    applyStrokeStyle();
    // Consumes the path; strokePreserve keeps it for a further fill or stroke.
    cairo_stroke(m_cairo);
}

void RJPainter::strokePreserve()
{
    record("strokePreserve", {});
    applyStrokeStyle();
    cairo_stroke_preserve(m_cairo);
}

void RJPainter::fill()
{
    record("fill", {});
    // Needs no setup, because source and fill rule were sent to cairo when they were set. The path
    // is consumed.
    cairo_fill(m_cairo);
}

void RJPainter::fillPreserve()
{
    record("fillPreserve", {});
    cairo_fill_preserve(m_cairo);
}

void RJPainter::clip()
{
    record("clip", {});
    // Intersects the current clip with the path and consumes the path. The clip can only shrink
    // this way; restoreState brings back the wider one.
    cairo_clip(m_cairo);
}

void RJPainter::paint()
{
    record("paint", {});
    cairo_paint(m_cairo);
}

void RJPainter::translate(double dx, double dy)
{
    record("translate", {dx, dy});
    // Affects points added from now on; those already in the path keep their place.
    if (finite({dx, dy}))
        cairo_translate(m_cairo, dx, dy);
}

void RJPainter::scale(double sx, double sy)
{
    record("scale", {sx, sy});
    // A zero scale would make the matrix singular, which cairo treats as a fatal error of the context.
    if (finite({sx, sy}) && std::fabs(sx) > 1e-12 && std::fabs(sy) > 1e-12)
        cairo_scale(m_cairo, sx, sy);
}

void RJPainter::rotate(double degrees)
{
    record("rotate", {degrees});
    if (std::isfinite(degrees))
        cairo_rotate(m_cairo, radians(degrees));
}

void RJPainter::beginLinearGradient(double x0, double y0, double x1, double y1)
{
    record("beginLinearGradient", {x0, y0, x1, y1});
    // An unfinished gradient is discarded even when the new coordinates turn out to be unusable.
    // In that case nothing is being built, and later stops and endLinearGradient do nothing.
    if (m_gradientBuilding)
        cairo_pattern_destroy(static_cast<cairo_pattern_t*>(m_gradientBuilding));
    m_gradientBuilding = nullptr;
    if (!finite({x0, y0, x1, y1}))
        return;
    // The stops' line is in user space: cairo locks the current transform in when endLinearGradient makes
    // the gradient the source.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    m_gradientBuilding = pattern;
}

void RJPainter::addGradientColorStop(double offset, const RJColor& color)
{
    record("addGradientColorStop", {offset, double(color.r), double(color.g), double(color.b), color.a});
    if (!m_gradientBuilding || !std::isfinite(offset))
        return;
    const CairoColor c = cairoColor(color);
    cairo_pattern_add_color_stop_rgba(static_cast<cairo_pattern_t*>(m_gradientBuilding),
                                      std::clamp(offset, 0.0, 1.0), c.r, c.g, c.b, c.a);
}

void RJPainter::endLinearGradient()
{
    record("endLinearGradient", {});
    if (!m_gradientBuilding)
        return;
    // The reference moves into the state, so the pointer is cleared below without a destroy;
    // releasing it there too would free a gradient still in use.
    state().replaceGradient(static_cast<cairo_pattern_t*>(m_gradientBuilding));
    m_gradientBuilding = nullptr;
    applySource();
}

void RJPainter::clearGradient()
{
    record("clearGradient", {});
    state().replaceGradient(nullptr);
    applySource();
}

RJDrawTextResult RJPainter::drawTextBlock(const std::string& text, const RJFont& font, const RJColor& color,
                                          int horizontalAlignment, int verticalAlignment, int maxLines,
                                          const RJDoubleRect& rect, const RJDrawTextResult* previous)
{
    record("drawText",
           {rect.x, rect.y, rect.width, rect.height, double(horizontalAlignment), double(verticalAlignment),
            double(font.fontSize), double(color.r), double(color.g), double(color.b), color.a},
           text);
    // The rectangle's width is passed on just for the wrapped alignment and when positive;
    // otherwise 0 is passed. A negative maxLines becomes 0.
    const RJTextBlockView block{text, font, horizontalAlignment,
                                verticalAlignment == RJTextAlignTopWrapped && rect.width > 0.0 ? rect.width : 0.0,
                                std::max(maxLines, 0)};
    RJTextBlockCalls calls(block);
    RJDoubleSize size;
    // An earlier result saves measuring again, provided that it was made from the same inputs.
    if (previous && previous->matches(text, font, horizontalAlignment, verticalAlignment, maxLines, rect))
        size = previous->getTextSize();
    else
        size = calls.measure();

    // With rect.x 10, rect.width 100 and text 40 wide, centred text starts at 40 and right-aligned
    // text at 70. Text 140 wide would start at -10 when centred, spilling out equally on both
    // sides.
    double x = rect.x;
    if (horizontalAlignment == RJTextAlignCenter)
        x = rect.x + (rect.width - size.width) / 2.0;
    else if (horizontalAlignment == RJTextAlignRight)
        x = rect.x + rect.width - size.width;
    // With rect.y 0, height 50 and text 20 high, bottom gives 30 and middle gives 15; other
    // alignments stay at the top.
    double y = rect.y;
    if (verticalAlignment == RJTextAlignBottom)
        y = rect.y + rect.height - size.height;
    else if (verticalAlignment == RJTextAlignMiddle)
        y = rect.y + (rect.height - size.height) / 2.0;

    RJDrawTextResult result;
    // Filled in before the finite check, so the caller gets a result even when nothing is drawn.
    result.assign(text, font, horizontalAlignment, verticalAlignment, maxLines, rect,
                  RJDoubleRect(x, y, size.width, size.height));
    if (!finite({rect.x, rect.y, rect.width, rect.height}))
        return result;

    // A plain cairo save without a State entry: the text colour and rotation are temporary, and
    // the painter's own source returns with the restore.
    cairo_save(m_cairo);
    setSourceColor(m_cairo, color);
    if (font.degree != 0.0 && std::isfinite(font.degree))
    {
        double cx = x + size.width / 2.0;
        double cy = y + size.height / 2.0;
        // Turns the text about its centre. cairo applies the last transform to points first: the
        // centre moves to the origin, the rotation follows, then it moves back. The negated angle
        // makes positive degrees run opposite to rotate.
        cairo_translate(m_cairo, cx, cy);
        cairo_rotate(m_cairo, -radians(font.degree));
        cairo_translate(m_cairo, -cx, -cy);
    }
    calls.draw(m_cairo, RJDoublePoint(x, y));
    cairo_restore(m_cairo);
    return result;
}

RJDrawTextResult RJPainter::drawText(const std::string& text, RJTextProperty property,
                                     RJDrawTextResult& previous, RJDoubleRect rect)
{
    // previous is read as a possible cached measurement and overwritten once the call returns, so
    // passing the same object on each redraw reuses the size while the inputs match.
    previous = drawTextBlock(text, property.font, property.textColor, property.horizontalAlignment,
                             property.verticalAlignment, 0, rect, &previous);
    return previous;
}

RJDrawTextResult RJPainter::drawText(const std::string& text, const RJTextProperty& property,
                                     RJDoubleRect rect)
{
    return drawTextBlock(text, property.font, property.textColor, property.horizontalAlignment,
                         property.verticalAlignment, 0, rect, nullptr);
}

RJDrawTextResult RJPainter::drawText(const std::string& text, const RJFont& font, RJDoubleRect rect,
                                     int horizontalAlignment, int verticalAlignment, int maxLines)
{
    // Uses the current colour even when a gradient is active.
    return drawTextBlock(text, font, state().color, horizontalAlignment, verticalAlignment, maxLines, rect,
                         nullptr);
}

RJDoubleSize RJPainter::getTextSize(const std::string& text, const RJTextProperty& property, double maxWidth)
{
    return RJLayoutHelper().getTextSize(text, property, maxWidth);
}

void RJPainter::drawImage(const RJImage* image, const RJDoubleRect& rect, double opacity)
{
    // Recorded before the checks below, with an empty path for a null image.
    record("drawImage", {rect.x, rect.y, rect.width, rect.height, opacity},
           image ? image->getPath() : std::string());
    if (!image || image->isEmpty() || rect.width <= 0.0 || rect.height <= 0.0 ||
        !finite({rect.x, rect.y, rect.width, rect.height, opacity}))
        return;
    RJSize size = image->getSize();
    // Made before the rectangle and clip below, which change the current path; cairo_save does not
    // protect it. It lives until after the cairo_restore at the end.
    RJCairoPathKeeper keeper(m_cairo);
    cairo_save(m_cairo);
    cairo_rectangle(m_cairo, rect.x, rect.y, rect.width, rect.height);
    // The clip is essential: padding extends the picture without limit, so the paint below would
    // otherwise flood the surface.
    cairo_clip(m_cairo);
    cairo_translate(m_cairo, rect.x, rect.y);
    // Maps image pixels onto the rectangle, each axis by itself: a 50 by 20 image in a 100 by 60
    // rectangle is scaled by 2 and 3, so proportions may change.
    cairo_scale(m_cairo, rect.width / size.width, rect.height / size.height);
    cairo_set_source_surface(m_cairo, image->getNativeSurface(), 0.0, 0.0);
    // Pad instead of the default transparent border, so a stretched picture keeps solid edges.
    cairo_pattern_set_extend(cairo_get_source(m_cairo), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(m_cairo), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(m_cairo, std::clamp(opacity, 0.0, 1.0));
    cairo_restore(m_cairo);
}

void rjDestroyPainter(RJPainter* painter)
{
    // Runs the destructor, which restores a borrowed context or frees the scratch one. A null
    // pointer is allowed.
    delete painter;
}
