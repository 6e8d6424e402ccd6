// Align and distribute the selection, the position update both apply, the correction of a proposed
// rectangle, and the menu's ready alignment and distribution functions.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/iyx_diagram_delegate.h>

#include <libyx/canvas/yx_diagram_alignment.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/geometry/libyx_tools.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <unordered_map>

namespace
{
constexpr long long kLockHighlightMilliseconds = 800;

// The selected objects that may move, with their rectangles (diagram coordinates), their union, the
// step's subjects and the objects that refused (with what made them refuse).
struct MovableObjects
{
    YXDiagram::ObjectRectList before;
    RJRect united;
    std::unordered_set<void*> subjects;
    std::set<YXDiagramObject*> blockers;
};

MovableObjects collectMovableObjects(const std::set<YXDiagramObject*>& selection)
{
    MovableObjects movable;
    for (YXDiagramObject* object : selection)
    {
        if (!object->requestMoveInConnection(&movable.blockers))
            continue;
        const RJRect rect = object->getGlobalRect(false);
        // An empty rectangle is neutral in a union, so the start (0, 0, 0, 0) adds nothing.
        movable.united = rjUnionRect(movable.united, rect);
        movable.before.emplace_back(object, rect);
        object->obtainMoveInConnectionSubjects(movable.subjects);
    }
    return movable;
}

int saturate(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

RJPoint alignLeft(RJRect o, RJRect u)
{
    return RJPoint(u.x, o.y);
}
RJPoint alignCenter(RJRect o, RJRect u)
{
    return RJPoint(u.x + (u.width - o.width) / 2, o.y);
}
RJPoint alignRight(RJRect o, RJRect u)
{
    return RJPoint(u.x + u.width - o.width, o.y);
}
RJPoint alignTop(RJRect o, RJRect u)
{
    return RJPoint(o.x, u.y);
}
RJPoint alignMiddle(RJRect o, RJRect u)
{
    return RJPoint(o.x, u.y + (u.height - o.height) / 2);
}
RJPoint alignBottom(RJRect o, RJRect u)
{
    return RJPoint(o.x, u.y + u.height - o.height);
}
} // namespace

const std::array<YXAlignmentItem, 6>& yxObtainAlignmentItems()
{
    static const std::array<YXAlignmentItem, 6> items = {{
        {"Align Left", &alignLeft},
        {"Align Center", &alignCenter},
        {"Align Right", &alignRight},
        {"Align Top", &alignTop},
        {"Align Middle", &alignMiddle},
        {"Align Bottom", &alignBottom},
    }};
    return items;
}

const std::array<YXDistributionItem, 2>& yxObtainDistributionItems()
{
    static const std::array<YXDistributionItem, 2> items = {{
        {"Horizontal", [](RJPoint origin) { return origin.x; }, [](RJSize size) { return size.width; },
         [](RJPoint origin, int value) { return RJPoint(value, origin.y); }},
        {"Vertical", [](RJPoint origin) { return origin.y; }, [](RJSize size) { return size.height; },
         [](RJPoint origin, int value) { return RJPoint(origin.x, value); }},
    }};
    return items;
}

void YXDiagram::alignSelectedObjects(std::function<RJPoint(RJRect, RJRect)> alignment)
{
    if (!alignment)
        return;
    settleBeforeStep();
    MovableObjects movable = collectMovableObjects(m_selection->objects());
    showHighlightLock(movable.blockers, kLockHighlightMilliseconds);
    if (movable.before.size() < 2)
        return;
    ObjectRectList after;
    for (const auto& [object, rect] : movable.before)
    {
        const RJRect proposed(alignment(rect, movable.united), rect.getSize());
        after.emplace_back(object, adjustObjectRect(proposed, object, {}));
    }
    updateObjectRects(after);
    registerUndoRedo([this, before = movable.before]() { updateObjectRects(before); },
                     [this, after]() { updateObjectRects(after); }, "Align Selected Objects", movable.subjects);
}

void YXDiagram::distributeSelectedObjects(std::function<int(RJPoint)> coordinate,
                                          std::function<int(RJSize)> extent,
                                          std::function<RJPoint(RJPoint, int)> replace)
{
    if (!coordinate || !extent || !replace)
        return;
    settleBeforeStep();
    MovableObjects movable = collectMovableObjects(m_selection->objects());
    showHighlightLock(movable.blockers, kLockHighlightMilliseconds);
    ObjectRectList& before = movable.before;
    const size_t count = before.size();
    if (count < 3)
        return;
    // Objects at the same coordinate keep their diagram order (back-most first), never the order of their
    // addresses that the selection set has: which of them stays first or last, and so where the others
    // go, must not change from one run to the next.
    std::set<YXDiagramObject*> movedObjects;
    for (const auto& entry : before)
        movedObjects.insert(entry.first);
    std::unordered_map<YXDiagramObject*, size_t> rank;
    for (YXDiagramObject* object : getOrderedDiagramObjects(movedObjects, true))
        rank.emplace(object, rank.size());
    std::sort(before.begin(), before.end(),
              [&coordinate, &rank](const auto& a, const auto& b)
              {
                  const int ca = coordinate(a.second.getOrigin());
                  const int cb = coordinate(b.second.getOrigin());
                  return ca != cb ? ca < cb : rank.at(a.first) < rank.at(b.first);
              });

    // In 64 bits: many large extents must not overflow the sum.
    int64_t total = 0;
    for (const auto& entry : before)
        total += extent(entry.second.getSize());
    int64_t space = extent(movable.united.getSize()) - total;
    // When the extents add up to more than the union spans, the centres are spaced instead of the edges.
    const bool overlap = space < 0;
    if (overlap)
    {
        const RJRect& first = before.front().second;
        const RJRect& last = before.back().second;
        space = (int64_t(coordinate(last.getOrigin())) + extent(last.getSize()) / 2) -
                (int64_t(coordinate(first.getOrigin())) + extent(first.getSize()) / 2);
    }
    const int64_t gaps = static_cast<int64_t>(count) - 1;
    const int64_t step = space / gaps;
    const int64_t rest = space - step * gaps;

    ObjectRectList after;
    RJRect previous = before.front().second;
    // The first and the last object keep their places; each next one is placed from where the previous
    // one really ended up after its correction.
    for (size_t i = 1; i + 1 < count; ++i)
    {
        auto [object, current] = before[i];
        int64_t gap = static_cast<int64_t>(i) <= rest ? step + 1 : step;
        if (overlap)
            gap -= (int64_t(extent(current.getSize())) + extent(previous.getSize())) / 2;
        const int64_t value = int64_t(coordinate(previous.getOrigin())) + extent(previous.getSize()) + gap;
        const RJRect proposed(replace(current.getOrigin(), saturate(value)), current.getSize());
        const RJRect corrected = adjustObjectRect(proposed, object, {});
        after.emplace_back(object, corrected);
        previous = corrected;
    }
    updateObjectRects(after);
    registerUndoRedo([this, before]() { updateObjectRects(before); }, [this, after]() { updateObjectRects(after); },
                     "Distribute Selected Objects", movable.subjects);
}

void YXDiagram::updateObjectRects(const ObjectRectList& rects)
{
    for (const auto& entry : rects)
        entry.first->beginUpdateObjectOrigin();
    for (const auto& [object, rect] : rects)
    {
        if (!object->shouldUpdateObjectOrigin())
            continue;
        object->invalidate();
        object->setGlobalRect(rect, false);
        object->invalidate();
    }
    for (const auto& entry : rects)
        entry.first->updatePositionInConnection();
    for (const auto& entry : rects)
        entry.first->endUpdateObjectOrigin();
    flushDirtyRect();
    dispatchPropertyChangedEvent();
}

void YXDiagram::dispatchPropertyChangedEvent()
{
    if (m_delegate)
        m_delegate->propertyChanged();
}

RJRect YXDiagram::adjustObjectRect(RJRect rect, YXDiagramObject* object, const ConstraintCallback& callback)
{
    std::map<YXConstraintRect, RJRect> rects;
    std::map<YXConstraintSize, RJSize> sizes;
    std::map<YXConstraintPosition, YXPosition> positions;
    // The nearest container that limits its members; an object changing its container is limited by the
    // diagram alone.
    RJRect maximum = getContentRect();
    if (object && !object->isParentChanging())
    {
        for (RJObject* ancestor = object->getParent(); ancestor && ancestor != this;
             ancestor = ancestor->getParent())
        {
            RJRect limit;
            auto* container = dynamic_cast<YXDiagramObject*>(ancestor);
            if (container && container->applyMaximumRectToChild(limit))
            {
                maximum = limit;
                break;
            }
        }
    }
    rects[YXConstraintRect::Maximum] = maximum;
    YXWorkspace* workspace = getWorkspace();
    const bool snap = workspace && workspace->getIsSnapToGrid();
    if (snap)
        sizes[YXConstraintSize::Grid] = RJSize(10, 10);
    if (callback)
        callback(snap, rects, sizes, positions);
    return yxAdjustObjectRect(rect, rects, sizes, positions, positions.count(YXConstraintPosition::Handle) != 0);
}
