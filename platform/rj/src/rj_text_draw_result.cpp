/*
 * Keeps the inputs of one text drawing together with the rectangle its text took, so that matches
 * can tell whether a new request equals the stored one. Every input that matches compares has to
 * be stored by assign, or a changed request would pass for the old one.
 */
#include <rj/rj_text_draw_result.h>

bool RJDrawTextResult::matches(const std::string& text, const RJFont& font, int horizontalAlignment,
                               int verticalAlignment, int maxLines, const RJDoubleRect& rect) const
{
    return m_valid && m_text == text && m_font == font && m_horizontalAlignment == horizontalAlignment &&
           m_verticalAlignment == verticalAlignment && m_maxLines == maxLines && m_layoutRect == rect;
}

void RJDrawTextResult::assign(const std::string& text, const RJFont& font, int horizontalAlignment,
                              int verticalAlignment, int maxLines, const RJDoubleRect& layoutRect,
                              const RJDoubleRect& textRect)
{
    m_valid = true;
    m_text = text;
    m_font = font;
    m_horizontalAlignment = horizontalAlignment;
    m_verticalAlignment = verticalAlignment;
    m_maxLines = maxLines;
    m_layoutRect = layoutRect;
    m_textRect = textRect;
    // Compares sizes, not positions. The tolerance absorbs rounding: a text 100.0000000001 wide
    // does not overflow a width of 100.
    m_overflowing = textRect.width > layoutRect.width + 1e-9 || textRect.height > layoutRect.height + 1e-9;
}
