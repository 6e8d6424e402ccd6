#pragma once

// A note: a text object on the diagram, edited in place.
// One of the drawing objects a host adds to a diagram.

#include <libyx/yx_export.h>

#include <set>
#include <string>

#include <rj/rj_text_draw_result.h>

#include <libyx/foundation/yx_diagram_object.h>

/// The sticky note of a diagram: a coloured sheet with a folded corner and a text inside a margin of 10.
///
/// In the Classic notation it has a shaded fill and a visible fold, in every other notation a flat fill
/// with a white flap; black-and-white diagrams paint it in greys. A click on it (or a double click, or the
/// diagram's rename request) opens the host's editor; the note grows downwards while the text is typed,
/// and a committed edit is one "Edit Text" step.
class YX_EXPORT YXDiagramNote : public YXDiagramObject
{
public:
    YXDiagramNote();
    ~YXDiagramNote() override;

    /// 10 on every side.
    RJPadding obtainTextPadding();
    /// The content rectangle less the text padding.
    RJRect obtainTextRect();

    /// "YXDiagramNote".
    std::string customSerializeTypeID() override;
    /// The base keys, then "m_text".
    bool customSerialize() override;
    /// Reads them back, recomputes the shades of the fill and marks the layout to be verified.
    bool customDeserialize() override;
    void customLayout() override;

    /// Stores the fill and keeps its lighter (+0.1) and darker (-0.2) HSL shades.
    void setColor(const RJColor& color) override;
    const RJColor& getLighterColor() const { return m_lighterColor; }
    const RJColor& getDarkerColor() const { return m_darkerColor; }

    YXPropertyType obtainPropertyType(YXProperty property) override;
    std::string getPropertyValueStringInternal(YXProperty property) override;
    /// ObjectColor: back to the note yellow whatever the theme.
    void setPropertyValueDefaultInternal(YXProperty property) override;
    void setPropertyValueStringInternal(YXProperty property, const std::string& value) override;
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    /// Adds Color and SelectAllNotes.
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;

    /// Unlocked and inside the content rectangle: opens the editor once the event is handled.
    void onClick(RJEvent event) override;

    /// "Note" (localised).
    std::string obtainDisplayTypeName() override;
    RJSize obtainMinimumSize() override;
    RJSize obtainDefaultSize() override;
    /// The text size plus the padding and the margins.
    RJSize obtainFitSize() override;
    bool forceCopyAsText() override;
    std::string obtainCopyText() override;

    void paintInDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    void paintInNavigator(RJPaintConfig* config, RJRect dirtyRect) override;

    /// The common keys (the fill from "noteColor"), then "text".
    bool loadOldModelFileFromJson(IBLJsonValue* value) override;

    void initEdit(RJControl* control) override;
    void inplaceEditRename(RJControl* control) override;
    /// Grows the note to fit the text typed so far; rect becomes the text rectangle.
    void inplaceEditObtainRect(std::string text, RJRect& rect) override;
    void inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                               bool registerUndo) override;

    const std::string& getText() const { return m_text; }
    /// Stored as given, without undo, layout or notification (the loaders' form).
    void assignText(const std::string& text) { m_text = text; }
    const RJRect& getEditRect() const { return m_editRect; }

protected:
    std::string m_text;
    RJColor m_lighterColor;
    RJColor m_darkerColor;
    /// The fill the two shades were derived from (valid once the first fill was set).
    RJColor m_shadesSource;
    bool m_shadesValid = false;
    RJDrawTextResult m_drawTextResult;
    RJRect m_editRect;
};
