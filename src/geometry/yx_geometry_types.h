#pragma once

// The value enums of positions, sides, directions, axes and rectangle constraints: what the geometry
// helpers take and give, shared by every layer above. Each is 32 bits wide.

#include <cstdint>
#include <set>

/// The nine points of a 3 x 3 grid laid over a rectangle. The opposite point of p is 8 - p.
enum class YXPosition : int32_t
{
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    CenterLeft = 3,
    Center = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

/// The position opposite p on the grid (TopLeft <-> BottomRight, Center stays).
constexpr YXPosition yxOppositePosition(YXPosition p)
{
    return static_cast<YXPosition>(8 - static_cast<int32_t>(p));
}

/// Positions whose point lies on the top edge, bottom edge, left edge and right edge, and the middles
/// (neither a corner nor the centre alone). A position in the left column moves or keeps the left edge,
/// and so on.
inline const std::set<YXPosition> yxTopRowPositions = {YXPosition::TopLeft, YXPosition::TopCenter,
                                                       YXPosition::TopRight};
inline const std::set<YXPosition> yxBottomRowPositions = {YXPosition::BottomLeft, YXPosition::BottomCenter,
                                                          YXPosition::BottomRight};
inline const std::set<YXPosition> yxLeftColumnPositions = {YXPosition::TopLeft, YXPosition::CenterLeft,
                                                           YXPosition::BottomLeft};
inline const std::set<YXPosition> yxRightColumnPositions = {YXPosition::TopRight, YXPosition::CenterRight,
                                                            YXPosition::BottomRight};
inline const std::set<YXPosition> yxMiddlePositions = {YXPosition::TopCenter, YXPosition::CenterLeft,
                                                       YXPosition::Center, YXPosition::CenterRight,
                                                       YXPosition::BottomCenter};

/// A side of a rectangle.
enum class YXSide : int32_t
{
    Top = 1,
    Right = 2,
    Bottom = 3,
    Left = 4,
};

/// An orthogonal direction (+y is down). Directions 1-4 name the sides of the same number.
enum class YXDirection : int32_t
{
    None = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    Left = 4,
};

/// An axis of a connector's first segment.
enum class YXAxis : int32_t
{
    Unknown = 0,
    Vertical = 1,
    Horizontal = 2,
};

/// Rectangle constraints of a move or resize: Maximum is the rectangle to stay inside, Contain the
/// rectangle the result must cover.
enum class YXConstraintRect : int32_t
{
    Maximum = 0,
    Contain = 1,
};

/// Size constraints: the smallest size, the reference size whose ratio is kept, the grid cell.
enum class YXConstraintSize : int32_t
{
    Minimum = 0,
    Proportion = 1,
    Grid = 2,
};

/// Constrained points: the dragged handle (present means a resize) and the point that snaps to the grid.
enum class YXConstraintPosition : int32_t
{
    Handle = 0,
    Snap = 1,
};
