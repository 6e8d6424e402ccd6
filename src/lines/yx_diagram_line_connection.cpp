// YXDiagramLine: its two ends attached to objects. The connection map, attaching and detaching with undo
// closures, the layer rule, following the connected objects, consent to move, resize and reorder with the
// connection, restoring saved connections, and rerouting between the connected objects.

#include <libyx/lines/yx_diagram_line.h>

#include <rj/rj_diagram.h>

#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

namespace
{
// A null object counts as no layer, because the cast of a null pointer gives null.
bool isLayer(YXDiagramObject* object)
{
    return dynamic_cast<YXDiagramLayer*>(object) != nullptr;
}
} // namespace

// ---- The map -------------------------------------------------------------------------------------------

int YXDiagramLine::obtainConnectorLastIndex()
{
    // The size becomes signed before the subtraction, so an empty vertex list gives -1 instead of
    // wrapping to a huge value.
    return static_cast<int>(m_vertices.size()) - 1;
}

std::set<int> YXDiagramLine::obtainConnectableIndexes()
{
    // With fewer than two vertices, first and last would be the same vertex or none at all, so no
    // end is offered.
    if (m_vertices.size() < 2)
        return {};
    return {0, obtainConnectorLastIndex()};
}

YXDiagramObject* YXDiagramLine::obtainConnectedObject(int index)
{
    // Looked up with find, because operator[] would add an empty entry and make a free end count
    // as connected.
    auto it = m_connectedObjectMap.find(index);
    return it != m_connectedObjectMap.end() ? it->second : nullptr;
}

void YXDiagramLine::obtainConnectorInfos(std::vector<std::pair<int, YXDiagramObject*>>& infos)
{
    for (const auto& [index, object] : m_connectedObjectMap)
        infos.emplace_back(index, object);
}

int YXDiagramLine::getConnectedCount()
{
    return static_cast<int>(m_connectedObjectMap.size());
}

// Records only the line's side of a connection; the object is not told here. An earlier entry
// under the same index is replaced.
void YXDiagramLine::addConnectedObjectToMap(YXDiagramObject* object, int index)
{
    m_connectedObjectMap[index] = object;
    // Handles share their index with the vertices. There may be fewer handles than vertices, or
    // none, so the index is checked first; a round handle marks a connected end.
    if (index >= 0 && static_cast<size_t>(index) < m_selectionHandles.size())
        m_selectionHandles[static_cast<size_t>(index)]->setRound(true);
}

// The reverse of addConnectedObjectToMap, again for the line's side only. An index without an
// entry just gets its handle reset.
void YXDiagramLine::removeConnectedObjectFromMap(int index)
{
    m_connectedObjectMap.erase(index);
    if (index >= 0 && static_cast<size_t>(index) < m_selectionHandles.size())
        m_selectionHandles[static_cast<size_t>(index)]->setRound(false);
}

// Empties the line's side alone; callers that need the objects to let go use disconnectAll.
void YXDiagramLine::clearConnectedObjectsMap()
{
    m_connectedObjectMap.clear();
    for (YXDiagramSelectionHandle* handle : m_selectionHandles)
        handle->setRound(false);
}

// Renames a connection after the vertex count changed: when a route turns two vertices into four,
// the entry of the far end goes from 1 to 3. A negative target, an unchanged index or a free end
// changes nothing.
void YXDiagramLine::updateIndexMap(const int& from, const int& to)
{
    if (to < 0 || from == to)
        return;
    YXDiagramObject* object = obtainConnectedObject(from);
    if (!object)
        return;
    // The object is told before the map changes, so both sides end up naming the same new index.
    object->connectorPointIndexUpdated(this, from, to);
    removeConnectedObjectFromMap(from);
    addConnectedObjectToMap(object, to);
}

void YXDiagramLine::verifyConnectedObjectMap()
{
    const int last = obtainConnectorLastIndex();
    // The loop runs over a copy because its body erases and moves entries of the real map.
    const auto entries = m_connectedObjectMap;
    for (const auto& [index, object] : entries)
    {
        if (index == 0 || index == last)
            continue;
        // With four vertices (last is 3), an entry under 1 moves to 3 if 3 is free. An entry under
        // 5, or one under 1 while 3 is taken, is dropped and its object is told.
        if (index < 0 || index > last || obtainConnectedObject(last))
        {
            // No vertex (or the end is taken already): the entry names no end and goes.
            object->connectorDisconnect(this, index);
            removeConnectedObjectFromMap(index);
            continue;
        }
        updateIndexMap(index, last);
    }
}

// Gives the index an end has once the line was routed: 0 stays 0, and any other index means the
// far end, whatever its number is now. It works from the vertex count alone and does not read the
// map.
int YXDiagramLine::verifyIndexFromConnectedMapAfterHandling(int index)
{
    return index == 0 ? 0 : obtainConnectorLastIndex();
}

// ---- Attaching and detaching -----------------------------------------------------------------------------

void YXDiagramLine::handleConnectorPointMove(int index, RJPoint point)
{
    if (index < 0 || static_cast<size_t>(index) >= m_vertices.size())
        return;
    // The object held so far is kept, so that the answer below can be compared with it and the map
    // and highlights change only on a real change.
    YXDiagramObject* current = obtainConnectedObject(index);
    YXDiagramObject* attached = connectorPointMove(index, current, point);
    // The map takes the attachment before the line routes again: a route that changes the vertex count
    // moves the end's entry to the new last index, so an entry made afterwards would name an index the
    // line no longer has and leave the end with the object it let go of.
    if (attached != current)
    {
        if (attached)
        {
            addConnectedObjectToMap(attached, index);
            connectedObjectHighlightChanged(attached);
        }
        else
        {
            // Current cannot be null here: it differs from attached, which is null in this branch.
            removeConnectedObjectFromMap(index);
            removeHighlightSrc(YXDiagramObjectHighlightMode::Connection, current);
        }
    }
    // Normalising may route the whole line again, so it runs only when the end really has a new
    // position.
    if (m_vertices[static_cast<size_t>(index)] != point)
    {
        m_vertices[static_cast<size_t>(index)] = point;
        handleVerticesOrLineWidthChanged();
    }
}

void YXDiagramLine::refreshConnector()
{
    if (!m_asConnector)
        return;
    // The indexes are fixed before the loop, but handling the first end may route the line and
    // change the vertex count. The check inside keeps an index that no longer exists from being
    // used.
    for (int index : obtainConnectableIndexes())
    {
        if (static_cast<size_t>(index) < m_vertices.size())
            handleConnectorPointMove(index, m_vertices[static_cast<size_t>(index)]);
    }
}

void YXDiagramLine::connect(int index, RJPoint& point, UndoClosure& undo, UndoClosure& redo)
{
    handleConnectorPointMove(index, point);
    // handleConnectorPointMove normalises only when the vertex moved; this call covers the case
    // where only the attachment changed.
    handleVerticesOrLineWidthChanged();
    // A route that changes the vertex count moves the end's connection to the new last index; the
    // closures look the end up when they run, else undo would leave the end connected.
    undo = [this, index]
    {
        // The disconnect needs closures to write to, but this step is itself the undo, so they are
        // thrown away.
        UndoClosure dropUndo;
        UndoClosure dropRedo;
        disconnect(verifyIndexFromConnectedMapAfterHandling(index), dropUndo, dropRedo);
    };
    // The index the end has after routing. If the line went from two vertices to four, index 1 is
    // now 3, and the attached object is looked up there.
    const int settled = verifyIndexFromConnectedMapAfterHandling(index);
    // The end already lies where the attachment put it: redo attaches it there again as it is. Placing
    // it afresh would place an already placed point, which a curved outline's rounding can move by one.
    YXDiagramObject* attached = obtainConnectedObject(settled);
    // The object is captured as a plain pointer that the line does not own, so it has to outlive
    // the closure.
    redo = [this, index, attached]
    {
        // Worked out when the redo runs, since the vertex count may have changed after the closure
        // was made.
        const int end = verifyIndexFromConnectedMapAfterHandling(index);
        if (end < 0 || static_cast<size_t>(end) >= m_vertices.size())
            return;
        RJPoint p = m_vertices[static_cast<size_t>(end)];
        // The direct way needs an object that was attached the first time and an end that is free
        // now. Otherwise the end goes through the full connect below.
        if (attached && !obtainConnectedObject(end))
        {
            // The point goes from line to diagram to object coordinates. The object's side is
            // recorded first, then the line's map and the highlight.
            attached->connectorConnect(
                this, end, attached->getObjectPointByGlobalPoint(getGlobalPointByObjectPoint(p, false), false));
            addConnectedObjectToMap(attached, end);
            connectedObjectHighlightChanged(attached);
            return;
        }
        UndoClosure dropUndo;
        UndoClosure dropRedo;
        connect(end, p, dropUndo, dropRedo);
    };
    // Hands the caller the position where the end finally lies, which may differ from the one
    // passed in.
    if (settled >= 0 && static_cast<size_t>(settled) < m_vertices.size())
        point = m_vertices[static_cast<size_t>(settled)];
}

void YXDiagramLine::disconnect(int index, UndoClosure& undo, UndoClosure& redo)
{
    // Detaching starts at the object, which receives the closures. For a free end both closures
    // stay as the caller passed them.
    if (YXDiagramObject* object = obtainConnectedObject(index))
        object->connectorDisabled(this, undo, redo);
}

void YXDiagramLine::connectAll(UndoClosureList& undo, UndoClosureList& redo)
{
    // Attaching moves the ends onto the objects they reach: undo puts them back where they were.
    const RJRect rect = getGlobalRect(false);
    // Kept in diagram coordinates, because line coordinates lose their meaning once the rectangle
    // moves.
    const std::vector<RJPoint> vertices = obtainGlobalVertices(m_vertices);
    refreshConnector();
    undo.push_back(
        [this, rect, vertices]
        {
            UndoClosureList dropUndo;
            UndoClosureList dropRedo;
            // The ends are released before the geometry goes back, so the line is no longer tied
            // to the objects while it is moved.
            disconnectAll(dropUndo, dropRedo);
            // If attaching moved nothing, detaching was the whole undo and no repaint is needed.
            if (getGlobalRect(false) == rect && obtainGlobalVertices(m_vertices) == vertices)
                return;
            // One repaint request before and one after the change, so that both the old and the
            // new area are redrawn.
            invalidate();
            setGlobalRect(rect, false);
            restoreGlobalVertices(vertices);
            invalidate();
        });
    // Redo offers the ends to the diagram again instead of replaying recorded attachments.
    redo.push_back([this] { refreshConnector(); });
}

void YXDiagramLine::disconnectAll(UndoClosureList& undo, UndoClosureList& redo)
{
    // connectorDisabled takes no vertex index, so an object holding both ends must be asked once
    // only; the set merges the two entries. Being separate from the map, it also stays intact
    // while entries disappear from the map.
    std::set<YXDiagramObject*> objects;
    for (const auto& entry : m_connectedObjectMap)
        objects.insert(entry.second);
    for (YXDiagramObject* object : objects)
    {
        UndoClosure u;
        UndoClosure r;
        object->connectorDisabled(this, u, r);
        // Empty closures are left out, so the lists gain only steps that can be run.
        if (u)
            undo.push_back(u);
        if (r)
            redo.push_back(r);
    }
}

// The line's half of a connection, with connectorConnect as the object's half;
// connectObjectsMutually and loadConnectedObject call both. The object is then told the line's
// highlight state.
void YXDiagramLine::connectedObjectConnect(YXDiagramObject* object, int index)
{
    addConnectedObjectToMap(object, index);
    object->connectorHighlightChanged(this);
}

// Undoes the line's half: the entry goes, and so does the highlight this object caused on the
// line.
void YXDiagramLine::connectedObjectDisconnect(YXDiagramObject* object, int index)
{
    removeConnectedObjectFromMap(index);
    removeHighlightSrc(YXDiagramObjectHighlightMode::Connection, object);
}

// Checks the candidate against what the line already holds. With one end on a shape, a layer is
// refused. With one end on a layer, a shape and that same layer are refused, while a different
// layer passes. A line without connections leaves the decision to the base.
bool YXDiagramLine::connectedObjectTryConnect(YXDiagramObject* object)
{
    if (!isLayer(object))
    {
        for (const auto& entry : m_connectedObjectMap)
        {
            if (isLayer(entry.second))
                return false;
        }
    }
    else
    {
        for (const auto& entry : m_connectedObjectMap)
        {
            if (entry.second == object || !isLayer(entry.second))
                return false;
        }
    }
    return YXDiagramObject::connectedObjectTryConnect(object);
}

bool YXDiagramLine::connectorTryConnect(YXDiagramObject*, int, RJPoint&)
{
    return false;
}

bool YXDiagramLine::connectorPointWithinInflateObject(RJPoint, int)
{
    return false;
}

bool YXDiagramLine::requireConnectedObjectFullyConnectable()
{
    return m_isCreating;
}

void YXDiagramLine::connectObjectsMutually(YXDiagramObject* a, YXDiagramObject* b)
{
    // Both objects are required; with one missing, neither end is connected.
    if (m_vertices.size() < 2 || !a || !b)
        return;
    const int last = obtainConnectorLastIndex();
    // Each object gets the end's position in its own coordinates. The vertices stay where they
    // are, so the caller must have placed them, for instance with setupConnectedPointsFromObjects.
    a->connectorConnect(this, 0, a->getObjectPointByGlobalPoint(getGlobalPointByObjectPoint(m_vertices.front(), false), false));
    b->connectorConnect(this, last,
                        b->getObjectPointByGlobalPoint(getGlobalPointByObjectPoint(m_vertices.back(), false), false));
    connectedObjectConnect(a, 0);
    connectedObjectConnect(b, last);
}

// Lays the line as two points between the facing sides of the objects, each at half height. It
// places the points only and records no new connection.
void YXDiagramLine::setupConnectedPointsFromObjects(YXDiagramObject* a, YXDiagramObject* b)
{
    if (!a || !b)
        return;
    const RJRect ra = a->getGlobalRect(false);
    const RJRect rb = b->getGlobalRect(false);
    // Integer division rounds an odd height down: y 10 and height 25 give 22.
    const int ya = ra.y + ra.height / 2;
    const int yb = rb.y + rb.height / 2;
    std::vector<RJPoint> globalPoints;
    // With a from x 0 to 100 and b from 150 to 250, the line runs from 100 to 150; with the two
    // swapped it runs from 150 to 100. Touching edges still count as a left of b, while
    // overlapping objects take the second branch.
    if (rjMaxX(ra) <= rb.x)
        globalPoints = {RJPoint(rjMaxX(ra), ya), RJPoint(rb.x, yb)};
    else
        globalPoints = {RJPoint(ra.x, ya), RJPoint(rjMaxX(rb), yb)};
    // assignVertices expects line coordinates, so the diagram points are converted first.
    assignVertices(obtainLocalVertices(globalPoints), false);
}

void YXDiagramLine::loadConnectedObject(YXDiagramObject* object, int index)
{
    // Only the two ends connect; anything else from a file or a paste names no vertex.
    if (!object || (index != 0 && index != obtainConnectorLastIndex()) || m_vertices.size() < 2)
        return;
    // An installed callback takes over the whole connection, and nothing below runs.
    if (m_connectObjectCallback)
    {
        m_connectObjectCallback(object, index);
        return;
    }
    // Read with the whole diagram, before the diagram set the line up: the point goes through the
    // common diagram all the same.
    RJDiagram* diagram = getDiagram();
    // Without a diagram shared by both there is no common coordinate system to convert the point
    // through.
    if (!diagram || object->getDiagram() != diagram)
        return;
    // Up from the line to the diagram, then down into the object. The vertex itself stays as it
    // was read.
    const RJPoint point =
        diagram->translatePointToChild(translatePointToParent(m_vertices[static_cast<size_t>(index)], diagram), object);
    connectedObjectConnect(object, index);
    object->connectorConnect(this, index, point);
}

bool YXDiagramLine::onLoadCompleted(YXDiagramObjectLoadInfo* info)
{
    const bool ok = YXDiagramObject::onLoadCompleted(info);
    // The list is taken out of the member first, so connecting below works on a line with nothing
    // pending. The clear gives the moved-from member a definite empty state.
    const PendingConnectInfos pending = std::move(m_pendingConnectInfos);
    m_pendingConnectInfos.clear();
    const int last = obtainConnectorLastIndex();
    for (const auto& [index, uuid] : pending)
    {
        // Stays null when there is no load info or the UUID is unknown. The reference then goes to
        // the unresolved list, and while that list has entries the line refuses to move or resize.
        YXDiagramObject* object = nullptr;
        if (info && info->objectByUUID)
        {
            auto it = info->objectByUUID->find(uuid);
            if (it != info->objectByUUID->end())
                object = it->second;
        }
        // An inner vertex stands for the last end, as the connection map keeps it; an index outside the
        // vertices cannot be connected, but the reference is written back as it came.
        const int end = index == 0 ? 0 : (index > 0 && index <= last ? last : -1);
        // An end on a container that carries the line cannot be kept: the line moving would pull the
        // container, which carries the line on again, without end. Such a reference is kept unresolved.
        if (object && end >= 0 && !obtainConnectedObject(end) && !isDescendantOf(object))
            loadConnectedObject(object, end);
        else
            m_unresolvedConnectInfos[index] = uuid;
    }
    // The base's answer alone; a reference left unresolved does not make the load fail.
    return ok;
}

// ---- Following the connected objects ---------------------------------------------------------------------

void YXDiagramLine::moveWholeLine(RJPoint offset)
{
    // The parent is asked first and may absorb the shift itself, in which case the line stays put
    // inside it. A zero offset is not worth asking about.
    auto* parent = dynamic_cast<YXDiagramObject*>(getParent());
    if (offset != RJPoint() && parent && parent->adjustRectByChildConnection(offset, false))
        return;
    invalidate();
    RJRect rect = getGlobalRect(false);
    rect.x += offset.x;
    rect.y += offset.y;
    setGlobalRect(rect, false);
    // The objects check the ends at the new place, and this may lead back here with a further
    // offset. The chain stops once they leave the points as they are.
    updatePositionInConnection();
    invalidate();
}

void YXDiagramLine::connectorRectChanged()
{
    // Set while ends are being moved one by one; the changes this causes must not start the same
    // work again.
    if (m_isHandlingConnection)
        return;
    // While this is set, connectedObjectAdjustPoint returns at once, so an object's reaction
    // cannot move the line during the questions below.
    setIsUpdatingConnection(true);
    disableRectChangedEvent();
    RJPoint offset;
    bool alike = true;
    for (const auto& [index, object] : m_connectedObjectMap)
    {
        if (index < 0 || static_cast<size_t>(index) >= m_vertices.size())
            continue;
        const RJPoint vertex = m_vertices[static_cast<size_t>(index)];
        // Each end is asked at the place it would have if the whole line took the offset found so
        // far.
        const RJPoint q(vertex.x + offset.x, vertex.y + offset.y);
        RJPoint p = q;
        connectorAdjustConnectedObjectRect(object, index, p);
        if (p == q)
            continue;
        const RJPoint d(p.x - q.x, p.y - q.y);
        // If the first end asks for (5, 0), the second is tried 5 further right. If it is content,
        // the line moves by (5, 0); if it asks for (0, 3), the offset becomes (5, 3). If it asks
        // for another change in x, one shift cannot suit both and the ends are moved singly.
        if ((d.x != 0 && offset.x != 0) || (d.y != 0 && offset.y != 0))
        {
            alike = false;
            break;
        }
        if (d.x != 0)
            offset.x = d.x;
        if (d.y != 0)
            offset.y = d.y;
    }
    // The second round asks from the real vertices, without the trial offset, and stores the
    // results so that no vertex changes while the map is being walked.
    std::vector<std::pair<int, RJPoint>> moved;
    if (!alike)
    {
        for (const auto& [index, object] : m_connectedObjectMap)
        {
            if (index < 0 || static_cast<size_t>(index) >= m_vertices.size())
                continue;
            RJPoint p = m_vertices[static_cast<size_t>(index)];
            connectorAdjustConnectedObjectRect(object, index, p);
            if (p != m_vertices[static_cast<size_t>(index)])
                moved.emplace_back(index, p);
        }
    }
    enableRectChangedEvent();
    if (alike)
    {
        if (offset != RJPoint())
            moveWholeLine(offset);
    }
    else
    {
        // Normalising the line below may report changes that lead back to this method; the flag
        // stops them at the top.
        m_isHandlingConnection = true;
        for (const auto& [index, point] : moved)
        {
            connectorVertexChanged(index, point);
            verifyIndexFromConnectedMapAfterHandling(index);
        }
        // Done once, after both ends are set. Routing in between could renumber the vertices and
        // make the second stored index wrong.
        handleVerticesOrLineWidthChanged();
        m_isHandlingConnection = false;
    }
    setIsUpdatingConnection(false);
}

void YXDiagramLine::updatePositionInConnection()
{
    connectorRectChanged();
}

void YXDiagramLine::connectedObjectAdjustPoint(YXDiagramObject*, int index, RJPoint& point)
{
    // Ignored while the line is itself asking its objects, for an index without a vertex, and for
    // a point the end already has.
    if (getIsUpdatingConnection() || index < 0 || static_cast<size_t>(index) >= m_vertices.size() ||
        m_vertices[static_cast<size_t>(index)] == point)
        return;
    // A line that is being moved as a whole keeps its shape and shifts by the difference: an end
    // at (10, 0) wanted at (14, 0) moves everything by (4, 0). Otherwise only this end goes to the
    // point and the line is normalised.
    if (isMoving() && !isConnectorMoving())
    {
        const RJPoint vertex = m_vertices[static_cast<size_t>(index)];
        moveWholeLine(RJPoint(point.x - vertex.x, point.y - vertex.y));
    }
    else
    {
        m_isHandlingConnection = true;
        connectorVertexChanged(index, point);
        handleVerticesOrLineWidthChanged();
        // Normalising may have changed the vertex count, so the end's index is worked out again
        // before it is used below.
        index = verifyIndexFromConnectedMapAfterHandling(index);
        m_isHandlingConnection = false;
    }
    // Line coordinates count from the rectangle, which may have moved, so the caller gets the
    // end's position read afresh.
    if (index >= 0 && static_cast<size_t>(index) < m_vertices.size())
        point = m_vertices[static_cast<size_t>(index)];
}

// Sets one end without normalising the line. Callers run handleVerticesOrLineWidthChanged
// afterwards, which lets several ends change before one normalisation.
void YXDiagramLine::connectorVertexChanged(int index, RJPoint point)
{
    if (index < 0 || static_cast<size_t>(index) >= m_vertices.size())
        return;
    // The adjustment works in diagram coordinates, so the point is converted there and back.
    m_vertices[static_cast<size_t>(index)] =
        getObjectPointByGlobalPoint(adjustPoint(getGlobalPointByObjectPoint(point, false)), false);
}

// ---- Consent and subjects --------------------------------------------------------------------------------

namespace
{
// The line's own answer, then each connected object's; with a set every refusing one is collected, else
// the first refusal answers.
template <typename Ask>
bool askWithConnection(YXDiagramLine* line, bool lineRefuses, std::set<YXDiagramObject*>* refused,
                       const YXDiagramLine::ConnectionMap& connections, Ask ask)
{
    // With a set, a refusal does not end the questions: a locked line with two objects is
    // inserted, both objects are still asked, and the answer is false. Without a set the same line
    // answers at once.
    bool agreed = true;
    if (lineRefuses)
    {
        if (!refused)
            return false;
        refused->insert(line);
        agreed = false;
    }
    // The questions go out to other objects, so the loop uses a copy that stays whole if the
    // connections change meanwhile.
    const auto copy = connections;
    for (const auto& entry : copy)
    {
        if (!ask(entry.second))
        {
            agreed = false;
            if (!refused)
                return false;
        }
    }
    return agreed;
}
} // namespace

bool YXDiagramLine::requestMoveInConnection(std::set<YXDiagramObject*>* refused)
{
    // An end whose object did not load counts as a refusal, just like a lock: the line cannot
    // follow or consult an object it does not have.
    return askWithConnection(this, m_isLocked || !m_unresolvedConnectInfos.empty(), refused, m_connectedObjectMap,
                             [&](YXDiagramObject* o) { return o->connectorRequestMove(this, refused); });
}

bool YXDiagramLine::requestResizeInConnection(std::set<YXDiagramObject*>* refused)
{
    return askWithConnection(this, m_isLocked || !m_unresolvedConnectInfos.empty(), refused, m_connectedObjectMap,
                             [&](YXDiagramObject* o) { return o->connectorRequestResize(this, refused); });
}

bool YXDiagramLine::requestReorderInConnection(RJObject* target, std::set<YXDiagramObject*>* refused)
{
    // Checked before the parent comparison, so a locked line refuses even a target it already lies
    // in, and its objects are not asked.
    if (m_isLocked)
    {
        if (refused)
            refused->insert(this);
        return false;
    }
    // Staying under the same parent concerns nobody else, so the connected objects are not asked.
    if (getParent() == target)
        return true;
    return askWithConnection(this, !checkReorderTarget(target), refused, m_connectedObjectMap,
                             [&](YXDiagramObject* o) { return o->connectorRequestReorder(this, target, refused); });
}

// The question coming from an object. The line answers for itself alone and does not pass it on to
// the object at its other end.
bool YXDiagramLine::connectedObjectRequestMove(YXDiagramObject*, std::set<YXDiagramObject*>* refused)
{
    if (!m_isLocked && m_unresolvedConnectInfos.empty())
        return true;
    if (refused)
        refused->insert(this);
    return false;
}

bool YXDiagramLine::connectedObjectRequestResize(YXDiagramObject* object, std::set<YXDiagramObject*>* refused)
{
    return connectedObjectRequestMove(object, refused);
}

bool YXDiagramLine::connectedObjectRequestReorder(YXDiagramObject*, RJObject* target,
                                                  std::set<YXDiagramObject*>* refused)
{
    // Unlike move and resize, reordering is not refused because of unresolved references.
    if (!m_isLocked && checkReorderTarget(target))
        return true;
    if (refused)
        refused->insert(this);
    return false;
}

namespace
{
// Collects the parent and, if that is a group, the group's parent too, since a change inside a
// group can change the group's own rectangle.
void addParentAndGroupParent(YXDiagramObject* object, YXDiagramObject::Subjects& subjects)
{
    RJObject* parent = object->getParent();
    if (!parent)
        return;
    subjects.insert(static_cast<void*>(parent));
    if (dynamic_cast<YXDiagramGroup*>(parent) && parent->getParent())
        subjects.insert(static_cast<void*>(parent->getParent()));
}
} // namespace

// Covers the surroundings and whatever the connected objects add for themselves. The line itself
// is not inserted here.
void YXDiagramLine::obtainMoveInConnectionSubjects(Subjects& subjects)
{
    addParentAndGroupParent(this, subjects);
    const auto copy = m_connectedObjectMap;
    for (const auto& entry : copy)
        entry.second->connectorMoveObtainSubjects(this, subjects);
}

void YXDiagramLine::obtainResizeInConnectionSubjects(Subjects& subjects)
{
    addParentAndGroupParent(this, subjects);
    // Subjects are compared as bare addresses. Casting to RJObject first gives the line the same
    // address that getParent yields for it elsewhere; a direct cast from the derived type could
    // give another.
    subjects.insert(static_cast<void*>(static_cast<RJObject*>(this)));
}

// The line's own part when an object it hangs on moves: its direct parent and itself, without the
// group's parent.
void YXDiagramLine::connectedObjectMoveObtainSubjects(YXDiagramObject*, Subjects& subjects)
{
    if (getParent())
        subjects.insert(static_cast<void*>(getParent()));
    subjects.insert(static_cast<void*>(static_cast<RJObject*>(this)));
}

void YXDiagramLine::connectedObjectResizeObtainSubjects(YXDiagramObject* object, Subjects& subjects)
{
    connectedObjectMoveObtainSubjects(object, subjects);
}

void YXDiagramLine::obtainAllObjectsInConnection(std::set<YXDiagramObject*>& objects)
{
    // The line does not add itself, and an object holding both ends appears once.
    for (const auto& entry : m_connectedObjectMap)
        objects.insert(entry.second);
}

bool YXDiagramLine::isConnectingInConnection()
{
    return !m_connectedObjectMap.empty();
}

void YXDiagramLine::obtainAllObjectsWithTargetGroupInConnection(YXDiagramGroup*, std::set<YXDiagramObject*>& objects)
{
    for (const auto& entry : m_connectedObjectMap)
    {
        // An object that names a target group is replaced by that group; the others are listed
        // themselves.
        YXDiagramGroup* group = entry.second->obtainTargetGroupByConnector(this);
        objects.insert(group ? static_cast<YXDiagramObject*>(group) : entry.second);
    }
}

YXDiagramGroup* YXDiagramLine::obtainTargetGroupByConnector(YXDiagramObject*)
{
    return nullptr;
}

bool YXDiagramLine::supportAddToLayer()
{
    for (const auto& entry : m_connectedObjectMap)
    {
        if (isLayer(entry.second))
            return false;
    }
    return YXDiagramObject::supportAddToLayer();
}

void YXDiagramLine::updateIsMoving(bool moving)
{
    // The base updates first, so that objects asking the line about its state while being told
    // already see the new one.
    YXDiagramObject::updateIsMoving(moving);
    const auto copy = m_connectedObjectMap;
    for (const auto& entry : copy)
        entry.second->connectorIsMovingUpdated(this);
}

void YXDiagramLine::defaultHighlightChanged()
{
    YXDiagramObject::defaultHighlightChanged();
    // The objects may react by changing connections, so the loop runs over a copy.
    const auto copy = m_connectedObjectMap;
    for (const auto& entry : copy)
        entry.second->connectorHighlightChanged(this);
}

// ---- Rerouting -------------------------------------------------------------------------------------------

void YXDiagramLine::prepareRerouteLine()
{
    // The starting state that finalizeRerouteLine compares with and restores on undo, so this has
    // to run before rerouteLineHelper.
    m_originalRect = getGlobalRect(false);
    takeOriginalGlobalVertices();
    if (m_asConnector)
        m_originalConnectedObjectMap = m_connectedObjectMap;
}

void YXDiagramLine::rerouteLineHelper()
{
    if (m_vertices.size() < 2)
        return;
    const int last = obtainConnectorLastIndex();
    RJPoint a = getGlobalPointByObjectPoint(m_vertices.front(), false);
    RJPoint b = getGlobalPointByObjectPoint(m_vertices.back(), false);
    YXDiagramObject* objectA = obtainConnectedObject(0);
    YXDiagramObject* objectB = obtainConnectedObject(last);
    // A free end stands in as an empty rectangle at its own point, so the same calculation serves
    // connected and free ends.
    const RJRect ra = objectA ? objectA->getGlobalRect(false) : RJRect(a.x, a.y, 0, 0);
    const RJRect rb = objectB ? objectB->getGlobalRect(false) : RJRect(b.x, b.y, 0, 0);
    // Both points are in diagram coordinates from here until the conversion to line coordinates
    // below. Subclasses can change the calculation or correct its result in the next call.
    reroutePointsByRects(ra, rb, a, b);
    adjustReroutePoints(a, b);
    invalidate();
    RJPoint localA = getObjectPointByGlobalPoint(a, false);
    RJPoint localB = getObjectPointByGlobalPoint(b, false);
    connectorPointMove(0, objectA, localA);
    connectorPointMove(last, objectB, localB);
    // Both ends are stored before the single normalisation, so the index of the last vertex holds
    // for all the steps above.
    m_vertices.front() = localA;
    m_vertices.back() = localB;
    handleVerticesOrLineWidthChanged();
    selectionHandlesChanged();
    invalidate();
}

void YXDiagramLine::finalizeRerouteLine(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    const RJRect savedRect = m_originalRect;
    const std::vector<RJPoint> savedVertices = originalGlobalVertices();
    const RJRect rect = getGlobalRect(false);
    const std::vector<RJPoint> vertices = obtainGlobalVertices(m_vertices);
    // An unchanged line leaves the closures and the subjects untouched, so no undo step arises
    // from it.
    if (rect == savedRect && vertices == savedVertices)
        return;
    auto restore = [this](RJRect r, std::vector<RJPoint> globalVertices)
    {
        invalidate();
        // The rectangle goes back first, because restoreGlobalVertices takes diagram coordinates
        // and then fits the line to them.
        setGlobalRect(r, false);
        restoreGlobalVertices(globalVertices);
        invalidate();
    };
    undo = [restore, savedRect, savedVertices] { restore(savedRect, savedVertices); };
    redo = [restore, rect, vertices] { restore(rect, vertices); };
    subjects.insert(static_cast<void*>(static_cast<RJObject*>(this)));
    obtainResizeInConnectionSubjects(subjects);
}

// A hook for subclasses; the base leaves the calculated points as they are.
void YXDiagramLine::adjustReroutePoints(RJPoint&, RJPoint&) {}

bool YXDiagramLine::reroutePointsByRects(RJRect ra, RJRect rb, RJPoint& a, RJPoint& b)
{
    return yxReroutePointsByRects(ra, rb, a, b);
}

std::vector<RJLine> YXDiagramLine::obtainLineSegments()
{
    std::vector<RJLine> segments;
    if (m_vertices.size() < 2)
        return segments;
    const std::vector<RJPoint> global = obtainGlobalVertices(m_vertices);
    // Four vertices give three segments. Writing the bound as i + 1 avoids subtracting from an
    // unsigned size.
    for (size_t i = 0; i + 1 < global.size(); ++i)
        segments.push_back(RJLine{global[i], global[i + 1]});
    return segments;
}
