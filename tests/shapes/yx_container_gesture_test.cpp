// Groups and layers under the canvas gestures: each mouse or key gesture on a container is one step, and
// undo and redo of it give back every member's rectangle (and the whole diagram) exactly.

#include "../canvas/yx_diagram_gesture_fixture.h"
#include "yx_test_pictures.h"

#include <libyx/yx_c_interface.h>

#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <string>
#include <vector>

namespace
{
// Holds the members under test as plain pointers. They are read again after undo and redo, so the
// tests depend on those steps changing the same objects and not replacing them.
class ContainerGestureTest : public DiagramGestureTest
{
protected:
    // Three members grouped: a (100, 100, 60, 40), b (200, 120, 50, 50), c (140, 200, 80, 30).
    YXDiagramGroup* groupOfThree()
    {
        m_members = {box("a", RJRect(100, 100, 60, 40)), box("b", RJRect(200, 120, 50, 50)),
                     box("c", RJRect(140, 200, 80, 30))};
        // The 10 x 10 rectangle is just a starting value: the group ends up with the bounds of its
        // members. They span x 100 to 250 and y 100 to 230, which gives (100, 100, 150, 130).
        return yxTestAddContainer<YXDiagramGroup>(m_diagram, "group", RJRect(0, 0, 10, 10), m_members);
    }
    // Rectangles in diagram coordinates, in the order of `m_members`, so two results can be
    // compared entry by entry. A member that merely moves along with its container shows up as
    // moved.
    std::vector<RJRect> memberRects() const
    {
        std::vector<RJRect> rects;
        for (YXDiagramObject* member : m_members)
            rects.push_back(member->getGlobalRect(false));
        return rects;
    }
    static std::vector<RJRect> shifted(const std::vector<RJRect>& rects, int dx, int dy)
    {
        std::vector<RJRect> result;
        for (RJRect rect : rects)
            result.push_back(RJRect(rect.x + dx, rect.y + dy, rect.width, rect.height));
        return result;
    }
    // Undo gives back `before` (diagram and member rectangles), redo gives back `after`.
    void expectExactUndoRedo(const std::string& before, const std::vector<RJRect>& rectsBefore,
                             const std::string& after, const std::vector<RJRect>& rectsAfter)
    {
        // A failed assertion here leaves this helper only; the calling test carries on. On success
        // the diagram ends in the redone state, so a caller can go on with another gesture from
        // there.
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(memberRects(), rectsBefore);
        EXPECT_EQ(m_diagram->obtainJsonString(), before);
        ASSERT_TRUE(delegate()->redo());
        EXPECT_EQ(memberRects(), rectsAfter);
        EXPECT_EQ(m_diagram->obtainJsonString(), after);
    }

    std::vector<YXDiagramObject*> m_members;
};
} // namespace

TEST_F(ContainerGestureTest, AGroupMovedByTheMouseIsOneStepThatUndoesEveryMember)
{
    YXDiagramGroup* group = groupOfThree();
    ASSERT_EQ(group->getGlobalRect(false), RJRect(100, 100, 150, 130));
    m_diagram->selectDiagramObjects({group}, true, true);
    const std::string before = m_diagram->obtainJsonString();
    const std::vector<RJRect> rectsBefore = memberRects();

    // The drag starts on member b, yet the whole selected group has to follow. Both points are
    // measured from the start, so the total is the last one, (33, 21), and not the sum of the two.
    m_control->dragAlong(centre(m_members[1]),
                         {offsetBy(centre(m_members[1]), 10, 5), offsetBy(centre(m_members[1]), 33, 21)});
    EXPECT_EQ(memberRects(), shifted(rectsBefore, 33, 21));
    EXPECT_EQ(group->getGlobalRect(false), RJRect(133, 121, 150, 130));
    EXPECT_EQ(steps(), std::vector<std::string>{"Move By Mouse"});
    // The arguments are evaluated before the helper runs, so the JSON and rectangles taken here
    // are the state right after the gesture.
    expectExactUndoRedo(before, rectsBefore, m_diagram->obtainJsonString(), memberRects());
}

TEST_F(ContainerGestureTest, AGroupMovedByArrowKeysIsOneStepThatUndoesEveryMember)
{
    YXDiagramGroup* group = groupOfThree();
    m_diagram->selectDiagramObjects({group}, true, true);
    const std::string before = m_diagram->obtainJsonString();
    const std::vector<RJRect> rectsBefore = memberRects();
    for (int i = 0; i < 3; ++i)
    {
        m_control->keyDown(RJKeyCodeRight);
        // A pause this short must not end the gesture, so the next press joins the same step.
        rjAdvanceTime(200);
    }
    m_control->keyDown(RJKeyCodeDown);
    // Lets the key gesture come to its end before the steps are read. Each press moves by 10, so
    // three to the right and one down add up to (30, 10).
    rjAdvanceTime(800);
    EXPECT_EQ(memberRects(), shifted(rectsBefore, 30, 10));
    EXPECT_EQ(steps(), std::vector<std::string>{"Set Rect By Key Down"});
    expectExactUndoRedo(before, rectsBefore, m_diagram->obtainJsonString(), memberRects());
}

TEST_F(ContainerGestureTest, AGroupScaledBelowAMembersMinimumKeepsItAndUndoes)
{
    YXDiagramGroup* group = groupOfThree();
    m_diagram->selectDiagramObjects({group}, true, true);
    const std::string before = m_diagram->obtainJsonString();
    const std::vector<RJRect> rectsBefore = memberRects();
    // The bottom-right handle pulled far up and left: the group stops at its minimum.
    const RJPoint grip = handleCentre(group, 7);
    // The corner starts at (250, 230) and is pulled towards (110, 105). That would leave a group
    // of 10 x 5, far too small for three members, so the minimum has to take effect.
    m_control->dragAlong(grip, {offsetBy(grip, -40, -40), offsetBy(grip, -140, -125)});
    EXPECT_EQ(steps(), std::vector<std::string>{"Resize By Mouse"});
    const RJRect groupRect = group->getGlobalRect(false);
    // The top-left corner is opposite the dragged handle and must stay put even when the size is
    // held at the minimum.
    EXPECT_EQ(groupRect.getOrigin(), RJPoint(100, 100));
    for (YXDiagramObject* member : m_members)
    {
        SCOPED_TRACE(member->getName());
        const RJRect rect = member->getGlobalRect(false);
        const RJSize minimum = member->obtainMinimumSize();
        EXPECT_GE(rect.width, minimum.width);
        EXPECT_GE(rect.height, minimum.height);
        EXPECT_TRUE(rjContainsRect(groupRect, rect));
    }
    // Makes sure the members really were scaled; a drag that did nothing would pass the checks in
    // the loop.
    EXPECT_NE(memberRects(), rectsBefore);
    expectExactUndoRedo(before, rectsBefore, m_diagram->obtainJsonString(), memberRects());
}

TEST_F(ContainerGestureTest, LockingAGroupLocksEveryMemberInOneStep)
{
    YXDiagramGroup* group = groupOfThree();
    const std::string before = m_diagram->obtainJsonString();
    yx_diagramObjectSetIsLocked(m_diagram, group, true);
    // Four objects change their lock, but a single undo has to cover them all.
    ASSERT_EQ(steps().size(), 1u);
    EXPECT_TRUE(group->isLocked());
    for (YXDiagramObject* member : m_members)
        EXPECT_TRUE(member->isLocked()) << member->getName();
    const std::string locked = m_diagram->obtainJsonString();

    // A locked group does not follow the mouse.
    m_diagram->selectDiagramObjects({group}, true, true);
    const std::vector<RJRect> rects = memberRects();
    m_control->dragAlong(centre(m_members[0]), {offsetBy(centre(m_members[0]), 40, 40)});
    EXPECT_EQ(memberRects(), rects);
    // The refused drag must not record a step either, otherwise the undo below would take back
    // that one instead of the lock.
    EXPECT_EQ(steps().size(), 1u);

    ASSERT_TRUE(delegate()->undo());
    EXPECT_FALSE(group->isLocked());
    for (YXDiagramObject* member : m_members)
        EXPECT_FALSE(member->isLocked()) << member->getName();
    EXPECT_EQ(m_diagram->obtainJsonString(), before);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_diagram->obtainJsonString(), locked);
}

TEST_F(ContainerGestureTest, ALayerResizedByItsHandlesNeverMovesItsMembers)
{
    m_members = {box("a", RJRect(320, 330, 40, 30)), box("b", RJRect(400, 360, 60, 40))};
    auto* layer =
        yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 300, 200, 150), m_members);
    m_diagram->selectDiagramObjects({layer}, true, true);
    const std::vector<RJRect> rectsBefore = memberRects();
    struct Row
    {
        int handle;
        int dx;
        int dy;
    };
    // Out from the top-left, in from the bottom-right as far as the members allow, in from the left
    // past the first member.
    const std::vector<Row> rows = {{0, -30, -20}, {7, -200, -200}, {3, 150, 0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.handle);
        const std::string before = m_diagram->obtainJsonString();
        const size_t stepsBefore = steps().size();
        const RJPoint grip = handleCentre(layer, row.handle);
        // Goes through the halfway point first, so the gesture has an intermediate position as
        // well as a final one.
        m_control->dragAlong(grip, {offsetBy(grip, row.dx / 2, row.dy / 2), offsetBy(grip, row.dx, row.dy)});
        EXPECT_EQ(memberRects(), rectsBefore) << "members stay where they are on the diagram";
        for (YXDiagramObject* member : m_members)
            EXPECT_TRUE(rjContainsRect(layer->getGlobalRect(false), member->getGlobalRect(false)));
        // Without a new step there is nothing of this row to undo, and an undo would take back the
        // step of an earlier row.
        if (steps().size() == stepsBefore)
            continue; // the layer could not change
        EXPECT_EQ(steps().back(), "Resize By Mouse");
        const std::string after = m_diagram->obtainJsonString();
        // The same member rectangles are expected on both sides, since just the layer changes; the
        // JSON strings carry the difference.
        expectExactUndoRedo(before, rectsBefore, after, rectsBefore);
    }
    // Since rows may be skipped above, this demands that at least two of the three drags really
    // resized the layer.
    EXPECT_GE(steps().size(), 2u);
}

TEST_F(ContainerGestureTest, ALayerHoldingAGroupHoldingAnImageMovesAndUndoesExactly)
{
    YXTestPictures pictures(m_host);
    const std::string source = pictures.writeSource("photo.png", 40, 30);
    YXDiagramImage* image = m_diagram->createImageFromPath(source, false, RJPoint(330, 340));
    ASSERT_NE(image->getImage(), nullptr);
    YXDiagramObject* other = box("other", RJRect(390, 350, 30, 30));
    auto* group =
        yxTestAddContainer<YXDiagramGroup>(m_diagram, "group", RJRect(0, 0, 10, 10), {image, other});
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 300, 200, 150), {group});
    ASSERT_EQ(group->getParent(), layer);
    // The containers are listed along with their contents, so every level of the nesting is
    // checked. A shift applied twice on the way down would show as a wrong rectangle for the image
    // or the box.
    m_members = {image, other, group, layer};
    m_diagram->selectDiagramObjects({layer}, true, true);
    const std::string before = m_diagram->obtainJsonString();
    const std::vector<RJRect> rectsBefore = memberRects();

    // Pressed on the layer's body beside its members.
    const RJPoint grip(470, 420);
    m_control->dragAlong(grip, {offsetBy(grip, 10, 10), offsetBy(grip, 25, 15)});
    EXPECT_EQ(memberRects(), shifted(rectsBefore, 25, 15));
    EXPECT_EQ(steps(), std::vector<std::string>{"Move By Mouse"});
    expectExactUndoRedo(before, rectsBefore, m_diagram->obtainJsonString(), memberRects());
    EXPECT_NE(image->getImage(), nullptr) << "the picture survives undo and redo";

    // The same by keys.
    const std::string keysBefore = m_diagram->obtainJsonString();
    // A fresh starting point: the check above ended with a redo, so the layer still stands at its
    // moved place and the undo of the keys must return there.
    const std::vector<RJRect> keyRects = memberRects();
    m_control->keyDown(RJKeyCodeLeft);
    m_control->keyDown(RJKeyCodeUp);
    rjAdvanceTime(800);
    EXPECT_EQ(memberRects(), shifted(keyRects, -10, -10));
    // Just the last step is compared, because the mouse move is still in the list before it.
    EXPECT_EQ(steps().back(), "Set Rect By Key Down");
    expectExactUndoRedo(keysBefore, keyRects, m_diagram->obtainJsonString(), memberRects());
}
