#pragma once

// A scripted automatic layout for tests of the diagram's layout entry: installed through the diagram's
// layout factory, it moves the objects and lines it is told to, then succeeds, fails or throws.

#include <libyx/canvas/yx_diagram.h>
#include <libyx/layout/yx_auto_layout.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

/// What one scripted layout does when it runs.
struct YXTestLayoutScript
{
    enum class Outcome
    {
        Succeed,
        Fail,
        Throw,
    };
    /// A line's new vertices (diagram coordinates) and, for a connector, its new start axis and vertex mode.
    struct LineMove
    {
        YXDiagramObject* line = nullptr;
        std::vector<RJPoint> vertices;
        int startAxis = -1;  ///< -1 keeps the axis
        int vertexMode = -1; ///< -1 keeps the mode
    };
    /// New rectangles (parent coordinates), applied in order through the objects' setters.
    std::vector<std::pair<YXDiagramObject*, RJRect>> moves;
    std::vector<LineMove> lines;
    Outcome outcome = Outcome::Succeed;
};

/// The arguments one layout run received.
struct YXTestLayoutRun
{
    YXAutoLayoutKind kind = YXAutoLayoutKind::Simple;
    bool resizeDiagram = false;
    bool resetObjectSizes = false;
    int spacing = 0;
    int level = 0;
    bool objectsSelected = false;
};

/// The scripts per layout kind and a record of what ran. A kind without a script is not available (the
/// factory answers null), as a build without that layout.
class YXTestScriptedLayouts
{
public:
    /// The factory to install with YXDiagram::setAutoLayoutFactory; it refers to this object.
    YXDiagram::AutoLayoutFactory factory();

    std::map<YXAutoLayoutKind, YXTestLayoutScript> m_scripts;
    /// Every run, in order.
    std::vector<YXTestLayoutRun> m_runs;
    /// How many layout objects are alive (each is destroyed after its run).
    int m_alive = 0;
};
