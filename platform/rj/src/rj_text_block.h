#pragma once

#include <rj/rj_text_service.h>

#include <optional>
#include <string>
#include <string_view>

/// A block of text to lay out, by reference: the members of RJTextLayoutRequest without copies of the text
/// and the font, for the library's own measuring and drawing, which would otherwise copy both on every call
/// only to find the block among those laid out before. Valid while what it refers to is.
struct RJTextBlockView
{
    std::string_view text;
    const RJFont& font;
    int horizontalAlignment = RJTextAlignLeft;
    double maxWidth = 0.0;
    int maxLines = 0;

    static RJTextBlockView of(const RJTextLayoutRequest& request)
    {
        return {request.text, request.font, request.horizontalAlignment, request.maxWidth, request.maxLines};
    }
    RJTextLayoutRequest toRequest() const
    {
        RJTextLayoutRequest request;
        request.text = std::string(text);
        request.font = font;
        request.horizontalAlignment = horizontalAlignment;
        request.maxWidth = maxWidth;
        request.maxLines = maxLines;
        return request;
    }
};

/// Measuring and drawing one block with the current text service. The default service takes the block as
/// it is; an installed one gets it as a request, made once for both calls.
class RJTextBlockCalls
{
public:
    explicit RJTextBlockCalls(const RJTextBlockView& block);
    RJDoubleSize measure();
    void draw(cairo_t* cr, RJDoublePoint origin);

private:
    const RJTextLayoutRequest& request();

    const RJTextBlockView& m_block;
    RJTextService* m_installed = nullptr;
    std::optional<RJTextLayoutRequest> m_request;
};

/// rjResolveFontFamily without a copy: fontName itself, or the application family kept for this thread
/// and read again only after it changed. Valid while fontName is and until the next call on this thread.
const std::string& rjResolveFontFamilyInPlace(const std::string& fontName);
