// YXDiagramConnector: selection handles and their cursors, dragging a control handle or an end, keeping an
// end on its side in a fixed path, drawing by mouse, scaling, rerouting, and the vertex mode and start
// axis in undo and redo.

#include <libyx/lines/yx_diagram_connector.h>

#include <rj/rj_event.h>

#include <cmath>
#include <limits>

#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>
#include <libyx/geometry/libyx_tools.h>

namespace
{
// A new connector whose width and height both stay below this counts as a click: 10 by 10 gets the
// default shape, while 11 by 0 is kept as drawn.
constexpr int kClickExtent = 11;
constexpr int kCursorEnd = 32;
constexpr int kCursorMovesVertically = 34;
constexpr int kCursorMovesSideways = 35;

// Reads any number other than Vertical's as Horizontal, so a damaged snapshot cannot bring an
// Unknown axis into `m_startAxis`.
YXAxis storedAxis(int value)
{
    return value == static_cast<int>(YXAxis::Vertical) ? YXAxis::Vertical : YXAxis::Horizontal;
}
} // namespace

// ---- Responders: the line's vertex modifier does not apply ------------------------------------------------

bool YXDiagramConnector::customMouseMoveResponder(RJEvent event)
{
    return YXDiagramObject::customMouseMoveResponder(event);
}

bool YXDiagramConnector::customMouseDownResponder(RJEvent event)
{
    return YXDiagramObject::customMouseDownResponder(event);
}

bool YXDiagramConnector::customKeyDownResponder(RJEvent event)
{
    return YXDiagramObject::customKeyDownResponder(event);
}

bool YXDiagramConnector::customKeyUpResponder(RJEvent event)
{
    return YXDiagramObject::customKeyUpResponder(event);
}

bool YXDiagramConnector::selectionHandleMouseDownResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    return YXDiagramObject::selectionHandleMouseDownResponder(handle, event);
}

bool YXDiagramConnector::selectionHandleKeyDownResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    return YXDiagramObject::selectionHandleKeyDownResponder(handle, event);
}

bool YXDiagramConnector::selectionHandleKeyUpResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    return YXDiagramObject::selectionHandleKeyUpResponder(handle, event);
}

// Keeps to the same rule as the responders above: inner vertices are derived from the path's
// segments, so the line's way of adjusting vertices does not fit them.
bool YXDiagramConnector::supportAdjustVertices()
{
    return false;
}

// ---- Handles ---------------------------------------------------------------------------------------------

void YXDiagramConnector::setSelectionHandleIndexInfo(YXDiagramSelectionHandle* handle, const int& index)
{
    YXDiagramArrow::setSelectionHandleIndexInfo(handle, index);
    // In old-version mode the handles are a polyline's: no control handles.
    if (m_oldVersion)
        return;
    const int count = static_cast<int>(m_vertices.size());
    // The ends are no control handles: with 4 vertices, indexes 1 and 2 qualify; with 2 vertices,
    // none does.
    handle->setControlHandle(index >= 1 && index <= count - 2);
    handle->setControlLocked(m_vertexMode != YXConnectorVertexMode::AutoArrange);
    // The flag list may be shorter than the vertex list; a vertex without an entry counts as
    // shown.
    handle->setHiding(index >= 0 && static_cast<size_t>(index) < m_hiddenControls.size() &&
                      m_hiddenControls[static_cast<size_t>(index)]);
}

void YXDiagramConnector::layoutSelectionHandles(double lineWidth, RJSize size)
{
    YXDiagramArrow::layoutSelectionHandles(lineWidth, size);
    if (m_oldVersion)
        return;
    // The mode can change after the handles were set up, as a control drag switches to FixControl,
    // so the locked state is set again at each layout.
    for (YXDiagramSelectionHandle* handle : m_selectionHandles)
        handle->setControlLocked(m_vertexMode != YXConnectorVertexMode::AutoArrange);
}

void YXDiagramConnector::refreshCursorBySelectionHandleIndex(const int& index, RJEvent& event)
{
    if (m_oldVersion)
    {
        YXDiagramArrow::refreshCursorBySelectionHandleIndex(index, event);
        return;
    }
    const int count = static_cast<int>(m_vertices.size());
    int cursor = kCursorEnd;
    // The cursor shows the movement, which runs across the segment's own axis. With a Horizontal
    // start axis, vertex 1 is Vertical and gets the sideways cursor 35, while vertex 2 is
    // Horizontal and gets 34.
    if (index >= 1 && index <= count - 2)
        cursor = axisFromIndexAndReferenceAxis(index, m_startAxis) == YXAxis::Vertical
                     ? kCursorMovesSideways
                     : kCursorMovesVertically;
    changeCursor(cursor, event.getControl());
}

int YXDiagramConnector::obtainRebuiltGestureHandleIndex(int index)
{
    // Read while the old handles are still listed: the keeping rule maps old handle indexes to new vertices.
    if (m_keptHandleIndex != -1)
        return obtainUpdatedHandleIndexReplaceKeep(m_keptHandleIndex, m_dragOriginPoint);
    // Differing sizes mean that the route changed the vertex count while the handles are still the
    // old ones. With equal sizes the index still fits and is returned unchanged below.
    if (m_isDraggingHandle && index >= 0 && m_selectionHandles.size() != m_vertices.size())
        return obtainUpdatedHandleIndexReplaceKeep(index, m_dragOriginPoint);
    return index;
}

void YXDiagramConnector::handleSelectionHandles(const std::vector<RJPoint>& vertices)
{
    // A drag under way goes on with the handle that stands for the dragged vertex after the rebuild. A
    // rebuild hands the pointer to that handle itself; without one (as many handles as vertices) the
    // handle is re-pointed here.
    int keep = -1;
    // Has to come before the arrow's rebuild, which works on the very handle list whose size and
    // indexes the mapping needs.
    if (m_activeSelectionHandle && (m_isDraggingHandle || m_keptHandleIndex != -1))
        keep = obtainRebuiltGestureHandleIndex(m_activeSelectionHandle->getIndex());
    YXDiagramArrow::handleSelectionHandles(vertices);
    // The kept index serves one rebuild only; left set, it would remap the handle again at the
    // next change of the vertices.
    m_keptHandleIndex = -1;
    if (keep < 0 || static_cast<size_t>(keep) >= m_selectionHandles.size())
        return;
    // Read again after the rebuild, because the active handle may by now be a different one from
    // that used to work out `keep`.
    YXDiagramSelectionHandle* holder = m_activeSelectionHandle;
    YXDiagramSelectionHandle* carrier = m_selectionHandles[static_cast<size_t>(keep)];
    if (!holder || holder == carrier)
        return;
    // The pressed state is read before it is cleared, then moved to the new handle along with the
    // gesture, so a drag under way ends up with one pressed handle.
    const bool pressed = holder->isPressed();
    holder->setPressed(false);
    m_activeSelectionHandle = carrier;
    carrier->setPressed(pressed);
    handOverGesture(holder, carrier);
}

int YXDiagramConnector::obtainUpdatedHandleIndexReplaceKeep(const int& index, const RJPoint& point)
{
    // Two different generations are compared: `handles` counts the handles from before the change,
    // `count` the vertices after it.
    const int handles = static_cast<int>(m_selectionHandles.size());
    const int count = static_cast<int>(m_vertices.size());
    if (index == 0)
        return 0;
    // Ends stay ends whatever the distance: with 4 old handles and 6 new vertices, index 3 becomes
    // 5.
    if (index == handles - 1)
        return count - 1;
    if (index < 0 || index >= handles)
        return index;
    int best = index;
    double bestDistance = 2147483647.0;
    // The point is a global one, so the vertices are converted before distances are measured.
    const std::vector<RJPoint> global = obtainGlobalVertices(m_vertices);
    for (int i = 0; i < count; ++i)
    {
        const double d = yxObtainDistance(global[static_cast<size_t>(i)], point);
        // The strict comparison lets the lowest index win when two vertices are equally near.
        // Without any vertices, the old index is returned.
        if (d < bestDistance)
        {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// ---- Dragging --------------------------------------------------------------------------------------------

YXAxis YXDiagramConnector::axisFromIndex(int index)
{
    const int last = static_cast<int>(m_vertices.size()) - 1;
    // Fewer than two vertices have no direction, so they give Unknown, as does an index outside
    // the list.
    if (last < 1 || index < 0 || index > last)
        return YXAxis::Unknown;
    const std::vector<RJPoint>& V = m_vertices;
    YXDirection towardsLast = YXDirection::None;
    YXDirection towardsFirst = YXDirection::None;
    // The direction between the two ends is the fallback for an end without an object; a connected
    // object replaces it below with the side that is touched.
    yxObtainDirectionsBetweenPoints(V.front(), V.back(), towardsLast, towardsFirst);
    const RJRect own = getGlobalRect(false);
    auto relativeRect = [&own](YXDiagramObject* object)
    {
        RJRect r = object->getGlobalRect(false);
        // Vertices are relative to the connector's rectangle, so the object's rectangle is moved
        // into the same coordinates before the two are compared.
        r.x -= own.x;
        r.y -= own.y;
        return r;
    };
    if (index < last)
    {
        if (YXDiagramObject* object = obtainConnectedObject(0))
            towardsLast = yxObtainRectSideDirection(V[static_cast<size_t>(index)], relativeRect(object));
        const YXAxis axis = yxObtainAxisOfDirection(towardsLast);
        // Inner vertices alternate from the first end's axis: if that is Vertical, vertex 1 is
        // Horizontal and vertex 2 Vertical.
        return index == 0 ? axis : axisFromIndexAndReferenceAxis(index, axis);
    }
    if (YXDiagramObject* object = obtainConnectedObject(last))
        towardsFirst = yxObtainRectSideDirection(V[static_cast<size_t>(last)], relativeRect(object));
    return yxObtainAxisOfDirection(towardsFirst);
}

// Records what later drag steps compare against: the object the end was attached to, the axis it
// left by, and its position in that object's coordinates.
void YXDiagramConnector::selectionHandlePrepareDrag(const int& index)
{
    YXDiagramArrow::selectionHandlePrepareDrag(index);
    m_dragEndObject = m_dragConnectedObject;
    m_dragStartAxis = axisFromIndex(index);
    if (m_dragEndObject && index >= 0 && static_cast<size_t>(index) < m_vertices.size())
        m_dragPointInObject = m_dragEndObject->getObjectPointByGlobalPoint(
            getGlobalPointByObjectPoint(m_vertices[static_cast<size_t>(index)], false), false);
}

bool YXDiagramConnector::supportsOldVersion()
{
    return false;
}

bool YXDiagramConnector::selectionHandleMouseDownResponderWhileVisible(YXDiagramSelectionHandle* handle,
                                                                       RJEvent event)
{
    // The qualified call bypasses virtual dispatch, so an override of the press responder can call
    // this method without ending up in itself again.
    return isVisible() && YXDiagramConnector::selectionHandleMouseDownResponder(handle, event);
}

void YXDiagramConnector::selectionHandleDraggingHelper(const int& handleIndex, const RJPoint& offset,
                                                       bool constrain, RJPoint origin)
{
    // A copy, because leaving old-version mode can move the drag to another vertex.
    int index = handleIndex;
    if (m_oldVersion)
    {
        // The first drag turns the polyline into a routed connector for good.
        m_oldVersion = false;
        // Set before the path is rebuilt, since `handleSelectionHandles` uses it to find the
        // dragged vertex among the new ones and then resets it.
        m_keptHandleIndex = index;
        handleVerticesOrLineWidthChanged();
        if (m_activeSelectionHandle && m_activeSelectionHandle->getIndex() != index)
        {
            // The drag goes on from the vertex the handle now carries.
            index = m_activeSelectionHandle->getIndex();
            // The drag data still describe the old vertex; preparing again makes the start axis,
            // object point and origin match the one now carried.
            selectionHandlePrepareDrag(index);
            origin = m_dragOriginPoint;
        }
    }
    // Counted only here, as the switch from old-version mode may have changed the number of
    // vertices.
    const int count = static_cast<int>(m_vertices.size());
    if (index < 0 || index >= count)
        return;
    if (index >= 1 && index <= count - 2)
    {
        // A control handle moves its segment across its axis only; no grid, no constraint.
        const YXAxis axis = axisFromIndexAndReferenceAxis(index, m_startAxis);
        const RJPoint a = adjustPoint(RJPoint(origin.x + offset.x, origin.y + offset.y));
        // Only the coordinate across the segment changes. For a Horizontal vertex with origin
        // (100, 50) and a pointer at (130, 80), the result is (100, 80).
        const RJPoint moved = axis == YXAxis::Horizontal ? RJPoint(origin.x, a.y) : RJPoint(a.x, origin.y);
        m_vertices[static_cast<size_t>(index)] = getObjectPointByGlobalPoint(moved, false);
        updateNeighborVerticesByVertex(index);
        m_vertexMode = YXConnectorVertexMode::FixControl;
        return;
    }
    YXDiagramArrow::selectionHandleDraggingHelper(index, offset, constrain, origin);
    // A path that was routed before the edit needs no more than the arrow's step. The rest keeps
    // the shape of a path that was fixed.
    if (m_vertexModeBeforeEdit == YXConnectorVertexMode::AutoArrange)
        return;
    if (obtainConnectedObject(index) && axisFromIndex(index) != m_dragStartAxis)
    {
        // The end reached a side of the other axis: the router takes the path.
        m_vertexMode = YXConnectorVertexMode::AutoArrange;
        return;
    }
    if (originalGlobalVertices().size() < 2)
        return;
    // Saved first, because `m_vertices` is about to be replaced by the vertices from the start of
    // the edit.
    const RJPoint dragged = m_vertices[static_cast<size_t>(index)];
    // Each step starts from the original vertices, not from the last step's result. Moves
    // therefore do not add up, and the fixed shape returns when an end comes back from a side
    // where the router had taken over.
    std::vector<RJPoint> vertices = obtainLocalVertices(originalGlobalVertices());
    // The original list may differ in length from the current one: dragging the last of 6 routed
    // vertices sets vertex 3 of an original 4.
    const size_t k = index == 0 ? 0 : vertices.size() - 1;
    vertices[k] = dragged;
    // Taken before the vertices are swapped, so that the index map learns both the old and the new
    // index of the last end.
    const int oldLast = obtainConnectorLastIndex();
    m_vertices = vertices;
    updateIndexMap(oldLast, obtainConnectorLastIndex());
    // The original vertices were laid out for this axis, and a routed step in between may have
    // changed it, so axis and mode are restored before the neighbours are recentred.
    m_startAxis = m_startAxisBeforeEdit;
    m_vertexMode = m_vertexModeBeforeEdit;
    updateNeighborVerticesByVertex(static_cast<int>(k));
}

void YXDiagramConnector::connectorVertexChanged(int index, RJPoint point)
{
    YXDiagramArrow::connectorVertexChanged(index, point);
    // Only a fixed path needs its neighbours recentred here; in AutoArrange the control vertices
    // come from the router.
    if (m_vertexMode == YXConnectorVertexMode::FixControl)
        updateNeighborVerticesByVertex(index);
}

bool YXDiagramConnector::requireConnectedObjectFullyConnectable()
{
    // Asks for the mode from before the edit, because a drag can switch the current mode to
    // AutoArrange and the answer would then change midway.
    return YXDiagramArrow::requireConnectedObjectFullyConnectable() ||
           m_vertexModeBeforeEdit == YXConnectorVertexMode::FixControl;
}

void YXDiagramConnector::connectedObjectAdjustPointWhenConnecting(YXDiagramObject* object, RJPoint nearest,
                                                                  RJPoint& point)
{
    // In a fixed path, a point deeper inside the object than the inner margin would jump between
    // sides if it simply took the nearest one. Closer to the border, or in a routed path, the
    // nearest point is used.
    bool onSide = false;
    if (object && m_dragEndObject && m_vertexModeBeforeEdit == YXConnectorVertexMode::FixControl &&
        object->connectorPointWithinInflateObject(point, -m_connectInnerMargin))
    {
        // Deep inside: the end stays on the side where it last was.
        const YXDirection side = yxObtainRectSideDirection(m_dragPointInObject, object->getBoundingRect());
        if (side != YXDirection::None)
        {
            // The cast relies on `YXDirection` and `YXSide` giving the same number to the same
            // side; None has no side and is excluded above.
            object->connectorPointAdjustBySide(static_cast<YXSide>(side), point);
            onSide = true;
        }
    }
    if (!onSide)
        point = nearest;
    // Remembered at each step, so the next one compares with the latest side and not with the one
    // where the drag began.
    m_dragPointInObject = point;
}

// ---- Drawing by mouse ------------------------------------------------------------------------------------

void YXDiagramConnector::createByMouse(const RJPoint& start, const RJPoint& current)
{
    // The axis of the drag is in place before the line's step routes the new path.
    const YXAxis axis = yxObtainAxisOfPoints({adjustPoint(start), adjustPoint(current)});
    // An axis that is not Vertical, Unknown included, becomes Horizontal, which keeps
    // `m_startAxis` to its two permitted values.
    m_startAxis = axis == YXAxis::Vertical ? YXAxis::Vertical : YXAxis::Horizontal;
    YXDiagramArrow::createByMouse(start, current);
}

void YXDiagramConnector::finalizeCreateByMouse(bool cancelled)
{
    const RJRect rect = getRect();
    if (!cancelled && rect.width < kClickExtent && rect.height < kClickExtent)
    {
        std::vector<RJPoint> vertices = obtainDefaultVertices();
        // With the first end attached to an object, the default shape is moved to begin from that
        // end instead of pulling it away.
        if (obtainConnectedObject(0) && !m_vertices.empty())
        {
            const RJPoint first = m_vertices.front();
            for (RJPoint& p : vertices)
                p = RJPoint(p.x + first.x, p.y + first.y);
        }
        m_vertices = vertices;
        handleVerticesOrLineWidthChanged();
        // The rectangle is adjusted after the path was rebuilt, since only then does it belong to
        // the default shape.
        setRect(adjustRect(getRect(), nullptr));
        invalidate();
    }
    // Reached by a drag, a click and a cancel alike, and only after the default shape has been
    // routed.
    updateIsCreating(false);
}

// ---- Edits as undo steps ---------------------------------------------------------------------------------

void YXDiagramConnector::saveEditState()
{
    // These values serve twice: `wrapEditClosures` compares them with the state after the edit,
    // and the drag methods use them to tell a fixed path from a routed one.
    m_vertexModeBeforeEdit = m_vertexMode;
    m_startAxisBeforeEdit = m_startAxis;
}

void YXDiagramConnector::wrapEditClosures(UndoClosure lineUndo, UndoClosure lineRedo, UndoClosure& undo,
                                          UndoClosure& redo)
{
    UndoClosure modeUndo;
    UndoClosure modeRedo;
    if (m_vertexModeBeforeEdit != m_vertexMode)
    {
        // The mode is captured by value, because the next edit overwrites the saved field while
        // this step may still be waiting in the undo history.
        modeUndo = [this, mode = m_vertexModeBeforeEdit] { m_vertexMode = mode; };
        modeRedo = [this, mode = m_vertexMode] { m_vertexMode = mode; };
    }
    UndoClosure axisUndo;
    UndoClosure axisRedo;
    if (m_startAxisBeforeEdit != m_startAxis)
    {
        axisUndo = [this, axis = m_startAxisBeforeEdit] { m_startAxis = axis; };
        axisRedo = [this, axis = m_startAxis] { m_startAxis = axis; };
    }
    // Without a change of mode or axis and without a complete pair from the line, `undo` and
    // `redo` stay as the caller passed them.
    if (!(modeUndo && modeRedo) && !(axisUndo && axisRedo) && !(lineUndo && lineRedo))
        return;
    // The mode and the axis are in place before the line's closure rebuilds the stored path.
    auto inOrder = [](std::vector<UndoClosure> steps)
    {
        // The list is copied into the closure and empty entries are skipped, so an edit that
        // changed only the mode runs the mode step and whatever the line supplied.
        return [steps]
        {
            for (const UndoClosure& step : steps)
                if (step)
                    step();
        };
    };
    undo = inOrder({modeUndo, axisUndo, lineUndo});
    redo = inOrder({modeRedo, axisRedo, lineRedo});
}

void YXDiagramConnector::prepareResizeByMouse()
{
    m_oldVersionBeforeEdit = m_oldVersion;
    YXDiagramArrow::prepareResizeByMouse();
    saveEditState();
}

void YXDiagramConnector::finalizeResizeByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    // The arrow works on copies, so its closures can be placed behind the mode and axis steps when
    // the results are written to `undo` and `redo`.
    UndoClosure lineUndo = undo;
    UndoClosure lineRedo = redo;
    YXDiagramArrow::finalizeResizeByMouse(lineUndo, lineRedo, subjects);
    wrapEditClosures(lineUndo, lineRedo, undo, redo);
    // Wrapped last and therefore run first: flag, mode, axis, then the line's closure.
    // `m_oldVersion` is passed by reference as the target and by value as the state after the
    // edit.
    if (supportsOldVersion())
        wrapFlagClosures(m_oldVersion, m_oldVersionBeforeEdit, m_oldVersion, undo, redo);
}

void YXDiagramConnector::prepareOriginalRectInfo()
{
    YXDiagramArrow::prepareOriginalRectInfo();
    saveEditState();
}

void YXDiagramConnector::finalizeOriginalRectInfo(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    UndoClosure lineUndo = undo;
    UndoClosure lineRedo = redo;
    YXDiagramArrow::finalizeOriginalRectInfo(lineUndo, lineRedo, subjects);
    wrapEditClosures(lineUndo, lineRedo, undo, redo);
}

void YXDiagramConnector::prepareRerouteLine()
{
    m_oldVersionBeforeEdit = m_oldVersion;
    YXDiagramArrow::prepareRerouteLine();
    saveEditState();
}

void YXDiagramConnector::rerouteLineHelper()
{
    m_oldVersion = false;
    // Has to precede the arrow's step, because a path in FixControl is derived from its vertices
    // and not routed.
    m_vertexMode = YXConnectorVertexMode::AutoArrange;
    YXDiagramArrow::rerouteLineHelper();
}

void YXDiagramConnector::finalizeRerouteLine(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    UndoClosure lineUndo = undo;
    UndoClosure lineRedo = redo;
    YXDiagramArrow::finalizeRerouteLine(lineUndo, lineRedo, subjects);
    wrapEditClosures(lineUndo, lineRedo, undo, redo);
    if (supportsOldVersion())
        wrapFlagClosures(m_oldVersion, m_oldVersionBeforeEdit, m_oldVersion, undo, redo);
}

void YXDiagramConnector::scaleRect(RJRect from, RJRect to)
{
    // A change of size fixes the path so that the scaled shape is kept: 100 by 50 to 200 by 50
    // does so, while a move at equal size leaves the mode alone.
    if (from.getSize() != to.getSize())
        m_vertexMode = YXConnectorVertexMode::FixControl;
    // The calls work on a counter, so each disable needs its enable; an early return between them
    // would leave routing switched off.
    disableRecalculatePathEvent();
    YXDiagramArrow::scaleRect(from, to);
    enableRecalculatePathEvent();
}

void YXDiagramConnector::constructUndoObjectJsonHelper(YXUndoCustomUseCase useCase,
                                                       YXUndoObjectJsonWriter& writer)
{
    if (useCase == YXUndoCustomUseCase::ObjectState && supportsOldVersion())
    {
        writer.writeObjectJsonBoolean("OldVersion", m_oldVersion);
        writer.writeObjectJsonBoolean("Visible", isVisible());
    }
    YXDiagramArrow::constructUndoObjectJsonHelper(useCase, writer);
    if (useCase != YXUndoCustomUseCase::ObjectState)
        return;
    // Mode and start axis are written as numbers and only for ObjectState; other use cases store
    // just the arrow's part.
    writer.writeObjectJsonInt("vertexMode", static_cast<int>(m_vertexMode));
    writer.writeObjectJsonInt("startAxis", static_cast<int>(m_startAxis));
}

void YXDiagramConnector::loadFromUndoObjectJsonHelper(YXUndoCustomUseCase useCase,
                                                      YXUndoObjectJsonReader& reader, BLJsonValue* value)
{
    if (useCase != YXUndoCustomUseCase::ObjectState)
    {
        YXDiagramArrow::loadFromUndoObjectJsonHelper(useCase, reader, value);
        return;
    }
    if (supportsOldVersion())
    {
        YXUndoObjectJsonReader::readBool(value, "OldVersion", m_oldVersion);
        // Starts from the current state, and `setVisible` is called only if the value was read, so
        // a snapshot without it leaves the visibility alone.
        bool visible = isVisible();
        if (YXUndoObjectJsonReader::readBool(value, "Visible", visible))
            setVisible(visible);
    }
    int mode = 0;
    // A missing or unknown mode keeps the current one.
    if (YXUndoObjectJsonReader::readInt(value, "vertexMode", mode) && (mode == 0 || mode == 1))
        m_vertexMode = static_cast<YXConnectorVertexMode>(mode);
    int axis = 0;
    if (YXUndoObjectJsonReader::readInt(value, "startAxis", axis))
        m_startAxis = storedAxis(axis);
    // Mode and axis are already loaded at this point, and routing is held off, so the stored
    // vertices are restored as they were and not replaced by a new route.
    disableRecalculatePathEvent();
    YXDiagramArrow::loadFromUndoObjectJsonHelper(useCase, reader, value);
    enableRecalculatePathEvent();
}

void YXDiagramConnector::wrapFlagClosures(bool& flag, bool before, bool after, UndoClosure& undo,
                                          UndoClosure& redo)
{
    // Both closures must be filled, since the wrappers call them unconditionally; otherwise the
    // pair is left as it is.
    if (!undo || !redo)
        return;
    // `inner` holds the previous closure, so the new one does not call itself. The flag is
    // captured by reference, so the closure must not be run after the object is gone. With
    // `before` true, undo returns to old-version mode first and then restores the line.
    undo = [&flag, before, inner = undo]
    {
        flag = before;
        inner();
    };
    redo = [&flag, after, inner = redo]
    {
        flag = after;
        inner();
    };
}
