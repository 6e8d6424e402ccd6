// YXDiagramRelation: the info area (the link icon before the foreign key's name), its hit area and extents,
// the painting of the icon and of the question-mark marker of an unresolved relation.

#include <libyx/lines/yx_diagram_relation.h>

#include <libyx/yx_diagram_setting.h>
#include <libyx/yx_host_types.h>
#include <rj/rj_layout_helper.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <libyx/foundation/yx_unknown_object.h>
#include <libyx/geometry/libyx_tools.h>

namespace
{
// The icon's side is this many units at scale 1; the scale is a measured text height divided by it.
constexpr double kIconUnits = 13.0;
// The icon is drawn in 70 % of its square, centred horizontally and 10 % from the top.
constexpr double kIconDrawScale = 0.7;
constexpr int kIconFontSize = 14;

} // namespace

int YXDiagramRelation::iconSide() const
{
    return static_cast<int>(std::floor(m_infoScale * kIconUnits));
}

void YXDiagramRelation::layoutInfoRectsHelper()
{
    // On the stack: the helper holds nothing, and a line is laid out often.
    const RJLayoutHelper helper;
    RJTextProperty standard = m_textProperty;
    standard.font.fontSize = kIconFontSize;
    m_infoScale = helper.getTextSize("Wp", standard).height / kIconUnits;
    // A large name takes a larger icon.
    if (m_textProperty.font.fontSize >= kIconFontSize && m_showName)
        m_infoScale = helper.getTextSize("Wp", m_textProperty).height / kIconUnits;
    YXDiagramConnector::layoutInfoRectsHelper();
    m_iconRect = layoutIconRect(m_infoRects);
}

RJRect YXDiagramRelation::layoutIconRect(RJRect nameRect)
{
    const int side = iconSide();
    const int iconGap = obtainNameRectPadding() / 2;
    const int dx = m_showName && yxLeftColumnPositions.count(m_infoPosition) ? -(nameRect.width + iconGap) : 0;
    return layoutInfoRect(RJSize(side, side), dx, 0);
}

RJRect YXDiagramRelation::layoutNameRect(std::string name)
{
    // The icon precedes the name; in the left column the name keeps the anchor and the icon goes left.
    const int dx = yxLeftColumnPositions.count(m_infoPosition) ? 0 : iconSide() + obtainNameRectPadding() / 2;
    return layoutInfoRect(obtainNameRectSize(name), dx, 0);
}

RJSize YXDiagramRelation::obtainInfoRectsMinimumSize()
{
    return m_iconRect.getSize();
}

RJRect YXDiagramRelation::obtainNameRectFromInfoRects(RJRect rect)
{
    const int shift = m_iconRect.width + obtainNameRectPadding() / 2;
    rect.x += shift;
    rect.width = std::max(rect.width - shift, 0);
    return rect;
}

RJRect YXDiagramRelation::obtainInfoRects()
{
    return rjUnionRect(YXDiagramConnector::obtainInfoRects(), m_iconRect);
}

void YXDiagramRelation::setInfoRects(RJRect rect)
{
    YXDiagramConnector::setInfoRects(rect);
    m_iconRect.x = rect.x;
    m_iconRect.y = rect.y;
    if (m_unknownIcon)
        m_unknownIcon->setRect(m_iconRect);
}

bool YXDiagramRelation::canPaintNameRect()
{
    // Hidden while drawn or moved; the line's rule keeps it hidden under the in-place editor.
    if (isCreating() || isMoving())
        return false;
    return YXDiagramConnector::canPaintNameRect();
}

bool YXDiagramRelation::supportOccupyNameRect()
{
    return getParent() != nullptr;
}

bool YXDiagramRelation::inRect(const RJRect& rect)
{
    if (YXDiagramConnector::inRect(rect))
        return true;
    return isVisible() && rjIntersectsRect(rect, m_iconRect);
}

bool YXDiagramRelation::ptInRect(const RJPoint& point)
{
    if (YXDiagramConnector::ptInRect(point))
        return true;
    return isVisible() && rjPointInRect(point, m_iconRect);
}

RJRect YXDiagramRelation::obtainCopyImageRect()
{
    const RJRect rect = YXDiagramConnector::obtainCopyImageRect();
    return m_showName ? rjUnionRect(rect, m_iconRect) : rect;
}

void YXDiagramRelation::paint(RJPaintConfig* config, RJRect dirtyRect)
{
    YXDiagramConnector::paint(config, dirtyRect);
    if (m_unknownIcon && config && !config->containUseCase(YXUseCaseNavigator))
        m_unknownIcon->paint(config, translateRectToChild(dirtyRect, m_unknownIcon));
}

void YXDiagramRelation::paintInfoRects(RJPainter* painter, bool forPrint)
{
    YXDiagramConnector::paintInfoRects(painter, forPrint);
    paintLinkIcon(painter, forPrint);
}

void YXDiagramRelation::paintLinkIcon(RJPainter* painter, bool forPrint)
{
    // An unresolved relation shows the question mark there instead.
    if (!painter || m_unknownIcon)
        return;
    RJColor links(117, 117, 117, 1.0);
    RJColor middle(36, 136, 247, 1.0);
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
    {
        const bool light = !forPrint && getCurrentTheme() == YXTheme::Dark;
        links = middle = light ? RJColor(255, 255, 255, 1.0) : RJColor(0, 0, 0, 1.0);
    }
    const RJDoubleRect r(m_iconRect);
    painter->saveState();
    painter->translate(r.x + r.width * (1.0 - kIconDrawScale) / 2.0, r.y + r.height * 0.1);
    painter->scale(m_infoScale * kIconDrawScale, m_infoScale * kIconDrawScale);
    // Two chain links: four half rings and the four segments that close them.
    painter->addArc(3, 10, 2.5, 45, 180);
    painter->addArc(4.25, 8.75, 2.5, 225, 180);
    painter->addArc(8.75, 4.25, 2.5, 45, 180);
    painter->addArc(10, 3, 2.5, 225, 180);
    painter->addLine(1.25, 8.25, 2.75, 6.75);
    painter->addLine(4.75, 11.75, 6.25, 10.25);
    painter->addLine(7, 2.5, 8.5, 1);
    painter->addLine(10.5, 6, 12, 4.5);
    painter->setLineWidth(1.0);
    painter->setColor(links);
    painter->stroke();
    // The bar that joins them.
    painter->addLine(5, 8, 8, 5);
    painter->setLineWidth(1.5);
    painter->setLineCapStyle(static_cast<int>(YXLineCapStyle::Round));
    painter->setColor(middle);
    painter->stroke();
    painter->restoreState();
}
