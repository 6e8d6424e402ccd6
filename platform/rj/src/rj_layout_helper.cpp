#include <rj/rj_layout_helper.h>

#include "rj_text_block.h"

namespace
{
RJDoubleSize measure(const std::string& text, const RJFont& font, int horizontalAlignment, double maxWidth)
{
    return RJTextBlockCalls(RJTextBlockView{text, font, horizontalAlignment, maxWidth, 0}).measure();
}
} // namespace

RJDoubleSize RJLayoutHelper::getTextSize(const std::string& text, const RJTextProperty& property) const
{
    return getTextSize(text, property.font, 0.0);
}

RJDoubleSize RJLayoutHelper::getTextSize(const std::string& text, const RJTextProperty& property,
                                         double maxWidth) const
{
    return measure(text, property.font, property.horizontalAlignment, maxWidth);
}

RJDoubleSize RJLayoutHelper::getTextSize(const std::string& text, const RJFont& font, double maxWidth) const
{
    return measure(text, font, RJTextAlignLeft, maxWidth);
}

RJLayoutHelper* rjCreateLayoutHelper()
{
    return new RJLayoutHelper();
}

void rjDestroyLayoutHelper(RJLayoutHelper* helper)
{
    delete helper;
}
