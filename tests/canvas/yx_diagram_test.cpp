/*
 * Drives a diagram through its public calls and checks its settings, theme colours, JSON, page
 * sizes, zoom, selection reports, label spaces and undo reloads. The fixture gives a test a fresh
 * host, a diagram and a recording delegate; steps, messages and call counts are read back from
 * that delegate. Counts that setup may already have raised are read into a baseline first and
 * compared with it afterwards. Selection reports come from a timer, so those tests move the clock
 * with rjAdvanceTime before they look. Tests that need untouched defaults, a load target or an
 * empty space registry build their own YXDiagram on the same workspace.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/commands/yx_navigator_diagram.h>
#include <libyx/commands/yx_print_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/persistence/yx_json_object_factory.h>

#include <bh/bh_json.h>
#include <rj/rj_timer.h>

#include <gtest/gtest.h>

namespace
{
class DiagramTest : public ::testing::Test
{
protected:
    // Must stay declared before m_diagram: members are initialised in declaration order, and
    // m_diagram's initialiser calls the host.
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    // Looked up through the host rather than the diagram, so a test can still read the recorder
    // after m_diagram->setDelegate(nullptr).
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }

    // Puts a plain rectangle object into the fixture's diagram. The rectangle is set before the
    // object joins. The test must not keep using the returned pointer after a snapshot reload,
    // which replaces the diagram's objects.
    YXDiagramObject* addObject(RJRect rect)
    {
        auto* object = new YXDiagramObject(YXDiagramObjectType::Rectangle);
        object->setRect(rect);
        m_diagram->addDiagramObject(object, false);
        return object;
    }
};

// The member names of a JSON object in their order.
std::vector<std::string> memberNames(const IBLJsonValue& object)
{
    std::vector<std::string> names;
    // Walks by index, so the result keeps the written order, which is what the key order test
    // compares.
    for (size_t i = 0; i < object.getSize(); ++i)
        names.push_back(std::string(object.getMemberName(i)));
    return names;
}
} // namespace

TEST_F(DiagramTest, NewDiagramHasTheDefaultSettings)
{
    // Built directly and not by the host, so nothing has set a delegate or data provider; both are
    // expected to be null below.
    YXDiagram diagram(m_host.m_workspace.get());
    const YXDiagramSetting* setting = diagram.obtainDiagramSetting();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->m_notation, YXDiagramNotation::Default);
    EXPECT_FALSE(setting->m_isBlackWhite);
    EXPECT_EQ(setting->m_databaseObjectFontName, "Default");
    EXPECT_EQ(setting->m_databaseObjectFontSize, 14);
    EXPECT_FALSE(setting->m_showDatabaseObjectComments);
    EXPECT_TRUE(setting->m_showTableSubfields);
    EXPECT_TRUE(setting->m_showTableIcons);
    EXPECT_EQ(diagram.getPaperType(), YXDiagramPaperType::A4_Landscape);
    EXPECT_EQ(diagram.getPaperSize(), RJSize(842, 595));
    EXPECT_EQ(diagram.getPagesSize(), RJSize(1, 1));
    EXPECT_EQ(diagram.getPadding(), RJPadding(10, 10, 10, 10));
    EXPECT_EQ(diagram.getCanvasColor(), RJColor(198, 205, 213, 1.0));
    EXPECT_EQ(diagram.getZoomMode(), YXDiagramZoomMode::Ratio);
    EXPECT_EQ(diagram.getStoredZoomRatio(), 1.0);
    EXPECT_EQ(diagram.getLayoutSpacing(), 1);
    EXPECT_EQ(diagram.getLayoutLevel(), 3);
    EXPECT_EQ((std::vector<int>{diagram.getDebugProperty(0), diagram.getDebugProperty(1),
                                diagram.getDebugProperty(2), diagram.getDebugProperty(3),
                                diagram.getDebugProperty(4)}),
              (std::vector<int>{0, 0, 0, 0, 1011}));
    EXPECT_EQ(diagram.getDelegate(), nullptr);
    EXPECT_EQ(diagram.getDataProvider(), nullptr);
    // All eight input responders are in place.
    for (RJEventResponderType type :
         {RJEventResponderTypeMouseMove, RJEventResponderTypeMouseDown, RJEventResponderTypeMouseDragging,
          RJEventResponderTypeMouseUp, RJEventResponderTypeMouseWheel, RJEventResponderTypeMouseDoubleClick,
          RJEventResponderTypeKeyDown, RJEventResponderTypeKeyUp})
        EXPECT_TRUE(diagram.hasEventResponder(type)) << type;
    // The counterexample: an answer of true for just any type would pass the loop above but fail
    // here.
    EXPECT_FALSE(diagram.hasEventResponder(RJEventResponderTypeMouseDrop));
}

TEST_F(DiagramTest, ThemeColoursFollowTheTheme)
{
    struct Row
    {
        YXTheme theme;
        RJColor canvas, background, band, minor, major;
    };
    // Colours follow the order of the fields: canvas, background, band border, minor grid, major
    // grid.
    const Row rows[] = {
        {YXTheme::Light, {198, 205, 213}, {255, 255, 255}, {30, 30, 30}, {242, 242, 242}, {230, 230, 230}},
        {YXTheme::Dark, {52, 52, 52}, {40, 40, 40}, {220, 220, 220}, {56, 56, 56}, {72, 72, 72}},
    };
    // Added before the first applyTheme, so the check on its current theme shows that the diagram
    // hands the theme on to objects it already holds.
    YXDiagramObject* object = addObject(RJRect(20, 20, 50, 50));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.theme));
        m_diagram->applyTheme(row.theme);
        EXPECT_EQ(m_diagram->getCanvasColor(), row.canvas);
        EXPECT_EQ(m_diagram->getBackgroundColor(), row.background);
        EXPECT_EQ(m_diagram->getBandBorderColor(), row.band);
        EXPECT_EQ(m_diagram->getMinorGridColor(), row.minor);
        EXPECT_EQ(m_diagram->getMajorGridColor(), row.major);
        EXPECT_EQ(object->getCurrentTheme(), row.theme);
        // Printing always uses the light table.
        EXPECT_EQ(m_diagram->obtainPrintColor(YXThemeColorType::Background), RJColor(255, 255, 255));
    }
}

TEST_F(DiagramTest, JsonWritesTheThirteenKeysInOrderAfterTheFrameworkMembers)
{
    BLJson json(m_diagram->obtainJsonString());
    ASSERT_TRUE(json.isObject());
    std::vector<std::string> names = memberNames(json);
    const std::vector<std::string> ours = {"m_rawChildren",
                                           "m_notation",
                                           "m_isBlackWhite",
                                           "m_databaseObjectFontName",
                                           "m_databaseObjectFontSize",
                                           "m_showDatabaseObjectComments",
                                           "m_showTableFieldComments",
                                           "m_showTableFieldNotNull",
                                           "m_showDatabaseName",
                                           "m_showTableSubfields",
                                           "m_paperType",
                                           "m_paperSize",
                                           "m_pagesSize"};
    // Must be an ASSERT: with fewer names than expected, names.end() - ours.size() below would
    // point before the start of the vector.
    ASSERT_GE(names.size(), ours.size());
    // Compares just the tail, so the number of framework members in front may change without
    // breaking this test.
    EXPECT_EQ(std::vector<std::string>(names.end() - ours.size(), names.end()), ours);
    EXPECT_EQ(json.getString("typeID", ""), "YXDiagram");
    EXPECT_EQ(json.getString("m_notation", ""), "Default");
    EXPECT_EQ(json.getString("m_paperType", ""), "A4_Landscape");
    EXPECT_EQ(json.getInt64("m_databaseObjectFontSize", 0), 14);
    // These names must stay out of the text. The table icons setting exists in memory but is not
    // saved, and the objects are stored under m_rawChildren, not m_children.
    EXPECT_EQ(json.findMember("m_showTableIcons"), nullptr);
    EXPECT_EQ(json.findMember("m_isModelAssistantShown"), nullptr);
    EXPECT_EQ(json.findMember("m_children"), nullptr);
}

TEST_F(DiagramTest, JsonRoundTripRestoresSettingsAndObjects)
{
    // The values differ from the defaults checked in the first test wherever that test covers
    // them, so a key lost in writing or reading would leave a default in the copy and fail.
    YXDiagramSetting* setting = m_diagram->obtainDiagramSetting();
    setting->m_notation = YXDiagramNotation::CrowsFoot;
    setting->m_isBlackWhite = true;
    setting->m_databaseObjectFontName = "Mono";
    setting->m_databaseObjectFontSize = 11;
    setting->m_showDatabaseObjectComments = true;
    setting->m_showTableFieldComments = true;
    setting->m_showTableFieldNotNull = true;
    setting->m_showDatabaseName = true;
    // True is the default here, so false is the value that proves the key was read.
    setting->m_showTableSubfields = false;
    m_diagram->setPaperType(YXDiagramPaperType::B4);
    m_diagram->setPaperSize(RJSize(709, 1001));
    m_diagram->setPagesSize(RJSize(3, 2));
    addObject(RJRect(40, 50, 60, 70));
    std::string text = m_diagram->obtainJsonString();

    YXDiagram copy(m_host.m_workspace.get());
    YXJsonObjectFactory factory;
    ASSERT_TRUE(copy.loadJsonString(text, &factory));
    const YXDiagramSetting* read = copy.obtainDiagramSetting();
    EXPECT_EQ(read->m_notation, YXDiagramNotation::CrowsFoot);
    EXPECT_TRUE(read->m_isBlackWhite);
    EXPECT_EQ(read->m_databaseObjectFontName, "Mono");
    EXPECT_EQ(read->m_databaseObjectFontSize, 11);
    EXPECT_TRUE(read->m_showDatabaseObjectComments);
    EXPECT_TRUE(read->m_showTableFieldComments);
    EXPECT_TRUE(read->m_showTableFieldNotNull);
    EXPECT_TRUE(read->m_showDatabaseName);
    EXPECT_FALSE(read->m_showTableSubfields);
    EXPECT_EQ(copy.getPaperType(), YXDiagramPaperType::B4);
    EXPECT_EQ(copy.getPaperSize(), RJSize(709, 1001));
    EXPECT_EQ(copy.getPagesSize(), RJSize(3, 2));
    // ASSERT because the next lines index element 0. The parent must be the copy, not the diagram
    // the text came from.
    ASSERT_EQ(copy.getRawChildren().size(), 1u);
    EXPECT_EQ(copy.getRawChildren()[0]->getRect(), RJRect(40, 50, 60, 70));
    EXPECT_EQ(copy.getRawChildren()[0]->getParent(), &copy);
    // Written again, the copy gives the same settings text as the original.
    BLJson original(text);
    BLJson rewritten(copy.obtainJsonString());
    for (const char* key :
         {"m_notation", "m_isBlackWhite", "m_databaseObjectFontName", "m_databaseObjectFontSize",
          "m_showDatabaseObjectComments", "m_showTableFieldComments", "m_showTableFieldNotNull",
          "m_showDatabaseName", "m_showTableSubfields", "m_paperType", "m_paperSize", "m_pagesSize"})
    {
        SCOPED_TRACE(key);
        // Both lookups are asserted because their pointers are dereferenced next. Values are
        // compared as text, which covers strings, numbers, flags and the nested sizes alike;
        // m_rawChildren is not part of this comparison.
        ASSERT_NE(original.findMember(key), nullptr);
        ASSERT_NE(rewritten.findMember(key), nullptr);
        EXPECT_EQ(rewritten.findMember(key)->toString(), original.findMember(key)->toString());
    }
    EXPECT_EQ(rewritten.getString("m_paperType", ""), "B4");
}

TEST_F(DiagramTest, JsonReadOfUnknownNamesAndDamagedSizes)
{
    BLJson json(m_diagram->obtainJsonString());
    json.setString("m_notation", "Foo");
    // A known name, unlike the notation above, so it must be accepted. It does not bring its own
    // size along: the paper height stays at the stored 595 below.
    json.setString("m_paperType", "A4");
    json.obtainMember("m_paperSize")->setInt("width", 0);
    json.obtainMember("m_pagesSize")->setInt("width", 1000);
    json.obtainMember("m_pagesSize")->setInt("height", -3);
    json.setBool("m_isBlackWhite", true);

    YXDiagram copy(m_host.m_workspace.get());
    // Differs from the default, so keeping the old value can be told apart from falling back to
    // Default.
    copy.obtainDiagramSetting()->m_notation = YXDiagramNotation::UML;
    YXJsonObjectFactory factory;
    // False reports that something could not be read, not that nothing was applied: a caller that
    // gets false still has a changed diagram.
    EXPECT_FALSE(copy.loadJsonString(json.toString(), &factory));
    // The unknown notation keeps the member; the other keys are still read.
    EXPECT_EQ(copy.obtainDiagramSetting()->m_notation, YXDiagramNotation::UML);
    EXPECT_TRUE(copy.obtainDiagramSetting()->m_isBlackWhite);
    EXPECT_EQ(copy.getPaperType(), YXDiagramPaperType::A4);
    // Sizes from a file are clamped as the setters clamp them.
    EXPECT_EQ(copy.getPaperSize(), RJSize(100, 595));
    EXPECT_EQ(copy.getPagesSize(), RJSize(100, 1));
}

TEST_F(DiagramTest, JsonReadWithAMissingKeyReadsTheRest)
{
    BLJson json(m_diagram->obtainJsonString());
    json.setString("m_notation", "UML");
    ASSERT_TRUE(json.removeMember("m_isBlackWhite"));
    YXDiagram copy(m_host.m_workspace.get());
    // The opposite of the value the text held before the key was removed, so a true afterwards
    // means the member was left alone. As with an unknown name, the load returns false but still
    // reads the notation.
    copy.obtainDiagramSetting()->m_isBlackWhite = true;
    YXJsonObjectFactory factory;
    EXPECT_FALSE(copy.loadJsonString(json.toString(), &factory));
    EXPECT_TRUE(copy.obtainDiagramSetting()->m_isBlackWhite);
    EXPECT_EQ(copy.obtainDiagramSetting()->m_notation, YXDiagramNotation::UML);
}

TEST_F(DiagramTest, ContainmentComparesOnlyTheRightAndBottomEdges)
{
    // Spans x from -50 to 50 and y from -40 to 60. A rectangle ending at (60, 60) contains it,
    // although the object starts left of and above it, and equal bottom edges count as inside. One
    // ending at x = 40 does not, since 40 < 50.
    addObject(RJRect(-50, -40, 100, 100));
    EXPECT_TRUE(m_diagram->isRectContainsAllDiagramObjects(RJRect(0, 0, 60, 60)));
    EXPECT_FALSE(m_diagram->isRectContainsAllDiagramObjects(RJRect(0, 0, 40, 60)));
}

TEST_F(DiagramTest, ShowDatabaseNameIsOneStepWithADelegate)
{
    m_diagram->setShowDatabaseName(true);
    EXPECT_TRUE(m_diagram->obtainDiagramSetting()->m_showDatabaseName);
    EXPECT_EQ(delegate()->stepNames(), std::vector<std::string>{"Show Database Name"});
    // The set holds void pointers, so the address must be taken from the same static type as the
    // recorded one; a pointer to another base class could differ in value for the same object.
    EXPECT_EQ(delegate()->m_steps.back().subjects,
              (std::unordered_set<void*>{static_cast<YXDiagram*>(m_diagram)}));
    EXPECT_EQ(delegate()->callCount("visibilityChanged"), 1);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_FALSE(m_diagram->obtainDiagramSetting()->m_showDatabaseName);
    // The undo notifies the host as the change did, so the count goes from 1 to 2.
    EXPECT_EQ(delegate()->callCount("visibilityChanged"), 2);

    // With something selected the setting still belongs to the diagram.
    YXDiagramObject* object = addObject(RJRect(10, 10, 40, 30));
    m_diagram->selectDiagramObject(object, true, true, false);
    // Without a delegate the setting must still change, just without an undo step. The undone step
    // stays in the recorder's list, so a size of 1 at the end means that no second one was added.
    m_diagram->setDelegate(nullptr);
    m_diagram->setShowDatabaseName(true);
    EXPECT_TRUE(m_diagram->obtainDiagramSetting()->m_showDatabaseName);
    EXPECT_EQ(delegate()->stepNames().size(), 1u);
}

TEST_F(DiagramTest, CompatibilityOfTheSelection)
{
    YXDiagramObject* plain = addObject(RJRect(10, 10, 40, 30));
    auto* placeholder = new YXDiagramObject(YXDiagramObjectType::Unknown);
    m_diagram->addDiagramObject(placeholder, false);
    // The placeholder of unknown type is in the diagram but not selected, so it must not affect
    // the answer; an empty selection gives false.
    EXPECT_FALSE(m_diagram->isSelectedObjectsContainFullyIncompatibleOrUnknownObject());
    m_diagram->selectDiagramObject(plain, true, true, false);
    EXPECT_FALSE(m_diagram->isSelectedObjectsContainFullyIncompatibleOrUnknownObject());
    plain->setCompatibleState(BH::JsonForwardCompatible::PartiallyCompatible);
    EXPECT_EQ(m_diagram->obtainSelectedObjectsCompatibleStates(),
              std::vector<BH::JsonForwardCompatible::State>{BH::JsonForwardCompatible::PartiallyCompatible});
    m_diagram->selectDiagramObject(placeholder, false, true, false);
    EXPECT_TRUE(m_diagram->isSelectedObjectsContainFullyIncompatibleOrUnknownObject());
    // No compatible state was set on the placeholder: its Unknown type is enough to give the
    // Unknown state.
    EXPECT_EQ(m_diagram->obtainYXDiagramObjectCompatibleState(placeholder),
              BH::JsonForwardCompatible::Unknown);
    EXPECT_EQ(m_diagram->obtainYXDiagramObjectContainedObjectCompatibleState(placeholder),
              BH::JsonForwardCompatible::Unknown);
}

TEST_F(DiagramTest, PagesGrowOnlyInTheAskedDirection)
{
    // Sticks out to the right only: 2.5 paper widths from the content origin.
    addObject(RJRect(10 + 2 * 842, 10, 421, 100));
    // The object ends at x = 10 + 1684 + 421 = 2115, which is 2105 from the content origin; 2105 /
    // 842 = 2.5, so three columns are needed. Its bottom at 110 lies well inside one row.
    const RJSize paper(842, 595);
    struct Row
    {
        const char* label;
        YXSizeExpandDirection direction;
        bool fits;
        RJSize pages;
    };
    // The result tells whether the given page count was already enough in the asked direction.
    // When it was not, the call returns false and has raised the count in place, here from 1 to 3
    // columns.
    const Row rows[] = {
        {"rows only: the bottom fits", YXSizeExpandDirection::Rows, true, {1, 1}},
        {"columns", YXSizeExpandDirection::Columns, false, {3, 1}},
        {"both", YXSizeExpandDirection::Both, false, {3, 1}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        RJSize pages(1, 1);
        EXPECT_EQ(m_diagram->setSuitablePagesSizeToContainAllDiagramObjects(row.direction, paper, pages),
                  row.fits);
        EXPECT_EQ(pages, row.pages);
    }
    // More columns than the three needed: the call returns true and does not shrink the count.
    RJSize pages(4, 1);
    EXPECT_TRUE(
        m_diagram->setSuitablePagesSizeToContainAllDiagramObjects(YXSizeExpandDirection::Both, paper, pages));
    EXPECT_EQ(pages, RJSize(4, 1));
}

TEST_F(DiagramTest, DiagramSizeIsClampedAndTooSmallSizesAreRefused)
{
    // The arguments are passed by reference and corrected in place. The width 50 becomes 100 and
    // the row count 0 becomes 1; with no objects in the diagram the corrected size is valid.
    int paperWidth = 50, paperHeight = 595, columns = 1, rows = 0;
    EXPECT_TRUE(m_diagram->isDiagramSizeValid(paperWidth, paperHeight, columns, rows));
    EXPECT_EQ((std::vector<int>{paperWidth, paperHeight, columns, rows}), (std::vector<int>{100, 595, 1, 1}));

    // The right edge is at 600, which a single column of width 300 cannot reach. The width itself
    // is within limits, so it stays 300 although the size is refused.
    addObject(RJRect(500, 10, 100, 100));
    paperWidth = 300;
    columns = 1;
    EXPECT_FALSE(m_diagram->isDiagramSizeValid(paperWidth, paperHeight, columns, rows));
    EXPECT_EQ(paperWidth, 300);
    // One message in total also shows that the clamping in the first call was silent. ASSERT,
    // since element 0 is read next.
    ASSERT_EQ(delegate()->m_messages.size(), 1u);
    EXPECT_EQ(
        delegate()->m_messages[0],
        std::make_pair(std::string(), std::string("The diagram is not large enough to hold all objects.")));
}

TEST_F(DiagramTest, SetPagesDimensionAppliesClampedCountsToTheRectangle)
{
    // 500 rows are cut to the limit of 100 and the call still succeeds, so true does not mean the
    // counts were taken as given.
    EXPECT_TRUE(m_diagram->setPagesDimension(2, 500));
    int columns = 0, rows = 0;
    m_diagram->obtainPagesDimension(columns, rows);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(rows, 100);
    // The rectangle is the pages plus the padding of 10 on both sides: 1684 + 20 by 59500 + 20.
    EXPECT_EQ(m_diagram->getRect(), RJRect(0, 0, 2 * 842 + 20, 100 * 595 + 20));
    EXPECT_GE(delegate()->callCount("propertyChanged"), 1);

    // Ends at x = 1100, past the first page, so shrinking to one column must be refused and the
    // earlier 2 × 100 pages kept.
    addObject(RJRect(1000, 10, 100, 100));
    EXPECT_FALSE(m_diagram->setPagesDimension(1, 1));
    EXPECT_EQ(m_diagram->getPagesSize(), RJSize(2, 100));
}

TEST_F(DiagramTest, ZoomModesFillAndFitTheDefaultControl)
{
    // The diagram is 862 × 615; the control twice as wide and as high.
    YXTestControl control(m_host.m_workspace.get(), m_diagram, RJSize(2 * 862, 615));
    EXPECT_EQ(m_diagram->obtainDefaultControl(), &control);
    struct Row
    {
        YXDiagramZoomMode mode;
        double ratio;
    };
    // The width allows 1724 / 862 = 2.0 and the height 615 / 615 = 1.0. Fill takes the larger
    // ratio and Fit the smaller.
    for (const Row& row : {Row{YXDiagramZoomMode::Fill, 2.0}, Row{YXDiagramZoomMode::Fit, 1.0}})
    {
        SCOPED_TRACE(static_cast<int>(row.mode));
        m_diagram->setZoomMode(row.mode);
        m_diagram->updateZoomRatio(&control);
        EXPECT_DOUBLE_EQ(control.getZoomRatio(), row.ratio);
    }
    m_diagram->setZoomMode(YXDiagramZoomMode::Ratio);
    m_diagram->setStoredZoomRatio(0.5);
    m_diagram->updateZoomRatio(&control);
    EXPECT_DOUBLE_EQ(control.getZoomRatio(), 0.5);
    // A null control must be accepted; there is nothing to check but that the call returns.
    m_diagram->updateZoomRatio(nullptr);
    // A manual zoom in ratio mode is stored.
    control.setZoomRatio(1.5);
    EXPECT_DOUBLE_EQ(m_diagram->getStoredZoomRatio(), 1.5);
}

TEST_F(DiagramTest, DefaultControlIsTheEditingControlElseTheLastERControl)
{
    EXPECT_EQ(m_diagram->obtainDefaultControl(), nullptr);
    // Two controls show the same diagram under the same use case. The one given the diagram last
    // must win, so the order of these calls matters.
    RJControl first(m_host.m_workspace.get());
    first.activateUseCase(34);
    m_host.m_workspace->setActiveDiagram(&first, m_diagram);
    RJControl second(m_host.m_workspace.get());
    second.activateUseCase(34);
    m_host.m_workspace->setActiveDiagram(&second, m_diagram);
    EXPECT_EQ(m_diagram->obtainDefaultControl(), &second);

    // Takes precedence over both controls above as soon as it exists.
    YXTestControl editing(m_host.m_workspace.get(), m_diagram);
    EXPECT_EQ(m_diagram->obtainDefaultControl(), &editing);
}

TEST_F(DiagramTest, ActivationResetsTheSelectionAndTellsTheHostOnTheNextTick)
{
    addObject(RJRect(20, 20, 40, 40));
    YXTestControl control(m_host.m_workspace.get(), m_diagram);
    EXPECT_TRUE(m_diagram->getSelectedObjects().empty());
    // An empty selection is reported at the next tick of the selection timer.
    int before = delegate()->callCount("selectionChanged");
    rjAdvanceTime(200);
    EXPECT_EQ(delegate()->callCount("selectionChanged"), before + 1);
    EXPECT_EQ(delegate()->m_lastSelectionCounts, (std::vector<int>{0, 1, 0, 0}));
    // A second, longer wait must add nothing: one change gives one report, not one per tick.
    rjAdvanceTime(400);
    EXPECT_EQ(delegate()->callCount("selectionChanged"), before + 1);
}

TEST_F(DiagramTest, FreeSpaceSearch)
{
    // Content area of the diagram: (10, 10, 842, 595).
    struct Row
    {
        const char* label;
        std::vector<RJRect> occupied;
        RJRect proposed;
        bool force;
        bool free;
        RJRect result;
        size_t recordedAfter;
    };
    // The content's right edge is 10 + 842 = 852, so a label from 830 to 880 loses 28 and keeps
    // 22. Clipping alone leaves a label free; an overlap does not. With both sides taken, the
    // first rectangle moves the start from 100 to 110 and the second cuts the end from 150 to 140,
    // leaving a width of 30. An overlap that covers the label or splits it gives the empty
    // rectangle. The last number counts the occupied rectangles too, and force records the result
    // even when it is empty.
    const Row rows[] = {
        {"empty registry", {}, {100, 100, 50, 10}, false, true, {100, 100, 50, 10}, 1},
        {"cut at the content's left edge", {}, {-10, 100, 50, 10}, false, true, {10, 100, 30, 10}, 1},
        {"cut at the content's right edge", {}, {830, 100, 50, 10}, false, true, {830, 100, 22, 10}, 1},
        {"right half taken", {{125, 100, 50, 10}}, {100, 100, 50, 10}, false, false, {100, 100, 25, 10}, 1},
        {"left part taken", {{90, 100, 30, 10}}, {100, 100, 50, 10}, false, false, {120, 100, 30, 10}, 1},
        {"inside an occupied one", {{50, 90, 200, 40}}, {100, 100, 50, 10}, false, false, {0, 0, 0, 0}, 1},
        {"occupied one in the middle",
         {{110, 100, 10, 10}},
         {100, 100, 50, 10},
         false,
         false,
         {0, 0, 0, 0},
         1},
        {"forced into an occupied one",
         {{50, 90, 200, 40}},
         {100, 100, 50, 10},
         true,
         false,
         {0, 0, 0, 0},
         2},
        {"forced shortened", {{125, 100, 50, 10}}, {100, 100, 50, 10}, true, false, {100, 100, 25, 10}, 2},
        {"ends where an occupied one begins",
         {{150, 100, 50, 10}},
         {100, 100, 50, 10},
         false,
         true,
         {100, 100, 50, 10},
         2},
        {"other rows do not matter",
         {{100, 200, 50, 10}},
         {100, 100, 50, 10},
         false,
         true,
         {100, 100, 50, 10},
         2},
        {"both sides taken",
         {{90, 100, 20, 10}, {140, 100, 30, 10}},
         {100, 100, 50, 10},
         false,
         false,
         {110, 100, 30, 10},
         2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // A new diagram for each row, so rectangles recorded by one row cannot reach the next.
        YXDiagram diagram(m_host.m_workspace.get());
        m_host.m_workspace->initDiagram(&diagram);
        RJRect ignored;
        // Forced, so the setup rectangles are recorded whatever the answer; the shortened result
        // is not needed.
        for (const RJRect& rect : row.occupied)
            diagram.occupySpace(rect, ignored, true);
        // Starts with values that no row expects, so a call that leaves the result unwritten
        // fails, also in the rows that expect an empty rectangle.
        RJRect result(1, 2, 3, 4);
        EXPECT_EQ(diagram.occupySpace(row.proposed, result, row.force), row.free);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(diagram.getOccupiedSpaces().size(), row.recordedAfter);
        const std::vector<RJRect>& spaces = diagram.getOccupiedSpaces();
        // The list must stay ordered by x, then y, after the insertion. The comparison is strict,
        // as std::is_sorted requires, so rectangles sharing an origin may stand in either order.
        EXPECT_TRUE(std::is_sorted(spaces.begin(), spaces.end(),
                                   [](const RJRect& a, const RJRect& b)
                                   { return a.x < b.x || (a.x == b.x && a.y < b.y); }));
    }
}

TEST_F(DiagramTest, ReleasedSpaceIsFreeForTheNextLabel)
{
    RJRect taken;
    ASSERT_TRUE(m_diagram->occupySpace(RJRect(100, 100, 50, 10), taken, false));
    RJRect result;
    // Refused and not forced, so it adds no entry: the registry still holds one rectangle when it
    // is counted below.
    EXPECT_FALSE(m_diagram->occupySpace(RJRect(100, 100, 50, 10), result, false));

    // Shares the origin of the recorded rectangle but not its width; a release needs the whole
    // rectangle to match.
    m_diagram->releaseSpace(RJRect(100, 100, 40, 10)); // never recorded: nothing happens
    EXPECT_EQ(m_diagram->getOccupiedSpaces().size(), 1u);
    // Release takes the rectangle that occupySpace gave back, not the proposed one. The two differ
    // whenever a label was clipped or shortened, and the registry holds the former.
    m_diagram->releaseSpace(taken);
    EXPECT_TRUE(m_diagram->getOccupiedSpaces().empty());
    EXPECT_TRUE(m_diagram->occupySpace(RJRect(100, 100, 50, 10), result, false));
    EXPECT_EQ(result, RJRect(100, 100, 50, 10));
}

TEST_F(DiagramTest, WholeDiagramUndoSnapshotReloadsTheDiagram)
{
    // The setting is written directly and the undo action is called by hand, so the test covers
    // the reload itself and not the recording of a step.
    m_diagram->obtainDiagramSetting()->m_notation = YXDiagramNotation::IDEF1X;
    std::string before = m_diagram->obtainJsonString();
    m_diagram->obtainDiagramSetting()->m_notation = YXDiagramNotation::UML;
    std::string text = before;
    m_diagram->obtainUndoJsonStringAction()(YXUndoEvent::Undo, {&text});
    EXPECT_EQ(m_diagram->obtainDiagramSetting()->m_notation, YXDiagramNotation::IDEF1X);
    EXPECT_GE(delegate()->callCount("propertyChanged"), 1);
    EXPECT_EQ(m_diagram->obtainUndoObjects(), std::vector<RJObject*>{m_diagram});
}

TEST_F(DiagramTest, SelectionReportsResumeAfterTheTimersControlWentAway)
{
    {
        YXTestControl control(m_host.m_workspace.get(), m_diagram);
        // Asks for a report, but the control goes away before the clock moves, so the request is
        // still pending when its timer stops.
        m_diagram->handleSelectionChanged();
    } // the framework stops the selection timer with its control
    YXTestControl replacement(m_host.m_workspace.get(), m_diagram);
    int before = delegate()->callCount("selectionChanged");
    // Must start a timer again with the new control. If the diagram still took the stopped one for
    // running, no report would come and the count would stay at the baseline.
    m_diagram->handleSelectionChanged();
    rjAdvanceTime(200);
    EXPECT_EQ(delegate()->callCount("selectionChanged"), before + 1);
}

TEST_F(DiagramTest, UseCaseViewsAreFoundByTheirUseCase)
{
    YXTestControl target(m_host.m_workspace.get(), m_diagram);
    RJControl navigatorControl(m_host.m_workspace.get());
    m_host.m_workspace->navigatorSetActiveDiagram(&navigatorControl, m_diagram, &target);
    ASSERT_NE(m_diagram->getNavigator(), nullptr);
    EXPECT_EQ(m_diagram->obtainUseCaseDiagramFromSourceDiagram(m_diagram, 32), m_diagram->getNavigator());

    RJControl printControl(m_host.m_workspace.get());
    // The use case is chosen before the diagram is set, because it decides what the control shows:
    // its active diagram becomes a print diagram made for m_diagram, not m_diagram itself.
    printControl.activateUseCase(1);
    m_host.m_workspace->setActiveDiagram(&printControl, m_diagram);
    auto* page = dynamic_cast<YXPrintDiagram*>(printControl.getActiveDiagram());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(m_diagram->obtainUseCaseDiagramFromSourceDiagram(m_diagram, 1), page);
    // No control has opened this use case, so the lookup gives null instead of another view.
    EXPECT_EQ(m_diagram->obtainUseCaseDiagramFromSourceDiagram(m_diagram, 2), nullptr);
    // The diagram outlives the local controls, so its link to the navigator is cleared before they
    // are destroyed.
    m_diagram->setNavigator(nullptr);
}

TEST_F(DiagramTest, ReloadingASnapshotRefreshesTheSortedRows)
{
    m_host.m_workspace->setDiagramObjectListSortBy(YXDiagramObjectListSortBy::Name);
    YXDiagramObject* first = yxTestAddObject(m_diagram, "a", RJRect(10, 10, 40, 30));
    yxTestAddObject(m_diagram, "b", RJRect(60, 10, 40, 30));
    const std::string before = m_diagram->obtainJsonString();
    first->setName("c");
    // Announces the rename, so that the rows are put in order again before they are read.
    m_diagram->objectListChanged();
    // Asks for the count and the objects afresh on each call, so the same lambda shows the rows
    // before and after the reload.
    auto rows = [this]()
    {
        std::vector<YXDiagramObject*> objects;
        for (int i = 0; i < m_diagram->obtainObjectListCount(nullptr, true); ++i)
            objects.push_back(m_diagram->obtainObjectListObject(nullptr, i, true));
        return yxTestNames(objects);
    };
    // Reading the rows here also matters for the last check: the sorted rows have been used with
    // "c" in them, so rows not refreshed by the reload would show up.
    ASSERT_EQ(rows(), (std::vector<std::string>{"b", "c"}));
    std::string text = before;
    m_diagram->obtainUndoJsonStringAction()(YXUndoEvent::Undo, {&text});
    EXPECT_EQ(rows(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DiagramTest, ReloadingASnapshotDropsTheFramesOfDroppedObjects)
{
    // Taken while the diagram is empty, so the reload has to drop the object added next.
    std::string before = m_diagram->obtainJsonString();
    auto* added = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    added->setRect(RJRect(10, 10, 40, 30));
    m_diagram->setupDiagramObject(added, false);
    m_diagram->addDiagramObject(added, false, true);
    // This call is needed for the test: without it there would be no frame that could outlive its
    // object.
    ASSERT_NE(added->getSelectionFrame(), nullptr); // made on first use
    ASSERT_EQ(m_diagram->getChildrenCount(), 2u);   // the object and its frame
    // The whole-diagram undo reloads the old list: the object is deleted, and so is its frame.
    m_diagram->obtainUndoJsonStringAction()(YXUndoEvent::Undo, {&before});
    // Both lists are checked because the frame counts among the children but is not a raw child; a
    // leftover frame would show in the second check alone.
    EXPECT_TRUE(m_diagram->getRawChildren().empty());
    EXPECT_EQ(m_diagram->getChildrenCount(), 0u);
    m_diagram->setRequireToVerifyLayout(true);
    m_diagram->layout(); // no frame left whose layout reaches the deleted object
}
