#include <libyx/model/yx_model_support.h>

#include <memory>

#include <rj/rj_layout_helper.h>
#include <rj/rj_object.h>

RJDoubleSize yxMeasureTextLine(const std::string& text, const RJTextProperty& property)
{
    std::unique_ptr<RJLayoutHelper> helper(rjCreateLayoutHelper());
    return helper->getTextSize(text, property);
}

void yxPostWhileAlive(const RJEvent& event, const RJObject* object, std::function<void()> action)
{
    event.postAction(
        [token = object->obtainLifeToken(), action = std::move(action)]()
        {
            if (*token)
                action();
        });
}
