#pragma once

// The placeholder of an object this version cannot build or show: it keeps the object's place and data
// and shows a question-mark icon with an explanation.

#include <libyx/yx_export.h>

#include <set>
#include <string>

#include <rj/rj_types.h>

#include <libyx/foundation/yx_diagram_object.h>

class YXUnknownObject;

/// The placeholder that stands on a diagram for an object this version cannot build ("Unknown item") or
/// for an object of an incompatible kind that it wraps ("Incompatible Item"). It keeps the object's place,
/// shows a question-mark icon with a caption and an explanation, and can be selected, moved, resized and
/// deleted, but takes part in nothing else: no grouping, locking, connecting or editing. Because it is
/// unknown (`isUnknown`), connected clusters that contain it cannot move or be reordered.
///
/// The icon is a child made by the constructor and is not saved with the member-wise JSON (the
/// placeholder makes it itself), so loading a snapshot into a placeholder keeps its icon.
class YX_EXPORT YXDiagramUnknownObject : public YXDiagramObject
{
public:
    YXDiagramUnknownObject();
    ~YXDiagramUnknownObject() override;

    /// "YXDiagramUnknownObject".
    std::string customSerializeTypeID() override;
    /// False: the icon is part of the placeholder, not saved state.
    bool shouldSerializeChildren() const override { return false; }
    /// Places the icon, the caption and the explanation, centred; drops the explanation, then the caption,
    /// when the placeholder is too small for them.
    void customLayout() override;
    /// The icon follows the placeholder's highlighted state.
    void highlightChanged() override;
    /// Only "Delete from Diagram".
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;
    bool isUnknown() override { return true; }
    /// "Unknown" (localised).
    std::string obtainDisplayTypeName() override;
    /// White box with the icon, the caption, the explanation and a dashed grey frame.
    void paintInDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    /// A plain grey-blue box.
    void paintInNavigator(RJPaintConfig* config, RJRect dirtyRect) override;
    /// Kept after a load, dropped from a paste.
    bool onLoadCompleted(YXDiagramObjectLoadInfo* info) override;
    void showHighlightConnectOver() override {}
    void hideHighlightConnectOver() override {}
    /// No connector end attaches to or detaches from a placeholder.
    bool connectorTryConnect(YXDiagramObject* connector, int index, RJPoint& point) override;
    bool connectorTryDisconnect(YXDiagramObject* connector, int index, RJPoint point) override;
    /// An end already attached stays at its saved point.
    void connectorPointAdjust(YXDiagramObject* connector, int index, RJPoint& point) override;
    bool isGroupable() override { return false; }
    bool isLockable() override { return false; }
    /// The pictures of the wrapped object (its members' too): its record is what a save writes back, so
    /// the document keeps listing and embedding them.
    void obtainUsingImageFileNames(std::set<std::string>& names,
                                   const std::function<bool(IBKJsonForwardCompatible*)>& filter) override;

    /// The question-mark icon (a child; owned through the object tree).
    YXUnknownObject* getIcon() const { return m_icon; }
    /// The incompatible object the placeholder stands for (set by the loaders); null for an unknown item.
    /// Owned: the placeholder is the only thing on the diagram that holds it, and saves write it back.
    YXDiagramObject* getOriginalObject() const { return m_originalObject; }
    /// Adopts the object, deleting one adopted before.
    void setOriginalObject(YXDiagramObject* object);
    /// The wrapped object takes the UUID too: a placeholder given another UUID at load (its own was
    /// taken) is named so in its container's reference, and the record the wrapped object writes back
    /// must go out under the same UUID, or the next load would lose it.
    void setObjectUUID(const std::string& uuid) override;
    /// The caption beside the icon; the loaders set the localised "Incompatible Item" when they wrap an
    /// incompatible object.
    const std::string& getTitle() const { return m_title; }
    void setTitle(const std::string& title) { m_title = title; }
    /// The explanation under the icon.
    const std::string& getHint() const { return m_hint; }
    void setHint(const std::string& hint) { m_hint = hint; }
    /// Rectangles of the last layout, in the placeholder's own coordinates; a dropped part is 0 x 0.
    const RJDoubleRect& getIconRect() const { return m_iconRect; }
    const RJDoubleRect& getTitleRect() const { return m_titleRect; }
    const RJDoubleRect& getHintRect() const { return m_hintRect; }
    const RJTextProperty& getTitleTextProperty() const { return m_titleTextProperty; }
    const RJTextProperty& getHintTextProperty() const { return m_hintTextProperty; }

private:
    YXUnknownObject* m_icon = nullptr;
    YXDiagramObject* m_originalObject = nullptr;
    std::string m_title;
    std::string m_hint;
    RJDoubleRect m_iconRect;
    RJDoubleRect m_titleRect;
    RJDoubleRect m_hintRect;
    RJTextProperty m_titleTextProperty;
    RJTextProperty m_hintTextProperty;
};
