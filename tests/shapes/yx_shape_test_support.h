#pragma once

// Shared by the shape tests: exact text metrics, a recorded paint pass and the records' geometry.

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter_recorder.h>
#include <rj/rj_text_service.h>

#include <libyx/foundation/yx_diagram_object.h>

namespace shape_test
{
/// Exact metrics: each character (byte) is half the font size wide, a line is the font size + 3 high
/// (17 for the default 14). With a width limit the text wraps at maxWidth, characters per line =
/// floor(maxWidth / character width). Records every width limit it was asked for.
class FixedMetricText : public RJTextService
{
public:
    RJDoubleSize measureText(const RJTextLayoutRequest& request) override
    {
        limits.push_back(request.maxWidth);
        const double charWidth = 0.5 * request.font.fontSize;
        const double lineHeight = request.font.fontSize + 3.0;
        double widest = 0.0;
        double lines = 0.0;
        size_t start = 0;
        while (true)
        {
            const size_t end = request.text.find('\n', start);
            const size_t length = (end == std::string::npos ? request.text.size() : end) - start;
            const double width = charWidth * static_cast<double>(length);
            if (request.maxWidth > 0.0 && width > request.maxWidth)
            {
                const double perLine = std::max(1.0, std::floor(request.maxWidth / charWidth));
                widest = std::max(widest, perLine * charWidth);
                lines += std::ceil(static_cast<double>(length) / perLine);
            }
            else
            {
                widest = std::max(widest, width);
                lines += 1.0;
            }
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return RJDoubleSize(widest, lines * lineHeight);
    }
    void drawText(cairo_t*, const RJTextLayoutRequest&, RJDoublePoint) override {}

    std::vector<double> limits;
};

/// Installs a FixedMetricText for the scope and restores the previous service.
class ScopedFixedMetricText
{
public:
    ScopedFixedMetricText()
    {
        auto service = std::make_unique<FixedMetricText>();
        m_service = service.get();
        m_previous = rjSetTextService(std::move(service));
    }
    ~ScopedFixedMetricText() { rjSetTextService(std::move(m_previous)); }
    FixedMetricText& service() const { return *m_service; }

private:
    FixedMetricText* m_service = nullptr;
    std::unique_ptr<RJTextService> m_previous;
};

/// The records of one paint of the object alone, for a control with the given use cases (0 the canvas,
/// 1 print, 32 the navigator).
inline std::vector<RJPaintRecord> paintRecords(YXDiagramObject& object, const std::vector<int>& useCases)
{
    RJPaintRecorder recorder;
    RJPaintConfig config;
    config.setRecorder(&recorder);
    RJControl control;
    control.setUseCases(useCases);
    config.setControl(&control);
    object.paint(&config, object.getBoundingRect());
    return recorder.getRecords();
}

/// The records of one operation, in order.
inline std::vector<RJPaintRecord> only(const std::vector<RJPaintRecord>& records,
                                       const std::string& operation)
{
    std::vector<RJPaintRecord> result;
    for (const RJPaintRecord& record : records)
        if (record.operation == operation)
            result.push_back(record);
    return result;
}

/// An elliptical arc as addCircleArc builds it (scale, translate, rotate, arc): its centre, radii and
/// angles, recovered from the records.
struct RecordedArc
{
    double cx = 0;
    double cy = 0;
    double rx = 0;
    double ry = 0;
    double start = 0;
    double sweep = 0;
    bool newSubpath = false;
};

inline std::vector<RecordedArc> ellipseArcs(const std::vector<RJPaintRecord>& records)
{
    std::vector<RecordedArc> arcs;
    for (size_t i = 0; i + 3 < records.size(); ++i)
    {
        const RJPaintRecord& scale = records[i];
        const RJPaintRecord& translate = records[i + 1];
        const RJPaintRecord& arc = records[i + 3];
        if (scale.operation != "scale" || translate.operation != "translate" ||
            records[i + 2].operation != "rotate" ||
            (arc.operation != "addArc" && arc.operation != "appendArc"))
            continue;
        RecordedArc found;
        found.rx = scale.arguments[0];
        found.ry = scale.arguments[1];
        found.cx = translate.arguments[0] * found.rx;
        found.cy = translate.arguments[1] * found.ry;
        found.start = arc.arguments[3] + records[i + 2].arguments[0];
        found.sweep = arc.arguments[4];
        found.newSubpath = arc.operation == "addArc";
        arcs.push_back(found);
    }
    return arcs;
}
} // namespace shape_test
