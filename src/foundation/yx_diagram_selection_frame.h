#pragma once

// The selection frame of a diagram object: the framework object that carries the resize handles of a
// selected object above the diagram.

#include <libyx/yx_export.h>

#include <functional>
#include <string>

#include <rj/rj_object.h>

/// The selection frame of one diagram object: a thin rectangle in the selection colour around the object,
/// widened by a translucent band while the object is highlighted, with the eight handles as children.
/// The frame is not a child of its object: it lives among the diagram's children, which own it.
///
/// Its member-wise JSON holds only the framework's members.
class YX_EXPORT YXDiagramSelectionFrame : public RJObject
{
public:
    /// Highlightable, with its border shown in (28, 137, 255, 1.0).
    YXDiagramSelectionFrame();
    /// Drops the layout callback first (it refers to the owner).
    ~YXDiagramSelectionFrame() override;

    /// "YXDiagramSelectionFrame".
    std::string customSerializeTypeID() override;
    /// Runs the layout callback when one is installed.
    void customLayout() override;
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
    /// The owner installs a callback that lays out its frame and handles.
    void setLayoutCallback(std::function<void()> callback) { m_layoutCallback = std::move(callback); }

private:
    double m_borderWidth = 1.0;
    double m_bandWidth = 1.0;
    bool m_isOwnerUnknown = false;
    std::function<void()> m_layoutCallback;
};
