#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <bh/bh_json.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_group.h>
#include "yx_diagram_object_test_support.h"

using yx_test::DiagramFixture;

namespace
{
/// A connector stand-in: it answers the connected-side requests as told and joins the blockers when it
/// refuses; it counts how often it was asked.
class TestConnector : public YXDiagramObject
{
public:
    bool agree = true;
    // Counts refusals as well as agreements. It is never reset here, so a test that checks a
    // second call sets it back to 0 itself.
    int asked = 0;

    TestConnector() : YXDiagramObject(YXDiagramObjectType::Line) {}

    bool connectedObjectRequestMove(YXDiagramObject*, std::set<YXDiagramObject*>* blockers) override
    {
        return answer(blockers);
    }
    bool connectedObjectRequestReorder(YXDiagramObject*, RJObject*,
                                       std::set<YXDiagramObject*>* blockers) override
    {
        return answer(blockers);
    }

private:
    // Both requests end here, so one counter covers moves and reorders. The count goes up before
    // the decision, and a null set is accepted: the refusal then shows in the return value alone.
    // An agreeing connector never enters the set.
    bool answer(std::set<YXDiagramObject*>* blockers)
    {
        ++asked;
        if (!agree && blockers)
            blockers->insert(this);
        return agree;
    }
};

/// An object whose connector ends can be attached directly.
class ConnectableObject : public YXDiagramObject
{
public:
    ConnectableObject() : YXDiagramObject(YXDiagramObjectType::Rectangle) {}
    void attach(YXDiagramObject* connector, int index)
    {
        // The entry is keyed first by connector and then by index, and operator[] creates it on
        // first use. The checks under test find the connector through this map, so no real
        // connecting step is needed.
        m_connectorPoints[connector][index] = {10, 10, 5, 5};
    }
};

// Member-wise JSON of an object with every member of its own changed (and the framework's rectangle and
// name), for the round trips below.
std::unique_ptr<YXDiagramObject> makeChangedObject()
{
    auto object = std::make_unique<YXDiagramObject>(YXDiagramObjectType::Rectangle);
    object->setRect(RJRect(11, 22, 133, 44));
    object->setName("Customer");
    object->setColor(RJColor(1, 2, 3, 0.5));
    object->setBorderColor(RJColor(4, 5, 6, 1.0));
    // The text property is edited in a local copy and takes effect through setTextProperty below.
    RJTextProperty text = object->getTextProperty();
    text.font.fontName = "Courier";
    text.font.fontSize = 9;
    text.font.bold = true;
    text.font.italic = true;
    text.textColor = RJColor(7, 8, 9, 0.25);
    object->setTextProperty(text);
    object->setPropertyValueInt(YXProperty::ObjectBorderWidth, 4, false, false);
    object->setPropertyValueBool(YXProperty::ObjectBold, true, false, false);
    object->setPropertyValueBool(YXProperty::ObjectInProportions, true, false, false);
    object->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    return object;
}
} // namespace

TEST(YXDiagramObjectJsonTest, MemberWiseJsonRestoresEveryMemberIntoAFreshObject)
{
    std::unique_ptr<YXDiagramObject> source = makeChangedObject();
    const std::string text = source->obtainJsonString();

    BLJson document(text);
    // Stops the test on unparsable text, because the lookups below dereference what findMember
    // returns.
    ASSERT_FALSE(document.hasParseError());
    EXPECT_EQ(document.findMember("typeID")->asString(), "YXDiagramObject");
    for (const char* key : {"m_textProperty", "m_bold", "m_borderWidth", "m_isLocked", "m_inProportions"})
    {
        SCOPED_TRACE(key);
        EXPECT_NE(document.findMember(key), nullptr);
    }
    // The kind is checked apart from the value, so a width written as a string would fail here.
    EXPECT_TRUE(document.findMember("m_borderWidth")->isInt64());
    EXPECT_EQ(document.findMember("m_borderWidth")->asInt64(), 4);

    // Starts with default members, so the changed values expected below have to come from the
    // JSON.
    YXDiagramObject restored(YXDiagramObjectType::Rectangle);
    YXJsonObjectFactory factory;
    ASSERT_TRUE(restored.loadJsonString(text, &factory));
    EXPECT_EQ(restored.getRect(), RJRect(11, 22, 133, 44));
    EXPECT_EQ(restored.getName(), "Customer");
    EXPECT_EQ(restored.getColor(), RJColor(1, 2, 3, 0.5));
    EXPECT_EQ(restored.getBorderColor(), RJColor(4, 5, 6, 1.0));
    // Compared as a whole with the source, which covers font name, size, bold, italic and text
    // colour in one go.
    EXPECT_EQ(restored.getTextProperty(), source->getTextProperty());
    EXPECT_EQ(restored.getBorderWidth(), 4);
    EXPECT_TRUE(restored.isBold());
    EXPECT_TRUE(restored.isInProportions());
    EXPECT_TRUE(restored.isLocked());
    // Writing the restored object again must give the identical text. This also catches a
    // serialized member that has no expectation of its own above, and a change in key order or
    // number format between two writes.
    EXPECT_EQ(restored.obtainJsonString(), text);
}

TEST(YXDiagramObjectJsonTest, MissingKeysKeepTheMembersOfTheObject)
{
    YXDiagramObject object(YXDiagramObjectType::Rectangle);
    const std::string fresh = object.obtainJsonString();
    // A snapshot of an older writer without the object's own keys: the framework's members load, the
    // object keeps its own.
    BLJson document(fresh);
    for (const char* key : {"m_textProperty", "m_bold", "m_borderWidth", "m_isLocked", "m_inProportions"})
        document.removeMember(key);
    // The target is a changed object on purpose. With a fresh one, keeping a member and resetting
    // it to its default would look the same.
    std::unique_ptr<YXDiagramObject> changed = makeChangedObject();
    YXJsonObjectFactory factory;
    ASSERT_TRUE(changed->loadJsonString(document.toString(), &factory));
    // The rectangle goes from (11, 22, 133, 44) to the default, which proves that the load took
    // place. The width stays 4 and the lock stays on because their keys are absent, and an absent
    // key neither resets a member nor makes the load fail.
    EXPECT_EQ(changed->getRect(), RJRect());
    EXPECT_EQ(changed->getBorderWidth(), 4);
    EXPECT_TRUE(changed->isLocked());
}

TEST(YXDiagramObjectJsonTest, TheObjectFactoryRecreatesEachObjectClassByName)
{
    using T = YXDiagramObjectType;
    // One expected result per class: the name is both the key given to the factory and the type ID
    // the object must report, followed by its type and its display name.
    struct Row
    {
        const char* name;
        T type;
        const char* typeName;
    };
    const std::vector<Row> rows = {
        {"YXDiagramObject", T::Unknown, "Object"},
        {"YXDiagramUnknownObject", T::Unknown, "Unknown"},
        {"YXDiagramTable", T::Table, "Table"},
        {"YXDiagramView", T::View, "View"},
        {"YXDiagramFunction", T::Function, "Function"},
        {"YXDiagramLabel", T::Label, "Label"},
        {"YXDiagramLayer", T::Layer, "Layer"},
        {"YXDiagramNote", T::Note, "Note"},
        {"YXDiagramImage", T::Image, "Image"},
        {"YXDiagramLine", T::Line, "Line"},
        {"YXDiagramArrow", T::Arrow, "Arrow"},
        {"YXDiagramCurve", T::Curve, "Curve"},
        {"YXDiagramConnector", T::Connector, "Elbow Connector"},
        // An unbound relation is no entity relation: it names itself a foreign key.
        {"YXDiagramRelation", T::Relation, "Foreign Key"},
        {"YXDiagramViewRelation", T::ViewRelation, "View Relation"},
        {"YXDiagramShapeCloud", T::Cloud, "Cloud"},
        {"YXDiagramShapeDatabase", T::Database, "Database"},
        {"YXDiagramShapeDesktop", T::Desktop, "Desktop"},
        {"YXDiagramShapeEllipse", T::Ellipse, "Ellipse"},
        {"YXDiagramShapeLaptop", T::Laptop, "Laptop"},
        {"YXDiagramShapeMobile", T::Mobile, "Mobile"},
        {"YXDiagramShapeRectangle", T::Rectangle, "Rectangle"},
        {"YXDiagramShapeServer", T::Server, "Server"},
        {"YXDiagramShapeTrigger", T::Trigger, "Trigger"},
        {"YXDiagramShapeUser", T::User, "User"},
        {"YXDiagramGroup", T::Group, "Group"},
    };
    YXJsonObjectFactory factory;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::unique_ptr<RJJsonObject> made(factory.create(row.name));
        // The cast gives null both when the factory made nothing and when it made something that
        // is no diagram object, so the one assertion below covers both cases. The unique_ptr keeps
        // ownership.
        auto* object = dynamic_cast<YXDiagramObject*>(made.get());
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->customSerializeTypeID(), row.name);
        EXPECT_EQ(object->getObjectType(), row.type);
        EXPECT_EQ(object->obtainDisplayTypeName(), row.typeName);
        // Its own JSON loads back into a fresh object of the same class.
        std::unique_ptr<RJJsonObject> again(factory.customCreate(row.name));
        EXPECT_TRUE(again->loadJsonString(object->obtainJsonString(), &factory));
    }
    // These classes are checked for creation and type ID alone, without the object type, display
    // name and round trip of the table above.
    for (const char* name : {"YXDiagram", "YXDiagramSelectionFrame", "YXDiagramSelectionHandle"})
    {
        SCOPED_TRACE(name);
        std::unique_ptr<RJJsonObject> made(factory.customCreate(name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->customSerializeTypeID(), name);
    }
    // An unknown name gives null and no substitute object, so a caller has to test the result.
    EXPECT_EQ(factory.customCreate("Foo"), nullptr);
}

TEST(YXDiagramObjectJsonTest, AWholeObjectStepUndoesAndRedoesTheMembers)
{
    DiagramFixture fixture;
    auto* object = fixture.add(new YXDiagramObject(YXDiagramObjectType::Rectangle));
    object->setRect(RJRect(50, 50, 100, 50));
    // Taken before the bracket opens, and its counterpart after the bracket closes, so the two
    // texts frame exactly what the step has to undo and redo.
    const std::string before = object->obtainJsonString();

    // The three edits up to markUndoEnd become a single step. With this use case the step brings
    // back name, rectangle and border width together, as the comparison with the whole JSON shows.
    object->markUndoBegin(YXUndoCustomUseCase::None);
    object->setName("Moved");
    object->setRect(RJRect(70, 80, 100, 50));
    object->setPropertyValueInt(YXProperty::ObjectBorderWidth, 3, false, false);
    object->markUndoEnd();
    const std::string after = object->obtainJsonString();
    ASSERT_EQ(fixture.recorder.steps.size(), 1u);
    EXPECT_EQ(fixture.recorder.steps[0].name, "Object Action");
    EXPECT_EQ(fixture.recorder.steps[0].subjects, (std::unordered_set<void*>{object}));

    fixture.recorder.steps[0].undo();
    EXPECT_EQ(object->obtainJsonString(), before);
    // The count is 1 after three edits plus one undo, and 2 after the redo: a restore notifies the
    // diagram once, however many members it changes.
    EXPECT_EQ(fixture.diagram->propertyChangedCount, 1);
    fixture.recorder.steps[0].redo();
    EXPECT_EQ(object->obtainJsonString(), after);
    EXPECT_EQ(object->getBorderWidth(), 3);
    EXPECT_EQ(fixture.diagram->propertyChangedCount, 2);
}

TEST(YXDiagramObjectJsonTest, TheObjectStateSnapshotHoldsTheRectangleInDiagramCoordinates)
{
    DiagramFixture fixture;
    auto* group = fixture.add(new YXDiagramGroup());
    group->setRect(RJRect(100, 100, 300, 300));
    auto* member = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    // The member is a child of the group and not of the diagram, so that its own coordinates
    // differ from diagram coordinates. Installing and setting it up are separate calls here.
    group->addChild(member);
    fixture.diagram->install(member);
    fixture.setUp(*member);
    member->setRect(RJRect(10, 20, 40, 30));

    YXUndoObjectJsonWriter writer;
    member->constructUndoObjectJson(YXUndoCustomUseCase::ObjectState, writer);
    std::vector<std::string*> texts = writer.outputObjectJsons();
    ASSERT_EQ(texts.size(), 1u);
    BLJson document(*texts[0]);
    // The strings handed out by the writer belong to the caller, who has to delete them.
    delete texts[0];
    // Exactly two members are expected, with the rectangle first: the snapshot is much smaller
    // than the member-wise JSON.
    ASSERT_EQ(document.getSize(), 2u);
    EXPECT_EQ(document.getMemberName(0), "rectInDiagram");
    // The member's rectangle is relative to its group: 100 + 10 = 110 for x and 100 + 20 = 120 for
    // y.
    EXPECT_EQ(document.findMember("rectInDiagram")->findMember("x")->asInt(), 110);
    EXPECT_EQ(document.findMember("rectInDiagram")->findMember("y")->asInt(), 120);
    EXPECT_FALSE(document.findMember("inProportions")->asBool());

    // Undo must give back the rectangle in the group's coordinates. For ObjectState that means
    // converting the stored (110, 120) back to (10, 20); without the conversion the member would
    // jump by the group's offset.
    for (YXUndoCustomUseCase useCase : {YXUndoCustomUseCase::ObjectState, YXUndoCustomUseCase::GroupMember})
    {
        SCOPED_TRACE(static_cast<int>(useCase));
        // Emptied on each pass, so that index 0 is the step of the current use case.
        fixture.recorder.steps.clear();
        member->setRect(RJRect(10, 20, 40, 30));
        member->markUndoBegin(useCase);
        member->setRect(RJRect(60, 70, 80, 90));
        member->markUndoEnd();
        ASSERT_EQ(fixture.recorder.steps.size(), 1u);
        fixture.recorder.steps[0].undo();
        EXPECT_EQ(member->getRect(), RJRect(10, 20, 40, 30));
        fixture.recorder.steps[0].redo();
        EXPECT_EQ(member->getRect(), RJRect(60, 70, 80, 90));
    }
}

TEST(YXDiagramObjectJsonTest, TheRecordedRectangleGivesClosuresOnlyWhenItChanged)
{
    DiagramFixture fixture;
    auto* object = fixture.add(new YXDiagramObject(YXDiagramObjectType::Rectangle));
    // Each row starts from (20, 20, 60, 40) and ends at the given rectangle. The flags tell
    // whether closures are expected and whether the diagram has to be among the subjects.
    struct Row
    {
        const char* label;
        RJRect to;
        bool recorded;
        bool resizeSubjects;
    };
    const std::vector<Row> rows = {
        {"back where it started", RJRect(20, 20, 60, 40), false, false},
        {"moved", RJRect(35, 45, 60, 40), true, false},
        {"resized", RJRect(20, 20, 90, 40), true, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        object->setRect(RJRect(20, 20, 60, 40));
        object->prepareOriginalRectInfo();
        // A detour that must leave no trace: start and end decide. In the first row the rectangle
        // changes twice but returns to (20, 20, 60, 40), so both closures stay empty.
        object->setRect(RJRect(0, 0, 5, 5));
        object->setRect(row.to);
        std::function<void()> undo, redo;
        std::unordered_set<void*> subjects;
        object->finalizeOriginalRectInfo(undo, redo, subjects);
        EXPECT_EQ(static_cast<bool>(undo), row.recorded);
        EXPECT_EQ(static_cast<bool>(redo), row.recorded);
        // The diagram becomes a subject when the size changes, as from width 60 to 90, but not for
        // a pure move that keeps 60 by 40.
        EXPECT_EQ(subjects.count(fixture.diagram) > 0, row.resizeSubjects);
        if (row.recorded)
        {
            undo();
            EXPECT_EQ(object->getRect(), RJRect(20, 20, 60, 40));
            redo();
            EXPECT_EQ(object->getRect(), row.to);
        }
    }
}

TEST(YXDiagramObjectJsonTest, HighlightModesFollowTheirSources)
{
    DiagramFixture fixture;
    auto* object = fixture.add(new YXDiagramObject(YXDiagramObjectType::Rectangle));
    int defaultChanges = 0;
    object->obtainOwnCallbacks().m_defaultHighlightChangedCallback = [&](YXDiagramObject*)
    { ++defaultChanges; };
    RJObject other;

    // Drag-over lights the object without the Default mode, so the callback for default
    // highlighting stays silent.
    object->showHighlightDragOver();
    EXPECT_TRUE(object->getHighlighted());
    EXPECT_FALSE(object->isDefaultHighlighted());
    EXPECT_EQ(defaultChanges, 0);

    object->addHighlightSrc(YXDiagramObjectHighlightMode::Default, &other);
    object->addHighlightSrc(YXDiagramObjectHighlightMode::Default, &other);
    EXPECT_TRUE(object->isDefaultHighlighted());
    // The callback reports the mode switching on or off, not the number of add calls: two adds
    // give one call, and the removal below brings the total to 2.
    EXPECT_EQ(defaultChanges, 1);
    // The same source twice is one source: removing it once ends the mode.
    object->removeHighlightSrc(YXDiagramObjectHighlightMode::Default, &other);
    EXPECT_FALSE(object->containHighlightMode(YXDiagramObjectHighlightMode::Default));
    EXPECT_EQ(defaultChanges, 2);

    // Disabling hides the modes but keeps their sources. The drag-over source is still held, so
    // enabling lights the object again without a new add.
    object->disableHighlight();
    EXPECT_FALSE(object->getHighlighted());
    EXPECT_TRUE(object->getHighlightModes().empty());
    object->enableHighlight();
    EXPECT_TRUE(object->getHighlighted());

    // Enabling an enabled object, or removing a source no mode holds, neither refreshes nor repaints.
    fixture.diagram->flushDirtyRect();
    object->enableHighlight();
    EXPECT_EQ(fixture.diagram->getDirtyRect(), RJRect());
    object->removeHighlightSrc(YXDiagramObjectHighlightMode::Default, &other);
    object->removeHighlightSrc(YXDiagramObjectHighlightMode::Connection, &other);
    EXPECT_EQ(fixture.diagram->getDirtyRect(), RJRect());
    EXPECT_EQ(defaultChanges, 2);
    EXPECT_TRUE(object->getHighlighted()) << "the drag-over source still lights it";
    // Removes the last source, so this time the state does change and the object must be
    // repainted.
    object->hideHighlightDragOver();
    EXPECT_FALSE(object->getHighlighted());
    EXPECT_NE(fixture.diagram->getDirtyRect(), RJRect());
}

TEST(YXDiagramObjectJsonTest, ALockedObjectOpensNoUndoBracket)
{
    DiagramFixture fixture;
    auto* object = fixture.add(new YXDiagramObject(YXDiagramObjectType::Rectangle));

    // Locking is one step, reported against the container; it undoes and redoes.
    object->setPropertyValueBool(YXProperty::ObjectLock, true, true, false);
    ASSERT_EQ(fixture.recorder.steps.size(), 1u);
    EXPECT_EQ(fixture.recorder.steps[0].subjects, (std::unordered_set<void*>{fixture.diagram}));
    fixture.recorder.steps[0].undo();
    EXPECT_FALSE(object->isLocked());
    fixture.recorder.steps[0].redo();
    EXPECT_TRUE(object->isLocked());

    // On a locked object both ways of beginning leave the bracket closed. The matching markUndoEnd
    // is then harmless and records nothing, so the count stays at the one step from locking.
    object->markUndoBegin(YXUndoCustomUseCase::None);
    EXPECT_FALSE(object->isUndoBracketOpen());
    object->markUndoBeginPrepare(YXUndoCustomUseCase::ObjectState);
    object->setRect(RJRect(5, 5, 50, 50));
    object->markUndoEnd();
    EXPECT_EQ(fixture.recorder.steps.size(), 1u);

    // Unlocking is not undoable: the bracket of the step does not open while the object is locked.
    object->setPropertyValueBool(YXProperty::ObjectLock, false, true, false);
    // The change itself goes through although no step is recorded for it.
    EXPECT_FALSE(object->isLocked());
    EXPECT_EQ(fixture.recorder.steps.size(), 1u);
}

TEST(YXDiagramObjectJsonTest, MoveChecksCollectEveryBlockerOnlyWithASet)
{
    DiagramFixture fixture;
    auto* object = fixture.add(new ConnectableObject());
    auto* refusing = fixture.add(new TestConnector());
    auto* agreeing = fixture.add(new TestConnector());
    refusing->agree = false;
    object->attach(refusing, 0);
    object->attach(agreeing, 1);
    // The refusing connector comes first in the map's order in one of the two cases: count the asks.
    std::set<YXDiagramObject*> blockers;
    // With a set the check goes on after a refusal, so that the caller learns of all blockers at
    // once. Both connectors are asked, and the agreeing one stays out of the set.
    EXPECT_FALSE(object->checkMovable(nullptr, &blockers));
    EXPECT_EQ(blockers, (std::set<YXDiagramObject*>{refusing}));
    EXPECT_EQ(refusing->asked + agreeing->asked, 2);

    // The asking connector is not asked back.
    refusing->asked = agreeing->asked = 0;
    // The result is true although this connector would refuse: it is skipped as the asker, and the
    // other one agrees.
    EXPECT_TRUE(object->checkMovable(refusing, nullptr));
    EXPECT_EQ(refusing->asked, 0);

    object->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    blockers.clear();
    EXPECT_FALSE(object->checkMovable(nullptr, &blockers));
    // With a set the lock does not end the check: the object adds itself and its connectors are
    // still asked. The set was cleared before, since the check adds to what it is given.
    EXPECT_EQ(blockers, (std::set<YXDiagramObject*>{object, refusing}));
    // Without a set a locked object refuses at once.
    refusing->asked = agreeing->asked = 0;
    EXPECT_FALSE(object->requestMoveInConnection(nullptr));
    EXPECT_EQ(refusing->asked + agreeing->asked, 0);
    EXPECT_FALSE(object->supportAddToLayer());
}

TEST(YXDiagramObjectJsonTest, ReorderWithinTheOwnContainerAsksNoConnector)
{
    DiagramFixture fixture;
    auto* object = fixture.add(new ConnectableObject());
    auto* connector = fixture.add(new TestConnector());
    connector->agree = false;
    object->attach(connector, 0);
    // The target is the container the object is already in, so the check passes even though the
    // attached connector would refuse.
    EXPECT_TRUE(object->checkReorderable(nullptr, fixture.diagram, nullptr));
    EXPECT_EQ(connector->asked, 0);

    // A target other than the own container brings the connector into play, and its refusal now
    // blocks the reorder and puts it in the set.
    auto* otherTarget = fixture.add(new YXDiagramObject(YXDiagramObjectType::Rectangle));
    std::set<YXDiagramObject*> blockers;
    EXPECT_FALSE(object->requestReorderInConnection(otherTarget, &blockers));
    EXPECT_EQ(blockers, (std::set<YXDiagramObject*>{connector}));
}
