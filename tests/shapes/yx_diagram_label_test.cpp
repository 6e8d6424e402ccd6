// The label: fit size, painting (canvas, print, navigator bars), the link in the presentation view,
// properties, member-wise JSON and the older model file.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <bh/bh_json.h>

#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/shapes/yx_diagram_label.h>
#include "yx_shape_test_support.h"

namespace
{
using shape_test::only;
using shape_test::paintRecords;

// The property arrives by value, so the size is changed on a copy and the other text settings of
// the label it came from carry over unchanged.
RJTextProperty withFontSize(RJTextProperty property, int size)
{
    property.font.fontSize = size;
    return property;
}
} // namespace

TEST(Label, NewLabel)
{
    YXDiagramLabel label;
    EXPECT_EQ(label.getText(), "New label");
    EXPECT_EQ(label.getURL(), "");
    EXPECT_EQ(label.getTextProperty().verticalAlignment, RJTextAlignTopWrapped);
    EXPECT_EQ(label.getTextProperty().horizontalAlignment, RJTextAlignLeft);
    EXPECT_TRUE(label.forceCopyAsText());
    EXPECT_EQ(label.obtainCopyText(), "New label");
    // The map holds a single entry, the font colour, so that is the one property a theme change
    // may replace; the dark grey 204 below arrives through it.
    const auto themed = label.obtainThemeMutableProperties();
    ASSERT_EQ(themed.size(), 1u);
    EXPECT_EQ(themed.at(YXProperty::ObjectFontColor), YXThemeColorType::Text);
    label.applyTheme(YXTheme::Dark);
    EXPECT_EQ(label.getTextProperty().textColor, RJColor(204, 204, 204, 1.0))
        << "the font colour follows the theme";
}

TEST(Label, FitSizeWrapsWideTexts)
{
    // The fixed metrics stay installed while this object lives, so it is declared ahead of the
    // labels that get measured.
    shape_test::ScopedFixedMetricText text;
    struct Row
    {
        const char* label;
        std::string text;
        int fontSize;
        RJSize fit;
        // Wrap limits the text service is expected to record, in call order. 0.0 is the first,
        // unwrapped measurement; a second entry appears when that came out wider than 800.
        std::vector<double> limits;
    };
    // Font size 2: every character 1 wide, a line 5 high.
    const std::vector<Row> rows = {
        {"800 wide fits on one line", std::string(800, 'x'), 2, {800, 5}, {0.0}},
        {"801 wraps at 401", std::string(801, 'x'), 2, {401, 10}, {0.0, 401.0}},
        {"1700 wraps at 800", std::string(1700, 'x'), 2, {800, 15}, {0.0, 800.0}},
        {"line breaks count as lines", "abc\nde", 14, {21, 34}, {0.0}},
        {"fractions round up", "abc", 3, {5, 6}, {0.0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramLabel label;
        label.setTextProperty(withFontSize(label.getTextProperty(), row.fontSize));
        label.setPropertyValueString(YXProperty::LabelText, row.text, false, false);
        // Drops whatever the setters above made the service record, so the comparison below sees
        // just the limits used by obtainFitSize().
        text.service().limits.clear();
        EXPECT_EQ(label.obtainFitSize(), row.fit);
        EXPECT_EQ(text.service().limits, row.limits);
    }
}

TEST(Label, PaintsItsTextClippedToTheContent)
{
    shape_test::ScopedFixedMetricText text;
    struct Row
    {
        const char* label;
        YXTheme theme;
        int useCase;
        bool ownColor;
        RJColor color;
    };
    const std::vector<Row> rows = {
        {"dark screen", YXTheme::Dark, 0, false, {204, 204, 204, 1.0}},
        {"dark print uses the light theme's text colour", YXTheme::Dark, 1, false, {51, 51, 51, 1.0}},
        {"an own colour prints as it is", YXTheme::Dark, 1, true, {10, 20, 30, 1.0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramLabel label;
        label.applyTheme(row.theme);
        label.setRect(RJRect(0, 0, 200, 40));
        label.setPadding(RJPadding(2, 2, 3, 3));
        // The own colour is set after applyTheme(), so the theme has no later chance to replace
        // it. Printing must then keep it, although the theme's own colour is swapped for the light
        // one.
        if (row.ownColor)
            label.setPropertyValueColor(YXProperty::ObjectFontColor, RJColor(10, 20, 30, 1.0), false, false);
        const std::vector<RJPaintRecord> records = paintRecords(label, {row.useCase});
        const std::vector<RJPaintRecord> texts = only(records, "drawText");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "New label");
        // The first four arguments are x, y, width and height. RJPadding takes top, bottom, left,
        // right, so (2, 2, 3, 3) on a 200 x 40 label leaves x 3, y 2, width 200 - 6 = 194 and
        // height 40 - 4 = 36.
        EXPECT_EQ(std::vector<double>(texts[0].arguments.begin(), texts[0].arguments.begin() + 4),
                  (std::vector<double>{3, 2, 194, 36}));
        // The colour sits in arguments 7 to 10 as doubles; the three channels are cast back to
        // int, while alpha stays fractional.
        EXPECT_EQ(RJColor(static_cast<int>(texts[0].arguments[7]), static_cast<int>(texts[0].arguments[8]),
                          static_cast<int>(texts[0].arguments[9]), texts[0].arguments[10]),
                  row.color);
        EXPECT_EQ(only(records, "clip").size(), 1u);
    }
}

TEST(Label, NavigatorBars)
{
    // One expected horizontal stroke: y is its centre line and width its thickness, so it covers y
    // - width / 2 to y + width / 2.
    struct Bar
    {
        double y;
        double width;
        double length;
    };
    struct Row
    {
        const char* label;
        int height;
        std::vector<Bar> bars;
    };
    // A label 108 wide: bars from x 4, full 100 long, short 70.
    const std::vector<Row> rows = {
        {"4 high draws nothing", 4, {}},
        {"60 high: one bar and a thin last one", 60, {{14, 20, 100}, {52.5, 7, 100}}},
        {"49 high: exactly one bar", 49, {{14, 20, 100}}},
        {"200 high: two full, two short, a thin full one",
         200,
         {{14, 20, 100}, {59, 20, 100}, {104, 20, 70}, {149, 20, 70}, {190, 12, 100}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramLabel label;
        label.applyTheme(YXTheme::Light);
        label.setRect(RJRect(0, 0, 108, row.height));
        const std::vector<RJPaintRecord> records = paintRecords(label, {32});
        const std::vector<RJPaintRecord> lines = only(records, "addLine");
        const std::vector<RJPaintRecord> strokes = only(records, "stroke");
        // The counts are asserted before the loop because it indexes both record lists by the
        // expected bars; a shorter list would be read past its end.
        ASSERT_EQ(lines.size(), row.bars.size());
        ASSERT_EQ(strokes.size(), row.bars.size());
        for (size_t i = 0; i < row.bars.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(lines[i].arguments[0], 4);
            EXPECT_DOUBLE_EQ(lines[i].arguments[1], row.bars[i].y);
            EXPECT_DOUBLE_EQ(lines[i].arguments[3], row.bars[i].y);
            EXPECT_DOUBLE_EQ(lines[i].arguments[2] - lines[i].arguments[0], row.bars[i].length);
            EXPECT_DOUBLE_EQ(strokes[i].lineWidth, row.bars[i].width);
            EXPECT_EQ(strokes[i].color, RJColor(99, 99, 99, 1.0));
        }
        EXPECT_EQ(only(records, "drawText").size(), 0u);
    }
}

TEST(Label, LinkCursorAndPressInThePresentationView)
{
    struct Row
    {
        const char* label;
        bool presenting;
        std::string url;
        std::vector<int> cursors;
    };
    // The cursor list follows the order of the three calls below: move, enter, leave. Both
    // conditions are needed, so dropping either the presentation mode or the URL leaves the list
    // empty.
    const std::vector<Row> rows = {
        {"presenting with a URL: link on move and enter, default on leave",
         true,
         "https://example.org",
         {3, 3, 0}},
        {"not presenting", false, "https://example.org", {}},
        {"no URL", true, "", {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramLabel label;
        label.setRect(RJRect(0, 0, 100, 30));
        label.setPropertyValueString(YXProperty::ObjectURL, row.url, false, false);
        std::vector<int> cursors;
        std::vector<std::string> opened;
        // The callbacks stand in for the host: one answers whether the diagram is being presented,
        // the others record what the label asks for. They capture the row and the lists by
        // reference, and each row gets its own label and lists.
        label.obtainOwnCallbacks().m_isDiagramInPresentModeCallback = [&](YXDiagramObject*, RJEvent)
        { return row.presenting; };
        label.obtainOwnCallbacks().m_changeCursorCallback = [&](YXDiagramObject*, int cursor, RJControl*)
        { cursors.push_back(cursor); };
        label.obtainOwnCallbacks().m_openURLCallback = [&](YXDiagramObject*, std::string url)
        { opened.push_back(url); };
        const RJEvent move(RJEventTypeMouseMoved, RJPoint(5, 5));
        label.customMouseMoveResponder(move);
        label.customMouseEnterResponder(move);
        label.customMouseLeaveResponder(move);
        EXPECT_EQ(cursors, row.cursors);

        // Starts as true so that a false afterwards proves the label cleared it. The press handler
        // is called directly and does not depend on the presenting flag: the "not presenting" row
        // has a URL and still opens it once.
        bool handled = true;
        const RJEvent press(RJEventTypeLeftMouseDown, RJPoint(5, 5), RJEventKeyLeftMouse);
        EXPECT_FALSE(label.onPresentDiagramMouseDown(press, handled)) << "the label takes the press";
        EXPECT_EQ(handled, row.url.empty());
        EXPECT_EQ(opened.size(), row.url.empty() ? 0u : 1u);
        // A press without the left button opens nothing.
        handled = true;
        label.onPresentDiagramMouseDown(RJEvent(RJEventTypeLeftMouseDown, RJPoint(5, 5)), handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(opened.size(), row.url.empty() ? 0u : 1u);
    }
}

TEST(Label, MemberWiseRoundTripAndOlderFormat)
{
    YXJsonObjectFactory factory;
    YXDiagramLabel label;
    label.setRect(RJRect(5, 6, 120, 40));
    // Leading and trailing blanks and the line break are deliberate: the text has to survive
    // writing and reading without trimming.
    label.setPropertyValueString(YXProperty::LabelText, "  two\nlines ", false, false);
    label.setPropertyValueString(YXProperty::ObjectURL, "https://example.org/a", false, false);
    const std::string json = label.obtainJsonString();
    std::unique_ptr<RJJsonObject> created(factory.create("YXDiagramLabel"));
    auto* copy = dynamic_cast<YXDiagramLabel*>(created.get());
    ASSERT_NE(copy, nullptr);
    // Cleared first, so that the true checked after the load can come from the load itself.
    copy->setRequireToVerifyLayout(false);
    ASSERT_TRUE(copy->loadJsonString(json, &factory));
    EXPECT_EQ(copy->getText(), "  two\nlines ");
    EXPECT_EQ(copy->getURL(), "https://example.org/a");
    EXPECT_EQ(copy->getRect(), RJRect(5, 6, 120, 40));
    EXPECT_TRUE(copy->getRequireToVerifyLayout());
    // Writing the copy again must give the identical string, which also covers members not
    // compared one by one above.
    EXPECT_EQ(copy->obtainJsonString(), json);

    std::string withoutUrl = json;
    // The leading comma belongs to the piece that is cut out, so the rest is still well-formed
    // JSON and the read fails for the absent member, not for a syntax error. The assertion guards
    // erase(), which throws when given npos.
    const std::string key = ",\"m_url\":\"https://example.org/a\"";
    ASSERT_NE(withoutUrl.find(key), std::string::npos);
    withoutUrl.erase(withoutUrl.find(key), key.size());
    YXDiagramLabel partial;
    EXPECT_FALSE(partial.loadJsonString(withoutUrl, &factory)) << "a missing member fails the read";

    YXDiagramLabel old;
    old.applyTheme(YXTheme::Light);
    BLJson document(R"({"name": "L", "text": "From the old file", "width": 90, "height": 30})");
    EXPECT_TRUE(old.loadOldModelFileFromJson(&document));
    EXPECT_EQ(old.getText(), "From the old file");
    // Unlike the member-wise read, the older format tolerates an absent text: loading succeeds and
    // the label keeps its default.
    BLJson noText(R"({"name": "M"})");
    YXDiagramLabel kept;
    kept.applyTheme(YXTheme::Light);
    EXPECT_TRUE(kept.loadOldModelFileFromJson(&noText));
    EXPECT_EQ(kept.getText(), "New label");
}
