// The simple layout's lines: straight paths between moved objects, spread when several join the same
// two objects, and small loops for lines that leave and re-enter one object.

#include <libyx/layout/yx_auto_layout_simple.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/lines/yx_diagram_connector.h>

#include "yx_auto_layout_simple_support.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

using namespace yx_simple_layout;

// Gives the lines between moved objects new vertices. Lines are first collected one per group,
// then regrouped so that those joining the same two objects, or looping on the same object, stand
// together; the size of a group and a line's index in it decide how far its path is set apart from
// the others. setInputEdges must run before setLinesLayout, and both after the packing, because
// the paths start from the objects' final global rectangles. Locked lines and lines with a free
// end keep their vertices.
void YXAutoLayoutSimple::collectLine(YXDiagramObject* object)
{
    if (!object || object->isLocked() || !isAttachedAtBothEnds(object))
        return;
    YXDiagramLine* line = asLine(object);
    if (beginOf(line) == endOf(line))
        m_loopLineGroups.push_back({object});
    else
        m_edgeLineGroups.push_back({object});
}

bool YXAutoLayoutSimple::setInputEdges()
{
    // Only re-packed layers are children of the root, so only their direct members are searched.
    // The lines inside a layer that moved as one box keep their shape, as nothing shifted around
    // them there.
    for (YXOGDFCluster* child : m_clusterRoot.m_children)
    {
        YXDiagramObject* layer = child->m_object;
        for (size_t i = 0; i < layer->obtainObjectListChildrenCount(); ++i)
            collectLine(layer->obtainObjectListChild(i));
    }
    for (YXDiagramObject* object : m_objectsSelected ? m_allLines : m_layoutObjects)
        collectLine(object);
    groupLinesByEndObjects(m_edgeLineGroups);

    // Loops are gathered per object, so that several on one object share a group and get different
    // sizes.
    YXLayoutObjectMap<YXDiagramObject, std::vector<YXDiagramObject*>> loops;
    for (const auto& group : m_loopLineGroups)
        for (YXDiagramObject* line : group)
            loops[beginOf(asLine(line))].push_back(line);
    m_loopLineGroups.clear();
    for (auto& entry : loops)
        m_loopLineGroups.push_back(std::move(entry.second));
    return true;
}

void YXAutoLayoutSimple::groupLinesByEndObjects(std::vector<std::vector<YXDiagramObject*>>& groups)
{
    std::vector<YXDiagramObject*> lines;
    for (const auto& group : groups)
        lines.insert(lines.end(), group.begin(), group.end());
    groups.clear();
    using Pair = std::pair<YXDiagramObject*, YXDiagramObject*>;
    // The maps iterate in the order of YXLayoutObjectOrder, which fixes the sequence of the
    // groups; within one pair the lines keep the order in which they were collected.
    std::map<Pair, std::vector<YXDiagramObject*>, YXLayoutObjectOrder> byPair;
    std::map<Pair, bool, YXLayoutObjectOrder> taken;
    for (YXDiagramObject* object : lines)
    {
        YXDiagramLine* line = asLine(object);
        const Pair pair(beginOf(line), endOf(line));
        byPair[pair].push_back(object);
        taken[pair] = false;
        taken[Pair(pair.second, pair.first)] = false;
    }
    // With two lines A to B and one B to A, the entry (A, B) takes all three and marks both
    // directions. The later entry (B, A) then finds both taken, ends with an empty group and is
    // dropped, so no line is laid out twice.
    for (const auto& entry : byPair)
    {
        std::vector<YXDiagramObject*> group;
        if (!taken[entry.first])
        {
            group.insert(group.end(), entry.second.begin(), entry.second.end());
            taken[entry.first] = true;
        }
        const Pair reverse(entry.first.second, entry.first.first);
        if (!taken[reverse])
        {
            auto found = byPair.find(reverse);
            if (found != byPair.end())
                group.insert(group.end(), found->second.begin(), found->second.end());
            taken[reverse] = true;
        }
        if (!group.empty())
            groups.push_back(std::move(group));
    }
}

std::vector<RJPoint> YXAutoLayoutSimple::obtainLineBasePoints(YXDiagramObject* a, YXDiagramObject* b)
{
    const RJRect ra = a->getGlobalRect(false);
    const RJRect rb = b->getGlobalRect(false);
    RJPoint p(0, 0);
    RJPoint q(0, 0);
    yxReroutePointsByRects(ra, rb, p, q);
    // Four zero coordinates are read as no path found.
    const bool set = p.x != 0 || p.y != 0 || q.x != 0 || q.y != 0;
    if (set && (std::abs(p.x - q.x) > 10 || std::abs(p.y - q.y) > 10))
        return {p, q};
    // Integer division rounds the middle height to a multiple of 10: a middle of 47 gives 40. This
    // branch also serves border points at most 10 apart on both axes, such as (100, 40) and (108,
    // 45).
    const int ya = rjMidY(ra) / 10 * 10;
    const int yb = rjMidY(rb) / 10 * 10;
    if (rjMaxX(ra) < rb.x)
        return {RJPoint(ra.x, ya), RJPoint(rjMaxX(rb), yb)};
    return {RJPoint(rjMaxX(ra), ya), RJPoint(rb.x, yb)};
}

void YXAutoLayoutSimple::setLinesLayout()
{
    for (const auto& group : m_edgeLineGroups)
    {
        const int n = static_cast<int>(group.size());
        YXDiagramLine* first = asLine(group.front());
        YXDiagramObject* begin0 = beginOf(first);
        YXDiagramObject* end0 = endOf(first);
        std::vector<RJPoint> base;
        if (begin0 && end0)
            base = obtainLineBasePoints(begin0, end0);
        for (int k = 0; k < n; ++k)
        {
            YXDiagramLine* line = asLine(group[k]);
            std::vector<RJPoint> points;
            obtainSpreadLinePoints(base, n, k, points);
            for (RJPoint& point : points)
                point = m_diagram->translatePointToChild(point, line);
            // The base path runs from the first line's begin to its end. A line of the group drawn
            // the other way needs the points reversed, or its first vertex would lie at its end
            // object.
            if (begin0 == endOf(line) && end0 == beginOf(line))
                std::reverse(points.begin(), points.end());
            if (auto* connector = dynamic_cast<YXDiagramConnector*>(line))
                connector->m_vertexMode =
                    points.size() > 3 ? YXConnectorVertexMode::FixControl : YXConnectorVertexMode::AutoArrange;
            line->assignVertices(points, true);
        }
    }
    for (const auto& group : m_loopLineGroups)
    {
        const int n = static_cast<int>(group.size());
        for (int j = 0; j < n; ++j)
        {
            YXDiagramLine* line = asLine(group[j]);
            const RJRect r = beginOf(line)->getGlobalRect(false);
            const int x = rjMaxX(r);
            const int y = rjMaxY(r);
            // The offset grows from 10 with the index: three loops get 10, 16 and 22, since 20 / 3
            // is 6. For k = 10 and a corner at (100, 50) the loop runs (100, 40), (110, 40), (110,
            // 60), (90, 60), (90, 50), leaving by the right border and returning through the
            // bottom one.
            const int k = 20 / n * j + 10;
            std::vector<RJPoint> points = {RJPoint(x, y - k), RJPoint(x + k, y - k), RJPoint(x + k, y + k),
                                           RJPoint(x - k, y + k), RJPoint(x - k, y)};
            for (RJPoint& point : points)
                point = line->getObjectPointByGlobalPoint(obtainPointInsideMargin(point), false);
            if (auto* connector = dynamic_cast<YXDiagramConnector*>(line))
                connector->m_vertexMode = YXConnectorVertexMode::FixControl;
            line->assignVertices(points, false);
        }
    }
}
