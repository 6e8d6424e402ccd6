// The image: pictures from the host's image folder only, opacity, the reset to the natural size, the
// replaced picture, the link in the presentation view, painting, member-wise JSON and the older format.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <bh/bh_json.h>
#include <rj/rj_image.h>

#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include "yx_shape_test_support.h"
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"
#include "yx_test_pictures.h"

namespace
{
using shape_test::only;
using shape_test::paintRecords;

// Gives each test a host, a set of picture files and a diagram, so that images can find the
// services they need to open a picture.
class ImageTest : public ::testing::Test
{
protected:
    // A 400 x 300 picture chosen by the user, placed at (50, 40).
    YXDiagramImage* photo()
    {
        // The file is written as a source and not into the image folder, so createImageFromPath
        // has to bring it there. The point gives only the corner; the size comes from the picture.
        const std::string source = m_pictures.writeSource("photo.png", 400, 300);
        return m_diagram->createImageFromPath(source, false, RJPoint(50, 40));
    }
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
    std::vector<std::string> steps() { return delegate()->stepNames(); }

    // The host must be declared before the pictures and the diagram, as both are initialised from
    // it.
    YXTestHost m_host;
    YXTestPictures m_pictures{m_host};
    YXDiagram* m_diagram = m_host.createDiagram();
};
} // namespace

TEST(Image, NewImage)
{
    YXDiagramImage image;
    EXPECT_EQ(image.getObjectType(), YXDiagramObjectType::Image);
    EXPECT_TRUE(image.isInProportions());
    EXPECT_EQ(image.m_opacity, 1.0);
    EXPECT_EQ(image.getImage(), nullptr);
    std::set<YXProperty> properties;
    image.obtainSupportedProperties(properties);
    for (YXProperty p : {YXProperty::ImageBrowse, YXProperty::ImageOpacity, YXProperty::ImageOriginalSize,
                         YXProperty::ObjectURL, YXProperty::ObjectSizeWidth, YXProperty::ObjectInProportions})
        EXPECT_EQ(properties.count(p), 1u) << static_cast<int>(p);
    // Opacity is stored as a fraction but offered as a whole number, in percent.
    EXPECT_EQ(image.obtainPropertyType(YXProperty::ImageOpacity), YXPropertyType::Int);
    EXPECT_EQ(image.obtainPropertyType(YXProperty::ImageOriginalSize), YXPropertyType::Size);
    EXPECT_EQ(image.obtainPropertyType(YXProperty::ImageBrowse), YXPropertyType::String);
    std::set<YXDiagramObjectAction> actions;
    image.obtainSupportedActions(actions);
    EXPECT_EQ(actions.count(YXDiagramObjectAction::SelectAllImages), 1u);
    // Without the diagram's services nothing is opened and nothing asserts.
    image.setupImage();
    image.setupImageFromRawPath("/nowhere/x.png");
    EXPECT_EQ(image.getImage(), nullptr);
    // An image without a picture reports an empty natural size, so callers have to expect zero
    // here.
    EXPECT_EQ(image.obtainOriginalSize(), RJSize(0, 0));
}

TEST(Image, OpacityReadsBackWhatWasSet)
{
    struct Row
    {
        int set;
        double stored;
        int read;
    };
    // Whole percents read back as set; there is no range check.
    const std::vector<Row> rows = {{70, 0.7, 70}, {29, 0.29, 29},  {57, 0.57, 57},  {58, 0.58, 58},
                                   {0, 0.0, 0},   {100, 1.0, 100}, {150, 1.5, 150}, {-20, -0.2, -20}};
    // The rows 29, 57 and 58 are the delicate ones. In double arithmetic 0.29 * 100 is
    // 28.999999999999996, so simply cutting it to an int would read back 28. Reading has to absorb
    // that tiny error and still cut a real fraction.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.set);
        YXDiagramImage image;
        image.setPropertyValueInt(YXProperty::ImageOpacity, row.set, false, false);
        EXPECT_DOUBLE_EQ(image.m_opacity, row.stored);
        EXPECT_EQ(image.getPropertyValueInt(YXProperty::ImageOpacity), row.read);
    }
    // A fraction between whole percents is cut, not rounded.
    YXDiagramImage image;
    // The field is written directly because the setter takes whole percents and could not produce
    // 0.335.
    image.m_opacity = 0.335;
    EXPECT_EQ(image.getPropertyValueInt(YXProperty::ImageOpacity), 33);
    image.m_opacity = 0.999;
    // Rounding 99.9 would give 100 and make an image that is not quite opaque look fully opaque in
    // the property.
    EXPECT_EQ(image.getPropertyValueInt(YXProperty::ImageOpacity), 99);
}

TEST_F(ImageTest, APictureFromTheHostTakesItsNaturalSizeAndLivesInTheImageFolder)
{
    YXDiagramImage* image = photo();
    // The object's name drops the file extension, while the stored picture name below keeps it.
    EXPECT_EQ(image->getName(), "photo");
    EXPECT_EQ(image->m_hashImageName, "photo.png");
    // The path is the folder and the name simply joined, so the folder string has to end with its
    // separator.
    EXPECT_EQ(image->getImagePath(), m_pictures.imageFolder() + "photo.png");
    ASSERT_NE(image->getImage(), nullptr);
    EXPECT_EQ(image->getImage()->getSize(), RJSize(400, 300));
    EXPECT_EQ(image->getGlobalRect(false), RJRect(50, 40, 400, 300));
    EXPECT_EQ(image->getPropertyValueString(YXProperty::ImageBrowse), image->getImagePath());
    EXPECT_EQ(image->obtainFitSize(), RJSize(400, 300));
    std::set<std::string> names;
    // The predicate answers false for whatever it is asked, so finding the name in the result
    // shows that the image does not apply it itself.
    image->obtainUsingImageFileNames(names, [](IBKJsonForwardCompatible*) { return false; });
    EXPECT_EQ(names, std::set<std::string>{"photo.png"}) << "the caller filtered already";
}

TEST_F(ImageTest, ResetToTheNaturalSizeKeepsTheCornerAndUndoes)
{
    YXDiagramImage* image = photo();
    // The image is taken away from its natural size first, as the reset would otherwise have
    // nothing to change.
    image->setGlobalRect(RJRect(60, 70, 200, 100), false);
    image->setPropertyValueSizeInternal(YXProperty::ImageOriginalSize, RJSize(10, 10));
    EXPECT_EQ(image->getGlobalRect(false), RJRect(60, 70, 200, 100)) << "setting the size does nothing";
    // Reading the property gives the current size, 200 x 100, and not the picture's natural 400 x
    // 300.
    EXPECT_EQ(image->getPropertyValueSizeInternal(YXProperty::ImageOriginalSize), RJSize(200, 100));

    // The whole diagram is compared after the undo, so a change left behind in something other
    // than the rectangle would show up too.
    const std::string before = m_diagram->obtainJsonString();
    image->setPropertyValueDefault(YXProperty::ImageOriginalSize, true);
    EXPECT_EQ(image->getGlobalRect(false), RJRect(60, 70, 400, 300));
    // The reset is the only step recorded: neither creating the image nor setGlobalRect with false
    // added one.
    ASSERT_EQ(steps().size(), 1u);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(image->getGlobalRect(false), RJRect(60, 70, 200, 100));
    EXPECT_EQ(m_diagram->obtainJsonString(), before);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(image->getGlobalRect(false), RJRect(60, 70, 400, 300));

    // Locked: nothing changes.
    image->setGlobalRect(RJRect(60, 70, 200, 100), false);
    // The lock is set after the resize, so the reset is the only change it has to hold back.
    image->setLockedFlag(true);
    image->setPropertyValueDefault(YXProperty::ImageOriginalSize, false);
    EXPECT_EQ(image->getGlobalRect(false), RJRect(60, 70, 200, 100));
}

TEST_F(ImageTest, ResetInsideALayerStaysInTheLayer)
{
    YXDiagramImage* image = photo();
    image->setGlobalRect(RJRect(120, 120, 40, 30), false);
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(100, 100, 250, 200), {image});
    // The natural 400 x 300 does not fit into the 250 x 200 layer, so the full size is out of
    // reach. The checks ask only that the image grew and stayed inside, and leave the exact size
    // to the constraints.
    image->setPropertyValueDefault(YXProperty::ImageOriginalSize, false);
    const RJRect rect = image->getGlobalRect(false);
    EXPECT_GT(rect.width, 40);
    EXPECT_TRUE(rjContainsRect(layer->getGlobalRect(false), rect)) << "the diagram's constraints apply";
}

TEST_F(ImageTest, ReplacingThePictureIsOneStepWithTheWorkspace)
{
    YXDiagramImage* image = photo();
    image->setGlobalRect(RJRect(60, 70, 200, 100), false);
    image->m_opacity = 0.5;
    // The size 30 x 20 differs from both the first picture and the current rectangle, so an image
    // that wrongly took the new natural size would be noticed.
    const std::string other = m_pictures.writeSource("other.png", 30, 20);
    // The property accepts the path of a source file, but what the image stores is just the name
    // under which the picture lies in the image folder.
    image->setPropertyValueString(YXProperty::ImageBrowse, other, true, false);
    EXPECT_EQ(image->m_hashImageName, "other.png");
    ASSERT_NE(image->getImage(), nullptr);
    EXPECT_EQ(image->getImage()->getSize(), RJSize(30, 20));
    EXPECT_EQ(image->getGlobalRect(false), RJRect(60, 70, 200, 100)) << "place and size stay";
    EXPECT_EQ(image->m_opacity, 0.5);
    ASSERT_EQ(delegate()->m_steps.size(), 1u);
    // Subjects are held as plain addresses, hence the cast. The workspace has to be among them,
    // not only objects of the diagram.
    EXPECT_EQ(delegate()->m_steps[0].subjects.count(static_cast<void*>(m_host.m_workspace.get())), 1u);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(image->m_hashImageName, "photo.png");
    // The undo has to fetch the old picture again and not merely put its name back.
    EXPECT_EQ(image->getImage()->getSize(), RJSize(400, 300));
}

TEST_F(ImageTest, NamesFromOutsideOpenNothingOutsideTheImageFolder)
{
    // Each hostile name would reach a real picture if it were opened as a path.
    m_pictures.writeInRoot("x.png", 11, 11);
    // This file does lie below the image folder, yet its row expects no picture: a separator in
    // the name is enough to refuse it.
    m_pictures.writeInImageFolder("a/b.png", 12, 12);
    const std::string outside = m_pictures.writeSource("outside.png", 13, 13);
    m_pictures.writeInImageFolder("plain.png", 14, 14);
    struct Row
    {
        std::string name;
        bool picture;
    };
    // The files have different sizes, from 11 to 14, so the size check accepts only plain.png and
    // not some other file opened by mistake.
    const std::vector<Row> rows = {{"../x.png", false}, {"/etc/passwd", false}, {outside, false},
                                   {"a/b.png", false},  {"a\\b.png", false},    {"", false},
                                   {"..", false},       {".", false},           {"plain.png", true}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto* image = new YXDiagramImage();
        // The image is set up and added before its completion runs, because it reaches the host's
        // folder through the diagram.
        m_diagram->setupDiagramObject(image, true);
        m_diagram->addDiagramObject(image, false);
        image->m_hashImageName = row.name;
        // The completion accepts a null record and fetches the picture that m_hashImageName refers
        // to at that moment, so the name must be set first.
        image->onLoadCompleted(nullptr);
        EXPECT_EQ(image->getImage() != nullptr, row.picture);
        EXPECT_EQ(image->obtainOriginalSize(), row.picture ? RJSize(14, 14) : RJSize(0, 0));
        EXPECT_EQ(image->m_hashImageName, row.name) << "the name is kept for the next save";
        if (!row.picture)
        {
            EXPECT_EQ(image->getImagePath(), "");
        }
    }
    // Without a folder there is nothing to open a plain name in either.
    m_host.m_dataProvider.m_imageFolder = "";
    // This part comes last because the folder setting belongs to the shared host and would also
    // affect the plain.png row above.
    auto* image = new YXDiagramImage();
    m_diagram->setupDiagramObject(image, true);
    m_diagram->addDiagramObject(image, false);
    image->m_hashImageName = "plain.png";
    image->setupImage();
    EXPECT_EQ(image->getImage(), nullptr);
}

TEST_F(ImageTest, AnUndoSnapshotWithAHostileNameLoadsWithoutPicture)
{
    YXDiagramImage* image = photo();
    image->m_url = "https://example.org";
    // A quarter has an exact binary form, so the value can be compared with plain equality after
    // its way through the JSON text.
    image->m_opacity = 0.25;
    std::string json = m_diagram->obtainJsonString();
    for (const char* key : {"\"m_hashImageName\"", "\"m_url\"", "\"m_opacity\""})
        EXPECT_NE(json.find(key), std::string::npos) << key;
    EXPECT_EQ(json.find(m_pictures.imageFolder()), std::string::npos) << "the full path is not written";

    YXJsonObjectFactory factory;
    ASSERT_TRUE(m_diagram->loadJsonString(json, &factory));
    // The image is looked up in the diagram again after each load instead of using the earlier
    // pointer. If the load left no child, at throws rather than reading past the end.
    auto* restored = dynamic_cast<YXDiagramImage*>(m_diagram->getRawChildren().at(0));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->m_url, "https://example.org");
    EXPECT_EQ(restored->m_opacity, 0.25);
    ASSERT_NE(restored->getImage(), nullptr) << "the load completion fetched the picture";
    EXPECT_EQ(restored->getImage()->getSize(), RJSize(400, 300));

    const std::string plain = "\"m_hashImageName\":\"photo.png\"";
    // The search relies on the writer putting no space between key and value. It is asserted
    // before the replacement, since replacing at npos would throw.
    const size_t at = json.find(plain);
    ASSERT_NE(at, std::string::npos);
    json.replace(at, plain.size(), "\"m_hashImageName\":\"../source/photo.png\"");
    ASSERT_TRUE(m_diagram->loadJsonString(json, &factory));
    restored = dynamic_cast<YXDiagramImage*>(m_diagram->getRawChildren().at(0));
    ASSERT_NE(restored, nullptr);
    // The load as a whole succeeds and the object is kept with its name; only the picture is
    // absent.
    EXPECT_EQ(restored->getImage(), nullptr);
    EXPECT_EQ(restored->m_hashImageName, "../source/photo.png");
}

TEST_F(ImageTest, OlderModelFilePictures)
{
    m_pictures.writeInImageFolder("old.png", 20, 10);
    struct Row
    {
        const char* label;
        std::string json;
        double opacity;
        bool picture;
    };
    // The rows also cover the opacity's forms: a fraction, a whole JSON number that must be
    // accepted as well, and a missing value, which leaves the default of 1.0.
    const std::vector<Row> rows = {
        {"mapped buffer",
         R"({"name":"i","x":1,"y":2,"width":30,"height":40,"opacity":0.5,"buffer":"old.png"})", 0.5, true},
        {"whole-number opacity", R"({"opacity":1,"buffer":"old.png"})", 1.0, true},
        {"hostile buffer", R"({"buffer":"../old.png"})", 1.0, false},
        {"no buffer", R"({"opacity":0.3})", 0.3, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        auto* image = new YXDiagramImage();
        m_diagram->setupDiagramObject(image, true);
        m_diagram->addDiagramObject(image, false);
        BLJson json(row.json);
        ASSERT_FALSE(json.hasParseError());
        // The delegate keeps counting from row to row, so each row compares with the count taken
        // just before its own load.
        const int mapped = m_host.m_workspaceDelegate.callCount("mapImagePath");
        // The load reports success in each row, even where no picture can be opened.
        EXPECT_TRUE(image->loadOldModelFileFromJson(&json));
        // The mapping is asked exactly once per load, also for the row that has no buffer.
        EXPECT_EQ(m_host.m_workspaceDelegate.callCount("mapImagePath"), mapped + 1);
        EXPECT_DOUBLE_EQ(image->m_opacity, row.opacity);
        EXPECT_EQ(image->getImage() != nullptr, row.picture);
    }
}

TEST(Image, LinkCursorAndPressInThePresentationView)
{
    struct Row
    {
        const char* label;
        bool presenting;
        std::string url;
        std::vector<int> cursors;
    };
    // A move, an enter and a leave follow each other, so the first row expects 3, 3 and then 0. In
    // the other two rows the cursor is left alone, even on leaving.
    const std::vector<Row> rows = {
        {"presenting with a URL", true, "https://example.org", {3, 3, 0}},
        {"not presenting", false, "https://example.org", {}},
        {"no URL", true, "", {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramImage image;
        image.setRect(RJRect(0, 0, 100, 30));
        image.setPropertyValueString(YXProperty::ObjectURL, row.url, false, false);
        EXPECT_EQ(image.getPropertyValueString(YXProperty::ObjectURL), row.url);
        std::vector<int> cursors;
        std::vector<std::string> opened;
        // The image belongs to no diagram here, so the callbacks it looks up are set on the image
        // itself. They note what was requested in the local vectors.
        image.obtainOwnCallbacks().m_isDiagramInPresentModeCallback = [&](YXDiagramObject*, RJEvent)
        { return row.presenting; };
        image.obtainOwnCallbacks().m_changeCursorCallback = [&](YXDiagramObject*, int cursor, RJControl*)
        { cursors.push_back(cursor); };
        image.obtainOwnCallbacks().m_openURLCallback = [&](YXDiagramObject*, std::string url)
        { opened.push_back(url); };
        const RJEvent move(RJEventTypeMouseMoved, RJPoint(5, 5));
        image.customMouseMoveResponder(move);
        image.customMouseEnterResponder(move);
        image.customMouseLeaveResponder(move);
        EXPECT_EQ(cursors, row.cursors);

        bool handled = true;
        const RJEvent press(RJEventTypeLeftMouseDown, RJPoint(5, 5), RJEventKeyLeftMouse);
        EXPECT_FALSE(image.onPresentDiagramMouseDown(press, handled)) << "the image takes the press";
        // A press that opens the link sets handled to false, and without a URL it stays true. The
        // row that is not presenting expects the link to open as well, so unlike the cursor the
        // press does not depend on the presentation callback.
        EXPECT_EQ(handled, row.url.empty());
        EXPECT_EQ(opened, row.url.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.url});
        // The press before may have cleared the flag, so it is set again to make the next check
        // meaningful.
        handled = true;
        image.onPresentDiagramMouseDown(RJEvent(RJEventTypeLeftMouseDown, RJPoint(5, 5)), handled);
        EXPECT_TRUE(handled) << "a press without the left button opens nothing";
    }
}

TEST_F(ImageTest, PaintsThePictureWithItsOpacityAndTheNavigatorVeil)
{
    YXDiagramImage* image = photo();
    image->setGlobalRect(RJRect(50, 40, 200, 150), false);
    image->setPropertyValueInt(YXProperty::ImageOpacity, 40, false, false);
    const RJRect content = image->getContentRect();
    // As long as nothing is selected, both use cases must give the same single draw.
    for (int useCase : {0, 32})
    {
        SCOPED_TRACE(useCase);
        const std::vector<RJPaintRecord> records = paintRecords(*image, {useCase});
        const std::vector<RJPaintRecord> draws = only(records, "drawImage");
        ASSERT_EQ(draws.size(), 1u);
        // The recorded arguments are x, y, width and height of the content rectangle, followed by
        // the opacity: 40 percent arrives as 0.4.
        EXPECT_EQ(draws[0].arguments,
                  (std::vector<double>{static_cast<double>(content.x), static_cast<double>(content.y),
                                       static_cast<double>(content.width),
                                       static_cast<double>(content.height), 0.4}));
        EXPECT_EQ(draws[0].text, image->getImagePath());
        EXPECT_TRUE(only(records, "fill").empty()) << "no veil while nothing is selected";
    }
    // The veil depends on the selection, so the same use case that drew no fill above is painted
    // once more with the image selected.
    m_diagram->selectDiagramObjects({image}, true, true);
    const std::vector<RJPaintRecord> navigator = paintRecords(*image, {32});
    const std::vector<RJPaintRecord> colours = only(navigator, "setColor");
    ASSERT_FALSE(colours.empty());
    // The veil is white at 0.2. Only the last colour set is compared, so colours set earlier in
    // the painting do not matter.
    EXPECT_EQ(colours.back().arguments, (std::vector<double>{255, 255, 255, 0.2}));
    EXPECT_EQ(only(navigator, "fill").size(), 1u);
}
