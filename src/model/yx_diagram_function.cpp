/*
 * Draws a function or procedure as a diagram box with title, comment, parameter rows and data
 * type, or as a scaled symbol in compact mode. Binding reads these from the provider and then
 * applies the theme colours of the kind. customLayout measures the text and stores the title
 * height, the cells and the compact rectangle; the painters draw from these stored values, so a
 * layout must follow a change of text or size. obtainFitSize repeats the same row arithmetic, so
 * the two have to change together. The fill leads the colours: gradients, text colours and a
 * custom border are derived from it.
 */
#include <libyx/model/yx_diagram_function.h>

#include <algorithm>
#include <cmath>

#include <bh/bh_string.h>
#include <libyx/iyx_data_provider.h>
#include <libyx/yx_diagram_setting.h>
#include <libyx/yx_show_inplace_edit_info.h>
#include <rj/rj_hint_info.h>
#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

#include <libyx/foundation/yx_post_while_alive.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/model/yx_model_box_support.h>
#include <libyx/model/yx_model_support.h>

namespace
{
using Action = YXDiagramObjectAction;
using Notation = YXDiagramNotation;

const RJColor kGreyText(153, 153, 153, 1.0);
const RJColor kFunctionBorder(44, 170, 255, 1.0);
const RJColor kProcedureBorder(92, 188, 39, 1.0);
// Below this brightness of the fill the base text colour is white, from it upwards dark.
constexpr int kTextBrightnessLimit = 128;
// The border between bright and dark fills when gradients, title, parameter and picture colours
// are chosen. It is higher than the text limit above, so a fill of brightness 150 has dark base
// text but still counts as not bright here.
constexpr int kBrightLimit = 191;
constexpr int kTitlePadding = 6;
// Keeps rows at least this high when the font is tiny: a measured height of 9 gives a line of 12
// and, with the row padding, a step of 16.
constexpr int kMinimumLineHeight = 12;
constexpr int kRowPadding = 4;
// Height kept free at the bottom of the body, on top of one line, for the divider, the kind symbol
// and the data type. Parameter rows must end above it.
constexpr int kDataTypeRoom = 28;
// A long comment may widen the fitted box up to this width and no further.
constexpr double kCommentCap = 400.0;

// The theme rows of the two kinds: (light, dark) Background and the Border of both themes.
RJColor backgroundOf(YXFunctionType kind, YXTheme theme)
{
    const bool dark = theme == YXTheme::Dark;
    if (kind == YXFunctionType::Function)
        return dark ? RJColor(29, 46, 58, 1.0) : RJColor(229, 245, 255, 1.0);
    return dark ? RJColor(37, 51, 29, 1.0) : RJColor(232, 255, 229, 1.0);
}

RJColor borderOf(YXFunctionType kind)
{
    return kind == YXFunctionType::Function ? kFunctionBorder : kProcedureBorder;
}

// Cuts channels at the upper end, since making a light colour lighter can push them past 255.
// Values below zero are not handled here.
RJColor capped(RJColor color)
{
    color.r = std::min(color.r, 255);
    color.g = std::min(color.g, 255);
    color.b = std::min(color.b, 255);
    return color;
}

bool isOutputMode(const std::string& mode)
{
    // The core library's third argument false compares without regard to case.
    return bhEqualStrings(mode, "OUT", false) || bhEqualStrings(mode, "INOUT", false);
}

// Has static storage, so parameterString can return a reference to it that stays valid after the
// call.
const std::string kEmpty;
} // namespace

// A new box starts as a Function in the light theme's colours. Binding replaces them once the real
// kind and theme are known.
YXDiagramFunction::YXDiagramFunction() : YXDiagramModelObject(YXDiagramObjectType::Function)
{
    m_textProperty.verticalAlignment = RJTextAlignMiddle;
    m_textProperty.horizontalAlignment = RJTextAlignCenter;
    m_textProperty.font.bold = false;
    setMoreParamsCallback();
    setColor(backgroundOf(YXFunctionType::Function, YXTheme::Light));
    setBorderColor(kFunctionBorder);
}

YXDiagramFunction::~YXDiagramFunction()
{
    m_nameTextResult.reset();
    m_parameterTextResult.reset();
    m_parameterTypeTextResult.reset();
}

// Creates the child row that stands for the parameters that do not fit. It has to run in the
// constructor, because customLayout and paintColumns use m_moreParamsRow without a null test. The
// first callback answers false in compact mode, where no parameter rows are drawn; the second one
// grows the box.
void YXDiagramFunction::setMoreParamsCallback()
{
    m_moreParamsRow = addMoreRowsChild([this] { return !m_isCompact; },
                                       [this](RJObject* row)
                                       {
                                           showAllParams();
                                           row->setHighlighted(false);
                                       });
}

// ---- Binding --------------------------------------------------------------------------------------------

void YXDiagramFunction::readModelData(IYXDataProvider* provider)
{
    // The rows are read by position: string 0 is the mode, 1 the name and 2 the type. The cells
    // made by customLayout have the same order, with the picture for the mode in cell 0.
    m_parameters = provider->obtainFunctionParameters(m_modelObject);
    m_comment = provider->obtainFunctionComment(m_modelObject);
    m_dataType = provider->obtainFunctionDataType(m_modelObject);
}

void YXDiagramFunction::modelObjectInit(IYXDataProvider* provider)
{
    // Without a provider nothing is read and the box keeps its present kind, texts and colours.
    if (!provider)
        return;
    YXModelObject::modelObjectInit(provider);
    const int kind = provider->obtainFunctionType(m_modelObject);
    // A value other than 0 or 1 leaves the kind as it was, so the cast cannot produce a value
    // outside these two.
    if (kind == 0 || kind == 1)
        m_functionType = static_cast<YXFunctionType>(kind);
    readModelData(provider);
    // The kind must be known by now, because the comparison uses the colour rows of that kind. A
    // Function filled with (29, 46, 58) is taken to follow the theme, while the same fill on a
    // Procedure matches neither of its rows and is kept as a custom colour.
    if (isUsingThemeColorUnknown(YXProperty::ObjectColor))
    {
        // Files of that format did not record it: the colour of either theme row means the theme's.
        const RJColor color = getColor();
        markUsingThemeColor(YXProperty::ObjectColor,
                            color == backgroundOf(m_functionType, YXTheme::Light) ||
                                color == backgroundOf(m_functionType, YXTheme::Dark));
    }
    // Comes last because afterApplyTheme depends on both the kind and the mark set above: it
    // replaces the fill and border just for a box that follows the theme.
    applyTheme(getCurrentTheme());
}

void YXDiagramFunction::modelObjectReplaced(IYXDataProvider* provider)
{
    if (!provider)
        return;
    // Asks for a repaint of the box as it stands before its name and contents change; the second
    // request at the end covers the new state.
    invalidate();
    // The former kind is remembered because the default colours depend on it. The theme is applied
    // again just when the kind really changed, and even then a custom fill survives.
    const YXFunctionType before = m_functionType;
    m_functionType = provider->obtainFunctionType(m_modelObject) != 0 ? YXFunctionType::Function
                                                                      : YXFunctionType::Procedure;
    readModelData(provider);
    setName(provider->obtainModelObjectName(m_modelObject));
    if (m_functionType != before)
        applyTheme(getCurrentTheme());
    setRequireToVerifyLayout(true);
    invalidate();
}

// The row must be a valid index, as it is not checked. A row with too few strings is allowed and
// reads as empty, so a parameter with just a mode and a name gets an empty type. The reference
// points into m_parameters and ends with the next change of that list.
const std::string& YXDiagramFunction::parameterString(size_t row, size_t index) const
{
    const std::vector<std::string>& strings = m_parameters[row];
    return index < strings.size() ? strings[index] : kEmpty;
}

// ---- Names ----------------------------------------------------------------------------------------------

std::string YXDiagramFunction::customSerializeTypeID()
{
    return "YXDiagramFunction";
}

std::string YXDiagramFunction::getModelObjectTypeName()
{
    return rjLocalizeString(m_functionType == YXFunctionType::Procedure ? "Procedure" : "Function");
}

std::string YXDiagramFunction::getDesignModelObjectActionStr()
{
    return rjLocalizeString("Design Function");
}

std::string YXDiagramFunction::obtainDisplayTypeName()
{
    return getModelObjectTypeName();
}

// ---- Colour and theme -----------------------------------------------------------------------------------

void YXDiagramFunction::addDefaultColors(YXTheme theme)
{
    YXDiagramModelObject::addDefaultColors(theme);
    // Folds every kind other than Function into Procedure, so that the background and the border
    // come from the same row.
    const YXFunctionType kind =
        m_functionType == YXFunctionType::Function ? YXFunctionType::Function : YXFunctionType::Procedure;
    addDefaultColor(YXThemeColorType::Background, backgroundOf(kind, theme));
    addDefaultColor(YXThemeColorType::Border, borderOf(kind));
}

const std::map<YXProperty, YXThemeColorType>& YXDiagramFunction::obtainThemeMutableProperties()
{
    // The border is not listed, although it changes with the theme too: afterApplyTheme sets it
    // together with the fill, and both depend on the one mark kept for ObjectColor.
    static const std::map<YXProperty, YXThemeColorType> themed{
        {YXProperty::ObjectColor, YXThemeColorType::Background}};
    return themed;
}

void YXDiagramFunction::afterApplyTheme()
{
    YXDiagramModelObject::afterApplyTheme();
    // A custom fill keeps its own border as well. Replacing one without the other would pair a
    // derived border with a fill it was not derived from.
    if (isUsingThemeColor(YXProperty::ObjectColor))
    {
        setColor(obtainDefaultColor(YXThemeColorType::Background));
        setBorderColor(obtainDefaultColor(YXThemeColorType::Border));
    }
}

// Entry point for each change of fill. It derives the base text colour and the four gradient
// colours again, so setting the colour directly on RJObject would leave them at the old fill. The
// border is not touched here; callers set it themselves.
void YXDiagramFunction::setColor(const RJColor& color)
{
    RJObject::setColor(color);
    updateTextPropertyColor();
    // Light fills get wider steps than dark ones, 0.05 against 0.03 for the plain gradient. The
    // selected bottom colour is the exception and uses -0.1 for both.
    const bool light = yxObtainColorBrightness(color) >= kBrightLimit;
    m_gradientTopColor = capped(yxAdjustColorLightness(color, light ? 0.05 : 0.03));
    m_selectedGradientTopColor = capped(yxAdjustColorLightness(color, light ? 0.1 : 0.06));
    m_gradientBottomColor = capped(yxAdjustColorLightness(color, light ? -0.05 : -0.03));
    m_selectedGradientBottomColor = capped(yxAdjustColorLightness(color, -0.1));
    // The cached text results belong to the former colours and are dropped so that the next paint
    // makes them anew.
    m_nameTextResult.reset();
    m_parameterTextResult.reset();
    m_parameterTypeTextResult.reset();
}

void YXDiagramFunction::updateTextPropertyColor()
{
    m_textProperty.textColor =
        yxObtainColorBrightness(getColor()) < kTextBrightnessLimit ? kYXBoxWhite : kYXBoxDarkText;
}

void YXDiagramFunction::setPropertyValueDefaultInternal(YXProperty property)
{
    if (property == YXProperty::ObjectColor)
    {
        // Going back to the default takes the border from the theme as well, instead of deriving
        // it with calculateBorderColor as a custom fill does.
        setColor(obtainDefaultColor(YXThemeColorType::Background));
        setBorderColor(obtainDefaultColor(YXThemeColorType::Border));
        invalidate();
        return;
    }
    YXDiagramObject::setPropertyValueDefaultInternal(property);
}

void YXDiagramFunction::setPropertyValueColorInternal(YXProperty property, const RJColor& value)
{
    if (property == YXProperty::ObjectColor)
    {
        // The border is worked out right here, so a derivation still waiting for the next
        // customLayout is cancelled. It uses the incoming value, because the fill itself is
        // written by the base call further down.
        m_borderColorPending = false;
        setBorderColor(calculateBorderColor(value));
    }
    YXDiagramObject::setPropertyValueColorInternal(property, value);
}

void YXDiagramFunction::obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                               std::set<YXProperty>& properties)
{
    YXDiagramModelObject::obtainPropertiesToSave(useCase, property, properties);
    // Changing the fill also rewrites the border, so both have to be saved. With the fill alone
    // saved, restoring it could not bring back the border that went with it.
    if (property == YXProperty::ObjectColor)
        properties.insert(YXProperty::ObjectBorderColor);
}

RJColor YXDiagramFunction::calculateBorderColor(const RJColor& color)
{
    double h = 0.0;
    double s = 0.0;
    double v = 0.0;
    rjColorToHSV(color, h, s, v);
    const int b = yxObtainColorBrightness(color);
    // Without saturation there is no hue to keep. A bright grey gets value 0, which is black, and
    // any other grey gets saturation 0 with value 1, which is white.
    if (s == 0.0)
        return b >= 191 ? rjHSVToColor(h, 1.0, 0.0) : rjHSVToColor(h, 0.0, 1.0);
    // So dark a fill says little by its own brightness, so the pure hue at full value is judged
    // instead. A dark hue gets a pale tint, a bright one a toned-down colour and one in between a
    // strong colour at full value.
    if (v < 0.25)
    {
        const int b1 = yxObtainColorBrightness(rjHSVToColor(h, 1.0, 1.0));
        if (b1 <= 79)
            return rjHSVToColor(h, 0.2, 0.9);
        if (b1 >= 150)
            return rjHSVToColor(h, 0.8, 0.7);
        return rjHSVToColor(h, 0.8, 1.0);
    }
    // Medium values get a pale tint of the hue. The fill (100, 50, 50) has value 100 / 255, about
    // 0.39, and yields roughly (230, 184, 184).
    if (v < 0.7)
        return rjHSVToColor(h, 0.2, 0.9);
    if (b <= 76)
        return rjHSVToColor(h, 0.25 * v, 1.0);
    // Moves the value halfway towards 1 and weakens the saturation: a fill with value 0.8 gives
    // saturation 0.2 and value 0.9.
    if (b <= 152)
        return rjHSVToColor(h, 0.25 * v, v + (1.0 - v) * 0.5);
    // A fairly bright fill keeps its hue and saturation and gets the fixed value 0.5, which makes
    // the border darker than the fill.
    if (b <= 229)
        return rjHSVToColor(h, s, 0.5);
    // Very bright fills are often nearly white, so the hue is judged at full saturation to choose
    // between a full and a reduced value.
    const int b2 = yxObtainColorBrightness(rjHSVToColor(h, 1.0, v));
    return b2 <= 149 ? rjHSVToColor(h, 0.8, 1.0) : rjHSVToColor(h, 0.8, 0.7);
}

bool YXDiagramFunction::isBrightColor(const RJColor& color)
{
    // For whole-number brightness this is the same limit as the >= kBrightLimit tests elsewhere:
    // 191 is bright and 190 is not.
    return yxObtainColorBrightness(color) > kBrightLimit - 1;
}

RJColor YXDiagramFunction::getPaintColor(bool printing)
{
    // Inverted against the table and the view: the body is filled with it.
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
        return !printing && getCurrentTheme() == YXTheme::Dark ? kYXBoxBlack : kYXBoxWhite;
    // The black and white setting has been dealt with above and wins over this. A theme fill is
    // exchanged for its print colour, while a custom fill is printed as it was chosen.
    if (printing && isUsingThemeColor(YXProperty::ObjectColor))
        return obtainPrintColor(YXThemeColorType::Background);
    return getColor();
}

// In black and white mode this is the opposite of getPaintColor: white on the dark screen, black
// on the light screen and in print, so border and body stay distinct.
RJColor YXDiagramFunction::getBorderColor(bool printing)
{
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
        return !printing && getCurrentTheme() == YXTheme::Dark ? kYXBoxWhite : kYXBoxBlack;
    return RJObject::getBorderColor();
}

double YXDiagramFunction::getBorderWidth()
{
    // Ranges from 2 for a plain Classic box to 6 for a bold box in another notation.
    return (m_bold ? 2.0 : 0.0) + (getNotation() == Notation::Classic ? 2.0 : 4.0);
}

// ---- Properties, actions, hint, input -------------------------------------------------------------------

void YXDiagramFunction::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramObject::obtainSupportedProperties(properties);
    properties.insert({YXProperty::ObjectColor, YXProperty::ObjectBold, YXProperty::ModelObjectDisplayMode});
}

void YXDiagramFunction::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramModelObject::obtainSupportedActions(actions);
    actions.insert({Action::Color, Action::SelectAllFunctions});
}

bool YXDiagramFunction::shouldTriggerShowHint(RJEvent event)
{
    return shouldTriggerCommentHint(event);
}

bool YXDiagramFunction::customShowHintInfo(RJHintInfo& info)
{
    return showCommentHint(info);
}

YXDiagramModelObject::InputHookAnswer YXDiagramFunction::obtainInputHookAnswer(RJEventResponderType slot) const
{
    // The mouse slots named here get one common answer; other events, such as key input, follow
    // the inherited one.
    switch (slot)
    {
    case RJEventResponderTypeMouseDown:
    case RJEventResponderTypeMouseMove:
    case RJEventResponderTypeMouseUp:
    case RJEventResponderTypeMouseEnter:
    case RJEventResponderTypeMouseLeave:
        return InputHookAnswer::FrameworkThenKeepsEvents;
    default:
        return InputHookAnswer::Inherited;
    }
}

// ---- Renaming in place ----------------------------------------------------------------------------------

void YXDiagramFunction::onClick(RJEvent event)
{
    // The callback works out the title area from the current notation. In Simple notation this is
    // the whole inset box, otherwise a strip as high as the title bar of the last customLayout, so
    // the height is stale until a changed box has been laid out.
    clickToEditTitle(event,
                     [this]
                     {
                         const Notation notation = getNotation();
                         const RJRect content = getContentRect();
                         const RJRect r = notation == Notation::Classic ? content : rjInflateRect(content, -1, -1);
                         return notation == Notation::Simple ? r : RJRect(r.x, r.y, r.width, m_titleBarHeight);
                     });
}

void YXDiagramFunction::initEdit(RJControl* control)
{
    // The compact title has its own place and font, so the base class sets up that editor.
    if (m_isCompact)
    {
        YXDiagramModelObject::initEdit(control);
        return;
    }
    const Notation notation = getNotation();
    int32_t prefixLength = 0;
    const std::string text = obtainTitleEditText(prefixLength);
    RJTextProperty property = getTitleTextProperty(false);
    property.horizontalAlignment = RJTextAlignCenter;
    // In IDEF1X the title stands outside the filled body, so the editor takes the canvas colour,
    // black or white by theme. In other notations it takes the fill that lies behind the title.
    const RJColor background = notation == Notation::IDEF1X
                                   ? (getCurrentTheme() == YXTheme::Dark ? kYXBoxBlack : kYXBoxWhite)
                                   : getPaintColor(false);
    YXShowInplaceEditInfo info;
    yxFillTitleEditInfo(info, text, property, background, prefixLength, false);
    const RJRect c = getContentRect();
    // Simple notation centres the title over the height of the box; the others keep it at the top.
    const int top = notation == Notation::Simple
                        ? yxCentredTitleTop(c.y, c.height, m_nameTextHeight, m_commentTextHeight)
                        : c.y;
    // Leaves 4 pixels free on each side, so a content width of 200 gives an editor 192 wide. The
    // name height comes from the last layout.
    showInplaceEdit(info, control, RJRect(c.x + 4, top + kYXBoxNameTop, c.width - 8, m_nameTextHeight));
}

// ---- Text properties ------------------------------------------------------------------------------------

RJTextProperty YXDiagramFunction::getTitleTextProperty(bool printing)
{
    // Compact mode leaves at once, so none of the settings and notation rules below apply to its
    // title.
    if (m_isCompact)
        return getCompactModeTitleTextProperty();
    RJTextProperty property = m_textProperty;
    if (m_diagramSetting)
    {
        property.font.fontName = m_diagramSetting->m_databaseObjectFontName;
        property.font.fontSize = m_diagramSetting->m_databaseObjectFontSize;
    }
    const bool dark = getCurrentTheme() == YXTheme::Dark;
    const bool bright = yxObtainColorBrightness(getColor()) >= kBrightLimit;
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
        property.textColor = !printing && dark ? kYXBoxWhite : kYXBoxBlack;
    else if (getNotation() == Notation::IDEF1X)
    {
        // The title stands on the canvas: whichever of fill and border stands out there.
        if (!printing && dark)
            property.textColor = bright ? getColor() : getBorderColor(false);
        else
            property.textColor = bright ? getBorderColor(false) : getColor();
    }
    else
        property.textColor = getBorderColor(false);
    property.font.bold = m_bold;
    return property;
}

// Starts from the finished title text, so font and colour changes carry over. A 14 point title
// gives a 12 point comment, which stays regular in a bold box and is drawn at 0.6 opacity.
RJTextProperty YXDiagramFunction::getCommentTextProperty(bool printing)
{
    RJTextProperty property = getTitleTextProperty(printing);
    property.font.fontSize -= 2;
    property.font.bold = false;
    property.textColor.a = 0.6;
    return property;
}

RJTextProperty YXDiagramFunction::getParamNameTextProperty(bool bright, bool printing)
{
    RJTextProperty property = m_textProperty;
    property.font.fontName = m_diagramSetting ? m_diagramSetting->m_databaseObjectFontName : "Default";
    // Without a diagram setting the size is taken as 14, which gives rows of 12 points.
    property.font.fontSize = (m_diagramSetting ? m_diagramSetting->m_databaseObjectFontSize : 14) - 2;
    property.horizontalAlignment = RJTextAlignLeft;
    // Black and white mode borrows the title's colour. Otherwise black text is used on a bright
    // fill, and also when a theme fill is printed, since getPaintColor then swaps the fill for its
    // print colour and the brightness on screen no longer counts.
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
        property.textColor = getTitleTextProperty(printing).textColor;
    else if (bright || (printing && isUsingThemeColor(YXProperty::ObjectColor)))
        property.textColor = kYXBoxBlack;
    else
        property.textColor = RJColor(248, 248, 248, 1.0);
    return property;
}

RJTextProperty YXDiagramFunction::getDataTypeTextProperty(bool bright, bool printing)
{
    RJTextProperty property = getParamNameTextProperty(bright, printing);
    // The lighter grey is meant for a dark fill that is really painted. Black and white mode, a
    // bright fill and a printed theme fill all lead to the medium grey.
    const bool dark = !(m_diagramSetting && m_diagramSetting->m_isBlackWhite) &&
                      !(bright || (printing && isUsingThemeColor(YXProperty::ObjectColor)));
    property.textColor = dark ? RJColor(240, 240, 240, 1.0) : kGreyText;
    return property;
}

// ---- Layout and sizes -----------------------------------------------------------------------------------

void YXDiagramFunction::customLayout()
{
    YXDiagramModelObject::customLayout();
    // Carries out a border derivation that was put off until layout, using the fill the box has
    // now. The flag is cleared so that it happens once.
    if (m_borderColorPending)
    {
        m_borderColorPending = false;
        setBorderColor(calculateBorderColor(getColor()));
    }
    const Notation notation = getNotation();
    const RJDoubleSize nameSize = yxMeasureTextLine(obtainDisplayName(), getTitleTextProperty(false));
    m_nameTextHeight = yxCeilToInt(nameSize.height);
    int th = m_nameTextHeight + kTitlePadding;
    // Zero means that no comment line is shown. paintTitleBar and initEdit read this value, so it
    // must be reset even when comments are switched off.
    m_commentTextHeight = 0;
    if (m_diagramSetting && m_diagramSetting->m_showDatabaseObjectComments)
    {
        m_commentTextHeight = yxCeilToInt(yxMeasureTextLine(m_comment, getCommentTextProperty(false)).height);
        // The gap is added just for a comment with a height. A name 18 high alone gives a title
        // bar of 18 + 6 = 24.
        if (m_commentTextHeight != 0)
            th += m_commentTextHeight + kYXBoxCommentGap;
    }
    const RJRect c = getContentRect();
    // A layout that shows no parameter rows leaves no "more" row of an earlier one behind.
    m_moreParamsRow->setRect(RJRect());
    m_moreParamsRow->setVisible(false);
    if (m_isCompact)
    {
        // The compact symbol is designed on a grid 27 high and 32 wide, or 31 wide for a
        // procedure. One scale for both directions keeps its proportions. It is centred across the
        // content and rests on its bottom edge. For a function in 64 by 64 the scale is min(2,
        // 2.37) = 2, so the symbol measures 64 by 54 and starts 10 below the top.
        const double designWidth = m_functionType == YXFunctionType::Procedure ? 31.0 : 32.0;
        const double designHeight = 27.0;
        m_compactScale = std::min(c.width / designWidth, c.height / designHeight);
        const double pw = m_compactScale * designWidth;
        const double ph = m_compactScale * designHeight;
        // Saturated: a rectangle read from outside may lie at the ends of the int range.
        m_compactRect = RJRect(rjSaturate(std::round(c.x + (c.width - pw) * 0.5)),
                               rjSaturate(std::round(c.y + c.height - ph)), rjSaturate(std::round(pw)),
                               rjSaturate(std::round(ph)));
    }
    else
    {
        const RJRect r = notation == Notation::Classic ? c : rjInflateRect(c, -1, -1);
        if (withUnknownModelObject())
        {
            int32_t ignored = 0;
            layoutUnknownObject(yxUnknownMarkerRect(r, notation == Notation::Simple,
                                                    yxCeilToInt(nameSize.width), m_nameTextHeight,
                                                    m_commentTextHeight, ignored));
        }
        // Simple notation has no body. The cells of an earlier layout may remain, but paintDefault
        // does not call paintColumns in that notation.
        if (notation != Notation::Simple)
        {
            // The two flags affect just the colour of the text, not its font, so sizes measured
            // here also hold for painting on a dark fill or in print.
            const RJTextProperty p = getDataTypeTextProperty(true, false);
            const RJRect body(r.x + 6, r.y + th + 3, r.width, r.height - th);
            const int rowHeight = yxCeilToInt(yxMeasureTextLine("Wp", p).height);
            // The gap grows with the font in whole pixels: a row height of 16 gives 6, and one of
            // 20 gives 7.
            const int gap = 6 * rowHeight / 16;
            const int lineHeight = std::max(rowHeight, kMinimumLineHeight);
            const int step = lineHeight + kRowPadding;
            const int y0 = body.y + 6;
            const int nx = body.x + gap + rowHeight + gap;
            const int avail = r.width - (body.x + gap + gap + rowHeight);
            // The lowest y at which a parameter row may end. With r.y 0, a height of 140 and a
            // line height of 16 it is 140 - 16 - 28 = 96.
            const int limit = r.y + r.height - lineHeight - kDataTypeRoom;
            m_showDataType = limit >= th;
            m_dataTypeRect = RJRect();
            if (m_showDataType)
            {
                const RJDoubleSize size = yxMeasureTextLine(m_dataType, p);
                // The y of 0 is a placeholder; paintColumns measures from the bottom edge of the
                // body when it draws the type.
                m_dataTypeRect =
                    RJRect(body.x + gap, 0, static_cast<int>(size.width), static_cast<int>(size.height));
            }
            // Cleared before the test below, so that a box too low for any row keeps no cells or
            // text from an earlier layout.
            m_parameterRects.clear();
            m_moreParamsText.clear();
            m_moreParamsRect = RJRect();
            // The loop's own rule decides the first row too: a single parameter at the fit height gets it.
            if (!m_parameters.empty() && y0 + step <= limit)
            {
                int y = y0;
                for (size_t i = 0; i < m_parameters.size(); ++i)
                {
                    // Looks one row ahead: if another row after this one would not fit, this place
                    // goes to the "more" text, unless this is the last parameter. With y0 33, step
                    // 20 and limit 96, three parameters all fit, at 33, 53 and 73. With a fourth,
                    // the third place shows "2 more parameters..." because 73 + 40 exceeds 96.
                    if (y + 2 * step > limit && i + 1 < m_parameters.size())
                    {
                        m_moreParamsText =
                            std::to_string(m_parameters.size() - i) + rjLocalizeString(" more parameters...");
                        // Takes the full free width and a whole step in height, which makes it
                        // easier to hit than the text alone.
                        m_moreParamsRect = RJRect(nx, y, avail, step);
                        break;
                    }
                    const RJDoubleSize nameCell = yxMeasureTextLine(parameterString(i, 1), p);
                    const RJRect name(nx, y, std::min(avail, static_cast<int>(nameCell.width)),
                                      static_cast<int>(nameCell.height));
                    // Starts with no size, so a type for which the name leaves no room keeps
                    // height 0 and is skipped by paintColumns.
                    RJRect type(nx, y, 0, 0);
                    const int rest = avail - (gap + name.width);
                    if (rest >= 1)
                    {
                        const RJDoubleSize typeCell = yxMeasureTextLine(parameterString(i, 2), p);
                        // The type follows directly after the name: with nx 34, a name 50 wide and
                        // a gap of 6 it starts at 90. A parameter without a name has its type
                        // start at nx.
                        type = RJRect(nx + (name.width > 0 ? name.width + gap : 0), y,
                                      std::min(rest, static_cast<int>(typeCell.width)),
                                      static_cast<int>(typeCell.height));
                    }
                    // One entry for each row shown, so index i here matches m_parameters[i]. The
                    // first cell is a square for the output picture and is kept for input
                    // parameters too, which lines the names up.
                    m_parameterRects.push_back({RJRect(body.x + gap, y, rowHeight, rowHeight), name, type});
                    y += step;
                }
            }
            m_moreParamsRow->setRect(m_moreParamsRect);
            // The child row is shown exactly when there is text for it, which keeps it from taking
            // clicks over an ordinary row.
            m_moreParamsRow->setVisible(!m_moreParamsText.empty());
        }
    }
    // Stored for the code that runs after layout: the click area, the assistant's area and the
    // painters.
    m_titleBarHeight = th;
    m_nameTextResult.reset();
    m_parameterTextResult.reset();
    m_parameterTypeTextResult.reset();
}

// Works out the size at which each parameter and the data type have room. It measures with the
// same fonts, gaps and steps as customLayout; if the two differ, a fitted box could still show the
// "more" row.
RJSize YXDiagramFunction::obtainFitSize()
{
    if (m_isCompact)
        return RJSize(64, 64);
    const Notation notation = getNotation();
    const RJDoubleSize nameSize = yxMeasureTextLine(obtainDisplayName(), getTitleTextProperty(false));
    int width = yxCeilToInt(nameSize.width) + 12;
    int height = yxCeilToInt(nameSize.height) + kTitlePadding;
    if (m_diagramSetting && m_diagramSetting->m_showDatabaseObjectComments)
    {
        const RJDoubleSize comment = yxMeasureTextLine(m_comment, getCommentTextProperty(false));
        if (yxCeilToInt(comment.height) != 0)
            height += yxCeilToInt(comment.height) + kYXBoxCommentGap;
        // The cap applies to the comment alone: a comment 650 wide asks for 400, while a name that
        // needs 500 still gets 500.
        width = std::max(width, static_cast<int>(std::min(std::ceil(comment.width), kCommentCap)));
    }
    if (notation == Notation::Simple)
    {
        // The height falls back to the minimum side in the final return.
        height = 0;
    }
    else
    {
        const RJRect content = getContentRect();
        const RJRect r = notation == Notation::Classic ? content : rjInflateRect(content, -1, -1);
        const RJTextProperty p = getDataTypeTextProperty(true, false);
        const int rowHeight = yxCeilToInt(yxMeasureTextLine("Wp", p).height);
        const int gap = 6 * rowHeight / 16;
        const int step = std::max(rowHeight, kMinimumLineHeight) + kRowPadding;
        const int bodyY = height + r.y + 3;
        const int modeRight = r.x + 6 + gap + rowHeight;
        const int nx = modeRight + gap;
        for (size_t i = 0; i < m_parameters.size(); ++i)
        {
            const int nameWidth = static_cast<int>(yxMeasureTextLine(parameterString(i, 1), p).width);
            const int tx = nx + (nameWidth >= 1 ? nameWidth + gap : 0);
            const int right = tx + static_cast<int>(yxMeasureTextLine(parameterString(i, 2), p).width);
            // Adds the room left of the names on the right side too. With r.x 0, row height 16 and
            // gap 6, modeRight is 28 and nx is 34; a name of 50 and a type of 40 end at 130, so
            // the width becomes 158.
            width = std::max(width, right + modeRight);
        }
        // For a title bar of 24, r.y 0, a step of 20 and three parameters this gives 27 + 20 + 6 +
        // 60 + 25 = 138. customLayout then has a limit of 138 - 16 - 28 = 94, and the third row,
        // at 73, ends at 93 and just fits.
        height = bodyY + step + 6 + static_cast<int>(m_parameters.size()) * step + 25;
    }
    return RJSize(std::max(width, kYXBoxMinimumFitSide), std::max(height, kYXBoxMinimumFitSide));
}

RJRect YXDiagramFunction::obtainModelAssistantDisplayArea()
{
    return obtainAssistantAreaBelowTitle(m_titleBarHeight);
}

void YXDiagramFunction::showAllParams()
{
    m_moreParamsRow->setHighlighted(false);
    const RJRect old = getGlobalRect(false);
    // Position and width are kept and just the height is fitted, so long names and types may still
    // be cut at the right edge.
    const RJRect grown =
        adjustRect(RJRect(old.x, old.y, old.width, obtainFitSize().height), ConstraintCallback());
    growAsOneStep(grown, "Show All Params");
}

// ---- Painting -------------------------------------------------------------------------------------------

void YXDiagramFunction::paintLayoutClip(RJPainter* painter, bool printing, const RJRect& rect)
{
    const Notation notation = getNotation();
    const RJDoubleRect r(rect);
    // Builds the outline and strokes it. Except in IDEF1X the path is kept after the stroke,
    // because paintDefault clips the body to it; changing the path between the two calls would
    // change the clip.
    if (notation == Notation::Default || notation == Notation::Classic)
    {
        yxAddRoundedRect(painter, r);
    }
    else
    {
        painter->addRect(r);
        if (notation != Notation::IDEF1X)
        {
            // Adds the line beneath the title to the outline, at the height found by the last
            // layout.
            painter->moveTo(r.x, r.y + m_titleBarHeight);
            painter->relativeLineTo(r.width, 0.0);
        }
    }
    painter->setLineWidth(getBorderWidth());
    painter->setColor(getBorderColor(printing));
    if (notation == Notation::IDEF1X)
        painter->stroke();
    else
        painter->strokePreserve();
}

void YXDiagramFunction::paintTitleBar(RJPainter* painter, bool printing, const RJRect& rect)
{
    const Notation notation = getNotation();
    const bool blackWhite = m_diagramSetting && m_diagramSetting->m_isBlackWhite;
    RJTextProperty title = getTitleTextProperty(printing);
    RJTextProperty comment = getCommentTextProperty(printing);
    RJRect nameRect(rect.x, rect.y + kYXBoxNameTop, rect.width, m_nameTextHeight);
    if (notation == Notation::Simple)
    {
        // Simple notation has no paintColumns call, so the fill is laid here, before the text.
        yxFillRect(painter, RJDoubleRect(rect), getPaintColor(printing));
        nameRect.y = (rect.y + rect.height - m_nameTextHeight) / 2 + kYXBoxNameTop;
    }
    else if (notation == Notation::Classic && !blackWhite)
    {
        // In Classic the title stands on the gradient, so its colour is derived from the top
        // colour in use and changes with the selection.
        const RJColor colour =
            calculateBorderColor(getSelected() ? m_selectedGradientTopColor : m_gradientTopColor);
        title.textColor = colour;
        comment.textColor = colour;
        // The assignment above replaced the opacity as well, so the comment's 0.6 has to be set
        // again.
        comment.textColor.a = 0.6;
    }
    if (nameRect.height >= 1)
        painter->drawText(obtainDisplayName(), title, m_nameTextResult.obtain(), RJDoubleRect(nameRect));
    // Placed directly beneath the name, so it moves with it when the name is centred.
    const RJRect commentRect(rect.x, rjMaxY(nameRect), rect.width, m_commentTextHeight);
    if (m_diagramSetting && m_diagramSetting->m_showDatabaseObjectComments && m_commentTextHeight >= 1)
        painter->drawText(m_comment, comment, m_commentTextResult.obtain(), RJDoubleRect(commentRect));
}

void YXDiagramFunction::paintKindSymbol(RJPainter* painter, double cx, double yl, const RJColor& border,
                                        const RJColor& paint)
{
    // paintColumns has just drawn the dashed divider. Without this reset the dashes would carry
    // over to later strokes, such as those of the output pictures.
    painter->setLineDashStyle(RJLineDashNone);
    painter->setLineWidth(1.0);
    painter->setColor(border);
    if (m_functionType == YXFunctionType::Function)
    {
        // Traces a downward arrow around the centre, 18 wide and 16 high: the shaft runs from yl -
        // 8 to yl, the head is widest at yl and its tip lies at yl + 8.
        painter->moveTo(cx - 3, yl - 8);
        for (const auto& [dx, dy] : {std::pair{6.0, 0.0},
                                     {0.0, 8.0},
                                     {6.0, 0.0},
                                     {-9.0, 8.0},
                                     {-9.0, -8.0},
                                     {6.0, 0.0},
                                     {0.0, -8.0}})
            painter->relativeLineTo(dx, dy);
        painter->closePath();
        painter->fill();
        return;
    }
    struct Tooth
    {
        double x;
        double y;
        std::vector<std::pair<double, double>> steps;
    };
    // The teeth of a gear, each with its start relative to the centre and its further steps. The
    // first four lie on the axes and the others on the diagonals. The first runs from (6.25, -1.5)
    // out to x 8 and back to (6.25, 1.5).
    const Tooth teeth[] = {
        {6.25, -1.5, {{1.5, 0.15}, {0.25, 1.35}, {-0.25, 1.35}, {-1.5, 0.15}}},
        {1.5, 6.25, {{-0.15, 1.5}, {-1.35, 0.25}, {-1.35, -0.25}, {-0.15, -1.5}}},
        {-6.25, 1.5, {{-1.5, -0.15}, {-0.25, -1.35}, {0.25, -1.35}, {1.5, -0.15}}},
        {-1.5, -6.25, {{0.15, -1.5}, {1.35, -0.25}, {1.35, 0.25}, {0.15, 1.5}}},
        {3.4, -5.5, {{0.9, -1.1}, {1.94, 1.9}, {-0.9, 1.1}}},
        {5.5, 3.4, {{1.1, 0.9}, {-1.9, 1.94}, {-1.1, -0.9}}},
        {-3.4, 5.5, {{-0.9, 1.1}, {-1.94, -1.9}, {0.9, -1.1}}},
        {-5.5, -3.4, {{-1.1, -0.9}, {1.9, -1.94}, {1.1, 0.9}}},
    };
    for (const Tooth& tooth : teeth)
    {
        painter->moveTo(cx + tooth.x, yl + tooth.y);
        for (const auto& [dx, dy] : tooth.steps)
            painter->relativeLineTo(dx, dy);
    }
    painter->closePath();
    // The disc joins the teeth in one path and one fill. The hole is then painted over it in the
    // body colour, so that colour must be the one behind the symbol.
    painter->addArc(cx, yl, 6.4, 0.0, 360.0);
    painter->fill();
    painter->addArc(cx, yl, 3.0, 0.0, 360.0);
    painter->setColor(paint);
    painter->fill();
}

void YXDiagramFunction::paintOutputPicture(RJPainter* painter, const RJRect& cell)
{
    // The picture is designed on a grid of 32 units; a cell 16 high gives a scale of 0.5 and a
    // first line width of 2.
    const double s = cell.height / 32.0;
    const auto at = [&](double px, double py) { return RJDoublePoint(cell.x + s * px, cell.y + s * py); };
    const bool grey = (m_diagramSetting && m_diagramSetting->m_isBlackWhite) ||
                      yxObtainColorBrightness(getColor()) >= kBrightLimit;
    painter->setColor(grey ? RJColor(140, 140, 140, 1.0) : RJColor(235, 235, 235, 1.0));
    painter->setLineCapStyle(RJLineCapRound);
    painter->setLineWidth(4 * s);
    // An open tray, followed by an arrow that rises from it and bends to the right.
    painter->addLine(at(4, 23), at(4, 27));
    painter->addLine(at(4, 27), at(29, 27));
    painter->addLine(at(29, 27), at(29, 23));
    painter->addLine(at(10, 19), at(10, 17));
    painter->curveTo(at(10.12, 13.64), at(12.1, 11), at(16, 11));
    painter->lineTo(at(24, 11));
    // The path is kept, so the second stroke goes over tray and shaft again with a thinner line
    // while adding the arrow head.
    painter->strokePreserve();
    painter->setLineWidth(3 * s);
    painter->addLine(at(20.5, 5.5), at(26, 11));
    painter->addLine(at(26, 11), at(20.5, 16.5));
    painter->stroke();
    // Puts the cap back for strokes that follow on the same painter.
    painter->setLineCapStyle(RJLineCapButt);
}

void YXDiagramFunction::paintColumns(RJPainter* painter, bool printing, const RJRect& rect)
{
    const bool bright = isBrightColor(getColor());
    const RJColor paint = getPaintColor(printing);
    const RJDoubleRect r(rect);
    if (getNotation() == Notation::Classic && !(m_diagramSetting && m_diagramSetting->m_isBlackWhite))
    {
        const bool selected = getSelected();
        painter->beginLinearGradient(0.0, r.y, 0.0, r.y + r.height);
        painter->addGradientColorStop(0.0, selected ? m_selectedGradientTopColor : m_gradientTopColor);
        painter->addGradientColorStop(1.0, selected ? m_selectedGradientBottomColor : m_gradientBottomColor);
        painter->endLinearGradient();
        painter->addRect(r);
        painter->fill();
        // Ends the gradient so that the symbol and pictures drawn later use their plain colours.
        painter->clearGradient();
    }
    else
    {
        yxFillRect(painter, r, paint);
    }
    // Its bottom edge is that of rect, as the title height and the 1 cancel out. The divider and
    // the data type are placed from there, so they stay at the bottom whatever the number of rows.
    const RJRect a(rect.x, rect.y + m_titleBarHeight - 1, rect.width, rect.height - m_titleBarHeight + 1);
    const RJTextProperty dataType = getDataTypeTextProperty(bright, printing);
    const RJTextProperty names = getParamNameTextProperty(bright, printing);
    const RJColor border = getBorderColor(printing);
    // A box without a data type uses the font size as the height, which keeps the divider and
    // symbol clear of the bottom edge.
    const double dataTypeHeight =
        m_dataType.empty() ? names.font.fontSize : painter->getTextSize(m_dataType, dataType).height;
    if (m_showDataType)
    {
        painter->setLineDashPattern({4.0, 4.0});
        painter->setLineWidth(3.0);
        painter->setColor(border);
        // With the bottom at 200 and a text height of 16 the divider lies at 164 and the type
        // starts at 174. The two dashed halves stop 12 from the centre, which leaves room for the
        // symbol.
        const double yl = rjMaxY(a) - dataTypeHeight - 20;
        const double cx = a.x + a.width / 2;
        painter->addLine(a.x, yl, cx - 12, yl);
        painter->stroke();
        painter->addLine(a.x + a.width, yl, cx + 12, yl);
        painter->stroke();
        paintKindSymbol(painter, cx, yl, border, paint);
        const RJRect typeRect(m_dataTypeRect.x, static_cast<int>(rjMaxY(a) - dataTypeHeight - 10),
                              std::min(m_dataTypeRect.width, rect.width - m_dataTypeRect.x),
                              m_dataTypeRect.height);
        if (typeRect.height >= 1)
            painter->drawText(m_dataType, dataType, m_parameterTextResult, RJDoubleRect(typeRect));
    }
    // Both limits are needed. There are fewer cells than parameters when the "more" row is shown,
    // and a replaced model object may bring fewer parameters before the next layout has renewed
    // the cells.
    for (size_t i = 0; i < m_parameterRects.size() && i < m_parameters.size(); ++i)
    {
        const std::vector<RJRect>& cells = m_parameterRects[i];
        if (isOutputMode(parameterString(i, 0)))
            paintOutputPicture(painter, cells[0]);
        if (cells[1].height >= 1)
            painter->drawText(parameterString(i, 1), names, m_parameterTextResult, RJDoubleRect(cells[1]));
        if (cells[2].height >= 1)
            painter->drawText(parameterString(i, 2), dataType, m_parameterTypeTextResult,
                              RJDoubleRect(cells[2]));
    }
    if (m_moreParamsRow->isVisible() && m_moreParamsRect.width >= 1 && m_moreParamsRect.height >= 1)
    {
        RJTextProperty more = dataType;
        // Bold text is the sign that the pointer's row is highlighted, which is why showAllParams
        // clears the highlight.
        more.font.bold = m_moreParamsRow->getHighlighted();
        painter->drawText(m_moreParamsText, more, RJDoubleRect(m_moreParamsRect));
    }
}

void YXDiagramFunction::paintBlurredOverlay(RJPainter* painter, bool printing, const RJRect& rect)
{
    // The overlay belongs to the screen and is left out of print.
    if (!printing)
        yxFillRect(painter, RJDoubleRect(rect), yxAssistantOverlayColor());
}

void YXDiagramFunction::paintDefault(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    const bool printing = yxIsPrintingPass(config);
    const Notation notation = getNotation();
    const RJRect c = getContentRect();
    const RJRect r = notation == Notation::Classic ? c : rjInflateRect(c, -1, -1);
    const RJRect title(r.x, r.y, r.width, m_titleBarHeight);
    RJRect veiled = r;
    if (notation == Notation::IDEF1X)
    {
        // In IDEF1X the body starts 5 below the title, and the overlay covers just this body.
        const RJRect body(r.x, r.y + m_titleBarHeight + 5, r.width, r.height - m_titleBarHeight - 5);
        veiled = body;
        paintLayoutClip(painter, printing, body);
        paintTitleBar(painter, printing, title);
        painter->saveState();
        paintColumns(painter, printing, body);
    }
    else if (notation == Notation::Simple)
    {
        paintLayoutClip(painter, printing, r);
        paintTitleBar(painter, printing, r);
    }
    else
    {
        paintLayoutClip(painter, printing, r);
        // The state is saved before clipping, so that the restore further down removes the clip.
        // The body comes first because its fill covers the title area too; the title is then drawn
        // on top.
        painter->saveState();
        painter->clip();
        paintColumns(painter, printing, r);
        paintTitleBar(painter, printing, title);
    }
    if (m_diagramSetting && m_diagramSetting->m_isModelAssistantShown)
        paintBlurredOverlay(painter, printing, veiled);
    // Simple notation saved no state, so restoring there would be unbalanced. The highlight
    // follows after this, when the clip no longer cuts it off.
    if (notation != Notation::Simple)
        painter->restoreState();
    if (shouldPaintHighlight(config))
        paintHighlight(painter);
    rjDestroyPainter(painter);
}

void YXDiagramFunction::paintCompact(RJPaintConfig* config, RJRect dirtyRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    const double x0 = m_compactRect.x;
    const double y0 = m_compactRect.y;
    const double s = m_compactScale;
    // Turns design coordinates into box coordinates with the scale and corner from customLayout.
    // The two helpers below also cut to whole pixels, which the letter strokes use.
    const auto at = [&](double px, double py) { return RJDoublePoint(x0 + s * px, y0 + s * py); };
    const auto atInt = [&](double px, double py)
    { return RJDoublePoint(std::trunc(x0 + s * px), std::trunc(y0 + s * py)); };
    const auto plus = [&](RJDoublePoint p, double dx, double dy)
    { return RJDoublePoint(std::trunc(p.x + s * dx), std::trunc(p.y + s * dy)); };
    if (m_functionType == YXFunctionType::Function)
    {
        // Draws a slanted f from its foot upwards, then its crossbar, and after that an x between
        // two arcs that serve as brackets. The x and both arcs share the centre (22, 21).
        const RJDoublePoint a = atInt(1, 26);
        const RJDoublePoint b(std::trunc(x0 + s * 4), a.y);
        painter->moveTo(a);
        painter->lineTo(b);
        const RJDoublePoint cPoint = plus(b, 3, -3);
        double dx = cPoint.x - b.x;
        double dy = b.y - cPoint.y;
        painter->curveTo(b.x + 0.66 * dx, b.y - 0.23 * dy, b.x + 0.72 * dx, b.y - 0.42 * dy, cPoint.x,
                         cPoint.y);
        const RJDoublePoint d = plus(cPoint, 3, -16);
        painter->lineTo(d);
        const RJDoublePoint e = plus(d, 4, -4);
        dx = e.x - d.x;
        dy = d.y - e.y;
        painter->curveTo(d.x, d.y - 0.49 * dy, d.x + 0.38 * dx, d.y - 0.84 * dy, e.x, e.y);
        painter->lineTo(plus(e, 3, 0));
        painter->addLine(at(4, 10), at(15.5, 10));
        painter->addLine(at(18.5, 17.5), at(25.5, 24.5));
        painter->addLine(at(18.5, 24.5), at(25.5, 17.5));
        painter->addArc(at(22, 21), 8.48 * s, 145.0, 70.0);
        painter->addArc(at(22, 21), 8.48 * s, 325.0, 70.0);
    }
    else
    {
        // Draws a slanted stem with a bowl made of arcs, and then the same bracketed x around the
        // centre (20, 21), 2 units further left to suit the narrower design.
        painter->addLine(atInt(2, 26), atInt(7, 2));
        painter->addArc(at(10.5, 8), 5 * s, 138.0, 28.0);
        painter->addArc(at(9, 8.5), 3.83 * s, 69.0, 59.0);
        painter->addArc(at(8.25, 6.25), 6.175 * s, 339.0, 90.0);
        painter->addArc(at(10.7, 6.6), 4.14 * s, 264.0, 56.0);
        painter->addArc(at(11, 8.25), 5.75 * s, 218.0, 44.0);
        painter->addLine(at(16.5, 17.5), at(23.5, 24.5));
        painter->addLine(at(16.5, 24.5), at(23.5, 17.5));
        painter->addArc(at(20, 21), 8.48 * s, 145.0, 70.0);
        painter->addArc(at(20, 21), 8.48 * s, 325.0, 70.0);
    }
    painter->setLineCapStyle(RJLineCapRound);
    painter->setLineWidth(2 * s);
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
        painter->setColor(!yxIsPrintingPass(config) && getCurrentTheme() == YXTheme::Dark ? kGreyText
                                                                                          : kYXBoxBlack);
    else
        painter->setColor(borderOf(m_functionType == YXFunctionType::Function ? YXFunctionType::Function
                                                                              : YXFunctionType::Procedure));
    if (m_diagramSetting && m_diagramSetting->m_isModelAssistantShown)
    {
        // The path is kept so that it can be stroked again in the overlay colour, which veils the
        // symbol alone and not the area around it.
        painter->strokePreserve();
        painter->setColor(yxAssistantOverlayColor());
    }
    painter->stroke();
    if (shouldPaintHighlight(config))
        paintHighlight(painter);
    rjDestroyPainter(painter);
    // Called after this painter has been destroyed, so whatever the base draws is laid over the
    // symbol.
    YXDiagramModelObject::paintCompact(config, dirtyRect);
}
