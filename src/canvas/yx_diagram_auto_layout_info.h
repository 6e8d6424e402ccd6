#pragma once

// The records of an automatic layout: the setting a caller fills, and the diagram's state (page counts,
// object rectangles, line vertices) before or after a run, which the layout's undo step puts back.

#include <cstdint>
#include <vector>

#include <rj/rj_geometry.h>

class RJObject;
class YXDiagramObject;

/// What one automatic layout is asked to do; passed by value.
struct YXDiagramAutoLayoutSetting
{
    /// After a successful layout the page grid is recomputed so that it just holds every object.
    bool resizeDiagram = false;
    /// Unlocked table, view and function boxes first take their automatic size.
    bool resetObjectSizes = false;
    /// Spacing step; the layout keeps 40 + 20 x spacing between units for spacing 2 to 7, else 60.
    int32_t spacing = 1;
    /// Effort level 1 to 5 of the planarization layout.
    int32_t level = 3;
    /// Only the selection is laid out; false: the whole diagram.
    bool objectsSelected = false;
};

/// The diagram's rectangle and page counts (columns, rows).
struct YXDiagramSizeInfo
{
    RJRect rect;
    RJSize pages = RJSize(1, 1);
};

/// One object that is not a line: its rectangle in its parent's coordinates and the nearest layer that
/// holds it (or the diagram).
struct YXDiagramObjectSetRectInfo
{
    YXDiagramObject* object = nullptr;
    YXDiagramObject* other = nullptr;
    RJRect rect;
    RJObject* container = nullptr;
    bool flag = false;
};

/// One line: its vertices in diagram coordinates, the nearest layer that holds it (or the diagram) and,
/// for a connector, its start axis and vertex mode (0 and 0 for other lines).
struct YXDiagramLineSetVerticesInfo
{
    YXDiagramObject* line = nullptr;
    std::vector<RJPoint> vertices;
    RJObject* container = nullptr;
    int32_t startAxis = 0;
    int32_t vertexMode = 0;
};

/// The two automatic layouts.
enum class YXAutoLayoutKind : int32_t
{
    Planarization = 0,
    Simple = 1,
};
