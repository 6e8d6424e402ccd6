// The layer's title band (layout and in-place renaming), its hit tests and its painting: a translucent
// rounded body, an opaque rounded title band with the name, then the members.

#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <bh/bh_string.h>
#include <libyx/yx_diagram_setting.h>
#include <libyx/yx_host_types.h>
#include <libyx/yx_show_inplace_edit_info.h>
#include <rj/rj_geometry.h>
#include <rj/rj_layout_helper.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <libyx/shapes/yx_container_members.h>

namespace
{
constexpr double kBodyRadius = 10.0;
constexpr double kTitleRadius = 6.0;
constexpr double kBodyAlpha = 0.2;
constexpr double kNavigatorFillAlpha = 0.1;
constexpr double kNavigatorBorderWidth = 3.0;
// Room beyond the measured text. A band that fits is 13 wider than its text, so centring leaves 6
// on the left and 7 on the right.
constexpr int kTitleExtraWidth = 13;
constexpr int kTitleExtraHeight = 8;
// Held back from the band's width when the text is too long, which leaves 4 on each side after
// centring.
constexpr int kTitleTextInset = 8;

// Replaces the alpha and does not scale it: a background with alpha 0.5 is still filled at 0.2 in
// the body and at 1.0 in the title band.
RJColor withAlpha(RJColor color, double alpha)
{
    color.a = alpha;
    return color;
}
} // namespace

// ---- Title ----

void YXDiagramLayer::customLayout()
{
    YXDiagramObject::customLayout();
    yx_container::bringMembersToFront(*this, m_members);
    // The stored text result belongs to the previous layout, so it is dropped before the band is
    // measured again with the current name and font.
    m_titleTextResult = RJDrawTextResult();
    layoutTitle();
}

// Places the band just outside the content rectangle, above or below it, in the layer's own
// coordinates. Hit tests, dirty area, copied image and painting all read the two rectangles set
// here, so a change of name, font, size or title position needs a new layout before they agree
// again.
void YXDiagramLayer::layoutTitle()
{
    std::unique_ptr<RJLayoutHelper> helper(rjCreateLayoutHelper());
    const RJDoubleSize measured = helper->getTextSize(getName(), getTextProperty());
    const int textWidth = static_cast<int>(std::ceil(measured.width));
    const int textHeight = static_cast<int>(std::ceil(measured.height));
    const RJRect content = getContentRect();
    const int available = content.width > 2 ? content.width - 2 : content.width;
    // The band follows the text until the content's width less 2 stops it. With content 300 wide,
    // a text of 87 gives a band of 100; with content 100 wide, a text of 200 gives a band of 98
    // and a text rectangle of 90.
    const int bandWidth = std::min(available, textWidth + kTitleExtraWidth);
    const int bandHeight = std::min(content.height, textHeight + kTitleExtraHeight);
    const int width = std::min(bandWidth - kTitleTextInset, textWidth);
    int x = content.x;
    // Sets only the horizontal place. For content at x 100 with width 300 and a band of 100, the
    // left positions keep x at 100, the centre ones give 200 and the right ones 300.
    switch (m_titlePosition)
    {
    case YXPosition::TopCenter:
    case YXPosition::BottomCenter:
        x = rjSaturate(static_cast<long long>(content.x) + (static_cast<long long>(content.width) - bandWidth) / 2);
        break;
    case YXPosition::TopRight:
    case YXPosition::BottomRight:
        x = rjSaturate(static_cast<long long>(content.x) + content.width - bandWidth);
        break;
    default:
        break;
    }
    const bool below = m_titlePosition == YXPosition::BottomLeft ||
                       m_titlePosition == YXPosition::BottomCenter ||
                       m_titlePosition == YXPosition::BottomRight;
    // A padding read from a file may push the content to the int range's edge: the band saturates there.
    const int y = rjSaturate(below ? static_cast<long long>(content.y) + content.height
                                   : static_cast<long long>(content.y) - bandHeight);
    m_titleRect = RJRect(x, y, bandWidth, bandHeight);
    // Centres the text rectangle in the band. Its height stays the full text height even if the
    // content's height has cut the band down, and the clip set in paintInDefault then trims what
    // sticks out.
    m_titleTextRect =
        RJRect(rjSaturate(static_cast<long long>(x) + (static_cast<long long>(bandWidth) - width) / 2),
               rjSaturate(static_cast<long long>(y) + (static_cast<long long>(bandHeight) - textHeight) / 2), width,
               textHeight);
}

void YXDiagramLayer::onClick(RJEvent event)
{
    YXDiagramObject::onClick(event);
    const YXDiagramSetting* setting = getDiagramSetting();
    if (setting && setting->m_notation == YXDiagramNotation::Classic)
        return;
    // The click's point is already in the layer's own coordinates, as the title band is.
    if (!rjPointInRect(event.getMousePoint(), m_titleRect))
        return;
    // The action runs after this handler returns, and the layer may be destroyed by then. The
    // shared token outlives it and is tested before any member is touched through the captured
    // this.
    std::shared_ptr<RJObject*> alive = obtainLifeToken();
    RJControl* control = event.getControl();
    event.postAction(
        [this, alive, control]()
        {
            if (!*alive)
                return;
            // The name and font are read when the action runs, not at the click. The local strings
            // must stay in scope until showInplaceEdit returns, because info holds bare pointers
            // into them.
            const std::string name = getName();
            const RJTextProperty text = getTextProperty();
            YXShowInplaceEditInfo info;
            info.text = name.c_str();
            const std::string fontName = text.font.fontName;
            info.fontName = fontName.c_str();
            info.fontSize = text.font.fontSize;
            info.textColor = text.textColor;
            info.backgroundColor = getBackgroundColor();
            showInplaceEdit(info, control, m_titleTextRect);
        });
}

void YXDiagramLayer::inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                                           bool registerUndo)
{
    // The editor is closed first, so that cancelling and entering a blank name both end the edit
    // too.
    hideInplaceEdit(false);
    if (action == YXInplaceEditUpdateTextActionType::Cancel)
        return;
    // Trimming serves the test alone: a name of spaces is refused and the old one stays, while " A
    // " is stored with its spaces.
    if (bhTrimAsString(text).empty())
        return;
    setPropertyValueString(YXProperty::ObjectName, text, registerUndo, false);
    if (!registerUndo)
        nameChanged();
}

// ---- Hit tests ----

bool YXDiagramLayer::ptInRect(const RJPoint& point)
{
    // The band lies outside the content rectangle, so it needs a test of its own, and that test
    // must not let a hidden layer be hit.
    return YXDiagramObject::ptInRect(point) || (isVisible() && rjPointInRect(point, m_titleRect));
}

bool YXDiagramLayer::inRect(const RJRect& rect)
{
    if (YXDiagramObject::inRect(rect))
        return true;
    if (!isVisible())
        return false;
    if (rjIntersectsRect(rect, m_titleRect))
        return true;
    // A layer also counts as hit when the rectangle touches one of its members. Each member tests
    // in its own coordinates, hence the translation before the call.
    for (YXDiagramObject* member : m_members)
        if (member->inRect(translateRectToChild(rect, member)))
            return true;
    return false;
}

RJRect YXDiagramLayer::customDirtyRect()
{
    // Without the union, moving or renaming the layer would leave the band's old pixels outside
    // the repainted area.
    return rjUnionRect(YXDiagramObject::customDirtyRect(), m_titleRect);
}

RJRect YXDiagramLayer::obtainCopyImageRect()
{
    return rjUnionRect(getBoundingRect(), m_titleRect);
}

void YXDiagramLayer::invalidate()
{
    // The title band belongs to the dirty area: it is placed first.
    layout();
    YXDiagramObject::invalidate();
    for (YXDiagramObject* member : m_members)
        member->invalidate();
}

// ---- Painting ----

void YXDiagramLayer::addRoundedRect(RJPainter* painter, const RJRect& rect, double radius)
{
    // The four values are the arc centres, one radius in from each side: a rectangle of 100 by 50
    // at the origin with radius 10 has them at (10,10), (90,10), (90,40) and (10,40). The arcs run
    // from the left side over the top and round, each starting at the angle where the last one
    // ended, and closePath adds the left edge.
    const double left = rect.x + radius;
    const double top = rect.y + radius;
    const double right = rect.x + rect.width - radius;
    const double bottom = rect.y + rect.height - radius;
    painter->newPath();
    painter->addArc(left, top, radius, 180.0, 90.0);
    painter->appendArc(right, top, radius, 270.0, 90.0);
    painter->appendArc(right, bottom, radius, 0.0, 90.0);
    painter->appendArc(left, bottom, radius, 90.0, 90.0);
    painter->closePath();
}

void YXDiagramLayer::paintInDefault(RJPaintConfig* config, RJRect dirtyRect)
{
    const bool printing = config && config->containUseCase(YXUseCasePrint);
    RJControl* control = config ? config->getControl() : nullptr;
    // When just the selection is printed, an unselected layer leaves out its own body and title.
    // Its members are still offered to paintMembers below, since one of them may be selected.
    const bool selectionOnly = printing && m_printSelectedObjectsOnlyCallback &&
                               m_printSelectedObjectsOnlyCallback(control) && !getSelected();
    const YXDiagramSetting* setting = getDiagramSetting();
    const bool blackWhite = setting && setting->m_isBlackWhite;
    const RJColor outline =
        getCurrentTheme() == YXTheme::Dark ? RJColor(255, 255, 255, 1.0) : RJColor(0, 0, 0, 1.0);
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    if (painter && !selectionOnly)
    {
        const RJRect content = getContentRect();
        if (content.width > 0 && content.height > 0)
        {
            addRoundedRect(painter, content, kBodyRadius);
            if (blackWhite)
            {
                painter->setColor(outline);
                // The path is kept for the fill that follows. That fill covers the inner half of
                // the stroke, faintly at alpha 0.2 here and completely for the opaque title band.
                painter->strokePreserve();
                painter->setColor(RJColor(255, 255, 255, kBodyAlpha));
            }
            else
            {
                painter->setColor(withAlpha(getBackgroundColor(), kBodyAlpha));
            }
            painter->fill();
        }
        if (m_titleRect.width > 0 && m_titleRect.height > 0)
        {
            addRoundedRect(painter, m_titleRect, kTitleRadius);
            if (blackWhite)
            {
                painter->setColor(outline);
                painter->strokePreserve();
                painter->setColor(RJColor(255, 255, 255, 1.0));
            }
            else
            {
                painter->setColor(withAlpha(getBackgroundColor(), 1.0));
            }
            painter->fill();
        }
        // While the name is being edited the band is still painted but its text is not, otherwise
        // the old name would show behind the editor.
        if (!isInplaceEditing())
        {
            // The saved state confines the clip to the title text; without the restore, the
            // highlight drawn later with this painter would be cut to the band.
            painter->saveState();
            painter->newPath();
            painter->addRect(RJDoubleRect(m_titleRect));
            painter->clip();
            RJTextProperty text = getTextProperty();
            if (blackWhite)
                text.textColor = RJColor(0, 0, 0, 1.0);
            painter->drawText(getName(), text, m_titleTextResult, RJDoubleRect(m_titleTextRect));
            painter->restoreState();
        }
    }
    // On a printed page only the members the print handler accepts.
    RJControl* printControl = printing ? control : nullptr;
    yx_container::paintMembers(config, *this, dirtyRect,
                               [this, printing, printControl](YXDiagramObject* member) {
                                   return !printing || !m_includeInPrintCallback ||
                                          m_includeInPrintCallback(member, printControl);
                               });
    // Comes after the members so that they do not cover the highlight, which is why the painter is
    // kept until the end.
    if (painter && shouldPaintHighlight(config))
        paintHighlight(painter);
    if (painter)
        rjDestroyPainter(painter);
}

// A simplified picture: a square-cornered body with a border and no title band. Members are
// painted over it, with no print filter passed.
void YXDiagramLayer::paintInNavigator(RJPaintConfig* config, RJRect dirtyRect)
{
    if (RJPainter* painter = rjCreatePainterWithObject(config, this))
    {
        painter->saveState();
        painter->newPath();
        painter->addRect(RJDoubleRect(getContentRect()));
        painter->setLineWidth(kNavigatorBorderWidth);
        painter->setColor(applyNavigatorEffectsForColor(getBorderColor()));
        painter->strokePreserve();
        painter->setColor(
            withAlpha(applyNavigatorEffectsForColor(getBackgroundColor()), kNavigatorFillAlpha));
        painter->fill();
        painter->restoreState();
        rjDestroyPainter(painter);
    }
    yx_container::paintMembers(config, *this, dirtyRect, nullptr);
}
