/*
 * Checks text measuring and text drawing against each other, through the layout helper, the shared
 * text service and the painter. The measuring tests use the real fonts and compare sizes with one
 * another instead of with fixed numbers, since glyph sizes depend on the font. Some drawing tests
 * put a fixed-metric service in place first, which makes exact rectangles, measure counts and
 * pixel positions predictable. The others draw with the real fonts onto an in-memory cairo
 * picture, or just read the size that the draw call returns. Several tests repeat earlier requests
 * after many different ones, to show that kept sizes and layouts never leak from one request to
 * another.
 */
#include "rj_paint_test_support.h"

#include <rj/rj_layout_helper.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_text_service.h>

#include <bh/bh_app.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The alignments are the integer codes that RJTextProperty stores, so tests can pass either the
// RJTextAlign names or plain numbers.
RJTextProperty property(int size, bool bold = false, int horizontal = 0, int vertical = 0)
{
    RJTextProperty p;
    p.font.fontName = "Default";
    p.font.fontSize = size;
    p.font.bold = bold;
    p.horizontalAlignment = horizontal;
    p.verticalAlignment = vertical;
    return p;
}

// Owns a cairo picture and its context for one test. Declare it before the RJPaintConfig that
// draws on it: locals are destroyed in reverse order, so the context then outlives the config that
// uses it.
struct Canvas
{
    cairo_surface_t* surface;
    cairo_t* cr;
    Canvas(int w, int h)
    {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        // A new ARGB32 image starts fully transparent, which is why tests can read an untouched
        // pixel as all zeros.
        cr = cairo_create(surface);
    }
    ~Canvas()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};
} // namespace

TEST(RJTextMeasure, GrowsWithLengthAndFontSize)
{
    std::unique_ptr<RJLayoutHelper> helper(rjCreateLayoutHelper());
    // Starts from the default size, so the first comparison also demands that a single "W" is
    // wider than that.
    RJDoubleSize previous;
    // Every string extends the one before it, so the width has to grow strictly at each step,
    // including where the addition begins with a space.
    for (const char* text : {"W", "Wp", "Wpx", "Wpx Wpx", "Wpx Wpx Wpx Wpx"})
    {
        SCOPED_TRACE(text);
        RJDoubleSize size = helper->getTextSize(text, property(14));
        EXPECT_GT(size.width, previous.width);
        EXPECT_GT(size.height, 0.0);
        previous = size;
    }
    RJDoubleSize last;
    for (int fontSize : {8, 12, 14, 20, 36})
    {
        SCOPED_TRACE(fontSize);
        RJDoubleSize size = helper->getTextSize("Customer", property(fontSize));
        EXPECT_GT(size.width, last.width);
        EXPECT_GT(size.height, last.height);
        last = size;
    }
    EXPECT_GT(helper->getTextSize("Customer", property(14, true)).width,
              helper->getTextSize("Customer", property(14)).width);
}

TEST(RJTextMeasure, LineBreaksAndWidthLimitAddLines)
{
    std::unique_ptr<RJLayoutHelper> helper(rjCreateLayoutHelper());
    RJDoubleSize one = helper->getTextSize("alpha", property(14));
    RJDoubleSize two = helper->getTextSize("alpha\nalpha", property(14));
    EXPECT_NEAR(two.width, one.width, 0.01);
    // The factor 1.8 accepts two lines that are not exactly twice as high as one, yet still rules
    // out a single line.
    EXPECT_GT(two.height, 1.8 * one.height);

    RJDoubleSize wide = helper->getTextSize("alpha beta gamma delta", property(14));
    // Half the natural width cannot hold the text on one line, so at least one break is forced.
    // The height is then compared with the single line "alpha" in the same font.
    RJDoubleSize wrapped = helper->getTextSize("alpha beta gamma delta", property(14), wide.width / 2.0);
    EXPECT_LE(wrapped.width, wide.width / 2.0 + 0.01);
    EXPECT_GT(wrapped.height, 1.8 * one.height);
    // A limit wider than the text changes nothing.
    RJDoubleSize loose = helper->getTextSize("alpha beta gamma delta", property(14), wide.width + 50.0);
    EXPECT_EQ(loose, wide);
}

TEST(RJTextMeasure, DefaultFontFollowsTheApplicationFamily)
{
    std::unique_ptr<RJLayoutHelper> helper(rjCreateLayoutHelper());
    RJTextProperty p = property(20);
    RJDoubleSize sans = helper->getTextSize("Invoice Line Item", p);
    RJTextProperty mono = p;
    mono.font.fontName = "DejaVu Sans Mono";
    RJDoubleSize monoSize = helper->getTextSize("Invoice Line Item", mono);
    // The two families must give different widths, otherwise the equalities below would hold even
    // if the application family were ignored.
    ASSERT_NE(sans.width, monoSize.width);

    // This setting belongs to the application and not to the helper, so the existing helper has to
    // notice it although the request `p` stays the same. A size remembered under the name
    // "Default" alone would be wrong here.
    bhSetApplicationFontFamily("DejaVu Sans Mono");
    RJDoubleSize viaDefault = helper->getTextSize("Invoice Line Item", p);
    bhSetApplicationFontFamily("");
    EXPECT_EQ(viaDefault, monoSize);
    // The same request right after the family changed back is laid out anew.
    EXPECT_EQ(helper->getTextSize("Invoice Line Item", p), sans);
    // The placeholder name is recognised in lower case too, while a real family name comes back
    // unchanged.
    EXPECT_EQ(rjResolveFontFamily("default"), "DejaVu Sans");
    EXPECT_EQ(rjResolveFontFamily("Arial Unicode MS"), "Arial Unicode MS");
}

// Sizes are kept per request: a request that differs from one measured before in any member that changes
// the layout is measured on its own, and asking again gives the first answer.
TEST(RJTextMeasure, KeptSizesBelongToTheirOwnRequest)
{
    RJTextService* service = rjObtainTextService();
    RJTextLayoutRequest base;
    base.text = "Order line with several words";
    base.font.fontName = "Default";
    base.font.fontSize = 14;
    std::vector<RJTextLayoutRequest> variants;
    // Copies `base` for every variant, so a variant differs from it just by its own change and
    // never inherits an earlier one. The order of the calls fixes the indexes used further down: 5
    // is width 60, 6 is width 90, and 7 is width 60 with one line.
    auto vary = [&](auto change)
    {
        RJTextLayoutRequest request = base;
        change(request);
        variants.push_back(request);
    };
    vary([](RJTextLayoutRequest& r) { r.text += "s"; });
    vary([](RJTextLayoutRequest& r) { r.font.fontSize = 15; });
    vary([](RJTextLayoutRequest& r) { r.font.bold = true; });
    vary([](RJTextLayoutRequest& r) { r.font.italic = true; });
    vary([](RJTextLayoutRequest& r) { r.font.fontName = "DejaVu Sans Mono"; });
    vary([](RJTextLayoutRequest& r) { r.maxWidth = 60.0; });
    vary([](RJTextLayoutRequest& r) { r.maxWidth = 90.0; });
    vary([](RJTextLayoutRequest& r) { r.maxWidth = 60.0, r.maxLines = 1; });
    const RJDoubleSize baseSize = service->measureText(base);
    std::vector<RJDoubleSize> first;
    for (const RJTextLayoutRequest& request : variants)
    {
        first.push_back(service->measureText(request));
        // The message is the number of variants still to come: 7 for the first of the eight, 0 for
        // the last.
        EXPECT_NE(first.back(), baseSize) << variants.size() - first.size();
    }
    // Comparing with the base is not enough for the limits: two wrapped variants could share one
    // kept size and both still differ from the base. These pairs differ in the width limit alone
    // and in the line limit alone.
    EXPECT_NE(first[5], first[6]);
    EXPECT_NE(first[5], first[7]);
    // Asks again in reverse, from index 7 down to 0, so that no answer can be right merely by
    // following the order of the first round. Testing before decrementing keeps the unsigned index
    // from wrapping below zero.
    for (size_t i = variants.size(); i-- > 0;)
        EXPECT_EQ(service->measureText(variants[i]), first[i]) << i;
    EXPECT_EQ(service->measureText(base), baseSize);
}

// More blocks than are kept at once: each measures as it truly is, whether its size is still kept, was let
// go, or was never asked for. The blocks differ in a width limit wider than any of them, so that each has
// the size of its text and font alone, known from a measurement without a limit.
TEST(RJTextMeasure, SizesStayTrueBeyondWhatIsKept)
{
    RJTextService* service = rjObtainTextService();
    constexpr int kLengths = 20;
    constexpr int kFontSizes = 5;
    // Takes an index for the font size, not the size itself: 0 to 4 stand for sizes 8 to 12.
    auto request = [](int length, int fontSize, double maxWidth)
    {
        RJTextLayoutRequest r;
        r.text = std::string(static_cast<size_t>(length), 'W');
        r.font.fontSize = 8 + fontSize;
        r.maxWidth = maxWidth;
        return r;
    };
    // Filled with the font size varying fastest, so the entry for a length and size index is
    // (length - 1) * 5 + index, 100 entries in all.
    std::vector<RJDoubleSize> truth;
    for (int length = 1; length <= kLengths; ++length)
        for (int fontSize = 0; fontSize < kFontSizes; ++fontSize)
            truth.push_back(service->measureText(request(length, fontSize, 0.0)));
    // Neighbouring sizes and neighbouring lengths must differ, or a size returned for the wrong
    // block could go unnoticed.
    ASSERT_NE(truth[0], truth[1]);
    ASSERT_NE(truth[0], truth[kFontSizes]);
    constexpr int kBlocks = 17000;
    // The second pass repeats the requests of the first in the same order, so by then each block
    // has been measured before, with 16999 others in between.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < kBlocks; ++i)
        {
            // For i = 137 the kind is 37, which gives length 1 + 37 / 5 = 8 and size index 37 % 5
            // = 2, with a limit of 5137. The matching entry is (8 - 1) * 5 + 2 = 37 again.
            const int kind = i % (kLengths * kFontSizes);
            // An assertion that stops at the first mismatch, since one fault could otherwise
            // report up to 34000 failures.
            ASSERT_EQ(service->measureText(request(1 + kind / kFontSizes, kind % kFontSizes, 5000.0 + i)),
                      truth[static_cast<size_t>(kind)])
                << pass << " " << i;
        }
}

TEST(RJTextMeasure, InvalidUtf8IsMeasuredNotRefused)
{
    std::unique_ptr<RJLayoutHelper> helper(rjCreateLayoutHelper());
    // The bytes 0xff and 0xfe can never occur in valid UTF-8. The result must be wider than "ab",
    // so they have to take up room instead of being dropped or ending the text early.
    RJDoubleSize size = helper->getTextSize(std::string("ab\xff\xfe", 4), property(14));
    EXPECT_GT(size.width, helper->getTextSize("ab", property(14)).width);
}

// drawText with the real fonts must cover exactly the block the layout helper measures, on a target that
// is zoomed, so that layouts computed from measurements match what appears.
TEST(RJTextDraw, DrawsTheMeasuredBlockOnAnyZoom)
{
    std::unique_ptr<RJLayoutHelper> helper(rjCreateLayoutHelper());
    for (double zoom : {1.0, 2.5})
    {
        SCOPED_TRACE(zoom);
        Canvas canvas(600, 300);
        RJPaintConfig config(canvas.cr);
        // The config and the painter have to start from the same transform, so the zoom is set
        // first and then handed to the painter from the config.
        config.setTransform(RJPainterTransform().scaled(zoom, zoom));
        RJPainter painter(&config, nullptr, config.getTransform());
        RJTextProperty p = property(16);
        RJDrawTextResult kept;
        RJDrawTextResult result = painter.drawText("Order Details", p, kept, RJDoubleRect(10, 10, 200, 40));
        // Exact equality at zoom 2.5 too: the result is in the units of the rectangle, not in
        // zoomed pixels.
        EXPECT_EQ(result.getTextSize(), helper->getTextSize("Order Details", p));
        EXPECT_EQ(kept, result);

        RJTextProperty flowing = property(16, false, RJTextAlignLeft, RJTextAlignTopWrapped);
        RJDrawTextResult wrapped =
            painter.drawText("one two three four five six", flowing, RJDoubleRect(10, 60, 90, 200));
        // Wrapped text takes its limit from the rectangle, so the helper is given the same 90 to
        // arrive at the same line breaks.
        EXPECT_EQ(wrapped.getTextSize(), helper->getTextSize("one two three four five six", flowing, 90.0));
        EXPECT_EQ(wrapped.getTextRect().y, 60.0);
    }
}

TEST(RJTextDraw, TextLeavesThePathBeingBuilt)
{
    Canvas canvas(100, 60);
    RJPaintConfig config(canvas.cr);
    RJPainter painter(&config, nullptr, RJPainterTransform());
    painter.setColor(RJColor(0, 0, 255));
    // The rectangle is added to the path but filled after the text is drawn. If drawing text
    // dropped the pending path, the pixel at (80, 30) would stay empty.
    painter.addRect(60, 0, 40, 60);
    painter.drawText("Order", property(12), RJDoubleRect(0, 0, 50, 20));
    painter.fill();
    EXPECT_TRUE(near(pixelAt(canvas.surface, 80, 30), 0, 0, 255));
    // This point lies below the 50 x 20 text rectangle and left of the path, so neither may colour
    // it.
    EXPECT_TRUE(near(pixelAt(canvas.surface, 30, 50), 0, 0, 0, 0));
}

TEST(RJTextDraw, PlacesTheBlockByTheAlignmentCodes)
{
    ScopedFixedMetricText fixed;
    // Needs no cairo context, because this test looks at the returned rectangles and not at
    // pixels.
    RJPaintConfig config;
    RJPainter painter(&config, nullptr, RJPainterTransform());
    // "abcd" at size 10: 20 x 10 in a 100 x 50 rectangle at (0, 0).
    struct Row
    {
        const char* label;
        int horizontal;
        int vertical;
        // Alignment shares out the free space of 80 x 40: half of it puts the block at (40, 20),
        // all of it at (80, 40). The wrapped code keeps the horizontal alignment but starts at the
        // top, hence (40, 0).
        RJDoubleRect expected;
    } rows[] = {
        {"left top", RJTextAlignLeft, RJTextAlignTop, {0, 0, 20, 10}},
        {"centre middle", RJTextAlignCenter, RJTextAlignMiddle, {40, 20, 20, 10}},
        {"right bottom", RJTextAlignRight, RJTextAlignBottom, {80, 40, 20, 10}},
        {"flowing", RJTextAlignCenter, RJTextAlignTopWrapped, {40, 0, 20, 10}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        RJDrawTextResult result = painter.drawText("abcd", property(10, false, row.horizontal, row.vertical),
                                                   RJDoubleRect(0, 0, 100, 50));
        EXPECT_EQ(result.getTextRect(), row.expected);
        EXPECT_FALSE(result.isOverflowing());
    }
    // Only flowing text wraps at the rectangle's width.
    RJDrawTextResult block =
        painter.drawText("abcd efgh", property(10, false, 0, RJTextAlignTop), RJDoubleRect(0, 0, 25, 50));
    // Nine characters of 5 each make 45, wider than the 25 available, so the block stays on one
    // line and overflows.
    EXPECT_EQ(block.getTextSize(), RJDoubleSize(45, 10));
    EXPECT_TRUE(block.isOverflowing());
    RJDrawTextResult flow = painter.drawText("abcd efgh", property(10, false, 0, RJTextAlignTopWrapped),
                                             RJDoubleRect(0, 0, 25, 50));
    // Each word is 20 wide and fits into 25, but both together do not. The break falls at the
    // space, which adds nothing to the line width.
    EXPECT_EQ(flow.getTextSize(), RJDoubleSize(20, 20));
}

TEST(RJTextDraw, KeptResultSkipsMeasuringUntilSomethingChanges)
{
    ScopedFixedMetricText fixed;
    RJPaintConfig config;
    RJPainter painter(&config, nullptr, RJPainterTransform());
    RJDrawTextResult kept;
    EXPECT_TRUE(kept.isEmpty());
    painter.drawText("Name", property(12), kept, RJDoubleRect(0, 0, 100, 20));
    EXPECT_EQ(fixed.service()->measureCount, 1);
    painter.drawText("Name", property(12), kept, RJDoubleRect(0, 0, 100, 20));
    EXPECT_EQ(fixed.service()->measureCount, 1);
    // Three calls that each change one thing, first the text, then the font size, then the
    // rectangle's width. Each costs one more measurement, taking the count from 1 to 4.
    painter.drawText("Name2", property(12), kept, RJDoubleRect(0, 0, 100, 20));
    painter.drawText("Name2", property(13), kept, RJDoubleRect(0, 0, 100, 20));
    painter.drawText("Name2", property(13), kept, RJDoubleRect(0, 0, 90, 20));
    EXPECT_EQ(fixed.service()->measureCount, 4);
    EXPECT_EQ(kept.getText(), "Name2");
    kept.reset();
    EXPECT_TRUE(kept.isEmpty());
}

TEST(RJTextDraw, FontVariantUsesPainterColourAndLineLimit)
{
    ScopedFixedMetricText fixed;
    Canvas canvas(100, 60);
    RJPaintConfig config(canvas.cr);
    RJPainter painter(&config, nullptr, RJPainterTransform());
    painter.setColor(RJColor(0, 0, 255));
    RJFont font;
    font.fontSize = 10;
    // The last three arguments are the horizontal code, the vertical code and the line limit. Each
    // word is exactly 20 wide and gets its own line, so three lines would be 30 high, and the
    // limit of 2 cuts that to 20.
    RJDrawTextResult result = painter.drawText("aaaa bbbb cccc", font, RJDoubleRect(0, 0, 20, 60), 0, 4, 2);
    EXPECT_EQ(result.getTextSize(), RJDoubleSize(20, 20));
    EXPECT_TRUE(near(pixelAt(canvas.surface, 2, 2), 0, 0, 255));
    EXPECT_TRUE(near(pixelAt(canvas.surface, 2, 12), 0, 0, 255));
    // The third line would have covered heights 20 to 30, so this pixel shows that it is left out
    // of the drawing and not just out of the size.
    EXPECT_TRUE(near(pixelAt(canvas.surface, 2, 25), 0, 0, 0, 0));
}

TEST(RJTextDraw, LineLimitHoldsForBreaksAndWrappingWithTheRealFont)
{
    RJPaintConfig config;
    RJPainter painter(&config, nullptr, RJPainterTransform());
    RJFont font;
    font.fontSize = 12;
    // One real line serves as the unit, so the expected heights below do not depend on the font's
    // metrics.
    const double line =
        painter.drawText("alpha", font, RJDoubleRect(0, 0, 300, 100), 0, 0, 0).getTextSize().height;
    struct Row
    {
        const char* label;
        const char* text;
        double width;
        int verticalCode;
        int maxLines;
        // The number of lines expected to remain. It is the smaller of the natural count and the
        // limit, where a limit of 0 means none.
        int lines;
    };
    const Row rows[] = {
        {"explicit breaks, one line kept", "alpha\nbeta\ngamma", 300, 0, 1, 1},
        {"explicit breaks, two kept", "alpha\nbeta\ngamma", 300, 0, 2, 2},
        {"explicit breaks, no limit", "alpha\nbeta\ngamma", 300, 0, 0, 3},
        {"wrapped paragraphs, two kept", "alpha beta gamma\ndelta epsilon zeta eta", 60, 4, 2, 2},
        {"limit above the line count", "alpha\nbeta", 300, 0, 5, 2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        RJDrawTextResult r = painter.drawText(row.text, font, RJDoubleRect(0, 0, row.width, 200), 0,
                                              row.verticalCode, row.maxLines);
        // Half a line of tolerance still tells neighbouring counts apart: two lines pass between
        // 1.5 and 2.5 line heights.
        EXPECT_NEAR(r.getTextSize().height, row.lines * line, 0.5 * line);
        if (row.verticalCode == 4)
        {
            EXPECT_LE(r.getTextSize().width, row.width + 0.01);
        }
    }
}

TEST(RJTextDraw, PropertyColourAndRotationApply)
{
    ScopedFixedMetricText fixed;
    Canvas canvas(100, 100);
    RJPaintConfig config(canvas.cr);
    RJPainter painter(&config, nullptr, RJPainterTransform());
    RJTextProperty p = property(10, false, RJTextAlignCenter, RJTextAlignMiddle);
    p.textColor = RJColor(200, 0, 0);
    p.font.degree = 90.0;
    // "aaaaaaaa" is 40 x 10 around the centre (50, 50); turned by 90 degrees it stands 10 x 40.
    painter.drawText("aaaaaaaa", p, RJDoubleRect(0, 0, 100, 100));
    // Upright, the block would cover x 30 to 70 and y 45 to 55; turned, x 45 to 55 and y 30 to 70.
    // This point lies in the turned block alone, the next one in the upright block alone.
    EXPECT_TRUE(near(pixelAt(canvas.surface, 50, 33), 200, 0, 0));
    EXPECT_TRUE(near(pixelAt(canvas.surface, 35, 50), 0, 0, 0, 0));
}

namespace
{
// The pixels of `text` drawn by the real service at the top left of a fresh picture, wrapped at `width`
// when it is above 0.
std::vector<unsigned char> textPixels(const std::string& text, double width)
{
    Canvas canvas(160, 80);
    {
        RJPaintConfig config(canvas.cr);
        RJPainter painter(&config, nullptr, RJPainterTransform());
        painter.drawText(text, property(14, false, RJTextAlignLeft, width > 0 ? RJTextAlignTopWrapped : RJTextAlignTop),
                         RJDoubleRect(0, 0, width > 0 ? width : 160, 80));
    }
    // Cairo requires a flush before the pixels of a surface are read directly, so that pending
    // drawing has reached memory.
    cairo_surface_flush(canvas.surface);
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface);
    // Copies the bytes out before the canvas is destroyed. The 80 must match the canvas height,
    // and the stride counts whole rows including any padding.
    return std::vector<unsigned char>(data, data + cairo_image_surface_get_stride(canvas.surface) * 80);
}
} // namespace

// Laid-out blocks are kept for later draws: a request that differs only in its width limit keeps a layout
// of its own, and a block pushed out by many others is laid out again just as it was.
TEST(RJTextDraw, KeptLayoutsBelongToTheirRequestAndComeBackAfterMany)
{
    const std::string text = "alpha beta gamma delta";
    const std::vector<unsigned char> single = textPixels(text, 0);
    const std::vector<unsigned char> wrapped = textPixels(text, 50);
    // If both pictures were the same, the comparisons below could not tell a mixed-up layout from
    // the right one.
    EXPECT_TRUE(single != wrapped) << "wrapping shows";
    EXPECT_TRUE(textPixels(text, 0) == single);
    {
        Canvas canvas(20, 20);
        RJPaintConfig config(canvas.cr);
        RJPainter painter(&config, nullptr, RJPainterTransform());
        // Every text is different, so each draw asks for a layout of its own and none can reuse an
        // earlier one.
        for (int i = 0; i < 10000; ++i)
            painter.drawText("block " + std::to_string(i), property(12), RJDoubleRect(0, 0, 20, 20));
    }
    EXPECT_TRUE(textPixels(text, 50) == wrapped);
    EXPECT_TRUE(textPixels(text, 0) == single);
}
