// Copy, cut and paste through the test host's clipboard round trip: the host saves a copy as a document
// and loads it back into a temporary diagram, as a real host does.

#include "yx_test_clipboard.h"
#include "yx_test_control.h"
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"
#include "yx_test_print.h"

#include <libyx/canvas/yx_diagram_paste_info.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/yx_c_interface.h>

#include <bh/bh_json.h>
#include <bh/bh_string.h>
#include <rj/rj_timer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <map>

namespace
{
// Appends to the record's children an empty child record of the kind, under the UUID.
void appendChildRecord(IBLJsonValue* record, const char* typeID, const std::string& uuid)
{
    // An existing Children array is reused and extended, so records already there keep their
    // positions. A new array is created just when the record has none.
    IBLJsonValue* children = record->findMember("Children");
    IBLJsonValue* child = (children ? children : record->setArray("Children"))->appendElement();
    child->setString("TypeID", typeID);
    child->setString("UUID", uuid);
    IBLJsonValue* meta = child->setObject("Meta");
    meta->setBool("_META_", true);
    meta->setString("_VERSION_", "17.0.0000");
    meta->setString("ObjectVersion", "17.0.0000");
    child->setArray("Children");
}

// The fixture drives the C interface the way a host would. copy() selects objects and returns the
// payload that the test delegate received. paste() hands those bytes back to the same diagram and
// leaves what it brought as the selection, which pasted() then reads. Tests that need another
// diagram create it through the host and leave the helpers' diagram as the paste target or do
// without it.
class ClipboardTest : public ::testing::Test
{
protected:
    ClipboardTest()
    {
        // Clipboard documents load into the very workspace the tests save later, so anything a
        // payload leaves behind in it takes part in that save.
        host.m_dataProvider.m_clipboardWorkspace = host.m_workspace.get();
        // The workspace and the diagram get fixed identifiers because a later test makes the
        // delegate offer exactly these two for a pasted object.
        host.m_workspace->setObjectUUID("workspace-uuid");
        diagram->setObjectUUID("diagram-uuid");
        // The page counts must be set before the rectangle is derived from them; in the other
        // order the diagram would keep a rectangle of its earlier page grid.
        diagram->setPagesSize(RJSize(2, 2));
        diagram->setRectByPaperAndPages();
    }
    // Removing a path that does not exist is no error for remove_all, so tests that never create
    // the folder need no case of their own.
    ~ClipboardTest() override { std::filesystem::remove_all(folder); }

    YXDiagramObject* addRectangle(const std::string& name, RJRect rect)
    {
        return yxTestAdopt(diagram, new YXDiagramShapeRectangle(), name, rect);
    }
    // The old selection is dropped first, so afterwards exactly the given objects are selected,
    // and an empty list leaves nothing selected. Copy and cut work on the selection, so this
    // decides what they take.
    void select(const std::vector<YXDiagramObject*>& objects)
    {
        diagram->deselectAllObjects(false);
        for (YXDiagramObject* object : objects)
            diagram->selectDiagramObject(object, false, true, false);
    }
    // The second argument tells copy from cut; false leaves the objects in place. As a side effect
    // the selection becomes the given objects. The payload is returned by value, so it outlives
    // later copies that replace the delegate's.
    std::string copy(const std::vector<YXDiagramObject*>& objects)
    {
        select(objects);
        yx_diagramCopySelectedObjects(diagram, false);
        return delegate->m_clipboardPayload;
    }
    void paste(const std::string& payload, bool atClickedPoint = false)
    {
        // The C interface takes a pointer to writable characters, so it gets a local copy and the
        // caller's payload stays as it was. The length travels beside the pointer, which lets a
        // payload contain zero bytes.
        std::string bytes = payload;
        yx_diagramPasteDiagramObjectsToDiagram(diagram, bytes.data(), static_cast<int>(bytes.size()), atClickedPoint);
    }
    // The objects the last paste selected, by name.
    std::map<std::string, YXDiagramObject*> pasted() const
    {
        // The map is keyed by name, so two selected objects with the same name would share one
        // entry. Tests that count entries therefore rely on distinct names.
        std::map<std::string, YXDiagramObject*> objects;
        for (YXDiagramObject* object : diagram->getSelectedObjects())
            objects[object->getName()] = object;
        return objects;
    }
    // The keys are object addresses and the values their JSON. Two snapshots are equal only if the
    // same instances are present with the same content, so an undo or redo that put back an equal
    // but new object would fail the comparison.
    std::map<YXDiagramObject*, std::string> snapshot() const
    {
        std::map<YXDiagramObject*, std::string> json;
        for (YXDiagramObject* object : diagram->getRawChildren())
            json[object] = object->obtainJsonString();
        return json;
    }

    // The members below are initialised in the order they are declared: the diagram needs the
    // host, and the delegate is looked up by the diagram. Reordering them would read members that
    // are not yet built.
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXTestDiagramDelegate* delegate = host.delegateOf(diagram);
    // The process number and the test name keep test processes that run side by side out of each
    // other's folder. current_test_info() is null outside a running test, which is fine here
    // because the fixture is built once per test. The folder is only named here, not created.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("yx-clipboard-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ClipboardTest, ShapesCopyAsAPictureOfTheirUnion)
{
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "copy.png").string();
    // The provider is told where to write the picture; the delegate is then expected to receive
    // this same path as its one picture, and no text.
    host.m_dataProvider.m_copyImagePath = path;
    YXDiagramObject* a = addRectangle("a", RJRect(100, 50, 40, 30));
    YXDiagramObject* b = addRectangle("b", RJRect(200, 120, 60, 20));
    copy({a, b});
    EXPECT_EQ(delegate->m_clipboardText, "");
    ASSERT_EQ(delegate->m_clipboardPictures, std::vector<std::string>{path});
    std::ifstream file(path, std::ios::binary);
    // Twenty-four bytes reach just past the image size in a PNG: 8 of signature, 4 of chunk
    // length, 4 of chunk type, 4 of width and 4 of height. The buffer is filled with zeros, so a
    // file that is missing or too short fails the signature check instead of being read out of
    // bounds.
    std::string header(24, '\0');
    file.read(header.data(), 24);
    ASSERT_EQ(header.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // PNG stores numbers with the highest byte first. Each char goes through uint8_t because a
    // signed char above 127 would otherwise spread its sign into the higher bits. The bytes 00 00
    // 01 04 give 1 * 256 + 4 = 260.
    auto be32 = [&header](size_t at)
    {
        return (uint32_t(uint8_t(header[at])) << 24) | (uint32_t(uint8_t(header[at + 1])) << 16) |
               (uint32_t(uint8_t(header[at + 2])) << 8) | uint32_t(uint8_t(header[at + 3]));
    };
    // The expected size comes from the rectangles the objects report for copying, not from their
    // frames. The bare frames span x 100 to 260 and y 50 to 140, so they would give 160 by 90.
    const RJRect united = rjUnionRect(a->obtainCopyImageRect(), b->obtainCopyImageRect());
    EXPECT_EQ(be32(16), uint32_t(united.width));
    EXPECT_EQ(be32(20), uint32_t(united.height));
}

TEST_F(ClipboardTest, TextsCopyInDiagramOrderAndNoPicture)
{
    // A picture path is offered on purpose, so the missing file below shows that texts suppress
    // the picture and not that there was nowhere to write it.
    host.m_dataProvider.m_copyImagePath = (folder / "never.png").string();
    auto* note = yxTestAdopt(diagram, new YXDiagramNote(), "note", RJRect(10, 200, 80, 40));
    note->assignText("def");
    auto* label = yxTestAdopt(diagram, new YXDiagramLabel(), "label", RJRect(10, 10, 80, 20));
    label->assignText("abc");
    // An empty label is selected along with the others. It must add no blank line, as the expected
    // text has a single line break between the two filled ones.
    auto* empty = yxTestAdopt(diagram, new YXDiagramLabel(), "empty", RJRect(10, 100, 80, 20));
    empty->assignText("");
    // The list order puts the note first; the text follows the diagram order of the selection.
    diagram->reorderSelectedObjectsByIndex([](RJObject*) { return 0; });
    copy({label, empty, note});
    // The expected text is built from the diagram's own ordering rather than from the order of
    // selection, so the test holds whichever of the two objects that ordering puts first.
    const std::vector<YXDiagramObject*> order = diagram->getOrderedDiagramObjects({label, note}, true);
    const std::string expected = order.front() == label ? "abc\ndef" : "def\nabc";
    EXPECT_EQ(delegate->m_clipboardText, expected);
    EXPECT_TRUE(delegate->m_clipboardPictures.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "never.png"));
}

TEST_F(ClipboardTest, TheFilterTakesContainersAndMembersButNotSiblings)
{
    YXDiagramObject* inside = addRectangle("inside", RJRect(30, 30, 40, 30));
    YXDiagramObject* sibling = addRectangle("sibling", RJRect(100, 30, 40, 30));
    YXDiagramObject* outside = addRectangle("outside", RJRect(600, 600, 40, 30));
    // Both rectangles share the layer, so the test can tell a container that is let through from
    // the other things inside that container.
    auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(20, 20, 200, 100), {inside, sibling});
    copy({inside});
    const IYXDataProvider::CopyFilter& filter = host.m_dataProvider.m_lastCopyFilter;
    ASSERT_TRUE(filter);
    // The diagram and the layer pass because they contain the copied object: without them the
    // saved document would have no place to hold it. The sibling shares the layer but was not
    // selected, so it has to be refused on its own.
    EXPECT_TRUE(filter(diagram));
    EXPECT_TRUE(filter(layer));
    EXPECT_TRUE(filter(inside));
    EXPECT_FALSE(filter(sibling));
    EXPECT_FALSE(filter(outside));
    EXPECT_FALSE(filter(nullptr));
    // The identifiers name just the selected object. The containers the filter lets through are
    // not part of this list, so a paste does not count them as copied.
    EXPECT_EQ(host.m_dataProvider.m_lastCopyIdentifiers, std::vector<std::string>{inside->getObjectUUID()});
}

TEST_F(ClipboardTest, RepeatedPastesStepAndWrapAndAClickedPasteLeavesTheSequence)
{
    YXDiagramObject* a = addRectangle("a", RJRect(100, 100, 40, 30));
    const std::string originalId = a->getObjectUUID();
    const std::string payload = copy({a});
    // The copy remembers a hash of the bytes it handed out. A later paste of the same bytes is
    // recognised by it and steps away from the copied objects. The copy also clears the remembered
    // paste rectangle, so the first paste starts from the originals.
    EXPECT_EQ(diagram->getPasteInfo()->m_copyHash, bhHash(payload.data(), payload.size()));
    EXPECT_FALSE(diagram->getPasteInfo()->m_hasPasteRect);

    paste(payload);
    ASSERT_EQ(diagram->getSelectedObjects().size(), 1u);
    YXDiagramObject* first = *diagram->getSelectedObjects().begin();
    // One step is 10 to the right and 20 down: from (100, 100) the first paste lands at (110, 120)
    // and the second at (120, 140).
    EXPECT_EQ(first->getRect(), RJRect(110, 120, 40, 30));
    EXPECT_NE(first->getObjectUUID(), originalId);
    paste(payload);
    EXPECT_EQ((*diagram->getSelectedObjects().begin())->getRect(), RJRect(120, 140, 40, 30));

    // The clicked point has to be stored before the paste, since the call itself passes only a
    // flag that says to use it.
    diagram->getPasteInfo()->m_pastePoint = RJPoint(300, 300);
    paste(payload, true);
    EXPECT_EQ((*diagram->getSelectedObjects().begin())->getRect().getOrigin(), RJPoint(300, 300));
    paste(payload);
    // The sequence goes on from (120, 140), not from the clicked point, so the third stepped paste
    // lies at (130, 160) and not at (310, 320).
    EXPECT_EQ((*diagram->getSelectedObjects().begin())->getRect(), RJRect(130, 160, 40, 30));

    // The originals keep their identifiers; every identifier is unique and the map knows it.
    EXPECT_EQ(a->getObjectUUID(), originalId);
    // A set drops duplicates, so it matches the number of children only if no two objects share an
    // identifier.
    std::set<std::string> ids;
    for (YXDiagramObject* object : diagram->getRawChildren())
    {
        ids.insert(object->getObjectUUID());
        EXPECT_EQ(diagram->findObjectByUUID(object->getObjectUUID()), object);
    }
    EXPECT_EQ(ids.size(), diagram->getRawChildren().size());
    // Four pastes so far, the clicked one included, made one undo step each, and the copy made
    // none.
    EXPECT_EQ(delegate->stepNames(), std::vector<std::string>(4, "Paste Diagram Objects"));

    // A copy in between starts the sequence again from the copied objects.
    copy({a});
    paste(delegate->m_clipboardPayload);
    EXPECT_EQ((*diagram->getSelectedObjects().begin())->getRect(), RJRect(110, 120, 40, 30));

    // Crossing the right edge of the content area starts again at x = 10 and keeps y.
    const RJRect content = diagram->getContentRect();
    // The box's right edge lies 5 short of the content's right edge (45 of room less 40 of width).
    // One step of 10 would take it 5 past that edge, so x wraps to 10, while y still steps from
    // 200 to 220.
    YXDiagramObject* edge = addRectangle("edge", RJRect(rjMaxX(content) - 45, 200, 40, 30));
    const std::string edgePayload = copy({edge});
    paste(edgePayload);
    EXPECT_EQ((*diagram->getSelectedObjects().begin())->getRect().getOrigin(), RJPoint(10, 220));
}

TEST_F(ClipboardTest, UndoAndRedoRestoreEveryObject)
{
    YXDiagramObject* a = addRectangle("a", RJRect(100, 100, 40, 30));
    YXDiagramObject* b = addRectangle("b", RJRect(160, 100, 40, 30));
    const std::string payload = copy({a, b});
    const auto before = snapshot();
    paste(payload);
    // Two originals and two pasted copies. The check comes before the undo so that a paste that
    // brought nothing cannot pass as a perfect undo.
    ASSERT_EQ(diagram->getRawChildren().size(), 4u);
    const auto after = snapshot();
    // The whole paste has to be a single step, because the test calls undo once and expects both
    // objects gone.
    ASSERT_EQ(delegate->stepNames(), std::vector<std::string>{"Paste Diagram Objects"});
    ASSERT_TRUE(delegate->undo());
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(delegate->redo());
    EXPECT_EQ(snapshot(), after);
    // A second undo shows that redo leaves the step in a state from which it can be reversed
    // again.
    ASSERT_TRUE(delegate->undo());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ClipboardTest, PastedObjectsComeUnlockedAndOutOfTheirLayer)
{
    YXDiagramObject* inside = addRectangle("inside", RJRect(30, 30, 40, 30));
    YXDiagramObject* sibling = addRectangle("sibling", RJRect(100, 30, 40, 30));
    yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(20, 20, 200, 100), {inside, sibling});
    // The lock is set before the copy, so the payload carries it and the paste has something to
    // clear.
    inside->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    const std::string payload = copy({inside});
    paste(payload);
    auto objects = pasted();
    // Only the selected rectangle arrives. Its layer had to be let into the copied document as its
    // container, but it is not pasted with it.
    ASSERT_EQ(objects.size(), 1u);
    YXDiagramObject* copyOfInside = objects.begin()->second;
    EXPECT_EQ(copyOfInside->getParent(), diagram);
    EXPECT_FALSE(copyOfInside->isLocked());
    EXPECT_TRUE(inside->isLocked());
}

// A host may paste only some of what was copied: the objects it leaves out are freed with the temporary
// diagram, and what is pasted keeps no end on them (a move read them).
TEST_F(ClipboardTest, APasteOfPartOfJoinedObjectsKeepsNothingOfTheObjectsLeftOut)
{
    // The objects come from a diagram of their own, so the diagram pasted into holds nothing that
    // the pasted line or box could attach to by accident.
    YXDiagram* source = host.createDiagram();
    source->setObjectUUID("source-uuid");
    YXDiagramObject* r1 = yxTestAdopt(source, new YXDiagramShapeRectangle(), "r1", RJRect(100, 100, 60, 40));
    YXDiagramObject* r2 = yxTestAdopt(source, new YXDiagramShapeRectangle(), "r2", RJRect(300, 100, 60, 40));
    YXDiagramLine* line = yxTestAddLine(source, "line", r1, r2);
    // The line must be attached before the copy, or the pasted box would have no connector points
    // for a trivial reason.
    ASSERT_EQ(r1->getConnectorPoints().size(), 1u);
    source->selectAllObjects();
    yx_diagramCopySelectedObjects(source, false);
    const std::string payload = host.delegateOf(source)->m_clipboardPayload;
    YXTestControl control(host.m_workspace.get(), diagram);
    // The same payload is pasted twice from opposite sides of the joint: first the line without
    // its boxes, then one box without the line.
    for (YXDiagramObject* named : std::vector<YXDiagramObject*>{line, r1})
    {
        SCOPED_TRACE(named->getName());
        // The payload still describes all three objects, but names only one as copied. The other
        // two are loaded with it and then left out.
        paste(yxTestCopyDataNaming(payload, {named->getObjectUUID()}));
        auto objects = pasted();
        ASSERT_EQ(objects.size(), 1u);
        YXDiagramObject* copy = objects.at(named->getName());
        EXPECT_TRUE(copy->getConnectorPoints().empty());
        const RJRect before = copy->getGlobalRect(false);
        // The pasted object is selected, so the arrow key moves it. Moving goes through an
        // object's connections, which is where a leftover reference to a freed object would come
        // to light.
        control.keyDown(RJKeyCodeRight);
        rjAdvanceTime(800);
        if (auto* pastedLine = dynamic_cast<YXDiagramLine*>(copy))
        {
            // Index 0 and the last connector index are the line's two ends. Both boxes were left
            // out, so neither end may be connected.
            EXPECT_EQ(pastedLine->obtainConnectedObject(0), nullptr);
            EXPECT_EQ(pastedLine->obtainConnectedObject(pastedLine->obtainConnectorLastIndex()), nullptr);
        }
        else
            EXPECT_EQ(copy->getGlobalRect(false).x, before.x + 10);
    }
}

// A pasted object that keeps the record of a child whose kind has no handler saves that record under its
// own UUID: no pasted object may be given it, or the document no longer saves.
TEST_F(ClipboardTest, APastedObjectTakesNoUUIDThatARecordItKeepsHolds)
{
    YXDiagramObject* note = yxTestAdopt(diagram, new YXDiagramNote(), "note", RJRect(40, 40, 100, 60));
    const std::string payload = copy({note});
    // The note's record holds a child of a kind without a handler, under the identifier the host's
    // delegate hands out next.
    host.m_workspaceDelegate.m_scriptedUUIDs = {"kept-child-uuid", "kept-child-uuid", "kept-child-uuid"};
    const std::string edited = yxTestCopyDataEdited(
        payload,
        [](BLJson& document)
        {
            // Root 1 is the diagram's record, and its first child is the note's, as the note is
            // the one object copied.
            IBLJsonValue* record = document.findMember("Roots")->getElement(1)->findMember("Children")->getElement(0);
            appendChildRecord(record, "YXDiagramShape_Hexagon", "kept-child-uuid");
        });
    paste(edited);
    ASSERT_EQ(pasted().size(), 1u);
    // The delegate was set up to offer this identifier three times in a row, so asking it once
    // more does not help; the paste has to keep checking each answer against the records it holds.
    EXPECT_NE(pasted().begin()->second->getObjectUUID(), "kept-child-uuid");
    std::string text;
    std::string error;
    // Saving is the real proof: it refuses a document in which one identifier appears twice. The
    // error text is printed if it does.
    EXPECT_TRUE(yxSaveWorkspaceDocument(host.m_workspace.get(), {diagram}, text, &error)) << error;
}

// The document a save writes holds the workspace's record, the records it keeps and the diagram's own
// besides the objects: a pasted object took the identifier of a record the payload's workspace root left
// in the workspace (the clipboard loads into it), and the next save was refused.
TEST_F(ClipboardTest, APastedObjectTakesNoUUIDTheDocumentHoldsBesideTheObjects)
{
    struct Row
    {
        const char* label;
        std::string taken;
        // True if the payload has to bring the record that holds the identifier. The other
        // identifiers are already in use, since the fixture gave them to the workspace and the
        // diagram.
        bool keptByTheWorkspace;
    };
    const Row rows[] = {
        {"a record the payload's workspace root holds", "kept-by-the-workspace", true},
        {"the workspace's own", "workspace-uuid", false},
        {"the diagram's own", "diagram-uuid", false},
    };
    YXDiagramObject* note = yxTestAdopt(diagram, new YXDiagramNote(), "note", RJRect(40, 40, 100, 60));
    const std::string payload = copy({note});
    // The rows share one fixture, so the diagram gains a note per row and each save also covers
    // the notes of the rows before it.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        host.m_workspaceDelegate.m_scriptedUUIDs = {row.taken, row.taken, row.taken};
        const std::string edited = yxTestCopyDataEdited(
            payload,
            [&row](BLJson& document)
            {
                if (!row.keptByTheWorkspace)
                    return;
                // Root 0 is the workspace's record. The child goes there, and not under the
                // diagram, so no object of the diagram holds the identifier.
                appendChildRecord(document.findMember("Roots")->getElement(0), "YXDiagramShape_Rectangle", row.taken);
            });
        paste(edited);
        ASSERT_EQ(pasted().size(), 1u);
        EXPECT_NE(pasted().begin()->second->getObjectUUID(), row.taken);
        std::string text;
        std::string error;
        EXPECT_TRUE(yxSaveWorkspaceDocument(host.m_workspace.get(), {diagram}, text, &error)) << error;
    }
}

TEST_F(ClipboardTest, APasteFitsThePageGridToAllObjects)
{
    // The grid starts larger than its content needs. Both the box and its pasted copy lie near the
    // top left corner, so fitting shrinks 3 by 2 pages to 1 by 1.
    diagram->setPagesSize(RJSize(3, 2));
    diagram->setRectByPaperAndPages();
    YXDiagramObject* a = addRectangle("a", RJRect(20, 20, 40, 30));
    paste(copy({a}));
    EXPECT_EQ(diagram->getPagesSize(), RJSize(1, 1));
    ASSERT_TRUE(delegate->undo());
    // The page counts belong to the paste's undo step, so undoing the paste has to bring the old
    // grid back as well as remove the object.
    EXPECT_EQ(diagram->getPagesSize(), RJSize(3, 2));
}

// An object already beyond the content's corner (a route around a box can leave a relation there) stays
// where it lies: a paste moves in only what it brought, as no step records a move of anything else.
TEST_F(ClipboardTest, APasteLeavesAnObjectItDidNotBringWhereItLies)
{
    const RJRect content = diagram->getContentRect();
    // The corner is the content's origin moved out by the padding. The box below starts 10 to the
    // left of it and is 40 wide, so it straddles that edge.
    const RJPoint corner(content.x - diagram->getPadding().left, content.y - diagram->getPadding().top);
    YXDiagramObject* outside = addRectangle("outside", RJRect(corner.x - 10, corner.y + 200, 40, 30));
    const RJRect where = outside->getRect();
    YXDiagramObject* a = addRectangle("a", RJRect(100, 100, 40, 30));
    // Taken before the copy, so the comparison after the undo also shows that copying changes no
    // object's JSON.
    const auto before = snapshot();
    paste(copy({a}));
    EXPECT_EQ(outside->getRect(), where);
    const auto after = snapshot();
    ASSERT_TRUE(delegate->undo());
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(delegate->redo());
    EXPECT_EQ(snapshot(), after);
}

TEST_F(ClipboardTest, UnreadableOrForeignAnswersChangeNothing)
{
    YXDiagramObject* a = addRectangle("a", RJRect(20, 20, 40, 30));
    copy({a});
    const auto before = snapshot();
    const int32_t hash = diagram->getPasteInfo()->m_copyHash;
    // The payloads fail at different points: no known prefix, a prefix followed by broken JSON, a
    // header that ends early, and bare zero bytes. The last one needs its explicit length of 3,
    // because a string built from the literal alone would stop at the first zero and be empty.
    for (const std::string& payload : {std::string("garbage"), std::string("yx-test-clipboard\n\n\n{not json"),
                                      std::string("yx-test-clipboard\nx\n"), std::string("\0\0\0", 3)})
        paste(payload);
    // A host that answers with something other than a diagram.
    host.m_dataProvider.m_clipboardWorkspace = nullptr;
    host.m_dataProvider.m_pasteResult = a;
    paste("anything");
    // Here the answer is a diagram, but the very one being pasted into. It has to be refused too,
    // as its objects would be both source and target of the move.
    host.m_dataProvider.m_pasteResult = diagram;
    paste("anything");
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(delegate->m_steps.empty());
    // A refused paste must not replace the hash, or the next paste of the earlier copy would no
    // longer be recognised as this diagram's own.
    EXPECT_EQ(diagram->getPasteInfo()->m_copyHash, hash);
}

TEST_F(ClipboardTest, CutRemovesUnlessALockedObjectIsSelected)
{
    YXDiagramObject* a = addRectangle("a", RJRect(20, 20, 40, 30));
    YXDiagramObject* b = addRectangle("b", RJRect(80, 20, 40, 30));
    b->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    select({a, b});
    yx_diagramCopySelectedObjects(diagram, true);
    // One locked object stops the whole cut, the unlocked one included. It stops before the
    // provider is asked for data, so the clipboard is not touched either.
    EXPECT_EQ(host.m_dataProvider.callCount("obtainCopyData"), 0);
    EXPECT_EQ(diagram->getRawChildren().size(), 2u);
    select({a});
    yx_diagramCopySelectedObjects(diagram, true);
    // The cut's undo step is the removal; putting the data on the clipboard adds no step of its
    // own.
    EXPECT_EQ(delegate->stepNames(), std::vector<std::string>{"Remove Selected Objects"});
    EXPECT_EQ(yxTestNames(diagram->getRawChildren()), std::vector<std::string>{"b"});
    // The payload is a saved document and not a reference to the object, so it can still be pasted
    // after the original was removed.
    paste(delegate->m_clipboardPayload);
    EXPECT_EQ(pasted().count("a"), 1u);
}

TEST_F(ClipboardTest, TextPasteMakesOneCentredLabel)
{
    // The control's size fixes what is visible: 400 by 300 puts the centre at (200, 150) in
    // control space.
    YXTestControl control(host.m_workspace.get(), diagram, RJSize(400, 300));
    yx_diagramPasteTextToDiagram(diagram, "hello", false);
    ASSERT_EQ(diagram->getRawChildren().size(), 1u);
    auto* label = dynamic_cast<YXDiagramLabel*>(diagram->getRawChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getText(), "hello");
    const RJPoint centre = control.controlSpaceToDiagramSpace(RJControlPoint(200, 150));
    const RJRect rect = label->getRect();
    // The label is centred by its final size. One of 80 by 20 would start 40 to the left of the
    // centre and 10 above it.
    EXPECT_EQ(rect.getOrigin(), RJPoint(centre.x - rect.width / 2, centre.y - rect.height / 2));
    EXPECT_EQ(delegate->stepNames(), std::vector<std::string>{"Add Diagram Object"});
    EXPECT_TRUE(label->getSelected());

    // Starting from null lets the check below see whether the call stored a path. The string then
    // belongs to the caller and goes back through yx_freeString.
    char* path = nullptr;
    yx_diagramObtainPasteImagePath(diagram, "png", &path);
    ASSERT_NE(path, nullptr);
    EXPECT_STREQ(path, (host.m_dataProvider.m_imageFolder + "Image.png").c_str());
    yx_freeString(path);
}

TEST_F(ClipboardTest, DuplicatedTablesGetTheirForeignKeysRetargetedAndViewsTheirRenames)
{
    YXTestDataProvider& model = host.m_dataProvider;
    YXTestModelObject* orders = model.addTable("s", "orders");
    YXTestModelObject* customers = model.addTable("s", "customers");
    YXTestModelObject* elsewhere = model.addTable("s", "elsewhere");
    YXTestModelObject* report = model.addView("s", "report", {orders});
    // The three keys of orders cover the three cases: a target that is pasted too, the table
    // itself, and a table that stays behind.
    model.addForeignKey("fk", orders, customers, {"customer"}, {"id"});
    model.addForeignKey("parent", orders, orders, {"parent"}, {"id"});
    model.addForeignKey("away", orders, elsewhere, {"away"}, {"id"});
    auto* a = yxTestAddModelBox<YXDiagramTable>(diagram, orders, RJRect(20, 20, 100, 80));
    auto* b = yxTestAddModelBox<YXDiagramTable>(diagram, customers, RJRect(300, 20, 100, 80));
    auto* c = yxTestAddModelBox<YXDiagramTable>(diagram, elsewhere, RJRect(20, 300, 100, 80));
    auto* v = yxTestAddModelBox<YXDiagramView>(diagram, report, RJRect(300, 300, 100, 80));
    // The provider now gives pasted boxes duplicated model objects, with names such as
    // orders_copy, instead of reusing the originals.
    model.m_duplicateOnPaste = true;
    paste(copy({a, b, v}));

    std::map<void*, YXDiagramModelObject*> byModel;
    for (YXDiagramObject* object : diagram->getSelectedObjects())
        if (auto* box = dynamic_cast<YXDiagramModelObject*>(object))
            byModel[box->m_modelObject] = box;
    // The map is keyed by model object, so three entries mean that each pasted box has a model
    // object of its own.
    ASSERT_EQ(byModel.size(), 3u);
    // For each pasted model object, a list of changes: the handle of the thing that changes, and
    // its new property values by property name.
    std::map<void*, std::vector<std::pair<void*, std::map<std::string, std::vector<std::string>>>>> calls;
    // The map above sorts by handle and so loses the order of the calls, which is kept here for
    // the check that the view comes last.
    std::vector<void*> callOrder;
    for (const auto& [handle, changes] : delegate->m_pastedRelations)
    {
        calls[handle] = changes;
        callOrder.push_back(handle);
    }
    // One call per changed table, then the view; the original boxes and the table left behind take no part.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls.count(a->m_modelObject) + calls.count(c->m_modelObject), 0u);
    auto nameOf = [&model](void* handle) { return model.obtainModelObjectName(handle); };
    YXDiagramModelObject* ordersCopy = nullptr;
    YXDiagramModelObject* customersCopy = nullptr;
    YXDiagramModelObject* viewCopy = nullptr;
    // The conditional picks which of the three pointers is assigned. Whatever is named neither
    // orders_copy nor customers_copy ends up in viewCopy; with exactly three boxes, the check that
    // follows shows that each pointer was set.
    for (const auto& [handle, box] : byModel)
        (nameOf(handle) == "orders_copy" ? ordersCopy : nameOf(handle) == "customers_copy" ? customersCopy : viewCopy) = box;
    ASSERT_TRUE(ordersCopy && customersCopy && viewCopy);
    EXPECT_EQ(callOrder.back(), viewCopy->m_modelObject);

    // The duplicated keys that reference pasted tables point to their copies; the key to a table that was
    // not pasted keeps its target.
    std::map<std::string, std::string> targets;
    for (const auto& [handle, change] : calls[ordersCopy->m_modelObject])
    {
        // Only the schema and the table are reported. The key's columns keep their names in the
        // copy and so need no change.
        ASSERT_EQ(change.size(), 2u);
        targets[static_cast<YXTestForeignKey*>(handle)->name] =
            change.at("referencedSchema")[0] + "." + change.at("referencedTable")[0];
    }
    // The key from orders to itself must point to the copy of orders, not to the original. The
    // duplicate of "away" is absent, as its target was not pasted.
    EXPECT_EQ(targets, (std::map<std::string, std::string>{{"fk_copy", "s." + customersCopy->getName()},
                                                           {"parent_copy", "s." + ordersCopy->getName()}}));
    // customers has no foreign keys, yet its copy is still reported, with an empty list of
    // changes.
    EXPECT_TRUE(calls[customersCopy->m_modelObject].empty());

    // The view: one rename entry per changed table and view, then its own old schema.
    const auto& viewChanges = calls[viewCopy->m_modelObject];
    ASSERT_EQ(viewChanges.size(), 4u);
    std::vector<std::string> oldNames;
    for (size_t i = 0; i < 3; ++i)
    {
        // A rename entry concerns a name used inside the view and not a model object, so its
        // handle is null.
        EXPECT_EQ(viewChanges[i].first, nullptr);
        const auto& change = viewChanges[i].second;
        ASSERT_EQ(change.size(), 4u);
        oldNames.push_back(change.at("referencedObjectOldName")[0] + ">" + change.at("referencedObjectNewName")[0]);
        EXPECT_EQ(change.at("referencedSchemaOldName")[0], "s");
        EXPECT_EQ(change.at("referencedSchemaNewName")[0], "s");
    }
    std::sort(oldNames.begin() + 2, oldNames.end());
    // The two tables may come in either order, so only their entries are sorted. The view's own
    // rename must already be third.
    std::sort(oldNames.begin(), oldNames.begin() + 2);
    EXPECT_EQ(oldNames, (std::vector<std::string>{"customers>" + customersCopy->getName(),
                                                  "orders>" + ordersCopy->getName(),
                                                  "report>" + viewCopy->getName()}));
    EXPECT_EQ(viewChanges[3].first, viewCopy->m_modelObject);
    EXPECT_EQ(viewChanges[3].second,
              (std::map<std::string, std::vector<std::string>>{{"referencingSchemaOldName", {"s"}}}));
}

TEST_F(ClipboardTest, AReusedModelObjectWithTheSameNamesIsNotHandedToTheHost)
{
    // Pasted into another diagram, a table re-uses its model object under the same names.
    YXTestModelObject* orders = host.m_dataProvider.addTable("s", "orders");
    auto* a = yxTestAddModelBox<YXDiagramTable>(diagram, orders, RJRect(20, 20, 100, 80));
    const std::string payload = copy({a});
    // This diagram never made a copy itself, so the payload's hash is unknown to it and the
    // payload counts as foreign.
    YXDiagram* other = host.createDiagram();
    other->setObjectUUID("other-uuid");
    other->pasteDiagramObjectsToDiagram(const_cast<char*>(payload.data()), static_cast<int>(payload.size()), false);
    ASSERT_EQ(other->getRawChildren().size(), 1u);
    EXPECT_EQ(static_cast<YXDiagramTable*>(other->getRawChildren().front())->m_modelObject, orders);
    // With the same model object under the same names there is nothing to retarget, so the host
    // must not be called at all, not even with an empty list.
    EXPECT_EQ(host.delegateOf(other)->callCount("pasteModelRelations"), 0);
    // A foreign payload keeps its position (after the diagram's own correction) and becomes the hash to step from.
    EXPECT_EQ(other->getRawChildren().front()->getRect().getOrigin(), RJPoint(20, 20));
    EXPECT_EQ(other->getPasteInfo()->m_copyHash, bhHash(payload.data(), payload.size()));
}
} // namespace

namespace
{
// The conversion paste: the host hands over a diagram it filled itself; everything moves over as it was.
class ConvertPasteTest : public ClipboardTest
{
protected:
    // A diagram of this workspace that the conversion paste frees.
    YXDiagram* source = host.m_workspace->createDiagram();
    // Handed to the conversion paste as an argument; the tests here put nothing into it.
    std::map<std::string, void*> modelObjects;
};

TEST_F(ConvertPasteTest, EveryObjectMovesOverWithItsLockAndPlaceAndTheSourceSettings)
{
    YXDiagramObject* inside = yxTestAdopt(source, new YXDiagramShapeRectangle(), "inside", RJRect(30, 30, 40, 30));
    YXDiagramObject* loose = yxTestAdopt(source, new YXDiagramShapeRectangle(), "loose", RJRect(400, 300, 40, 30));
    YXDiagramObject* layer = yxTestAddContainer<YXDiagramLayer>(source, "layer", RJRect(20, 20, 200, 100), {inside});
    // The list is copied out now because the paste frees the source. Its objects are moved and not
    // cloned, so these pointers stay valid and can be compared afterwards.
    const std::vector<YXDiagramObject*> order = source->getRawChildren();
    inside->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    const std::string insideUUID = inside->getObjectUUID();
    const std::string looseUUID = loose->getObjectUUID();
    YXDiagramSetting* from = source->obtainDiagramSetting();
    from->m_notation = YXDiagramNotation::IDEF1X;
    from->m_isBlackWhite = true;
    // Set to the opposite of what the target has, so the check below can tell that this one
    // setting was not taken over. The paper size below plays the same part.
    from->m_showTableSubfields = false;
    source->setPaperSize(RJSize(300, 200));
    source->setPagesSize(RJSize(3, 1));
    const RJSize paper = diagram->getPaperSize();
    host.m_dataProvider.m_pasteResult = source;

    ASSERT_TRUE(diagram->pasteDiagramObjectsForConvert("payload", modelObjects));
    const auto& calls = host.m_dataProvider.m_calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "pasteModelObjectsForConvert"), calls.end());
    // The same objects in the same order, the member still in its layer.
    EXPECT_EQ(diagram->getRawChildren(), order);
    EXPECT_EQ(inside->getParent(), layer);
    // No unlocking, no placement, fresh identifiers.
    EXPECT_TRUE(inside->isLocked());
    EXPECT_EQ(loose->getRect(), RJRect(400, 300, 40, 30));
    EXPECT_NE(inside->getObjectUUID(), insideUUID);
    EXPECT_NE(loose->getObjectUUID(), looseUUID);
    // The drawing settings and the page counts come over; subfields and the paper stay this diagram's.
    const YXDiagramSetting* to = diagram->obtainDiagramSetting();
    EXPECT_EQ(to->m_notation, YXDiagramNotation::IDEF1X);
    EXPECT_TRUE(to->m_isBlackWhite);
    EXPECT_TRUE(to->m_showTableSubfields);
    EXPECT_EQ(diagram->getPaperSize(), paper);
    EXPECT_EQ(diagram->getPagesSize(), RJSize(3, 1));
    // The rectangle has to be worked out again from the page counts that came over and this
    // diagram's own paper: three papers wide and one high, plus the padding on each side.
    EXPECT_EQ(diagram->getBoundingRect().getSize(),
              RJSize(diagram->getPadding().left + diagram->getPadding().right + 3 * paper.width,
                     diagram->getPadding().top + diagram->getPadding().bottom + paper.height));
    // Neither an undo step nor a selection.
    EXPECT_TRUE(delegate->m_steps.empty());
    EXPECT_TRUE(diagram->getSelectedObjects().empty());
}

TEST_F(ConvertPasteTest, AnswersWithoutObjectsGiveFalse)
{
    YXDiagramObject* a = addRectangle("a", RJRect(20, 20, 40, 30));
    host.m_dataProvider.m_pasteResult = a; // no diagram
    EXPECT_FALSE(diagram->pasteDiagramObjectsForConvert("payload", modelObjects));
    host.m_dataProvider.m_pasteResult = nullptr;
    EXPECT_FALSE(diagram->pasteDiagramObjectsForConvert("payload", modelObjects));
    // Neither refused answer may disturb what the diagram already held, not even when the answer
    // was one of its own objects.
    EXPECT_EQ(diagram->getRawChildren(), std::vector<YXDiagramObject*>{a});

    // An empty host diagram into an empty diagram: nothing to convert.
    YXDiagram* empty = host.createDiagram();
    host.m_dataProvider.m_pasteResult = source;
    EXPECT_FALSE(empty->pasteDiagramObjectsForConvert("payload", modelObjects));
    EXPECT_TRUE(empty->getRawChildren().empty());
}

// The host's conversion of a payload whose record of r2 is of a kind this version lacks: its placeholder
// is left out before anything completes, so the line that named it attaches to nothing there and the kept
// box has only the line's other end.
TEST_F(ConvertPasteTest, APlaceholderLeftOutKeepsNoLineOnIt)
{
    // The host answers from the payload, not with the fixture's diagram.
    host.m_workspace->freeDiagram(source);
    // Made through the host, because the payload is read from this diagram's delegate further
    // down.
    YXDiagram* copied = host.createDiagram();
    copied->setObjectUUID("copied-uuid");
    YXDiagramObject* r1 = yxTestAdopt(copied, new YXDiagramShapeRectangle(), "r1", RJRect(100, 100, 60, 40));
    YXDiagramObject* r2 = yxTestAdopt(copied, new YXDiagramShapeRectangle(), "r2", RJRect(300, 100, 60, 40));
    yxTestAddLine(copied, "line", r1, r2);
    copied->selectAllObjects();
    yx_diagramCopySelectedObjects(copied, false);
    const std::string r2UUID = r2->getObjectUUID();
    const std::string payload = yxTestCopyDataEdited(
        host.delegateOf(copied)->m_clipboardPayload,
        [&r2UUID](BLJson& document)
        {
            IBLJsonValue* children = document.findMember("Roots")->getElement(1)->findMember("Children");
            // The record is found by its identifier, so the test does not depend on where the save
            // puts r2 among the children.
            for (size_t i = 0; i < children->getSize(); ++i)
                if (children->getElement(i)->getString("UUID", "") == r2UUID)
                    children->getElement(i)->setString("TypeID", "YXDiagramShape_Hexagon");
        });

    ASSERT_TRUE(diagram->pasteDiagramObjectsForConvert(payload, modelObjects));
    const std::vector<YXDiagramObject*> objects = diagram->getRawChildren();
    // This has to stop the test on failure, as the lines below index both objects. r2 is gone and
    // the other two keep their order.
    ASSERT_EQ(yxTestNames(objects), (std::vector<std::string>{"r1", "line"}));
    auto* line = dynamic_cast<YXDiagramLine*>(objects[1]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->obtainConnectedObject(0), objects[0]);
    EXPECT_EQ(line->obtainConnectedObject(line->obtainConnectorLastIndex()), nullptr);
    // The one point left is the line's first end. Together with the empty last end it shows that
    // the line was joined to r1 once and to nothing else.
    EXPECT_EQ(objects[0]->getConnectorPoints().size(), 1u);
}
} // namespace
