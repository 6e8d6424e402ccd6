#include <libyx/model/yx_model_support.h>

#include <memory>

#include <rj/rj_layout_helper.h>

RJDoubleSize yxMeasureTextLine(const std::string& text, const RJTextProperty& property)
{
    std::unique_ptr<RJLayoutHelper> helper(rjCreateLayoutHelper());
    return helper->getTextSize(text, property);
}
