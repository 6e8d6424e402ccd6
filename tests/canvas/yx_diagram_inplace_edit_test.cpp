// The diagram's side of in-place editing: the deferred show (message 2 in control coordinates), hiding
// (message 3, also on a scroll or zoom), the host's calls while the editor is open, and the first edit of
// an object just created, which makes no undo step of its own.

#include "yx_diagram_gesture_fixture.h"

#include <bh/bh_app.h>
#include <rj/rj_timer.h>

#include <libyx/yx_c_interface.h>
#include <libyx/yx_show_inplace_edit_info.h>

#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <functional>

namespace
{
// What the host's editor received with message 2, copied during the call.
struct ShownEditor
{
    std::string text;
    std::string fontName;
    RJControlRect rect;
};

// Takes the workspace's callback for itself so that it can read the record behind message 2 while
// the call lasts, then passes the message on to the fixture's recorder. Tests look in m_shown for
// what an editor was opened with and in hideCount() for closings.
class DiagramInplaceEditTest : public DiagramGestureTest
{
protected:
    DiagramInplaceEditTest()
    {
        m_host.m_workspace->registerYXCallback(this, &DiagramInplaceEditTest::callback);
    }
    static void callback(unsigned long context, YXMessage message, unsigned long argument1, unsigned long argument2)
    {
        auto* self = reinterpret_cast<DiagramInplaceEditTest*>(context);
        if (message == YXMessage::ShowInplaceEdit)
        {
            const auto* info = reinterpret_cast<const YXShowInplaceEditInfo*>(argument1);
            self->m_shown.push_back({info->text, info->fontName, info->controlRect});
        }
        // The recorder needs its own address as context, not the test's. Without this forwarding
        // hideCount() would stay at 0 whatever the diagram did.
        YXTestCallbackRecorder::callback(reinterpret_cast<unsigned long>(&self->m_host.m_callbacks), message,
                                         argument1, argument2);
    }
    size_t hideCount() const { return m_host.m_callbacks.messagesOf(YXMessage::HideInplaceEdit).size(); }
    // A label made in the label mode: created, its step registered, its editor open.
    YXDiagramLabel* labelByMouse(RJPoint point)
    {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // one to return.
        EXPECT_TRUE(m_diagram->switchMode(YXDiagramModeLabel));
        m_control->press(point);
        m_control->release(point);
        // The show waits on a timer; advancing by 0 ms runs it, so the editor is already open when
        // the label is returned.
        rjAdvanceTime(0);
        return dynamic_cast<YXDiagramLabel*>(m_diagram->getRawChildren().back());
    }

    std::vector<ShownEditor> m_shown;
};
} // namespace

TEST_F(DiagramInplaceEditTest, TheShowIsDeferredInControlCoordinatesWithTheApplicationFont)
{
    YXDiagramObject* object = box("box", RJRect(100, 80, 60, 40));
    // At a zoom of 1 a missing scale would go unnoticed; at 2.0 the width of 50 has to come out as
    // 100.
    m_control->setZoomRatio(2.0);
    const std::string text = "name";
    const std::string font = "dEfAuLt";
    YXShowInplaceEditInfo info;
    info.text = text.c_str();
    info.fontName = font.c_str();
    // The rectangle is relative to the object: (5, 5) in a box at (100, 80) is (105, 85) on the
    // diagram, the value the check below converts to control coordinates.
    object->showInplaceEdit(info, m_control.get(), RJRect(5, 5, 50, 20));
    // The record no longer points at the caller's strings, and nothing reached the host yet.
    EXPECT_STREQ(info.text, "");
    EXPECT_STREQ(info.fontName, "");
    EXPECT_TRUE(m_shown.empty());

    rjAdvanceTime(0);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].text, "name");
    const std::vector<std::string> families = bhObtainApplicationFontFamilyInfo("Default");
    // front() on an empty vector is undefined, so the test stops here if there is no family. The
    // mixed-case "dEfAuLt" must resolve to the same first family as "Default".
    ASSERT_FALSE(families.empty());
    EXPECT_EQ(m_shown[0].fontName, families.front());
    EXPECT_EQ(m_shown[0].rect, m_control->diagramSpaceToControlSpace(RJRect(105, 85, 50, 20)));
    EXPECT_EQ(m_shown[0].rect.width, 100);
    EXPECT_EQ(m_diagram->getInplaceEditedObject(), object);
    EXPECT_TRUE(object->isInplaceEditing());
}

TEST_F(DiagramInplaceEditTest, AShowWithoutControlOrForARemovedObjectReachesNoHost)
{
    YXDiagramObject* object = box("box", RJRect(100, 80, 60, 40));
    YXShowInplaceEditInfo info;
    object->showInplaceEdit(info, nullptr, RJRect(0, 0, 10, 10));
    // This show is valid when asked for, but its object leaves the diagram before the timer runs,
    // so the deferred part has to find that out.
    object->showInplaceEdit(info, m_control.get(), RJRect(0, 0, 10, 10));
    m_diagram->removeDiagramObject(object, true, false);
    rjAdvanceTime(0);
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(m_diagram->getInplaceEditedObject(), nullptr);
    // Removal left the object alive and in the test's hands. It is deleted after the timer has
    // run, so a show still pending could not have met a destroyed object.
    delete object;
}

TEST_F(DiagramInplaceEditTest, HidingSendsMessageThreeOnlyWhenAsked)
{
    YXDiagramObject* object = box("box", RJRect(100, 80, 60, 40));
    YXShowInplaceEditInfo info;
    // Asked of the diagram itself, the show takes effect without a timer step, so the hides can
    // follow directly.
    m_diagram->showInplaceEdit(info, object);
    m_diagram->hideInplaceEdit(false);
    m_diagram->hideInplaceEdit(false);
    EXPECT_EQ(hideCount(), 0u);
    EXPECT_FALSE(object->isInplaceEditing());
    EXPECT_EQ(m_diagram->getInplaceEditedObject(), nullptr);
    // Nothing is open by now, yet passing true still sends the message; false sent none even with
    // an editor open.
    m_diagram->hideInplaceEdit(true);
    EXPECT_EQ(hideCount(), 1u);
}

TEST_F(DiagramInplaceEditTest, AScrollOrAZoomClosesAnOpenEditor)
{
    YXDiagramObject* object = box("box", RJRect(100, 80, 60, 40));
    // Nothing open: a scroll tells the host nothing.
    m_control->setDiagramOrigin(RJPoint(-5, -5));
    EXPECT_EQ(hideCount(), 0u);
    for (bool scroll : {true, false})
    {
        SCOPED_TRACE(scroll ? "scroll" : "zoom");
        YXShowInplaceEditInfo info;
        m_diagram->showInplaceEdit(info, object);
        const size_t before = hideCount();
        if (scroll)
            m_control->setDiagramOrigin(RJPoint(-20, -10));
        else
            m_control->setZoomRatio(1.5);
        EXPECT_EQ(hideCount(), before + 1);
        EXPECT_EQ(m_diagram->getInplaceEditedObject(), nullptr);
        EXPECT_FALSE(object->isInplaceEditing());
    }
}

TEST_F(DiagramInplaceEditTest, TheFirstTextOfANewLabelIsPartOfItsCreationALaterOneIsAStep)
{
    YXDiagramLabel* label = labelByMouse(RJPoint(200, 150));
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(m_shown.size(), 1u);
    ASSERT_EQ(m_diagram->getInplaceEditedObject(), label);
    ASSERT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});

    // The last argument is how the edit ended: 0 commits the text and 2, further down, cancels.
    // Spaces around the text are kept.
    yx_diagramInplaceEditUpdateText(m_diagram, "  first  ", 0);
    EXPECT_EQ(label->getText(), "  first  ");
    EXPECT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});
    // Once the first commit has used it up, the fresh mark is gone, which is why "second" below
    // becomes a step of its own.
    EXPECT_EQ(m_diagram->getFreshInplaceObject(), nullptr);
    EXPECT_EQ(m_diagram->getInplaceEditedObject(), nullptr);

    label->initEdit(m_control.get());
    rjAdvanceTime(0);
    ASSERT_EQ(m_diagram->getInplaceEditedObject(), label);
    // Cancel reaches the label: its text stays.
    yx_diagramInplaceEditUpdateText(m_diagram, "dropped", 2);
    EXPECT_EQ(label->getText(), "  first  ");
    EXPECT_EQ(steps().size(), 1u);

    label->initEdit(m_control.get());
    rjAdvanceTime(0);
    yx_diagramInplaceEditUpdateText(m_diagram, "second", 0);
    EXPECT_EQ(label->getText(), "second");
    EXPECT_EQ(steps().size(), 2u);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(label->getText(), "  first  ");
}

TEST_F(DiagramInplaceEditTest, TheRectangleForTheTypedTextIsTheHostsUntilTheObjectNeedsMore)
{
    YXDiagramLabel* label = labelByMouse(RJPoint(200, 150));
    ASSERT_EQ(m_diagram->getInplaceEditedObject(), label);
    m_control->setDiagramOrigin(RJPoint(0, 0));
    // Setting the origin can close an open editor, as the scroll test shows, so the label is
    // opened again before measuring.
    label->initEdit(m_control.get());
    rjAdvanceTime(0);
    ASSERT_EQ(m_diagram->getInplaceEditedObject(), label);

    // The host's rectangle as the label measures its content: a short text keeps it.
    const RJRect content = label->getContentRect();
    // The four numbers go in as the host's rectangle and come back as the answer, so the second
    // call below starts from what the first one wrote.
    int x = content.x, y = content.y, width = content.width, height = content.height;
    yx_diagramInplaceEditObtainControlRect(m_diagram, "a", &x, &y, &width, &height);
    EXPECT_EQ(RJRect(x, y, width, height), content);

    // Many lines grow the label: the answer is its new content rectangle in control coordinates.
    std::string lines;
    for (int i = 0; i < 12; ++i)
        lines += "line of text\n";
    yx_diagramInplaceEditObtainControlRect(m_diagram, lines.c_str(), &x, &y, &width, &height);
    const RJControlRect expected =
        m_control->diagramSpaceToControlSpace(label->translateRectToParent(label->getContentRect(), m_diagram));
    EXPECT_EQ(RJRect(x, y, width, height), RJRect(expected.x, expected.y, expected.width, expected.height));
    EXPECT_GT(height, content.height);
}

TEST_F(DiagramInplaceEditTest, AnObjectLeavingTheDiagramClosesItsEditorAndALateCommitWritesNothing)
{
    struct Row
    {
        const char* label;
        // Takes the label (editor open) out of the diagram.
        std::function<void(YXDiagramLabel*)> leave;
        // Step names the row adds, counted from before its label is made. Undo does not shorten
        // this list, so the undone creation still shows its one name.
        std::vector<std::string> steps;
    };
    const Row rows[] = {
        {"removed by the Delete key",
         [this](YXDiagramLabel* label)
         {
             m_diagram->selectDiagramObjects({label}, true, true);
             m_control->keyDown(RJKeyCodeDelete);
         },
         {"Add Diagram Object", "Remove Selected Objects"}},
        {"its creation undone",
         [this](YXDiagramLabel*) { ASSERT_TRUE(delegate()->undo()); },
         {"Add Diagram Object"}},
        {"its layer removed",
         [this](YXDiagramLabel* label)
         {
             // Here the label goes along with its parent: the layer is selected and removed, not
             // the label. Wrapping the label in the layer adds no step to the expected list.
             auto* layer =
                 yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(100, 100, 300, 200), {label});
             m_diagram->selectDiagramObjects({layer}, true, true);
             yx_diagramRemoveSelectedObjects(m_diagram, false);
         },
         {"Add Diagram Object", "Remove Selected Objects"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The rows share the canvas; each looks at what it added.
        const size_t stepsBefore = steps().size();
        YXDiagramLabel* label = labelByMouse(RJPoint(200, 150));
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(m_diagram->getInplaceEditedObject(), label);
        const std::string text = label->getText();
        const size_t hidesBefore = hideCount();
        row.leave(label);
        EXPECT_EQ(hideCount(), hidesBefore + 1);
        EXPECT_EQ(m_diagram->getInplaceEditedObject(), nullptr);
        EXPECT_EQ(m_diagram->getFreshInplaceObject(), nullptr);
        EXPECT_FALSE(label->isInplaceEditing());

        // The host may commit after its editor was closed. With no edited object the call must
        // change neither the text nor the steps, and reading the label here relies on it outliving
        // its removal.
        yx_diagramInplaceEditUpdateText(m_diagram, "late", 0);
        EXPECT_EQ(label->getText(), text);
        const std::vector<std::string> all = steps();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(stepsBefore), all.end()),
                  row.steps);
    }
}
