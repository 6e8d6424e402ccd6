#pragma once

// The eight resize handles of a selected object: their table (position, cursor, drag factors) and the
// handle object that forwards its input to its owner.

#include <memory>

#include <libyx/yx_export.h>

#include <array>
#include <cstdint>
#include <string>

#include <rj/rj_object.h>

#include <libyx/foundation/yx_types.h>

/// What one of the eight resize handles of a diagram object is: where it sits on the object's bounding
/// rectangle (its position's column picks minX, midX or maxX, its row minY, midY or maxY), what a drag by
/// (dx, dy) does to the rectangle (x += xFactor dx, y += yFactor dy, width += widthFactor dx,
/// height += heightFactor dy), which corner or edge it counts as in a correction, and its cursor code.
/// The handle index is not the position's value: handle 4 is CenterRight (5), handle 7 BottomRight (8).
struct YXSelectionHandleInfo
{
    int32_t index;
    YXPosition position;
    int32_t cursor;
    int32_t xFactor;
    int32_t yFactor;
    int32_t widthFactor;
    int32_t heightFactor;
};

/// The eight resize handles, by index.
inline constexpr std::array<YXSelectionHandleInfo, 8> kYXSelectionHandleTable = {{
    {0, YXPosition::TopLeft, 37, 1, 1, -1, -1},
    {1, YXPosition::TopCenter, 34, 0, 1, 0, -1},
    {2, YXPosition::TopRight, 36, 0, 1, 1, -1},
    {3, YXPosition::CenterLeft, 35, 1, 0, -1, 0},
    {4, YXPosition::CenterRight, 35, 0, 0, 1, 0},
    {5, YXPosition::BottomLeft, 36, 1, 0, -1, 1},
    {6, YXPosition::BottomCenter, 34, 0, 0, 0, 1},
    {7, YXPosition::BottomRight, 37, 0, 0, 1, 1},
}};

/// The table row of a resize handle; null for an index outside 0-7.
YX_EXPORT const YXSelectionHandleInfo* yxObtainSelectionHandleInfo(int index);
/// The cursor code of a resize handle; 0 for an index outside 0-7.
YX_EXPORT int yxObtainSelectionHandleCursor(int index);
/// The point of a rectangle that a handle position names: minX, midX or maxX by the position's column
/// and minY, midY or maxY by its row (mid = min + extent / 2, truncated towards zero).
YX_EXPORT RJPoint yxObtainRectPointAtPosition(const RJRect& rect, YXPosition position);

/// One drag handle of a selected object's selection frame (a child of the frame). It forwards its input
/// events to the object that owns it, through the responders the owner registers on it. Lines reuse the
/// class for their vertices, with control handles.
///
/// The member-wise JSON writes the framework's members, then "m_index" (64-bit integer),
/// "m_isControlHandle", "m_isLocked", "m_isControlLocked" and "m_isHiding"; the other fields are not
/// saved.
class YXDiagramObject;

class YX_EXPORT YXDiagramSelectionHandle : public RJObject
{
public:
    YXDiagramSelectionHandle() = default;
    ~YXDiagramSelectionHandle() override = default;

    /// "YXDiagramSelectionHandle".
    std::string customSerializeTypeID() override;
    bool customSerialize() override;
    /// True only when the framework's members and all five keys were read.
    bool customDeserialize() override;
    /// True unless the event is a plain mouse move (type 2).
    bool shouldForwardEventToNeighbors(RJEvent event) override;
    /// Handles take no drag-enter and drag-leave events.
    bool shouldTriggerMouseDragEnter(RJEvent event) override;
    bool shouldTriggerMouseDragLeave(RJEvent event) override;
    /// Own coordinates. False while hiding or invisible; otherwise the test is against the bounding
    /// rectangle grown by 2 on every side, so a handle is easier to catch than it looks.
    bool inRect(const RJRect& rect) override;
    bool ptInRect(const RJPoint& point) override;
    /// Nothing while hiding. A locked owner's handle is a cross of the diagonals; a control handle a
    /// hexagon; otherwise a square (or a circle when round), grey-filled while pressed or for an unknown
    /// owner.
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;

    /// Border width in object units (set by the owner's layout).
    double getLineWidth() const { return m_lineWidth; }
    void setLineWidth(double width) { m_lineWidth = width; }
    /// The handle's number at its owner (0-7 for the resize handles).
    int32_t getIndex() const { return m_index; }
    void setIndex(int32_t index) { m_index = index; }
    bool isRound() const { return m_isRound; }
    void setRound(bool round) { m_isRound = round; }
    bool isControlHandle() const { return m_isControlHandle; }
    void setControlHandle(bool control) { m_isControlHandle = control; }
    /// Being dragged: set on the first drag event after a press on it, until the resize ends.
    bool isPressed() const { return m_isPressed; }
    void setPressed(bool pressed) { m_isPressed = pressed; }
    /// The owner is locked (the handle is drawn as a cross).
    bool isLocked() const { return m_isLocked; }
    void setLocked(bool locked) { m_isLocked = locked; }
    /// The owner shows its lock highlight.
    bool isLockHighlighted() const { return m_isLockHighlighted; }
    void setLockHighlighted(bool highlighted) { m_isLockHighlighted = highlighted; }
    bool isControlLocked() const { return m_isControlLocked; }
    void setControlLocked(bool locked) { m_isControlLocked = locked; }
    /// Hidden handles are neither painted nor hit.
    bool isHiding() const { return m_isHiding; }
    void setHiding(bool hiding) { m_isHiding = hiding; }
    /// The owner is an unknown-object placeholder.
    bool isOwnerUnknown() const { return m_isOwnerUnknown; }
    void setOwnerUnknown(bool unknown) { m_isOwnerUnknown = unknown; }

    /// The object whose handle responders receive this handle's events, with the token that turns null
    /// when it is destroyed (set by the owner).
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
    double m_lineWidth = 1.0;
    int32_t m_index = 0;
    bool m_isRound = false;
    bool m_isControlHandle = false;
    bool m_isPressed = false;
    bool m_isLocked = false;
    bool m_isLockHighlighted = false;
    bool m_isControlLocked = false;
    bool m_isHiding = false;
    bool m_isOwnerUnknown = false;
};
