#pragma once

// Private to the library: automatic layout of a diagram, one run of the planarization layout or the
// simple packing layout over the diagram's boxes and lines, and what both share (settings, the state
// record, grid helpers). Hosts reach it through YXDiagram::autoLayoutObjects.

#include <memory>
#include <vector>

#include <rj/rj_geometry.h>
#include <rj/rj_object.h>

#include <libyx/canvas/yx_diagram_auto_layout_info.h>

class YXDiagram;
class YXDiagramObject;

/// One automatic layout run over a diagram: the planarization layout or the simple packing layout. A
/// layout object lives for one run and is destroyed completely afterwards.
///
/// `autoLayout` writes the new rectangles and vertices through the objects' ordinary setters, so that
/// the diagram's undo step covers the result; it answers false when the layout failed.
class YXAutoLayout
{
public:
    explicit YXAutoLayout(YXDiagram* diagram) : m_diagram(diagram) {}
    YXAutoLayout(const YXAutoLayout&) = delete;
    YXAutoLayout& operator=(const YXAutoLayout&) = delete;
    virtual ~YXAutoLayout() = default;

    /// Whether the object is a model box (table, view or function); false for null.
    virtual bool isAutoLayoutObject(YXDiagramObject* object);
    /// The diagram's state: its rectangle and page counts, then, for the top-level objects (front-most
    /// first, null entries skipped) and after each layer or group its members (depth first), one line
    /// record per line (vertices in diagram coordinates) and one rectangle record per other object (its
    /// own rectangle; the container is the nearest layer, else the diagram). Changes nothing.
    virtual void obtainDiagramAndObjectInfo(YXDiagramSizeInfo& sizeInfo,
                                            std::vector<YXDiagramObjectSetRectInfo>& objectRects,
                                            std::vector<YXDiagramLineSetVerticesInfo>& lineVertices);
    /// Runs the layout over all objects, or over the selected ones with objectsSelected. The base
    /// version only takes the settings from spacing and level and answers true; overrides call it first.
    virtual bool autoLayout(bool resizeDiagram, bool resetObjectSizes, int spacing, int level,
                            bool objectsSelected);

    YXDiagram* getDiagram() const { return m_diagram; }
    int getSeparation() const { return m_separation; }
    int getSubgraphRuns() const { return m_subgraphRuns; }

    /// 40 + 20 x spacing for spacing 2 to 7, else 60.
    static int separationForSpacing(int spacing);
    /// 1, 10, 50, 200, 1000 for levels 1 to 5, else 50.
    static int subgraphRunsForLevel(int level);
    /// Each coordinate raised to at least 10.
    static RJPoint obtainPointInsideMargin(RJPoint point);
    /// Each dimension raised to the next multiple of 10 when it is not one.
    static RJSize obtainSizeRoundedUpToGrid(RJSize size);
    /// Appends the points of line `index` of the `count` lines that share the path, moved sideways so
    /// that they do not lie on each other (the middle line of an odd count keeps the path).
    static void obtainSpreadLinePoints(const std::vector<RJPoint>& points, int count, int index,
                                       std::vector<RJPoint>& result);
    /// Appends every line under `parent` (the diagram when null), entering layers and groups depth
    /// first, in object-list order (front-most first at each level).
    void collectAllLines(YXDiagramObject* parent, std::vector<YXDiagramObject*>& lines);

protected:
    /// Gives each movable layout object of `objects` (unlocked) its automatic size, measured at its default
    /// size, rounded up to the grid, its corner kept inside the margin.
    void resetSizesOf(const std::vector<YXDiagramObject*>& objects);

    YXDiagram* m_diagram;
    int m_separation = 60;
    int m_subgraphRuns = 50;

private:
    void recordWithMembers(YXDiagramObject* object, std::vector<YXDiagramObjectSetRectInfo>& objectRects,
                           std::vector<YXDiagramLineSetVerticesInfo>& lineVertices);
    void recordObject(YXDiagramObject* object, std::vector<YXDiagramObjectSetRectInfo>& objectRects,
                      std::vector<YXDiagramLineSetVerticesInfo>& lineVertices, RJObject* container);
};

/// Replaces the top-left of each rectangle by its place in the rows of OGDF's row packer (sizes kept;
/// the top-left is the packed box's minimum corner). OGDF's exceptions are not caught here.
void yxPackRectsInRows(std::vector<RJRect>& rects, double pageRatio);

/// The library's own layouts: the planarization layout and the simple packing layout; null for a kind it
/// does not know.
std::unique_ptr<YXAutoLayout> yxCreateAutoLayout(YXDiagram* diagram, YXAutoLayoutKind kind);

/// The nearest ancestor of object (starting with its parent, following getParent) that is a T; null
/// when there is none or the object is null.
template <typename T> T* yxObtainParentOfType(const RJObject* object)
{
    for (RJObject* parent = object ? object->getParent() : nullptr; parent; parent = parent->getParent())
    {
        if (auto* found = dynamic_cast<T*>(parent))
            return found;
    }
    return nullptr;
}
