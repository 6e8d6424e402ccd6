// The group's size, scaling, moves and resizes, and its answers towards connectors: each runs on the
// group and then reaches its members.

#include <libyx/shapes/yx_diagram_group.h>

#include <algorithm>

#include <libyx/shapes/yx_container_members.h>

// ---- Size and scaling ----

RJSize YXDiagramGroup::obtainMinimumSize()
{
    // The result is the largest member minimum on each axis, taken separately, and never less than
    // 30 by 30. Member minimums of 50 by 20 and 40 by 60 give 50 by 60. Positions and gaps between
    // members play no part, so scaleRect() still checks each member against its own minimum.
    RJSize minimum(30, 30);
    for (YXDiagramObject* member : m_members)
    {
        const RJSize own = member->obtainMinimumSize();
        minimum.width = std::max(minimum.width, own.width);
        minimum.height = std::max(minimum.height, own.height);
    }
    return minimum;
}

bool YXDiagramGroup::isSupportSizeToFit()
{
    return false;
}

bool YXDiagramGroup::isFocusable()
{
    return false;
}

// Adds no points, neither the group's own nor its members', and leaves what the caller already
// collected.
void YXDiagramGroup::obtainSnapshotPts(std::vector<RJPoint>&) {}

// Carries every member from its place in one group rect to the matching place in another. It
// starts from each member's getOriginalRect() and not from its present rect, so repeated calls
// during one drag do not pile up rounding, as long as the original rects stay as they were at the
// start.
void YXDiagramGroup::scaleRect(RJRect from, RJRect to)
{
    for (YXDiagramObject* member : m_members)
    {
        const RJRect original = member->getOriginalRect();
        // Both corners go through the helper and the size is their difference. Two members that
        // share a corner point therefore still share it afterwards, which scaling widths and
        // heights on their own would not ensure.
        const RJPoint topLeft = resizeLocalPointHelper(RJPoint(original.x - from.x, original.y - from.y),
                                                       from.getSize(), to.getSize());
        const RJPoint bottomRight = resizeLocalPointHelper(
            RJPoint(original.x + original.width - from.x, original.y + original.height - from.y),
            from.getSize(), to.getSize());
        RJRect scaled(to.x + topLeft.x, to.y + topLeft.y, bottomRight.x - topLeft.x,
                      bottomRight.y - topLeft.y);
        // Below its minimum a member keeps its right (bottom) edge and grows the other way ...
        const RJSize minimum = member->obtainMinimumSize();
        if (scaled.width < minimum.width)
        {
            // A member scaled to x 100 and width 20 with a minimum width of 50 becomes x 70 and
            // width 50, so its right edge stays at 120.
            scaled.x -= minimum.width - scaled.width;
            scaled.width = minimum.width;
        }
        if (scaled.height < minimum.height)
        {
            scaled.y -= minimum.height - scaled.height;
            scaled.height = minimum.height;
        }
        // ... but never starts before the group's new top-left corner.
        scaled.x = std::max(scaled.x, to.x);
        // The clamp shifts the rect without narrowing it, so here the far edge gives way: x 70 and
        // width 50 against a group starting at 90 becomes 90 to 140. It has to follow the minimum
        // step, which is what can push a member out to the left or top.
        scaled.y = std::max(scaled.y, to.y);
        member->setGlobalRect(scaled, false);
        // A member that is itself a group passes the same change on to its own members. It must
        // get the rect it had before scaling, paired with the final clamped one, or its members
        // would end up scaled to a rect it does not have.
        member->scaleRect(original, scaled);
    }
    // Runs once after the loop, when all members have their new rects; childObjectRectChanged()
    // does the same after a single member's change.
    handleDefaultRect();
}

void YXDiagramGroup::setPropertyValueIntInternal(YXProperty property, int value)
{
    YXDiagramObject::setPropertyValueIntInternal(property, value);
    if (property != YXProperty::ObjectSizeWidth && property != YXProperty::ObjectSizeHeight)
        return;
    // The base call above has already applied the new width or height, so the current global rect
    // is the target. The original rect must still be the one from before the change, otherwise the
    // members would not be scaled.
    scaleRect(getOriginalRect(), getGlobalRect(false));
    invalidate();
}

void YXDiagramGroup::obtainRelatedObjectsToSave(
    YXProperty property, std::map<YXUndoCustomUseCase, std::set<YXPropertyUndoObject*>>& objects)
{
    YXDiagramObject::obtainRelatedObjectsToSave(property, objects);
    if (property != YXProperty::ObjectSizeWidth && property != YXProperty::ObjectSizeHeight)
        return;
    // An entry that exists already, whether from the caller or from the base call above, is left
    // untouched and the members are not added. Otherwise the lookup below creates the entry, even
    // for a group with no members.
    if (objects.count(YXUndoCustomUseCase::RelatedObject))
        return;
    std::set<YXPropertyUndoObject*>& related = objects[YXUndoCustomUseCase::RelatedObject];
    for (YXDiagramObject* member : m_members)
        related.insert(member);
}

void YXDiagramGroup::obtainSubjectsToSaveForPropertyUseCase(YXProperty property, Subjects& subjects)
{
    YXDiagramObject::obtainSubjectsToSaveForPropertyUseCase(property, subjects);
    yx_container::memberSubjectsForProperty(m_members, property, subjects);
}

void YXDiagramGroup::objectRectChanged()
{
    YXDiagramObject::objectRectChanged();
    // The members' frames and connections follow; their calls must not refit the group meanwhile.
    disableRectChangedEvent();
    for (YXDiagramObject* member : m_members)
        member->objectRectChanged();
    // Has to be reached on every way out of the loop: an early return between the two calls would
    // leave the event disabled.
    enableRectChangedEvent();
}

// This is the refit that objectRectChanged() holds off while it goes through the members itself.
void YXDiagramGroup::childObjectRectChanged(YXDiagramObject* child)
{
    YXDiagramObject::childObjectRectChanged(child);
    handleDefaultRect();
}

// ---- Moves and resizes ----

using yx_container::forMembersBackward;

// The group prepares itself first and then its members, so that each member has its own starting
// state when finalizeMoveByMouse() later gathers the undo and redo steps. The other prepare
// methods below follow the same order.
void YXDiagramGroup::prepareMoveByMouse()
{
    YXDiagramObject::prepareMoveByMouse();
    forMembersBackward(m_members, [](YXDiagramObject* member) { member->prepareMoveByMouse(); });
}

void YXDiagramGroup::prepareResizeByMouse()
{
    YXDiagramObject::prepareResizeByMouse();
    forMembersBackward(m_members, [](YXDiagramObject* member) { member->prepareResizeByMouse(); });
}

void YXDiagramGroup::prepareSetRectByKeyDown()
{
    YXDiagramObject::prepareSetRectByKeyDown();
    forMembersBackward(m_members, [](YXDiagramObject* member) { member->prepareSetRectByKeyDown(); });
}

// scaleRect() reads getOriginalRect() of the group and of each member, so both have to be prepared
// at the same moment. A member left out would be scaled from an outdated rect.
void YXDiagramGroup::prepareOriginalRectInfo()
{
    YXDiagramObject::prepareOriginalRectInfo();
    forMembersBackward(m_members, [](YXDiagramObject* member) { member->prepareOriginalRectInfo(); });
}

// Every call reaches the members too, so a begin needs its matching endUpdateObjectOrigin() on the
// same group.
void YXDiagramGroup::beginUpdateObjectOrigin()
{
    YXDiagramObject::beginUpdateObjectOrigin();
    forMembersBackward(m_members, [](YXDiagramObject* member) { member->beginUpdateObjectOrigin(); });
}

void YXDiagramGroup::endUpdateObjectOrigin()
{
    YXDiagramObject::endUpdateObjectOrigin();
    forMembersBackward(m_members, [](YXDiagramObject* member) { member->endUpdateObjectOrigin(); });
}

// The object is handed on unchanged, so the members skip on behalf of the same object as the group
// does; resumeUpdateObjectOrigin() must later name that object again.
void YXDiagramGroup::skipUpdateObjectOrigin(YXDiagramObject* object)
{
    YXDiagramObject::skipUpdateObjectOrigin(object);
    forMembersBackward(m_members,
                       [object](YXDiagramObject* member) { member->skipUpdateObjectOrigin(object); });
}

void YXDiagramGroup::resumeUpdateObjectOrigin(YXDiagramObject* object)
{
    YXDiagramObject::resumeUpdateObjectOrigin(object);
    forMembersBackward(m_members,
                       [object](YXDiagramObject* member) { member->resumeUpdateObjectOrigin(object); });
}

void YXDiagramGroup::isMovingChanged()
{
    YXDiagramObject::isMovingChanged();
    // Either kind of movement is enough. If the group's own move ends while a connector move goes
    // on, the members keep skipping, and they resume only once both are over. The group names
    // itself in both calls, so that the resume matches the skip.
    const bool moving = isMoving() || isConnectorMoving();
    for (YXDiagramObject* member : m_members)
    {
        if (moving)
            member->skipUpdateObjectOrigin(this);
        else
            member->resumeUpdateObjectOrigin(this);
    }
}

void YXDiagramGroup::selectionHandleDragging(const int& index, const RJPoint& offset, bool keepProportions)
{
    YXDiagramObject::selectionHandleDragging(index, offset, keepProportions);
    // The base call has given the group its new rect for this drag step. The members are then
    // scaled from their original rects again, so dragging a handle out and back returns them to
    // where they began, apart from the minimum sizes.
    scaleRect(getOriginalRect(), getGlobalRect(false));
}

void YXDiagramGroup::setRectByKeyDown(const RJRect& delta)
{
    YXDiagramObject::setRectByKeyDown(delta);
    // A delta with only x and y marks the members' origins and scales nothing. A delta of width 5
    // and height 0 marks both origin and size and then scales the members.
    const bool resized = delta.width != 0 || delta.height != 0;
    for (YXDiagramObject* member : m_members)
    {
        member->markUpdatedObjectOrigin();
        if (resized)
            member->markUpdatedObjectSize();
    }
    if (resized)
        scaleRect(getOriginalRect(), getGlobalRect(false));
}

void YXDiagramGroup::correctRectHelper(RJRect rect)
{
    YXDiagramObject::correctRectHelper(rect);
    // The members follow the rect the group has after the base call, not the argument, since the
    // base may settle on a different one.
    scaleRect(getOriginalRect(), getGlobalRect(false));
}

// The qualified call in the lambda runs the base version for the group; an unqualified one would
// come back to this override without end. The member pointer still dispatches virtually, so a
// nested group runs its own override and reaches its members in turn. The other finalize methods
// are built the same way.
void YXDiagramGroup::finalizeMoveByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    yx_container::finalizeWithMembers(
        m_members,
        [this](UndoClosure& u, UndoClosure& r, Subjects& s)
        { YXDiagramObject::finalizeMoveByMouse(u, r, s); },
        &YXDiagramObject::finalizeMoveByMouse, false, undo, redo, subjects);
}

YXDiagramObject::UndoClosure YXDiagramGroup::keepingMembersInPlace(UndoClosure apply)
{
    // An empty closure is returned as it is, so that a caller can still see that there is nothing
    // to run.
    if (!apply)
        return apply;
    // The closure keeps a plain pointer to the group, so it must not run after the group is gone.
    return [this, apply]()
    {
        // Places are noted when the closure runs, not when it is built, so they are the ones right
        // before this undo or redo. The listed members are used again after apply(), which must
        // therefore leave them alive.
        std::vector<std::pair<YXDiagramObject*, RJRect>> placed;
        for (YXDiagramObject* member : m_members)
            placed.emplace_back(member, member->getGlobalRect(false));
        apply();
        // Only members that apply() really moved are put back. One that went from x 10 to x 15
        // returns to 10, and the others get no needless rect change.
        for (const auto& [member, rect] : placed)
            if (member->getGlobalRect(false) != rect)
                member->setGlobalRect(rect, false);
    };
}

void YXDiagramGroup::finalizeResizeByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    // A resize scales the members: a member the scaling left in place stays there on undo and redo too.
    yx_container::finalizeWithMembers(
        m_members,
        [this](UndoClosure& u, UndoClosure& r, Subjects& s)
        {
            YXDiagramObject::finalizeResizeByMouse(u, r, s);
            // Wrapping has to come after the base call, which supplies the closures; wrapped
            // earlier, they would not cover the group's own step.
            u = keepingMembersInPlace(u);
            r = keepingMembersInPlace(r);
        },
        &YXDiagramObject::finalizeResizeByMouse, false, undo, redo, subjects);
}

void YXDiagramGroup::finalizeSetRectByKeyDown(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    yx_container::finalizeWithMembers(
        m_members,
        [this](UndoClosure& u, UndoClosure& r, Subjects& s)
        { YXDiagramObject::finalizeSetRectByKeyDown(u, r, s); },
        &YXDiagramObject::finalizeSetRectByKeyDown, true, undo, redo, subjects);
}

void YXDiagramGroup::finalizeOriginalRectInfo(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    // When the helper answers true, the group itself is added as a subject as well. The cast
    // matters because subjects are kept as bare addresses: the object must go in under the address
    // of its YXDiagramObject part to compare equal elsewhere.
    if (yx_container::finalizeWithMembers(
            m_members,
            [this](UndoClosure& u, UndoClosure& r, Subjects& s)
            { YXDiagramObject::finalizeOriginalRectInfo(u, r, s); },
            &YXDiagramObject::finalizeOriginalRectInfo, false, undo, redo, subjects))
        subjects.insert(static_cast<YXDiagramObject*>(this));
}

// ---- Connections ----

void YXDiagramGroup::updatePositionInConnection()
{
    YXDiagramObject::updatePositionInConnection();
    // The loops run over a copy, so a change to the member list during these calls cannot break
    // the iteration. Lines come in the second pass, so that they settle against shapes that
    // already have their places.
    const std::vector<YXDiagramObject*> members = m_members;
    for (YXDiagramObject* member : members)
        if (!yx_container::isLineKind(member))
            member->updatePositionInConnection();
    for (YXDiagramObject* member : members)
        if (yx_container::isLineKind(member))
            member->updatePositionInConnection();
}

bool YXDiagramGroup::requestMoveInConnection(std::set<YXDiagramObject*>* blockers)
{
    // The group's own answer is worked out as an argument, so the base is asked before any member
    // is.
    return yx_container::requestWithMembers(
        m_members, YXDiagramObject::requestMoveInConnection(blockers),
        [](YXDiagramObject* member, std::set<YXDiagramObject*>* set)
        { return member->requestMoveInConnection(set); },
        blockers);
}

bool YXDiagramGroup::requestResizeInConnection(std::set<YXDiagramObject*>* blockers)
{
    // A line member follows the resize by moving.
    return yx_container::requestWithMembers(
        m_members, YXDiagramObject::requestResizeInConnection(blockers),
        [](YXDiagramObject* member, std::set<YXDiagramObject*>* set)
        {
            return yx_container::isLineKind(member) ? member->requestMoveInConnection(set)
                                                    : member->requestResizeInConnection(set);
        },
        blockers);
}

// Members are asked through parentRequestMove(), which in a nested group leads back to this
// method. The request thus goes down through all levels with the same connector.
bool YXDiagramGroup::connectorRequestMove(YXDiagramObject* connector, std::set<YXDiagramObject*>* blockers)
{
    return yx_container::requestWithMembers(
        m_members, YXDiagramObject::connectorRequestMove(connector, blockers),
        [connector](YXDiagramObject* member, std::set<YXDiagramObject*>* set)
        { return member->parentRequestMove(connector, set); },
        blockers);
}

bool YXDiagramGroup::connectorRequestReorder(YXDiagramObject* connector, RJObject* target,
                                             std::set<YXDiagramObject*>* blockers)
{
    // Only the base call sees the target. The members are asked just whether they can move,
    // exactly as in connectorRequestMove().
    return yx_container::requestWithMembers(
        m_members, YXDiagramObject::connectorRequestReorder(connector, target, blockers),
        [connector](YXDiagramObject* member, std::set<YXDiagramObject*>* set)
        { return member->parentRequestMove(connector, set); },
        blockers);
}

bool YXDiagramGroup::parentRequestMove(YXDiagramObject* parent, std::set<YXDiagramObject*>* blockers)
{
    return connectorRequestMove(parent, blockers);
}

void YXDiagramGroup::obtainParentChangingTargetsInConnection(std::set<YXDiagramObject*>& objects)
{
    // The base version is not called, so the objects collected come from the members alone.
    for (YXDiagramObject* member : m_members)
        member->obtainParentChangingTargetsInConnection(objects);
}

bool YXDiagramGroup::isConnectingInConnection()
{
    // One and the same member has to meet both conditions; two members that each meet one of them
    // do not count. A group with no members answers false.
    for (YXDiagramObject* member : m_members)
        if (member->isTargetGroupInConnection(this) && member->isConnectingInConnection())
            return true;
    return false;
}

void YXDiagramGroup::obtainAllObjectsWithTargetGroupInConnection(YXDiagramGroup* group,
                                                                 std::set<YXDiagramObject*>& objects)
{
    YXDiagramObject::obtainAllObjectsWithTargetGroupInConnection(group, objects);
    // The members get this group and not the one passed in, so each is tested against the group
    // directly around it, at every level of nesting.
    for (YXDiagramObject* member : m_members)
        member->obtainAllObjectsWithTargetGroupInConnection(this, objects);
}

void YXDiagramGroup::followUpAfterAddDiagramObject(UndoClosureList& undo, UndoClosureList& redo)
{
    YXDiagramObject::followUpAfterAddDiagramObject(undo, redo);
    forMembersBackward(m_members, [&undo, &redo](YXDiagramObject* member)
                       { member->followUpAfterAddDiagramObject(undo, redo); });
}

void YXDiagramGroup::disconnectAll(UndoClosureList& undo, UndoClosureList& redo)
{
    // The base version is not called. The group only clears its connection highlight and leaves
    // the disconnecting to its members, which add their steps to the caller's lists.
    clearHighlightSrc(YXDiagramObjectHighlightMode::Connection);
    forMembersBackward(m_members,
                       [&undo, &redo](YXDiagramObject* member) { member->disconnectAll(undo, redo); });
}

YXDiagramObject* YXDiagramGroup::connectorObtainConnectedObjectByPoint(YXDiagramObject* connector,
                                                                       RJPoint& point, int index)
{
    for (auto it = m_members.rbegin(); it != m_members.rend(); ++it)
    {
        YXDiagramObject* member = *it;
        // Each member gets a fresh translation, so one that changes its point without finding
        // anything does not spoil the search for the next. The search goes from the last member to
        // the first and ends at the first find.
        RJPoint inMember = translatePointToChild(point, member);
        if (YXDiagramObject* found =
                member->connectorObtainConnectedObjectByPoint(connector, inMember, index))
        {
            // The point is both input and output: on success it is in the coordinates the found
            // object's search left it in, through every nested group. Without a find the caller's
            // point stays unchanged.
            point = inMember;
            return found;
        }
    }
    return nullptr;
}

void YXDiagramGroup::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramObject::obtainSupportedActions(actions);
    for (YXDiagramObject* member : m_members)
    {
        // One member that supports either of the two listed actions is enough. Anything else stays
        // with the member: an image's SelectAllImages, for example, is not offered for the group
        // on its account.
        std::set<YXDiagramObjectAction> own;
        member->obtainSupportedActions(own);
        for (YXDiagramObjectAction action :
             {YXDiagramObjectAction::DeleteFromDiagramAndModel, YXDiagramObjectAction::AddRelatedObjects})
            if (own.count(action))
                actions.insert(action);
    }
}

void YXDiagramGroup::obtainUsingImageFileNames(std::set<std::string>& names,
                                               const std::function<bool(IBKJsonForwardCompatible*)>& filter)
{
    for (YXDiagramObject* member : m_members)
        if (!filter || filter(member))
            member->obtainUsingImageFileNames(names, filter);
}
