// The planarization layout's runs: the size limit, one run per layer holding selected objects (the
// layer then grown around its result), the whole-diagram run, and the OGDF call with its failure report.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/iyx_diagram_delegate.h>

#include <rj/rj_localize.h>

#include "yx_auto_layout_simple_support.h"

#include <algorithm>

using namespace yx_simple_layout;

namespace
{
bool isContainer(YXDiagramObject* object, YXDiagramObjectType kind)
{
    return object && object->getObjectType() == kind;
}
} // namespace

// Boxes are counted first and lines only set aside, because a line may stand in a list before the
// objects it joins. The line test at the end needs the finished set of boxes.
void YXAutoLayoutPlanarization::countLayoutSize(int& boxes, int& lines)
{
    boxes = 0;
    lines = 0;
    // What a line may join: the boxes counted, with the members of counted groups and layers.
    std::unordered_set<YXDiagramObject*> joined;
    // A group with five members adds one to the box count but six entries to the set, so a line
    // that ends at a member still counts.
    auto countBox = [&](YXDiagramObject* object)
    {
        ++boxes;
        joined.insert(object);
        if (isContainer(object, YXDiagramObjectType::Group) ||
            isContainer(object, YXDiagramObjectType::Layer))
            object->forEachRawChildren([&](YXDiagramObject* member) { joined.insert(member); }, true);
    };
    std::vector<YXDiagramObject*> candidateLines;
    auto countMembers = [&](const std::vector<YXDiagramObject*>& objects, bool enterLayers)
    {
        for (YXDiagramObject* object : objects)
        {
            if (!object)
                continue;
            if (asLine(object))
                candidateLines.push_back(object);
            else if (enterLayers && isContainer(object, YXDiagramObjectType::Layer))
            {
                for (size_t i = 0; i < object->obtainObjectListChildrenCount(); ++i)
                {
                    YXDiagramObject* member = object->obtainObjectListChild(i);
                    if (!member)
                        continue;
                    if (asLine(member))
                        candidateLines.push_back(member);
                    else
                        countBox(member);
                }
            }
            else
                countBox(object);
        }
    };
    if (!m_objectsSelected)
        countMembers(m_layoutObjects, true);
    else
    {
        // Each layer with selected objects runs over its own members; at the top level it is one box.
        countMembers(m_layoutObjects, false);
        // A top-level layer with four selected members gives 1 + 4 = 5 boxes: one for the layer as
        // a whole and four for its own run.
        for (const auto& entry : m_layerObjects)
            countMembers(entry.second, false);
        // This replaces the lines set aside so far instead of adding to them, so a line present in
        // both places is not counted twice.
        candidateLines = m_allLines;
    }
    for (YXDiagramObject* object : candidateLines)
    {
        YXDiagramLine* line = asLine(object);
        // Both ends must be set, but one of them among the counted boxes is enough. The cycle rank
        // below is stricter and wants both ends in its units.
        if (line && beginOf(line) && endOf(line) &&
            (joined.count(beginOf(line)) || joined.count(endOf(line))))
            ++lines;
    }
}

bool YXAutoLayoutPlanarization::isWithinPlanarizationLimits()
{
    int boxes = 0;
    int lines = 0;
    countLayoutSize(boxes, lines);
    // The limits are inclusive. The cycle rank is tested last, so its graph is built only for
    // diagrams that already pass both counts.
    return boxes <= kPlanarizationMaxBoxes && lines <= kPlanarizationMaxLines &&
           largestComponentCycleRank() <= kPlanarizationMaxCycleRank;
}

// Finds the connected components with a union-find and returns the largest value of edges - nodes
// + 1. Four units in a ring with one diagonal give 5 - 4 + 1 = 2; a tree, or a diagram without
// usable lines, gives 0.
int YXAutoLayoutPlanarization::largestComponentCycleRank()
{
    // The units that become nodes: a group or a layer moved whole stands for its members.
    std::unordered_map<YXDiagramObject*, int> unitOf;
    std::vector<int> parent;
    auto addUnit = [&](YXDiagramObject* object)
    {
        const int index = static_cast<int>(parent.size());
        parent.push_back(index);
        // emplace keeps an existing entry, so an object reached twice stays with the unit that
        // claimed it first.
        unitOf.emplace(object, index);
        object->forEachRawChildren([&](YXDiagramObject* member) { unitOf.emplace(member, index); }, true);
    };
    for (YXDiagramObject* object : m_layoutObjects)
    {
        if (object && !asLine(object))
            addUnit(object);
    }
    auto find = [&](int i)
    {
        // Each step hangs a unit on its grandparent, which shortens the path for later searches
        // without changing the root.
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    std::vector<std::pair<int, int>> edges;
    for (YXDiagramObject* object : m_objectsSelected ? m_allLines : m_layoutObjects)
    {
        YXDiagramLine* line = asLine(object);
        if (!line || !beginOf(line) || !endOf(line))
            continue;
        const auto begin = unitOf.find(beginOf(line));
        const auto end = unitOf.find(endOf(line));
        // Lines that leave the laid-out units, and lines inside a single unit, close no cycle
        // between units and are skipped.
        if (begin == unitOf.end() || end == unitOf.end() || begin->second == end->second)
            continue;
        // The lines between one pair of units become one edge.
        edges.emplace_back(std::min(begin->second, end->second), std::max(begin->second, end->second));
        parent[find(begin->second)] = find(end->second);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::unordered_map<int, int> nodes;
    std::unordered_map<int, int> edgeCount;
    for (int i = 0; i < static_cast<int>(parent.size()); ++i)
        ++nodes[find(i)];
    // All unions are done by now, so both ends of an edge have the same root and looking up one is
    // enough.
    for (const auto& edge : edges)
        ++edgeCount[find(edge.first)];
    int largest = 0;
    for (const auto& [root, count] : edgeCount)
        largest = std::max(largest, count - nodes[root] + 1);
    return largest;
}

// Turns an exception from the layout into a false result, so that the callers return before they
// read any output. The message is shown only if the diagram has a delegate.
bool YXAutoLayoutPlanarization::callOGDFLayoutReportingFailure()
{
    try
    {
        callOGDFLayout();
        return true;
    }
    catch (...)
    {
        // OGDF's exceptions derive from no standard class.
        if (IYXDiagramDelegate* delegate = m_diagram->getDelegate())
            delegate->showMessage("KPAutoLayoutError", rjLocalizeString("Auto layout error"));
        return false;
    }
}

bool YXAutoLayoutPlanarization::runLayerLayout(bool resizeDiagram, YXDiagramLayer* layer)
{
    setOGDFLayerInput(layer);
    if (!callOGDFLayoutReportingFailure())
        return false;
    return getOGDFOutput(resizeDiagram, false);
}

bool YXAutoLayoutPlanarization::runDiagramLayout(bool resizeDiagram)
{
    bool hasClusters = false;
    setOGDFInput(hasClusters);
    if (!callOGDFLayoutReportingFailure())
        return false;
    return getOGDFOutput(resizeDiagram, hasClusters);
}

void YXAutoLayoutPlanarization::applyLayerLayout(YXDiagramLayer* layer)
{
    if (!layer)
        return;
    RJRect bounds = layer->getRect();
    RJRect content = m_layoutRect;
    // A layer without an entry gets an empty one here; the origin then stays at (0, 0).
    const std::vector<YXDiagramObject*>& members = m_layerObjects[layer];
    // The content lands at the members' top-left corner before the run (lines do not lower it).
    RJPoint origin(0, 0);
    bool first = true;
    for (YXDiagramObject* member : members)
    {
        if (!member)
            continue;
        const RJPoint corner = member->getRect().getOrigin();
        if (first)
        {
            origin = corner;
            first = false;
        }
        if (asLine(member))
            continue;
        origin.x = std::min(origin.x, corner.x);
        origin.y = std::min(origin.y, corner.y);
    }
    // Member rectangles are relative to the layer, so the layer's own corner is added before the
    // comparison with its bounds. With the layer at x 100 and width 200, members starting at 20
    // and content 250 wide from 0, the content ends at 370 and the width becomes 270.
    content.x += origin.x + bounds.x;
    content.y += origin.y + bounds.y;
    if (!rjContainsRect(bounds, content))
    {
        // Right and down only: the layer keeps its top-left and never shrinks here.
        if (rjMaxX(bounds) < rjMaxX(content))
            bounds.width = rjMaxX(content) - bounds.x;
        if (rjMaxY(bounds) < rjMaxY(content))
            bounds.height = rjMaxY(content) - bounds.y;
        writeObjectRect(layer, bounds);
        growEnclosingLayersAround(layer, m_separation / 2);
    }
    // The members are written last, after the layer has its final size.
    setObjectsLayout(false, false, layer);
}
