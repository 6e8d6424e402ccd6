/*
 * Checks how a diagram's properties are written, read, undone and described, and how object
 * geometry survives a snapshot. Most tests write through the diagram's property setters, then
 * compare the value, the diagram's JSON text and the steps recorded by the host's delegate. Undo
 * and redo are run through that same delegate, so each comparison depends on the write having been
 * recorded first. The snapshot tests add a box and a line to the shared fixture and pass their
 * state through the undo JSON writer and reader.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace
{
class DiagramPropertiesTest : public ::testing::Test
{
protected:
    // Must stay declared before the diagram: members are initialised in declaration order, and the
    // diagram is created by this host.
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }

};

// An object that counts how often it lays itself out.
class LayoutCounter : public YXDiagramObject
{
public:
    LayoutCounter() : YXDiagramObject(YXDiagramObjectType::Rectangle) {}
    // Only counts. A test takes the count before a write and compares it afterwards, so layouts
    // made while the object was being added do not matter there.
    void customLayout() override { ++layouts; }
    int layouts = 0;
};

// The rectangle is set before the object is added. The test keeps only a plain pointer for reading
// the counter and does not delete the object.
LayoutCounter* addLayoutCounter(YXDiagram* diagram)
{
    auto* object = new LayoutCounter();
    object->setRect(RJRect(20, 20, 40, 30));
    diagram->setupDiagramObject(object, false);
    diagram->addDiagramObject(object, false, true);
    return object;
}

// Selects what the property loop asserts. Layout and RepaintOnly both require an unchanged diagram
// rectangle and differ in whether the layout counter rises; Resize requires a new rectangle and
// leaves the counter unchecked.
enum class Effect
{
    Layout,     // the diagram and its objects lay themselves out again
    Resize,     // the diagram's rectangle follows paper and pages
    RepaintOnly // nothing is laid out again
};
} // namespace

// Each row is a full cycle of write, undo, redo and undo. The last undo returns the diagram to the
// state before the write, so rows do not build on each other's written values; only a preset stays
// behind.
TEST_F(DiagramPropertiesTest, EachPropertyReadsWritesTakesEffectAndUndoes)
{
    LayoutCounter* box = addLayoutCounter(m_diagram);
    // Lies outside the values used in the rows, so a preset of 0 would still be possible.
    constexpr int kNone = -1000;
    struct Row
    {
        YXProperty property;
        YXPropertyType type;
        // Needed where the expected result equals the starting value. Pages width starts at 1 and
        // -4 is clamped to 1, so without the preset of 3 the rectangle would not change and the
        // resize check would fail.
        int preset; // written without undo first, unless kNone
        int written; // ints and bools (0/1)
        int expected;
        Effect effect;
    };
    const Row rows[] = {
        {YXProperty::DiagramNotation, YXPropertyType::Int, kNone, 3, 3, Effect::Layout},
        {YXProperty::DiagramPaperWidth, YXPropertyType::Int, kNone, 500, 500, Effect::Resize},
        {YXProperty::DiagramPaperHeight, YXPropertyType::Int, kNone, 400, 400, Effect::Resize},
        {YXProperty::DiagramPagesWidth, YXPropertyType::Int, kNone, 3, 3, Effect::Resize},
        {YXProperty::DiagramPagesHeight, YXPropertyType::Int, kNone, 2, 2, Effect::Resize},
        {YXProperty::DiagramDatabaseObjectFontSize, YXPropertyType::Int, kNone, 18, 18, Effect::Layout},
        {YXProperty::DiagramBlackAndWhite, YXPropertyType::Bool, kNone, 1, 1, Effect::RepaintOnly},
        {YXProperty::DiagramShowDatabaseObjectComments, YXPropertyType::Bool, kNone, 1, 1, Effect::Layout},
        {YXProperty::DiagramShowTableFieldComments, YXPropertyType::Bool, kNone, 1, 1, Effect::Layout},
        {YXProperty::DiagramShowTableFieldNotNull, YXPropertyType::Bool, kNone, 1, 1, Effect::Layout},
        {YXProperty::DiagramShowTableIcons, YXPropertyType::Bool, kNone, 0, 0, Effect::Layout},
        {YXProperty::DiagramShowDatabaseNames, YXPropertyType::Bool, kNone, 1, 1, Effect::Layout},
        {YXProperty::DiagramShowTableSubfields, YXPropertyType::Bool, kNone, 0, 0, Effect::Layout},
        {YXProperty::DebugProperty1, YXPropertyType::Int, kNone, 7, 7, Effect::RepaintOnly},
        {YXProperty::DebugProperty2, YXPropertyType::Int, kNone, 4, 4, Effect::RepaintOnly},
        {YXProperty::DebugProperty3, YXPropertyType::Int, kNone, 5, 5, Effect::RepaintOnly},
        {YXProperty::DebugProperty4, YXPropertyType::Int, kNone, 6, 6, Effect::RepaintOnly},
        {YXProperty::DebugProperty5, YXPropertyType::Int, kNone, 1100, 1100, Effect::RepaintOnly},
        // Bad values are refused as the setters refuse them: clamped, or the default for an enum.
        {YXProperty::DiagramPaperWidth, YXPropertyType::Int, kNone, 0, 100, Effect::Resize},
        {YXProperty::DiagramPaperHeight, YXPropertyType::Int, kNone, 20000, 10000, Effect::Resize},
        {YXProperty::DiagramPagesWidth, YXPropertyType::Int, 3, -4, 1, Effect::Resize},
        {YXProperty::DiagramPagesHeight, YXPropertyType::Int, kNone, 500, 100, Effect::Resize},
        {YXProperty::DiagramNotation, YXPropertyType::Int, 2, 99, 0, Effect::Layout},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.property));
        EXPECT_EQ(m_diagram->obtainPropertyType(row.property), row.type);
        const bool isBool = row.type == YXPropertyType::Bool;
        // Gives bools as 0 or 1, so that one pair of int columns serves both property types. It
        // asks the diagram again on every call, which lets the same lambda serve before the write,
        // after it, and after undo and redo.
        auto read = [&]()
        {
            return isBool ? int(m_diagram->getPropertyValueBool(row.property))
                          : m_diagram->getPropertyValueInt(row.property);
        };
        if (row.preset != kNone)
            m_diagram->setPropertyValueInt(row.property, row.preset, false, false);
        const int before = read();
        // Taken after the preset, so undo is expected to return to the preset value and not to the
        // diagram's initial one.
        const std::string jsonBefore = m_diagram->obtainJsonString();
        const RJRect rectBefore = m_diagram->getRect();
        const int layoutsBefore = box->layouts;
        // Counted afresh for each row, so the check for one new step holds whatever the undo and
        // redo calls of earlier rows left in the list.
        const size_t steps = delegate()->m_steps.size();

        if (isBool)
            m_diagram->setPropertyValueBool(row.property, row.written != 0, true, false);
        else
            m_diagram->setPropertyValueInt(row.property, row.written, true, false);
        EXPECT_EQ(read(), row.expected);
        if (row.effect == Effect::Resize)
        {
            // The first check ties the rectangle to paper and pages, the second proves that it
            // moved at all. A paper width of 500 on one page, for example, must give a size other
            // than that of the 842 wide page.
            EXPECT_EQ(m_diagram->getRect().getSize(), m_diagram->obtainSizeByPaperAndPages());
            EXPECT_NE(m_diagram->getRect(), rectBefore);
        }
        else
        {
            EXPECT_EQ(m_diagram->getRect(), rectBefore);
            // Compares two bools, so it works both ways: a Layout row fails if the counter stands
            // still, and a RepaintOnly row fails if it rises.
            EXPECT_EQ(box->layouts > layoutsBefore, row.effect == Effect::Layout);
        }

        ASSERT_EQ(delegate()->m_steps.size(), steps + 1);
        EXPECT_EQ(delegate()->m_steps.back().name, "Object Action");
        EXPECT_EQ(delegate()->m_steps.back().subjects, (std::unordered_set<void*>{m_diagram}));
        const std::string jsonAfter = m_diagram->obtainJsonString();
        // The JSON text is compared along with the property, which also catches a side effect that
        // undo or redo leaves behind elsewhere in the diagram.
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(read(), before);
        EXPECT_EQ(m_diagram->obtainJsonString(), jsonBefore);
        ASSERT_TRUE(delegate()->redo());
        EXPECT_EQ(read(), row.expected);
        EXPECT_EQ(m_diagram->obtainJsonString(), jsonAfter);
        // Puts the diagram back for the next row, which takes its own starting values from here.
        ASSERT_TRUE(delegate()->undo());
    }
}

TEST_F(DiagramPropertiesTest, FontNameIsAStringPropertyThatLaysEverythingOut)
{
    EXPECT_EQ(m_diagram->obtainPropertyType(YXProperty::DiagramDatabaseObjectFontName), YXPropertyType::String);
    EXPECT_EQ(m_diagram->getPropertyValueString(YXProperty::DiagramDatabaseObjectFontName), "Default");
    LayoutCounter* box = addLayoutCounter(m_diagram);
    m_diagram->setPropertyValueString(YXProperty::DiagramDatabaseObjectFontName, "Serif", true, false);
    EXPECT_EQ(m_diagram->obtainDiagramSetting()->m_databaseObjectFontName, "Serif");
    EXPECT_GT(box->layouts, 0);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_diagram->obtainDiagramSetting()->m_databaseObjectFontName, "Default");
    // Objects read the show flags through the diagram.
    m_diagram->obtainDiagramSetting()->m_showTableFieldNotNull = true;
    // The flag was set directly on the settings object, not through a property write, so this read
    // passes only if the diagram looks at those same settings. The next check shows that an
    // object's property has no type on the diagram.
    EXPECT_TRUE(m_diagram->getDiagramPropertyValueBool(YXProperty::DiagramShowTableFieldNotNull));
    EXPECT_EQ(m_diagram->obtainPropertyType(YXProperty::ObjectName), YXPropertyType::None);
}

// The object spans x 700 to 800. That fits in one 842 wide page, but at 595 per page it needs two
// columns, while its bottom edge at 60 still fits one row of 420.
TEST_F(DiagramPropertiesTest, PaperTypeTakesItsSizeGrowsThePagesAndUndoesAllOfIt)
{
    // An object near the right edge of an A4 landscape page: A5 landscape needs two columns for it.
    yxTestAddObject(m_diagram, "wide", RJRect(700, 20, 100, 40));
    const RJSize paperBefore = m_diagram->getPaperSize();
    const std::string jsonBefore = m_diagram->obtainJsonString();
    m_diagram->setPropertyValueInt(YXProperty::DiagramPaperType,
                                   static_cast<int>(YXDiagramPaperType::A5_Landscape), true, false);
    EXPECT_EQ(m_diagram->getPaperType(), YXDiagramPaperType::A5_Landscape);
    EXPECT_EQ(m_diagram->getPaperSize(), RJSize(595, 420));
    EXPECT_EQ(m_diagram->getPagesSize(), RJSize(2, 1));
    // Both dimensions carry 20 units beyond the paper: 2 * 595 + 20 = 1210 wide and 420 + 20 = 440
    // high.
    EXPECT_EQ(m_diagram->getRect().getSize(), RJSize(2 * 595 + 20, 420 + 20));
    // A single undo must take back the type, the paper size and the page count together, since the
    // one property write changed all three.
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_diagram->getPaperType(), YXDiagramPaperType::A4_Landscape);
    EXPECT_EQ(m_diagram->getPaperSize(), paperBefore);
    EXPECT_EQ(m_diagram->getPagesSize(), RJSize(1, 1));
    EXPECT_EQ(m_diagram->obtainJsonString(), jsonBefore);
}

// Custom brings no size of its own, so the 300 written first stays, along with the height of 595
// from A4 landscape. The object reaches from x 500 to 540, past one page of 300 but within two.
TEST_F(DiagramPropertiesTest, CustomPaperKeepsItsSizeButMayGrowThePages)
{
    m_diagram->setPropertyValueInt(YXProperty::DiagramPaperWidth, 300, true, false);
    yxTestAddObject(m_diagram, "far", RJRect(500, 20, 40, 40));
    m_diagram->setPropertyValueInt(YXProperty::DiagramPaperType, static_cast<int>(YXDiagramPaperType::Custom), true,
                                   false);
    EXPECT_EQ(m_diagram->getPaperSize(), RJSize(300, 595));
    EXPECT_EQ(m_diagram->getPagesSize(), RJSize(2, 1));
    // A type that has no name is not stored: it takes A4 landscape.
    m_diagram->setPropertyValueInt(YXProperty::DiagramPaperType, 42, true, false);
    EXPECT_EQ(m_diagram->getPaperType(), YXDiagramPaperType::A4_Landscape);
    EXPECT_EQ(m_diagram->getPaperSize(), RJSize(842, 595));
}

// The page count is written first, while the workspace default is still untouched, so the
// unchanged 842 x 595 shows that this write did not reach it. The paper width and the paper type
// then each do.
TEST_F(DiagramPropertiesTest, PaperChangesBecomeTheWorkspaceDefaultButPageCountsDoNot)
{
    YXWorkspace* workspace = m_host.m_workspace.get();
    m_diagram->setPropertyValueInt(YXProperty::DiagramPagesWidth, 4, true, false);
    EXPECT_EQ(workspace->getDefaultPaperSize(), RJSize(842, 595));
    m_diagram->setPropertyValueInt(YXProperty::DiagramPaperWidth, 700, true, false);
    EXPECT_EQ(workspace->getDefaultPaperSize(), RJSize(700, 595));
    m_diagram->setPropertyValueInt(YXProperty::DiagramPaperType, static_cast<int>(YXDiagramPaperType::A3), true,
                                   false);
    EXPECT_EQ(workspace->getDefaultPaperType(), YXDiagramPaperType::A3);
    // Created after the writes, because the test is about what a new diagram starts with: the A3
    // type and size are taken over, but the four page columns of the first diagram are not.
    YXDiagram* next = m_host.createDiagram();
    EXPECT_EQ(next->getPaperType(), YXDiagramPaperType::A3);
    EXPECT_EQ(next->getPaperSize(), m_diagram->getPaperSize());
    EXPECT_EQ(next->getPagesSize(), RJSize(1, 1));
}

// With something selected, a property write is aimed at the selection and not at the diagram. A
// box has no page count, so nothing changes and no undo step may appear.
TEST_F(DiagramPropertiesTest, PropertyWritesWithASelectionLeaveTheDiagramAlone)
{
    YXDiagramObject* box = yxTestAddObject(m_diagram, "box", RJRect(20, 20, 40, 30));
    m_diagram->selectDiagramObjects({box}, true, true);
    m_diagram->setPropertyValueInt(YXProperty::DiagramPagesWidth, 5, true, false);
    EXPECT_EQ(m_diagram->getPagesSize(), RJSize(1, 1));
    EXPECT_TRUE(delegate()->m_steps.empty());
}

// A box's colour sets its title's text colour, a layer's its border: written to a selection of several
// kinds, a font or border colour the colour then replaces comes back with the colour's undo.
TEST_F(DiagramPropertiesTest, ColourUndoPutsBackTheColoursItSets)
{
    YXDiagramTable* table = yxTestAddTable(m_diagram, "orders", RJRect(20, 20, 200, 90), nullptr);
    auto* view = yxTestAddModelBox<YXDiagramView>(m_diagram, nullptr, RJRect(300, 20, 200, 90));
    auto* function = yxTestAddModelBox<YXDiagramFunction>(m_diagram, nullptr, RJRect(20, 300, 200, 90));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 300, 300, 250), {});
    m_diagram->selectDiagramObjects({table, view, function, layer}, true, true);
    // Three texts are kept: the start, the state after the font and border colours, and the state
    // after the object colour. Undo and redo are checked against them.
    const std::string start = m_diagram->obtainJsonString();
    const RJColor font(172, 122, 173, 1.0);
    const RJColor border(10, 200, 30, 1.0);
    m_diagram->setPropertyValueColor(YXProperty::ObjectFontColor, font, true, false);
    m_diagram->setPropertyValueColor(YXProperty::ObjectBorderColor, border, true, false);
    const std::string written = m_diagram->obtainJsonString();
    m_diagram->setPropertyValueColor(YXProperty::ObjectColor, RJColor(250, 250, 250, 1.0), true, false);
    const std::string coloured = m_diagram->obtainJsonString();
    // Four objects are selected, yet each write makes one step.
    ASSERT_EQ(delegate()->m_steps.size(), 3u);
    // A guard for the undo checks below: if the object colour had left the border alone, finding
    // the old border after undo would prove nothing.
    ASSERT_NE(layer->getBorderColor(), border) << "the colour sets the layer's border";

    // Takes back only the object colour. The font and border colours it overwrote have to return
    // with it, although their own steps are still in place.
    ASSERT_TRUE(delegate()->undo());
    for (YXDiagramObject* box : std::vector<YXDiagramObject*>{table, view, function})
        EXPECT_EQ(box->getTextProperty().textColor, font) << box->obtainDisplayTypeName();
    EXPECT_EQ(layer->getBorderColor(), border);
    EXPECT_EQ(m_diagram->obtainJsonString(), written);
    ASSERT_TRUE(delegate()->undo());
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_diagram->obtainJsonString(), start);
    // Replays font, border and object colour in their first order, so the object colour again has
    // the last word over the other two.
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_diagram->obtainJsonString(), coloured);
}

TEST_F(DiagramPropertiesTest, PropertiesInfoIntersectsTheTargetsAndDropsSharedNames)
{
    // Starts at a value no query should give, so that the 0 expected with nothing selected must
    // have been written by the call.
    int count = -1;
    std::string title;
    std::set<YXProperty> properties;
    m_diagram->obtainPropertiesInfo(count, title, properties);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(title, "Diagram");
    std::set<YXProperty> own;
    // The expected set is built from the enum's numeric values, 15 here and 5 in the next loop, 20
    // in all. Renumbering the enum, or giving the diagram another property, means changing these
    // bounds too.
    for (int value = 1; value <= 15; ++value)
        own.insert(static_cast<YXProperty>(value));
    for (int value = 69; value <= 73; ++value)
        own.insert(static_cast<YXProperty>(value));
    EXPECT_EQ(properties, own);

    YXDiagramTable* orders = yxTestAddTable(m_diagram, "orders", RJRect(20, 20, 80, 60), nullptr);
    YXDiagramTable* items = yxTestAddTable(m_diagram, "items", RJRect(200, 20, 80, 60), nullptr);
    struct Row
    {
        const char* label;
        std::vector<YXDiagramObject*> selection;
        // A name is offered for one object only; with two tables selected it is dropped, even
        // though both have one.
        bool offersName;
    };
    const Row rows[] = {
        {"one table", {orders}, true},
        {"two tables", {orders, items}, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        m_diagram->selectDiagramObjects(row.selection, true, true);
        m_diagram->obtainPropertiesInfo(count, title, properties);
        EXPECT_EQ(count, static_cast<int>(row.selection.size()));
        EXPECT_EQ(title, "Table");
        EXPECT_EQ(properties.count(YXProperty::ObjectName) != 0, row.offersName);
        EXPECT_EQ(properties.count(YXProperty::ObjectPositionX), 1u);
        // The same set is passed to every call, so entries from an earlier query must be gone and
        // not merely added to.
        EXPECT_EQ(properties.count(YXProperty::DiagramNotation), 0u);
    }
}

// The handles are the addresses of three local ints, so each is distinct and can be compared by
// pointer. The second table is never selected, and its handle must not turn up in any list.
TEST_F(DiagramPropertiesTest, SelectionWideModelEditsCarryTheHandlesOfTheirKind)
{
    int tableHandle = 0;
    int otherTableHandle = 0;
    int foreignKeyHandle = 0;
    YXDiagramTable* orders = yxTestAddTable(m_diagram, "orders", RJRect(20, 20, 80, 60), &tableHandle);
    YXDiagramTable* items = yxTestAddTable(m_diagram, "items", RJRect(200, 20, 80, 60), &otherTableHandle);
    YXDiagramRelation* relation = yxTestAddRelation(m_diagram, "fk", items, orders, &foreignKeyHandle);
    YXTestDiagramDelegate* host = delegate();

    m_diagram->selectDiagramObjects({orders}, true, true);
    m_diagram->selectedObjectSetReferencingCardinality(4);
    // Made even without a relation in the selection.
    EXPECT_EQ(host->callCount("setRelationCardinality"), 1);
    EXPECT_TRUE(host->m_lastCardinalityHandles.empty());

    // A mixed selection: the cardinality calls must pick out the relation's handle and the role
    // and component calls the table's, each leaving the other kind out.
    m_diagram->selectDiagramObjects({relation, orders}, true, true);
    m_diagram->selectedObjectSetReferencingCardinality(4);
    EXPECT_EQ(host->m_lastCardinalityHandles, std::vector<void*>{&foreignKeyHandle});
    EXPECT_TRUE(host->m_lastCardinalityReferencingEnd);
    EXPECT_EQ(host->m_lastCardinality, 4);
    m_diagram->selectedObjectSetReferencedCardinality(5);
    EXPECT_FALSE(host->m_lastCardinalityReferencingEnd);
    EXPECT_EQ(host->m_lastCardinality, 5);
    m_diagram->selectedObjectSetDimensionalRole(2);
    EXPECT_EQ(host->m_lastRoleHandles, std::vector<void*>{&tableHandle});
    EXPECT_EQ(host->m_lastRole, 2);
    m_diagram->selectedObjectSetDataVaultComponent(3);
    EXPECT_EQ(host->m_lastComponentHandles, std::vector<void*>{&tableHandle});
    EXPECT_EQ(host->m_lastComponent, 3);
    // The diagram itself changes nothing: no step.
    EXPECT_TRUE(host->m_steps.empty());

    // Without a delegate the two edits must simply go nowhere. The counts afterwards are those of
    // the earlier calls: one for the role, and three for the cardinality, including the one made
    // with no relation selected.
    m_diagram->setDelegate(nullptr);
    m_diagram->selectedObjectSetDimensionalRole(1);
    m_diagram->selectedObjectSetReferencingCardinality(1);
    m_diagram->setDelegate(host);
    EXPECT_EQ(host->callCount("setDimensionalRole"), 1);
    EXPECT_EQ(host->callCount("setRelationCardinality"), 3);
}

// ---- Object-state snapshot ----

namespace
{
// Adds a box and a line and names both in the diagram's object state records, which decide what a
// snapshot contains. The order of adding matters: the box becomes child 0 and the line child 1,
// and the JSON paths refer to them by these indexes.
class ObjectStateSnapshotTest : public DiagramPropertiesTest
{
protected:
    void SetUp() override
    {
        m_box = yxTestAddObject(m_diagram, "box", RJRect(20, 20, 40, 30));
        m_line = new YXDiagramLine();
        m_line->m_vertices = {RJPoint(0, 0), RJPoint(50, 10)};
        m_line->setRect(RJRect(100, 100, 50, 10));
        m_diagram->setupDiagramObject(m_line, false);
        m_diagram->addDiagramObject(m_line, false, true);
        m_diagram->obtainObjectStateRecords() = {{m_box}, {m_line}};
    }
    // The writer hands out raw string pointers. Wrapping each in a unique_ptr takes ownership, so
    // the texts are freed when the returned vector goes.
    std::vector<std::unique_ptr<std::string>> write()
    {
        YXUndoObjectJsonWriter writer;
        m_diagram->constructUndoObjectJson(YXUndoCustomUseCase::ObjectState, writer);
        std::vector<std::unique_ptr<std::string>> owned;
        for (std::string* text : writer.outputObjectJsons())
            owned.emplace_back(text);
        return owned;
    }
    // The reader wants pointers to mutable strings, so the texts are copied first. The copies are
    // complete before an address is taken, which keeps the pointers valid, and they live until
    // loading has finished.
    void load(const std::vector<std::string>& texts)
    {
        std::vector<std::string> copies = texts;
        std::vector<std::string*> pointers;
        for (std::string& text : copies)
            pointers.push_back(&text);
        YXUndoObjectJsonReader reader(pointers);
        m_diagram->loadFromUndoObjectJson(YXUndoCustomUseCase::ObjectState, reader);
    }
    // Changes both rectangles and also the number of vertices, from two to three, so a restore has
    // to replace the list and not just move its points. These direct writes record no undo step
    // themselves.
    void moveAway()
    {
        m_box->setRect(RJRect(300, 300, 10, 10));
        m_line->setRect(RJRect(400, 400, 5, 5));
        m_line->m_vertices = {RJPoint(0, 0), RJPoint(5, 0), RJPoint(5, 5)};
    }
    YXDiagramObject* m_box = nullptr;
    YXDiagramLine* m_line = nullptr;
};
} // namespace

// Compares the exact text, so key order and the lack of spaces count as well. Only the line
// carries vertices. Once the records are cleared nothing is written, though both objects are still
// in the diagram.
TEST_F(ObjectStateSnapshotTest, DocumentsCarryPathRectangleAndLineVertices)
{
    auto texts = write();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(*texts[0], R"({"path":[0],"x":20,"y":20,"width":40,"height":30})");
    EXPECT_EQ(*texts[1],
              R"({"path":[1],"x":100,"y":100,"width":50,"height":10,"vertices":[{"x":0,"y":0},{"x":50,"y":10}]})");
    m_diagram->obtainObjectStateRecords().clear();
    EXPECT_TRUE(write().empty());
}

TEST_F(ObjectStateSnapshotTest, ReadingRestoresWhatItCanAndSkipsMalformedDocuments)
{
    // The texts are copied out because the strings returned by write() are freed when the loop
    // ends.
    std::vector<std::string> saved;
    for (auto& text : write())
        saved.push_back(*text);
    struct Row
    {
        const char* label;
        std::vector<std::string> documents;
        RJRect box;
        RJRect line;
        std::vector<RJPoint> vertices;
    };
    const std::vector<RJPoint> moved = {RJPoint(0, 0), RJPoint(5, 0), RJPoint(5, 5)};
    const std::vector<RJPoint> original = {RJPoint(0, 0), RJPoint(50, 10)};
    // In the last row the documents fail in turn by a path that is no array, a missing height, an
    // index with no child, a nested path with no child, and text that is not JSON. The box must
    // keep its moved rectangle, so the document lacking a height may not apply its x, y and width
    // either. The line's valid document comes last to show that reading goes on.
    const Row rows[] = {
        {"both restored", saved, RJRect(20, 20, 40, 30), RJRect(100, 100, 50, 10), original},
        {"a line without vertices keeps its points",
         {R"({"path":[1],"x":100,"y":100,"width":50,"height":10})"},
         RJRect(300, 300, 10, 10),
         RJRect(100, 100, 50, 10),
         moved},
        {"a bad document is skipped, the next applied",
         {R"({"path":"x","x":1,"y":1,"width":1,"height":1})", R"({"path":[0],"x":20,"y":20,"width":40})",
          R"({"path":[7],"x":1,"y":1,"width":1,"height":1})", R"({"path":[0,3],"x":1,"y":1,"width":1,"height":1})",
          "not json", saved[1]},
         RJRect(300, 300, 10, 10),
         RJRect(100, 100, 50, 10),
         original},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Every row starts from the moved state, so an object still at these values is one the
        // documents did not touch.
        moveAway();
        load(row.documents);
        EXPECT_EQ(m_box->getRect(), row.box);
        EXPECT_EQ(m_line->getRect(), row.line);
        EXPECT_EQ(m_line->m_vertices, row.vertices);
    }
}

TEST_F(ObjectStateSnapshotTest, TheBracketMakesOneStepThatRestoresBothWays)
{
    // The bracket has to open before the move, since the state to return to is the one at this
    // point. The state after the move serves redo.
    m_diagram->markUndoBegin(YXUndoCustomUseCase::ObjectState);
    moveAway();
    m_diagram->markUndoEnd();
    ASSERT_EQ(delegate()->stepNames(), std::vector<std::string>{"Object Action"});
    EXPECT_EQ(delegate()->m_steps.back().subjects, (std::unordered_set<void*>{m_diagram}));
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_box->getRect(), RJRect(20, 20, 40, 30));
    EXPECT_EQ(m_line->m_vertices, (std::vector<RJPoint>{RJPoint(0, 0), RJPoint(50, 10)}));
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_box->getRect(), RJRect(300, 300, 10, 10));
    EXPECT_EQ(m_line->m_vertices, (std::vector<RJPoint>{RJPoint(0, 0), RJPoint(5, 0), RJPoint(5, 5)}));
}

// The vertices read back go through the line: a selected line's frame shows one handle per restored vertex.
TEST_F(ObjectStateSnapshotTest, ReadingBackALineGivesItsFrameOneHandlePerVertex)
{
    // The line is selected first so that it has handles to count: two here, three after the new
    // vertices, and two again after loading.
    m_diagram->selectDiagramObjects({m_line}, true, true);
    ASSERT_EQ(m_line->getSelectionHandles().size(), 2u);
    std::vector<std::string> saved;
    for (auto& text : write())
        saved.push_back(*text);
    m_line->assignVertices({RJPoint(0, 0), RJPoint(25, 0), RJPoint(50, 10)}, false);
    ASSERT_EQ(m_line->getSelectionHandles().size(), 3u);

    load(saved);
    EXPECT_EQ(m_line->m_vertices, (std::vector<RJPoint>{RJPoint(0, 0), RJPoint(50, 10)}));
    EXPECT_EQ(m_line->getRect(), RJRect(100, 100, 50, 10));
    EXPECT_EQ(m_line->getSelectionHandles().size(), 2u);
}

// Positions and sizes a host writes at the ends of the int range are bounded before the diagram's padding
// and the object's edges are added to them: the object lands at the edge it was sent towards, and the
// diagram's text then loads to the same text.
TEST_F(DiagramPropertiesTest, HostileGeometryWritesLandAtTheDiagramsEdges)
{
    struct Row
    {
        const char* label;
        YXProperty property;
        int value;
        bool inProportions;
        RJRect expected; // without the padding, in the one A4 landscape page (842 x 595)
    };
    // The box starts at (10, 10) without padding. Going right it stops at 842 - 40 = 802, going
    // down at 595 - 30 = 565, and its width grows to 842 - 10 = 832. In proportion, the height
    // stops at 595 - 10 = 585 and the width follows as 585 * 40 / 30 = 780. The first two x values
    // straddle the limit: adding a padding of 10 overflows an int for the first and just reaches
    // the maximum for the second.
    const Row rows[] = {
        {"x nine below the int maximum", YXProperty::ObjectPositionX, 2147483638, false,
         RJRect(802, 10, 40, 30)},
        {"x ten below the int maximum", YXProperty::ObjectPositionX, 2147483637, false,
         RJRect(802, 10, 40, 30)},
        {"x at the int minimum", YXProperty::ObjectPositionX, INT_MIN, false, RJRect(0, 10, 40, 30)},
        {"y at the int maximum", YXProperty::ObjectPositionY, INT_MAX, false, RJRect(10, 565, 40, 30)},
        {"width at the int maximum", YXProperty::ObjectSizeWidth, INT_MAX, false, RJRect(10, 10, 832, 30)},
        {"height at the int maximum in proportion", YXProperty::ObjectSizeHeight, INT_MAX, true,
         RJRect(10, 10, 780, 585)},
        {"width at the int minimum", YXProperty::ObjectSizeWidth, INT_MIN, false, RJRect(10, 10, 30, 30)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // A fresh host for each row, so no earlier object or page growth affects the edges being
        // tested.
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        YXDiagramObject* object = yxTestAddObject(diagram, "box", RJRect(20, 20, 40, 30));
        // Set before the size is written, because the size write depends on it.
        object->setPropertyValueBool(YXProperty::ObjectInProportions, row.inProportions, false, false);
        object->setPropertyValueInt(row.property, row.value, true, false);
        EXPECT_EQ(object->getGlobalRect(true), row.expected);

        const std::string saved = diagram->obtainJsonString();
        YXJsonObjectFactory factory;
        YXDiagram* copy = host.createDiagram();
        // Loading into a second diagram and saving again must give the same text, so a rectangle
        // that loading would adjust shows up here.
        ASSERT_TRUE(copy->loadJsonString(saved, &factory));
        EXPECT_EQ(copy->obtainJsonString(), saved);
    }
}
