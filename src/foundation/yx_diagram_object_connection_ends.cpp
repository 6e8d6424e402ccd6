// The connector side of the connection protocol: how a connector end attaches to an object, is saved
// relative to the object's rectangle, is hit-tested against the object's outline, pulls the object, and is
// detached with undo. Saved points are in the object's own coordinates together with the object's size at
// the time they were saved; wherever the current position is needed they are scaled to the current size.

#include <libyx/foundation/yx_diagram_object.h>

#include <bh/bh_assert.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <libyx/geometry/libyx_tools.h>

namespace
{
constexpr int kDefaultConnectMargin = 10;

// The saved end `index` of `connector`; null when there is none. Only a lookup: an entry made here would be
// followed as a real end on the next move.
const YXConnectorPointInfo*
findConnectorEnd(const YXConnectorPoints& connectorPoints,
                 YXDiagramObject* connector, int index)
{
    auto it = connectorPoints.find(connector);
    if (it == connectorPoints.end())
        return nullptr;
    auto end = it->second.find(index);
    return end == it->second.end() ? nullptr : &end->second;
}
} // namespace

std::set<int> YXDiagramObject::obtainConnectableIndexes()
{
    return {};
}

void YXDiagramObject::connectorRectChanged() {}

RJPoint YXDiagramObject::obtainConnectorConnectPoint(YXDiagramObject* connector, int index)
{
    // A missing end reads as (0, 0) and leaves no attachment behind.
    const YXConnectorPointInfo* info = findConnectorEnd(m_connectorPoints, connector, index);
    return info ? RJPoint(info->x, info->y) : RJPoint();
}

void YXDiagramObject::connect(int, RJPoint&, UndoClosure&, UndoClosure&) {}

void YXDiagramObject::disconnect(int, UndoClosure&, UndoClosure&) {}

void YXDiagramObject::connectAll(UndoClosureList&, UndoClosureList&) {}

void YXDiagramObject::disconnectAll(UndoClosureList& undo, UndoClosureList& redo)
{
    const auto saved = m_connectorPoints;
    for (const auto& [connector, ends] : saved)
    {
        for (const auto& entry : ends)
            connector->connectedObjectDisconnect(this, entry.first);
    }
    m_connectorPoints.clear();
    clearHighlightSrc(YXDiagramObjectHighlightMode::Connection);
    const RJSize sizeWhenLetGo = getRect().getSize();
    undo.push_back(
        [this, saved, sizeWhenLetGo]
        {
            // Of the size it let go at (an undo in order), the object takes its ends back as they were
            // saved, with the size they were saved at, so that a later resize moves them as before;
            // resized since, it saves the points again against the size it has now.
            const bool sameSize = getRect().getSize() == sizeWhenLetGo;
            for (const auto& [connector, ends] : saved)
            {
                for (const auto& [index, info] : ends)
                {
                    connectorConnect(connector, index, RJPoint(info.x, info.y));
                    if (sameSize)
                        m_connectorPoints[connector][index] = info;
                    connector->connectedObjectConnect(this, index);
                    connector->connectedObjectHighlightChanged(this);
                }
            }
        });
    redo.push_back(
        [this, saved]
        {
            for (const auto& [connector, ends] : saved)
            {
                for (const auto& entry : ends)
                {
                    connectorDisconnect(connector, entry.first);
                    connector->connectedObjectDisconnect(this, entry.first);
                }
            }
        });
}

void YXDiagramObject::cleanUpAfterRemoveDiagramObject(UndoClosureList& undo, UndoClosureList& redo)
{
    disconnectAll(undo, redo);
    resetDefaultHighlight();
}

bool YXDiagramObject::connectorObtainFullyConnectable(YXDiagramObject* connector)
{
    return connector == nullptr || connector->requireConnectedObjectFullyConnectable();
}

YXDiagramObject* YXDiagramObject::connectorObtainConnectedObjectByPoint(YXDiagramObject* connector,
                                                                        RJPoint& point, int index)
{
    // A connector inside this object (a member of a group or layer) does not attach to it.
    if (connector)
    {
        for (RJObject* ancestor = connector->getParent(); dynamic_cast<YXDiagramObject*>(ancestor) != nullptr;
             ancestor = ancestor->getParent())
        {
            if (ancestor == this)
                return nullptr;
        }
    }
    return connectorPointWithinArea(connector, point, index, true, connectorObtainFullyConnectable(connector))
               ? this
               : nullptr;
}

bool YXDiagramObject::connectorTryConnect(YXDiagramObject* connector, int index, RJPoint& point)
{
    connectorPointAdjust(connector, index, point);
    connectorConnect(connector, index, point);
    return true;
}

bool YXDiagramObject::connectorTryDisconnect(YXDiagramObject* connector, int index, RJPoint point)
{
    if (!connectorPointWithinArea(connector, point, index, false, connectorObtainFullyConnectable(connector)))
        return false;
    connectorDisconnect(connector, index);
    return true;
}

void YXDiagramObject::connectorConnect(YXDiagramObject* connector, int index, RJPoint point)
{
    connectorPointSave(connector, index, point);
    connectorHighlightChanged(connector);
}

void YXDiagramObject::connectorDisconnect(YXDiagramObject* connector, int index)
{
    auto& ends = m_connectorPoints[connector];
    ends.erase(index);
    if (ends.empty())
    {
        m_connectorPoints.erase(connector);
        connectorRemoveHighlight(connector);
    }
}

void YXDiagramObject::connectorPointAdjust(YXDiagramObject* connector, int, RJPoint& point)
{
    const RJRect bounds = getBoundingRect();
    RJPoint p(std::clamp(point.x, rjMinX(bounds), std::max(rjMinX(bounds), rjMaxX(bounds))),
              std::clamp(point.y, rjMinY(bounds), std::max(rjMinY(bounds), rjMaxY(bounds))));
    // The nearer edge of each pair, the left and top one on a tie; then the nearer of the two, x on a tie.
    const int toLeft = p.x - rjMinX(bounds);
    const int toRight = rjMaxX(bounds) - p.x;
    const int toTop = p.y - rjMinY(bounds);
    const int toBottom = rjMaxY(bounds) - p.y;
    const int verticalEdge = toRight < toLeft ? rjMaxX(bounds) : rjMinX(bounds);
    const int horizontalEdge = toBottom < toTop ? rjMaxY(bounds) : rjMinY(bounds);
    if (std::abs(p.x - verticalEdge) <= std::abs(p.y - horizontalEdge))
        p.x = verticalEdge;
    else
        p.y = horizontalEdge;
    if (connector)
        connector->connectedObjectAdjustPointWhenConnecting(this, p, point);
    else
        point = p;
}

void YXDiagramObject::connectorPointSave(YXDiagramObject* connector, int index, RJPoint point)
{
    const RJRect rect = getRect();
    m_connectorPoints[connector][index] = YXConnectorPointInfo{rect.width, rect.height, point.x, point.y};
}

void YXDiagramObject::connectorHighlightChanged(YXDiagramObject* connector)
{
    if (YXDiagramObject* group = obtainTargetGroupObject(connector))
        group->connectorHighlightChanged(connector);
    if (connector && connector->isDefaultHighlighted())
        addHighlightSrc(YXDiagramObjectHighlightMode::Connection, connector);
    else
        removeHighlightSrc(YXDiagramObjectHighlightMode::Connection, connector);
}

void YXDiagramObject::connectorRemoveHighlight(YXDiagramObject* connector)
{
    if (YXDiagramObject* group = obtainTargetGroupObject(connector))
        group->connectorRemoveHighlight(connector);
    removeHighlightSrc(YXDiagramObjectHighlightMode::Connection, connector);
}

void YXDiagramObject::connectorDisabled(YXDiagramObject* connector, UndoClosure& undo, UndoClosure& redo)
{
    const YXConnectorEnds ends = m_connectorPoints[connector];
    for (const auto& entry : ends)
        connector->connectedObjectDisconnect(this, entry.first);
    m_connectorPoints.erase(connector);
    connectorRemoveHighlight(connector);
    undo = [this, connector, ends]
    {
        for (const auto& entry : ends)
            connector->connectedObjectConnect(this, entry.first);
        if (!ends.empty())
            m_connectorPoints[connector] = ends;
        connector->connectedObjectHighlightChanged(this);
    };
    redo = [this, connector, ends]
    {
        for (const auto& entry : ends)
            connector->connectedObjectDisconnect(this, entry.first);
        m_connectorPoints.erase(connector);
        connectorRemoveHighlight(connector);
    };
}

void YXDiagramObject::connectorAdjustRect(YXDiagramObject* connector, int index, RJPoint& point)
{
    if (m_isUpdatingConnection)
        return;
    const YXConnectorPointInfo* info = findConnectorEnd(m_connectorPoints, connector, index);
    if (!info)
        return;
    const RJPoint expected = info->scaledTo(getRect().getSize());
    const RJPoint offset(point.x - expected.x, point.y - expected.y);
    point = expected;
    if (offset == RJPoint())
        return;
    if (YXDiagramObject* group = obtainTargetGroupObject(connector))
    {
        group->adjustRectByChildConnection(offset, true);
        return;
    }
    // The move a member asks of its container: the parent takes it when it can, else the object moves.
    adjustRectByChildConnection(offset, true);
}

void YXDiagramObject::connectorPointIndexUpdated(YXDiagramObject* connector, int oldIndex, int newIndex)
{
    const YXConnectorPointInfo* info = findConnectorEnd(m_connectorPoints, connector, oldIndex);
    if (!info)
        return;
    const YXConnectorPointInfo saved = *info;
    YXConnectorEnds& ends = m_connectorPoints[connector];
    ends.erase(oldIndex);
    ends[newIndex] = saved;
}

int YXDiagramObject::obtainConnectorLastIndex()
{
    return 1;
}

void YXDiagramObject::connectorVerticesBeforeUpdate() {}

void YXDiagramObject::connectorVerticesAfterUpdate() {}

bool YXDiagramObject::connectorPointWithinInflateObject(RJPoint point, int margin)
{
    return rjPointInRect(point, rjInflateRect(getBoundingRect(), margin, margin));
}

void YXDiagramObject::connectorObtainConnectMargins(bool, int& outer, int& inner)
{
    outer = kDefaultConnectMargin;
    inner = kDefaultConnectMargin;
}

bool YXDiagramObject::connectorPointWithinArea(YXDiagramObject* connector, RJPoint point, int,
                                               bool connecting, bool fullyConnectable)
{
    int outer = kDefaultConnectMargin;
    int inner = kDefaultConnectMargin;
    if (connector)
        connector->connectorObtainConnectMargins(connecting, outer, inner);
    const bool inside = connectorPointWithinInflateObject(point, outer) &&
                        (fullyConnectable || !connectorPointWithinInflateObject(point, -inner));
    return connecting ? inside : !inside;
}

void YXDiagramObject::connectorPointAdjustBySide(YXSide side, RJPoint& point)
{
    const RJRect bounds = getBoundingRect();
    switch (side)
    {
    case YXSide::Top:
        point.y = rjMinY(bounds);
        return;
    case YXSide::Right:
        point.x = rjMaxX(bounds);
        return;
    case YXSide::Bottom:
        point.y = rjMaxY(bounds);
        return;
    case YXSide::Left:
        point.x = rjMinX(bounds);
        return;
    }
    bhAssert(false);
}

RJPoint YXDiagramObject::obtainGlobalPointOnRectFromGlobalConnectingPoint(RJPoint point)
{
    RJPoint local = getObjectPointByGlobalPoint(point, false);
    const RJRect bounds = getBoundingRect();
    if (!rjPointInRect(local, bounds))
        return point;
    switch (yxObtainRectSideDirection(local, bounds))
    {
    case YXDirection::Up:
        local.y = rjMinY(bounds);
        break;
    case YXDirection::Right:
        local.x = rjMaxX(bounds);
        break;
    case YXDirection::Down:
        local.y = rjMaxY(bounds);
        break;
    case YXDirection::Left:
        local.x = rjMinX(bounds);
        break;
    case YXDirection::None:
        break;
    }
    return getGlobalPointByObjectPoint(local, false);
}

void YXDiagramObject::connectorIsMovingUpdated(YXDiagramObject* connector)
{
    if (YXDiagramObject* group = obtainTargetGroupObject(connector))
    {
        group->connectorIsMovingUpdated(connector);
        return;
    }
    if (connector->shouldUpdateObjectOrigin())
        m_movingConnectors.insert(connector);
    else
        m_movingConnectors.erase(connector);
    isMovingChanged();
}
