/*
 * Exercises trees of RJObject: ownership and order of children, life tokens, coordinate
 * translation, hit tests, dirty rectangles, layout, flags and event responders. Trees are mostly
 * built from heap objects handed to a parent, under a root on the stack whose destruction frees
 * them; an object taken out again must be deleted by the test. Diagrams gather dirty rectangles
 * and layout marks from the objects below them, and flushDirtyRect handles both, so the drawing
 * and layout tests end their steps with a flush.
 */
#include "rj_test_observer.h"

#include <rj/rj.h>

#include <gtest/gtest.h>

#include <climits>

namespace
{
/// Counts its destructions so that ownership mistakes show.
class CountedObject : public RJObject
{
public:
    explicit CountedObject(int* deaths) : m_deaths(deaths) {}
    ~CountedObject() override { ++*m_deaths; }

private:
    // Borrowed: the counter belongs to the test and must outlive the object, because the
    // destructor writes through this pointer.
    int* m_deaths;
};

TEST(RJObjectTree, ParentOwnsChildrenUntilRemoved)
{
    int deaths = 0;
    // Made outside the block since it is to outlive root.
    auto* kept = new CountedObject(&deaths);
    {
        RJObject root;
        auto* a = new CountedObject(&deaths);
        auto* b = new CountedObject(&deaths);
        root.addChild(a);
        root.addChild(b);
        // Index 1 puts it between a and b, moving b to index 2.
        root.insertChild(kept, 1);
        ASSERT_EQ(root.getChildren(), (std::vector<RJObject*>{a, kept, b}));
        EXPECT_EQ(kept->getParent(), &root);

        EXPECT_TRUE(root.removeChild(kept));
        // The second call finds no such child and reports false.
        EXPECT_FALSE(root.removeChild(kept));
        EXPECT_EQ(kept->getParent(), nullptr);
        EXPECT_EQ(root.getChildIndex(kept), -1);

        // Adopting a child of another parent moves it.
        RJObject other;
        other.addChild(b);
        EXPECT_EQ(root.getChildren(), (std::vector<RJObject*>{a}));
        EXPECT_EQ(b->getParent(), &other);
        // Goes back to root before the block ends. other is declared later and so destroyed first,
        // and would take b with it.
        EXPECT_TRUE(other.removeChild(b));
        root.addChild(b);

        // A cycle is refused.
        a->addChild(&root);
        // root keeps no parent because a is already below it. Accepting the call would make each
        // the owner of the other.
        EXPECT_EQ(root.getParent(), nullptr);
    }
    EXPECT_EQ(deaths, 2); // a and b died with root; kept is ours
    delete kept;
    EXPECT_EQ(deaths, 3);
}

// The token is made on first request: every holder must still share one, and it must turn null when the
// object dies (with its parent too), whether it was asked for early or late.
TEST(RJObjectTree, LifeTokensAreSharedAndTurnNullOnDestruction)
{
    // The token is a shared cell holding the object's address. The cells are held outside the
    // block so that they can still be read after the objects are gone.
    std::shared_ptr<RJObject*> early;
    std::shared_ptr<RJObject*> late;
    std::shared_ptr<RJObject*> child;
    {
        RJObject root;
        early = root.obtainLifeToken();
        auto* member = new RJObject();
        root.addChild(member);
        child = member->obtainLifeToken();
        late = root.obtainLifeToken();
        // Compares the shared pointers themselves: both requests must return the same cell, not
        // two cells with equal contents.
        EXPECT_EQ(early, late);
        EXPECT_EQ(*early, &root);
        EXPECT_EQ(*child, member);
    }
    EXPECT_EQ(*early, nullptr);
    EXPECT_EQ(*child, nullptr);
    // An object that never handed one out is destroyed all the same.
    delete new RJObject();
}

TEST(RJObjectTree, ReorderKeepsEveryChildOnce)
{
    RJObject root;
    RJObject* c[3];
    // A reference to the array element, so that the assignment below fills c.
    for (auto*& child : c)
    {
        child = new RJObject();
        root.addChild(child);
    }
    // Front means the end of the list and back means index 0.
    root.bringChildToFront(c[0]);
    EXPECT_EQ(root.getChildren(), (std::vector<RJObject*>{c[1], c[2], c[0]}));
    root.sendChildToBack(c[2]);
    EXPECT_EQ(root.getChildren(), (std::vector<RJObject*>{c[2], c[1], c[0]}));
    // c[2] is already a child, so this is a move: it leaves index 0, and an index beyond the end
    // places it last. It must not appear twice.
    root.insertChild(c[2], 99);
    EXPECT_EQ(root.getChildren(), (std::vector<RJObject*>{c[1], c[0], c[2]}));
    // Called on the child, this reorders the list of its parent.
    c[1]->bringToFront();
    EXPECT_EQ(root.getChildren(), (std::vector<RJObject*>{c[0], c[2], c[1]}));
    c[2]->sendToBack();
    EXPECT_EQ(root.getChildren(), (std::vector<RJObject*>{c[2], c[0], c[1]}));
    // The returned children have no parent any more, so the caller owns them and has to delete
    // them.
    const std::vector<RJObject*> taken = root.removeChildren();
    EXPECT_EQ(root.getChildrenCount(), 0u);
    for (RJObject* child : taken)
    {
        EXPECT_EQ(child->getParent(), nullptr);
        delete child;
    }
}

/// Diagram (padding 10) > group at (100, 50) with padding 5 > box at (20, 30) > handle at (-4, -4).
class RJTranslationTest : public ::testing::Test
{
protected:
    // In diagram space the origins add up to (100, 50) for group, (120, 80) for box and (116, 76)
    // for handle; the expected values below follow from these. The paddings are not zero, so a
    // translation that wrongly added them would show.
    RJTranslationTest()
    {
        diagram.setRect(RJRect(0, 0, 1000, 1000));
        diagram.setPadding(RJPadding(10, 10, 10, 10));
        group = new RJObject();
        group->setRect(RJRect(100, 50, 300, 200));
        group->setPadding(RJPadding(5, 6, 7, 8));
        box = new RJObject();
        box->setRect(RJRect(20, 30, 40, 50));
        handle = new RJObject();
        handle->setRect(RJRect(-4, -4, 8, 8));
        diagram.addChild(group);
        group->addChild(box);
        box->addChild(handle);
    }

    RJDiagram diagram;
    // These three are owned through the tree under diagram, so the fixture does not delete them.
    RJObject* group;
    RJObject* box;
    RJObject* handle;
};

TEST_F(RJTranslationTest, PointsAndRectsThroughThreeLevels)
{
    // Without a target the translation goes up one level only: (1 + 20, 2 + 30). Naming the
    // diagram adds the offset of group as well.
    EXPECT_EQ(box->translatePointToParent(RJPoint(1, 2)), RJPoint(21, 32));
    EXPECT_EQ(box->translatePointToParent(RJPoint(1, 2), &diagram), RJPoint(121, 82));
    // x is 0 - 4 + 20 + 100 = 116 and y is 0 - 4 + 30 + 50 = 76.
    EXPECT_EQ(handle->translatePointToParent(RJPoint(0, 0), &diagram), RJPoint(116, 76));
    EXPECT_EQ(handle->translatePointToDiagram(RJPoint(4, 4)), RJPoint(120, 80));
    EXPECT_EQ(diagram.translatePointToChild(RJPoint(120, 80), handle), RJPoint(4, 4));
    // Starts at group, so only the offsets of box and handle are taken off: 20 - 20 + 4 = 4.
    EXPECT_EQ(group->translatePointToChild(RJPoint(20, 30), handle), RJPoint(4, 4));
    // Between branches: through the common root.
    EXPECT_EQ(diagram.translatePoint(RJPoint(0, 0), handle, group), RJPoint(16, 26));
    // A null source stands for the space of the diagram itself: 5 - 120 = -115 and 5 - 80 = -75.
    EXPECT_EQ(diagram.translatePoint(RJPoint(5, 5), nullptr, box), RJPoint(-115, -75));

    // Translation moves the origin and keeps the size, and going down again must restore the
    // rectangle exactly.
    const RJRect local(1, 2, 3, 4);
    const RJRect global = box->translateRectToParent(local, &diagram);
    EXPECT_EQ(global, RJRect(121, 82, 3, 4));
    EXPECT_EQ(diagram.translateRectToChild(global, box), local);
    EXPECT_EQ(box->translateDoublePointToParent(RJDoublePoint(0.5, 0.25), &diagram),
              RJDoublePoint(120.5, 80.25));
    // An event point (diagram space) seen from an object.
    EXPECT_EQ(handle->getTranslatedPointFromEvent(RJEvent(RJEventTypeLeftMouseDown, RJPoint(120, 80))),
              RJPoint(4, 4));
}

TEST_F(RJTranslationTest, PaddingNarrowsContentButDoesNotMoveChildren)
{
    // The padding order is top, bottom, left, right. With 5, 6, 7, 8 the content starts at (7, 5)
    // and measures 300 - 7 - 8 = 285 by 200 - 5 - 6 = 189.
    EXPECT_EQ(group->getContentRect(), RJRect(7, 5, 285, 189));
    EXPECT_EQ(group->getBoundingRect(), RJRect(0, 0, 300, 200));
    EXPECT_EQ(diagram.getContentRect(), RJRect(10, 10, 980, 980));
    // The root's own rectangle does not offset diagram space.
    diagram.setRect(RJRect(500, 500, 1000, 1000));
    // 100 + 20 and 50 + 30: neither the diagram's origin of 500 nor any padding enters the sum.
    EXPECT_EQ(box->translatePointToParent(RJPoint(0, 0), &diagram), RJPoint(120, 80));
}

TEST(RJObjectGeometry, ExtremeRectanglesAndPaddingsStayInRange)
{
    RJDiagram diagram;
    auto* outer = new RJObject();
    // Sits in a corner of the int range, so its right edge and the positions of its child fall
    // outside what an int can hold.
    outer->setRect(RJRect(INT_MAX - 10, INT_MIN + 10, INT_MAX, INT_MAX));
    outer->setPadding(RJPadding(INT_MAX, INT_MAX, INT_MAX, INT_MAX));
    auto* inner = new RJObject();
    inner->setRect(RJRect(100, -100, 10, 10));
    diagram.addChild(outer);
    outer->addChild(inner);
    EXPECT_TRUE(rjIsEmptyRect(outer->getContentRect()));
    // INT_MAX less twice INT_MAX is -INT_MAX. The negative width is kept, and counts as empty.
    EXPECT_EQ(outer->getContentRect().width, -INT_MAX);
    // x would be INT_MAX - 10 + 100 and y INT_MIN + 10 - 100; both clamp to the nearest end.
    EXPECT_EQ(inner->translatePointToDiagram(RJPoint(0, 0)), RJPoint(INT_MAX, INT_MIN));
    EXPECT_EQ(inner->getTranslatedPointFromEvent(RJEvent(RJEventTypeMouseMoved, RJPoint(INT_MIN, INT_MAX))),
              RJPoint(INT_MIN, INT_MAX));
    EXPECT_TRUE(diagram.obtainObjectsAtPoint(RJPoint(INT_MIN, INT_MAX)).empty());
    // The right edge of outer is past the range, yet a point just below INT_MAX must still hit it.
    // The diagram is not part of its own result.
    EXPECT_EQ(diagram.obtainObjectsAtPoint(RJPoint(INT_MAX - 1, INT_MIN + 11)), std::vector<RJObject*>{outer});

    // Read back, coordinates and sides beyond a billion are clamped.
    RJObject copy;
    // Taken out first so that the stored text describes outer alone. Removal hands inner back,
    // hence the delete.
    outer->removeChild(inner);
    delete inner;
    ASSERT_TRUE(copy.loadJsonString(outer->obtainJsonString(), nullptr));
    EXPECT_EQ(copy.getRect(), RJRect(kRJMaxStoredCoordinate, -kRJMaxStoredCoordinate, kRJMaxStoredCoordinate,
                                     kRJMaxStoredCoordinate));
}

TEST_F(RJTranslationTest, HitTestsUseOwnCoordinates)
{
    // The point is relative to the box, so (0, 0) is its top-left corner wherever it stands in its
    // parent. With a width of 40, x = 40 is already outside.
    EXPECT_TRUE(box->ptInRect(RJPoint(0, 0)));
    EXPECT_FALSE(box->ptInRect(RJPoint(40, 0)));
    // From -5 a side of 6 reaches over the column and row 0, while a side of 5 ends at 0 and only
    // touches.
    EXPECT_TRUE(box->inRect(RJRect(-5, -5, 6, 6)));
    EXPECT_FALSE(box->inRect(RJRect(-5, -5, 5, 5)));
    // The result lists the deepest object first and its ancestors after it.
    EXPECT_EQ(diagram.obtainObjectsAtPoint(RJPoint(121, 81)), (std::vector<RJObject*>{handle, box, group}));
    // handle sticks out of box by 4, and this point lies in that part: a child can be hit where
    // its parent is not.
    EXPECT_EQ(diagram.obtainObjectsAtPoint(RJPoint(116, 76)), (std::vector<RJObject*>{handle, group}));
    box->setVisible(false);
    // Hiding box takes handle out of the result too, although handle itself is still visible.
    EXPECT_EQ(diagram.obtainObjectsAtPoint(RJPoint(121, 81)), (std::vector<RJObject*>{group}));
}

TEST_F(RJTranslationTest, DirtyRectsGatherInDiagramSpaceUntilFlushed)
{
    RJContext context;
    RecordingObserver observer;
    context.setObserver(&observer);
    context.addDiagram(&diagram);
    box->invalidate();
    handle->invalidate();
    // The union of box (120, 80, 40, 50) and handle (116, 76, 8, 8) runs to (160, 130), so it
    // measures 44 by 54.
    EXPECT_EQ(diagram.getDirtyRect(), RJRect(116, 76, 44, 54));
    // Invalidating only gathers; the observer hears nothing before the flush.
    EXPECT_TRUE(observer.repaints.empty());
    diagram.flushDirtyRect();
    ASSERT_EQ(observer.repaints.size(), 1u);
    EXPECT_EQ(observer.repaints[0].rect, RJRect(116, 76, 44, 54));
    diagram.flushDirtyRect();
    EXPECT_EQ(observer.repaints.size(), 1u); // nothing new to report
    // Unlike invalidate, this reports at once, without a flush, and still translates the rectangle
    // into diagram space.
    box->repaintDirtyRect(RJRect(0, 0, 2, 2));
    ASSERT_EQ(observer.repaints.size(), 2u);
    EXPECT_EQ(observer.repaints[1].rect, RJRect(120, 80, 2, 2));
    // The diagram belongs to the fixture and outlives the local context and observer, so it has to
    // leave the context before they go.
    context.removeDiagram(&diagram);
}

// Dirty rectangles are in the space of the nearest diagram, also when that diagram sits inside other
// objects (their offsets do not count) and when the diagram itself is invalidated.
TEST(RJObjectDirtyRect, InTheSpaceOfTheNearestDiagram)
{
    // Each level has a different offset, so a wrongly added one can be recognised from the result.
    RJObject holder;
    holder.setRect(RJRect(7, 9, 5000, 5000));
    auto* outer = new RJObject();
    outer->setRect(RJRect(300, 400, 2000, 2000));
    auto* diagram = new RJDiagram();
    diagram->setRect(RJRect(1000, 500, 800, 600));
    auto* group = new RJObject();
    group->setRect(RJRect(10, 20, 100, 100));
    auto* box = new RJObject();
    box->setRect(RJRect(5, 6, 30, 40));
    holder.addChild(outer);
    outer->addChild(diagram);
    diagram->addChild(group);
    group->addChild(box);

    box->invalidate();
    // Only the objects between box and the diagram count: 10 + 5 = 15 and 20 + 6 = 26.
    EXPECT_EQ(diagram->getDirtyRect(), RJRect(15, 26, 30, 40));
    diagram->flushDirtyRect();
    group->addDirtyRectInObject(RJRect(1, 1, 2, 2));
    EXPECT_EQ(diagram->getDirtyRect(), RJRect(11, 21, 2, 2));
    diagram->flushDirtyRect();
    diagram->invalidate();
    // Its own space starts at (0, 0), so its position in outer is left out and just the size
    // remains.
    EXPECT_EQ(diagram->getDirtyRect(), RJRect(0, 0, 800, 600));
    diagram->flushDirtyRect();
    // Outside any diagram nothing is gathered, and an empty rectangle adds nothing.
    outer->invalidate();
    box->addDirtyRectInObject(RJRect(0, 0, 0, 10));
    EXPECT_EQ(diagram->getDirtyRect(), RJRect());
}

// Counts calls of customLayout, which tells the tests exactly which objects a flush laid out.
class LayoutCounter : public RJObject
{
public:
    void customLayout() override { ++layouts; }
    int layouts = 0;
};

TEST(RJObjectLayout, FlushLaysOutOnlyWhatAskedForIt)
{
    RJDiagram diagram;
    auto* parent = new LayoutCounter();
    auto* child = new LayoutCounter();
    diagram.addChild(parent);
    parent->addChild(child);
    // Only the child is marked. The flush has to find it below an unmarked parent, and without
    // laying out that parent.
    child->setRequireToVerifyLayout(true);
    diagram.flushDirtyRect();
    EXPECT_EQ(parent->layouts, 0);
    EXPECT_EQ(child->layouts, 1);
    EXPECT_FALSE(child->getRequireToVerifyLayout());
    parent->setRequireToVerifyLayout(true);
    child->setRequireToVerifyLayout(true);
    diagram.flushDirtyRect();
    EXPECT_EQ(parent->layouts, 1);
    // The count was 1 before, so with both marked the child is laid out once more, not a second
    // time on behalf of its parent.
    EXPECT_EQ(child->layouts, 2);
}

TEST(RJObjectLayout, MarksDeepInTheTreeAndOnAdoptedSubtreesAreLaidOut)
{
    RJDiagram diagram;
    auto* parent = new LayoutCounter();
    auto* child = new LayoutCounter();
    auto* grandchild = new LayoutCounter();
    diagram.addChild(parent);
    parent->addChild(child);
    child->addChild(grandchild);
    // A marked object whose parent is not marked, below a marked ancestor.
    parent->setRequireToVerifyLayout(true);
    grandchild->setRequireToVerifyLayout(true);
    diagram.flushDirtyRect();
    EXPECT_EQ(parent->layouts, 1);
    EXPECT_EQ(child->layouts, 0);
    EXPECT_EQ(grandchild->layouts, 1);
    // A subtree marked before it joined the tree.
    auto* detached = new LayoutCounter();
    // Marked while no diagram is above it, so the mark must still be found once the subtree is
    // adopted.
    auto* inner = new LayoutCounter();
    detached->addChild(inner);
    inner->setRequireToVerifyLayout(true);
    child->addChild(detached);
    diagram.flushDirtyRect();
    EXPECT_EQ(inner->layouts, 1);
    EXPECT_EQ(detached->layouts, 0);
    // Nothing marked: nothing laid out.
    diagram.flushDirtyRect();
    // The sum is one layout each for parent, grandchild and inner, and none for child; a further
    // flush must not add to it.
    EXPECT_EQ(parent->layouts + child->layouts + grandchild->layouts + inner->layouts, 3);
}

TEST(RJObjectFlags, SelectionAndHighlightNeedTheirAbility)
{
    // Counts notifications, to tell a real change of selection from a call that had no effect.
    struct Watcher : RJObject
    {
        void selectionChanged() override { ++selections; }
        int selections = 0;
    } o;
    o.setSelected(true);
    EXPECT_FALSE(o.getSelected());
    o.setSelectable(true);
    o.setSelected(true);
    // Setting the same value again does not notify, and neither did the refused attempt above, so
    // the count is 1.
    o.setSelected(true);
    EXPECT_TRUE(o.getSelected());
    EXPECT_EQ(o.selections, 1);
    o.setHighlighted(true);
    EXPECT_FALSE(o.getHighlighted());
    o.setHighlightable(true);
    o.setHighlighted(true);
    EXPECT_TRUE(o.getHighlighted());
}
} // namespace

TEST(RJObjectResponders, ClassTableAnswersUnlessTheObjectOverridesOrUnregisters)
{
    static int tableCalls = 0;
    // The object is given the table's address, so the table is static and outlives it. The counter
    // is static as well, which lets the lambda use it without a capture.
    static const RJObject::ResponderTable table = []
    {
        RJObject::ResponderTable t;
        t.slots[RJEventResponderTypeMouseDown] = [](RJObject*, const RJEvent&)
        {
            ++tableCalls;
            return true;
        };
        return t;
    }();
    RJObject object;
    object.setResponderTable(&table);
    RJEvent event;
    EXPECT_TRUE(object.hasEventResponder(RJEventResponderTypeMouseDown));
    // The table fills only the mouse-down slot; an empty slot counts as no responder.
    EXPECT_FALSE(object.hasEventResponder(RJEventResponderTypeMouseUp));
    EXPECT_TRUE(object.callEventResponder(RJEventResponderTypeMouseDown, event));
    EXPECT_EQ(tableCalls, 1);
    // An own responder takes the slot; removing it removes the slot altogether.
    int ownCalls = 0;
    // Returns true from the first call on, as ownCalls is then 1. The table's entry must not run
    // in addition, so tableCalls stays at 1.
    object.registerEventResponder(RJEventResponderTypeMouseDown, [&ownCalls](RJEvent) { return ++ownCalls > 0; });
    EXPECT_TRUE(object.callEventResponder(RJEventResponderTypeMouseDown, event));
    EXPECT_EQ(ownCalls, 1);
    EXPECT_EQ(tableCalls, 1);
    // There is no falling back to the table: the slot is now off for this object, and calling it
    // returns false without running anything.
    object.unregisterEventResponder(RJEventResponderTypeMouseDown);
    EXPECT_FALSE(object.hasEventResponder(RJEventResponderTypeMouseDown));
    EXPECT_FALSE(object.callEventResponder(RJEventResponderTypeMouseDown, event));
    EXPECT_EQ(tableCalls, 1);
}
