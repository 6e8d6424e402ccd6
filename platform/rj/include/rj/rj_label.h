#pragma once

#include <rj/rj_object.h>

#include <string>

/// A plain framework object that shows one text with a text property (titles and captions built by
/// code).
class RJLabel : public RJObject
{
public:
    RJLabel() = default;
    explicit RJLabel(const std::string& text) : m_text(text) {}

    const std::string& getText() const { return m_text; }
    void setText(const std::string& text);
    const RJTextProperty& getTextProperty() const { return m_textProperty; }
    void setTextProperty(const RJTextProperty& property);

    /// The text in the content rectangle, then the children (painting module).
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;

    std::string customSerializeTypeID() override { return "RJLabel"; }
    /// The object's members, then "m_text" and "m_textProperty".
    bool customSerialize() override;
    bool customDeserialize() override;

private:
    std::string m_text;
    RJTextProperty m_textProperty;
};
