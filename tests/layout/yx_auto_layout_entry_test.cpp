// The diagram's layout entry with scripted layouts: which layout runs, the one "Auto Layout" step and
// what its undo and redo put back, the page grid, and the debug digits.

#include "yx_test_layout_scene.h"
#include "yx_test_scripted_layout.h"

#include <libyx/yx_c_interface.h>

#include <libyx/lines/yx_diagram_connector.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Outcome = YXTestLayoutScript::Outcome;
using Kind = YXAutoLayoutKind;

// Drives the diagram's layout entry with scripted layouts, so the tests control which moves are
// made and whether a run succeeds, fails or throws. The fixture installs a factory that serves the
// scripts registered by kind and logs each run, with its settings, in one shared list. Tests enter
// through the C interface, where the delegate receives the undo step, or through layoutDirect,
// which hands the undo and redo closures back to the fixture. Comparing the diagram's JSON before
// and after shows whether the whole state came back, not just the rectangles.
class AutoLayoutEntryTest : public ::testing::Test
{
protected:
    AutoLayoutEntryTest()
    {
        diagram->setAutoLayoutFactory(layouts.factory());
        // The box has to exist before the layer that takes it as a member. Its place inside the
        // layer is then (100 - 60, 300 - 240) = (40, 60), the value the undo test expects.
        layerBox = scene.table("c", RJRect(100, 300, 120, 80));
        layer = scene.layer("layer", RJRect(60, 240, 300, 200), {layerBox});
        relation = scene.relation(a, b);
    }

    // A script that moves a past the first page, b, the box in the layer and the relation.
    YXTestLayoutScript movingScript(Outcome outcome = Outcome::Succeed)
    {
        YXTestLayoutScript script;
        script.moves = {{a, RJRect(900, 40, 120, 80)}, {b, RJRect(1100, 300, 120, 80)}, {layerBox, RJRect(50, 60, 120, 80)}};
        script.lines = {{relation, {RJPoint(1020, 80), RJPoint(1060, 80), RJPoint(1060, 340), RJPoint(1100, 340)},
                         static_cast<int>(YXAxis::Vertical), static_cast<int>(YXConnectorVertexMode::FixControl)}};
        script.outcome = outcome;
        return script;
    }

    // The kinds in the order they ran, a fallback after the layout it replaced.
    std::vector<Kind> kindsRun() const
    {
        std::vector<Kind> kinds;
        for (const YXTestLayoutRun& run : layouts.m_runs)
            kinds.push_back(run.kind);
        return kinds;
    }

    // Passes spacing 6 and level 2, values that differ from the diagram's own 1 and 3, so a test
    // can tell which of the two a run received.
    bool layoutDirect(bool recordUndo, bool resize = false)
    {
        YXDiagramAutoLayoutSetting setting;
        setting.resizeDiagram = resize;
        setting.spacing = 6;
        setting.level = 2;
        return diagram->autoLayoutObjects(setting, recordUndo, true, undo, redo, subjects);
    }

    // Declaration order matters from here on: the scene is built on the host, and the diagram, the
    // delegate and both tables are taken from the scene. Moving one above its source would read an
    // unconstructed member.
    YXTestHost host;
    YXTestLayoutScene scene{host};
    YXDiagram* diagram = scene.m_diagram;
    YXTestDiagramDelegate* delegate = scene.m_delegate;
    YXTestScriptedLayouts layouts;
    YXDiagramTable* a = scene.table("a", RJRect(20, 20, 120, 80));
    YXDiagramTable* b = scene.table("b", RJRect(400, 20, 120, 80));
    YXDiagramTable* layerBox = nullptr;
    YXDiagramLayer* layer = nullptr;
    YXDiagramRelation* relation = nullptr;
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
};

TEST_F(AutoLayoutEntryTest, OneStepWhoseUndoAndRedoRestoreRectanglesVerticesModeAxisAndPages)
{
    // No simple layout is registered, so success here can only come from the planarization script.
    layouts.m_scripts[Kind::Planarization] = movingScript();
    const std::string before = diagram->obtainJsonString();
    const YXConnectorVertexMode modeBefore = relation->m_vertexMode;
    const YXAxis axisBefore = relation->m_startAxis;
    ASSERT_EQ(diagram->getPagesSize(), RJSize(1, 1));

    ASSERT_TRUE(yx_diagramAutoLayout(diagram, true, false, 4, 5));
    EXPECT_EQ(delegate->stepNames(), std::vector<std::string>{"Auto Layout"});
    // The script puts b's right edge at 1100 + 120 = 1220, past the first page, so the grid grows
    // by one column. No object goes below the first row of pages.
    EXPECT_EQ(diagram->getPagesSize(), RJSize(2, 1));
    ASSERT_EQ(layouts.m_runs.size(), 1u);
    EXPECT_EQ(layouts.m_runs[0].spacing, 4);
    EXPECT_EQ(layouts.m_runs[0].level, 5);
    EXPECT_TRUE(layouts.m_runs[0].resizeDiagram);
    EXPECT_FALSE(layouts.m_runs[0].objectsSelected);
    EXPECT_EQ(layouts.m_alive, 0) << "the layout object is destroyed after its run";
    EXPECT_EQ(relation->m_vertexMode, YXConnectorVertexMode::FixControl);
    const std::string after = diagram->obtainJsonString();
    // If the layout changed nothing, the undo and redo comparisons below would prove nothing.
    ASSERT_NE(after, before);
    // Subjects are kept as void pointers, so these lookups compare bare addresses.
    EXPECT_TRUE(delegate->m_steps[0].subjects.count(static_cast<YXDiagram*>(diagram)));
    EXPECT_TRUE(delegate->m_steps[0].subjects.count(a));
    EXPECT_TRUE(delegate->m_steps[0].subjects.count(relation));

    ASSERT_TRUE(delegate->undo());
    EXPECT_EQ(diagram->getPagesSize(), RJSize(1, 1));
    EXPECT_EQ(a->getRect(), RJRect(20, 20, 120, 80));
    // The box in the layer must return as well, which shows that the restored state reaches into
    // containers.
    EXPECT_EQ(layerBox->getRect(), RJRect(40, 60, 120, 80)) << "in the layer's coordinates";
    EXPECT_EQ(relation->m_vertexMode, modeBefore);
    EXPECT_EQ(relation->m_startAxis, axisBefore);
    EXPECT_EQ(diagram->obtainJsonString(), before);

    ASSERT_TRUE(delegate->redo());
    EXPECT_EQ(diagram->getPagesSize(), RJSize(2, 1));
    EXPECT_EQ(relation->m_startAxis, YXAxis::Vertical);
    EXPECT_EQ(diagram->obtainJsonString(), after);
}

TEST_F(AutoLayoutEntryTest, WhichLayoutRunsAndWhatUndoRestores)
{
    struct Case
    {
        const char* label;
        bool planarizationAllowed;
        bool hasPlanarization;
        Outcome planarization;
        bool hasSimple;
        Outcome simple;
        std::vector<Kind> runs;
        bool result;
        int steps;
    };
    // Planarization is tried first. The simple layout runs when planarization fails, throws, is
    // not allowed or does not exist, and a step is recorded only if one of them succeeds. Turning
    // the workspace setting off blocks planarization alone, so that case still succeeds through
    // the simple layout.
    const std::vector<Case> cases = {
        {"planarization succeeds", true, true, Outcome::Succeed, true, Outcome::Succeed, {Kind::Planarization}, true, 1},
        {"planarization fails", true, true, Outcome::Fail, true, Outcome::Succeed,
         {Kind::Planarization, Kind::Simple}, true, 1},
        {"planarization throws", true, true, Outcome::Throw, true, Outcome::Succeed,
         {Kind::Planarization, Kind::Simple}, true, 1},
        {"no planarization layout", true, false, Outcome::Succeed, true, Outcome::Succeed, {Kind::Simple}, true, 1},
        {"planarization not allowed", false, true, Outcome::Succeed, true, Outcome::Succeed, {Kind::Simple}, true, 1},
        {"both fail", true, true, Outcome::Fail, true, Outcome::Fail, {Kind::Planarization, Kind::Simple}, false, 0},
        {"no layout at all", true, false, Outcome::Succeed, false, Outcome::Succeed, {}, false, 0},
        {"planarization throws and there is no simple layout", true, true, Outcome::Throw, false, Outcome::Succeed,
         {Kind::Planarization}, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Every case gets its own host, scene and scripts, so neither moves nor recorded steps
        // carry over from the one before.
        YXTestHost caseHost;
        YXTestLayoutScene caseScene(caseHost);
        YXTestScriptedLayouts caseLayouts;
        caseScene.m_diagram->setAutoLayoutFactory(caseLayouts.factory());
        caseHost.m_workspace->setIsAutoLayoutEnabled(c.planarizationAllowed);
        YXDiagramTable* x = caseScene.table("x", RJRect(20, 20, 120, 80));
        YXDiagramTable* y = caseScene.table("y", RJRect(300, 20, 120, 80));
        const std::string before = caseScene.m_diagram->obtainJsonString();
        // Each layout moves its own box, so that undo shows that the state before the first run returns.
        YXTestLayoutScript planarization;
        planarization.moves = {{x, RJRect(500, 500, 120, 80)}};
        planarization.outcome = c.planarization;
        YXTestLayoutScript simple;
        simple.moves = {{y, RJRect(40, 400, 120, 80)}};
        simple.outcome = c.simple;
        // A kind without a script stands for a layout that does not exist: the factory yields none
        // and no run is logged.
        if (c.hasPlanarization)
            caseLayouts.m_scripts[Kind::Planarization] = planarization;
        if (c.hasSimple)
            caseLayouts.m_scripts[Kind::Simple] = simple;

        EXPECT_EQ(yx_diagramAutoLayout(caseScene.m_diagram, false, false, 1, 3), c.result);
        std::vector<Kind> runs;
        for (const YXTestLayoutRun& run : caseLayouts.m_runs)
            runs.push_back(run.kind);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(caseLayouts.m_alive, 0);
        // Must stop the test on a mismatch, because the code below indexes the first step.
        ASSERT_EQ(static_cast<int>(caseScene.m_delegate->m_steps.size()), c.steps);
        // Holds for the last case only. A throw with nothing to fall back on is rolled back, while
        // plain failure may leave objects moved, so "both fail" is not compared.
        if (c.planarization == Outcome::Throw && !c.result)
        {
            EXPECT_EQ(caseScene.m_diagram->obtainJsonString(), before) << "taken back";
        }
        if (c.steps == 1)
        {
            EXPECT_EQ(caseScene.m_delegate->m_steps[0].name, "Auto Layout");
            ASSERT_TRUE(caseScene.m_delegate->undo());
            EXPECT_EQ(caseScene.m_diagram->obtainJsonString(), before);
        }
    }
}

TEST_F(AutoLayoutEntryTest, ALastLayoutThatThrowsLeavesNothingHalfMoved)
{
    // The first layout moves objects and fails, then the second moves them and throws. The diagram
    // must return to its state before the first run, not to the one between the two.
    layouts.m_scripts[Kind::Planarization] = movingScript(Outcome::Fail);
    layouts.m_scripts[Kind::Simple] = movingScript(Outcome::Throw);
    const std::string before = diagram->obtainJsonString();
    EXPECT_FALSE(layoutDirect(true, true));
    EXPECT_EQ(diagram->obtainJsonString(), before);
    EXPECT_TRUE(delegate->m_steps.empty());
    EXPECT_FALSE(undo) << "the caller's closures are untouched";
    EXPECT_FALSE(redo);
    EXPECT_TRUE(subjects.empty());
    EXPECT_EQ(layouts.m_alive, 0);
}

TEST_F(AutoLayoutEntryTest, WithoutRecordingTheDiagramKeepsItsSpacingAndGrowsEvenWhenEveryLayoutFailed)
{
    // Both scripts make their moves before they report failure, and without a throw those moves
    // stay. That is why the page grid has to grow although the call returns false.
    layouts.m_scripts[Kind::Planarization] = movingScript(Outcome::Fail);
    layouts.m_scripts[Kind::Simple] = movingScript(Outcome::Fail);
    EXPECT_FALSE(layoutDirect(false, true));
    EXPECT_EQ(diagram->getPagesSize(), RJSize(2, 1)) << "the objects left past the first page are held";
    EXPECT_FALSE(undo);
    EXPECT_TRUE(delegate->m_steps.empty());
    ASSERT_EQ(layouts.m_runs.size(), 2u);
    EXPECT_EQ(layouts.m_runs[0].spacing, 1) << "the diagram's spacing, not the setting's";
    EXPECT_EQ(layouts.m_runs[0].level, 3);

    // A recorded layout stores spacing and level; later ones read them.
    layouts.m_runs.clear();
    // The C entry records its step and so stores 4 and 5 in the diagram. The unrecorded run after
    // it passes 6 and 2 but must receive the stored pair.
    layouts.m_scripts[Kind::Planarization] = movingScript();
    ASSERT_TRUE(yx_diagramAutoLayout(diagram, false, false, 4, 5));
    ASSERT_TRUE(layoutDirect(false));
    ASSERT_EQ(layouts.m_runs.size(), 2u);
    EXPECT_EQ(layouts.m_runs[1].spacing, 4);
    EXPECT_EQ(layouts.m_runs[1].level, 5);
}

TEST_F(AutoLayoutEntryTest, TheCallersClosuresAreFilledAlsoWithoutADelegateAndResizeOffKeepsThePages)
{
    // With no delegate there is no step list to undo from, so the closures given to the caller
    // have to work by themselves.
    diagram->setDelegate(nullptr);
    layouts.m_scripts[Kind::Planarization] = movingScript();
    ASSERT_TRUE(layoutDirect(true, false));
    // With resizing off the grid stays at one page although b now ends at x = 1220.
    EXPECT_EQ(diagram->getPagesSize(), RJSize(1, 1));
    ASSERT_TRUE(undo);
    ASSERT_TRUE(redo);
    EXPECT_TRUE(subjects.count(b));
    undo();
    EXPECT_EQ(b->getRect(), RJRect(400, 20, 120, 80));
    redo();
    EXPECT_EQ(b->getRect(), RJRect(1100, 300, 120, 80));
}

TEST_F(AutoLayoutEntryTest, ThePageGridIsRecomputedAndCanShrink)
{
    ASSERT_TRUE(diagram->setPagesDimension(3, 2));
    // An empty script moves nothing. The objects reach only x = 520 and y = 440, which fits one
    // page, so the recomputed grid drops from 3 by 2 to 1 by 1.
    layouts.m_scripts[Kind::Planarization] = YXTestLayoutScript();
    ASSERT_TRUE(yx_diagramAutoLayout(diagram, true, false, 1, 3));
    EXPECT_EQ(diagram->getPagesSize(), RJSize(1, 1));
    EXPECT_EQ(diagram->getRect().getSize(), diagram->obtainSizeByPaperAndPages());
    ASSERT_TRUE(delegate->undo());
    // Undo returns to the grid set just before the layout, not to the diagram's initial single
    // page.
    EXPECT_EQ(diagram->getPagesSize(), RJSize(3, 2));
    ASSERT_TRUE(delegate->redo());
    EXPECT_EQ(diagram->getPagesSize(), RJSize(1, 1));
}

TEST_F(AutoLayoutEntryTest, ObjectsSelectedExactlyWhenSomethingIsSelected)
{
    layouts.m_scripts[Kind::Planarization] = YXTestLayoutScript();
    ASSERT_TRUE(yx_diagramAutoLayout(diagram, false, false, 1, 3));
    // Selecting one box inside a layer is enough; the selected object need not be at the top
    // level.
    diagram->selectDiagramObject(layerBox, true, true, false);
    ASSERT_TRUE(yx_diagramAutoLayout(diagram, false, true, 1, 3));
    ASSERT_EQ(layouts.m_runs.size(), 2u);
    EXPECT_FALSE(layouts.m_runs[0].objectsSelected);
    EXPECT_TRUE(layouts.m_runs[1].objectsSelected);
    EXPECT_TRUE(layouts.m_runs[1].resetObjectSizes);
}

TEST_F(AutoLayoutEntryTest, DebugDigits)
{
    struct Case
    {
        int value;
        std::vector<int> digits;
    };
    // The last four decimal digits, thousands first: 12345 loses its leading 1 and 7 is padded
    // with zeros. A negative value gives negative digits, because the remainder takes the sign of
    // the dividend in C++: -123 yields 0, -1, -2, -3.
    for (const Case& c : std::vector<Case>{{1011, {1, 0, 1, 1}},
                                           {7, {0, 0, 0, 7}},
                                           {12345, {2, 3, 4, 5}},
                                           {-123, {0, -1, -2, -3}}})
    {
        SCOPED_TRACE(c.value);
        diagram->setPropertyValueIntInternal(YXProperty::DebugProperty5, c.value);
        diagram->setPropertyValueIntInternal(YXProperty::DebugProperty2, 30);
        diagram->setPropertyValueIntInternal(YXProperty::DebugProperty3, 40);
        std::vector<int> expected = {30, 40};
        expected.insert(expected.end(), c.digits.begin(), c.digits.end());
        EXPECT_EQ(diagram->autoLayoutSettingDebug(), expected);
    }
    // The loop has overwritten the fixture diagram's properties, so the defaults need a new one.
    // Its last four values equal the digits of 1011.
    YXTestHost fresh;
    EXPECT_EQ(fresh.createDiagram()->autoLayoutSettingDebug(), (std::vector<int>{0, 0, 1, 0, 1, 1}));
}
} // namespace
