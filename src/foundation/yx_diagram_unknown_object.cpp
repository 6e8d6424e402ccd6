/*
 * Lays out and paints a box that stands in for an object, and passes UUID changes and image
 * queries on to the object it wraps, if there is one. Layout measures the caption and explanation,
 * decides which of them fit and stores three rectangles; painting only reads these, so a changed
 * text needs a new layout before its rectangle matches. The icon is a child in the object tree,
 * while the wrapped object is held by a plain owning pointer.
 */
#include <libyx/foundation/yx_diagram_unknown_object.h>

#include <rj/rj_layout_helper.h>
#include <rj/rj_localize.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <cmath>
#include <memory>

#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_unknown_object.h>

namespace
{
constexpr double kIconSide = 16.0;
constexpr double kTitleGap = 4.0;
// Serves twice: as the space between the icon row and the explanation, and as the spare room that
// the fit tests demand.
constexpr double kMargin = 20.0;
constexpr double kHintMaxWidth = 300.0;
constexpr double kTextThreshold = 1e-7;

const RJColor kPlaceholderFill(255, 255, 255, 1.0);
const RJColor kPlaceholderFrame(194, 194, 194, 1.0);
const RJColor kNavigatorFill(231, 234, 238, 1.0);

bool hasArea(const RJDoubleRect& rect)
{
    // Both sides must reach the threshold, so the 0 x 0 rectangle of a dropped text is not drawn.
    return rect.width >= kTextThreshold && rect.height >= kTextThreshold;
}

// The bounding rectangle with a side below 2 units counted as 0 (a line rather than a sliver of a box).
RJDoubleRect paintBounds(const RJRect& bounds)
{
    // A 1 x 40 rectangle becomes 0 x 40, while 2 x 40 stays as it is.
    return RJDoubleRect(bounds.x, bounds.y, bounds.width < 2 ? 0 : bounds.width,
                        bounds.height < 2 ? 0 : bounds.height);
}
} // namespace

YXDiagramUnknownObject::YXDiagramUnknownObject()
    : YXDiagramObject(YXDiagramObjectType::Unknown), m_icon(new YXUnknownObject()),
      m_title(rjLocalizeString("Unknown item")),
      m_hint(rjLocalizeString("This item is only supported in newer version."))
{
    addChild(m_icon);
    // Set before any layout, because customLayout measures the caption with this property and bold
    // text takes a different width.
    m_titleTextProperty.font.bold = true;
    m_hintTextProperty.horizontalAlignment = RJTextAlignCenter;
    m_hintTextProperty.verticalAlignment = RJTextAlignTopWrapped;
}

YXDiagramUnknownObject::~YXDiagramUnknownObject()
{
    // The wrapped object is not added as a child, so it is deleted here; the icon is left to the
    // object tree.
    delete m_originalObject;
}

void YXDiagramUnknownObject::setOriginalObject(YXDiagramObject* object)
{
    // Without this test, setting the same object again would delete it and keep a dangling
    // pointer. Null deletes the held object and leaves none.
    if (object == m_originalObject)
        return;
    delete m_originalObject;
    m_originalObject = object;
}

void YXDiagramUnknownObject::setObjectUUID(const std::string& uuid)
{
    YXDiagramObject::setObjectUUID(uuid);
    // Reaches only an object adopted before this call; setOriginalObject passes no UUID on.
    if (m_originalObject)
        m_originalObject->setObjectUUID(uuid);
}

void YXDiagramUnknownObject::obtainUsingImageFileNames(
    std::set<std::string>& names, const std::function<bool(IBKJsonForwardCompatible*)>& filter)
{
    // The placeholder itself was asked about already; the wrapped object stands in its place.
    if (m_originalObject)
        m_originalObject->obtainUsingImageFileNames(names, filter);
}

std::string YXDiagramUnknownObject::customSerializeTypeID()
{
    return "YXDiagramUnknownObject";
}

void YXDiagramUnknownObject::customLayout()
{
    YXDiagramObject::customLayout();
    const RJRect rect = getRect();
    const double width = rect.width;
    const double height = rect.height;

    std::unique_ptr<RJLayoutHelper> helper(rjCreateLayoutHelper());
    RJDoubleSize title = helper->getTextSize(m_title, m_titleTextProperty);
    RJDoubleSize hint = helper->getTextSize(m_hint, m_hintTextProperty, kHintMaxWidth);

    // Drop what does not fit: the explanation first by width, the caption by width, then the explanation
    // by height.
    if (hint.width + kMargin > width)
        hint = RJDoubleSize();
    // A caption 100 wide needs a placeholder at least 16 + 100 + 4 + 20 = 140 wide.
    const bool hasTitle = kIconSide + title.width + kTitleGap + kMargin <= width;
    if (!hasTitle)
        title = RJDoubleSize();
    // An explanation 30 high needs a height of at least 16 + 20 + 30 + 20 = 86. One already
    // dropped by width simply stays empty.
    if (kIconSide + kMargin + hint.height + kMargin > height)
        hint = RJDoubleSize();
    const bool hasHint = hint.width > 0.0 || hint.height > 0.0;

    const double contentHeight = hasHint ? kIconSide + kMargin + hint.height : kIconSide;
    const double rowWidth = kIconSide + (hasTitle ? title.width + kTitleGap : 0.0);
    // Integer halves of the placeholder's extent, exact halves of the content.
    const double halfWidth = rect.width / 2;
    const double halfHeight = rect.height / 2;
    // The icon and caption are centred as one row, and that row and the explanation as one block.
    // In a 200 x 100 placeholder with a caption 100 wide and an explanation 30 high, the row is
    // 120 wide and the block 66 high, so the icon lands at (100 - 60, 50 - 33) = (40, 17), the
    // caption starts at x = 60 and the explanation at y = 53.
    m_iconRect =
        RJDoubleRect(halfWidth - rowWidth / 2.0, halfHeight - contentHeight / 2.0, kIconSide, kIconSide);
    m_titleRect = hasTitle ? RJDoubleRect(m_iconRect.x + kIconSide + kTitleGap,
                                          m_iconRect.y + kIconSide / 2.0 - title.height / 2.0, title.width,
                                          title.height)
                           : RJDoubleRect();
    m_hintRect = hasHint ? RJDoubleRect(halfWidth - hint.width / 2.0, m_iconRect.y + kIconSide + kMargin,
                                        hint.width, hint.height)
                         : RJDoubleRect();
    // The child takes whole units. Floor rounds negative positions, which occur when the box is
    // smaller than its content, down as well: -2.5 becomes -3, where a bare cast would give -2.
    m_icon->setRect(RJRect(
        static_cast<int>(std::floor(m_iconRect.x)), static_cast<int>(std::floor(m_iconRect.y)),
        static_cast<int>(std::floor(m_iconRect.width)), static_cast<int>(std::floor(m_iconRect.height))));
}

void YXDiagramUnknownObject::highlightChanged()
{
    YXDiagramObject::highlightChanged();
    m_icon->setHighlighted(getHighlighted());
}

void YXDiagramUnknownObject::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    // The base class is not asked, so its actions are not added; entries already in the set stay.
    actions.insert(YXDiagramObjectAction::DeleteFromDiagram);
}

std::string YXDiagramUnknownObject::obtainDisplayTypeName()
{
    return rjLocalizeString("Unknown");
}

void YXDiagramUnknownObject::paintInDefault(RJPaintConfig* config, RJRect dirtyRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    if (painter == nullptr)
        return;
    const RJDoubleRect bounds = paintBounds(getBoundingRect());
    painter->saveState();
    painter->newPath();
    painter->addRect(bounds);
    // Texts too large for the box are cut at its edge until restoreState lifts the clip.
    painter->clip();
    painter->newPath();
    painter->addRect(bounds);
    painter->setColor(kPlaceholderFill);
    painter->fill();
    // The icon paints in its own coordinates, so the dirty rectangle is translated first.
    m_icon->paint(config, translateRectToChild(dirtyRect, m_icon));
    if (hasArea(m_titleRect))
        painter->drawText(m_title, m_titleTextProperty, m_titleRect);
    if (hasArea(m_hintRect))
        painter->drawText(m_hint, m_hintTextProperty, m_hintRect);
    painter->restoreState();

    // The frame is drawn after the clip is gone, because a stroke straddles its path and the clip
    // would cut off its outer half.
    painter->saveState();
    painter->newPath();
    painter->addRect(bounds);
    painter->setLineWidth(1.0);
    painter->setColor(kPlaceholderFrame);
    painter->setLineDashStyle(RJLineDashDash);
    painter->stroke();
    painter->restoreState();
    // The painter is released by hand, so a return added after the null test must release it too.
    rjDestroyPainter(painter);
}

void YXDiagramUnknownObject::paintInNavigator(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    if (painter == nullptr)
        return;
    painter->newPath();
    // Uses the full bounding rectangle, so an object 1 unit wide still gets a filled strip here.
    painter->addRect(RJDoubleRect(getBoundingRect()));
    painter->setColor(kNavigatorFill);
    painter->fill();
    rjDestroyPainter(painter);
}

bool YXDiagramUnknownObject::onLoadCompleted(YXDiagramObjectLoadInfo* info)
{
    // A load without info counts as an ordinary load and keeps the placeholder.
    return info == nullptr || !info->isPaste;
}

bool YXDiagramUnknownObject::connectorTryConnect(YXDiagramObject*, int, RJPoint&)
{
    return false;
}

bool YXDiagramUnknownObject::connectorTryDisconnect(YXDiagramObject*, int, RJPoint)
{
    return false;
}

void YXDiagramUnknownObject::connectorPointAdjust(YXDiagramObject* connector, int index, RJPoint& point)
{
    // Whatever point the caller proposes is replaced by the one obtained for this connector end.
    point = obtainConnectorConnectPoint(connector, index);
}
