// YXDiagramLine: drawing a line by mouse, one selection handle per vertex, dragging a vertex (with the
// right-angle, straight-line and 45-degree rules), the vertex commands as undo steps, the finishing steps
// of moves, resizes and scaling, hints and renaming in place.
//
// Undo closures hold vertex lists (in diagram coordinates where the line may move in between) and the
// connections, never selection handles: the handles are rebuilt from the vertices whenever the closures
// run, so an undo after the selection changed finds no stale handle.

#include <libyx/lines/yx_diagram_line.h>

#include <libyx/yx_show_inplace_edit_info.h>
#include <rj/rj_diagram.h>
#include <rj/rj_event.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/geometry/libyx_tools.h>

namespace
{
// Compared with both sides of the new line's rectangle: 10 by 10 counts as a click, 11 by 0 as a
// drag, since one side at the limit is enough.
constexpr int kClickExtent = 11;
// 120 degrees in radians. With the constrain flag, an inner vertex whose angle is smaller snaps to
// a right-angle corner, and a wider one goes onto the straight line between its neighbours.
constexpr double kRightAngleLimit = 2.0943951023931953;
// 45 degrees in radians, the step to which the direction of a constrained end is rounded.
constexpr double kEndAngleStep = 0.7853981633974483;
constexpr unsigned kVertexModifier = 2;
constexpr int kCursorDefault = 0;
constexpr int kCursorHandle = 32;
constexpr int kCursorAddVertex = 47;
constexpr int kCursorRemoveVertex = 48;

// One closure running the present ones of the two, first then second.
YXDiagramObject::UndoClosure inOrder(YXDiagramObject::UndoClosure first, YXDiagramObject::UndoClosure second)
{
    // Both closures are captured by value, so the result outlives the arguments. An empty one is
    // skipped when the result runs, but the result itself is never empty: callers must check
    // beforehand whether there is anything to undo.
    return [first, second]
    {
        if (first)
            first();
        if (second)
            second();
    };
}

// The cast goes through YXDiagramObject first because a base subobject may have another address
// than the full line. Subjects are plain void pointers, so one object has to yield one address
// wherever it is inserted.
void* subjectOf(YXDiagramLine* line)
{
    return static_cast<void*>(static_cast<YXDiagramObject*>(line));
}
} // namespace

// ---- Support queries -------------------------------------------------------------------------------------

bool YXDiagramLine::isSupportSetSize()
{
    return false;
}

bool YXDiagramLine::isSupportMoveSnapToGrid()
{
    return false;
}

// Rectangles pass unchanged because snapping is done per vertex, in selectionHandleDraggingHelper.
// Snapping the rectangle as well would shift vertices that already lie on the grid.
RJRect YXDiagramLine::snapLocalRectToGrid(RJRect rect)
{
    return rect;
}

RJRect YXDiagramLine::snapGlobalRectToGrid(RJRect rect)
{
    return rect;
}

bool YXDiagramLine::supportAdjustVertices()
{
    return true;
}

// The mapping is the identity here. addVertex passes the segment number plus one, so a hit on
// segment 0 inserts at index 1, between the first two vertices.
int YXDiagramLine::getHandleIndexFromSegmentRectIndex(int index)
{
    return index;
}

void YXDiagramLine::initSelectionFrame()
{
    YXDiagramObject::initSelectionFrame();
    // The frame can still be null after the base call. The border is switched off and the vertex
    // handles alone show the selection.
    if (m_selectionFrame)
        m_selectionFrame->setShowBorder(false);
    updateSelectionHandles();
}

// ---- Creation --------------------------------------------------------------------------------------------

void YXDiagramLine::createByMouse(const RJPoint& start, const RJPoint& current)
{
    // The line's origin is read before the vertices change, and both mouse points are made
    // relative to it. With the origin at (100, 50), an adjusted start of (120, 80) is stored as
    // (20, 30).
    const RJRect rect = getGlobalRect(false);
    const RJPoint a = adjustPoint(start);
    const RJPoint b = adjustPoint(current);
    // front() and back() need two separate elements. On an empty list they would be undefined, and
    // with one element the end would overwrite the start.
    if (m_vertices.size() < 2)
        m_vertices.resize(2);
    m_vertices.front() = RJPoint(a.x - rect.x, a.y - rect.y);
    m_vertices.back() = RJPoint(b.x - rect.x, b.y - rect.y);
    handleVerticesOrLineWidthChanged();
}

void YXDiagramLine::finalizeCreateByMouse(bool cancelled)
{
    const RJRect rect = getRect();
    if (!cancelled && rect.width < kClickExtent && rect.height < kClickExtent)
    {
        // A click without a drag still makes a usable line, starting at the click.
        m_vertices = obtainDefaultVertices();
        handleVerticesOrLineWidthChanged();
        setGlobalRect(adjustRect(getGlobalRect(false), nullptr), false);
        invalidate();
    }
    // Runs on every path, also after a cancel, so the line does not stay in its creating state.
    updateIsCreating(false);
}

// ---- Selection handles -----------------------------------------------------------------------------------

void YXDiagramLine::initSelectionHandles()
{
    // Handle i belongs to vertex i. Layout, the connection marks and removeVertex rely on this
    // shared index, so the order must match m_vertices.
    m_selectionHandles.clear();
    for (size_t i = 0; i < m_vertices.size(); ++i)
    {
        auto* handle = new YXDiagramSelectionHandle();
        setupSelectionHandle(handle, static_cast<int>(i));
        m_selectionHandles.push_back(handle);
    }
}

void YXDiagramLine::layoutSelectionHandles(double lineWidth, RJSize size)
{
    // The two lists can differ in length between a vertex change and the rebuilding of the
    // handles. The smaller count keeps the loop inside both.
    const size_t count = std::min(m_selectionHandles.size(), m_vertices.size());
    for (size_t i = 0; i < count; ++i)
    {
        const RJPoint v = m_vertices[i];
        YXDiagramSelectionHandle* handle = m_selectionHandles[i];
        handle->setLineWidth(lineWidth);
        // Centres the handle on its vertex: a size of 8 by 8 at vertex (20, 30) gives a rectangle
        // starting at (16, 26).
        handle->setRect(RJRect(v.x - size.width / 2, v.y - size.height / 2, size.width, size.height));
        handle->setOwnerUnknown(isUnknown());
    }
}

void YXDiagramLine::handleSelectionHandles(const std::vector<RJPoint>& vertices)
{
    // Handles are replaced only when their number no longer fits. A vertex that merely moves keeps
    // its handle object, and just the index information is refreshed below.
    if (m_selectionFrame && m_selectionHandles.size() != vertices.size())
    {
        rebuildSelectionHandles();
        selectionHandlesChanged();
    }
    updateSelectionHandles();
}

void YXDiagramLine::rebuildSelectionHandles()
{
    // Without a frame the line shows no handles, so there is nothing to rebuild. Otherwise the
    // whole frame is set up again and marked for layout, which gives the new handles their
    // positions.
    if (!m_selectionFrame)
        return;
    initSelectionFrame();
    m_selectionFrame->setRequireToVerifyLayout(true);
}

void YXDiagramLine::updateSelectionHandles()
{
    for (size_t i = 0; i < m_selectionHandles.size(); ++i)
        setSelectionHandleIndexInfo(m_selectionHandles[i], static_cast<int>(i));
}

void YXDiagramLine::setSelectionHandleIndexInfo(YXDiagramSelectionHandle* handle, const int& index)
{
    YXDiagramObject::setSelectionHandleIndexInfo(handle, index);
    // A round handle marks a connected vertex. The lookup is by vertex index, so the connection
    // map has to be renumbered before the handles are refreshed; restoreGlobalVertices keeps that
    // order.
    handle->setRound(m_connectedObjectMap.count(index) != 0);
}

void YXDiagramLine::refreshCursorBySelectionHandleIndex(const int&, RJEvent& event)
{
    // The limit of three vertices matches removeVertex, which refuses to go below two. The removal
    // cursor is therefore not shown on a line with just its two ends.
    const bool removes = supportAdjustVertices() && m_vertices.size() >= 3 && event.containsEventKey(kVertexModifier);
    changeCursor(removes ? kCursorRemoveVertex : kCursorHandle, event.getControl());
}

// ---- Dragging a vertex -----------------------------------------------------------------------------------

void YXDiagramLine::selectionHandlePrepareDrag(const int& index)
{
    // Records what the drag is measured against: the neighbours, the starting point and the
    // connected object. Points are kept in global coordinates because the line's own origin can
    // shift while the vertex moves, which would make local ones stale.
    YXDiagramObject::selectionHandlePrepareDrag(index);
    if (index < 0 || static_cast<size_t>(index) >= m_vertices.size())
        return;
    m_isDraggingHandle = true;
    m_dragNeighborPoints.clear();
    const size_t i = static_cast<size_t>(index);
    // The previous neighbour goes in before the next one, and the helper reads them in that order.
    // It also reads the count: two neighbours mean an inner vertex, one means an end.
    if (i > 0)
        m_dragNeighborPoints.push_back(getGlobalPointByObjectPoint(m_vertices[i - 1], false));
    if (i + 1 < m_vertices.size())
        m_dragNeighborPoints.push_back(getGlobalPointByObjectPoint(m_vertices[i + 1], false));
    m_dragOriginPoint = getGlobalPointByObjectPoint(m_vertices[i], false);
    m_isDragVertexConnectable = m_asConnector && obtainConnectableIndexes().count(index) != 0;
    // Kept so that the dragging helper can tell when the end attaches to another object or comes
    // loose.
    m_dragConnectedObject = obtainConnectedObject(index);
}

void YXDiagramLine::selectionHandleDragging(const int& index, const RJPoint& offset, bool constrain)
{
    // The offset counts from the start of the drag, not from the last step. Adding it to the fixed
    // origin keeps snapping and rounding from piling up over many mouse moves.
    selectionHandleDraggingHelper(index, offset, constrain, m_dragOriginPoint);
    handleVerticesOrLineWidthChanged();
}

void YXDiagramLine::selectionHandleDraggingHelper(const int& index, const RJPoint& offset, bool constrain,
                                                  RJPoint origin)
{
    if (index < 0 || static_cast<size_t>(index) >= m_vertices.size())
        return;
    // The grid comes first and the constraint second, so a constrained vertex may end up off the
    // grid.
    RJPoint p = snapGlobalPointToGrid(RJPoint(origin.x + offset.x, origin.y + offset.y));
    if (constrain && m_dragNeighborPoints.size() == 2)
    {
        const RJPoint P = m_dragNeighborPoints[0];
        const RJPoint N = m_dragNeighborPoints[1];
        auto square = [](RJPoint a, RJPoint b)
        {
            const double dx = static_cast<double>(a.x) - b.x;
            const double dy = static_cast<double>(a.y) - b.y;
            return dx * dx + dy * dy;
        };
        // Squared sides of the triangle formed by the dragged point and its neighbours. The law of
        // cosines below turns them into the angle at the dragged point.
        const double a2 = square(p, P);
        const double b2 = square(p, N);
        const double c2 = square(P, N);
        // A point lying on a neighbour has a side of length zero, which would divide by zero
        // below. It is then left unconstrained.
        if (a2 != 0.0 && b2 != 0.0)
        {
            // Rounding can push the quotient slightly beyond 1 or -1, where acos returns NaN; the
            // clamp prevents that.
            const double cosine = std::clamp((a2 + b2 - c2) / (2.0 * std::sqrt(a2) * std::sqrt(b2)), -1.0, 1.0);
            const double angle = std::acos(cosine);
            if (angle < kRightAngleLimit)
            {
                // The two corners that join P and N with one horizontal and one vertical segment;
                // the nearer one wins. With P (0, 0), N (100, 100) and the mouse at (90, 20), the
                // angle is about 110 degrees. The corners are (0, 100) at distance 170 and (100,
                // 0) at distance 30, so the vertex goes to (100, 0).
                const RJPoint c1(P.x, N.y);
                const RJPoint c2p(N.x, P.y);
                p = yxObtainManhattanDistance(c1, p) < yxObtainManhattanDistance(c2p, p) ? c1 : c2p;
            }
            else if (P.x != N.x && P.y != N.y)
            {
                // Neither difference is zero in this branch, so both divisions below are defined.
                const double dx = static_cast<double>(P.x) - N.x;
                const double dy = static_cast<double>(P.y) - N.y;
                // The coordinate along the longer extent is kept and the other one computed, so a
                // step of one pixel changes the result by at most about one pixel. With P (0, 0),
                // N (100, 50) and p (60, 20), x is kept and y becomes 50 + floor(0.4 * -50) = 30.
                if (std::fabs(dx) <= std::fabs(dy))
                    p.x = N.x + static_cast<int>(std::floor((p.y - N.y) / dy * dx));
                else
                    p.y = N.y + static_cast<int>(std::floor((p.x - N.x) / dx * dy));
            }
        }
    }
    else if (constrain && m_dragNeighborPoints.size() == 1)
    {
        const RJPoint Q = m_dragNeighborPoints[0];
        // An end lying exactly on its neighbour has no direction to round, so it stays where it
        // is.
        if (p != Q)
        {
            const double r = yxObtainDistance(Q, p);
            // Rounds the direction from the neighbour to the nearest multiple of 45 degrees and
            // keeps the distance r: a line at 17 degrees becomes horizontal, one at 30 degrees
            // goes to 45.
            const double theta = std::round(std::atan2(static_cast<double>(p.y) - Q.y, static_cast<double>(p.x) - Q.x) /
                                            kEndAngleStep) *
                                 kEndAngleStep;
            p = RJPoint(Q.x + static_cast<int>(std::lround(r * std::cos(theta))),
                        Q.y + static_cast<int>(std::lround(r * std::sin(theta))));
        }
    }
    p = adjustPoint(p);
    RJPoint vertex = getObjectPointByGlobalPoint(p, false);
    // Stored before connectorPointMove, so the line already has its new position during that call,
    // and once more afterwards to take over any change the call makes to the vertex.
    m_vertices[static_cast<size_t>(index)] = vertex;
    if (m_isDragVertexConnectable)
    {
        YXDiagramObject* attached = connectorPointMove(index, m_dragConnectedObject, vertex);
        m_vertices[static_cast<size_t>(index)] = vertex;
        // The connection map is touched only when the attached object differs from the one last
        // seen. Sliding along the same object leaves the entry alone.
        if (attached != m_dragConnectedObject)
        {
            m_dragConnectedObject = attached;
            if (attached)
                addConnectedObjectToMap(attached, index);
            else
                removeConnectedObjectFromMap(index);
        }
    }
}

void YXDiagramLine::selectionHandleEndDrag()
{
    YXDiagramObject::selectionHandleEndDrag();
    // While the flag is set, the key responders of the handles leave the cursor as it is.
    m_isDraggingHandle = false;
}

// ---- Moving, resizing and scaling as an object -----------------------------------------------------------

void YXDiagramLine::restoreGlobalVertices(const std::vector<RJPoint>& globalVertices)
{
    // A line needs both ends, so a shorter list is ignored and the current vertices stay.
    if (globalVertices.size() < 2)
        return;
    // Has to be read before the vertices are replaced. updateIndexMap compares it with the new
    // last index, so that a connection at the end of the line follows that end when vertices are
    // added or removed.
    const int oldLast = obtainConnectorLastIndex();
    m_vertices = obtainLocalVertices(globalVertices);
    updateIndexMap(oldLast, obtainConnectorLastIndex());
    verifyConnectedObjectMap();
    // The two connector calls enclose the geometry update and have to stay on either side of it.
    connectorVerticesBeforeUpdate();
    handleVerticesOrLineWidthChanged();
    connectorVerticesAfterUpdate();
    invalidate();
}

bool YXDiagramLine::makeVertexClosures(const std::vector<RJPoint>& before, const std::vector<RJPoint>& after,
                                       UndoClosure& undo, UndoClosure& redo)
{
    // Unchanged vertices leave undo and redo empty. The finishing steps ignore the return value
    // and test the closures instead.
    if (before == after)
        return false;
    // The closures keep their own copies of the lists, so later edits of the line do not alter
    // what they restore.
    undo = [this, before] { restoreGlobalVertices(before); };
    redo = [this, after] { restoreGlobalVertices(after); };
    return true;
}

void YXDiagramLine::prepareResizeByMouse()
{
    YXDiagramObject::prepareResizeByMouse();
    takeOriginalGlobalVertices();
    if (m_asConnector)
        m_originalConnectedObjectMap = m_connectedObjectMap;
    // Set again by resizeByMouse alone, so a press without any movement records no connection
    // change.
    m_isResizedByMouse = false;
}

void YXDiagramLine::resizeByMouse(const RJPoint& offset, bool constrain)
{
    YXDiagramObject::resizeByMouse(offset, constrain);
    m_isResizedByMouse = true;
}

void YXDiagramLine::finalizeResizeByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    UndoClosure baseUndo;
    UndoClosure baseRedo;
    // The base closures are received here but not passed on: the global vertex lists describe the
    // shape before and after by themselves.
    YXDiagramObject::finalizeResizeByMouse(baseUndo, baseRedo, subjects);
    UndoClosure vertexUndo;
    UndoClosure vertexRedo;
    makeVertexClosures(originalGlobalVertices(), obtainGlobalVertices(m_vertices), vertexUndo, vertexRedo);
    UndoClosure connectionUndo;
    UndoClosure connectionRedo;
    // An end that slid along the object holding it changes where that object keeps it: undo and redo
    // hand it the end where it then is, else the object would move to meet the end it remembers.
    const bool endsMoved = vertexUndo && !(m_originalConnectedObjectMap.empty() && m_connectedObjectMap.empty());
    if (m_asConnector && m_isResizedByMouse && (m_originalConnectedObjectMap != m_connectedObjectMap || endsMoved))
    {
        auto restore = [this](const ConnectionMap& connections)
        {
            // A copy is walked because connectorDisconnect may change the line's own map during
            // the loop.
            const auto current = m_connectedObjectMap;
            for (const auto& [index, object] : current)
                object->connectorDisconnect(this, index);
            clearConnectedObjectsMap();
            for (const auto& [index, object] : connections)
            {
                // The saved index may not exist in the current vertex list; such a connection is
                // skipped.
                if (index < 0 || static_cast<size_t>(index) >= m_vertices.size())
                    continue;
                // Read when the closure runs, not when it is made: the object receives the end at
                // the position the vertex closure has just restored.
                RJPoint point = m_vertices[static_cast<size_t>(index)];
                if (m_convertPointToObjectCallback)
                    point = m_convertPointToObjectCallback(point, object);
                object->connectorConnect(this, index, point);
                addConnectedObjectToMap(object, index);
                connectedObjectHighlightChanged(object);
            }
        };
        const auto before = m_originalConnectedObjectMap;
        const auto after = m_connectedObjectMap;
        connectionUndo = [restore, before] { restore(before); };
        connectionRedo = [restore, after] { restore(after); };
    }
    if (vertexUndo || connectionUndo)
    {
        // Vertices come first in both directions, because restoring a connection reads the vertex
        // position. Either closure may be empty, for instance when only the connection changed.
        undo = inOrder(vertexUndo, connectionUndo);
        redo = inOrder(vertexRedo, connectionRedo);
        subjects.insert(subjectOf(this));
    }
    m_isResizedByMouse = false;
}

void YXDiagramLine::prepareSetRectByKeyDown()
{
    YXDiagramObject::prepareSetRectByKeyDown();
    // Global vertices from before the key move; finalizeSetRectByKeyDown compares against them.
    takeOriginalGlobalVertices();
}

namespace
{
// The finishing step of a key move or a rectangle change: the rectangle's closures around the vertices'.
void combineRectAndVertexClosures(const YXDiagramObject::UndoClosure& rectUndo,
                                  const YXDiagramObject::UndoClosure& rectRedo,
                                  const YXDiagramObject::UndoClosure& vertexUndo,
                                  const YXDiagramObject::UndoClosure& vertexRedo, YXDiagramObject::UndoClosure& undo,
                                  YXDiagramObject::UndoClosure& redo)
{
    // With no change at all, undo and redo stay empty. inOrder would otherwise return a closure
    // that does nothing, and the caller could not tell it from a real step.
    if (!rectUndo && !vertexUndo)
        return;
    // Undo runs in the reverse order of redo: redo sets the rectangle and then the vertices, undo
    // takes back the vertices and then the rectangle.
    undo = inOrder(vertexUndo, rectUndo);
    redo = inOrder(rectRedo, vertexRedo);
}
} // namespace

void YXDiagramLine::finalizeSetRectByKeyDown(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    UndoClosure rectUndo;
    UndoClosure rectRedo;
    YXDiagramObject::finalizeSetRectByKeyDown(rectUndo, rectRedo, subjects);
    UndoClosure vertexUndo;
    UndoClosure vertexRedo;
    makeVertexClosures(originalGlobalVertices(), obtainGlobalVertices(m_vertices), vertexUndo, vertexRedo);
    combineRectAndVertexClosures(rectUndo, rectRedo, vertexUndo, vertexRedo, undo, redo);
}

void YXDiagramLine::prepareOriginalRectInfo()
{
    YXDiagramObject::prepareOriginalRectInfo();
    takeOriginalGlobalVertices();
}

void YXDiagramLine::finalizeOriginalRectInfo(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    // Copied before the base call, so that the comparison at the end does not depend on what that
    // call does with m_originalRect.
    const RJRect saved = m_originalRect;
    UndoClosure rectUndo;
    UndoClosure rectRedo;
    YXDiagramObject::finalizeOriginalRectInfo(rectUndo, rectRedo, subjects);
    UndoClosure vertexUndo;
    UndoClosure vertexRedo;
    makeVertexClosures(originalGlobalVertices(), obtainGlobalVertices(m_vertices), vertexUndo, vertexRedo);
    combineRectAndVertexClosures(rectUndo, rectRedo, vertexUndo, vertexRedo, undo, redo);
    // A changed rectangle also affects the objects involved in the line's connections, so they are
    // added to the subjects of this step.
    if (getGlobalRect(false) != saved)
        obtainMoveInConnectionSubjects(subjects);
}

void YXDiagramLine::scaleRect(RJRect from, RJRect to)
{
    // The base call goes first because the conversion to object coordinates below has to use the
    // line's new position.
    YXDiagramObject::scaleRect(from, to);
    std::vector<RJPoint> vertices;
    // Scaling starts from the saved vertices, not the current ones, so repeated calls during one
    // resize do not add up rounding errors. It relies on takeOriginalGlobalVertices having run
    // before.
    for (const RJPoint& p : originalGlobalVertices())
    {
        // The helper works relative to the rectangle's origin: with from at (10, 10), the global
        // point (50, 20) goes in as (40, 10). The origin of to is added to the result afterwards.
        const RJPoint scaled =
            resizeLocalPointHelper(RJPoint(p.x - from.x, p.y - from.y), from.getSize(), to.getSize());
        vertices.push_back(getObjectPointByGlobalPoint(RJPoint(scaled.x + to.x, scaled.y + to.y), false));
    }
    // Fewer than two saved vertices cannot form a line, so the present shape is kept.
    if (vertices.size() < 2)
        return;
    m_vertices = vertices;
    handleVerticesOrLineWidthChanged();
}

void YXDiagramLine::correctRectHelper(RJRect rect)
{
    // Both the old rectangle and the global vertices must be taken before setGlobalRect moves the
    // line, since scaleRect maps those saved vertices from old to corrected.
    const RJRect old = getGlobalRect(false);
    takeOriginalGlobalVertices();
    const RJRect corrected = adjustRect(getGlobalRectByObjectRect(rect, false), nullptr);
    setGlobalRect(corrected, false);
    scaleRect(old, corrected);
}

void YXDiagramLine::resizeVertexFromOriginalToNewRect(RJPoint point, int index, RJRect oldRect, RJRect newRect)
{
    if (index < 0 || static_cast<size_t>(index) >= m_vertices.size())
        return;
    // The point is global and is scaled like those in scaleRect. Only the one vertex is written
    // and the geometry is not updated, so a caller can treat several vertices and refresh once.
    const RJPoint scaled =
        resizeLocalPointHelper(RJPoint(point.x - oldRect.x, point.y - oldRect.y), oldRect.getSize(), newRect.getSize());
    m_vertices[static_cast<size_t>(index)] =
        getObjectPointByGlobalPoint(RJPoint(scaled.x + newRect.x, scaled.y + newRect.y), false);
}

// ---- Vertex commands -------------------------------------------------------------------------------------

void YXDiagramLine::applyVertexCommand(const std::vector<RJPoint>& vertices, const std::string& actionName)
{
    // Both lists are converted while the line still has its old origin. Applying the command can
    // shift that origin, after which the local list passed in would mean other places.
    const std::vector<RJPoint> before = obtainGlobalVertices(m_vertices);
    const std::vector<RJPoint> after = obtainGlobalVertices(vertices);
    // The first run, undo and redo share this closure, so the three leave the line in the same
    // state for the same list.
    auto apply = [this](const std::vector<RJPoint>& globalVertices)
    {
        restoreGlobalVertices(globalVertices);
        setRequireToVerifyLayout(true);
        selectionHandlesChanged();
        propertyChanged();
    };
    // The command is carried out here; registering comes afterwards and stores just the two
    // directions.
    apply(after);
    registerUndoRedo([apply, before] { apply(before); }, [apply, after] { apply(after); }, actionName,
                     {subjectOf(this)});
}

void YXDiagramLine::addVertex(RJPoint point)
{
    if (m_isLocked || !supportAdjustVertices())
        return;
    // Searches from the last segment to the first, so where the areas of two segments overlap, as
    // near a shared vertex, the later one is split.
    int segment = -1;
    for (int k = static_cast<int>(m_lineSegmentRects.size()) - 1; k >= 0; --k)
    {
        if (ptInLineSegment(RJDoublePoint(point), m_lineSegmentRects[static_cast<size_t>(k)]))
        {
            segment = k;
            break;
        }
    }
    if (segment < 0)
        return;
    const int index = getHandleIndexFromSegmentRectIndex(segment + 1);
    if (index <= 0 || index > static_cast<int>(m_vertices.size()))
        return;
    std::vector<RJPoint> vertices = m_vertices;
    // The point is inserted as it is and therefore has to be in the same local coordinates as
    // m_vertices.
    vertices.insert(vertices.begin() + index, point);
    applyVertexCommand(vertices, "Add Vertex");
}

void YXDiagramLine::removeVertex(int index)
{
    // At least three vertices are required, so two remain. An end may be removed too; its
    // neighbour then becomes the new end.
    if (m_isLocked || !supportAdjustVertices() || m_vertices.size() < 3 || index < 0 ||
        static_cast<size_t>(index) >= m_vertices.size())
        return;
    // The highlight is released first, while the handle still stands at this index. Applying the
    // command changes the number of vertices and with it the set of handles.
    if (static_cast<size_t>(index) < m_selectionHandles.size())
        removeHighlightSrc(YXDiagramObjectHighlightMode::Default, m_selectionHandles[static_cast<size_t>(index)]);
    std::vector<RJPoint> vertices = m_vertices;
    vertices.erase(vertices.begin() + index);
    applyVertexCommand(vertices, "Remove Vertex");
}

void YXDiagramLine::removeAllVertices()
{
    if (m_isLocked || m_vertices.size() < 3)
        return;
    // Keeps just the two ends, so the line becomes a single straight connection between them.
    applyVertexCommand({m_vertices.front(), m_vertices.back()}, "Remove All Vertices");
}

// ---- Input responders ------------------------------------------------------------------------------------

bool YXDiagramLine::customMouseMoveResponder(RJEvent event)
{
    if (!m_isLocked && getSelected() && supportAdjustVertices() && event.containsEventKey(kVertexModifier))
    {
        changeCursor(kCursorAddVertex, event.getControl());
        return true;
    }
    return YXDiagramObject::customMouseMoveResponder(event);
}

bool YXDiagramLine::customMouseDownResponder(RJEvent event)
{
    if (!m_isLocked && getSelected() && supportAdjustVertices() && event.containsEventKey(kVertexModifier))
    {
        // Point and control are copied out of the event because the posted action runs later.
        const RJPoint point = event.getMousePoint();
        RJControl* control = event.getControl();
        event.postAction(
            [this, point, control, alive = obtainLifeToken()]
            {
                // The line may be gone by the time the action runs. The token is held by the
                // action itself and has to be checked before any member is used.
                if (!*alive)
                    return;
                addVertex(point);
                changeCursor(kCursorRemoveVertex, control);
            });
        return true;
    }
    return YXDiagramObject::customMouseDownResponder(event);
}

bool YXDiagramLine::customKeyDownResponder(RJEvent event)
{
    // The line itself must be a source of the highlight. With the mouse on a handle,
    // selectionHandleKeyDownResponder chooses the cursor.
    if (!m_isLocked && getSelected() && getHighlighted() && supportAdjustVertices() &&
        event.containsEventKey(kVertexModifier) && containHighlightSrc(YXDiagramObjectHighlightMode::Default, this))
    {
        changeCursor(kCursorAddVertex, event.getControl());
        return true;
    }
    return YXDiagramObject::customKeyDownResponder(event);
}

bool YXDiagramLine::customKeyUpResponder(RJEvent event)
{
    if (!m_isLocked && getSelected() && getHighlighted() && supportAdjustVertices() &&
        !event.containsEventKey(kVertexModifier) && containHighlightSrc(YXDiagramObjectHighlightMode::Default, this))
    {
        changeCursor(kCursorDefault, event.getControl());
        return true;
    }
    return YXDiagramObject::customKeyUpResponder(event);
}

bool YXDiagramLine::selectionHandleMouseDownResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    if (handle && !m_isLocked && supportAdjustVertices() && m_vertices.size() >= 3 &&
        event.containsEventKey(kVertexModifier))
    {
        // The mouse point is relative to the handle, and removing the vertex can replace that
        // handle. Point and index are therefore taken now, with the point in the parent's
        // coordinates, and the handle is not captured.
        RJObject* parent = getParent();
        const RJPoint point = parent ? handle->translatePointToParent(event.getMousePoint(), parent) : event.getMousePoint();
        const int index = handle->getIndex();
        RJControl* control = event.getControl();
        event.postAction(
            [this, point, index, control, alive = obtainLifeToken()]
            {
                if (!*alive)
                    return;
                removeVertex(index);
                // The handles lie in the frame, which covers the line: their rectangles are offset by the
                // line's origin in the parent's coordinates.
                const RJRect lineRect = getRect();
                // The cursor is worked out after the removal, from the handles then present.
                // Another handle under the mouse wins over the line's rectangle, and outside both
                // the default cursor returns.
                int cursor = kCursorDefault;
                for (YXDiagramSelectionHandle* h : m_selectionHandles)
                {
                    RJRect r = h->getRect();
                    r.x += lineRect.x;
                    r.y += lineRect.y;
                    if (rjPointInRect(point, r))
                        cursor = kCursorRemoveVertex;
                }
                if (cursor == kCursorDefault && rjPointInRect(point, lineRect))
                    cursor = kCursorAddVertex;
                changeCursor(cursor, control);
            });
        return true;
    }
    return YXDiagramObject::selectionHandleMouseDownResponder(handle, event);
}

bool YXDiagramLine::selectionHandleKeyDownResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    // Skipped during a drag, so pressing the modifier then does not change the cursor.
    if (handle && supportAdjustVertices() && !handle->isLocked() && !m_isDraggingHandle &&
        event.containsEventKey(kVertexModifier) && rjPointInRect(event.getMousePoint(), handle->getBoundingRect()))
    {
        int index = handle->getIndex();
        refreshCursorBySelectionHandleIndex(index, event);
        return true;
    }
    return YXDiagramObject::selectionHandleKeyDownResponder(handle, event);
}

bool YXDiagramLine::selectionHandleKeyUpResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    if (handle && supportAdjustVertices() && !handle->isLocked() && !m_isDraggingHandle &&
        !event.containsEventKey(kVertexModifier) && rjPointInRect(event.getMousePoint(), handle->getBoundingRect()))
    {
        int index = handle->getIndex();
        refreshCursorBySelectionHandleIndex(index, event);
        return true;
    }
    return YXDiagramObject::selectionHandleKeyUpResponder(handle, event);
}

// ---- Hints -----------------------------------------------------------------------------------------------

bool YXDiagramLine::shouldTriggerShowHint(RJEvent)
{
    return true;
}

bool YXDiagramLine::shouldTriggerShowSelectionHandleHint(const int&, RJEvent event)
{
    return event.getType() == 2 || event.getType() == 6;
}

bool YXDiagramLine::customShowHintInfo(RJHintInfo& info)
{
    info.text = getName();
    return true;
}

void YXDiagramLine::customShowSelectionHandleHintInfo(const int& index, RJHintInfo& info)
{
    if (index < 0 || static_cast<size_t>(index) >= m_vertices.size())
        return;
    const RJPoint p = getGlobalPointByObjectPoint(m_vertices[static_cast<size_t>(index)], true);
    info.text = "x:" + std::to_string(p.x) + " y:" + std::to_string(p.y);
}

// ---- Renaming in place -----------------------------------------------------------------------------------

void YXDiagramLine::onClick(RJEvent event)
{
    // Of the whole line, only the area of the name reacts to a single click, and only while the
    // name is shown.
    if (m_isLocked || !m_showName || !rjPointInRect(event.getMousePoint(), m_infoRects))
        return;
    RJControl* control = event.getControl();
    event.postAction(
        [this, control, alive = obtainLifeToken()]
        {
            if (*alive)
                initEdit(control);
        });
}

void YXDiagramLine::onDoubleClick(RJEvent event)
{
    // No test of the mouse position here: a double click anywhere on the line starts renaming.
    // initEdit still declines when the name is hidden.
    if (!isRenamable())
        return;
    RJControl* control = event.getControl();
    event.postAction(
        [this, control, alive = obtainLifeToken()]
        {
            if (*alive)
                initEdit(control);
        });
}

void YXDiagramLine::inplaceEditRename(RJControl* control)
{
    initEdit(control);
}

void YXDiagramLine::initEdit(RJControl* control)
{
    if (!m_showName)
        return;
    // info receives bare character pointers, so this local string has to live until
    // showInplaceEdit returns; text.c_str() on a temporary would dangle.
    const std::string text = getName();
    YXShowInplaceEditInfo info;
    info.text = text.c_str();
    const RJFont& font = m_textProperty.font;
    info.fontName = font.fontName.c_str();
    info.fontSize = static_cast<int32_t>(font.fontSize);
    info.isBold = font.bold;
    info.isItalic = font.italic;
    info.textColor = RJColor(0, 0, 0, 1.0);
    info.backgroundColor = RJColor(255, 255, 255, 1.0);
    info.textSetting = m_textProperty.verticalAlignment;
    RJRect rect = m_infoRects;
    // The width follows the measured name, while position and height come from the information
    // area.
    rect.width = obtainNameRectSize(text).width;
    showInplaceEdit(info, control, rect);
}

void YXDiagramLine::inplaceEditObtainRect(std::string text, RJRect& rect)
{
    rect = obtainNameRectFromInfoRects(m_infoRects);
    // Measured from the text passed in, not from the stored name, so the editor can grow with what
    // is being typed.
    rect.width = obtainNameRectSize(text).width;
}

void YXDiagramLine::inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                                          bool registerUndo)
{
    // Comes before the checks, so the editor also closes on a cancel or a blank name.
    hideInplaceEdit(false);
    if (action == YXInplaceEditUpdateTextActionType::Cancel)
        return;
    // An empty text counts as blank too, because all_of is true for an empty range; the old name
    // then stays. The unsigned char parameter matters for bytes above 127, for which isspace is
    // undefined when they arrive as negative values.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank)
        return;
    // Stored as typed.
    setPropertyValueString(YXProperty::ObjectName, text, registerUndo, false);
    if (!registerUndo)
        nameChanged();
}
