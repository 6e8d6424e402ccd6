/*
 * Holds other diagram objects as members of a coloured, titled rectangle and keeps layer and
 * members consistent when either changes. Member rectangles from getRect are relative to the
 * layer, those from getGlobalRect are not, and much of the geometry here converts between the two.
 * Most overrides run the base's version for the layer and then pass the call to m_members, often
 * through the yx_container helpers. Mouse resizing needs its calls in order: prepareResizeByMouse
 * records the member rectangles that resizeByMouse and finalizeResizeByMouse put back.
 * correctChildrenRect works in steps that share one ChildrenCorrection and end in an undo and a
 * redo closure.
 */
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>
#include <map>

#include <rj/rj_color.h>
#include <rj/rj_geometry.h>

#include <rj/rj_localize.h>

#include <rj/rj_enum.h>

#include <libyx/shapes/yx_container_members.h>

namespace
{
const RJColor kDefaultLayerColor(111, 204, 180, 1.0);
// Upper limit for the lightness of the colour that marks selected members; setColor applies it.
constexpr double kMemberSelectionLightnessCap = 0.32;
} // namespace

YXDiagramLayer::YXDiagramLayer() : YXDiagramObject(YXDiagramObjectType::Layer)
{
    RJTextProperty text = getTextProperty();
    text.textColor = RJColor(255, 255, 255, 1.0);
    text.verticalAlignment = 2;
    setTextProperty(text);
    // Goes through the layer's own setColor, so that background, border and member selection
    // colour are all set from the start.
    setColor(kDefaultLayerColor);
}

YXDiagramLayer::~YXDiagramLayer() = default;

std::string YXDiagramLayer::customSerializeTypeID()
{
    return "YXDiagramLayer";
}

namespace
{
// The names "m_titlePosition" is written with: value i has name i.
const RJEnum::RJEnumMap& titlePositionNames()
{
    // The order has to match the numeric values of YXPosition, because the position is cast to int
    // to find its name and back. A name inserted in the middle would shift the ones after it and
    // change how saved layers read.
    static const RJEnum::RJEnumMap map("TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, "
                                       "BottomLeft, BottomCenter, BottomRight");
    return map;
}
} // namespace

// Takes a plain int because the value may come unchecked from a property write or a file. The
// three centre places and numbers outside the enumeration both give false.
bool YXDiagramLayer::isTitleBandPosition(int position)
{
    switch (static_cast<YXPosition>(position))
    {
    case YXPosition::TopLeft:
    case YXPosition::TopCenter:
    case YXPosition::TopRight:
    case YXPosition::BottomLeft:
    case YXPosition::BottomCenter:
    case YXPosition::BottomRight:
        return true;
    default:
        return false;
    }
}

void YXDiagramLayer::setTitlePosition(YXPosition position)
{
    invalidate();
    // A place that is no title band falls back instead of being refused: writing 4 (Center) to
    // LayerTitlePosition stores TopLeft, and reading it gives 0.
    m_titlePosition = isTitleBandPosition(static_cast<int>(position)) ? position : YXPosition::TopLeft;
    setRequireToVerifyLayout(true);
    invalidate();
}

bool YXDiagramLayer::customSerialize()
{
    bool ok = YXDiagramObject::customSerialize();
    // The helper is called before "&& ok" is looked at, so the members are written even if the
    // base failed; the title position below follows the same pattern.
    ok = yx_container::serializeMemberRefs(*this, m_members) && ok;
    return serializeString("m_titlePosition",
                           titlePositionNames().getName(static_cast<int>(m_titlePosition))) &&
           ok;
}

bool YXDiagramLayer::customDeserialize()
{
    bool ok = YXDiagramObject::customDeserialize();
    ok =
        yx_container::deserializeMemberRefs(*this, m_members, [this]() { setRequireToVerifyLayout(true); }) &&
        ok;
    std::string name;
    int position = 0;
    // A known name of a place a band cannot take reads as TopLeft, as the setter stores it.
    if (deserializeString("m_titlePosition", name) && titlePositionNames().getValue(name, position))
        m_titlePosition =
            isTitleBandPosition(position) ? static_cast<YXPosition>(position) : YXPosition::TopLeft;
    else
        ok = false;
    setRequireToVerifyLayout(true);
    return ok;
}

bool YXDiagramLayer::onLoadCompleted(YXDiagramObjectLoadInfo* info)
{
    if (!YXDiagramObject::onLoadCompleted(info))
        return false;
    // The layer tool draws layers empty: an empty layer is kept as it was saved. Only a layer whose
    // members all failed goes.
    if (std::none_of(m_members.begin(), m_members.end(), [](YXDiagramObject* member) { return member != nullptr; }))
        return true;
    // The helper's answer becomes the layer's own, so here the members decide whether the layer's
    // load succeeds.
    return yx_container::completeMembersLoad(*this, m_members, info);
}

void YXDiagramLayer::loadDiagramObject(YXDiagramObject* object)
{
    yx_container::adoptMember(*this, object);
}

YXPropertyType YXDiagramLayer::obtainPropertyType(YXProperty property)
{
    if (property == YXProperty::LayerTitlePosition)
        return YXPropertyType::Int;
    return YXDiagramObject::obtainPropertyType(property);
}

int YXDiagramLayer::getPropertyValueIntInternal(YXProperty property)
{
    if (property == YXProperty::LayerTitlePosition)
        return static_cast<int>(m_titlePosition);
    return YXDiagramObject::getPropertyValueIntInternal(property);
}

void YXDiagramLayer::setPropertyValueIntInternal(YXProperty property, int value)
{
    if (property == YXProperty::LayerTitlePosition)
    {
        // Through the setter, so that the check of the position, the layout request and the
        // repaint apply to property writes as well.
        setTitlePosition(static_cast<YXPosition>(value));
        return;
    }
    YXDiagramObject::setPropertyValueIntInternal(property, value);
}

void YXDiagramLayer::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramObject::obtainSupportedProperties(properties);
    properties.insert({YXProperty::ObjectFontName, YXProperty::ObjectFontSize, YXProperty::ObjectFontColor,
                       YXProperty::ObjectColor, YXProperty::LayerTitlePosition});
}

void YXDiagramLayer::obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                            std::set<YXProperty>& properties)
{
    YXDiagramObject::obtainPropertiesToSave(useCase, property, properties);
    // A border colour written to the layer (with a selection of other kinds) is what undo of the colour
    // that replaced it puts back.
    if (property == YXProperty::ObjectColor)
        properties.insert(YXProperty::ObjectBorderColor);
}

std::string YXDiagramLayer::obtainDisplayTypeName()
{
    return rjLocalizeString("Layer");
}

void YXDiagramLayer::insertObjectToChildren(YXDiagramObject* object, int index)
{
    if (!object)
        return;
    // The index is a place in m_members; removeObjectFromChildren returns such an index, so a
    // removed member can be put back where it was.
    yx_container::insertMember(m_members, object, index);
    setRequireToVerifyLayout(true);
    // A member shows the layer's member selection colour from the moment it joins, not only after the
    // next colour change.
    object->updateSelectionColor(m_memberSelectionColor, false);
}

int YXDiagramLayer::removeObjectFromChildren(YXDiagramObject* object)
{
    const int index = yx_container::removeMember(m_members, object);
    // Not a member: stop before touching the highlight or the selection colour, which may belong
    // to another container.
    if (index == -1)
        return -1;
    setRequireToVerifyLayout(true);
    // Takes back what membership gave. A highlight source left behind would keep the Child mode
    // on, and isDefaultHighlighted would go on answering false; the selection colour was set by
    // insertObjectToChildren.
    removeHighlightSrc(YXDiagramObjectHighlightMode::Child, object);
    object->resetSelectionColor();
    return index;
}

size_t YXDiagramLayer::obtainObjectListChildrenCount()
{
    return m_members.size();
}

YXDiagramObject* YXDiagramLayer::obtainObjectListChild(size_t index)
{
    return yx_container::memberAt(m_members, index);
}

size_t YXDiagramLayer::obtainSortedObjectListChildrenCount()
{
    return m_sortedMembers.size();
}

YXDiagramObject* YXDiagramLayer::obtainSortedObjectListChild(size_t index)
{
    return yx_container::memberAt(m_sortedMembers, index);
}

void YXDiagramLayer::prepareSortedChildrenList(
    const std::function<bool(YXDiagramObject*, YXDiagramObject*)>& less)
{
    // A snapshot of m_members in the order of less. Inserting or removing a member does not update
    // it, so it has to be prepared again before the sorted accessors are used after such a change.
    m_sortedMembers = yx_container::sortedMembers(m_members, less);
}

void YXDiagramLayer::forEachRawChildren(const std::function<void(YXDiagramObject*)>& fn, bool recursive)
{
    yx_container::forEachMember(m_members, fn, recursive);
}

bool YXDiagramLayer::containsUnknownChildren()
{
    return yx_container::containsUnknown(m_members);
}

bool YXDiagramLayer::obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                                       std::set<YXDiagramObject*>& keep)
{
    yx_container::removalInfo(m_members, withModel, removeWith, keep);
    return true;
}

std::set<void*> YXDiagramLayer::obtainSubjectsToSaveForRemove()
{
    return yx_container::subjectsToSaveForRemove(m_members);
}

void YXDiagramLayer::selectAllObjects(std::function<bool(YXDiagramObject*)> filter,
                                      std::set<YXDiagramObject*>& result)
{
    YXDiagramObject::selectAllObjects(filter, result);
    // Members are searched only while the set is empty. If the filter accepts the layer itself, or
    // the caller's set already held something, the members are left out.
    if (result.empty())
        yx_container::selectMembers(m_members, filter, result);
}

void YXDiagramLayer::obtainRelatedModelObject(std::set<YXDiagramObject*>& result)
{
    yx_container::relatedModelObjects(m_members, result);
}

int YXDiagramLayer::obtainIndexOfPropertyUndoObject(YXPropertyUndoObject* object)
{
    return yx_container::indexOfPropertyUndoObject(m_members, object);
}

YXPropertyUndoObject* YXDiagramLayer::obtainPropertyUndoObjectByIndex(int index)
{
    return yx_container::propertyUndoObjectAt(m_members, index);
}

bool YXDiagramLayer::supportAddToLayer()
{
    // Keeps a layer from being put into another layer.
    return false;
}

bool YXDiagramLayer::isGroupable()
{
    return false;
}

// What the steps of one correction of the members hand on to the next.
struct YXDiagramLayer::ChildrenCorrection
{
    // The layer's bounding rectangle, in the same coordinates as the members' getRect.
    RJRect bounds;
    // The members that stick out, with the rectangle each had before the correction.
    std::map<YXDiagramObject*, RJRect> outside;
    // The union of the rectangles in outside; its size decides between moving them as a block and
    // one by one.
    RJRect united;
    // Steps run front to back by the final closures; empty ones are not added.
    UndoClosureList undoList;
    UndoClosureList redoList;
    // Brings the connections of the moved members up to date; run once during the correction and
    // again by undo and redo.
    std::function<void()> updateConnections;
    // The layer's global rectangle before and after growing; equal when it did not have to grow.
    RJRect before;
    RJRect grown;
    // Empty when the layer did not grow, so it has to be tested before it is called.
    std::function<void(RJRect)> applyLayerRect;
};

// Each step needs the result of the one before. Connections are updated once the members have
// moved, and that may move members again, so the growth of the layer is checked after it; the
// closures come last because they copy what the steps recorded. With all members inside, undo and
// redo stay as they were passed in.
void YXDiagramLayer::correctChildrenRect(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    ChildrenCorrection correction;
    if (!findMembersOutside(correction))
        return;
    bringMembersInside(correction, subjects);
    updateMovedMembersConnections(correction);
    growOverMembersOutside(correction);
    registerChildrenCorrection(correction, undo, redo);
}

bool YXDiagramLayer::findMembersOutside(ChildrenCorrection& correction)
{
    const RJRect bounds = getBoundingRect();
    correction.bounds = bounds;
    for (YXDiagramObject* member : m_members)
    {
        const RJRect rect = member->getRect();
        // A member that sticks out only partly counts as outside too; one that is wholly inside is
        // not moved by the next step.
        if (rjContainsRect(bounds, rect))
            continue;
        correction.outside[member] = rect;
        correction.united = rjUnionRect(correction.united, rect);
    }
    return !correction.outside.empty();
}

void YXDiagramLayer::bringMembersInside(ChildrenCorrection& correction, Subjects& subjects)
{
    const RJRect& bounds = correction.bounds;
    const RJRect& united = correction.united;
    UndoClosureList& undoList = correction.undoList;
    UndoClosureList& redoList = correction.redoList;
    auto collect = [&undoList, &redoList](UndoClosure& u, UndoClosure& r)
    {
        // Calling an empty std::function throws, so empty closures are dropped here and the lists
        // can be run without a test.
        if (u)
            undoList.push_back(std::move(u));
        if (r)
            redoList.push_back(std::move(r));
    };
    invalidate();
    // Compares sizes, not positions. In a layer of 400 x 300, outside members that together span
    // 500 x 100 are treated one by one, and those that span 300 x 100 move as a block.
    if (united.width > bounds.width || united.height > bounds.height)
    {
        // They do not fit side by side: each is shrunk to the layer and centred on its own.
        for (auto& [member, rect] : correction.outside)
        {
            UndoClosure u;
            UndoClosure r;
            // Never enlarges: in a layer of 400 x 300 a member of 600 x 100 is asked to become 400
            // x 100.
            member->correctRect(RJRect(bounds.x, bounds.y, std::min(bounds.width, rect.width),
                                       std::min(bounds.height, rect.height)),
                                u, r, subjects);
            collect(u, r);
            // Read back because the member decides in correctRect what size it really takes. For
            // 400 x 100 in a layer of 400 x 300 the centred place is (0, 100).
            const RJRect shrunk = member->getRect();
            const RJRect centred((bounds.width - shrunk.width) / 2, (bounds.height - shrunk.height) / 2,
                                 shrunk.width, shrunk.height);
            member->setRect(centred);
            // This move is made outside the member's own closures, so redo needs it as a step of
            // its own, after the member's. The pointer is captured under a new name because member
            // is a structured binding, and centred by value because it ends with the loop pass.
            redoList.push_back([object = member, centred]() { object->setRect(centred); });
        }
    }
    else
    {
        // As one block, keeping their arrangement, into the centre of the layer.
        const int dx = united.x - (bounds.width - united.width) / 2;
        // One shift for all of them keeps their distances. With a layer of 400 x 300 and a union
        // at (450, 20) of 100 x 60, dx is 450 - 150 = 300 and dy is 20 - 120 = -100, so the union
        // lands at (150, 120).
        const int dy = united.y - (bounds.height - united.height) / 2;
        for (auto& [member, rect] : correction.outside)
        {
            UndoClosure u;
            UndoClosure r;
            member->correctRect(RJRect(rect.x - dx, rect.y - dy, rect.width, rect.height), u, r, subjects);
            collect(u, r);
        }
    }
}

void YXDiagramLayer::updateMovedMembersConnections(ChildrenCorrection& correction)
{
    // Copied into a list of its own, because the closure outlives the correction object.
    std::vector<YXDiagramObject*> moved;
    for (auto& entry : correction.outside)
        moved.push_back(entry.first);
    correction.updateConnections = [this, moved]()
    {
        // While this is set, applyMaximumRectToChild gives no limit, so a member that follows its
        // connection may leave the layer; growOverMembersOutside then takes it in.
        m_isCorrectingChildren = true;
        for (YXDiagramObject* member : moved)
            member->updatePositionInConnection();
        m_isCorrectingChildren = false;
    };
    correction.updateConnections();
}

void YXDiagramLayer::growOverMembersOutside(ChildrenCorrection& correction)
{
    // The layer grows over any member still outside.
    const RJRect before = getGlobalRect(false);
    RJRect grown = before;
    for (YXDiagramObject* member : m_members)
    {
        // Compared in global coordinates, and over all members, not just the moved ones. With the
        // layer at (0, 0, 400, 300) and a member at (380, 100, 60, 40), grown becomes (0, 0, 440,
        // 300).
        const RJRect rect = member->getGlobalRect(false);
        if (!rjContainsRect(grown, rect))
            grown = rjUnionRect(grown, rect);
    }
    if (grown != before)
    {
        // Kept as a closure so that the first growth, undo and redo set the rectangle and update
        // the layer's connections in the same way.
        correction.applyLayerRect = [this](RJRect rect)
        {
            setGlobalRect(rect, false);
            updatePositionInConnection();
        };
        invalidate();
        correction.applyLayerRect(grown);
    }
    invalidate();
    correction.before = before;
    correction.grown = grown;
}

void YXDiagramLayer::registerChildrenCorrection(ChildrenCorrection& correction, UndoClosure& undo,
                                                UndoClosure& redo)
{
    // Everything from the correction is captured by value, since that object is gone when the
    // closure runs; this is a plain pointer, so the layer has to outlive the undo step. The layer
    // gets its old rectangle first, because the members' recorded places are relative to it, then
    // the members move back and their connections follow.
    undo = [this, applyLayerRect = correction.applyLayerRect, before = correction.before,
            undoList = correction.undoList, updateConnections = correction.updateConnections]()
    {
        invalidate();
        if (applyLayerRect)
            applyLayerRect(before);
        for (const auto& fn : undoList)
            fn();
        updateConnections();
        invalidate();
    };
    // The reverse order of undo, as in the correction itself: members, connections, then the
    // growth of the layer.
    redo = [this, applyLayerRect = correction.applyLayerRect, grown = correction.grown,
            redoList = correction.redoList, updateConnections = correction.updateConnections]()
    {
        invalidate();
        for (const auto& fn : redoList)
            fn();
        updateConnections();
        if (applyLayerRect)
            applyLayerRect(grown);
        invalidate();
    };
}

void YXDiagramLayer::afterApplyTheme()
{
    YXDiagramObject::afterApplyTheme();
    // After the base's part, so that the members receive the layer's current theme.
    yx_container::applyTheme(m_members, getCurrentTheme());
}

void YXDiagramLayer::obtainSelectionFrameOwners(std::vector<YXDiagramObject*>& owners)
{
    YXDiagramObject::obtainSelectionFrameOwners(owners);
    yx_container::appendSelectionFrameOwners(m_members, owners);
}

void YXDiagramLayer::setPropertyValueBoolInternal(YXProperty property, bool value)
{
    // Members follow a change of the layer's lock only: a write of the lock it has leaves a member's own.
    const bool lockChanges = property == YXProperty::ObjectLock && isLocked() != value;
    YXDiagramObject::setPropertyValueBoolInternal(property, value);
    if (lockChanges)
        yx_container::lockMembers(m_members, value);
}

// ---- Colour, sizes and properties ----

void YXDiagramLayer::setColor(const RJColor& color)
{
    YXDiagramObject::setColor(color);
    // One colour drives background, border and the selection colour of the members, so a change of
    // the layer's colour has to come through here to keep them in step.
    setBackgroundColor(color);
    setBorderColor(color);
    double hue = 0.0, saturation = 0.0, lightness = 0.0;
    rjColorToHSL(color, hue, saturation, lightness);
    // Hue, saturation and alpha stay; only the lightness is limited. The default (111, 204, 180)
    // has lightness (204 + 111) / 2 / 255, about 0.62, which becomes 0.32, while a colour already
    // darker than that is kept.
    m_memberSelectionColor =
        rjHSLToColor(hue, saturation, std::min(lightness, kMemberSelectionLightnessCap), color.a);
    updateSelectionColor(m_memberSelectionColor, false);
    // Present members are given the new colour here; ones that join later get it in
    // insertObjectToChildren.
    for (YXDiagramObject* member : m_members)
        member->updateSelectionColor(m_memberSelectionColor, false);
}

RJSize YXDiagramLayer::obtainMinimumSize()
{
    // At least 100 x 100, and large enough for the union of the members. Only the size of the
    // union counts, not its place: members at (0, 0, 150, 80) and (200, 50, 100, 120) give 300 x
    // 170.
    RJSize minimum(100, 100);
    RJRect united;
    for (YXDiagramObject* member : m_members)
        united = rjUnionRect(united, member->getRect());
    minimum.width = std::max(minimum.width, united.width);
    minimum.height = std::max(minimum.height, united.height);
    return minimum;
}

RJSize YXDiagramLayer::obtainDefaultSize()
{
    return {400, 300};
}

RJSize YXDiagramLayer::obtainFitSize()
{
    RJSize fit = obtainDefaultSize();
    for (YXDiagramObject* member : m_members)
    {
        const RJRect rect = member->getRect();
        // Uses the right and bottom edges, so the space left of and above a member counts too. A
        // member at (350, 10, 120, 50) gives a width of 470, while the height stays at the default
        // 300.
        fit.width = std::max(fit.width, rect.x + rect.width);
        fit.height = std::max(fit.height, rect.y + rect.height);
    }
    return fit;
}

void YXDiagramLayer::setPropertyValueStringInternal(YXProperty property, const std::string& value)
{
    if (property != YXProperty::ObjectName)
    {
        YXDiagramObject::setPropertyValueStringInternal(property, value);
        return;
    }
    setName(value);
    // A new name needs a layout as well as a repaint, which is why the name is handled here and
    // not by the base.
    setRequireToVerifyLayout(true);
    invalidate();
}

void YXDiagramLayer::setPropertyValueDefaultInternal(YXProperty property)
{
    if (property == YXProperty::ObjectColor)
    {
        // Uses setColor, so border and member selection colour return to the default together with
        // the background.
        setColor(kDefaultLayerColor);
        invalidate();
        return;
    }
    YXDiagramObject::setPropertyValueDefaultInternal(property);
}

void YXDiagramLayer::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramObject::obtainSupportedActions(actions);
    actions.insert({YXDiagramObjectAction::Color, YXDiagramObjectAction::SelectAllLayers});
    // Erased after the base had its turn, in keeping with isGroupable; erasing an entry that is
    // not in the set does nothing.
    actions.erase(YXDiagramObjectAction::Group);
    actions.erase(YXDiagramObjectAction::Ungroup);
}

void YXDiagramLayer::obtainUsingImageFileNames(std::set<std::string>& names,
                                               const std::function<bool(IBKJsonForwardCompatible*)>& filter)
{
    for (YXDiagramObject* member : m_members)
        if (!filter || filter(member))
            member->obtainUsingImageFileNames(names, filter);
}

// ---- Keeping members inside ----

bool YXDiagramLayer::applyMaximumRectToChild(RJRect& rect)
{
    // During a correction the members may go past the edge for a moment; false means no limit, and
    // rect is left as it came.
    if (m_isCorrectingChildren)
        return false;
    rect = getGlobalRect(false);
    return true;
}

void YXDiagramLayer::applyConstraintRect(ConstraintRects& rects)
{
    YXDiagramObject::applyConstraintRect(rects);
    // An empty layer sets no Contain rectangle of its own, so its members do not restrict the
    // resize.
    if (m_members.empty())
        return;
    RJRect united;
    for (YXDiagramObject* member : m_members)
        united = rjUnionRect(united, member->getRect());
    const RJRect layer = getGlobalRect(false);
    // Member rectangles are relative, so the layer's origin is added: a union at (20, 30) in a
    // layer at (200, 100) gives (220, 130), with the size unchanged.
    rects[YXConstraintRect::Contain] =
        RJRect(united.x + layer.x, united.y + layer.y, united.width, united.height);
}

void YXDiagramLayer::prepareResizeByMouse()
{
    YXDiagramObject::prepareResizeByMouse();
    // Cleared first, or objects from an earlier resize that have since left the layer would be
    // moved again.
    m_childRectsBeforeResize.clear();
    for (YXDiagramObject* member : m_members)
        m_childRectsBeforeResize[member] = member->getGlobalRect(false);
}

void YXDiagramLayer::resizeByMouse(const RJPoint& offset, bool keepProportions)
{
    YXDiagramObject::resizeByMouse(offset, keepProportions);
    // Members are placed relative to the layer, so dragging its left or top edge would carry them
    // along. If the layer goes from x = 100 to 80, a member at global x = 150 is set back to 150
    // and its relative x changes from 50 to 70.
    for (auto& [member, rect] : m_childRectsBeforeResize)
        member->setGlobalRect(rect, false);
}

void YXDiagramLayer::finalizeResizeByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    // The incoming closures are copied so that the base works on the copies, while undo and redo
    // are rebuilt around them below.
    UndoClosure baseUndo = undo;
    UndoClosure baseRedo = redo;
    YXDiagramObject::finalizeResizeByMouse(baseUndo, baseRedo, subjects);
    // A copy for the closures, since the next resize refills m_childRectsBeforeResize.
    const std::map<YXDiagramObject*, RJRect> recorded = m_childRectsBeforeResize;
    // Serves both undo and redo: a resize leaves the members' global rectangles alone, so they are
    // the same before and after it. It has to run after the base's closure, which moves the layer
    // and the members with it.
    auto putMembersBack = [recorded]()
    {
        for (auto& [member, rect] : recorded)
            member->setGlobalRect(rect, false);
    };
    undo = [baseUndo, putMembersBack]()
    {
        if (baseUndo)
            baseUndo();
        putMembersBack();
    };
    redo = [baseRedo, putMembersBack]()
    {
        if (baseRedo)
            baseRedo();
        putMembersBack();
    };
    for (auto& entry : recorded)
        entry.first->obtainMoveInConnectionSubjects(subjects);
}

void YXDiagramLayer::finalizeMoveByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    // The qualified call in the lambda runs the base's version for the layer itself; a plain call
    // would come back to this override without end. The member pointer still dispatches virtually,
    // so each member runs its own version.
    yx_container::finalizeWithMembers(
        m_members,
        [this](UndoClosure& u, UndoClosure& r, Subjects& s)
        { YXDiagramObject::finalizeMoveByMouse(u, r, s); },
        &YXDiagramObject::finalizeMoveByMouse, false, undo, redo, subjects);
}

void YXDiagramLayer::finalizeSetRectByKeyDown(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    yx_container::finalizeWithMembers(
        m_members,
        [this](UndoClosure& u, UndoClosure& r, Subjects& s)
        { YXDiagramObject::finalizeSetRectByKeyDown(u, r, s); },
        &YXDiagramObject::finalizeSetRectByKeyDown, false, undo, redo, subjects);
}

void YXDiagramLayer::prepareMoveByMouse()
{
    YXDiagramObject::prepareMoveByMouse();
    // Members are prepared along with the layer because finalizeMoveByMouse finalizes them too.
    yx_container::forMembersBackward(m_members,
                                     [](YXDiagramObject* member) { member->prepareMoveByMouse(); });
}

void YXDiagramLayer::prepareSetRectByKeyDown()
{
    YXDiagramObject::prepareSetRectByKeyDown();
    // The counterpart for keyboard moves, to be followed by finalizeSetRectByKeyDown.
    yx_container::forMembersBackward(m_members,
                                     [](YXDiagramObject* member) { member->prepareSetRectByKeyDown(); });
}

void YXDiagramLayer::beginUpdateObjectOrigin()
{
    YXDiagramObject::beginUpdateObjectOrigin();
    // Passed on so that layer and members open and close the update together;
    // endUpdateObjectOrigin does the same for the end.
    yx_container::forMembersBackward(m_members,
                                     [](YXDiagramObject* member) { member->beginUpdateObjectOrigin(); });
}

void YXDiagramLayer::endUpdateObjectOrigin()
{
    YXDiagramObject::endUpdateObjectOrigin();
    yx_container::forMembersBackward(m_members,
                                     [](YXDiagramObject* member) { member->endUpdateObjectOrigin(); });
}

void YXDiagramLayer::skipUpdateObjectOrigin(YXDiagramObject* object)
{
    YXDiagramObject::skipUpdateObjectOrigin(object);
    // Members get the same object to skip, and resumeUpdateObjectOrigin has to name that object
    // again.
    yx_container::forMembersBackward(m_members, [object](YXDiagramObject* member)
                                     { member->skipUpdateObjectOrigin(object); });
}

void YXDiagramLayer::resumeUpdateObjectOrigin(YXDiagramObject* object)
{
    YXDiagramObject::resumeUpdateObjectOrigin(object);
    yx_container::forMembersBackward(m_members, [object](YXDiagramObject* member)
                                     { member->resumeUpdateObjectOrigin(object); });
}

void YXDiagramLayer::isMovingChanged()
{
    YXDiagramObject::isMovingChanged();
    const bool connectorMoving = isConnectorMoving();
    for (YXDiagramObject* member : m_members)
    {
        // While a connector moves the layer, the members ignore it as a source of origin updates.
        // Any other change of the moving state resumes them, even when no skip came before.
        if (connectorMoving)
            member->skipUpdateObjectOrigin(this);
        else
            member->resumeUpdateObjectOrigin(this);
    }
}

void YXDiagramLayer::objectRectChanged()
{
    YXDiagramObject::objectRectChanged();
    // A member's global place depends on the layer's, so it is told even though its own relative
    // rectangle did not change.
    for (YXDiagramObject* member : m_members)
        member->objectRectChanged();
}

void YXDiagramLayer::updatePositionInConnection()
{
    YXDiagramObject::updatePositionInConnection();
    // Runs over a copy, because updating a connection may change m_members, and that would
    // invalidate the iterators of a loop over the list itself.
    for (YXDiagramObject* member : std::vector<YXDiagramObject*>(m_members))
        member->updatePositionInConnection();
}

void YXDiagramLayer::layoutSelectionFrame()
{
    YXDiagramObject::layoutSelectionFrame();
    for (YXDiagramObject* member : m_members)
        member->layoutSelectionFrame();
}

// ---- Connections and highlight ----

bool YXDiagramLayer::requestMoveInConnection(std::set<YXDiagramObject*>* blockers)
{
    return yx_container::requestWithMembers(
        m_members, YXDiagramObject::requestMoveInConnection(blockers),
        [](YXDiagramObject* member, std::set<YXDiagramObject*>* set)
        { return member->requestMoveInConnection(set); },
        blockers);
}

bool YXDiagramLayer::connectorRequestMove(YXDiagramObject* connector, std::set<YXDiagramObject*>* blockers)
{
    return yx_container::requestWithMembers(
        m_members, YXDiagramObject::connectorRequestMove(connector, blockers),
        [connector](YXDiagramObject* member, std::set<YXDiagramObject*>* set)
        { return member->parentRequestMove(connector, set); },
        blockers);
}

void YXDiagramLayer::obtainSubjectsToSaveForPropertyUseCase(YXProperty property, Subjects& subjects)
{
    YXDiagramObject::obtainSubjectsToSaveForPropertyUseCase(property, subjects);
    yx_container::memberSubjectsForProperty(m_members, property, subjects);
}

bool YXDiagramLayer::onPresentDiagramEvent(RJEventResponderType type, RJEvent event, bool& flag)
{
    return yx_container::presentEventToMembers(
        m_members, YXDiagramObject::onPresentDiagramEvent(type, event, flag), type, event, flag);
}

bool YXDiagramLayer::isConnectorConnectedToOtherLayer(YXDiagramObject* connector)
{
    if (!connector)
        return false;
    std::set<YXDiagramObject*> connected;
    connector->obtainAllObjectsInConnection(connected);
    // The layer itself may be among the connected objects and does not count; one different layer
    // is enough.
    for (YXDiagramObject* object : connected)
        if (object != this && object->getObjectType() == YXDiagramObjectType::Layer)
            return true;
    return false;
}

YXDiagramObject* YXDiagramLayer::connectorObtainConnectedObjectByPoint(YXDiagramObject* connector,
                                                                       RJPoint& point, int index)
{
    // A connector that already reaches another layer is not offered this layer's members, only the
    // layer itself.
    if (!isConnectorConnectedToOtherLayer(connector))
    {
        // From the last member to the first, so that of two overlapping members the later one in
        // the list wins.
        for (auto it = m_members.rbegin(); it != m_members.rend(); ++it)
        {
            RJPoint inMember = translatePointToChild(point, *it);
            if (YXDiagramObject* found =
                    (*it)->connectorObtainConnectedObjectByPoint(connector, inMember, index))
            {
                // On a hit the caller's point is replaced by the one in the member's coordinates,
                // to match the object returned. The search works on a copy, so a miss leaves point
                // in the layer's coordinates for the next member and the base.
                point = inMember;
                return found;
            }
        }
    }
    return YXDiagramObject::connectorObtainConnectedObjectByPoint(connector, point, index);
}

bool YXDiagramLayer::connectorObtainFullyConnectable(YXDiagramObject*)
{
    return false;
}

void YXDiagramLayer::childHighlightChanged(YXDiagramObject* child)
{
    yx_container::followMemberHighlight(*this, child);
}

bool YXDiagramLayer::isDefaultHighlighted()
{
    // While a member is highlighted the layer drops its default highlight;
    // removeObjectFromChildren removes a leaving member as a source so that it can come back.
    if (containHighlightMode(YXDiagramObjectHighlightMode::Child))
        return false;
    return YXDiagramObject::isDefaultHighlighted();
}

void YXDiagramLayer::showHighlightDragOver()
{
    YXDiagramObject::showHighlightDragOver();
    // A locked layer shows the lock highlight on top of the drag-over one; hideHighlightDragOver
    // takes both away again.
    if (isLocked())
        showHighlightLock();
}

void YXDiagramLayer::hideHighlightDragOver()
{
    YXDiagramObject::hideHighlightDragOver();
    if (isLocked())
        hideHighlightLock();
}
