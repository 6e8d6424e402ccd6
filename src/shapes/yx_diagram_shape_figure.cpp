// The pictured-shape frame: caption layout, hit tests and editing, the painting frame and its colour
// rules, the shape properties, member-wise JSON and the older model-file reader.

#include <libyx/shapes/yx_diagram_shape_figure.h>

#include <cmath>

#include <bh/bh_json.h>
#include <bh/bh_string.h>
#include <rj/rj_geometry.h>
#include <rj/rj_layout_helper.h>
#include <rj/rj_localize.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <libyx/yx_show_inplace_edit_info.h>
#include <libyx/geometry/yx_number_bounds.h>

namespace
{
// The gap between the content and a caption above or below it; a centred caption does not use it.
constexpr int kNameRectVerticalPadding = 4;
// The border width given on loading an older file to a figure whose m_bold is set.
constexpr int kOldFormatBoldBorderWidth = 3;
// The fill of a new or reset figure: the Background role of both themes.
const RJColor kTransparent(0, 0, 0, 0.0);
// Replaces the figure's own fill in black-and-white mode, even when that fill is transparent.
const RJColor kBlackAndWhiteFill(204, 204, 204, 1.0);
const RJColor kBlack(0, 0, 0, 1.0);
const RJColor kWhite(255, 255, 255, 1.0);
// Shown in the navigator instead of a transparent fill, which would leave the figure invisible there.
const RJColor kNavigatorTransparentFill(103, 51, 118, 1.0);
// The two themes' default text colours: an older file holding one of them meant "follow the theme".
const RJColor kLightThemeText(51, 51, 51, 1.0);
const RJColor kDarkThemeText(204, 204, 204, 1.0);

bool isCaptionPosition(int value)
{
    // The three places a caption can stand; mapCaptionPosition turns any other number into Bottom.
    return value == static_cast<int>(RJPosition::Top) || value == static_cast<int>(RJPosition::Bottom) ||
           value == static_cast<int>(RJPosition::Center);
}

RJPosition mapCaptionPosition(int value)
{
    return isCaptionPosition(value) ? static_cast<RJPosition>(value) : RJPosition::Bottom;
}

// The content rectangle moved by half the border (towards zero) and shrunk by the whole border.
RJRect insetByBorder(RJRect rect, int border)
{
    // The stroke straddles the path, so the inset keeps it inside the content: with a border of 2,
    // a width of 100 becomes 98 starting at 1 and the stroke covers 0 to 100. An odd border is
    // halved downwards, 3 moving the corner by 1. A wide border can make the size negative, which
    // the painting methods check for.
    rect.x += border / 2;
    rect.y += border / 2;
    rect.width -= border;
    rect.height -= border;
    return rect;
}
} // namespace

YXDiagramShapeFigure::YXDiagramShapeFigure(YXDiagramObjectType type, RJSize minimumSize, RJSize defaultSize,
                                           bool inProportions)
    : YXDiagramShape(type), m_minimumSize(minimumSize), m_defaultSize(defaultSize)
{
    // Must run before the argument is stored: init() sets m_inProportions to true and would
    // overwrite a false passed by the ellipse.
    init();
    // Rectangle and ellipse keep no proportions.
    m_inProportions = inProportions;
}

YXDiagramShapeFigure::~YXDiagramShapeFigure()
{
    m_nameTextResult.reset();
}

// Starts the figure unfilled, with the caption centred both ways inside its own rectangle.
void YXDiagramShapeFigure::init()
{
    setColor(kTransparent);
    m_inProportions = true;
    m_textProperty.horizontalAlignment = RJTextAlignCenter;
    m_textProperty.verticalAlignment = RJTextAlignMiddle;
}

// ---- Member-wise JSON -----------------------------------------------------------------------------

bool YXDiagramShapeFigure::customSerialize()
{
    bool ok = YXDiagramShape::customSerialize();
    // The call stands before "&& ok" so that the remaining keys are still written after an earlier
    // one has failed.
    ok = serializeBool("m_showName", m_showName) && ok;
    ok = serializeRJPosition("m_namePosition", m_namePosition) && ok;
    return ok;
}

bool YXDiagramShapeFigure::customDeserialize()
{
    bool ok = YXDiagramShape::customDeserialize();
    // The base has read the style by now; mapping it here puts the stored value under the same
    // rule as a style set through a property.
    m_shapeStyle = mapShapeStyle(static_cast<int>(m_shapeStyle));
    ok = deserializeBool("m_showName", m_showName) && ok;
    // Read into a copy and mapped before it is stored, so a position that no caption can take ends
    // up as Bottom. The caption is not laid out here.
    RJPosition position = m_namePosition;
    ok = deserializeRJPosition("m_namePosition", position) && ok;
    m_namePosition = mapCaptionPosition(static_cast<int>(position));
    return ok;
}

// ---- Theme ------------------------------------------------------------------------------------------

const std::map<YXProperty, YXThemeColorType>& YXDiagramShapeFigure::obtainThemeMutableProperties()
{
    // The fill is left out, so it does not count as a property that follows the theme; border and
    // caption colour do.
    static const std::map<YXProperty, YXThemeColorType> themed{
        {YXProperty::ObjectBorderColor, YXThemeColorType::Border},
        {YXProperty::ObjectFontColor, YXThemeColorType::Text}};
    return themed;
}

void YXDiagramShapeFigure::addDefaultColors(YXTheme theme)
{
    YXDiagramShape::addDefaultColors(theme);
    // The same transparent background is registered for either theme, after the base has added its
    // own defaults.
    addDefaultColor(YXThemeColorType::Background, kTransparent);
}

// ---- Caption ----------------------------------------------------------------------------------------

void YXDiagramShapeFigure::setName(const std::string& name)
{
    YXDiagramShape::setName(name);
    // Laid out without asking getRequireToVerifyLayout(), unlike in setRect and
    // textPropertyChanged, because the caption's width depends on the name.
    m_nameRect = layoutNameRect(name);
}

void YXDiagramShapeFigure::setRect(const RJRect& rect)
{
    YXDiagramShape::setRect(rect);
    // While the flag is off the caption keeps its old rectangle, so the code that moved the figure
    // has to lay it out afterwards, as the older-file loader does in its last step.
    if (getRequireToVerifyLayout())
        m_nameRect = layoutNameRect(getName());
}

void YXDiagramShapeFigure::textPropertyChanged()
{
    if (getRequireToVerifyLayout())
        m_nameRect = layoutNameRect(getName());
}

void YXDiagramShapeFigure::setNamePosition(RJPosition position)
{
    // Stored first, because layoutNameRect reads m_namePosition to find the height.
    storeNamePosition(position);
    m_nameRect = layoutNameRect(getName());
}

// Stores the mapped position without laying out the caption; m_nameRect stays as it was until the
// next layoutNameRect result is assigned to it.
void YXDiagramShapeFigure::storeNamePosition(RJPosition position)
{
    m_namePosition = mapCaptionPosition(static_cast<int>(position));
}

std::set<int> YXDiagramShapeFigure::obtainNamePositions()
{
    // The choices offered to the host. A shape narrows them by overriding this method, as the
    // database does by leaving out Center.
    return {static_cast<int>(RJPosition::Top), static_cast<int>(RJPosition::Bottom),
            static_cast<int>(RJPosition::Center)};
}

bool YXDiagramShapeFigure::inRect(const RJRect& rect)
{
    if (YXDiagramShape::inRect(rect))
        return true;
    // A caption can stand outside the body, so touching it also counts as touching the figure. A
    // hidden caption keeps its rectangle, hence the test of m_showName.
    return getVisible() && m_showName && rjIntersectsRect(rect, m_nameRect);
}

bool YXDiagramShapeFigure::ptInRect(const RJPoint& point)
{
    if (YXDiagramShape::ptInRect(point))
        return true;
    // The same rule as in inRect: a visible figure is also hit through its caption, provided the
    // caption is shown.
    return getVisible() && m_showName && rjPointInRect(point, m_nameRect);
}

RJRect YXDiagramShapeFigure::customDirtyRect()
{
    const RJRect rect = YXDiagramShape::customDirtyRect();
    // Takes in the caption as long as it is shown. Code that hides or moves the caption therefore
    // has to invalidate before the change as well, or the old area is missed.
    return m_showName ? rjUnionRect(rect, m_nameRect) : rect;
}

RJRect YXDiagramShapeFigure::obtainCopyImageRect()
{
    // Starts from the bounding rectangle and not from the dirty rectangle, then widens it to hold
    // a visible caption.
    const RJRect rect = getBoundingRect();
    return m_showName ? rjUnionRect(rect, m_nameRect) : rect;
}

int YXDiagramShapeFigure::obtainNameRectVerticalPadding()
{
    return kNameRectVerticalPadding;
}

// Measures the text and returns the rectangle without storing it; callers assign it to m_nameRect
// when it is meant to last. The y of 0 is a placeholder that layoutNameRectByPosition fills in.
RJRect YXDiagramShapeFigure::layoutNameRect(const std::string& name)
{
    const RJRect content = getContentRect();
    // The helper holds nothing: one on the stack spares a load an allocation per caption laid out.
    const RJLayoutHelper helper;
    const RJDoubleSize size = helper.getTextSize(name, m_textProperty);
    // Rounded up because painting clips to this rectangle: a text of 61.2 x 14.3 gets 62 x 15. In
    // a content width of 100 it then starts 19 from the left, while a text 140 wide starts at -20.
    const int width = static_cast<int>(std::ceil(size.width));
    const int height = static_cast<int>(std::ceil(size.height));
    // Centred on the content, overhanging both sides equally when wider.
    RJRect rect(content.x + (content.width - width) / 2, 0, width, height);
    rect = layoutNameRectByPosition(rect);
    // The kept drawing result belongs to the previous layout, so the next painting has to start
    // afresh.
    m_nameTextResult.reset();
    return rect;
}

RJRect YXDiagramShapeFigure::layoutNameRectByPosition(RJRect rect)
{
    const RJRect content = getContentRect();
    const int padding = obtainNameRectVerticalPadding();
    // With content at y 100 and 60 high, a caption 16 high and a padding of 4, Top gives 80,
    // Center 122 and Bottom 164.
    switch (m_namePosition)
    {
    case RJPosition::Top:
        rect.y = content.y - (padding + rect.height);
        break;
    case RJPosition::Center:
        rect.y = content.y + (content.height - rect.height) / 2;
        break;
    default:
        rect.y = content.y + content.height + padding;
        break;
    }
    return rect;
}

// ---- Properties -------------------------------------------------------------------------------------

YXProperty YXDiagramShapeFigure::obtainShapeStyleProperty()
{
    // Unknown means that the figure has no style property; the style is then neither listed nor
    // reachable through the property methods below.
    return YXProperty::Unknown;
}

YXDiagramShapeStyle YXDiagramShapeFigure::mapShapeStyle(int value)
{
    // The loaders and the property setter in this frame pass styles through here before keeping
    // them, so this is the one place that decides which styles a figure takes.
    return static_cast<YXDiagramShapeStyle>(value);
}

YXPropertyType YXDiagramShapeFigure::obtainPropertyType(YXProperty property)
{
    switch (property)
    {
    case YXProperty::ObjectShowName:
        return YXPropertyType::Bool;
    case YXProperty::ShapeNamePosition:
        return YXPropertyType::Int;
    default:
        break;
    }
    // Without the test for Unknown, a question about the Unknown property would match a figure
    // that has no style property and be answered with Int.
    if (property != YXProperty::Unknown && property == obtainShapeStyleProperty())
        return YXPropertyType::Int;
    return YXDiagramShape::obtainPropertyType(property);
}

int YXDiagramShapeFigure::getPropertyValueIntInternal(YXProperty property)
{
    if (property == YXProperty::ShapeNamePosition)
        return static_cast<int>(m_namePosition);
    if (property != YXProperty::Unknown && property == obtainShapeStyleProperty())
        return static_cast<int>(m_shapeStyle);
    return YXDiagramShape::getPropertyValueIntInternal(property);
}

bool YXDiagramShapeFigure::getPropertyValueBoolInternal(YXProperty property)
{
    if (property == YXProperty::ObjectShowName)
        return m_showName;
    return YXDiagramShape::getPropertyValueBoolInternal(property);
}

void YXDiagramShapeFigure::setPropertyValueDefaultInternal(YXProperty property)
{
    if (property == YXProperty::ObjectColor)
    {
        // There is no return after this, so the base still handles ObjectColor afterwards.
        setColor(kTransparent);
        invalidate();
    }
    YXDiagramShape::setPropertyValueDefaultInternal(property);
}

void YXDiagramShapeFigure::setPropertyValueStringInternal(YXProperty property, const std::string& value)
{
    if (property == YXProperty::ObjectName)
    {
        // Invalidated on both sides of the change: first the area of the old caption, then that of
        // the new one, which may be wider or narrower.
        invalidate();
        setName(value);
        invalidate();
        return;
    }
    YXDiagramShape::setPropertyValueStringInternal(property, value);
}

void YXDiagramShapeFigure::setPropertyValueIntInternal(YXProperty property, int value)
{
    if (property == YXProperty::ShapeNamePosition)
    {
        // The caption jumps from one place to another, so both the old and the new area need
        // redrawing.
        invalidate();
        setNamePosition(static_cast<RJPosition>(value));
        invalidate();
        return;
    }
    if (property != YXProperty::Unknown && property == obtainShapeStyleProperty())
    {
        m_shapeStyle = mapShapeStyle(value);
        // A new style may call for a different layout, so the figure is marked for checking as
        // well as redrawn.
        setRequireToVerifyLayout(true);
        invalidate();
        return;
    }
    YXDiagramShape::setPropertyValueIntInternal(property, value);
}

void YXDiagramShapeFigure::setPropertyValueBoolInternal(YXProperty property, bool value)
{
    if (property == YXProperty::ObjectShowName)
    {
        // Has to come before the flag changes: once m_showName is false, customDirtyRect no longer
        // includes the caption and its old pixels would stay.
        invalidate();
        m_showName = value;
        repaint();
        return;
    }
    YXDiagramShape::setPropertyValueBoolInternal(property, value);
}

std::set<int> YXDiagramShapeFigure::getListValueIntInternal(YXProperty property)
{
    if (property == YXProperty::ShapeNamePosition)
        return obtainNamePositions();
    return YXDiagramShape::getListValueIntInternal(property);
}

std::vector<std::pair<std::string, int>>
YXDiagramShapeFigure::getListValueStringIntPairInternal(YXProperty property)
{
    if (property != YXProperty::ShapeNamePosition)
        return YXDiagramShape::getListValueStringIntPairInternal(property);
    // The shape's own choices filter the list, while the order Top, Bottom, Center comes from the
    // loop and not from the numbers in the set. The database gets two pairs.
    const std::set<int> offered = obtainNamePositions();
    std::vector<std::pair<std::string, int>> pairs;
    for (const auto& [name, position] : {std::pair<const char*, RJPosition>{"Top", RJPosition::Top},
                                         {"Bottom", RJPosition::Bottom},
                                         {"Center", RJPosition::Center}})
    {
        if (offered.count(static_cast<int>(position)) != 0)
            pairs.emplace_back(rjLocalizeString(name), static_cast<int>(position));
    }
    return pairs;
}

void YXDiagramShapeFigure::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramShape::obtainSupportedProperties(properties);
    properties.insert({YXProperty::ObjectShowName, YXProperty::ShapeNamePosition, YXProperty::ObjectFontName,
                       YXProperty::ObjectFontSize, YXProperty::ObjectFontColor, YXProperty::ObjectFontBold,
                       YXProperty::ObjectFontItalic});
    // Inserting without this test would list Unknown as a property of figures that have no style.
    if (obtainShapeStyleProperty() != YXProperty::Unknown)
        properties.insert(obtainShapeStyleProperty());
}

void YXDiagramShapeFigure::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramShape::obtainSupportedActions(actions);
    // Matches initEdit, which does nothing while the caption is hidden.
    if (m_showName)
        actions.insert(YXDiagramObjectAction::Rename);
}

// ---- Clicks and in-place editing ----------------------------------------------------------------------

void YXDiagramShapeFigure::onClick(RJEvent event)
{
    // A single click edits when it lands on the caption, whereas a double click does so wherever
    // on the figure it is delivered. A hidden caption is sorted out later by initEdit.
    if (m_isLocked || !rjPointInRect(event.getMousePoint(), m_nameRect))
        return;
    RJControl* control = event.getControl();
    // The action runs later, when the figure may already be gone. The captured token is separate
    // from the figure, so it can be checked before `this` is used.
    event.postAction(
        [this, control, alive = obtainLifeToken()]
        {
            if (*alive)
                initEdit(control);
        });
}

void YXDiagramShapeFigure::onDoubleClick(RJEvent event)
{
    if (m_isLocked)
        return;
    RJControl* control = event.getControl();
    // Deferred and guarded by the life token in the same way as in onClick.
    event.postAction(
        [this, control, alive = obtainLifeToken()]
        {
            if (*alive)
                initEdit(control);
        });
}

void YXDiagramShapeFigure::initEdit(RJControl* control)
{
    if (!m_showName)
        return;
    // Must stay alive until showInplaceEdit has been called, since info.text points into this
    // string's buffer.
    const std::string text = getName();
    YXShowInplaceEditInfo info;
    info.text = text.c_str();
    info.fontName = m_textProperty.font.fontName.c_str();
    info.fontSize = m_textProperty.font.fontSize;
    info.textSetting = m_textProperty.horizontalAlignment;
    // The editor uses plain black and white by theme and not the caption's own colour, which might
    // not be readable on the editor's background.
    const bool dark = getCurrentTheme() == YXTheme::Dark;
    info.textColor = dark ? kWhite : kBlack;
    info.backgroundColor = dark ? kBlack : kWhite;
    showInplaceEdit(info, control, m_nameRect);
}

void YXDiagramShapeFigure::inplaceEditRename(RJControl* control)
{
    initEdit(control);
}

void YXDiagramShapeFigure::inplaceEditObtainRect(std::string text, RJRect& rect)
{
    // Measures the text being typed. m_nameRect keeps the place of the stored name, though the
    // kept drawing result is dropped.
    rect = layoutNameRect(text);
}

void YXDiagramShapeFigure::inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                                                 bool registerUndo)
{
    // The editor is closed whatever the outcome. A text that trims to nothing is treated like
    // Cancel and leaves the old name; any other text is stored as typed, untrimmed.
    hideInplaceEdit(false);
    if (action == YXInplaceEditUpdateTextActionType::Cancel || bhTrimAsString(text).empty())
        return;
    setPropertyValueString(YXProperty::ObjectName, text, registerUndo, false);
    if (!registerUndo)
        nameChanged();
}

// ---- Painting -----------------------------------------------------------------------------------------

bool YXDiagramShapeFigure::isBlackAndWhite() const
{
    // A figure without a diagram setting is painted in colour.
    return m_diagramSetting != nullptr && m_diagramSetting->m_isBlackWhite;
}

RJColor YXDiagramShapeFigure::getColorForPaintDefault(bool)
{
    // The print flag is ignored: the fill is the same on paper and on screen.
    return isBlackAndWhite() ? kBlackAndWhiteFill : getColor();
}

RJColor YXDiagramShapeFigure::getBorderColorForPaintDefault(bool print)
{
    // Black and white goes first and overrides both other cases. After that, a border that follows
    // the theme is printed in the print colour, while one chosen by the user keeps its colour on
    // paper.
    if (isBlackAndWhite())
        return kBlack;
    if (print && isUsingThemeColor(YXProperty::ObjectBorderColor))
        return obtainPrintColor(YXThemeColorType::Border);
    return getBorderColor();
}

RJColor YXDiagramShapeFigure::getCaptionColorForPaint(bool print)
{
    // White is used on screen in the dark theme; the light theme and every printout get black.
    if (isBlackAndWhite())
        return !print && getCurrentTheme() == YXTheme::Dark ? kWhite : kBlack;
    if (print && isUsingThemeColor(YXProperty::ObjectFontColor))
        return obtainPrintColor(YXThemeColorType::Text);
    return m_textProperty.textColor;
}

RJColor YXDiagramShapeFigure::getColorForPaintNavigator()
{
    RJColor color = getColor();
    // Just a fully transparent fill is replaced; one with an alpha of 0.1 keeps its colour.
    if (color.a == 0.0)
        color = kNavigatorTransparentFill;
    return applyNavigatorEffectsForColor(color);
}

void YXDiagramShapeFigure::paintDefaultHighlight(RJPainter* painter)
{
    paintHighlight(painter);
}

void YXDiagramShapeFigure::paintDefaultFill(RJPainter* painter, bool print)
{
    // With the even-odd rule an inner contour becomes a hole, which the desktop's screen depends
    // on.
    painter->setFillRule(RJFillRuleEvenOdd);
    painter->setColor(getColorForPaintDefault(print));
    // Keeps the path, because paintFilledOutline strokes the same one next.
    painter->fillPreserve();
}

void YXDiagramShapeFigure::paintDefaultStroke(RJPainter* painter, bool print)
{
    painter->setColor(getBorderColorForPaintDefault(print));
    painter->setLineWidth(getBorderWidthForPaintDefault());
    painter->stroke();
}

void YXDiagramShapeFigure::paintFilledOutline(RJPainter* painter, bool print,
                                              const std::function<void()>& outline)
{
    // The callback adds nothing but the path. Saving and restoring around it keeps the fill rule,
    // colour and line width from reaching the highlight and the caption, and stroking after
    // filling leaves the border's inner half visible.
    painter->saveState();
    outline();
    paintDefaultFill(painter, print);
    paintDefaultStroke(painter, print);
    painter->restoreState();
}

void YXDiagramShapeFigure::paintNavigatorOutline(RJPainter* painter, const std::function<void()>& outline)
{
    painter->saveState();
    outline();
    paintNavigatorFill(painter);
    painter->restoreState();
}

// Does nothing, so a figure without its own version still gets its highlight and caption from
// paintInDefault.
void YXDiagramShapeFigure::paintDefault(RJPainter*, bool, double, double, double, double) {}

void YXDiagramShapeFigure::paintNavigator(RJPainter*, double, double, double, double) {}

void YXDiagramShapeFigure::paintInDefault(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    const bool print = config != nullptr && config->containUseCase(1);
    const RJRect rect = insetByBorder(getContentRect(), getBorderWidthForPaintDefault());
    // A border as wide as the content leaves nothing to draw. The check also protects the shapes'
    // arithmetic, such as the database dividing by the height.
    if (rect.width >= 1 && rect.height >= 1)
    {
        paintDefault(painter, print, rect.x, rect.y, rect.width, rect.height);
        if (shouldPaintHighlight(config))
            paintDefaultHighlight(painter);
    }
    // The editor covers the caption on screen while it is open; the printed page still shows it.
    const bool hiddenByEditor = isInplaceEditing() && !print;
    if (m_showName && m_nameRect.width >= 1 && m_nameRect.height >= 1 && !hiddenByEditor)
    {
        // The caption is clipped to its rectangle, and restoreState lifts the clip again.
        painter->addRect(RJDoubleRect(m_nameRect));
        painter->saveState();
        painter->clip();
        // A copy, so that the black-and-white or print colour does not end up in the stored text
        // property.
        RJTextProperty property = m_textProperty;
        property.textColor = getCaptionColorForPaint(print);
        // Hands the previous result to the painter and keeps the new one for the next painting;
        // layoutNameRect clears it when the text or its place changes.
        m_nameTextResult = painter->drawText(getName(), property, m_nameTextResult, RJDoubleRect(m_nameRect));
        painter->restoreState();
    }
    rjDestroyPainter(painter);
}

void YXDiagramShapeFigure::paintInNavigator(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    // Set before the shape's own drawing, since the shapes' navigator methods choose no colour
    // themselves.
    painter->setColor(getColorForPaintNavigator());
    const RJRect rect = insetByBorder(getContentRect(), getBorderWidthForPaintDefault());
    if (rect.width >= 1 && rect.height >= 1)
        paintNavigator(painter, rect.x, rect.y, rect.width, rect.height);
    rjDestroyPainter(painter);
}

void YXDiagramShapeFigure::addCircleArc(RJPainter* painter, double cx, double cy, double rx, double ry,
                                        int startAngle, int sweepAngle, int rotation, bool newSubpath)
{
    // The variant for angles in whole degrees; the cloud calls addEllipseArc directly because its
    // joins fall on fractions of a degree.
    addEllipseArc(painter, cx, cy, rx, ry, startAngle, sweepAngle, rotation, newSubpath);
}

void YXDiagramShapeFigure::addEllipseArc(RJPainter* painter, double cx, double cy, double rx, double ry,
                                         double startAngle, double sweepAngle, double rotation,
                                         bool newSubpath)
{
    // Adds nothing for an empty ellipse, which also keeps the divisions by rx and ry away from
    // zero.
    if (rx <= 0.0 || ry <= 0.0)
        return;
    // A unit circle in a space scaled to the radii: the path keeps the ellipse once the scale is undone.
    painter->scale(rx, ry);
    // The centre is given in scaled units: for cx 60 and rx 20 the shift is 3, which the scale
    // turns back into 60.
    painter->translate(cx / rx, cy / ry);
    // Acts on the unit circle before it is stretched, so it shifts where the arc begins along the
    // ellipse and does not tilt the ellipse.
    painter->rotate(rotation);
    if (newSubpath)
        painter->addArc(0.0, 0.0, 1.0, startAngle, sweepAngle);
    else
        painter->appendArc(0.0, 0.0, 1.0, startAngle, sweepAngle);
    // Undone step by step in reverse order; a scale left in place would distort the line width of
    // the stroke that follows.
    painter->rotate(-rotation);
    painter->translate(-cx / rx, -cy / ry);
    painter->scale(1.0 / rx, 1.0 / ry);
}

// ---- Older model files ----------------------------------------------------------------------------------

bool YXDiagramShapeFigure::loadOldModelFileFromJson(IBLJsonValue* json)
{
    // Nothing to read counts as success and leaves the figure unchanged.
    if (json == nullptr)
        return true;
    YXDiagramShape::loadOldModelFileFromJson(json);
    // A file that names no fill gets the figure's transparent default, whatever the base has set.
    if (json->findMember("color") == nullptr)
        setColor(kTransparent);

    // Font keys are taken from the label when there is one and otherwise from the figure's own
    // object.
    IBLJsonValue* fontSource = json->findMember("label");
    IBLJsonValue* label = fontSource;
    if (fontSource == nullptr)
        fontSource = json;
    RJTextProperty property = m_textProperty;
    const RJFont font = obtainOldObjectJsonFontInfo(fontSource, property.font);
    property.font.fontName = font.fontName;
    property.font.fontSize = font.fontSize;
    property.font.bold = font.bold;
    property.font.italic = font.italic;
    property.font.degree = font.degree;
    if (IBLJsonValue* fontColor = fontSource->findMember("fontColor"))
    {
        const RJColor color = obtainOldObjectColorInfo(fontColor, property.textColor);
        const RJColor themeText = obtainDefaultColor(YXThemeColorType::Text);
        // Either theme's text colour counts, not just the current one's: a file holding (51, 51,
        // 51) opened in the dark theme gets that theme's text colour and goes on following it.
        if (color == kLightThemeText || color == kDarkThemeText)
        {
            markUsingThemeColor(YXProperty::ObjectFontColor, true);
            property.textColor = themeText;
        }
        else
        {
            // A colour equal to the current theme default leaves the marking as it was; a
            // different one is the figure's own and stops following the theme.
            if (color != themeText)
                markUsingThemeColor(YXProperty::ObjectFontColor, false);
            property.textColor = color;
        }
    }
    m_textProperty = property;
    textPropertyChanged();

    std::string styleName;
    // A missing or unfamiliar name matches none of the branches and leaves the style as it was.
    json->getString("shapeStyle", styleName);
    if (styleName == "version1")
        m_shapeStyle = mapShapeStyle(static_cast<int>(YXDiagramShapeStyle::Version1));
    else if (styleName == "version2")
        m_shapeStyle = mapShapeStyle(static_cast<int>(YXDiagramShapeStyle::Version2));
    else if (styleName == "version3")
        m_shapeStyle = mapShapeStyle(static_cast<int>(YXDiagramShapeStyle::Version3));

    // Without a label the caption's visibility is not touched.
    if (label != nullptr)
        label->getBool("isVisible", m_showName);

    const double opacity = yx_bounds::unit(json->getDouble("opacity", 1.0));
    RJColor fill = getColor();
    // Multiplied into the fill's own alpha, so 0.5 with an opacity of 0.5 gives 0.25 and a
    // transparent fill stays transparent. The border below takes the opacity as its alpha instead.
    fill.a *= opacity;
    setColor(fill);
    RJColor border = getBorderColor();
    // A border that already has this alpha is left alone and can go on following the theme, as an
    // opaque one does when the file gives no opacity.
    if (border.a != opacity)
    {
        border.a = opacity;
        setBorderColor(border);
        // With an alpha of its own the border is the figure's colour: left marked as the theme's, the next
        // load would give it the theme's alpha back.
        markUsingThemeColor(YXProperty::ObjectBorderColor, false);
    }

    if (m_bold)
        m_borderWidth = kOldFormatBoldBorderWidth;
    // Named before it had its size and font: the caption is laid out in those now.
    m_nameRect = layoutNameRect(getName());
    return true;
}
