/*
 * Swaps a fixed-size text measurer in for the current text service on construction and hands the
 * displaced one back on destruction, so overlapping instances must end in reverse order.
 */
#include "yx_test_text_service.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace
{
class FixedMetricService : public RJTextService
{
public:
    RJDoubleSize measureText(const RJTextLayoutRequest& request) override
    {
        std::istringstream lines(request.text);
        std::string line;
        size_t widest = 0;
        int count = 0;
        while (std::getline(lines, line))
        {
            widest = std::max(widest, line.size());
            ++count;
        }
        const double size = request.font.fontSize;
        // At size 10, "ab\ncde" measures 15 x 20 and empty text 0 x 10. Width counts bytes, so a
        // multi-byte character is wider, and a trailing newline adds no line.
        return RJDoubleSize(static_cast<double>(widest) * size / 2.0, std::max(count, 1) * size);
    }
    void drawText(cairo_t*, const RJTextLayoutRequest&, RJDoublePoint) override {}
};
} // namespace

YXTestFixedTextService::YXTestFixedTextService()
    : m_previous(rjSetTextService(std::make_unique<FixedMetricService>()))
{
}

YXTestFixedTextService::~YXTestFixedTextService()
{
    rjSetTextService(std::move(m_previous));
}
