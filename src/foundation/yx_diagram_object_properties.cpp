// The common properties of every diagram object, their hooks around a property step, and the colours
// that follow the theme.

#include <libyx/foundation/yx_diagram_object.h>

#include <cmath>

#include <bh/bh_assert.h>
#include <rj/rj_diagram.h>

#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/geometry/yx_number_bounds.h>

namespace
{
// After the font name, size, bold or italic changed: laid out afresh, repainted around the object's own
// reaction (which may change its extent).
void fontChanged(YXDiagramObject& object)
{
    object.setRequireToVerifyLayout(true);
    object.invalidate();
    object.textPropertyChanged();
    object.invalidate();
}

bool isPositionProperty(YXProperty p)
{
    return p == YXProperty::ObjectPositionX || p == YXProperty::ObjectPositionY;
}

bool isColorProperty(YXProperty p)
{
    return p == YXProperty::ObjectFontColor || p == YXProperty::ObjectColor ||
           p == YXProperty::ObjectBorderColor;
}
} // namespace

// Gate for the property hooks: for these properties the before-complete hook prepares the original
// rectangle, afterSetPropertyValue() updates the connections, and the after-complete hook chains
// the removal of the lock highlight. A new property that moves or resizes the object must be
// listed here, or it skips all three.
bool yxIsGeometricProperty(YXProperty property)
{
    switch (property)
    {
    case YXProperty::ObjectPositionX:
    case YXProperty::ObjectPositionY:
    case YXProperty::ObjectSizeWidth:
    case YXProperty::ObjectSizeHeight:
    case YXProperty::ObjectRect:
    case YXProperty::ObjectFitSize:
        return true;
    default:
        return false;
    }
}

// ---- Kinds and reads ---------------------------------------------------------------------------------

YXPropertyType YXDiagramObject::obtainPropertyType(YXProperty property)
{
    switch (property)
    {
    case YXProperty::ObjectName:
    case YXProperty::ObjectFontName:
        return YXPropertyType::String;
    case YXProperty::ObjectPositionX:
    case YXProperty::ObjectPositionY:
    case YXProperty::ObjectSizeWidth:
    case YXProperty::ObjectSizeHeight:
    case YXProperty::ObjectFontSize:
    case YXProperty::ObjectBorderWidth:
        return YXPropertyType::Int;
    case YXProperty::ObjectFontBold:
    case YXProperty::ObjectFontItalic:
    case YXProperty::ObjectBold:
    case YXProperty::ObjectGroup:
    case YXProperty::ObjectLock:
    case YXProperty::ObjectInProportions:
        return YXPropertyType::Bool;
    case YXProperty::ObjectFontColor:
    case YXProperty::ObjectColor:
    case YXProperty::ObjectBorderColor:
        return YXPropertyType::Color;
    case YXProperty::ObjectRect:
        return YXPropertyType::Rect;
    case YXProperty::ObjectFitSize:
        return YXPropertyType::Size;
    default:
        return YXPropertyUndoObject::obtainPropertyType(property);
    }
}

std::string YXDiagramObject::getPropertyValueStringInternal(YXProperty property)
{
    switch (property)
    {
    case YXProperty::ObjectName:
        return getName();
    case YXProperty::ObjectFontName:
        return m_textProperty.font.fontName;
    default:
        return YXPropertyUndoObject::getPropertyValueStringInternal(property);
    }
}

int YXDiagramObject::getPropertyValueIntInternal(YXProperty property)
{
    switch (property)
    {
    // Positions are read from getGlobalRect(true), the same rectangle setPositionByProperty()
    // edits, so a value read back refers to the corner that a write moves. Sizes come from the
    // object's own rectangle instead.
    case YXProperty::ObjectPositionX:
        return getGlobalRect(true).x;
    case YXProperty::ObjectPositionY:
        return getGlobalRect(true).y;
    case YXProperty::ObjectSizeWidth:
        return getRect().width;
    case YXProperty::ObjectSizeHeight:
        return getRect().height;
    case YXProperty::ObjectFontSize:
        return m_textProperty.font.fontSize;
    case YXProperty::ObjectBorderWidth:
        return m_borderWidth;
    default:
        return YXPropertyUndoObject::getPropertyValueIntInternal(property);
    }
}

bool YXDiagramObject::getPropertyValueBoolInternal(YXProperty property)
{
    switch (property)
    {
    case YXProperty::ObjectFontBold:
        return m_textProperty.font.bold;
    case YXProperty::ObjectFontItalic:
        return m_textProperty.font.italic;
    case YXProperty::ObjectBold:
        return m_bold;
    case YXProperty::ObjectLock:
        return m_isLocked;
    case YXProperty::ObjectInProportions:
        return m_inProportions;
    default:
        return YXPropertyUndoObject::getPropertyValueBoolInternal(property);
    }
}

RJColor YXDiagramObject::getPropertyValueColorInternal(YXProperty property)
{
    switch (property)
    {
    case YXProperty::ObjectFontColor:
        return m_textProperty.textColor;
    case YXProperty::ObjectColor:
        return getColor();
    case YXProperty::ObjectBorderColor:
        return getBorderColor();
    default:
        return YXPropertyUndoObject::getPropertyValueColorInternal(property);
    }
}

RJRect YXDiagramObject::getPropertyValueRectInternal(YXProperty property)
{
    // Given in the coordinates of the undo diagram rather than the object's own, because the
    // setter passes its value unchanged to applyGlobalRect().
    if (property == YXProperty::ObjectRect)
        return translateRectToParent(getBoundingRect(), obtainUndoDiagram());
    return YXPropertyUndoObject::getPropertyValueRectInternal(property);
}

RJSize YXDiagramObject::getPropertyValueSizeInternal(YXProperty property)
{
    if (property == YXProperty::ObjectFitSize)
        return getRect().getSize();
    return YXPropertyUndoObject::getPropertyValueSizeInternal(property);
}

// ---- Writes ------------------------------------------------------------------------------------------

void YXDiagramObject::setPropertyValueDefaultInternal(YXProperty property)
{
    // ObjectFitSize acts as a command: setting its default resizes the object, and the size setter
    // has no case for it. The base call follows for this property as well.
    if (property == YXProperty::ObjectFitSize)
        setFitSizeByProperty();
    YXPropertyUndoObject::setPropertyValueDefaultInternal(property);
}

void YXDiagramObject::setPropertyValueStringInternal(YXProperty property, const std::string& value)
{
    switch (property)
    {
    case YXProperty::ObjectName:
        setName(value);
        invalidate();
        break;
    case YXProperty::ObjectFontName:
        m_textProperty.font.fontName = value;
        fontChanged(*this);
        break;
    default:
        YXPropertyUndoObject::setPropertyValueStringInternal(property, value);
        break;
    }
}

void YXDiagramObject::setPropertyValueIntInternal(YXProperty property, int value)
{
    switch (property)
    {
    case YXProperty::ObjectPositionX:
    case YXProperty::ObjectPositionY:
        setPositionByProperty(property == YXProperty::ObjectPositionX, value);
        break;
    case YXProperty::ObjectSizeWidth:
    case YXProperty::ObjectSizeHeight:
        setSizeByProperty(property == YXProperty::ObjectSizeWidth, value);
        break;
    case YXProperty::ObjectFontSize:
        m_textProperty.font.fontSize = value;
        fontChanged(*this);
        break;
    case YXProperty::ObjectBorderWidth:
        m_borderWidth = value;
        setRequireToVerifyLayout(true);
        invalidate();
        break;
    default:
        YXPropertyUndoObject::setPropertyValueIntInternal(property, value);
        break;
    }
}

void YXDiagramObject::setPropertyValueBoolInternal(YXProperty property, bool value)
{
    switch (property)
    {
    case YXProperty::ObjectFontBold:
    case YXProperty::ObjectFontItalic:
        (property == YXProperty::ObjectFontBold ? m_textProperty.font.bold : m_textProperty.font.italic) =
            value;
        fontChanged(*this);
        break;
    case YXProperty::ObjectBold:
        m_bold = value;
        setRequireToVerifyLayout(true);
        invalidate();
        break;
    case YXProperty::ObjectLock:
        m_isLocked = value;
        // Reaches only the handles that exist now; the list may be empty, as they are built late.
        for (YXDiagramSelectionHandle* handle : m_selectionHandles)
            handle->setLocked(value);
        setRequireToVerifyLayout(true);
        invalidate();
        break;
    case YXProperty::ObjectInProportions:
        // Changes no geometry by itself; setSizeByProperty() reads the flag at the next write of
        // width or height.
        m_inProportions = value;
        break;
    default:
        YXPropertyUndoObject::setPropertyValueBoolInternal(property, value);
        break;
    }
}

void YXDiagramObject::setPropertyValueColorInternal(YXProperty property, const RJColor& value)
{
    switch (property)
    {
    case YXProperty::ObjectFontColor:
        m_textProperty.textColor = value;
        invalidate();
        break;
    case YXProperty::ObjectColor:
        setColor(value);
        invalidate();
        break;
    case YXProperty::ObjectBorderColor:
        setBorderColor(value);
        invalidate();
        break;
    default:
        YXPropertyUndoObject::setPropertyValueColorInternal(property, value);
        break;
    }
}

void YXDiagramObject::setPropertyValueRectInternal(YXProperty property, const RJRect& value)
{
    if (property != YXProperty::ObjectRect)
    {
        YXPropertyUndoObject::setPropertyValueRectInternal(property, value);
        return;
    }
    // The rectangle is taken as it is: no constraints, no grid.
    applyGlobalRect(value);
}

void YXDiagramObject::setPropertyValueSizeInternal(YXProperty property, const RJSize& value)
{
    YXPropertyUndoObject::setPropertyValueSizeInternal(property, value);
}

// Moves the object along one axis; the other coordinate is taken over from the current rectangle.
// Two gates can turn the write into a silent no-op: a refusal from the connected objects, and an
// origin update that was not begun. The path is then read, replace one coordinate, convert,
// adjust, apply.
void YXDiagramObject::setPositionByProperty(bool isX, int value)
{
    if (!requestMoveInConnection(nullptr))
        return;
    // Only inside a property step (the before-complete hook starts the move) does a position write act.
    if (!shouldUpdateObjectOrigin())
        return;
    RJRect rect = getGlobalRect(true);
    // Bounded as a stored coordinate: the padding and the edges are added to it below.
    (isX ? rect.x : rect.y) = yx_bounds::coordinate(value);
    // Turns the rectangle from the getGlobalRect(true) form, in which the value was given, into
    // the false form that applyGlobalRect() takes; the object rectangle is the common step between
    // them.
    rect = getGlobalRectByObjectRect(getObjectRectByGlobalRect(rect, true), false);
    rect = adjustRect(rect, nullptr);
    applyGlobalRect(rect);
}

// Writes one side and, when proportions are kept, derives the other from the recorded original
// size. The final size can differ from the value asked for, since adjustRect() applies the
// constraints and the minimum size afterwards.
void YXDiagramObject::setSizeByProperty(bool isWidth, int value)
{
    if (!requestResizeInConnection(nullptr))
        return;
    // The ratio is taken from the recorded rectangle and not from the current one, so repeated
    // writes against the same record do not pile up rounding errors.
    const RJSize original = m_originalRect.getSize();
    // A recorded rectangle without area has no ratio: the other side then stays as it is.
    const bool proportional = m_inProportions && original.width > 0 && original.height > 0;
    RJRect rect = getGlobalRect(true);
    value = yx_bounds::coordinate(value);
    // The other side in the ratio, bounded as the given one before it becomes an int.
    auto bounded = [](double side)
    {
        // Clamped as a double first, because converting a double beyond the range of int is
        // undefined. Halves round away from zero: with an original of 200 by 100, a width of 75
        // gives 37.5 and so a height of 38.
        const double limit = kRJMaxStoredCoordinate;
        return static_cast<int>(std::round(std::clamp(side, -limit, limit)));
    };
    if (isWidth)
    {
        rect.width = value;
        // With an original of 200 by 100 the ratio is 2.0, so a width of 300 gives a height of 300
        // / 2.0 = 150.
        if (proportional)
            rect.height =
                bounded(value / (static_cast<double>(original.width) / static_cast<double>(original.height)));
    }
    else
    {
        rect.height = value;
        // The inverse case: with the same original, a height of 50 gives a width of 2.0 * 50 =
        // 100.
        if (proportional)
            rect.width =
                bounded(static_cast<double>(original.width) / static_cast<double>(original.height) * value);
    }
    rect = getGlobalRectByObjectRect(getObjectRectByGlobalRect(rect, true), false);
    const bool inProportions = m_inProportions;
    rect = adjustRect(rect,
                      [this, original, inProportions](bool, ConstraintRects& rects, ConstraintSizes& sizes,
                                                      ConstraintPositions& positions)
                      {
                          applyConstraintRect(rects);
                          sizes[YXConstraintSize::Minimum] = obtainMinimumSize();
                          if (inProportions)
                              sizes[YXConstraintSize::Proportion] = original;
                          // The top-left corner stays.
                          positions[YXConstraintPosition::Handle] = YXPosition::BottomRight;
                      });
    applyGlobalRect(rect);
}

// Keeps the origin and swaps in the size from obtainFitSize(). The rectangle is read with false,
// the form applyGlobalRect() takes, so the conversion done by the two setters above is not needed.
void YXDiagramObject::setFitSizeByProperty()
{
    if (!requestResizeInConnection(nullptr))
        return;
    const RJRect current = getGlobalRect(false);
    const RJRect rect = adjustRect(RJRect(current.getOrigin(), obtainFitSize()), nullptr);
    applyGlobalRect(rect);
}

// ---- Hooks around a property step --------------------------------------------------------------------

void YXDiagramObject::beforeCompleteSetPropertyValue(YXProperty property, std::function<void()>& action)
{
    YXPropertyUndoObject::beforeCompleteSetPropertyValue(property, action);
    if (!yxIsGeometricProperty(property))
        return;
    // Opens the origin update that setPositionByProperty() tests for; endUpdateObjectOrigin() in
    // the after-complete hook closes it, so the two conditions must stay the same.
    if (isPositionProperty(property))
        beginUpdateObjectOrigin();
    // Has to come before the write, while the object still has its old rectangle;
    // setSizeByProperty() takes its ratio from the recorded size.
    prepareOriginalRectInfo();
}

void YXDiagramObject::afterCompleteSetPropertyValue(YXProperty property, std::function<void()>& action)
{
    YXPropertyUndoObject::afterCompleteSetPropertyValue(property, action);
    if (property == YXProperty::ObjectName)
        nameChanged();
    if (!yxIsGeometricProperty(property))
        return;
    if (isPositionProperty(property))
        endUpdateObjectOrigin();
    // The refusing objects keep their lock highlight until the step's completion actions run. Those run
    // later from the timer of whoever made the step (often the diagram), by which time this object may
    // have been removed and deleted.
    action = [this, alive = obtainLifeToken(), baseAction = action]()
    {
        // The action set before is captured ahead of the assignment and runs first, even if this
        // object is gone. It may be empty, hence the test.
        if (baseAction)
            baseAction();
        // Tested after baseAction(), so a deletion caused by that action is noticed too; without
        // the token, hideRequestSetRectEffect() would run on a destroyed object.
        if (*alive)
            hideRequestSetRectEffect();
    };
}

void YXDiagramObject::beforeSetPropertyValue(YXProperty property)
{
    YXPropertyUndoObject::beforeSetPropertyValue(property);
    // The two flags stand for move and resize, matching the request each setter makes. ObjectRect
    // shows nothing, as its setter asks for no consent, yet its after-complete hook still chains
    // the hiding.
    if (isPositionProperty(property))
        showRequestSetRectEffect(true, false);
    else if (property == YXProperty::ObjectSizeWidth || property == YXProperty::ObjectSizeHeight ||
             property == YXProperty::ObjectFitSize)
        showRequestSetRectEffect(false, true);
}

void YXDiagramObject::afterSetPropertyValue(YXProperty property)
{
    if (yxIsGeometricProperty(property))
        updatePositionInConnection();
    if (isColorProperty(property))
    {
        // Compares the colour just written with the theme's default. Suppose ObjectColor is mapped
        // to Background in the light theme: writing (255, 255, 255, 1.0) marks it as following, so
        // a switch to dark gives (40, 40, 40, 1.0); a different colour is marked as the object's
        // own and survives the switch. Choosing the default by hand thus makes the property follow
        // the theme again.
        const std::map<YXProperty, YXThemeColorType>& themed = obtainThemeMutableProperties();
        if (auto it = themed.find(property); it != themed.end())
            markUsingThemeColor(property, getPropertyValueColor(property) == obtainDefaultColor(it->second));
    }
    YXPropertyUndoObject::afterSetPropertyValue(property);
}

// Having a case in the accessors above does not make a property supported. Fonts, colours, the
// border width and ObjectRect are not inserted at this level, so support for them has to come from
// the base class or an override.
void YXDiagramObject::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXPropertyUndoObject::obtainSupportedProperties(properties);
    if (isRenamable())
        properties.insert(YXProperty::ObjectName);
    properties.insert({YXProperty::ObjectPositionX, YXProperty::ObjectPositionY});
    if (isSupportSetSize())
        properties.insert(
            {YXProperty::ObjectSizeWidth, YXProperty::ObjectSizeHeight, YXProperty::ObjectInProportions});
    if (isSupportSizeToFit())
        properties.insert(YXProperty::ObjectFitSize);
    properties.insert({YXProperty::ObjectGroup, YXProperty::ObjectLock});
}

bool YXDiagramObject::isSupportProperty(YXProperty property)
{
    // Built anew on every call, so the answer follows the current results of isRenamable() and its
    // siblings.
    std::set<YXProperty> properties;
    obtainSupportedProperties(properties);
    return properties.count(property) > 0;
}

// ---- Theme -------------------------------------------------------------------------------------------

const std::map<YXProperty, YXThemeColorType>& YXDiagramObject::obtainThemeMutableProperties()
{
    // Static because a reference is returned: an override too must return a map that outlives the
    // call and stays unchanged while afterApplyTheme() loops over it.
    static const std::map<YXProperty, YXThemeColorType> none;
    return none;
}

void YXDiagramObject::addDefaultColors(YXTheme theme)
{
    YXThemeObject::addDefaultColors(theme);
    switch (theme)
    {
    case YXTheme::Light:
        addDefaultColor(YXThemeColorType::Background, RJColor(255, 255, 255, 1.0));
        addDefaultColor(YXThemeColorType::Border, RJColor(51, 51, 51, 1.0));
        addDefaultColor(YXThemeColorType::Text, RJColor(51, 51, 51, 1.0));
        addDefaultColor(YXThemeColorType::Selection, RJColor(28, 137, 255, 1.0));
        break;
    case YXTheme::Dark:
        addDefaultColor(YXThemeColorType::Background, RJColor(40, 40, 40, 1.0));
        addDefaultColor(YXThemeColorType::Border, RJColor(204, 204, 204, 1.0));
        addDefaultColor(YXThemeColorType::Text, RJColor(204, 204, 204, 1.0));
        addDefaultColor(YXThemeColorType::Selection, RJColor(0, 109, 227, 1.0));
        break;
    default:
        bhAssert(false);
    }
}

void YXDiagramObject::afterApplyTheme()
{
    YXThemeObject::afterApplyTheme();
    // The former hold is restored at the end, so in a nested call only the outermost one releases
    // it and lays out the frame.
    const bool outerHold = m_putOffFrameLayoutHeld;
    // Colour changes below can ask for a frame layout; under the hold the request is kept in
    // m_putOffFrameLayoutAsked and answered once after the loop.
    m_putOffFrameLayoutHeld = true;
    if (m_selectionColorFollowsTheme)
        updateSelectionColor(obtainDefaultColor(YXThemeColorType::Selection), true);
    for (const auto& [property, colorType] : obtainThemeMutableProperties())
    {
        // A property that was never marked also counts as following, so it takes the new default;
        // one marked OwnColor or Undetermined keeps its colour.
        if (isUsingThemeColor(property))
            setPropertyValueColorWithoutUndo(property, obtainDefaultColor(colorType));
    }
    m_putOffFrameLayoutHeld = outerHold;
    if (!outerHold && m_putOffFrameLayoutAsked)
    {
        // Cleared first, so that a request raised during the layout is not wiped out afterwards.
        m_putOffFrameLayoutAsked = false;
        layoutSelectionFrame();
    }
}

// Searches the fixed array, filled up to m_themeColorMarkCount, then the overflow list; null means
// the property was never marked. Do not keep the pointer across setThemeColorMark(), which may
// grow the list and move its entries.
YXDiagramObject::ThemeColorMark* YXDiagramObject::findThemeColorMark(YXProperty property)
{
    for (size_t i = 0; i < m_themeColorMarkCount; ++i)
        if (m_themeColorMarks[i].property == property)
            return &m_themeColorMarks[i].mark;
    for (ThemeColorMarkEntry& entry : m_moreThemeColorMarks)
        if (entry.property == property)
            return &entry.mark;
    return nullptr;
}

// Overwrites an existing entry or appends one, so a property has at most one entry across both
// stores.
void YXDiagramObject::setThemeColorMark(YXProperty property, ThemeColorMark mark)
{
    if (ThemeColorMark* found = findThemeColorMark(property))
    {
        *found = mark;
        return;
    }
    if (m_themeColorMarkCount < kInlineThemeColorMarks)
        m_themeColorMarks[m_themeColorMarkCount++] = {property, mark};
    else
        m_moreThemeColorMarks.push_back({property, mark});
}

void YXDiagramObject::markUsingThemeColor(YXProperty property, bool usingTheme)
{
    setThemeColorMark(property, usingTheme ? ThemeColorMark::FollowsTheme : ThemeColorMark::OwnColor);
}

bool YXDiagramObject::isUsingThemeColor(YXProperty property)
{
    const ThemeColorMark* mark = findThemeColorMark(property);
    // No mark and FollowsTheme give true; OwnColor and Undetermined give false.
    return !mark || *mark == ThemeColorMark::FollowsTheme;
}

// Takes an unmarked property out of the following state: it then keeps its colour at theme changes
// until a later colour write or mark settles it.
void YXDiagramObject::markUnknownUsingThemeColor(YXProperty property)
{
    // A property already marked either way keeps its mark.
    if (!findThemeColorMark(property))
        setThemeColorMark(property, ThemeColorMark::Undetermined);
}

bool YXDiagramObject::isUsingThemeColorUnknown(YXProperty property)
{
    // Needs an explicit Undetermined mark; a missing one means following, not unknown.
    const ThemeColorMark* mark = findThemeColorMark(property);
    return mark && *mark == ThemeColorMark::Undetermined;
}
