/*
 * Draws a text label, feeds its text and URL to the property and serialisation calls, and runs its
 * in-place edit. An edit starts in initEdit, which records the label's rectangle in m_editRect.
 * Each change of the typed text then goes through inplaceEditObtainRect, and inplaceEditUpdateText
 * finishes with the same m_editRect, so initEdit has to come first. The drawing result of the last
 * paint is kept in m_drawTextResult and handed to the next one, until a layout drops it. Changes
 * of the text therefore have to ask for a layout as well as a repaint.
 */
#include <libyx/shapes/yx_diagram_label.h>

#include <algorithm>
#include <cmath>

#include <bh/bh_json.h>
#include <rj/rj_localize.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <libyx/shapes/yx_text_object_support.h>
#include <libyx/yx_show_inplace_edit_info.h>

namespace
{
constexpr int kLinkCursor = 3;
constexpr int kDefaultCursor = 0;
const RJColor kNavigatorTextColor(99, 99, 99, 1.0);
// The navigator's bars: 20 thick, one every 45 units, inset 4 from the sides.
constexpr double kBarWidth = 20.0;
constexpr int kBarStep = 45;
constexpr double kShortBar = 0.7;
} // namespace

YXDiagramLabel::YXDiagramLabel() : YXDiagramObject(YXDiagramObjectType::Label), m_text("New label")
{
    m_textProperty.verticalAlignment = RJTextAlignTopWrapped;
}

YXDiagramLabel::~YXDiagramLabel()
{
    m_drawTextResult.reset();
}

std::string YXDiagramLabel::customSerializeTypeID()
{
    return "YXDiagramLabel";
}

bool YXDiagramLabel::customSerialize()
{
    // Each later call stands left of "&& ok", so it runs even after an earlier one failed; the
    // other way round, one failure would skip the remaining keys.
    bool ok = YXDiagramObject::customSerialize();
    ok = serializeString("m_text", m_text) && ok;
    ok = serializeString("m_url", m_url) && ok;
    return ok;
}

bool YXDiagramLabel::customDeserialize()
{
    bool ok = YXDiagramObject::customDeserialize();
    ok = deserializeString("m_text", m_text) && ok;
    ok = deserializeString("m_url", m_url) && ok;
    // The text was replaced without the property setter, so the layout has to be requested here.
    setRequireToVerifyLayout(true);
    return ok;
}

void YXDiagramLabel::customLayout()
{
    YXDiagramObject::customLayout();
    // The kept result belongs to the former text, font or width; dropping it makes the next paint
    // start afresh.
    m_drawTextResult.reset();
}

const std::map<YXProperty, YXThemeColorType>& YXDiagramLabel::obtainThemeMutableProperties()
{
    static const std::map<YXProperty, YXThemeColorType> themed{
        {YXProperty::ObjectFontColor, YXThemeColorType::Text}};
    return themed;
}

YXPropertyType YXDiagramLabel::obtainPropertyType(YXProperty property)
{
    if (property == YXProperty::ObjectURL || property == YXProperty::LabelText)
        return YXPropertyType::String;
    return YXDiagramObject::obtainPropertyType(property);
}

std::string YXDiagramLabel::getPropertyValueStringInternal(YXProperty property)
{
    if (property == YXProperty::ObjectURL)
        return m_url;
    if (property == YXProperty::LabelText)
        return m_text;
    return YXDiagramObject::getPropertyValueStringInternal(property);
}

void YXDiagramLabel::setPropertyValueStringInternal(YXProperty property, const std::string& value)
{
    if (property == YXProperty::ObjectURL)
    {
        // The painting code does not read the URL, so storing it needs neither a layout nor a
        // repaint.
        m_url = value;
        return;
    }
    if (property == YXProperty::LabelText)
    {
        m_text = value;
        // The layout request leads to customLayout, which drops the kept drawing of the old text;
        // invalidate alone would repaint with that result still in hand.
        setRequireToVerifyLayout(true);
        invalidate();
        return;
    }
    YXDiagramObject::setPropertyValueStringInternal(property, value);
}

void YXDiagramLabel::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramObject::obtainSupportedProperties(properties);
    properties.insert({YXProperty::ObjectFontName, YXProperty::ObjectFontSize, YXProperty::ObjectFontColor,
                       YXProperty::ObjectFontBold, YXProperty::ObjectFontItalic, YXProperty::ObjectURL});
}

void YXDiagramLabel::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramObject::obtainSupportedActions(actions);
    actions.insert(YXDiagramObjectAction::SelectAllLabels);
}

// ---- Events -----------------------------------------------------------------------------------------

void YXDiagramLabel::updateLinkCursor(const RJEvent& event, int cursor)
{
    // Without a URL the cursor is left alone, on leaving too, so a plain label does not disturb a
    // cursor set elsewhere.
    if (isDiagramInPresentMode(event) && !m_url.empty())
        changeCursor(cursor, event.getControl());
}

bool YXDiagramLabel::customMouseMoveResponder(RJEvent event)
{
    updateLinkCursor(event, kLinkCursor);
    return YXDiagramObject::customMouseMoveResponder(event);
}

bool YXDiagramLabel::customMouseEnterResponder(RJEvent event)
{
    updateLinkCursor(event, kLinkCursor);
    return YXDiagramObject::customMouseEnterResponder(event);
}

bool YXDiagramLabel::customMouseLeaveResponder(RJEvent event)
{
    updateLinkCursor(event, kDefaultCursor);
    return YXDiagramObject::customMouseLeaveResponder(event);
}

void YXDiagramLabel::onClick(RJEvent event)
{
    // The hit test uses the content rectangle, so a click in the padding does not start an edit.
    if (m_isLocked || !rjPointInRect(event.getMousePoint(), getContentRect()))
        return;
    yx_text_object::postInitEdit(*this, event);
}

bool YXDiagramLabel::onPresentDiagramMouseDown(RJEvent event, bool& handled)
{
    // The answer depends on takes alone. A label without a URL that takes the press still returns
    // false, but leaves handled as the caller set it.
    const bool takes = shouldTriggerMouseDown(event);
    if (takes && event.containsEventKey(RJEventKeyLeftMouse) && !m_url.empty())
    {
        openURL(m_url);
        handled = false;
    }
    return !takes;
}

// ---- Sizes and copying ------------------------------------------------------------------------------

std::string YXDiagramLabel::obtainDisplayTypeName()
{
    return rjLocalizeString("Label");
}

RJSize YXDiagramLabel::obtainMinimumSize()
{
    return {50, 30};
}

RJSize YXDiagramLabel::obtainDefaultSize()
{
    return {200, 25};
}

RJSize YXDiagramLabel::obtainFitSize()
{
    const RJDoubleSize size = yx_text_object::measureFitSize(m_text, m_textProperty);
    // Rounded up, since the rectangle has whole units: a text 80.2 wide needs 81, and cutting to
    // 80 could wrap or clip its end.
    return {static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height))};
}

bool YXDiagramLabel::forceCopyAsText()
{
    return true;
}

std::string YXDiagramLabel::obtainCopyText()
{
    return m_text;
}

// ---- Painting ---------------------------------------------------------------------------------------

void YXDiagramLabel::paintInDefault(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    const bool print = config != nullptr && config->containUseCase(1);
    const RJRect rect = getContentRect();
    // A copy, so that the print colour does not end up in the label's stored property. Just a
    // colour that follows the theme is swapped; one picked by the user prints as it is.
    RJTextProperty property = m_textProperty;
    if (print && isUsingThemeColor(YXProperty::ObjectFontColor))
        property.textColor = obtainPrintColor(YXThemeColorType::Text);
    painter->addRect(RJDoubleRect(rect));
    // The clip keeps long text inside the content rectangle. It is undone before the highlight is
    // painted, which would otherwise be cut to the same area.
    painter->saveState();
    painter->clip();
    m_drawTextResult = painter->drawText(m_text, property, m_drawTextResult, RJDoubleRect(rect));
    painter->restoreState();
    if (shouldPaintHighlight(config))
        paintHighlight(painter);
    rjDestroyPainter(painter);
}

void YXDiagramLabel::paintInNavigator(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    painter->setColor(getColorForPaintNavigator());
    const RJRect r = getContentRect();
    if (r.height < 5)
    {
        rjDestroyPainter(painter);
        return;
    }
    // Bars stay 4 units clear of the bottom edge, and bar i starts at 4 + 45 * i below the top.
    const int limit = r.height - 4;
    const double left = r.x + 4;
    const double full = r.width - 8;
    const double shortLength = full * kShortBar;
    int remaining = r.height - 4;
    int off = kBarStep;
    // Bars 0 and 1 full, 2 and 3 short, 4 and 5 full, and so on; the last one that fits only partly is
    // thinner.
    for (int i = 0;; ++i)
    {
        const double length = (i & 2) == 0 ? full : shortLength;
        if (off > limit)
        {
            // Reached when no whole step is left. For height 60, limit is 56: bar 0 covers 4 to
            // 24, then remaining is 11 and off is 90. The next bar would start at 49, which is
            // below 56, so it is drawn 11 - 4 = 7 thick and ends at 56. The test also guarantees
            // remaining > 4, so the width stays positive.
            if (off - 41 < limit)
            {
                const double width = remaining < 24 ? remaining - 4 : kBarWidth;
                const double barY = r.y + off - 41 + width / 2;
                painter->setLineWidth(width);
                painter->addLine(left, barY, left + length, barY);
                painter->stroke();
            }
            break;
        }
        const double barY = r.y + off - 41 + kBarWidth / 2;
        painter->setLineWidth(kBarWidth);
        painter->addLine(left, barY, left + length, barY);
        painter->stroke();
        remaining -= kBarStep;
        if (off >= limit)
            break;
        off += kBarStep;
    }
    rjDestroyPainter(painter);
}

RJColor YXDiagramLabel::getColorForPaintNavigator()
{
    return applyNavigatorEffectsForColor(kNavigatorTextColor);
}

// ---- Older model files ------------------------------------------------------------------------------

bool YXDiagramLabel::loadOldModelFileFromJson(IBLJsonValue* value)
{
    // The base's answer is not used; a null value or a missing "text" does not fail the load.
    YXDiagramObject::loadOldModelFileFromJson(value);
    if (value != nullptr)
        value->getString("text", m_text);
    return true;
}

// ---- In-place editing -------------------------------------------------------------------------------

void YXDiagramLabel::initEdit(RJControl* control)
{
    YXShowInplaceEditInfo info = yx_text_object::makeTextEditInfo(m_text, m_textProperty);
    const bool dark = getCurrentTheme() == YXTheme::Dark;
    // Plain black and white by theme replace the colours of the edit info only; m_textProperty
    // keeps the label's own colour.
    info.textColor = dark ? RJColor(255, 255, 255, 1.0) : RJColor(0, 0, 0, 1.0);
    info.backgroundColor = dark ? RJColor(0, 0, 0, 1.0) : RJColor(255, 255, 255, 1.0);
    // Both the lower bound for the height while typing and the rectangle handed to finishTextEdit.
    m_editRect = getGlobalRect(false);
    showInplaceEdit(info, control, getContentRect());
}

void YXDiagramLabel::inplaceEditRename(RJControl* control)
{
    initEdit(control);
}

void YXDiagramLabel::inplaceEditObtainRect(std::string text, RJRect& rect)
{
    const RJPadding padding = getPadding();
    const int hp = padding.left + padding.right;
    const int vp = padding.top + padding.bottom;
    const int textHeight = yx_text_object::measureWrappedHeight(text, m_textProperty, m_editRect.width - hp);
    // Measured against the height at the start of the edit, not the current one, so the label
    // shrinks again when text is deleted but not below where it began. With height 25, padding 5
    // above and below and text 40 high, content is max(15, 40) = 40 and the label 50; back at text
    // height 12 it is max(15, 12) = 15 and the label 25.
    const int content = std::max(m_editRect.height - vp, textHeight);
    RJRect grown = getGlobalRect(false);
    grown.height = vp + content;
    grown = adjustRect(grown, nullptr);
    // Called while the label still has its old rectangle, so that the area it leaves is redrawn
    // too.
    invalidate();
    setGlobalRect(grown, false);
    repaint();
    // Read after the rectangle was set, because adjustRect may have changed what was asked for.
    rect = getContentRect();
}

void YXDiagramLabel::inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                                           bool registerUndo)
{
    yx_text_object::finishTextEdit(*this, m_text, m_editRect, YXProperty::LabelText, text, action,
                                   registerUndo);
}
