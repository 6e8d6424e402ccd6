// The object side of connections that the base class needs for its own edits: following attached ends,
// the permission checks and undo subjects of the connection graph, and the base answers of the
// connected side (connectors override those).

#include <libyx/foundation/yx_diagram_object.h>

#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/foundation/yx_cached_cast.h>

// Keeps connectors attached while an object changes, working from m_connectorPoints, which maps
// each attached connector to its numbered ends and their saved points. A change of rectangle ends
// in connectedObjectRectChanged, which scales the saved points to the current size and offers them
// to the connector through callbacks. When an end settles elsewhere, the difference is handed up
// the parent chain or applied to the object itself, and the ends are placed again. Questions from
// a connector about moving or reordering go to the enclosing group when the object is a member and
// the connector is not. The collecting methods walk the same map.
RJPoint YXConnectorPointInfo::scaledTo(const RJSize& size) const
{
    // 64-bit products: a saved coordinate times a current extent may exceed int.
    const int scaledX = width == 0 ? 0 : static_cast<int>(static_cast<int64_t>(x) * size.width / width);
    // A zero saved extent gives 0 instead of a division by zero. The division truncates: y 25
    // saved at height 100 becomes 37 at height 150 (3750 / 100).
    const int scaledY = height == 0 ? 0 : static_cast<int>(static_cast<int64_t>(y) * size.height / height);
    return {scaledX, scaledY};
}

// ---- Connection basics -------------------------------------------------------------------------------

bool YXDiagramObject::getIsUpdatingConnection()
{
    return m_isUpdatingConnection;
}

void YXDiagramObject::setIsUpdatingConnection(bool updating)
{
    m_isUpdatingConnection = updating;
}

YXDiagramObject* YXDiagramObject::connectorPointMove(int index, YXDiagramObject* connector, RJPoint& point)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_connectorPointMoveCallback, nullptr, index,
                               connector, point);
}

void YXDiagramObject::connectorAdjustConnectedObjectRect(YXDiagramObject* object, int index, RJPoint& point)
{
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_connectorAdjustConnectedObjectRectCallback,
                           object, index, point);
}

// The point goes in as the wanted position and comes back as the one the end really took;
// connectedObjectRectChanged compares the two to learn whether the end followed.
void YXDiagramObject::connectedObjectAdjustConnectorPoint(YXDiagramObject* connector, int index,
                                                          RJPoint& point)
{
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_connectedObjectAdjustConnectorPointCallback,
                           connector, index, point);
}

void YXDiagramObject::connectedObjectRectChanged()
{
    // While this is set, connectorAdjustRect returns at once, so a connector that moves its ends
    // in answer to the placing below does not pull this object in turn.
    setIsUpdatingConnection(true);
    // The offset of the first end that could not follow; (0, 0) when all did.
    auto placeEnds = [this]() -> RJPoint
    {
        const RJSize size = getRect().getSize();
        // A copy: a connector that moves its end may change the attachments.
        const auto connectors = m_connectorPoints;
        for (const auto& entry : connectors)
        {
            YXDiagramObject* connector = entry.first;
            // Each next end is read afresh: a connector routing again after one end moved may renumber
            // its other end (the last end goes to the new last vertex), and the old number would move a
            // vertex between them and pull this object by how far that vertex is from the end.
            for (size_t placed = 0;; ++placed)
            {
                // The copy only supplies the connectors to visit; their ends come from the live
                // map, so a connector detached meanwhile ends its loop here.
                const auto current = m_connectorPoints.find(connector);
                if (current == m_connectorPoints.end() || placed >= current->second.size())
                    break;
                // `placed` counts positions in the ordered ends, not end numbers: with ends 0 and
                // 4, the second round has placed 1 and index 4.
                const int index = (current->second.begin() + placed)->first;
                const RJPoint expected = (current->second.begin() + placed)->second.scaledTo(size);
                RJPoint p = expected;
                connectedObjectAdjustConnectorPoint(connector, index, p);
                // The first end that differs stops the whole pass, as the remaining ends would be
                // placed against a rectangle about to move. Wanted (100, 40) and settled at (100,
                // 55) gives the offset (0, 15).
                if (p != expected)
                    return RJPoint(p.x - expected.x, p.y - expected.y);
            }
        }
        return RJPoint();
    };
    const RJPoint offset = placeEnds();
    if (offset != RJPoint())
    {
        auto* parent = dynamic_cast<YXDiagramObject*>(getParent());
        // Without force, the parent accepts only if it or one of its ancestors is already moving
        // or has a moving connector. Once accepted, the object must not add the offset itself, or
        // it would be applied twice.
        if (!parent || !parent->adjustRectByChildConnection(offset, false))
        {
            // An end could not follow: the object moves after it, and the ends are placed again.
            RJRect rect = getGlobalRect(false);
            rect.x += offset.x;
            rect.y += offset.y;
            applyGlobalRect(rect);
            // Runs connectedObjectRectChanged again from the new position, so an end that still
            // differs yields a new offset.
            updatePositionInConnection();
        }
    }
    setIsUpdatingConnection(false);
}

// ---- Connection graph --------------------------------------------------------------------------------

bool YXDiagramObject::adjustRectByChildConnection(RJPoint offset, bool force)
{
    auto* parent = dynamic_cast<YXDiagramObject*>(getParent());
    // Ancestors are asked before this object, and without force even when this call is forced. The
    // outermost one that accepts takes the offset, and everything below it only reports success.
    if (parent && parent->adjustRectByChildConnection(offset, false))
        return true;
    // A refusal changes nothing and leaves the caller to move on its own.
    if (!force && !isMoving() && !isConnectorMoving())
        return false;
    RJRect rect = getGlobalRect(false);
    rect.x += offset.x;
    rect.y += offset.y;
    // The shifted rectangle passes through adjustRect first, so the object may end up somewhere
    // other than exactly offset away.
    rect = adjustRect(rect, nullptr);
    applyGlobalRect(rect);
    updatePositionInConnection();
    return true;
}

void YXDiagramObject::updatePositionInConnection()
{
    connectedObjectRectChanged();
}

void YXDiagramObject::addParentSubjects(Subjects& subjects)
{
    RJObject* parent = getParent();
    if (!parent)
        return;
    // Subjects are untyped addresses, so they are stored from the RJObject pointer; the same
    // object converted from another class's pointer could give a different address and count as a
    // second subject.
    subjects.insert(static_cast<void*>(parent));
    auto* parentObject = dynamic_cast<YXDiagramObject*>(parent);
    // For a member of a group, the group's own parent is a subject as well.
    if (parentObject && parentObject->asDiagramGroup() && parent->getParent())
        subjects.insert(static_cast<void*>(parent->getParent()));
}

void YXDiagramObject::obtainMoveInConnectionSubjects(Subjects& subjects)
{
    addParentSubjects(subjects);
    // Iterates over a copy, so that a connector changing the attachments during the call cannot
    // invalidate the loop.
    const auto connectors = m_connectorPoints;
    for (const auto& entry : connectors)
        entry.first->connectedObjectMoveObtainSubjects(this, subjects);
}

void YXDiagramObject::obtainResizeInConnectionSubjects(Subjects& subjects)
{
    addParentSubjects(subjects);
    const auto connectors = m_connectorPoints;
    for (const auto& entry : connectors)
        entry.first->connectedObjectResizeObtainSubjects(this, subjects);
}

void YXDiagramObject::obtainAllObjectsInConnection(std::set<YXDiagramObject*>& objects)
{
    for (const auto& entry : m_connectorPoints)
        objects.insert(entry.first);
}

void YXDiagramObject::obtainParentChangingTargetsInConnection(std::set<YXDiagramObject*>& objects)
{
    for (const auto& entry : m_connectorPoints)
        objects.insert(entry.first);
}

bool YXDiagramObject::isConnectingInConnection()
{
    return !m_connectorPoints.empty();
}

// A null group matches too: the result is then true as soon as one attached connector has no
// target group, for example when this object is not in a group.
bool YXDiagramObject::isTargetGroupInConnection(YXDiagramGroup* group)
{
    for (const auto& entry : m_connectorPoints)
    {
        if (obtainTargetGroupByConnector(entry.first) == group)
            return true;
    }
    return false;
}

void YXDiagramObject::obtainAllObjectsWithTargetGroupInConnection(YXDiagramGroup* group,
                                                                  std::set<YXDiagramObject*>& objects)
{
    for (const auto& entry : m_connectorPoints)
    {
        if (obtainTargetGroupByConnector(entry.first) == group)
            objects.insert(entry.first);
    }
}

// The null first argument means that no connector is asking; connectorRequestMove passes the
// connector there instead.
bool YXDiagramObject::requestMoveInConnection(std::set<YXDiagramObject*>* blockers)
{
    return checkMovable(nullptr, blockers);
}

bool YXDiagramObject::requestResizeInConnection(std::set<YXDiagramObject*>* blockers)
{
    return checkResizable(nullptr, blockers);
}

bool YXDiagramObject::requestReorderInConnection(RJObject* target, std::set<YXDiagramObject*>* blockers)
{
    return checkReorderable(nullptr, target, blockers);
}

namespace
{
// Looks at the direct parent only; a null object, a missing parent or a parent that is not a group
// gives null.
YXDiagramGroup* parentGroupOf(const RJObject* object)
{
    auto* parent = object ? yxCachedCast<YXDiagramObject>(object->getParent()) : nullptr;
    return parent ? parent->asDiagramGroup() : nullptr;
}
} // namespace

// Gives the group that answers for this object towards the connector. A member reached by a
// connector outside any group yields its group; if the connector's own parent is a group, even a
// different one, the result is null.
YXDiagramGroup* YXDiagramObject::obtainTargetGroupByConnector(YXDiagramObject* connector)
{
    YXDiagramGroup* group = parentGroupOf(this);
    if (!group)
        return nullptr;
    // A connector inside a group connects members of it: the member answers for itself.
    if (parentGroupOf(connector))
        return nullptr;
    return group;
}

YXDiagramObject* YXDiagramObject::obtainTargetGroupObject(YXDiagramObject* connector)
{
    return obtainTargetGroupByConnector(connector) ? yxCachedCast<YXDiagramObject>(getParent()) : nullptr;
}

void YXDiagramObject::followUpAfterAddDiagramObject(UndoClosureList&, UndoClosureList&) {}

// ---- Connector side ----------------------------------------------------------------------------------

bool YXDiagramObject::requireConnectedObjectFullyConnectable()
{
    return false;
}

bool YXDiagramObject::connectorRequestMove(YXDiagramObject* connector, std::set<YXDiagramObject*>* blockers)
{
    // The group repeats the same test on itself, so with nested groups the question climbs until
    // an object without a target group answers.
    if (YXDiagramObject* group = obtainTargetGroupObject(connector))
        return group->connectorRequestMove(connector, blockers);
    return checkMovable(connector, blockers);
}

// Resizing is granted without asking the group or adding blockers, unlike moving and reordering.
bool YXDiagramObject::connectorRequestResize(YXDiagramObject*, std::set<YXDiagramObject*>*)
{
    return true;
}

bool YXDiagramObject::connectorRequestReorder(YXDiagramObject* connector, RJObject* target,
                                              std::set<YXDiagramObject*>* blockers)
{
    if (YXDiagramObject* group = obtainTargetGroupObject(connector))
        return group->connectorRequestReorder(connector, target, blockers);
    return checkReorderable(connector, target, blockers);
}

void YXDiagramObject::connectorMoveObtainSubjects(YXDiagramObject* connector, Subjects& subjects)
{
    if (YXDiagramObject* group = obtainTargetGroupObject(connector))
    {
        // The group collects in place of the member, so the member's own parent and other
        // connectors are not added here.
        group->connectorMoveObtainSubjects(connector, subjects);
        return;
    }
    addParentSubjects(subjects);
    const auto connectors = m_connectorPoints;
    for (const auto& entry : connectors)
    {
        // The asking connector is skipped, so the question is not sent straight back to it; the
        // others contribute what they would change when this object moves.
        if (entry.first != connector)
            entry.first->connectedObjectMoveObtainSubjects(this, subjects);
    }
}

// ---- Connected side: base answers ------------------------------------------------------------------------

YXDiagramObject* YXDiagramObject::obtainConnectedObject(int)
{
    return nullptr;
}

bool YXDiagramObject::connectedObjectTryConnect(YXDiagramObject*)
{
    return true;
}

void YXDiagramObject::connectedObjectAdjustPoint(YXDiagramObject*, int, RJPoint&) {}

// The object itself is the highlight source, so several connected objects can each add and
// withdraw their own without disturbing the others.
void YXDiagramObject::connectedObjectHighlightChanged(YXDiagramObject* object)
{
    if (object->isDefaultHighlighted())
        addHighlightSrc(YXDiagramObjectHighlightMode::Connection, object);
    else
        removeHighlightSrc(YXDiagramObjectHighlightMode::Connection, object);
}

void YXDiagramObject::connectedObjectConnect(YXDiagramObject*, int) {}

void YXDiagramObject::connectedObjectDisconnect(YXDiagramObject*, int) {}

void YXDiagramObject::connectedObjectAdjustPointWhenConnecting(YXDiagramObject*, RJPoint proposed,
                                                               RJPoint& result)
{
    // The result must be written: connectorPointAdjust passes its output point here and has no
    // other way to receive the snapped position.
    result = proposed;
}

// The base answer to move, resize and reorder requests is a refusal that names no blockers; an
// override that refuses should add itself if it is to be reported.
bool YXDiagramObject::connectedObjectRequestMove(YXDiagramObject*, std::set<YXDiagramObject*>*)
{
    return false;
}

bool YXDiagramObject::connectedObjectRequestResize(YXDiagramObject*, std::set<YXDiagramObject*>*)
{
    return false;
}

bool YXDiagramObject::connectedObjectRequestReorder(YXDiagramObject*, RJObject*, std::set<YXDiagramObject*>*)
{
    return false;
}

void YXDiagramObject::connectedObjectMoveObtainSubjects(YXDiagramObject*, Subjects&) {}

void YXDiagramObject::connectedObjectResizeObtainSubjects(YXDiagramObject*, Subjects&) {}

// ---- Name rectangles, parent moves, group highlight, removal -----------------------------------------

void YXDiagramObject::occupySpaceForNameRect() {}

void YXDiagramObject::releaseSpaceForNameRect() {}

bool YXDiagramObject::parentRequestMove(YXDiagramObject* parent, std::set<YXDiagramObject*>* blockers)
{
    return checkMovable(parent, blockers);
}

void YXDiagramObject::groupHighlightChanged(YXDiagramObject* group)
{
    if (group->isDefaultHighlighted())
        addHighlightSrc(YXDiagramObjectHighlightMode::Group, group);
    else
        removeHighlightSrc(YXDiagramObjectHighlightMode::Group, group);
}

// Agrees to the removal and leaves both sets as they were.
bool YXDiagramObject::obtainRemovalInfo(bool, std::set<YXDiagramObject*>&, std::set<YXDiagramObject*>&)
{
    return true;
}

void YXDiagramObject::obtainRelatedModelObject(std::set<YXDiagramObject*>&) {}
