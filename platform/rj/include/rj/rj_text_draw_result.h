#pragma once

#include <rj/rj_types.h>

#include <string>

/// What RJPainter::drawText laid out and where it drew it. An object keeps the result between paints and
/// hands it back to the next drawText: when text, attributes and rectangle are unchanged the painter reuses
/// the measured layout instead of measuring again. A default-constructed (or reset) result is empty and
/// matches nothing.
class RJDrawTextResult
{
public:
    RJDrawTextResult() = default;

    /// True until a drawText filled it, and again after reset().
    bool isEmpty() const { return !m_valid; }
    /// Forgets the layout (objects call it when their text or layout changes). An empty result is left as
    /// it is: only assign fills the members, so an empty one holds the defaults already (objects reset on
    /// every layout, mostly results that were never drawn).
    void reset()
    {
        if (m_valid)
            *this = RJDrawTextResult();
    }

    /// The rectangle the text block covers, in the coordinate space of the painter that drew it (before
    /// the text's own rotation).
    RJDoubleRect getTextRect() const { return m_textRect; }
    /// The size of the text block (width and height of getTextRect()).
    RJDoubleSize getTextSize() const { return m_textRect.getSize(); }
    /// The rectangle drawText was given.
    RJDoubleRect getLayoutRect() const { return m_layoutRect; }
    /// The text that was drawn.
    const std::string& getText() const { return m_text; }
    /// True when the text block is larger than the layout rectangle (part of it lies outside).
    bool isOverflowing() const { return m_overflowing; }

    /// Whether this result was made for exactly this text, font, alignment codes, line limit and rectangle.
    bool matches(const std::string& text, const RJFont& font, int horizontalAlignment, int verticalAlignment,
                 int maxLines, const RJDoubleRect& rect) const;

    /// Filled by RJPainter::drawText.
    void assign(const std::string& text, const RJFont& font, int horizontalAlignment, int verticalAlignment,
                int maxLines, const RJDoubleRect& layoutRect, const RJDoubleRect& textRect);

    friend bool operator==(const RJDrawTextResult&, const RJDrawTextResult&) = default;

private:
    bool m_valid = false;
    std::string m_text;
    RJFont m_font;
    int m_horizontalAlignment = 0;
    int m_verticalAlignment = 0;
    int m_maxLines = 0;
    RJDoubleRect m_layoutRect;
    RJDoubleRect m_textRect;
    bool m_overflowing = false;
};
