// The simple layout's packing: the objects of each cluster cut into rigid boxes, the boxes packed in
// rows, and the objects moved to their packed places.

#include <libyx/layout/yx_auto_layout_simple.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/geometry/libyx_tools.h>

#include "yx_auto_layout_simple_support.h"
#include "yx_layout_free_place.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <set>
#include <unordered_set>

using namespace yx_simple_layout;

// Packs the tree from the leaves up. For each cluster the objects are cut into rigid boxes, the
// boxes are packed, and the objects are moved by their box's new position plus their place within
// it. Children come first because placing a layer's content also resizes the layer, and the parent
// builds its box from that new size. All levels share m_nodeObjects, m_nodeRects and
// m_nodeObjectRects, which run in parallel by index, so they are cleared only after the children
// are done and hold one cluster at a time.
bool YXAutoLayoutSimple::layoutCluster(bool flag, YXOGDFCluster* cluster)
{
    for (YXOGDFCluster* child : cluster->m_children)
        layoutCluster(flag, child);
    m_nodeObjects.clear();
    m_nodeRects.clear();
    m_nodeObjectRects.clear();
    addObjectsToNodeGroup(cluster);
    packNodeRects(m_nodeRects, 1.0);
    placeNodeObjects(false, static_cast<YXDiagramLayer*>(cluster->m_object));
    return true;
}

namespace
{
// Appends the container's direct members, in member order, that are neither `except` nor seen.
void pushMembers(YXDiagramObject* container, std::deque<YXDiagramObject*>& queue, YXDiagramObject* except,
                 const std::unordered_set<YXDiagramObject*>& seen)
{
    container->forEachRawChildren(
        [&](YXDiagramObject* member)
        {
            if (member && member != except && !seen.count(member))
                queue.push_back(member);
        },
        false);
}
} // namespace

void YXAutoLayoutSimple::pushLayerMembers(YXDiagramLayer* layer, std::deque<YXDiagramObject*>& queue,
                                          YXDiagramObject* except, std::unordered_set<YXDiagramObject*> seen)
{
    pushMembers(layer, queue, except, seen);
}

void YXAutoLayoutSimple::pushGroupMembers(YXDiagramGroup* group, std::deque<YXDiagramObject*>& queue,
                                          YXDiagramObject* except, std::unordered_set<YXDiagramObject*> seen)
{
    pushMembers(group, queue, except, seen);
}

// What the walk that gathers one rigid box hands on from connection to connection.
struct YXAutoLayoutSimple::BoxWalk
{
    // These two are references: `units` belongs to the level and `seen` is carried over from box
    // to box, while the members and the queue below start empty for each box.
    const std::unordered_set<YXDiagramObject*>& units;
    std::unordered_set<YXDiagramObject*>& seen;
    YXLayoutObjectSet<> members;
    std::deque<YXDiagramObject*> queue;
};

bool YXAutoLayoutSimple::addObjectsToNodeGroup(YXOGDFCluster* cluster)
{
    // Each object is grown by half the separation, so two neighbouring boxes add up to the full
    // distance: a separation of 30 gives 15 on either side. placeNodeObjects must use the same
    // half to take the margin off again.
    const int d = m_separation / 2;
    // The units this level packs: an object joins a box only through the unit that stands for it here
    // (its whole layer, else its group, else itself), so a box never takes an object of another level.
    const std::unordered_set<YXDiagramObject*> units(cluster->m_objects.begin(), cluster->m_objects.end());
    std::unordered_set<YXDiagramObject*> boxed;
    std::unordered_set<YXDiagramObject*> seen;
    for (YXDiagramObject* o : cluster->m_objects)
    {
        // An object already drawn into an earlier box through a connection starts no box of its
        // own: if A is connected to B, the walk from A takes both and B is skipped here.
        if (!o || boxed.count(o))
            continue;
        const YXLayoutObjectSet<> members = collectBoxMembers(o, units, seen);
        addNodeBox(members, d);
        for (YXDiagramObject* member : members)
            boxed.insert(member);
    }
    addSubClusterBoxes(cluster, d);
    return true;
}

YXLayoutObjectSet<> YXAutoLayoutSimple::collectBoxMembers(YXDiagramObject* o,
                                                          const std::unordered_set<YXDiagramObject*>& units,
                                                          std::unordered_set<YXDiagramObject*>& seen)
{
    BoxWalk walk{units, seen, {}, {}};
    std::deque<YXDiagramObject*>& queue = walk.queue;
    // Every object is walked at most once per box, so the walk ends also across loops of lines.
    std::unordered_set<YXDiagramObject*> queued;
    queue.push_back(o);
    // The members of a layer or group are queued with it, because a connection of any of them ties
    // the whole unit to the object at the other end.
    if (o->getObjectType() == YXDiagramObjectType::Layer)
        pushLayerMembers(static_cast<YXDiagramLayer*>(o), queue, nullptr, seen);
    else if (o->getObjectType() == YXDiagramObjectType::Group)
        pushGroupMembers(static_cast<YXDiagramGroup*>(o), queue, nullptr, seen);
    while (!queue.empty())
    {
        YXDiagramObject* x = queue.front();
        queue.pop_front();
        if (!queued.insert(x).second)
            continue;
        for (YXDiagramObject* c : connectionPlus(x))
            walkBoxConnection(walk, x, c);
    }
    return std::move(walk.members);
}

void YXAutoLayoutSimple::walkBoxConnection(BoxWalk& walk, YXDiagramObject* x, YXDiagramObject* c)
{
    YXLayoutObjectSet<>& members = walk.members;
    std::deque<YXDiagramObject*>& queue = walk.queue;
    const std::unordered_set<YXDiagramObject*>& units = walk.units;
    std::unordered_set<YXDiagramObject*>& seen = walk.seen;
    YXDiagramGroup* g = groupOf(c);
    YXDiagramLayer* l = layerOf(c);
    const bool w = l && m_wholeLayers.count(l);
    if (members.count(c) || seen.count(c))
        return;
    YXDiagramLine* line = asLine(c);
    if (!line)
    {
        YXDiagramObject* unit = w ? l : g ? static_cast<YXDiagramObject*>(g) : c;
        // An object whose unit belongs to another level is neither added nor walked on from, for
        // example the content of a re-packed layer when the root is being cut.
        if (!units.count(unit))
            return;
        if (c != x)
            queue.push_back(c);
        members.insert(unit);
    }
    else
    {
        YXDiagramObject* begin = beginOf(line);
        YXDiagramObject* end = endOf(line);
        // A line attached at both ends, outside groups and whole layers, carries the walk on but
        // does not join the box itself; if unlocked, it gets a new path once its ends have moved.
        // Within a group or whole layer, that unit joins instead and its other members are queued.
        if (begin && end)
        {
            // The walk goes on through the line to the object at its other end.
            if (c != x)
                queue.push_back(c);
            if (g)
            {
                members.insert(g);
                pushGroupMembers(g, queue, x, seen);
            }
            if (w)
            {
                members.insert(l);
                pushLayerMembers(l, queue, x, seen);
            }
        }
        else
        {
            if (!begin && !end && c != x)
                queue.push_back(c);
            // A line with a free end is not redrawn later, so it has to travel with the box: as
            // its whole layer if it has one, else as itself or its group.
            if (w)
            {
                members.insert(l);
                pushLayerMembers(l, queue, x, seen);
            }
            else if (!g)
                members.insert(c);
            else
            {
                members.insert(g);
                pushGroupMembers(g, queue, x, seen);
            }
        }
    }
    if (g || l)
        seen.insert(c);
}

void YXAutoLayoutSimple::addNodeBox(const YXLayoutObjectSet<>& members, int d)
{
    // A walk can end without members, since a line attached at both ends may add nothing. Skipping
    // it avoids an empty box that would take a place in the packing.
    if (!members.empty())
    {
        std::vector<YXDiagramObject*> list(members.begin(), members.end());
        std::vector<RJRect> rects;
        RJRect box;
        for (YXDiagramObject* member : list)
        {
            const RJRect grown = rjInflateRect(member->getRect(), d, d);
            box = rects.empty() ? grown : rjUnionRect(box, grown);
            rects.push_back(grown);
        }
        // Members keep their arrangement as offsets from the box's corner. With d = 10, objects of
        // 40 by 20 at (0, 0) and (60, 0) grow to 60 by 40, the box becomes (-10, -10, 120, 40),
        // and the offsets are (0, 0) and (60, 0).
        for (RJRect& rect : rects)
        {
            rect.x -= box.x;
            rect.y -= box.y;
        }
        m_nodeObjects.push_back(std::move(list));
        m_nodeRects.push_back(box);
        m_nodeObjectRects.push_back(std::move(rects));
    }
}

void YXAutoLayoutSimple::addSubClusterBoxes(YXOGDFCluster* cluster, int d)
{
    for (YXOGDFCluster* child : cluster->m_children)
    {
        YXDiagramObject* layer = child->m_object;
        // Reads the size the layer was fitted to when its own cluster was placed, which is why the
        // children are laid out first.
        const RJRect grown = rjInflateRect(layer->getRect(), d, d);
        m_nodeObjects.push_back({layer});
        m_nodeRects.push_back(grown);
        m_nodeObjectRects.push_back({RJRect(0, 0, grown.width, grown.height)});
    }
}

void YXAutoLayoutSimple::callPacker(std::vector<RJRect>& rects, double pageRatio)
{
    yxPackRectsInRows(rects, pageRatio);
}

bool YXAutoLayoutSimple::packNodeRects(std::vector<RJRect>& rects, double pageRatio)
{
    const int n = static_cast<int>(rects.size());
    if (n == 0)
        return true;
    try
    {
        callPacker(rects, pageRatio);
    }
    catch (...)
    {
        // OGDF's exceptions derive from no standard class: every kind leads to the grid.
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
        // The grid overwrites X and Y of every rectangle, so positions left by a packer that
        // failed halfway do not matter. Five boxes give three columns, hence rows of three and
        // two.
        arrangeRectsInGrid(rects, n, columns);
    }
    return true;
}

void YXAutoLayoutSimple::arrangeRectsInGrid(std::vector<RJRect>& rects, int count, int columns)
{
    int x = 0;
    int y = 0;
    int step = 0;
    // At least one column is needed, as the count is used as a divisor in the loop.
    columns = std::max(columns, 1);
    count = std::min(count, static_cast<int>(rects.size()));
    for (int i = 0; i < count; ++i)
    {
        if (i % columns == 0)
        {
            x = 0;
            y += step;
        }
        rects[i].x = x;
        rects[i].y = y;
        x += rects[i].width;
        // The step is never reset between rows. With two columns and sizes 40 by 20, 30 by 50 and
        // 60 by 10, the positions are (0, 0), (40, 0) and (0, 50); a third row would start at 100
        // although the second may be only 10 high.
        step = std::max(step, rects[i].height);
    }
}

void YXAutoLayoutSimple::placeNodeObjects(bool, YXDiagramLayer* layer)
{
    const int d = m_separation / 2;
    RJPoint base(0, 0);
    RJPoint origin(0, 0);
    if (m_objectsSelected && !layer)
    {
        RJPoint corner(0, 0);
        if (!m_nodeObjects.empty())
        {
            corner = RJPoint(INT_MAX, INT_MAX);
            for (const auto& objects : m_nodeObjects)
                for (YXDiagramObject* object : objects)
                {
                    if (!object)
                        continue;
                    const RJRect global = object->getGlobalRect(false);
                    corner.x = std::min(corner.x, global.x);
                    corner.y = std::min(corner.y, global.y);
                }
            corner = yxSnapPointToGrid(corner, RJSize(10, 10), false);
        }
        // Subtracts in advance what is added to each object further down. With the corner at 200
        // and d = 15 the base is 175; an object at packed position 0 becomes 15, then 15 + 10 +
        // 175 = 200 if the margin step leaves 15 unchanged.
        base = RJPoint(corner.x - d - 10, corner.y - d - 10);
    }
    if (!layer && !m_lockedObjectRects.empty())
    {
        int right = INT_MIN;
        int bottom = INT_MIN;
        for (const RJRect& rect : m_lockedObjectRects)
        {
            right = std::max(right, rjMaxX(rect));
            bottom = std::max(bottom, rjMaxY(rect));
        }
        // The new content goes along the shorter extent of the fixed objects: if they reach to 800
        // on the right and 300 at the bottom, it starts below them at (0, 300), otherwise to their
        // right.
        origin = right > bottom ? RJPoint(0, bottom) : RJPoint(right, 0);
    }
    RJRect bound;
    // Target rectangles are gathered first and applied later, because the shift of a selection can
    // only be found once its whole block is known.
    std::vector<std::pair<YXDiagramObject*, RJRect>> placed;
    for (size_t i = 0; i < m_nodeObjects.size(); ++i)
    {
        for (size_t j = 0; j < m_nodeObjects[i].size(); ++j)
        {
            YXDiagramObject* object = m_nodeObjects[i][j];
            if (!object)
                continue;
            RJRect rect = object->getRect();
            rect.x = m_nodeObjectRects[i][j].x + m_nodeRects[i].x;
            rect.y = m_nodeObjectRects[i][j].y + m_nodeRects[i].y;
            if (!layer)
            {
                // A top-level unit can itself lie in a layer, and its rectangle is then expressed
                // relative to that layer.
                if (YXDiagramLayer* enclosing = layerOf(object))
                    rect = m_diagram->translateRectToChild(rect, enclosing);
            }
            // Takes off the margin by which addNodeBox and addSubClusterBoxes had grown the
            // rectangle; width and height were kept from the object itself.
            rect.x += d;
            rect.y += d;
            if (layer)
                bound = rjIsEmptyRect(bound) ? rect : rjUnionRect(bound, rect);
            else
            {
                const RJPoint inside = obtainPointInsideMargin(rect.getOrigin());
                rect.x = inside.x + 10 + origin.x + base.x;
                rect.y = inside.y + 10 + origin.y + base.y;
            }
            placed.emplace_back(object, rect);
        }
    }
    if (m_objectsSelected && !layer)
    {
        // The selection keeps its old corner unless it would lie over objects that stay there; then it
        // goes as one block to the nearest clear place.
        std::vector<RJRect> block;
        for (const auto& [object, rect] : placed)
        {
            // Rectangles of units inside a layer are in that layer's coordinates, so they can be
            // neither compared with the free place nor shifted with the block.
            if (!layerOf(object))
                block.push_back(rect);
        }
        const RJPoint shift =
            yxObtainFreePlaceShift(block, unselectedRects(m_diagram, m_layoutObjects, m_nodeObjects), std::max(10, d), RJPoint(10, 10));
        for (auto& [object, rect] : placed)
        {
            if (!layerOf(object))
                rect = rjOffsetRect(rect, shift.x, shift.y);
        }
    }
    for (const auto& [object, rect] : placed)
    {
        // Invalidating before and after the change covers both the old and the new area.
        object->invalidate();
        object->setRect(rect);
        object->invalidate();
        // A unit inside a layer (a layer of the selection nested in another) keeps its layer around it.
        if (!layer && layerOf(object))
            growEnclosingLayersAround(object, d);
    }
    if (layer)
    {
        const RJRect current = layer->getRect();
        // The layer keeps its corner and only changes size. If the content starts at (15, 15) and
        // is 200 wide, a separation of 30 gives a width of 230, leaving 15 free on both sides.
        const RJRect fitted(current.x, current.y, bound.width + m_separation, bound.height + m_separation);
        layer->invalidate();
        layer->setRect(fitted);
        layer->invalidate();
        growEnclosingLayersAround(layer, d);
    }
}
