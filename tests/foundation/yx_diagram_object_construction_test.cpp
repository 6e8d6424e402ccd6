/*
 * Checks what a diagram object is from its construction to its destruction: its defaults, its
 * event responders, the answers it gives with and without a diagram, and who frees its selection
 * frame. Queries that need the diagram go through replaceable callbacks, and a lone object must
 * fall back to a harmless answer for them. Supported actions and properties depend on where the
 * object sits and whether it is locked. The last tests follow the frame, which outlives its object
 * inside a tree and goes with the object outside one.
 */
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/foundation/yx_enum_map.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include "yx_diagram_object_test_support.h"

using yx_test::DiagramFixture;

namespace
{
using A = YXDiagramObjectAction;

/// The frame-and-handles object of the test support, with the construction tests' type.
class FramedObject : public yx_test::FramedTestObject
{
public:
    FramedObject() : FramedTestObject(YXDiagramObjectType::Rectangle) {}
};

// obtainSupportedActions() changes the set it is given, so start is taken by value: a row's
// prefill goes in as a copy and the filled copy comes back.
std::set<A> actionsOf(YXDiagramObject& object, std::set<A> start = {})
{
    object.obtainSupportedActions(start);
    return start;
}
} // namespace

TEST(YXDiagramObjectConstructionTest, ANewObjectHasTheDocumentedDefaults)
{
    // The same expectations run for several types, which shows that the defaults come from the
    // base class and not from the type number.
    for (YXDiagramObjectType type :
         {YXDiagramObjectType::Unknown, YXDiagramObjectType::Table, YXDiagramObjectType::Group})
    {
        SCOPED_TRACE(static_cast<int>(type));
        YXDiagramObject object(type);
        EXPECT_EQ(object.getObjectType(), type);
        EXPECT_EQ(object.getTextProperty().font.fontName, "Default");
        EXPECT_EQ(object.getTextProperty().font.fontSize, 14);
        EXPECT_EQ(object.getBorderWidth(), 1);
        EXPECT_FALSE(object.isBold());
        EXPECT_FALSE(object.isLocked());
        EXPECT_FALSE(object.isInProportions());
        EXPECT_TRUE(object.getHighlightable());
        EXPECT_TRUE(object.getSelectable());
        // With no content to measure, the minimum, default, fit and automatic sizes all come down
        // to the same 30 x 30.
        EXPECT_EQ(object.obtainMinimumSize(), RJSize(30, 30));
        EXPECT_EQ(object.obtainDefaultSize(), RJSize(30, 30));
        EXPECT_EQ(object.obtainFitSize(), RJSize(30, 30));
        EXPECT_EQ(object.obtainAutoSize(), RJSize(30, 30));
        EXPECT_EQ(object.customSerializeTypeID(), "YXDiagramObject");
        EXPECT_EQ(object.obtainDisplayTypeName(), "Object");
        EXPECT_TRUE(object.isRenamable());
        // False even in the round where the type is Unknown: the answer is not derived from the
        // type value.
        EXPECT_FALSE(object.isUnknown());
        EXPECT_FALSE(object.isModelObjectValid());
        EXPECT_TRUE(object.isGroupable());
        // Not on a diagram: not lockable.
        EXPECT_FALSE(object.isLockable());
    }
}

TEST(YXDiagramObjectConstructionTest, RegistersAResponderForEachOfTheFourteenSlots)
{
    YXDiagramObject object(YXDiagramObjectType::Label);
    // The loop counts through the numeric values, so the slots from MouseDown to KeyUp must stay
    // consecutive; a slot added outside this range would not be checked.
    for (int slot = RJEventResponderTypeMouseDown; slot <= RJEventResponderTypeKeyUp; ++slot)
    {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(object.hasEventResponder(static_cast<RJEventResponderType>(slot)));
    }
    // The wheel responder consumes the event, the drop responder does not: each slot reaches its own
    // responder.
    EXPECT_TRUE(object.callEventResponder(RJEventResponderTypeMouseWheel, RJEvent()));
    EXPECT_FALSE(object.callEventResponder(RJEventResponderTypeMouseDrop, RJEvent()));
    EXPECT_TRUE(object.callEventResponder(RJEventResponderTypeMouseEnter, RJEvent()));
}

// An object that no diagram has adopted answers every query that goes through a callable member with
// the member's fallback, and the calls without an answer leave it as it was.
TEST(YXDiagramObjectConstructionTest, WithoutADiagramEveryCallbackBackedQueryFallsBack)
{
    // The object lives on the stack and is never added to a diagram, so none of the diagram's
    // callbacks get installed.
    YXDiagramObject object(YXDiagramObjectType::Note);
    object.setRect(RJRect(12, 34, 56, 78));
    // The four numbers differ from each other, as do those of the points below, so swapped
    // coordinates cannot pass as unchanged.
    const RJRect r(5, 6, 7, 8);
    const RJPoint p(3, 4);
    // Both fractions are exact in binary, so comparing with == is sound, and a detour through
    // whole numbers would show as 1 and 2.
    const RJDoublePoint dp(1.5, 2.25);

    struct Row
    {
        const char* label;
        // Gives true when the fallback is right. The lambdas capture by reference and run in the
        // loop after the table, so the locals they use are declared before it.
        std::function<bool()> holds;
    };
    // The number in a label identifies the callable member behind the query; the members that give
    // no answer are called after the table.
    const std::vector<Row> rows = {
        {"1 default control", [&] { return object.obtainDefaultControl() == nullptr; }},
        {"4 save-load subject", [&] { return object.obtainSaveLoadResourceSubject() == nullptr; }},
        {"5 global rect",
         [&]
         {
             // Without a parent there is nothing to convert, so global and own coordinates are the
             // same for either value of the flag.
             return object.getGlobalRect(false) == object.getRect() &&
                    object.getGlobalRect(true) == object.getRect() &&
                    object.getGlobalRectByObjectRect(r, true) == r;
         }},
        {"6 object rect", [&] { return object.getObjectRectByGlobalRect(r, true) == r; }},
        {"7 adjust rect",
         [&]
         {
             // Getting the rectangle back is not enough: a correction might happen to leave it
             // alone. The flag shows that the constraints were not even asked for.
             bool called = false;
             RJRect out = object.adjustRect(r, [&](bool, auto&, auto&, auto&) { called = true; });
             return out == r && !called;
         }},
        {"9 global point", [&] { return object.getGlobalPointByObjectPoint(p, true) == p; }},
        {"10 object point", [&] { return object.getObjectPointByGlobalPoint(p, false) == p; }},
        {"9 point list",
         [&]
         {
             return object.getGlobalPointsByObjectPoints(std::vector<RJPoint>{p, RJPoint(9, 9)}, false) ==
                    std::vector<RJPoint>{p, RJPoint(9, 9)};
         }},
        {"10 point list",
         [&] {
             return object.getObjectPointsByGlobalPoints(std::vector<RJPoint>{p}, true) ==
                    std::vector<RJPoint>{p};
         }},
        {"11 double point", [&] { return object.getGlobalPointByObjectPoint(dp, true) == dp; }},
        {"12 double point", [&] { return object.getObjectPointByGlobalPoint(dp, true) == dp; }},
        {"11/12 double lists",
         [&]
         {
             return object.getGlobalPointsByObjectPoints(std::vector<RJDoublePoint>{dp}, true) ==
                        std::vector<RJDoublePoint>{dp} &&
                    object.getObjectPointsByGlobalPoints(std::vector<RJDoublePoint>{dp}, true) ==
                        std::vector<RJDoublePoint>{dp};
         }},
        {"13 adjust point", [&] { return object.adjustPoint(p) == p; }},
        {"28 present mode", [&] { return !object.isDiagramInPresentMode(RJEvent()); }},
        {"30 snap local point",
         [&] { return object.snapLocalPointToGrid(RJPoint(13, 17)) == RJPoint(13, 17); }},
        {"31 snap global point",
         [&] { return object.snapGlobalPointToGrid(RJPoint(13, 17)) == RJPoint(13, 17); }},
        {"32 snap local rect", [&] { return object.snapLocalRectToGrid(r) == r; }},
        {"33 snap global rect", [&] { return object.snapGlobalRectToGrid(r) == r; }},
        {"34 connector point move",
         [&]
         {
             // The point is passed by reference, so besides the null result it must also come back
             // unwritten.
             RJPoint q = p;
             return object.connectorPointMove(0, &object, q) == nullptr && q == p;
         }},
        {"37 name rect occupied", [&] { return !object.obtainIsObjectNameRectOccupied(); }},
        {"38 occupy name rect",
         [&]
         {
             // found starts with values that are neither the default nor r, so any write to it is
             // noticed.
             RJRect found(1, 1, 1, 1);
             return !object.obtainOccupySpaceToOccupyForNameRect(r, found, true) &&
                    found == RJRect(1, 1, 1, 1);
         }},
        {"40 parent boundary", [&] { return object.obtainParentBoundaryRect() == RJRect(); }},
        {"41 debug switches",
         [&]
         {
             return !object.isDiagramDebugPropertyExist(YXDebugProperty::PaintDebug) &&
                    !object.isDiagramDebugPropertyExist(YXDebugProperty::CollectObstacles) &&
                    !object.isDiagramDebugPropertyExist(YXDebugProperty::Switch2);
         }},
        {"setGlobalRect sets exactly",
         [&]
         {
             // A separate object is used so that the shared one keeps its rectangle for the other
             // rows.
             YXDiagramObject other(YXDiagramObjectType::Note);
             other.setGlobalRect(r, true);
             return other.getRect() == r;
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_TRUE(row.holds());
    }

    // The members without an answer (2, 3, 8, 14-27, 29, 35, 36, 39): calling through them changes
    // nothing, and a press selects nothing without the diagram's selection member (15).
    const std::string before = object.obtainJsonString();
    // The two connector calls take this point by reference; it is compared with p at the end.
    RJPoint q = p;
    object.nameChanged();
    object.propertyChanged();
    object.defaultHighlightChanged();
    object.selectionHandlesChanged();
    object.changeCursor(37, nullptr);
    object.openURL("https://example.com");
    object.connectorAdjustConnectedObjectRect(&object, 0, q);
    object.connectedObjectAdjustConnectorPoint(&object, 0, q);
    object.releaseSpaceToOccupyForNameRect();
    EXPECT_FALSE(
        object.callEventResponder(RJEventResponderTypeMouseDown,
                                  RJEvent(RJEventTypeLeftMouseDown, RJPoint(1, 1), RJEventKeyLeftMouse)));
    EXPECT_FALSE(
        object.callEventResponder(RJEventResponderTypeMouseDown,
                                  RJEvent(RJEventTypeRightMouseDown, RJPoint(1, 1), RJEventKeyRightMouse)));
    // A release without a press that was accepted must be declined as well, and must not leave a
    // prepared drag behind.
    EXPECT_FALSE(object.callEventResponder(RJEventResponderTypeMouseUp,
                                           RJEvent(RJEventTypeLeftMouseUp, RJPoint(1, 1))));
    EXPECT_EQ(q, p);
    EXPECT_FALSE(object.getSelected());
    EXPECT_FALSE(object.isDragPrepared());
    // Comparing the JSON text covers the serialized state in one go; the selection and the
    // prepared drag are checked on their own above.
    EXPECT_EQ(object.obtainJsonString(), before);
}

// One object is set up for each placement, then the table compares the complete action set, so an
// action too many fails as well as a missing one.
TEST(YXDiagramObjectConstructionTest, SupportedActionsFollowPlacementLockAndPrefill)
{
    DiagramFixture fixture;
    auto* onDiagram = fixture.add(new YXDiagramObject(YXDiagramObjectType::Rectangle));
    auto* locked = fixture.add(new YXDiagramObject(YXDiagramObjectType::Rectangle));
    locked->setPropertyValueBool(YXProperty::ObjectLock, true, true, false);
    auto* group = fixture.add(new YXDiagramGroup());
    auto* inGroup = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    group->addChild(inGroup);
    group->insertObjectToChildren(inGroup, -1);
    auto* layer = fixture.add(new YXDiagramLayer());
    auto* inLayer = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    layer->addChild(inLayer);
    layer->insertObjectToChildren(inLayer, -1);

    // The actions expected in every row, whatever the placement. Lock and Unlock are both among
    // them, for locked and unlocked objects alike.
    const std::set<A> common = {A::Cut,          A::Copy,        A::Paste,     A::DeleteFromDiagram,
                                A::BringToFront, A::SendToBack,  A::Alignment, A::Distribute,
                                A::SizeToFit,    A::SaveAsImage, A::Group,     A::Ungroup,
                                A::Lock,         A::Unlock};
    // Merges the common actions into its own copy of extra, so a row has to name just what sets it
    // apart.
    auto with = [&](std::set<A> extra)
    {
        extra.insert(common.begin(), common.end());
        return extra;
    };
    struct Row
    {
        const char* label;
        YXDiagramObject* object;
        std::set<A> prefill;
        std::set<A> expected;
        // Kept apart from the actions because the two differ: inside a group or a layer the set
        // still holds Lock and Unlock, yet isLockable() is false.
        bool lockable;
    };
    // The layer actions are the part that varies: AddToLayer needs an unlocked object outside a
    // group, and RemoveFromLayer appears for the object already in a layer.
    const std::vector<Row> rows = {
        {"directly on the diagram", onDiagram, {}, with({A::AddToLayer}), true},
        {"locked: may not move into a layer", locked, {}, common, true},
        {"inside a group: no layer actions", inGroup, {}, common, false},
        {"inside a layer: may leave it", inLayer, {}, with({A::AddToLayer, A::RemoveFromLayer}), false},
        {"a prefilled set keeps its actions",
         onDiagram,
         {A::Color, A::Rename},
         with({A::AddToLayer, A::Color, A::Rename}),
         true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(actionsOf(*row.object, row.prefill), row.expected);
        EXPECT_EQ(row.object->isLockable(), row.lockable);
        // The single query must agree with the set. AddToLayer is a good probe because some rows
        // have it and others do not.
        EXPECT_EQ(row.object->isSupportAction(A::AddToLayer), row.expected.count(A::AddToLayer) > 0);
    }
    // A layer never goes into a layer.
    EXPECT_FALSE(actionsOf(*layer).count(A::AddToLayer));
}

TEST(YXDiagramObjectConstructionTest, ALockedObjectIsNotRenamableButKeepsLockAndUnlock)
{
    DiagramFixture fixture;
    auto* object = fixture.add(new YXDiagramObject(YXDiagramObjectType::Ellipse));
    object->setPropertyValueBool(YXProperty::ObjectLock, true, true, false);
    EXPECT_FALSE(object->isRenamable());
    std::set<YXProperty> properties;
    object->obtainSupportedProperties(properties);
    // The lock takes the name out of the editable properties, but ObjectLock has to remain, or the
    // property could not be used to unlock the object again.
    EXPECT_FALSE(properties.count(YXProperty::ObjectName));
    EXPECT_TRUE(properties.count(YXProperty::ObjectLock));
    EXPECT_TRUE(object->isSupportAction(A::Lock));
    EXPECT_TRUE(object->isSupportAction(A::Unlock));
}

TEST(YXDiagramObjectConstructionTest, SupportedPropertiesOfAPlainObject)
{
    YXDiagramObject object(YXDiagramObjectType::Ellipse);
    // The prefilled LabelText is missing from the expected set: for properties the call replaces
    // what was there, while the actions above keep their prefill.
    std::set<YXProperty> properties = {YXProperty::LabelText};
    object.obtainSupportedProperties(properties);
    const std::set<YXProperty> expected = {
        YXProperty::ObjectName,      YXProperty::ObjectPositionX,  YXProperty::ObjectPositionY,
        YXProperty::ObjectSizeWidth, YXProperty::ObjectSizeHeight, YXProperty::ObjectInProportions,
        YXProperty::ObjectFitSize,   YXProperty::ObjectGroup,      YXProperty::ObjectLock};
    EXPECT_EQ(properties, expected);
    // Single queries must match the set: ObjectGroup is in it, ObjectURL is not.
    EXPECT_TRUE(object.isSupportProperty(YXProperty::ObjectGroup));
    EXPECT_FALSE(object.isSupportProperty(YXProperty::ObjectURL));
}

TEST(YXDiagramObjectConstructionTest, DestroyingAnObjectLeavesItsSelectionFrameInTheDiagram)
{
    DiagramFixture fixture;
    auto* object = fixture.add(new FramedObject());
    YXDiagramSelectionFrame* frame = object->attachFrame(fixture.diagram);
    // The object leaves the tree before it is deleted, so the diagram holds no pointer to it. Its
    // frame is a separate child and is not removed with it.
    ASSERT_TRUE(fixture.diagram->removeChild(object));
    delete object;
    // getChildIndex() gives -1 for something that is not a child, so any other value means the
    // frame is still in the diagram. It belongs to the diagram now, which is why it can still be
    // read after the object is gone.
    EXPECT_NE(fixture.diagram->getChildIndex(frame), -1);
    EXPECT_EQ(frame->getChildrenCount(), 8u);
}

TEST(YXDiagramObjectConstructionTest, SelectionShowsAndHidesTheFrame)
{
    DiagramFixture fixture;
    auto* object = fixture.add(new FramedObject());
    YXDiagramSelectionFrame* frame = object->attachFrame(fixture.diagram);
    // Hidden first, so that its being visible later can only come from the selection.
    frame->setVisible(false);
    int notified = 0;
    // Set in the object's own callbacks. Selecting and deselecting each report once, which makes
    // 2.
    object->obtainOwnCallbacks().m_selectionChangedCallback = [&](YXDiagramObject*) { ++notified; };
    object->setSelected(true);
    EXPECT_TRUE(frame->isVisible());
    object->setSelected(false);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(notified, 2);
}

TEST(YXDiagramObjectConstructionTest, NameMapsGiveEachValueTheNameAtItsPosition)
{
    // A name is tied to its value by position, so an entry left out or inserted shifts the names
    // after it. Looking at values far apart in the list makes such a shift show.
    EXPECT_EQ(yxObtainEnumName(YXDiagramObjectType::Unknown), "Unknown");
    EXPECT_EQ(yxObtainEnumName(YXDiagramObjectType::ViewRelation), "ViewRelation");
    EXPECT_EQ(yxObtainEnumName(YXDiagramObjectType::Group), "Group");
    YXDiagramObjectType type = YXDiagramObjectType::Unknown;
    // The value is written to the second argument and the result tells whether the name is known;
    // "Diamond" is not a name of this enumeration and gives false.
    ASSERT_TRUE(yxObtainEnumValue("Laptop", type));
    EXPECT_EQ(type, YXDiagramObjectType::Laptop);
    EXPECT_FALSE(yxObtainEnumValue("Diamond", type));
    EXPECT_EQ(yxObtainEnumName(YXPosition::CenterRight), "CenterRight");
    // The opposite is mirrored on both axes, so a corner maps to the diagonal one and the center
    // maps to itself.
    EXPECT_EQ(yxOppositePosition(YXPosition::TopLeft), YXPosition::BottomRight);
    EXPECT_EQ(yxOppositePosition(YXPosition::Center), YXPosition::Center);
    EXPECT_EQ(yxObtainEnumName(YXAxis::Horizontal), "Horizontal");
}

// Two ways lead to a frame without a parent: it was never added to a tree, or it was added and
// taken out again. In both the object has to free it, as nothing else will.
TEST(YXDiagramObjectConstructionTest, AFrameOutsideEveryTreeGoesWithItsObject)
{
    // Under the sanitizers a frame left behind by a removed object shows as a leak.
    DiagramFixture fixture;
    auto* unregistered = fixture.add(new FramedObject());
    unregistered->initSelectionFrame();
    // This is the precondition of the first case: with a parent, the frame would stay with the
    // tree when its object is deleted.
    ASSERT_EQ(unregistered->getSelectionFrame()->getParent(), nullptr);
    ASSERT_TRUE(fixture.diagram->removeChild(unregistered));
    delete unregistered;

    auto* removed = fixture.add(new FramedObject());
    removed->initSelectionFrame();
    // Fetched while the object is alive, because the frame has to be added and removed separately
    // from it.
    YXDiagramSelectionFrame* frame = removed->getSelectionFrame();
    fixture.diagram->addChild(frame);
    // Leaving the diagram takes the frame out of the tree as well.
    ASSERT_TRUE(fixture.diagram->removeChild(frame));
    // The frame is already out of the tree here, so deleting the object afterwards takes the frame
    // along, unlike in the test where the frame stayed in the diagram.
    ASSERT_TRUE(fixture.diagram->removeChild(removed));
    delete removed;
    EXPECT_EQ(fixture.diagram->getChildIndex(frame), -1);
}
