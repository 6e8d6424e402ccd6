// Function boxes against the test host, with exact text metrics: title 20 high (name 14 + 6), parameter
// rows 16 apart starting 30 from the top, the data-type row kept free below.

#include "yx_model_test_fixture.h"

#include <libyx/yx_c_interface.h>
#include <libyx/yx_show_inplace_edit_info.h>
#include <rj/rj_hint_info.h>
#include <rj/rj_color.h>
#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter_recorder.h>

#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_view.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Keeps one host function that the tests alter, usually before they make a box for it. A box that
// already exists takes new parameters through modelObjectReplaced and then needs a layout before
// its row rectangles can be checked.
class FunctionTest : public YXModelHostTest
{
protected:
    YXTestModelObject* m_function = m_provider.addFunction("sales", "total_of", 1);

    // Changes the host's data only. Each row holds mode, name and type, with the names running p0,
    // p1 and so on.
    void setParameters(int count)
    {
        m_function->parameters.clear();
        for (int i = 0; i < count; ++i)
            m_function->parameters.push_back({"IN", "p" + std::to_string(i), "int"});
    }
    // Only the height varies, since it decides how many parameter rows find room; the box is laid
    // out on return.
    YXDiagramFunction* addFunction(int height)
    {
        auto* box = yxTestAddModelBox<YXDiagramFunction>(m_diagram, m_function, RJRect(20, 20, 200, height));
        box->m_displayMode = YXModelObjectDisplayMode::Standard;
        box->layout();
        return box;
    }
    // What the box paints, recorded without a target.
    static RJPaintRecorder recordPaint(YXDiagramFunction* box)
    {
        // Declared before the config that points to it, so it is destroyed after it.
        RJPaintRecorder recorder;
        RJPaintConfig config;
        config.setRecorder(&recorder);
        box->paint(&config, box->getBoundingRect());
        return recorder;
    }
};
} // namespace

TEST_F(FunctionTest, BorderColourTable)
{
    // Saturation and value are those expected of the border, not of the fill. A negative
    // saturation is left unchecked, as for black, where it says nothing.
    struct Row
    {
        const char* label;
        RJColor fill;
        double saturation;
        double value;
    };
    // Rows of one group can share saturation and value and differ in hue alone: (0, 0, 50), (50,
    // 50, 0) and (0, 50, 0) all have value 50 / 255 and full saturation, yet get three different
    // borders. For (200, 0, 0) the value is about 0.78, so the border's saturation is 0.25 * 0.78,
    // about 0.20; (0, 200, 0) gets the same saturation but the value 0.78 + 0.22 * 0.5, about
    // 0.89.
    const Row rows[] = {
        {"grey, bright: black", RJColor(230, 230, 230, 1.0), -1, 0.0},
        {"grey, dark: white", RJColor(100, 100, 100, 1.0), 0.0, 1.0},
        {"deep, hue dark", RJColor(0, 0, 50, 1.0), 0.2, 0.9},
        {"deep, hue bright", RJColor(50, 50, 0, 1.0), 0.8, 0.7},
        {"deep, hue middle", RJColor(0, 50, 0, 1.0), 0.8, 1.0},
        {"middle value", RJColor(100, 50, 50, 1.0), 0.2, 0.9},
        {"strong, dark", RJColor(200, 0, 0, 1.0), 0.25 * 200 / 255.0, 1.0},
        {"strong, middle", RJColor(0, 200, 0, 1.0), 0.25 * 200 / 255.0,
         200 / 255.0 + (1 - 200 / 255.0) * 0.5},
        {"strong, light", RJColor(255, 200, 0, 1.0), 1.0, 0.5},
        {"pale, hue dark", RJColor(229, 245, 255, 1.0), 0.8, 1.0},
        {"pale, hue bright", RJColor(255, 255, 200, 1.0), 0.8, 0.7},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const RJColor border = YXDiagramFunction::calculateBorderColor(row.fill);
        double h = 0, s = 0, v = 0;
        double fillHue = 0, fillS = 0, fillV = 0;
        rjColorToHSV(border, h, s, v);
        rjColorToHSV(row.fill, fillHue, fillS, fillV);
        EXPECT_NEAR(v, row.value, 0.02);
        if (row.saturation >= 0)
        {
            EXPECT_NEAR(s, row.saturation, 0.02);
        }
        // A grey has no meaningful hue, so hues are compared only when both colours have some
        // saturation.
        if (s > 0.05 && fillS > 0)
        {
            EXPECT_NEAR(h, fillHue, 2.0) << "the fill's hue";
        }
    }
    EXPECT_EQ(YXDiagramFunction::calculateBorderColor(RJColor(100, 100, 100, 1.0)),
              RJColor(255, 255, 255, 1.0));
    EXPECT_EQ(YXDiagramFunction::calculateBorderColor(RJColor(255, 255, 255, 1.0)), RJColor(0, 0, 0, 1.0));
}

TEST_F(FunctionTest, KindFromTheHost)
{
    struct Row
    {
        const char* label;
        bool replaced;
        YXFunctionType before;
        int host;
        YXFunctionType after;
    };
    // Binding and replacing read the host's number differently. Binding knows 0 and 1 and keeps
    // the box's kind for anything else, so a procedure stays one when the host says 5. Replacing
    // takes 0 as a procedure and any other tested number, even -1, as a function.
    const Row rows[] = {
        {"bound as a procedure", false, YXFunctionType::Function, 0, YXFunctionType::Procedure},
        {"bound as a function", false, YXFunctionType::Procedure, 1, YXFunctionType::Function},
        {"binding ignores other values", false, YXFunctionType::Procedure, 5, YXFunctionType::Procedure},
        {"replaced by a procedure", true, YXFunctionType::Function, 0, YXFunctionType::Procedure},
        {"replaced: 7 counts as a function", true, YXFunctionType::Procedure, 7, YXFunctionType::Function},
        {"replaced: -1 counts as a function", true, YXFunctionType::Procedure, -1, YXFunctionType::Function},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramFunction box;
        m_diagram->setupDiagramObject(&box, false);
        // Bound by hand so that the kind can be preset before the host's call; otherwise a value
        // that is ignored could not be told from one that is applied.
        box.m_modelObject = m_function;
        box.m_functionType = row.before;
        m_function->functionType = row.host;
        if (row.replaced)
            box.modelObjectReplaced(&m_provider);
        else
            box.modelObjectInit(&m_provider);
        EXPECT_EQ(box.m_functionType, row.after);
        EXPECT_EQ(yx_diagramObjectFunctionObtainFunctionType(&box), static_cast<int32_t>(row.after));
        EXPECT_EQ(box.getModelObjectTypeName(),
                  row.after == YXFunctionType::Procedure ? "Procedure" : "Function");
    }
    // Null and a box of another type are answered with 1 instead of failing.
    EXPECT_EQ(yx_diagramObjectFunctionObtainFunctionType(nullptr), 1);
    YXDiagramView view;
    EXPECT_EQ(yx_diagramObjectFunctionObtainFunctionType(&view), 1);
}

TEST_F(FunctionTest, ColoursFollowTheKindAndTheTheme)
{
    // Has no diagram and no model object, so this is the fill a function box starts with.
    YXDiagramFunction fresh;
    EXPECT_EQ(fresh.getColor(), RJColor(229, 245, 255, 1.0));
    fresh.layout();
    EXPECT_EQ(fresh.getBorderColor(), YXDiagramFunction::calculateBorderColor(RJColor(229, 245, 255, 1.0)))
        << "derived at the first layout";

    // Must precede addFunction: the box takes its kind, and with it the procedure colours, when it
    // is bound.
    m_function->functionType = 0;
    YXDiagramFunction* box = addFunction(140);
    EXPECT_EQ(box->getColor(), RJColor(232, 255, 229, 1.0));
    EXPECT_EQ(box->getBorderColor(), RJColor(92, 188, 39, 1.0));
    box->applyTheme(YXTheme::Dark);
    EXPECT_EQ(box->getColor(), RJColor(37, 51, 29, 1.0));

    // A colour of the user's own derives its border and stays through a theme change.
    box->setPropertyValueColor(YXProperty::ObjectColor, RJColor(200, 0, 0, 1.0), false, false);
    // The border is worked out as soon as the fill is set, with no layout in between. The fill
    // then survives the theme change, unlike the procedure's own colour above, which the dark
    // theme replaced.
    EXPECT_EQ(box->getBorderColor(), YXDiagramFunction::calculateBorderColor(RJColor(200, 0, 0, 1.0)));
    box->applyTheme(YXTheme::Light);
    EXPECT_EQ(box->getColor(), RJColor(200, 0, 0, 1.0));
    EXPECT_EQ(box->getTitleTextProperty(false).textColor, box->getBorderColor());
}

TEST_F(FunctionTest, ParameterRowsTheMoreRowAndTheDataType)
{
    setParameters(10);
    YXDiagramFunction* box = addFunction(140);
    // A height of 140 has room for four rows: 24 + 16 + 6 + 4 * 16 + 25 is 135, and a fifth would
    // need 151. With ten parameters one of the four goes to the "more" row, which leaves three
    // shown and seven counted in the text.
    ASSERT_EQ(box->getParameterRects().size(), 3u);
    EXPECT_EQ(box->getMoreParamsText(), "7 more parameters...");
    EXPECT_TRUE(box->getMoreParamsRow()->isVisible());
    // The first index is the parameter, the second the part of its row, where 1 is the name.
    EXPECT_EQ(box->getParameterRects()[0][1].y, 30);
    EXPECT_EQ(box->getMoreParamsRect().y, 30 + 3 * 16);
    EXPECT_TRUE(box->getShowDataType());

    // Four parameters fill the same four places exactly, so no "more" row is needed.
    setParameters(4);
    box->modelObjectReplaced(&m_provider);
    box->layout();
    EXPECT_EQ(box->getParameterRects().size(), 4u) << "the last parameter always gets its row";
    EXPECT_EQ(box->getMoreParamsText(), "");
    EXPECT_FALSE(box->getMoreParamsRow()->isVisible());

    box->setRect(RJRect(20, 20, 200, 50));
    box->layout();
    EXPECT_FALSE(box->getShowDataType()) << "too low for the data-type row";
}

// A host row with fewer than three strings (mode, name, type) used to be read past its end.
TEST_F(FunctionTest, RegressionShortParameterRowsReadAsEmpty)
{
    // One row without any string, one with a mode only and one without a type. Missing strings
    // count as empty, and the row keeps its place, so there are still three rectangles.
    m_function->parameters = {{}, {"OUT"}, {"IN", "amount"}};
    YXDiagramFunction* box = addFunction(200);
    ASSERT_EQ(box->getParameterRects().size(), 3u);
    EXPECT_EQ(box->getParameterRects()[1][1].width, 0) << "no name";
    EXPECT_GT(box->getParameterRects()[2][1].width, 0);
    EXPECT_GE(box->obtainFitSize().height, 100);
    // Painting reads the same short rows, so it is run as well.
    EXPECT_GT(recordPaint(box).count("drawText", box), 0u);
}

// A single parameter at exactly its fit height used to get no row: the first-row test counted a row
// ending exactly at the limit as not fitting, which the rows after it did.
TEST_F(FunctionTest, RegressionSingleParameterAtItsFitHeightGetsItsRow)
{
    // With one parameter there are no later rows, so the test for the first row alone decides the
    // result.
    setParameters(1);
    // Title 20 + 4, a step and 6, one row and 25 for the data type.
    YXDiagramFunction* box = addFunction(24 + 16 + 6 + 16 + 25);
    EXPECT_EQ(box->getParameterRects().size(), 1u);
}

TEST_F(FunctionTest, ShowAllParamsTakesTheFitHeightAsOneStep)
{
    setParameters(10);
    YXDiagramFunction* box = addFunction(140);
    const RJRect before = box->getRect();
    box->showAllParams();
    const RJRect after = box->getRect();
    EXPECT_EQ(after, RJRect(before.x, before.y, before.width, box->obtainFitSize().height));
    // Comes to 231, where the box was 140 high; position and width stay as they were.
    EXPECT_EQ(after.height, 24 + 16 + 6 + 10 * 16 + 25);
    ASSERT_EQ(delegate()->stepNames(), std::vector<std::string>{"Show All Params"});
    // The new rectangle alone does not renew the rows, so the layout runs before they are counted.
    box->layout();
    EXPECT_EQ(box->getParameterRects().size(), 10u);
    EXPECT_EQ(box->getMoreParamsText(), "");

    // A call that changes nothing must not register a step, or the user would have an undo without
    // effect.
    box->showAllParams();
    EXPECT_EQ(delegate()->m_steps.size(), 1u) << "already at the fit height";
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(box->getRect(), before);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(box->getRect(), after);
}

TEST_F(FunctionTest, OutputPictureForOutAndInoutInAnyCase)
{
    // OUT, inout and Out get the picture; in and the empty mode do not. The box is 240 high and
    // five rows need 24 + 16 + 6 + 5 * 16 + 25, which is 151, so none is hidden behind the "more"
    // row.
    m_function->parameters = {{"OUT", "a", "int"},
                              {"in", "b", "int"},
                              {"inout", "c", "int"},
                              {"Out", "d", "int"},
                              {"", "e", "int"}};
    YXDiagramFunction* box = addFunction(240);
    ASSERT_EQ(box->getParameterRects().size(), 5u);
    // One curve per output picture; the function's arrow has none.
    EXPECT_EQ(recordPaint(box).count("curveTo", box), 3u);
}

TEST_F(FunctionTest, RenameHintActionsAndSizes)
{
    // Set before the box is made; the comment becomes the single row of the hint.
    m_function->comment = "adds up";
    YXDiagramFunction* box = addFunction(140);
    RJHintInfo info;
    ASSERT_TRUE(box->customShowHintInfo(info));
    ASSERT_EQ(info.rows.size(), 1u);
    EXPECT_EQ(info.rows[0].first, "Comment:");
    std::set<YXDiagramObjectAction> actions;
    box->obtainSupportedActions(actions);
    EXPECT_TRUE(actions.count(YXDiagramObjectAction::Color));
    EXPECT_TRUE(actions.count(YXDiagramObjectAction::SelectAllFunctions));
    EXPECT_EQ(box->getDesignModelObjectActionStr(), "Design Function");

    // Neither blank text nor a cancelled edit may reach the host as a rename.
    box->inplaceEditUpdateText("  ", static_cast<YXInplaceEditUpdateTextActionType>(0), true);
    box->inplaceEditUpdateText("x", YXInplaceEditUpdateTextActionType::Cancel, true);
    EXPECT_TRUE(delegate()->m_renames.empty());
    box->inplaceEditUpdateText(" sum ", static_cast<YXInplaceEditUpdateTextActionType>(0), true);
    ASSERT_EQ(delegate()->m_renames.size(), 1u);
    // Blanks decide only whether there is a name at all; the text itself is passed on untrimmed.
    EXPECT_EQ(delegate()->m_renames[0].name, " sum ");

    // Forty rows would need 24 + 16 + 6 + 40 * 16 + 25, which is 711, but the automatic size stops
    // at 480.
    setParameters(40);
    box->modelObjectReplaced(&m_provider);
    box->layout();
    EXPECT_EQ(box->obtainAutoSize(), RJSize(200, 480));
}

TEST_F(FunctionTest, FileWithoutTheThemeFlagDecidesByTheKindsBackgrounds)
{
    struct Row
    {
        const char* label;
        RJColor stored;
        bool usesTheme;
        RJColor shown;
    };
    // A stored colour counts as the theme's when it equals the light or dark background of the
    // box's own kind. The dark one, (29, 46, 58), is therefore shown as (229, 245, 255) under the
    // light theme, while a procedure's background on a function box is kept like any other colour.
    const Row rows[] = {
        {"the dark background of a function", RJColor(29, 46, 58, 1.0), true, RJColor(229, 245, 255, 1.0)},
        {"the light background of a function", RJColor(229, 245, 255, 1.0), true,
         RJColor(229, 245, 255, 1.0)},
        {"a procedure's background is a colour of its own", RJColor(232, 255, 229, 1.0), false,
         RJColor(232, 255, 229, 1.0)},
        {"any other colour", RJColor(10, 20, 30, 1.0), false, RJColor(10, 20, 30, 1.0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // As a file of that format leaves a box: its colour read, the mark undetermined.
        YXDiagramFunction box;
        box.setColor(row.stored);
        box.markUnknownUsingThemeColor(YXProperty::ObjectColor);
        m_diagram->setupDiagramObject(&box, false);
        box.m_modelObject = m_function;
        // Joining the diagram leaves the question open; it is settled by modelObjectInit, which
        // also takes the kind from the host.
        ASSERT_TRUE(box.isUsingThemeColorUnknown(YXProperty::ObjectColor));
        box.modelObjectInit(&m_provider);
        EXPECT_FALSE(box.isUsingThemeColorUnknown(YXProperty::ObjectColor));
        EXPECT_EQ(box.isUsingThemeColor(YXProperty::ObjectColor), row.usesTheme);
        EXPECT_EQ(box.getColor(), row.shown) << "the light theme applied again";
    }
}
