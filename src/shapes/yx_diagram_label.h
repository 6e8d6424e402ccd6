#pragma once

// A label: a free text on the diagram, edited in place.
// One of the drawing objects a host adds to a diagram.

#include <libyx/yx_export.h>

#include <map>
#include <set>
#include <string>

#include <rj/rj_text_draw_result.h>

#include <libyx/foundation/yx_diagram_object.h>

/// The free text of a diagram: text of one or more lines drawn without background or border inside the
/// label's rectangle, with an optional URL that the presentation view opens.
///
/// A click on the text (or a double click, or the diagram's rename request) opens the host's editor; the
/// label grows downwards while the text is typed, and a committed edit is one "Edit Text" step.
class YX_EXPORT YXDiagramLabel : public YXDiagramObject
{
public:
    YXDiagramLabel();
    ~YXDiagramLabel() override;

    /// "YXDiagramLabel".
    std::string customSerializeTypeID() override;
    /// The base keys, then "m_text" and "m_url".
    bool customSerialize() override;
    /// Reads them back and marks the layout to be verified; the AND of every read.
    bool customDeserialize() override;
    /// The framework's layout; the kept text drawing is dropped.
    void customLayout() override;

    /// The font colour follows the theme's Text colour.
    const std::map<YXProperty, YXThemeColorType>& obtainThemeMutableProperties() override;

    YXPropertyType obtainPropertyType(YXProperty property) override;
    std::string getPropertyValueStringInternal(YXProperty property) override;
    void setPropertyValueStringInternal(YXProperty property, const std::string& value) override;
    /// The base's, the font and the URL (the text changes through the editor only).
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    /// Adds SelectAllLabels.
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;

    /// In the presentation view a label with a URL shows the link cursor.
    bool customMouseMoveResponder(RJEvent event) override;
    bool customMouseEnterResponder(RJEvent event) override;
    bool customMouseLeaveResponder(RJEvent event) override;
    /// Unlocked and inside the content rectangle: opens the editor once the event is handled.
    void onClick(RJEvent event) override;
    /// A left press on a label with a URL opens it (handled becomes false); answers whether the view may
    /// offer the press further.
    bool onPresentDiagramMouseDown(RJEvent event, bool& handled) override;

    /// "Label" (localised).
    std::string obtainDisplayTypeName() override;
    RJSize obtainMinimumSize() override;
    RJSize obtainDefaultSize() override;
    /// The size of the text (wrapped when it would be wider than 800).
    RJSize obtainFitSize() override;
    bool forceCopyAsText() override;
    std::string obtainCopyText() override;

    void paintInDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    /// Grey bars standing for lines of text.
    void paintInNavigator(RJPaintConfig* config, RJRect dirtyRect) override;
    /// (99,99,99) through the navigator effects.
    RJColor getColorForPaintNavigator() override;

    /// The common keys, then "text".
    bool loadOldModelFileFromJson(IBLJsonValue* value) override;

    void initEdit(RJControl* control) override;
    void inplaceEditRename(RJControl* control) override;
    /// Grows the label (through the diagram's correction) to fit the text typed so far; rect becomes the
    /// content rectangle.
    void inplaceEditObtainRect(std::string text, RJRect& rect) override;
    void inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                               bool registerUndo) override;

    const std::string& getText() const { return m_text; }
    const std::string& getURL() const { return m_url; }
    /// Stored as given, without undo, layout or notification (the loaders' form).
    void assignText(const std::string& text) { m_text = text; }
    void assignURL(const std::string& url) { m_url = url; }
    /// The rectangle (diagram coordinates) when the current edit opened.
    const RJRect& getEditRect() const { return m_editRect; }

protected:
    std::string m_text;
    std::string m_url;
    RJDrawTextResult m_drawTextResult;
    RJRect m_editRect;

private:
    // The link cursor while the pointer is over a label with a URL in the presentation view.
    void updateLinkCursor(const RJEvent& event, int cursor);
};
