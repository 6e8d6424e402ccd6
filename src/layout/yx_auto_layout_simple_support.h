#pragma once

// Private to the simple layout's source files: the terms its stages share (enclosing layer and group,
// a line's begin and end objects, an object's connection).

#include <algorithm>
#include <deque>
#include <set>
#include <unordered_set>
#include <vector>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/layout/yx_auto_layout.h>
#include <libyx/layout/yx_layout_object_order.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

namespace yx_simple_layout
{
inline YXDiagramLayer* layerOf(YXDiagramObject* object)
{
    return yxObtainParentOfType<YXDiagramLayer>(object);
}

inline YXDiagramGroup* groupOf(YXDiagramObject* object)
{
    return yxObtainParentOfType<YXDiagramGroup>(object);
}

inline YXDiagramLine* asLine(YXDiagramObject* object)
{
    return dynamic_cast<YXDiagramLine*>(object);
}

inline YXDiagramObject* beginOf(YXDiagramLine* line)
{
    return line->obtainConnectedObject(0);
}

inline YXDiagramObject* endOf(YXDiagramLine* line)
{
    return line->obtainConnectedObject(line->obtainConnectorLastIndex());
}

inline bool isAttachedAtBothEnds(YXDiagramObject* object)
{
    YXDiagramLine* line = asLine(object);
    return line && beginOf(line) && endOf(line);
}

/// The objects an object is joined to, and the object itself, in the layouts' order of objects: for a line
/// the objects at its ends (an object in a group stands as the group when the line lies outside every
/// group); for any other object its lines (a group: its members' lines from outside the group).
inline YXLayoutObjectSet<> connectionPlus(YXDiagramObject* object)
{
    std::set<YXDiagramObject*> connection;
    object->obtainAllObjectsWithTargetGroupInConnection(nullptr, connection);
    YXLayoutObjectSet<> ordered(connection.begin(), connection.end());
    ordered.insert(object);
    return ordered;
}

inline bool isEmptyConnection(YXDiagramObject* object)
{
    std::set<YXDiagramObject*> connection;
    object->obtainAllObjectsWithTargetGroupInConnection(nullptr, connection);
    return connection.empty();
}
/// The rectangles of the diagram's top-level objects (lines aside) that are neither laid-out units nor
/// objects of the run's boxes: what a selected run leaves where it is.
inline std::vector<RJRect> unselectedRects(YXDiagram* diagram, const std::vector<YXDiagramObject*>& units,
                                           const std::vector<std::vector<YXDiagramObject*>>& boxes)
{
    std::unordered_set<YXDiagramObject*> laidOut(units.begin(), units.end());
    for (const auto& objects : boxes)
        laidOut.insert(objects.begin(), objects.end());
    std::vector<RJRect> rects;
    for (int i = 0; i < diagram->obtainObjectListCount(nullptr, false); ++i)
    {
        YXDiagramObject* object = diagram->obtainObjectListObject(nullptr, i, false);
        if (object && !asLine(object) && !laidOut.count(object))
            rects.push_back(object->getGlobalRect(false));
    }
    return rects;
}

/// Grows every layer that encloses the object right and down (never moving or shrinking it) until it holds
/// the object with `margin` to spare: a layer run may grow its layer past the one around it.
inline void growEnclosingLayersAround(YXDiagramObject* object, int margin)
{
    for (YXDiagramLayer* parent = layerOf(object); parent; object = parent, parent = layerOf(parent))
    {
        const RJRect outer = parent->getGlobalRect(false);
        const RJRect inner = object->getGlobalRect(false);
        const int width = std::max(outer.width, rjMaxX(inner) + margin - outer.x);
        const int height = std::max(outer.height, rjMaxY(inner) + margin - outer.y);
        if (width == outer.width && height == outer.height)
            continue;
        const RJRect own = parent->getRect();
        parent->invalidate();
        parent->setRect(RJRect(own.x, own.y, width, height));
        parent->invalidate();
    }
}

/// The walk over the connections of a layer's members that decides whether the layer is tied to its
/// outside: objects are followed, and each line met for the first time is judged. `loose(line, end)` is
/// called for a line attached at one end only that does not lie with that end in one group and layer;
/// `tied(lineLayer, beginLayer, endLayer)` for a line attached at both ends that is locked, or that
/// lies in a layer and crosses it without staying in one group (each layer may be null).
template <class Loose, class Tied>
void walkLayerConnections(std::deque<YXDiagramObject*>& queue, std::unordered_set<YXDiagramObject*>& seen,
                          Loose loose, Tied tied)
{
    while (!queue.empty())
    {
        YXDiagramObject* x = queue.front();
        queue.pop_front();
        for (YXDiagramObject* c : connectionPlus(x))
        {
            if (seen.count(c))
                continue;
            YXDiagramLine* line = asLine(c);
            if (!line)
            {
                if (c != x)
                    queue.push_back(c);
            }
            else
            {
                YXDiagramObject* begin = beginOf(line);
                YXDiagramObject* end = endOf(line);
                if ((begin != nullptr) != (end != nullptr))
                {
                    YXDiagramObject* attached = begin ? begin : end;
                    const bool inside = groupOf(c) && groupOf(c) == groupOf(attached) && layerOf(c) &&
                                        layerOf(c) == layerOf(attached);
                    if (!inside)
                        loose(c, attached);
                }
                else if (begin && end)
                {
                    YXDiagramLayer* own = layerOf(c);
                    const bool keep =
                        !c->isLocked() &&
                        ((groupOf(c) && groupOf(c) == groupOf(begin) && groupOf(c) == groupOf(end)) || !own ||
                         (own == layerOf(begin) && own == layerOf(end)));
                    if (!keep)
                        tied(own, layerOf(begin), layerOf(end));
                }
            }
            seen.insert(c);
        }
    }
}

/// The members of `layer`'s own run: the layer's entries (taken by value, since `makeWhole` may change
/// the list they come from) walked through their connections from those not `seen` yet; a line hanging
/// across the layer's border takes itself and what it hangs on out of the run, and a line tying the
/// layer to others makes the layers involved whole through `makeWhole(layer)` (each may be null).
template <class MakeWhole>
std::vector<YXDiagramObject*> layerRunMembers(YXDiagramLayer* layer, std::vector<YXDiagramObject*> entries,
                                              std::unordered_set<YXDiagramObject*>& seen, MakeWhole makeWhole)
{
    YXLayoutObjectSet<> members(entries.begin(), entries.end());
    std::deque<YXDiagramObject*> queue;
    for (YXDiagramObject* entry : entries)
    {
        if (!seen.count(entry))
            queue.push_back(entry);
    }
    walkLayerConnections(
        queue, seen,
        [&](YXDiagramObject* line, YXDiagramObject* attached)
        {
            if (layerOf(line) == layer)
                members.erase(line);
            if (layerOf(attached) == layer)
                members.erase(attached);
        },
        [&](YXDiagramLayer* own, YXDiagramLayer* beginLayer, YXDiagramLayer* endLayer)
        {
            makeWhole(own);
            makeWhole(beginLayer);
            makeWhole(endLayer);
        });
    return std::vector<YXDiagramObject*>(members.begin(), members.end());
}
} // namespace yx_simple_layout
