#pragma once

// Small value enums shared by diagram objects and the canvas, and the name lists of the geometry
// enums (geometry/yx_geometry_types.h). Each is 32 bits wide; value i has name i of its list.

#include <cstdint>

#include <libyx/foundation/yx_enum_names.h>
#include <libyx/geometry/yx_geometry_types.h>

template <> struct YXEnumNames<YXPosition>
{
    static constexpr const char* list = "TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, "
                                        "BottomLeft, BottomCenter, BottomRight";
};

template <> struct YXEnumNames<YXAxis>
{
    static constexpr const char* list = "Unknown, Vertical, Horizontal";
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
