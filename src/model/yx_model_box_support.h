#pragma once

// Private to src/model: small helpers the table, view and function boxes share in layout and painting.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <libyx/yx_host_types.h>
#include <libyx/yx_show_inplace_edit_info.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_types.h>

/// A measured extent rounded up to whole units, as every box layout keeps it.
inline int yxCeilToInt(double value)
{
    return static_cast<int>(std::ceil(value));
}

/// The pass draws a printed page.
inline bool yxIsPrintingPass(RJPaintConfig* config)
{
    return config && config->containUseCase(YXUseCasePrint);
}

/// `inner` lies within `outer`, edges included.
inline bool yxRectFitsIn(const RJRect& outer, const RJRect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// The veil over a box while the model assistants are open: (51, 51, 51) at alpha 0.2, never printed.
inline RJColor yxAssistantOverlayColor()
{
    return RJColor(51, 51, 51, 0.2);
}

/// The colours every box kind draws with: white, black, and the dark grey of a title on a light colour.
const RJColor kYXBoxWhite(255, 255, 255, 1.0);
const RJColor kYXBoxBlack(0, 0, 0, 1.0);
const RJColor kYXBoxDarkText(51, 51, 51, 1.0);
/// The title block of every box kind: the name 6 below the title's top, a comment line 2 below the name.
constexpr int kYXBoxNameTop = 6;
constexpr int kYXBoxCommentGap = 2;
/// The smallest fit size of a box kind outside compact display, in each direction.
constexpr int kYXBoxMinimumFitSide = 100;

/// The corner radius of the rounded box outlines.
constexpr double kYXBoxCornerRadius = 10.0;

/// The four corner arcs of a rounded rectangle (radius 10), closed, as a new subpath.
inline void yxAddRoundedRect(RJPainter* painter, const RJDoubleRect& r, double inset = 0.0)
{
    const double k = kYXBoxCornerRadius;
    painter->addArc(r.x + inset + k, r.y + k, k, 180.0, 90.0);
    painter->appendArc(r.x + r.width - inset - k, r.y + k, k, 270.0, 90.0);
    painter->appendArc(r.x + r.width - inset - k, r.y + r.height - k, k, 0.0, 90.0);
    painter->appendArc(r.x + inset + k, r.y + r.height - k, k, 90.0, 90.0);
    painter->closePath();
}

/// Fills a rectangle in one colour.
inline void yxFillRect(RJPainter* painter, const RJDoubleRect& rect, const RJColor& color)
{
    painter->addRect(rect);
    painter->setColor(color);
    painter->fill();
}

/// The top of a title block (name line, and the comment line 2 below it when there is one) centred
/// vertically in a rectangle from `top` of `height`, as the Simple notation shows it.
inline int yxCentredTitleTop(int top, int height, int nameHeight, int commentHeight)
{
    const int block = nameHeight + (commentHeight > 0 ? commentHeight + 2 : 0);
    return (top + height - block) / 2;
}

/// The editor record of a box title: its text, the title font and colour, the background the editor
/// shows, where the name starts after a schema prefix, and the second flag. `text` and `property` must
/// outlive the record.
inline void yxFillTitleEditInfo(YXShowInplaceEditInfo& info, const std::string& text,
                                const RJTextProperty& property, const RJColor& background,
                                int32_t prefixLength, bool secondFlag)
{
    info.text = text.c_str();
    info.fontName = property.font.fontName.c_str();
    info.fontSize = property.font.fontSize;
    info.isBold = property.font.bold;
    info.textColor = property.textColor;
    info.textSetting = property.horizontalAlignment;
    info.backgroundColor = background;
    info.prefixLength = prefixLength;
    info.secondFlag = secondFlag;
}

/// The compact picture: a square of side floor(64 x scale), scale = min(width, height) / 64, centred
/// horizontally and standing on the content's bottom edge.
inline RJRect yxCompactPictureRect(const RJRect& content, double& scale)
{
    scale = std::min(content.width, content.height) / 64.0;
    const int side = static_cast<int>(64 * scale);
    return RJRect(content.x + (content.width - side) / 2, content.y + content.height - side, side, side);
}

/// The unknown-model marker just left of the centred name in `inset` (a square of the name's height, at
/// most 60), 6 below the title top; when it would start at 7 or less it starts at 8 and `nameOffset`
/// becomes side + 8 (the name moves right), else 0.
inline RJRect yxUnknownMarkerRect(const RJRect& inset, bool simple, int nameWidth, int nameHeight,
                                  int commentHeight, int32_t& nameOffset)
{
    const int side = std::min(nameHeight, 60);
    const int top =
        (simple ? yxCentredTitleTop(inset.y, inset.height, nameHeight, commentHeight) : inset.y) + 6;
    int left = inset.x + (inset.width - nameWidth) / 2 - side;
    nameOffset = 0;
    if (left <= 7)
    {
        left = 8;
        nameOffset = side + 8;
    }
    return RJRect(left, top, side, side);
}
