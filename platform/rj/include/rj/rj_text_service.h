#pragma once

#include <rj/rj_types.h>

#include <memory>
#include <string>

typedef struct _cairo cairo_t;

/// One block of text to lay out: what RJLayoutHelper measures and RJPainter draws.
///
/// Layout rules, the same for measuring and drawing:
/// - The font name "Default" is the application font family (bhObtainApplicationFontFamilyInfo); the font
///   size is in diagram units (points), independent of any output resolution.
/// - Explicit line breaks ("\n") always start a new line.
/// - With maxWidth > 0 the text wraps at word boundaries (inside a word when one word is wider) so that no
///   line is wider than maxWidth; with maxWidth <= 0 lines are only broken at explicit breaks.
/// - maxLines > 0 keeps at most that many lines; the last kept line ends in an ellipsis when text was left
///   out. 0 keeps every line.
/// - horizontalAlignment (RJTextHorizontalAlignment) aligns the lines to each other within the block.
struct RJTextLayoutRequest
{
    std::string text;
    RJFont font;
    int horizontalAlignment = RJTextAlignLeft;
    double maxWidth = 0.0;
    int maxLines = 0;

    friend bool operator==(const RJTextLayoutRequest&, const RJTextLayoutRequest&) = default;
};

/// The one text service of the framework: measures and draws text blocks. The default service uses Pango
/// with the real fonts; tests may install their own (a fixed-metric measurer) with rjSetTextService.
/// An implementation must draw exactly the block it measures: drawText of a request covers the rectangle
/// (origin, measureText(request)).
class RJTextService
{
public:
    virtual ~RJTextService() = default;
    /// The size of the laid-out block (logical extents: line heights include the font's ascent and
    /// descent, so an empty text has the height of one line and width 0).
    virtual RJDoubleSize measureText(const RJTextLayoutRequest& request) = 0;
    /// Draws the block with its top-left corner at origin (user space of cr), in cr's current source.
    /// Does not change cr's path, matrix or source after it returns.
    virtual void drawText(cairo_t* cr, const RJTextLayoutRequest& request, RJDoublePoint origin) = 0;
};

/// The current text service (the Pango service unless one was installed). Never null.
RJTextService* rjObtainTextService();
/// Installs a text service and returns the previous one (null when the default was current); passing null
/// restores the default Pango service. For tests: install before painting, restore afterwards.
std::unique_ptr<RJTextService> rjSetTextService(std::unique_ptr<RJTextService> service);
/// The font family a font name stands for: the application font family for "Default" (any case), the name
/// itself otherwise (an empty name counts as "Default").
std::string rjResolveFontFamily(const std::string& fontName);
