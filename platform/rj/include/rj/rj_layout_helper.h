#pragma once

#include <rj/rj_types.h>

#include <string>

/// Measures text the way RJPainter::drawText lays it out, without any drawing surface from the caller
/// (it goes through the framework's text service, rjObtainTextService).
class RJLayoutHelper
{
public:
    RJLayoutHelper() = default;
    virtual ~RJLayoutHelper() = default;

    /// The size of the text on its lines (only explicit "\n" breaks it), in the property's font. drawText
    /// draws exactly this block in any rectangle whose vertical code is 0-2, and in a code-4 rectangle at
    /// least this wide.
    RJDoubleSize getTextSize(const std::string& text, const RJTextProperty& property) const;
    /// The size of the text wrapped so that no line is wider than maxWidth (maxWidth <= 0: no limit). For a
    /// property with vertical code 4 (flowing text) drawText in a rectangle of width maxWidth draws exactly
    /// this block.
    RJDoubleSize getTextSize(const std::string& text, const RJTextProperty& property, double maxWidth) const;
    /// The same for a plain font.
    RJDoubleSize getTextSize(const std::string& text, const RJFont& font, double maxWidth = 0.0) const;
};

/// A new layout helper, owned by the caller (delete it or pass it to rjDestroyLayoutHelper).
RJLayoutHelper* rjCreateLayoutHelper();
/// Deletes a helper made by rjCreateLayoutHelper; null is ignored.
void rjDestroyLayoutHelper(RJLayoutHelper* helper);
