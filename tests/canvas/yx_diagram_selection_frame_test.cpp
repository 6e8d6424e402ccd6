// Selection frames made on first use: an adopted object that is never selected has none, and one made
// late looks, sits and stacks as a frame made at adoption would have.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <rj/rj_control.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Gives each test its own host and one empty diagram. No editing control is created, so frames
// have to appear through calls on the objects and the diagram alone.
class SelectionFrameTest : public ::testing::Test
{
protected:
    YXTestHost m_host;
    // Initialised from m_host, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    YXDiagram* m_diagram = m_host.createDiagram();
    YXDiagramObject* add(const std::string& name, RJRect rect = RJRect(10, 10, 40, 30))
    {
        return yxTestAddObject(m_diagram, name, rect);
    }
    // The frames among the diagram's framework children, back to front.
    std::vector<YXDiagramSelectionFrame*> framesInTree()
    {
        std::vector<YXDiagramSelectionFrame*> frames;
        // Objects and their frames share the diagram's child list, so the cast is what tells them
        // apart. The order of the list is kept.
        for (RJObject* child : m_diagram->getChildren())
            if (auto* frame = dynamic_cast<YXDiagramSelectionFrame*>(child))
                frames.push_back(frame);
        return frames;
    }
};
} // namespace

// Covers an object directly in the diagram, one in a group and one in a layer. In all three cases
// the frame becomes a child of the diagram, not of the container.
TEST_F(SelectionFrameTest, AFrameIsMadeOnFirstSelectionAndJoinsTheDiagram)
{
    YXDiagramObject* loose = add("loose");
    YXDiagramObject* grouped = add("grouped");
    YXDiagramObject* layered = add("layered", RJRect(300, 300, 40, 30));
    yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {grouped});
    yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(290, 290, 100, 100), {layered});
    ASSERT_TRUE(framesInTree().empty()) << "nothing selected, no frame made";
    for (YXDiagramObject* object : {loose, grouped, layered})
    {
        SCOPED_TRACE(object->getName());
        // findSelectionFrame() looks without creating, so it can be used to check that no frame
        // exists yet; getSelectionFrame() makes one when needed.
        ASSERT_EQ(object->findSelectionFrame(), nullptr);
        object->setSelected(true);
        YXDiagramSelectionFrame* frame = object->findSelectionFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getParent(), static_cast<RJObject*>(m_diagram));
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->getChildrenCount(), 8u) << "a shown frame has its handles";
        // Placed over the object in the diagram's coordinates, whatever its container.
        EXPECT_EQ(frame->getRect(), object->getGlobalRect(false));
        object->setSelected(false);
        EXPECT_EQ(object->findSelectionFrame(), frame) << "kept once made";
        EXPECT_FALSE(frame->isVisible());
    }
    // Deselecting hides a frame but leaves it in the tree, so all three are still found.
    EXPECT_EQ(framesInTree().size(), 3u);
}

TEST_F(SelectionFrameTest, FramesMadeLateStackInObjectOrderAboveEveryObject)
{
    YXDiagramObject* a = add("A");
    YXDiagramObject* b = add("B");
    YXDiagramObject* c = add("C");
    // Made in the reverse order; the diagram's layout puts them in object order, as it does frames
    // made at adoption.
    for (YXDiagramObject* object : {c, b, a})
        object->setSelected(true);
    m_diagram->verifyLayout();
    const std::vector<RJObject*> children = m_diagram->getChildren();
    // Guards the iterator arithmetic below, which would be undefined with fewer than six children:
    // three objects and three frames.
    ASSERT_GE(children.size(), 6u);
    const std::vector<RJObject*> top(children.end() - 6, children.end());
    EXPECT_EQ(top, (std::vector<RJObject*>{a, b, c, a->findSelectionFrame(), b->findSelectionFrame(),
                                           c->findSelectionFrame()}));
}

TEST_F(SelectionFrameTest, AFrameMadeLateCarriesTheStateItWouldHaveFollowed)
{
    // A case first changes an object while it has no frame, then checks that the frame made
    // afterwards shows that state. This matters because such a frame has missed the change itself
    // and must read it from the object.
    struct Row
    {
        const char* name;
        std::function<void(YXDiagramObject*)> before;
        std::function<void(YXDiagramObject*, YXDiagramSelectionFrame*)> check;
    };
    const RJColor chosen(10, 120, 30, 1.0);
    const std::vector<Row> rows = {
        {"hovered",
         [](YXDiagramObject* o) { o->addHighlightSrc(YXDiagramObjectHighlightMode::Default, o); },
         [](YXDiagramObject*, YXDiagramSelectionFrame* f) { EXPECT_TRUE(f->getHighlighted()); }},
        {"not hovered", [](YXDiagramObject*) {},
         [](YXDiagramObject*, YXDiagramSelectionFrame* f) { EXPECT_FALSE(f->getHighlighted()); }},
        {"own selection colour", [chosen](YXDiagramObject* o) { o->updateSelectionColor(chosen, false); },
         [chosen](YXDiagramObject* o, YXDiagramSelectionFrame* f)
         {
             EXPECT_EQ(f->getBorderColor(), chosen);
             EXPECT_EQ(f->getHighlightColor(), o->getHighlightColor());
         }},
        {"lock look shown", [](YXDiagramObject* o) { o->showHighlightLock(); },
         [](YXDiagramObject*, YXDiagramSelectionFrame* f)
         {
             EXPECT_TRUE(f->isVisible()) << "the lock look shows the frame of an unselected object";
             // Without this count the loop below would pass on a frame that has no handles. The
             // cast in the loop relies on the children all being handles.
             ASSERT_EQ(f->getChildrenCount(), 8u);
             for (RJObject* child : f->getChildren())
                 EXPECT_TRUE(static_cast<YXDiagramSelectionHandle*>(child)->isLockHighlighted());
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The rows share one diagram, so each gets a new object that carries no state from the row
        // before.
        YXDiagramObject* object = add(row.name);
        row.before(object);
        // Showing the lock look makes the frame by itself, so in that row both sides are true. In
        // the other rows both are false, and the frame is made by the next call.
        ASSERT_EQ(object->findSelectionFrame() != nullptr, object->isLockHighlightShown());
        YXDiagramSelectionFrame* frame = object->getSelectionFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getParent(), static_cast<RJObject*>(m_diagram));
        row.check(object, frame);
    }
}

// A line's frame follows its vertices, here three, where a box's frame has eight handles whatever
// its size.
TEST_F(SelectionFrameTest, ALineFrameMadeOnSelectionHasNoBorderAndAHandlePerVertex)
{
    auto* line = yxTestAdopt(m_diagram, new YXDiagramLine(), "line", RJRect(0, 0, 10, 10));
    line->assignVertices({RJPoint(0, 0), RJPoint(50, 0), RJPoint(50, 50)}, false);
    ASSERT_EQ(line->findSelectionFrame(), nullptr);
    line->setSelected(true);
    YXDiagramSelectionFrame* frame = line->findSelectionFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->getShowBorder());
    EXPECT_EQ(frame->getChildrenCount(), 3u);
}

// The highlight widths are kept in control pixels and divided by the zoom, so they must be brought
// up to date even for an object whose frame was never made. Either a repaint or a change of theme
// has to be enough for that, and neither may create a frame as a side effect.
TEST_F(SelectionFrameTest, AnObjectWithoutAFrameKeepsItsHighlightWidthsWithTheZoom)
{
    struct Row
    {
        const char* label;
        std::function<void(YXDiagramObject*)> touch;
    };
    const Row rows[] = {
        {"a repaint", [](YXDiagramObject* object) { object->invalidate(); }},
        // Its layout waits while the theme's colours are written, and runs once after them.
        {"a theme", [](YXDiagramObject* object) { object->applyTheme(YXTheme::Dark); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramObject* object = add(row.label);
        RJControl control;
        control.setZoomRatio(2.0);
        // Lets the object see the zoomed control although the diagram is shown in none.
        object->obtainOwnCallbacks().m_obtainDefaultControlCallback = [&control](YXDiagramObject*)
        { return &control; };
        row.touch(object);
        // 6 and 1 control pixels at zoom 2, as a frame's layout would have recorded them.
        EXPECT_DOUBLE_EQ(object->getHighlightLineWidth(), 3.0);
        EXPECT_DOUBLE_EQ(object->getHighlightBorderWidth(), 0.5);
        EXPECT_EQ(object->findSelectionFrame(), nullptr);
        // The callback refers to the control of this pass, which is destroyed at the closing brace
        // while the object stays in the diagram. Leaving it set would let a later call reach a
        // dead control.
        object->obtainOwnCallbacks().m_obtainDefaultControlCallback = nullptr;
    }
}

TEST_F(SelectionFrameTest, AFrameMadeOutsideTheDiagramJoinsWhenTheObjectIsRegisteredAgain)
{
    YXDiagramObject* object = add("A");
    // With these arguments the object is taken out but stays alive, as it is selected and added
    // again below.
    m_diagram->removeDiagramObject(object, true, false, true);
    // Selecting still makes a frame here, but there is no diagram for it to join.
    object->setSelected(true);
    YXDiagramSelectionFrame* frame = object->findSelectionFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getParent(), nullptr) << "an unregistered object's frame is in no tree";
    m_diagram->addDiagramObject(object, false, true);
    // The frame made while the object was outside is the one that joins, so the pointer taken
    // earlier stays valid.
    EXPECT_EQ(frame->getParent(), static_cast<RJObject*>(m_diagram));
    // Taken out once more so that the test may delete the object itself.
    m_diagram->removeDiagramObject(object, true, false, true);
    EXPECT_EQ(frame->getParent(), nullptr);
    // Owned by the object again: deleting it frees the frame (the sanitizer sees a leak otherwise).
    delete object;
}
