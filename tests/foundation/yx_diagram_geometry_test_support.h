#pragma once

// Geometry test doubles: the canvas's rectangle correction installed into an object of the test diagram,
// and a two-ended connector that follows the objects it joins.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/geometry/libyx_tools.h>
#include "yx_diagram_object_test_support.h"

namespace yx_test
{
/// The correction the canvas gives its objects: the maximum rectangle is the diagram's content
/// rectangle, a 10 x 10 grid when snapping is on, then the object's own constraints; a Handle entry makes
/// it a resize. Points are clamped into the same rectangle.
inline void installCanvasCorrection(TestDiagram& diagram, YXDiagramObject* object, const bool& snapToGrid)
{
    object->obtainOwnCallbacks().m_adjustRectCallback =
        [&diagram, &snapToGrid](YXDiagramObject*, RJRect rect,
                                YXDiagramObject::ConstraintCallback constraints)
    {
        YXDiagramObject::ConstraintRects rects;
        YXDiagramObject::ConstraintSizes sizes;
        YXDiagramObject::ConstraintPositions positions;
        rects[YXConstraintRect::Maximum] = diagram.getContentRect();
        if (snapToGrid)
            sizes[YXConstraintSize::Grid] = RJSize(10, 10);
        if (constraints)
            constraints(snapToGrid, rects, sizes, positions);
        diagram.lastRects = rects;
        diagram.lastSizes = sizes;
        diagram.lastPositions = positions;
        const bool isResize = positions.count(YXConstraintPosition::Handle) != 0;
        return yxAdjustObjectRect(rect, rects, sizes, positions, isResize);
    };
    object->obtainOwnCallbacks().m_adjustPointCallback = [&diagram](YXDiagramObject*, RJPoint point)
    {
        const RJRect content = diagram.getContentRect();
        return RJPoint(std::clamp(point.x, rjMinX(content), rjMaxX(content)),
                       std::clamp(point.y, rjMinY(content), rjMaxY(content)));
    };
}

/// A plain object with a settable size capability and lock state, for geometry tests.
class GeometryObject : public YXDiagramObject
{
public:
    GeometryObject() : YXDiagramObject(YXDiagramObjectType::Rectangle) {}
    bool supportSetSize = true;
    bool supportMoveSnap = true;
    bool isSupportSetSize() override { return supportSetSize; }
    bool isSupportMoveSnapToGrid() override { return supportMoveSnap; }
    void setLocked(bool locked) { m_isLocked = locked; }
    void setInProportions(bool keep) { m_inProportions = keep; }
    int lockShown = 0;
    int lockHidden = 0;
    int clicks = 0;
    void onClick(RJEvent event) override
    {
        ++clicks;
        YXDiagramObject::onClick(event);
    }
    void showHighlightLock() override
    {
        ++lockShown;
        YXDiagramObject::showHighlightLock();
    }
    void hideHighlightLock() override
    {
        ++lockHidden;
        YXDiagramObject::hideHighlightLock();
    }
};

/// A connector with two ends (0 and 1) that keeps, per end, the object it is attached to and the point
/// (in that object's coordinates) it was last told. It answers move requests for the object at its other
/// end, as a line does, so that objects joined by it form one cluster.
class TestConnector : public YXDiagramObject
{
public:
    TestConnector() : YXDiagramObject(YXDiagramObjectType::Line) {}

    std::map<int, YXDiagramObject*> ends;
    std::map<int, RJPoint> endPoints;
    /// Ends that cannot follow the next time: the connector leaves them this far from where they were asked
    /// to go.
    std::map<int, RJPoint> stuckBy;
    std::vector<std::string> log;
    bool locked = false;

    /// Attaches end `index` to the object at `point` (object coordinates), on both sides.
    void attach(int index, YXDiagramObject* object, RJPoint point)
    {
        ends[index] = object;
        endPoints[index] = point;
        object->connectorConnect(this, index, point);
    }

    void connectedObjectAdjustPoint(YXDiagramObject* object, int index, RJPoint& point) override
    {
        if (ends.count(index) == 0 || ends[index] != object)
            return;
        if (auto it = stuckBy.find(index); it != stuckBy.end())
        {
            // Once: the object then follows and asks again, and the end reaches it.
            point = RJPoint(point.x + it->second.x, point.y + it->second.y);
            stuckBy.erase(it);
        }
        endPoints[index] = point;
        log.push_back("follow:" + std::to_string(index) + ":" + std::to_string(point.x) + "," +
                      std::to_string(point.y));
    }
    void connectedObjectConnect(YXDiagramObject* object, int index) override
    {
        ends[index] = object;
        log.push_back("connect:" + std::to_string(index));
    }
    void connectedObjectDisconnect(YXDiagramObject*, int index) override
    {
        ends.erase(index);
        log.push_back("disconnect:" + std::to_string(index));
    }
    bool connectedObjectRequestMove(YXDiagramObject* object, std::set<YXDiagramObject*>* blockers) override
    {
        bool ok = true;
        if (locked)
        {
            if (!blockers)
                return false;
            blockers->insert(this);
            ok = false;
        }
        for (const auto& [index, other] : ends)
        {
            if (other == object)
                continue;
            if (!other->connectorRequestMove(this, blockers))
            {
                if (!blockers)
                    return false;
                ok = false;
            }
        }
        return ok;
    }
    bool connectedObjectRequestResize(YXDiagramObject*, std::set<YXDiagramObject*>*) override { return true; }
    void connectedObjectMoveObtainSubjects(YXDiagramObject*, Subjects& subjects) override
    {
        subjects.insert(this);
    }
    void connectedObjectResizeObtainSubjects(YXDiagramObject*, Subjects& subjects) override
    {
        subjects.insert(this);
    }
};

/// The diagram's connection callbacks for an object: an object asks its connectors to follow, a connector
/// asks an object to follow an end.
inline void installConnectionCallbacks(YXDiagramObject* object)
{
    object->obtainOwnCallbacks().m_connectedObjectAdjustConnectorPointCallback =
        [object](YXDiagramObject*, YXDiagramObject* connector, int index, RJPoint& point)
    { connector->connectedObjectAdjustPoint(object, index, point); };
}
} // namespace yx_test
