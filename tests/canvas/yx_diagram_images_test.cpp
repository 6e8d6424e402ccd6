// Pictures placed on the canvas from files the host chose: natural size within the diagram's limits,
// the cascade, one step for all, centring in the visible area, pastes and the C function.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"
#include "yx_test_pictures.h"

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/yx_diagram_paste_info.h>
#include <libyx/shapes/yx_diagram_image.h>

#include <rj/rj_image.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Gives the picture tests a host, a source of picture files and a diagram without a control, so a
// test that needs a visible area makes its own.
class DiagramImagesTest : public ::testing::Test
{
protected:
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
    // Looks only at the diagram's direct children and keeps their order, so index 0 is the picture
    // placed first. The list is built anew on each call and does not follow later changes.
    std::vector<YXDiagramImage*> images() const
    {
        std::vector<YXDiagramImage*> found;
        for (YXDiagramObject* object : m_diagram->getRawChildren())
            if (auto* image = dynamic_cast<YXDiagramImage*>(object))
                found.push_back(image);
        return found;
    }
    static std::vector<RJRect> rectsOf(const std::vector<YXDiagramImage*>& objects)
    {
        std::vector<RJRect> rects;
        for (YXDiagramImage* object : objects)
            rects.push_back(object->getGlobalRect(false));
        return rects;
    }

    // Declared first because the two members below are initialised from it, and members are built
    // in the order of declaration.
    YXTestHost m_host;
    YXTestPictures m_pictures{m_host};
    YXDiagram* m_diagram = m_host.createDiagram();
};
} // namespace

TEST_F(DiagramImagesTest, ThreePicturesAreCascadedSelectedAndOneStep)
{
    const std::string a = m_pictures.writeSource("a.png", 40, 30);
    const std::string b = m_pictures.writeSource("b.png", 50, 20);
    const std::string c = m_pictures.writeSource("c.jpeg.png", 10, 60);
    // The vector only borrows the characters, so the strings have to outlive the call.
    std::vector<const char*> paths = {a.c_str(), b.c_str(), c.c_str()};
    m_diagram->createDiagramImage(&paths, RJPoint(100, 100), nullptr, false);

    const std::vector<YXDiagramImage*> made = images();
    ASSERT_EQ(made.size(), 3u);
    // Each picture is placed 20 right and 20 down from the one before: 100, 120, 140, whatever the
    // sizes are.
    EXPECT_EQ(rectsOf(made), (std::vector<RJRect>{RJRect(100, 100, 40, 30), RJRect(120, 120, 50, 20),
                                                  RJRect(140, 140, 10, 60)}));
    // Only the last extension is dropped, so "c.jpeg.png" becomes "c.jpeg".
    EXPECT_EQ(yxTestNames({made[0], made[1], made[2]}), (std::vector<std::string>{"a", "b", "c.jpeg"}));
    for (YXDiagramImage* image : made)
    {
        EXPECT_TRUE(image->getSelected());
        ASSERT_NE(image->getImage(), nullptr);
        // A result of 0 from rfind at position 0 means that the path starts with the image folder,
        // not with the folder of the source file.
        EXPECT_EQ(image->getImagePath().rfind(m_pictures.imageFolder(), 0), 0u) << "stored by the host";
    }
    ASSERT_EQ(delegate()->stepNames(), std::vector<std::string>{"Add Diagram Object"});
    // The step names both the diagram and the workspace as its subjects, once each.
    const auto& subjects = delegate()->m_steps[0].subjects;
    EXPECT_EQ(subjects.count(static_cast<void*>(m_diagram)), 1u);
    EXPECT_EQ(subjects.count(static_cast<void*>(m_host.m_workspace.get())), 1u);

    ASSERT_TRUE(delegate()->undo());
    EXPECT_TRUE(images().empty());
    EXPECT_TRUE(m_diagram->getSelectedObjects().empty());
    ASSERT_TRUE(delegate()->redo());
    // The pointers in made are read again after the undo and redo, so the removed pictures have to
    // stay alive while the step can bring them back.
    EXPECT_EQ(rectsOf(images()), rectsOf(made));
}

TEST_F(DiagramImagesTest, APictureWiderThanTheDiagramKeepsItsRatio)
{
    struct Row
    {
        const char* label;
        RJSize picture;
        // Both sides are scaled by one factor: 400 by 200 is cut to 300 wide, a factor of 0.75,
        // which gives 150 high. A picture that fits is not enlarged.
        RJSize placed;
    };
    // The content area below is 300 wide and 1000 high.
    const std::vector<Row> rows = {
        {"400 x 200 in 300 wide", {400, 200}, {300, 150}},
        {"600 x 100 in 300 wide", {600, 100}, {300, 50}},
        {"fits as it is", {120, 80}, {120, 80}},
        {"tall but within", {100, 900}, {100, 900}},
    };
    m_diagram->setPaperSize(RJSize(300, 1000));
    m_diagram->setRectByPaperAndPages();
    const RJRect area = m_diagram->obtainDiagramObjectBoundaryRect();
    // The rows hold only for this content area, so a different size ends the test here.
    ASSERT_EQ(area.getSize(), RJSize(300, 1000));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const std::string path = m_pictures.writeSource("wide.png", row.picture.width, row.picture.height);
        // The pictures pile up at the same origin, which does no harm because the checks use the
        // returned one.
        YXDiagramImage* image = m_diagram->createImageFromPath(path, true, area.getOrigin());
        EXPECT_EQ(image->getGlobalRect(false), RJRect(area.getOrigin(), row.placed));
        // The original size stays that of the file, also when the placed rectangle was reduced.
        EXPECT_EQ(image->obtainOriginalSize(), row.picture);
    }
}

TEST_F(DiagramImagesTest, WithAControlTheFirstPictureIsCentredInWhatItShows)
{
    YXTestControl control(m_host.m_workspace.get(), m_diagram, RJSize(400, 300));
    const RJRect shown = control.controlSpaceToDiagramSpace(control.getDisplayRect());
    const std::string a = m_pictures.writeSource("a.png", 100, 50);
    const std::string b = m_pictures.writeSource("b.png", 10, 10);
    std::vector<const char*> paths = {a.c_str(), b.c_str()};
    m_diagram->createDiagramImage(&paths, RJPoint(0, 0), &control, false);
    const std::vector<YXDiagramImage*> made = images();
    ASSERT_EQ(made.size(), 2u);
    const RJPoint centre(shown.x + shown.width / 2, shown.y + shown.height / 2);
    // Half of 100 by 50 is taken off the centre. The point (0, 0) given to the call plays no part
    // once a control is passed.
    EXPECT_EQ(made[0]->getGlobalRect(false), RJRect(centre.x - 50, centre.y - 25, 100, 50));
    // The second picture is not centred by itself but follows the first one's corner by 20: -50 +
    // 20 = -30 and -25 + 20 = -5.
    EXPECT_EQ(made[1]->getGlobalRect(false).getOrigin(), RJPoint(centre.x - 30, centre.y - 5));
}

TEST_F(DiagramImagesTest, BadInputMakesNothingOrAnEmptyPicture)
{
    m_diagram->createDiagramImage(nullptr, RJPoint(0, 0), nullptr, false);
    std::vector<const char*> none;
    m_diagram->createDiagramImage(&none, RJPoint(0, 0), nullptr, false);
    // A list with nothing but a null entry counts as empty, so it registers no step either.
    std::vector<const char*> onlyNull = {nullptr};
    m_diagram->createDiagramImage(&onlyNull, RJPoint(0, 0), nullptr, false);
    EXPECT_TRUE(images().empty());
    EXPECT_TRUE(delegate()->stepNames().empty());

    // A host path is opened as given; one that reads as no picture still makes an object.
    const std::string missing = m_pictures.missingSource("gone.png");
    const std::string folder = m_pictures.imageFolder();
    // The null entry in the middle is skipped while the missing file and the folder each give an
    // object: three entries, two pictures.
    std::vector<const char*> paths = {missing.c_str(), nullptr, folder.c_str()};
    m_diagram->createDiagramImage(&paths, RJPoint(30, 40), nullptr, true);
    const std::vector<YXDiagramImage*> made = images();
    ASSERT_EQ(made.size(), 2u);
    for (YXDiagramImage* image : made)
    {
        EXPECT_EQ(image->obtainOriginalSize(), RJSize(0, 0));
        // The image object exists even when nothing could be read; it is empty rather than null.
        ASSERT_NE(image->getImage(), nullptr);
        EXPECT_TRUE(image->getImage()->isEmpty());
    }
    // With true as the last argument the names are numbered instead of taken from the files. The
    // numbers follow the objects made, so the third entry is "Image 2".
    EXPECT_EQ(yxTestNames({made[0], made[1]}), (std::vector<std::string>{"Image 1", "Image 2"}));
    EXPECT_EQ(delegate()->stepNames(), std::vector<std::string>{"Add Diagram Object"});
}

TEST_F(DiagramImagesTest, PastedPicturesGoToThePastePointOrTheShownArea)
{
    const std::string a = m_pictures.writeSource("a.png", 20, 20);
    std::vector<const char*> paths = {a.c_str()};
    // With false the place comes from a control showing the diagram, and none exists yet, so
    // nothing is pasted.
    m_diagram->pasteImagesToDiagram(&paths, false);
    EXPECT_TRUE(images().empty()) << "no control shows the diagram";

    // Used by the next call because it passes true; no control is needed then.
    m_diagram->getPasteInfo()->m_pastePoint = RJPoint(210, 220);
    m_diagram->pasteImagesToDiagram(&paths, true);
    ASSERT_EQ(images().size(), 1u);
    EXPECT_EQ(images()[0]->getGlobalRect(false), RJRect(210, 220, 20, 20));
    EXPECT_EQ(images()[0]->getName(), "Image 1");

    // Created only now, since the first paste above depends on there being no control.
    YXTestControl control(m_host.m_workspace.get(), m_diagram, RJSize(400, 300));
    const RJRect shown = control.controlSpaceToDiagramSpace(control.getDisplayRect());
    m_diagram->pasteImagesToDiagram(&paths, false);
    ASSERT_EQ(images().size(), 2u);
    EXPECT_EQ(images()[1]->getGlobalRect(false).getOrigin(),
              RJPoint(shown.x + shown.width / 2 - 10, shown.y + shown.height / 2 - 10));
}

TEST_F(DiagramImagesTest, WithoutADelegateThePicturesStayUnregistered)
{
    m_diagram->setDelegate(nullptr);
    const std::string a = m_pictures.writeSource("a.png", 20, 20);
    std::vector<const char*> paths = {a.c_str()};
    m_diagram->createDiagramImage(&paths, RJPoint(5, 5), nullptr, false);
    // The delegate is needed to register the step, not to place the picture.
    EXPECT_EQ(images().size(), 1u);
    // The fixture still reaches the delegate through the host, so its step list can be read after
    // the diagram has let go of it.
    EXPECT_TRUE(delegate()->stepNames().empty());
}

TEST_F(DiagramImagesTest, TheCFunctionPlacesThePathsAsOneStep)
{
    const std::string a = m_pictures.writeSource("a.png", 100, 50);
    const std::string b = m_pictures.writeSource("b.png", 30, 30);
    const char* paths[] = {a.c_str(), b.c_str()};
    yx_diagramCreateDiagramImage(m_diagram, paths, 2, nullptr);
    ASSERT_EQ(images().size(), 2u);
    // (0, 0) lies in the padding: the first picture is moved into the content area, the next is not.
    const RJPoint content = m_diagram->obtainDiagramObjectBoundaryRect().getOrigin();
    // The second picture is cascaded from the given (0, 0) to (20, 20), not from where the first
    // one ended up. It stays there only if the padding is less than 20, which this line makes sure
    // of.
    ASSERT_LT(content.x, 20);
    EXPECT_EQ(rectsOf(images()),
              (std::vector<RJRect>{RJRect(content, RJSize(100, 50)), RJRect(20, 20, 30, 30)}));
    EXPECT_EQ(yxTestNames({images()[0], images()[1]}), (std::vector<std::string>{"a", "b"}));

    YXTestControl control(m_host.m_workspace.get(), m_diagram, RJSize(400, 300));
    const RJRect shown = control.controlSpaceToDiagramSpace(control.getDisplayRect());
    // The count of 1 limits the call to the first path, although the array holds two.
    yx_diagramCreateDiagramImage(m_diagram, paths, 1, &control);
    ASSERT_EQ(images().size(), 3u);
    EXPECT_EQ(images()[2]->getGlobalRect(false).getOrigin(),
              RJPoint(shown.x + shown.width / 2 - 50, shown.y + shown.height / 2 - 25));
    // One step for each call, not for each picture: three pictures, two steps.
    EXPECT_EQ(delegate()->stepNames(),
              (std::vector<std::string>{"Add Diagram Object", "Add Diagram Object"}));
}
