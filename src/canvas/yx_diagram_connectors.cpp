// The diagram's side of connectors: which object takes a dragged connector end, the per-object callbacks
// through which lines and the objects they connect reach each other (points converted through the
// diagram), the name-label claims, the debug switches, and the obstacles a connector routes around.

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_diagram_kind_callbacks.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <algorithm>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/foundation/yx_cached_cast.h>

namespace
{
// An object from x 50 to 150 that holds an end widens the searched area to 30 through 170, so
// obstacles close around it are found even outside the line's own rectangle.
constexpr int kObstacleAreaMargin = 20;

// A point of `from` in the coordinates of `to`, through the diagram (either may wait in the garbage bin:
// a connector on the diagram keeps its ends on what it held).
RJPoint convertBetween(YXDiagram* diagram, RJObject* from, RJObject* to, RJPoint point)
{
    // Both origins are taken on the diagram, so their difference shifts the point: (10, 5) in an
    // object at (100, 40) is (50, -5) in one at (60, 50). The sums are done in long long so they
    // cannot overflow before rjSaturate.
    const RJPoint a = diagram->obtainOriginOnDiagram(from);
    const RJPoint b = diagram->obtainOriginOnDiagram(to);
    return RJPoint(rjSaturate(static_cast<long long>(point.x) + a.x - b.x),
                   rjSaturate(static_cast<long long>(point.y) + a.y - b.y));
}

// The walk starts at the parent, so a layer passed in is not returned for itself; the nearest
// layer above it counts. Null, or an object outside any layer, gives null.
YXDiagramLayer* enclosingLayer(RJObject* object)
{
    for (RJObject* p = object ? object->getParent() : nullptr; p; p = p->getParent())
    {
        if (auto* layer = dynamic_cast<YXDiagramLayer*>(p))
            return layer;
    }
    return nullptr;
}
} // namespace

// The point arrives in diagram coordinates and is written back only when an object is returned; on
// nullptr the caller's point is unchanged. The current holder is asked first, and other objects
// are considered only once it lets go.
YXDiagramObject* YXDiagram::connectorPointMove(YXDiagramObject* line, int index, YXDiagramObject* current,
                                               RJPoint& point)
{
    if (current)
    {
        RJPoint p = convertBetween(this, this, current, point);
        // A holder that lets go is not excluded from the search below, so it can take the same end
        // again at the new point.
        if (!current->connectorTryDisconnect(line, index, p))
        {
            // The holder keeps the end: the point is put on it and saved there.
            current->connectorPointAdjust(line, index, p);
            current->connectorPointSave(line, index, p);
            point = convertBetween(this, current, this, p);
            return current;
        }
    }
    // From the front-most object back; the line itself never takes its own end.
    YXDiagramObject* candidate = nullptr;
    RJPoint p;
    for (auto it = m_objects->list().rbegin(); it != m_objects->list().rend(); ++it)
    {
        YXDiagramObject* asked = *it;
        if (asked == line)
            continue;
        RJPoint local = translatePointToChild(point, asked);
        // The answer may be a member nested inside the asked object, so the two pointers can
        // differ. An answer naming the line itself is passed over and the search goes on further
        // back.
        YXDiagramObject* answer = asked->connectorObtainConnectedObjectByPoint(line, local, index);
        if (answer && answer != line)
        {
            candidate = answer;
            // A container that answers with one of its members has put the point in that member's
            // coordinates already.
            p = local;
            break;
        }
    }
    if (!candidate)
        return nullptr;
    // Both sides must accept, the line first and then the object. The search has already stopped
    // at the first answer, so a refusal leaves the end free even when another object lies behind.
    if (line && !line->connectedObjectTryConnect(candidate))
        return nullptr;
    if (!candidate->connectorTryConnect(line, index, p))
        return nullptr;
    // The conversion starts from the candidate, not from the object that was asked, because p is
    // in the coordinates of the member that answered.
    point = candidate->translatePointToParent(p, this);
    return candidate;
}

// The switches are the decimal digits of one number: ones, tens and hundreds, each on when its
// digit is not zero. 101 gives PaintDebug and Switch2, 20 gives CollectObstacles alone. Zero or a
// negative value gives an empty set, and digits above the hundreds are ignored.
std::set<YXDebugProperty> YXDiagram::obtainDebugPropertySet() const
{
    std::set<YXDebugProperty> switches;
    const int value = m_debugProperties[0];
    if (value <= 0)
        return switches;
    if (value % 10 >= 1)
        switches.insert(YXDebugProperty::PaintDebug);
    if (value / 10 % 10 >= 1)
        switches.insert(YXDebugProperty::CollectObstacles);
    if (value / 100 % 10 >= 1)
        switches.insert(YXDebugProperty::Switch2);
    return switches;
}

// The search area is the line's rectangle joined with the widened rectangles of the objects at its
// two ends. Only top-level objects touching that area are considered; once a container is opened,
// its members are added without being tested against the area.
void YXDiagram::collectLineObstacles(YXDiagramLine* line)
{
    if (!line)
        return;
    RJRect area = line->getGlobalRect(false);
    std::set<YXDiagramLayer*> endLayers;
    for (YXDiagramObject* end : {line->obtainConnectedObject(0), line->obtainConnectedObject(line->obtainConnectorLastIndex())})
    {
        if (!end)
            continue;
        area = rjUnionRect(area, rjInflateRect(end->getGlobalRect(false), kObstacleAreaMargin, kObstacleAreaMargin));
        // A layer holding an end is remembered so that it is opened below. Added as one rectangle,
        // it would make the end's own container an obstacle.
        if (YXDiagramLayer* layer = enclosingLayer(end))
            endLayers.insert(layer);
    }
    auto addObject = [line](YXDiagramObject* object)
    {
        if (auto* other = dynamic_cast<YXDiagramLine*>(object))
        {
            // Another line counts by its segments, since its bounding rectangle would also block
            // the empty space between them.
            for (const RJLine& segment : other->obtainLineSegments())
                line->addExtraLineObstacle(segment);
        }
        else
        {
            line->addExtraObstacle(object->getGlobalRect(false));
        }
    };
    auto addDescendants = [&](YXDiagramObject* container)
    {
        container->forEachRawChildren(
            [&](YXDiagramObject* member)
            {
                // The routed line can itself be a member of the container, where the top-level
                // test does not catch it.
                if (member != line)
                    addObject(member);
            },
            true);
    };
    for (YXDiagramObject* object : m_objects->list())
    {
        if (object == line || !rjIntersectsRect(object->getGlobalRect(false), area))
            continue;
        auto* layer = dynamic_cast<YXDiagramLayer*>(object);
        // Groups are opened wherever they are, layers only when they hold an end of this line; any
        // other layer is one solid rectangle.
        if (dynamic_cast<YXDiagramGroup*>(object) || (layer && endLayers.count(layer)))
            addDescendants(object);
        else
            addObject(object);
    }
}

// The closures capture only the diagram and receive the object as an argument, so they hold no
// state for a particular object. They must not be called once the diagram is gone.
void YXDiagram::fillConnectionCallbacks(YXDiagramObjectCallbacks& table)
{
    table.m_connectorPointMoveCallback = [this](YXDiagramObject* object, int index, YXDiagramObject* other,
                                                RJPoint& p)
    {
        // Lines work in their own coordinates and connectorPointMove in the diagram's, so the
        // point is converted on the way in and back on the way out, also when no object takes the
        // end.
        RJPoint g = object->translatePointToParent(p, this);
        YXDiagramObject* answer = connectorPointMove(object, index, other, g);
        p = translatePointToChild(g, object);
        return answer;
    };
    table.m_connectorAdjustConnectedObjectRectCallback =
        [this](YXDiagramObject* object, YXDiagramObject* other, int index, RJPoint& p)
    {
        // The point makes a round trip: into the other object's coordinates, adjusted there, and
        // back to the caller's. The other object must not be null.
        RJPoint converted = convertBetween(this, object, other, p);
        other->connectorAdjustRect(object, index, converted);
        p = convertBetween(this, other, object, converted);
    };
    table.m_connectedObjectAdjustConnectorPointCallback =
        [this](YXDiagramObject* object, YXDiagramObject* other, int index, RJPoint& p)
    {
        RJPoint converted = convertBetween(this, object, other, p);
        other->connectedObjectAdjustPoint(object, index, converted);
        p = convertBetween(this, other, object, converted);
    };
    table.m_obtainIsObjectNameRectOccupiedCallback = [this](YXDiagramObject* object)
    { return m_objects->hasNameSpace(object); };
    table.m_obtainOccupySpaceToOccupyForNameRectCallback =
        [this](YXDiagramObject* object, RJRect rect, RJRect& out, bool force)
    {
        RJRect found;
        const bool ok = occupySpace(object->translateRectToParent(rect, this), found, force);
        out = translateRectToChild(found, object);
        // A forced claim is recorded even when occupySpace reports failure; an unforced failure
        // records nothing, though out is still written. The record keeps diagram coordinates,
        // while out is in the object's own.
        if (ok || force)
            m_objects->setNameSpace(object, found);
        return ok;
    };
    table.m_releaseSpaceToOccupyForNameRectCallback = [this](YXDiagramObject* object)
    { releaseObjectNameRectSpaceHelper(object); };
    table.m_obtainDiagramDebugPropertiesCallback = [this](YXDiagramObject*) { return obtainDebugPropertySet(); };
}

void YXDiagram::fillLineCallbacks(YXDiagramKindCallbacks& record)
{
    record.m_collectObstaclesCallback = [this](YXDiagramLine* line) { collectLineObstacles(line); };
    record.m_connectObjectCallback = [this](YXDiagramLine* line, YXDiagramObject* other, int index)
    {
        // The negative test comes before the cast, which would turn -1 into a huge index.
        if (!other || index < 0 || static_cast<size_t>(index) >= line->m_vertices.size())
            return;
        // The vertex is read before either side is told, so the object receives the position the
        // end had on entry. Unlike connectorPointMove, this asks neither side for consent.
        const RJPoint point = convertBetween(this, line, other, line->m_vertices[static_cast<size_t>(index)]);
        line->connectedObjectConnect(other, index);
        other->connectorConnect(line, index, point);
    };
    // With no other object the point comes back unchanged, still in the line's coordinates.
    record.m_convertPointToObjectCallback = [this](YXDiagramLine* line, RJPoint p, RJObject* other)
    { return other ? convertBetween(this, line, other, p) : p; };
    record.m_convertPointFromObjectCallback = [this](YXDiagramLine* line, RJPoint p, RJObject* other)
    { return other ? convertBetween(this, other, line, p) : p; };
}

void YXDiagram::setupLineCallbacks(YXDiagramObject* object)
{
    auto* line = yxCachedCast<YXDiagramLine>(object);
    if (!line)
        return;
    // Each slot gets the address of a callback in the one record, together with this line, so
    // m_kindCallbacks must be set before this runs. Objects that are not lines have been left
    // alone above.
    const YXDiagramKindCallbacks& record = *m_kindCallbacks;
    line->m_collectObstaclesCallback.share(&record.m_collectObstaclesCallback, line);
    line->m_connectObjectCallback.share(&record.m_connectObjectCallback, line);
    line->m_convertPointToObjectCallback.share(&record.m_convertPointToObjectCallback, line);
    line->m_convertPointFromObjectCallback.share(&record.m_convertPointFromObjectCallback, line);
}
