#include "yx_test_text_metrics.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// UTF-8 code points of a text (continuation bytes are not counted).
size_t countCodePoints(const std::string& text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c)
                                             { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Lines break only at explicit breaks; the measured block is the widest line by the line count. Drawing
// leaves no mark: layout tests read rectangles, not pixels.
class FixedTextService : public RJTextService
{
public:
    RJDoubleSize measureText(const RJTextLayoutRequest& request) override
    {
        size_t widest = 0;
        size_t lines = 0;
        size_t start = 0;
        while (true)
        {
            const size_t end = request.text.find('\n', start);
            widest = std::max(widest, countCodePoints(request.text.substr(start, end - start)));
            ++lines;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return RJDoubleSize(widest * 0.5 * request.font.fontSize,
                            static_cast<double>(lines) * request.font.fontSize);
    }
    void drawText(cairo_t*, const RJTextLayoutRequest&, RJDoublePoint) override {}
};
} // namespace

YXTestTextMetrics::YXTestTextMetrics() : m_previous(rjSetTextService(std::make_unique<FixedTextService>())) {}

YXTestTextMetrics::~YXTestTextMetrics()
{
    rjSetTextService(std::move(m_previous));
}

double YXTestTextMetrics::widthOf(const std::string& text, int fontSize)
{
    return countCodePoints(text) * 0.5 * fontSize;
}
