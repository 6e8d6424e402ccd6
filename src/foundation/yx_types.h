#pragma once

// Small value enums shared by diagram objects, the canvas and the geometry helpers. Each is 32 bits
// wide; enums with a name list have it beside them (value i has name i).

#include <cstdint>
#include <set>

#include <libyx/foundation/yx_enum_names.h>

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

template <> struct YXEnumNames<YXPosition>
{
    static constexpr const char* list = "TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, "
                                        "BottomLeft, BottomCenter, BottomRight";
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

template <> struct YXEnumNames<YXAxis>
{
    static constexpr const char* list = "Unknown, Vertical, Horizontal";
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

/// Why an object is highlighted; each reason keeps its own set of sources.
enum class YXDiagramObjectHighlightMode : int32_t
{
    /// The object itself (mouse over, creation).
    Default = 1,
    /// A highlighted member of a layer or group.
    Child = 2,
    /// A highlighted connector attached to the object.
    Connection = 3,
    /// A connector end dragged over the object.
    ConnectOver = 4,
    /// Objects dragged over the object.
    DragOver = 5,
    /// The group the object belongs to.
    Group = 6,
};

/// Debugging switches of a diagram, taken from the decimal digits of its DebugProperty1 value (units
/// digit PaintDebug, tens digit CollectObstacles, hundreds digit the third switch).
enum class YXDebugProperty : int32_t
{
    /// Lines repaint a large area and draw their routing graph.
    PaintDebug = 0,
    /// Connectors collect the other objects as obstacles.
    CollectObstacles = 1,
    /// The third switch; no behaviour of its own yet.
    Switch2 = 2,
};
