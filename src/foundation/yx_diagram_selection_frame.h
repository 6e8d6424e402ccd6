#pragma once

// The selection frame of a diagram object: the framework object that carries the resize handles of a
// selected object above the diagram.

#include <libyx/yx_export.h>

#include <functional>
#include <memory>
#include <string>

#include <rj/rj_object.h>

/// The selection frame of one diagram object: a thin rectangle in the selection colour around the object,
/// widened by a translucent band while the object is highlighted, with the eight handles as children.
/// The frame is not a child of its object: it lives among the diagram's children, which own it. The owner
/// builds the handles when the frame is first shown or they are asked for, so a frame that has never
/// been shown may have no children yet.
///
/// Its member-wise JSON holds only the framework's members (the handles built first).
class YXDiagramObject;

class YX_EXPORT YXDiagramSelectionFrame : public RJObject
{
public:
    /// Highlightable, with its border shown in (28, 137, 255, 1.0).
    YXDiagramSelectionFrame();
    /// Drops the layout callback first (it may refer to the owner).
    ~YXDiagramSelectionFrame() override;

    /// "YXDiagramSelectionFrame".
    std::string customSerializeTypeID() override;
    /// Has the live owner build its handles first, so the children are written.
    bool customSerialize() override;
    /// Lets the live owner lay out the frame and its handles, then runs the layout callback when one is
    /// installed.
    void customLayout() override;
    /// A frame being shown has the live owner build its handles.
    void setVisible(bool visible) override;
    /// True unless the event is a plain mouse move (type 2).
    bool shouldForwardEventToNeighbors(RJEvent event) override;
    bool shouldTriggerMouseDragEnter(RJEvent event) override;
    bool shouldTriggerMouseDragLeave(RJEvent event) override;
    /// Stores the band colour and repaints.
    void setHighlightColor(const RJColor& color) override;
    /// The union of the handles' rectangles (own coordinates): the handles stick out over the frame line.
    RJRect customDirtyRect() override;
    /// Lays the frame out (which places the handles) before marking it dirty.
    void invalidate() override;
    /// Own coordinates. False while invisible; true when the rectangle meets the frame or any handle.
    bool inRect(const RJRect& rect) override;
    /// Own coordinates. False while invisible; only the handles are hit, never the frame line.
    bool ptInRect(const RJPoint& point) override;
    /// Only for a canvas control (use case 0) or an ER view (only use case 34): the frame line in the
    /// border colour, under it the band in the highlight colour while highlighted, then the visible
    /// handles. An unknown owner's frame is grey, without band.
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;

    double getBorderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width) { m_borderWidth = width; }
    double getBandWidth() const { return m_bandWidth; }
    void setBandWidth(double width) { m_bandWidth = width; }
    /// The owner is an unknown-object placeholder.
    bool isOwnerUnknown() const { return m_isOwnerUnknown; }
    void setOwnerUnknown(bool unknown) { m_isOwnerUnknown = unknown; }
    /// An extra step run after the owner's layout.
    void setLayoutCallback(std::function<void()> callback) { m_layoutCallback = std::move(callback); }
    /// The object that lays the frame out and builds its handles, with the token that turns null when it
    /// is destroyed (the frame may outlive it in the diagram's tree).
    void setOwner(YXDiagramObject* owner, std::shared_ptr<RJObject*> ownerAlive)
    {
        m_owner = owner;
        m_ownerAlive = std::move(ownerAlive);
    }
    /// The owner while it lives; null before setOwner and after the owner's destruction.
    YXDiagramObject* obtainLiveOwner() const { return m_ownerAlive && *m_ownerAlive ? m_owner : nullptr; }

private:
    YXDiagramObject* m_owner = nullptr;
    std::shared_ptr<RJObject*> m_ownerAlive;
    double m_borderWidth = 1.0;
    double m_bandWidth = 1.0;
    bool m_isOwnerUnknown = false;
    std::function<void()> m_layoutCallback;
};
