/*
 * Walks a diagram's object lists to record rectangles and line vertices, and supplies the spacing,
 * rounding and line-spreading arithmetic a layout run needs. Recording goes from the top-level
 * list through recordWithMembers, which recurses into layers and groups while recordObject files
 * each object in one of two lists; both lists are appended to, not cleared. The separation and run
 * count stay at 60 and 50 until autoLayout stores the mapped values, so read them after that call.
 * resetSizesOf is the one step here that changes objects.
 */
#include <libyx/layout/yx_auto_layout.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>
#include <cstdlib>

bool YXAutoLayout::isAutoLayoutObject(YXDiagramObject* object)
{
    if (!object)
        return false;
    const YXDiagramObjectType type = object->getObjectType();
    return type == YXDiagramObjectType::Table || type == YXDiagramObjectType::View ||
           type == YXDiagramObjectType::Function;
}

void YXAutoLayout::recordObject(YXDiagramObject* object, std::vector<YXDiagramObjectSetRectInfo>& objectRects,
                                std::vector<YXDiagramLineSetVerticesInfo>& lineVertices, RJObject* container)
{
    // Lines are told apart first because they are restored by vertices, not by rectangle; an
    // object lands in exactly one of the two lists.
    if (auto* line = dynamic_cast<YXDiagramLine*>(object))
    {
        YXDiagramLineSetVerticesInfo info;
        info.line = line;
        info.vertices = line->getGlobalPointsByObjectPoints(line->m_vertices, false);
        info.container = container;
        // The axis and vertex mode exist on connectors only; for other lines the record keeps its
        // initial values.
        if (auto* connector = dynamic_cast<YXDiagramConnector*>(line))
        {
            info.startAxis = static_cast<int32_t>(connector->m_startAxis);
            info.vertexMode = static_cast<int32_t>(connector->m_vertexMode);
        }
        lineVertices.push_back(std::move(info));
        return;
    }
    YXDiagramObjectSetRectInfo info;
    info.object = object;
    info.rect = object->getRect();
    info.container = container;
    objectRects.push_back(info);
}

void YXAutoLayout::obtainDiagramAndObjectInfo(YXDiagramSizeInfo& sizeInfo,
                                              std::vector<YXDiagramObjectSetRectInfo>& objectRects,
                                              std::vector<YXDiagramLineSetVerticesInfo>& lineVertices)
{
    sizeInfo.rect = m_diagram->getRect();
    sizeInfo.pages = m_diagram->getPagesSize();
    const int count = m_diagram->obtainObjectListCount(nullptr, false);
    for (int i = 0; i < count; ++i)
    {
        YXDiagramObject* object = m_diagram->obtainObjectListObject(nullptr, i, false);
        if (!object)
            continue;
        recordWithMembers(object, objectRects, lineVertices);
    }
}

void YXAutoLayout::recordWithMembers(YXDiagramObject* object, std::vector<YXDiagramObjectSetRectInfo>& objectRects,
                                     std::vector<YXDiagramLineSetVerticesInfo>& lineVertices)
{
    // The search starts at the parent, so a layer is not its own container, and a member of a
    // group inside a layer still gets that layer.
    RJObject* layer = yxObtainParentOfType<YXDiagramLayer>(object);
    recordObject(object, objectRects, lineVertices, layer ? layer : m_diagram);
    const YXDiagramObjectType type = object->getObjectType();
    if (type != YXDiagramObjectType::Layer && type != YXDiagramObjectType::Group)
        return;
    // Members of groups too: a layout of a selection redraws the lines inside groups, and undo has to
    // give them back their own vertices.
    object->forEachRawChildren(
        [&](YXDiagramObject* member)
        {
            if (member)
                recordWithMembers(member, objectRects, lineVertices);
        },
        false);
}

int YXAutoLayout::separationForSpacing(int spacing)
{
    // Spacing 2 gives 80 and 7 gives 180; spacing 1 falls to the default 60, which is also what
    // the formula would yield.
    return spacing >= 2 && spacing <= 7 ? 40 + 20 * spacing : 60;
}

// A level outside 1 to 5 runs like level 3.
int YXAutoLayout::subgraphRunsForLevel(int level)
{
    switch (level)
    {
    case 1:
        return 1;
    case 2:
        return 10;
    case 3:
        return 50;
    case 4:
        return 200;
    case 5:
        return 1000;
    default:
        return 50;
    }
}

bool YXAutoLayout::autoLayout(bool, bool, int spacing, int level, bool)
{
    m_separation = separationForSpacing(spacing);
    m_subgraphRuns = subgraphRunsForLevel(level);
    return true;
}

RJPoint YXAutoLayout::obtainPointInsideMargin(RJPoint point)
{
    return RJPoint(std::max(point.x, 10), std::max(point.y, 10));
}

RJSize YXAutoLayout::obtainSizeRoundedUpToGrid(RJSize size)
{
    auto up = [](int value)
    {
        // The remainder takes the sign of the value: 41 leaves 1 and becomes 50, while -7 leaves
        // -7 and becomes 0.
        const int rest = value % 10;
        if (rest == 0)
            return value;
        // Toward the next multiple above (also for a negative value).
        return rest > 0 ? value - rest + 10 : value - rest;
    };
    return RJSize(up(size.width), up(size.height));
}

void YXAutoLayout::obtainSpreadLinePoints(const std::vector<RJPoint>& points, int count, int index,
                                          std::vector<RJPoint>& result)
{
    const size_t m = points.size();
    // Returning here for a count of 0 also keeps the division below from dividing by zero.
    if (count <= 1 || m < 2)
    {
        result.insert(result.end(), points.begin(), points.end());
        return;
    }
    // Offsets are symmetric and stay under 30 units: two lines get 15 and -15, four get 22, 7, -7
    // and -22, as the cast truncates toward zero.
    const int d = static_cast<int>(((count - 1) / 2.0 - index) / count * 60.0);
    const int a = std::abs(d);
    for (size_t k = 0; k < m; ++k)
    {
        const RJPoint p = points[k];
        if (k == 0)
        {
            if (p.x == points[1].x)
                result.emplace_back(p.x + d, p.y);
            else if (p.y == points[1].y)
                result.emplace_back(p.x, p.y + d);
            else
                result.push_back(p);
            continue;
        }
        // The previous moved point tells to which side this line was shifted, so a corner must be
        // computed after its predecessor; the distance `a` has no sign of its own.
        const RJPoint q = result.back();
        const RJPoint prev = points[k - 1];
        if (k == m - 1)
        {
            if (p.x == prev.x)
                result.emplace_back(q.x, p.y);
            else if (p.y == prev.y)
                result.emplace_back(p.x, q.y);
            else
                result.push_back(p);
            continue;
        }
        const RJPoint next = points[k + 1];
        // Corners move diagonally by `a` on both axes, which keeps the segments orthogonal. For
        // (0,0), (100,0), (100,100) with count 2, index 0 gives (0,15), (85,15), (85,100) and
        // index 1 gives (0,-15), (115,-15), (115,100). A corner not level with its predecessor is
        // treated as the end of a vertical segment.
        if (p.y == prev.y)
        {
            const bool firstKind = (prev.x > p.x && next.y > prev.y) || (prev.x < p.x && next.y < prev.y);
            if (firstKind)
                result.push_back(prev.y <= q.y ? RJPoint(p.x + a, p.y + a) : RJPoint(p.x - a, p.y - a));
            else
                result.push_back(prev.y > q.y ? RJPoint(p.x + a, p.y - a) : RJPoint(p.x - a, p.y + a));
        }
        else
        {
            const bool firstKind = (prev.y > p.y && next.x < p.x) || (prev.y < p.y && next.x > p.x);
            if (firstKind)
                result.push_back(prev.x > q.x ? RJPoint(p.x - a, p.y + a) : RJPoint(p.x + a, p.y - a));
            else
                result.push_back(prev.x > q.x ? RJPoint(p.x - a, p.y - a) : RJPoint(p.x + a, p.y + a));
        }
    }
}

void YXAutoLayout::collectAllLines(YXDiagramObject* parent, std::vector<YXDiagramObject*>& lines)
{
    // The count is read again before each comparison: the list is the diagram's, not a copy.
    for (int i = 0; i < m_diagram->obtainObjectListCount(parent, false); ++i)
    {
        YXDiagramObject* object = m_diagram->obtainObjectListObject(parent, i, false);
        if (!object)
            continue;
        const YXDiagramObjectType type = object->getObjectType();
        if (type == YXDiagramObjectType::Layer || type == YXDiagramObjectType::Group)
            collectAllLines(object, lines);
        else if (dynamic_cast<YXDiagramLine*>(object))
            lines.push_back(object);
    }
}

void YXAutoLayout::resetSizesOf(const std::vector<YXDiagramObject*>& objects)
{
    for (YXDiagramObject* object : objects)
    {
        // The type test comes first because it also rejects null, before isLocked is called.
        if (!isAutoLayoutObject(object) || object->isLocked())
            continue;
        const RJRect current = object->getRect();
        // The automatic size is measured at the default size; this first step is not repainted.
        object->setRect(RJRect(current.getOrigin(), object->obtainDefaultSize()));
        object->layout();
        // The corner is read again after layout(), and the size comes from the laid-out content:
        // corner (3, 25) with automatic size 123 x 58 becomes (10, 25) with 130 x 60.
        const RJRect sized(obtainPointInsideMargin(object->getRect().getOrigin()),
                           obtainSizeRoundedUpToGrid(object->obtainAutoSize()));
        object->invalidate();
        object->setRect(sized);
        object->invalidate();
    }
}
