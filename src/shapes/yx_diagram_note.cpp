/*
 * Keeps one text and one fill colour and derives everything else from them. The text feeds
 * painting, copying, size to fit, saving and the editor; each change of fill goes through
 * setColor, which keeps the two shades in step. Layout discards the stored text drawing result and
 * the next paint fills it again. An edit starts in initEdit, which records the starting rectangle;
 * inplaceEditObtainRect grows the note against that rectangle, and inplaceEditUpdateText hands it
 * on when the edit ends.
 */
#include <libyx/shapes/yx_diagram_note.h>

#include <algorithm>
#include <cmath>

#include <bh/bh_json.h>
#include <rj/rj_color.h>
#include <rj/rj_geometry.h>
#include <rj/rj_localize.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <libyx/shapes/yx_text_object_support.h>
#include <libyx/yx_diagram_setting.h>
#include <libyx/yx_show_inplace_edit_info.h>

namespace
{
// Shared by the text rectangle, size to fit and the growth during editing. They must use the same
// value, or the text would wrap at one width when measured and at another when painted.
constexpr int kTextPadding = 10;
// Size to fit adds a further margin of 10 beyond the text padding on each axis.
constexpr int kFitMargin = 10;
const RJColor kNoteYellow(255, 232, 107, 1.0);
const RJColor kClassicOutline(77, 77, 77, 1.0);
const RJColor kGreyOutline(51, 51, 51, 1.0);
const RJColor kBlack(0, 0, 0, 1.0);
const RJColor kWhite(255, 255, 255, 1.0);
constexpr double kLighter = 0.1;
constexpr double kDarker = -0.2;

// Moves the lightness and keeps hue, saturation and alpha. The clamp holds the result in range:
// 0.95 made lighter by 0.1 gives 1.0, not 1.05. The note yellow has a lightness of about 0.71, so
// its shades lie near 0.81 and 0.51.
RJColor shiftLightness(const RJColor& color, double delta)
{
    double hue = 0.0;
    double saturation = 0.0;
    double lightness = 0.0;
    rjColorToHSL(color, hue, saturation, lightness);
    return rjHSLToColor(hue, saturation, std::clamp(lightness + delta, 0.0, 1.0), color.a);
}

struct Shades
{
    RJColor lighter;
    RJColor darker;
};

Shades shadesOf(const RJColor& color)
{
    return Shades{shiftLightness(color, kLighter), shiftLightness(color, kDarker)};
}

// Every new note starts yellow: its shades are worked out once.
const Shades& yellowShades()
{
    static const Shades shades = shadesOf(kNoteYellow);
    return shades;
}

// Weighted brightness, rounded down, with the alpha kept. The note yellow (255, 232, 107) sums to
// about 224.6 and becomes grey 224.
RJColor greyOf(const RJColor& color)
{
    const int g = static_cast<int>(std::floor(0.299 * color.r + 0.587 * color.g + 0.114 * color.b));
    return RJColor(g, g, g, color.a);
}

// The choices that differ between notations, settled before anything is drawn. corner is the side
// of the cut-off corner, inset moves the flap in from the edges, and fold adds the fold lines to
// the sheet's outline. paintInDefault fills the fields by position, so their order matters.
struct NoteLook
{
    RJColor outline;
    RJColor top;
    RJColor bottom;
    RJColor flap;
    double corner;
    double inset;
    bool fold;
};
} // namespace

YXDiagramNote::YXDiagramNote() : YXDiagramObject(YXDiagramObjectType::Note), m_text("New note")
{
    m_textProperty.verticalAlignment = RJTextAlignTopWrapped;
    // Goes through setColor and not straight to the base, so that the shades are valid from the
    // start.
    setColor(kNoteYellow);
}

YXDiagramNote::~YXDiagramNote()
{
    m_drawTextResult.reset();
}

RJPadding YXDiagramNote::obtainTextPadding()
{
    return RJPadding(kTextPadding, kTextPadding, kTextPadding, kTextPadding);
}

RJRect YXDiagramNote::obtainTextRect()
{
    // Negative amounts shrink the rectangle: content of 150 by 150 leaves 130 by 130 for the text.
    return rjInflateRect(getContentRect(), -kTextPadding, -kTextPadding, -kTextPadding, -kTextPadding);
}

std::string YXDiagramNote::customSerializeTypeID()
{
    return "YXDiagramNote";
}

bool YXDiagramNote::customSerialize()
{
    bool ok = YXDiagramObject::customSerialize();
    // The call stands before "&& ok" so that the text is written even when the base has reported a
    // failure; the other way round it would be skipped.
    ok = serializeString("m_text", m_text) && ok;
    return ok;
}

bool YXDiagramNote::customDeserialize()
{
    bool ok = YXDiagramObject::customDeserialize();
    ok = deserializeString("m_text", m_text) && ok;
    // The shades are not written: they follow the fill read with the framework's members.
    setColor(getColor());
    setRequireToVerifyLayout(true);
    return ok;
}

void YXDiagramNote::customLayout()
{
    YXDiagramObject::customLayout();
    // The stored result fits the text, font and size of the last paint. Dropping it makes the next
    // paint start afresh.
    m_drawTextResult.reset();
}

void YXDiagramNote::setColor(const RJColor& color)
{
    YXDiagramObject::setColor(color);
    // The shades follow the fill alone: a fill set again (a load sets the one the note was made with,
    // the theme sets it once more) keeps them without two more colour-space round trips.
    if (m_shadesValid && getColor() == m_shadesSource)
        return;
    // Taken from getColor() and not from the argument, so the shades match what the base stored.
    // The source and both shades must change together, as the test above returns early on the
    // source alone.
    m_shadesSource = getColor();
    m_shadesValid = true;
    const Shades shades = m_shadesSource == kNoteYellow ? yellowShades() : shadesOf(m_shadesSource);
    m_lighterColor = shades.lighter;
    m_darkerColor = shades.darker;
}

YXPropertyType YXDiagramNote::obtainPropertyType(YXProperty property)
{
    if (property == YXProperty::NoteText)
        return YXPropertyType::String;
    return YXDiagramObject::obtainPropertyType(property);
}

std::string YXDiagramNote::getPropertyValueStringInternal(YXProperty property)
{
    if (property == YXProperty::NoteText)
        return m_text;
    return YXDiagramObject::getPropertyValueStringInternal(property);
}

void YXDiagramNote::setPropertyValueDefaultInternal(YXProperty property)
{
    // Handled before the base gets the property, and through setColor, so the shades return to
    // yellow along with the fill.
    if (property == YXProperty::ObjectColor)
    {
        setColor(kNoteYellow);
        invalidate();
        return;
    }
    YXDiagramObject::setPropertyValueDefaultInternal(property);
}

void YXDiagramNote::setPropertyValueStringInternal(YXProperty property, const std::string& value)
{
    if (property == YXProperty::NoteText)
    {
        m_text = value;
        // A new text needs a new layout, which discards the old drawing result; the repaint is
        // requested after that mark is set.
        setRequireToVerifyLayout(true);
        invalidate();
        return;
    }
    YXDiagramObject::setPropertyValueStringInternal(property, value);
}

void YXDiagramNote::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramObject::obtainSupportedProperties(properties);
    properties.insert({YXProperty::ObjectFontName, YXProperty::ObjectFontSize, YXProperty::ObjectFontColor,
                       YXProperty::ObjectFontBold, YXProperty::ObjectFontItalic, YXProperty::ObjectColor});
}

void YXDiagramNote::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramObject::obtainSupportedActions(actions);
    actions.insert({YXDiagramObjectAction::Color, YXDiagramObjectAction::SelectAllNotes});
}

void YXDiagramNote::onClick(RJEvent event)
{
    // Points are compared with the content rectangle, so a click in the padding around the sheet
    // does not open the editor.
    if (m_isLocked || !rjPointInRect(event.getMousePoint(), getContentRect()))
        return;
    yx_text_object::postInitEdit(*this, event);
}

std::string YXDiagramNote::obtainDisplayTypeName()
{
    return rjLocalizeString("Note");
}

RJSize YXDiagramNote::obtainMinimumSize()
{
    return {100, 50};
}

RJSize YXDiagramNote::obtainDefaultSize()
{
    return {150, 150};
}

// Fractions are rounded up so that the last word or line still fits. With no object padding, a
// text of 80.3 by 20 gives 81 + 20 + 10 = 111 by 50.
RJSize YXDiagramNote::obtainFitSize()
{
    const RJDoubleSize size = yx_text_object::measureFitSize(m_text, m_textProperty);
    const RJPadding padding = getPadding();
    return {static_cast<int>(std::ceil(size.width)) + padding.left + padding.right + 2 * kTextPadding +
                kFitMargin,
            static_cast<int>(std::ceil(size.height)) + padding.top + padding.bottom + 2 * kTextPadding +
                kFitMargin};
}

bool YXDiagramNote::forceCopyAsText()
{
    return true;
}

std::string YXDiagramNote::obtainCopyText()
{
    return m_text;
}

// ---- Painting ---------------------------------------------------------------------------------------

void YXDiagramNote::paintInDefault(RJPaintConfig* config, RJRect)
{
    // Without a diagram setting both flags are false, and the note is painted flat and in colour.
    const bool classic =
        m_diagramSetting != nullptr && m_diagramSetting->m_notation == YXDiagramNotation::Classic;
    const bool greys = m_diagramSetting != nullptr && m_diagramSetting->m_isBlackWhite;
    const RJColor fill = getColor();
    NoteLook look;
    // Black-and-white changes the colours alone; the geometry depends on the notation. The flat
    // looks give both gradient stops the same colour, so one painting path serves all four cases.
    if (classic)
        look =
            greys ? NoteLook{kGreyOutline, greyOf(m_lighterColor), greyOf(m_darkerColor), kBlack, 20, 0, true}
                  : NoteLook{kClassicOutline, m_lighterColor, m_darkerColor, fill, 20, 0, true};
    else
        look = greys ? NoteLook{kGreyOutline, greyOf(fill), greyOf(fill), kBlack, 18, 1, false}
                     : NoteLook{fill, fill, fill, kWhite, 18, 1, false};

    RJPainter* painter = rjCreatePainterWithObject(config, this);
    const RJRect r = getContentRect();
    const double x = r.x;
    const double y = r.y;
    const double right = r.x + r.width;
    const double bottom = r.y + r.height;
    const double s = look.corner;
    const double e = look.inset;

    // The sheet with its corner cut off (and, in the Classic notation, the fold drawn in).
    painter->moveTo(right - s, bottom);
    painter->lineTo(x, bottom);
    painter->lineTo(x, y);
    painter->lineTo(right, y);
    painter->lineTo(right, bottom - s);
    // On a sheet of 150 by 150 at the origin with corner 20, the outline has reached (150,130).
    // The fold goes on to (130,130), (130,150) and (150,130), and closing it runs back along the
    // diagonal. That diagonal, drawn both ways, encloses nothing, so the sheet's fill leaves out
    // the corner triangle and the flap fills it below.
    if (look.fold)
    {
        painter->lineTo(right - s, bottom - s);
        painter->lineTo(right - s, bottom);
        painter->lineTo(right, bottom - s);
    }
    painter->closePath();
    painter->setLineWidth(1.0);
    painter->setColor(look.outline);
    // Stroked before the fill, with the path kept, so the fill covers the inner half of the
    // outline.
    painter->strokePreserve();
    // The sheet itself is filled: the same pixels as the content rectangle clipped to it, without a clip
    // (which vector output writes out for the fill).
    painter->beginLinearGradient(0, y, 0, bottom);
    painter->addGradientColorStop(0.0, look.top);
    painter->addGradientColorStop(1.0, look.bottom);
    painter->endLinearGradient();
    painter->fill();
    // The gradient must be gone before the flap is filled, as the flap uses a plain colour.
    painter->clearGradient();

    // The flap.
    painter->moveTo(right - s - e, bottom - e);
    // With inset 0 this is exactly the triangle the fold left out. With corner 18 and inset 1 on
    // the same sheet it has its corners at (131,149), (131,131) and (149,131), just inside the cut
    // edge.
    painter->lineTo(right - s - e, bottom - s - e);
    painter->lineTo(right - e, bottom - s - e);
    painter->lineTo(right - s - e, bottom - e);
    painter->setLineWidth(1.0);
    painter->setColor(look.outline);
    painter->strokePreserve();
    painter->setColor(look.flap);
    painter->fill();

    painter->addRect(RJDoubleRect(r));
    painter->saveState();
    // Text too long for the note is cut at the content rectangle. The restore below lifts the clip
    // so that the highlight is not cut as well.
    painter->clip();
    // The previous result goes in and the returned one is kept for the next paint, until
    // customLayout resets it.
    m_drawTextResult =
        painter->drawText(m_text, m_textProperty, m_drawTextResult, RJDoubleRect(obtainTextRect()));
    painter->restoreState();

    if (shouldPaintHighlight(config))
        paintHighlight(painter);
    rjDestroyPainter(painter);
}

// Paints a plain filled rectangle, without text, fold or flap.
void YXDiagramNote::paintInNavigator(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    painter->saveState();
    painter->addRect(RJDoubleRect(getContentRect()));
    paintNavigatorFill(painter);
    painter->restoreState();
    rjDestroyPainter(painter);
}

// ---- Older model files ------------------------------------------------------------------------------

bool YXDiagramNote::loadOldModelFileFromJson(IBLJsonValue* value)
{
    YXDiagramObject::loadOldModelFileFromJson(value);
    if (value != nullptr)
        value->getString("text", m_text);
    return true;
}

// ---- In-place editing -------------------------------------------------------------------------------

void YXDiagramNote::initEdit(RJControl* control)
{
    YXShowInplaceEditInfo info = yx_text_object::makeTextEditInfo(m_text, m_textProperty);
    if (m_diagramSetting != nullptr && m_diagramSetting->m_isBlackWhite)
    {
        info.textColor = kBlack;
        info.backgroundColor = kWhite;
    }
    else
    {
        info.textColor = m_textProperty.textColor;
        info.backgroundColor = getColor();
    }
    // Recorded before the editor opens, because the growth during typing is measured from this
    // rectangle and not from the current one.
    m_editRect = getGlobalRect(false);
    showInplaceEdit(info, control, obtainTextRect());
}

void YXDiagramNote::inplaceEditRename(RJControl* control)
{
    initEdit(control);
}

void YXDiagramNote::inplaceEditObtainRect(std::string text, RJRect& rect)
{
    const RJPadding padding = getPadding();
    const int hp = padding.left + padding.right + 2 * kTextPadding;
    const int vp = padding.top + padding.bottom + 2 * kTextPadding;
    // The text is wrapped at the starting width less the paddings. With a starting size of 150 by
    // 150 and no object padding, that is 130: a text 200 high makes the note 220 high, while one
    // 90 high keeps it at 150. Deleting text therefore shrinks the note again, but not below its
    // starting height.
    const int textHeight = yx_text_object::measureWrappedHeight(text, m_textProperty, m_editRect.width - hp);
    const int content = std::max(m_editRect.height - vp, textHeight);
    RJRect grown = getRect();
    grown.height = vp + content;
    // Runs while the old rectangle is still set, so the area the note leaves is marked as well
    // when it shrinks.
    invalidate();
    setRect(grown);
    repaint();
    // Read after setRect, so the editor gets the text area of the resized note.
    rect = obtainTextRect();
}

void YXDiagramNote::inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                                          bool registerUndo)
{
    // The starting rectangle goes along because typing may already have resized the note.
    yx_text_object::finishTextEdit(*this, m_text, m_editRect, YXProperty::NoteText, text, action,
                                   registerUndo);
}
