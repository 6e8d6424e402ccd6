#include <libyx/model/yx_model_support.h>

#include <rj/rj_layout_helper.h>

RJDoubleSize yxMeasureTextLine(const std::string& text, const RJTextProperty& property)
{
    // The helper holds nothing: one on the stack spares a heap block per measured text.
    const RJLayoutHelper helper;
    return helper.getTextSize(text, property);
}
