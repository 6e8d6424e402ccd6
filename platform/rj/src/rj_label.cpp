#include <rj/rj_label.h>

#include <rj/rj_render.h>

void RJLabel::setText(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    invalidate();
}

void RJLabel::setTextProperty(const RJTextProperty& property)
{
    if (property == m_textProperty)
        return;
    m_textProperty = property;
    invalidate();
}

bool RJLabel::customSerialize()
{
    bool ok = RJObject::customSerialize();
    ok = serializeString("m_text", m_text) && ok;
    return serializeRJTextProperty("m_textProperty", m_textProperty) && ok;
}

bool RJLabel::customDeserialize()
{
    bool ok = RJObject::customDeserialize();
    if (deserializeHasKey("m_text"))
        ok = deserializeString("m_text", m_text) && ok;
    if (deserializeHasKey("m_textProperty"))
        ok = deserializeRJTextProperty("m_textProperty", m_textProperty) && ok;
    return ok;
}

void RJLabel::paint(RJPaintConfig* config, RJRect dirtyRect)
{
    rjPaintLabel(config, this, dirtyRect);
}
