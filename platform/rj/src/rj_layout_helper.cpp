#include <rj/rj_layout_helper.h>

#include <rj/rj_text_service.h>

RJDoubleSize RJLayoutHelper::getTextSize(const std::string& text, const RJTextProperty& property) const
{
    return getTextSize(text, property.font, 0.0);
}

RJDoubleSize RJLayoutHelper::getTextSize(const std::string& text, const RJTextProperty& property,
                                         double maxWidth) const
{
    RJTextLayoutRequest request;
    request.text = text;
    request.font = property.font;
    request.horizontalAlignment = property.horizontalAlignment;
    request.maxWidth = maxWidth;
    return rjObtainTextService()->measureText(request);
}

RJDoubleSize RJLayoutHelper::getTextSize(const std::string& text, const RJFont& font, double maxWidth) const
{
    RJTextLayoutRequest request;
    request.text = text;
    request.font = font;
    request.maxWidth = maxWidth;
    return rjObtainTextService()->measureText(request);
}

RJLayoutHelper* rjCreateLayoutHelper()
{
    return new RJLayoutHelper();
}

void rjDestroyLayoutHelper(RJLayoutHelper* helper)
{
    delete helper;
}
