// In-place editing of a shape caption, a label and a note on a diagram of the test host: the editor
// request the host receives, growth while typing, and the one undo step of a committed edit.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <libyx/yx_diagram_setting.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/yx_show_inplace_edit_info.h>

#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include "yx_shape_test_support.h"
#include "yx_test_host.h"

namespace
{
using Action = YXInplaceEditUpdateTextActionType;

// What the host's editor was asked to show.
struct Shown
{
    // The show callback fills this struct by position, so the order of the fields must match the
    // list there.
    std::string text;
    std::string fontName;
    int fontSize = 0;
    RJColor textColor;
    RJColor backgroundColor;
    bool multiLine = false;
    int textSetting = 0;
    RJRect rect;
};

// Tells the helpers below which class to create and which cast is valid for an object.
enum class Kind
{
    Caption,
    Label,
    Note,
};

class InplaceEdit : public ::testing::Test
{
protected:
    // Declared before the host so that the fixed text metrics are active before anything is
    // created and remain until the host is gone. The sizes expected below rest on them: 17 per
    // line and 7 per character.
    shape_test::ScopedFixedMetricText m_text;
    YXTestHost m_host;
    // Initialised from m_host, which therefore has to be declared above it.
    YXDiagram* m_diagram = m_host.createDiagram();
    std::vector<Shown> m_shown;
    std::vector<bool> m_hidden;

    // Gives access to the undo history: m_steps lists the registered steps, and undo() and redo()
    // replay them.
    YXTestDiagramDelegate& delegate() { return *m_host.delegateOf(m_diagram); }

    // An object of the kind, adopted by the diagram, with the show and hide requests recorded (the
    // diagram turns them into messages 2 and 3).
    YXDiagramObject* add(Kind kind)
    {
        YXDiagramObject* object = nullptr;
        switch (kind)
        {
        case Kind::Caption:
            object = new YXDiagramShapeRectangle();
            object->setRect(RJRect(100, 100, 100, 60));
            break;
        case Kind::Label:
            object = new YXDiagramLabel();
            object->setRect(RJRect(100, 100, 200, 25));
            break;
        case Kind::Note:
            object = new YXDiagramNote();
            object->setRect(RJRect(100, 100, 150, 150));
            break;
        }
        // The object is set up and added before its name and callbacks are assigned, so the tests
        // start from an object already on the diagram.
        m_diagram->setupDiagramObject(object, true);
        m_diagram->addDiagramObject(object, false);
        object->setName("Name");
        object->obtainOwnCallbacks().m_showInplaceEditCallback =
            [this](YXDiagramObject*, YXShowInplaceEditInfo& info, RJControl*, const RJRect& rect)
        {
            // The values are copied out of info, because the tests look at them after the call has
            // returned.
            m_shown.push_back({info.text, info.fontName, info.fontSize, info.textColor, info.backgroundColor,
                               info.isMultiLine, info.textSetting, rect});
        };
        object->obtainOwnCallbacks().m_hideInplaceEditCallback = [this](YXDiagramObject*, bool flag)
        { m_hidden.push_back(flag); };
        return object;
    }

    // What the editor changes depends on the kind: a caption edits the object's name, a label or
    // note its own text. The casts rely on kind being the one the object was added with.
    static std::string textOf(YXDiagramObject* object, Kind kind)
    {
        switch (kind)
        {
        case Kind::Caption:
            return object->getName();
        case Kind::Label:
            return static_cast<YXDiagramLabel*>(object)->getText();
        case Kind::Note:
            return static_cast<YXDiagramNote*>(object)->getText();
        }
        return {};
    }

    // A point inside the editable area: the caption, or the content.
    static RJPoint editablePoint(YXDiagramObject* object, Kind kind)
    {
        // Points are relative to the object, not the diagram: a note at (100, 100) with a size of
        // 150 by 150 is clicked at (75, 75). For a caption, one unit inside its corner is enough.
        if (kind == Kind::Caption)
        {
            const RJRect caption = static_cast<YXDiagramShapeFigure*>(object)->getNameRect();
            return RJPoint(caption.x + 1, caption.y + 1);
        }
        return RJPoint(object->getRect().width / 2, object->getRect().height / 2);
    }
};

const std::vector<std::pair<const char*, Kind>> kKinds = {
    {"caption", Kind::Caption}, {"label", Kind::Label}, {"note", Kind::Note}};
} // namespace

TEST_F(InplaceEdit, ClickOpensTheEditorWithTheKindsLook)
{
    for (const auto& [label, kind] : kKinds)
    {
        SCOPED_TRACE(label);
        // The fixture lives through the whole loop, so requests from the previous kind have to be
        // dropped before counting.
        m_shown.clear();
        YXDiagramObject* object = add(kind);
        object->onClick(RJEvent(RJEventTypeLeftMouseUp, editablePoint(object, kind)));
        ASSERT_EQ(m_shown.size(), 1u);
        const Shown& shown = m_shown[0];
        EXPECT_EQ(shown.fontName, "Default");
        EXPECT_EQ(shown.fontSize, 14);
        switch (kind)
        {
        case Kind::Caption:
            EXPECT_EQ(shown.text, "Name");
            // The caption's editor covers the caption's own rectangle, which lies below the
            // figure, and not the figure's rectangle.
            EXPECT_EQ(shown.rect, static_cast<YXDiagramShapeFigure*>(object)->getNameRect());
            EXPECT_FALSE(shown.multiLine);
            EXPECT_EQ(shown.textSetting, RJTextAlignCenter) << "the caption's alignment";
            EXPECT_EQ(shown.textColor, RJColor(0, 0, 0, 1.0));
            EXPECT_EQ(shown.backgroundColor, RJColor(255, 255, 255, 1.0));
            break;
        case Kind::Label:
            EXPECT_EQ(shown.text, "New label");
            EXPECT_EQ(shown.rect, object->getContentRect());
            EXPECT_TRUE(shown.multiLine);
            EXPECT_EQ(shown.textSetting, 0);
            // The editor request uses the content rectangle in the object's own coordinates, while
            // getEditRect gives the label's global rectangle.
            EXPECT_EQ(static_cast<YXDiagramLabel*>(object)->getEditRect(), object->getGlobalRect(false));
            break;
        case Kind::Note:
            EXPECT_EQ(shown.text, "New note");
            EXPECT_EQ(shown.rect, static_cast<YXDiagramNote*>(object)->obtainTextRect());
            EXPECT_TRUE(shown.multiLine);
            EXPECT_EQ(shown.textColor, object->getTextProperty().textColor) << "its own font colour";
            EXPECT_EQ(shown.backgroundColor, RJColor(255, 232, 107, 1.0)) << "on its fill";
            break;
        }
    }
}

// Black and white is a setting of the diagram and reaches all three objects, while the dark theme
// is applied to the caption and the label only. For those two the dark theme decides the colours.
TEST_F(InplaceEdit, EditorColoursByThemeAndBlackAndWhite)
{
    YXDiagramObject* caption = add(Kind::Caption);
    YXDiagramObject* label = add(Kind::Label);
    YXDiagramObject* note = add(Kind::Note);
    caption->applyTheme(YXTheme::Dark);
    label->applyTheme(YXTheme::Dark);
    m_diagram->obtainDiagramSetting()->m_isBlackWhite = true;
    caption->initEdit(nullptr);
    label->initEdit(nullptr);
    note->initEdit(nullptr);
    // The requests arrive in the order of the three initEdit calls, so index 2 is the note.
    ASSERT_EQ(m_shown.size(), 3u);
    for (const Shown& shown : {m_shown[0], m_shown[1]})
    {
        EXPECT_EQ(shown.textColor, RJColor(255, 255, 255, 1.0)) << "dark theme: white on black";
        EXPECT_EQ(shown.backgroundColor, RJColor(0, 0, 0, 1.0));
    }
    EXPECT_EQ(m_shown[2].textColor, RJColor(0, 0, 0, 1.0)) << "black-and-white note: black on white";
    EXPECT_EQ(m_shown[2].backgroundColor, RJColor(255, 255, 255, 1.0));
}

TEST_F(InplaceEdit, WhereAClickDoesNotOpenTheEditor)
{
    for (const auto& [label, kind] : kKinds)
    {
        SCOPED_TRACE(label);
        m_shown.clear();
        YXDiagramObject* object = add(kind);
        // A padding of 6 puts the point (2, 2) inside a label or note but outside its content. For
        // a caption the same point is on the figure, above the caption.
        object->setPadding(RJPadding(6, 6, 6, 6));
        if (kind == Kind::Caption)
            object->setName("Name");
        // Outside the caption, or in the padding.
        object->onClick(RJEvent(RJEventTypeLeftMouseUp, RJPoint(2, 2)));
        EXPECT_TRUE(m_shown.empty()) << "outside the editable area";
        // A double click opens a caption wherever it is, a text object only on its content.
        object->onDoubleClick(RJEvent(RJEventTypeDoubleClick, RJPoint(2, 2)));
        EXPECT_EQ(m_shown.size(), kind == Kind::Caption ? 1u : 0u);
        m_shown.clear();
        // Once locked, even a point inside the editable area must open nothing, so both kinds of
        // click are repeated there.
        object->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
        object->onClick(RJEvent(RJEventTypeLeftMouseUp, editablePoint(object, kind)));
        object->onDoubleClick(RJEvent(RJEventTypeDoubleClick, editablePoint(object, kind)));
        EXPECT_TRUE(m_shown.empty()) << "locked";
    }
    // A hidden caption is not edited.
    auto* figure = static_cast<YXDiagramShapeFigure*>(add(Kind::Caption));
    figure->setPropertyValueBool(YXProperty::ObjectShowName, false, false, false);
    m_shown.clear();
    // Calls the rename directly, which shows that the hidden caption is refused there and not only
    // by the click handling.
    figure->inplaceEditRename(nullptr);
    EXPECT_TRUE(m_shown.empty());
}

TEST_F(InplaceEdit, CommitIsOneStepWithTheTextAsTyped)
{
    for (const auto& [label, kind] : kKinds)
    {
        SCOPED_TRACE(label);
        YXDiagramObject* object = add(kind);
        const std::string before = textOf(object, kind);
        const RJRect rectBefore = object->getRect();
        object->inplaceEditRename(nullptr);
        // Ten lines make a label or note taller, and the blanks at both ends show whether the
        // commit trims the text.
        RJRect editor;
        object->inplaceEditObtainRect("  a\nb\nc\nd\ne\nf\ng\nh\ni\nj ", editor);
        const RJRect grown = object->getRect();
        // Counted after the growth, so exactly one more step has to come from the commit itself.
        const size_t steps = delegate().m_steps.size();
        m_hidden.clear();
        object->inplaceEditUpdateText("  a\nb\nc\nd\ne\nf\ng\nh\ni\nj ", Action(0), true);
        EXPECT_EQ(m_hidden, std::vector<bool>{false}) << "the host closed the editor itself";
        ASSERT_EQ(delegate().m_steps.size(), steps + 1);
        EXPECT_EQ(delegate().m_steps.back().name, kind == Kind::Caption ? "Object Action" : "Edit Text");
        EXPECT_EQ(textOf(object, kind), "  a\nb\nc\nd\ne\nf\ng\nh\ni\nj ") << "untrimmed";

        // One undo has to restore both the text and the rectangle from before the growth; one redo
        // brings both back.
        ASSERT_TRUE(delegate().undo());
        EXPECT_EQ(textOf(object, kind), before);
        EXPECT_EQ(object->getRect(), rectBefore) << "the rectangle from when the editor opened";
        ASSERT_TRUE(delegate().redo());
        EXPECT_EQ(textOf(object, kind), "  a\nb\nc\nd\ne\nf\ng\nh\ni\nj ");
        EXPECT_EQ(object->getRect(), grown);
    }
}

// The first three rows leave the text alone even though undo registration is requested. The last
// applies the text but registers no step, since its registerUndo is false.
TEST_F(InplaceEdit, CancelBlankAndJustCreatedRegisterNothing)
{
    struct Row
    {
        const char* label;
        std::string text;
        int action;
        bool registerUndo;
        bool applied;
    };
    const std::vector<Row> rows = {
        {"cancel", "changed", 2, true, false},
        {"blank", " \n\t ", 0, true, false},
        {"empty", "", 0, true, false},
        {"just created by its mode", "fresh", 0, false, true},
    };
    for (const auto& [kindLabel, kind] : kKinds)
    {
        for (const Row& row : rows)
        {
            SCOPED_TRACE(std::string(kindLabel) + ": " + row.label);
            YXDiagramObject* object = add(kind);
            const std::string before = textOf(object, kind);
            object->inplaceEditRename(nullptr);
            const size_t steps = delegate().m_steps.size();
            m_hidden.clear();
            object->inplaceEditUpdateText(row.text, Action(row.action), row.registerUndo);
            // The editor is closed in every row, whether or not the text was applied.
            EXPECT_EQ(m_hidden, std::vector<bool>{false});
            EXPECT_EQ(delegate().m_steps.size(), steps);
            EXPECT_EQ(textOf(object, kind), row.applied ? row.text : before);
        }
    }
}

TEST_F(InplaceEdit, TextObjectsGrowDownwardsWhileTyping)
{
    // Ten lines of 17 make 170, the content height expected for both the label and the note.
    const std::string tenLines = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10";
    {
        SCOPED_TRACE("label: through the diagram's correction, rect is the content");
        auto* label = static_cast<YXDiagramLabel*>(add(Kind::Label));
        label->inplaceEditRename(nullptr);
        RJRect editor;
        label->inplaceEditObtainRect("one line", editor);
        // One line needs only 17, which is less than the opening height of 25, so the rectangle
        // does not shrink.
        EXPECT_EQ(label->getRect(), RJRect(100, 100, 200, 25)) << "never below the height it opened with";
        label->inplaceEditObtainRect(tenLines, editor);
        EXPECT_EQ(label->getRect(), RJRect(100, 100, 200, 170));
        EXPECT_EQ(editor, label->getContentRect());
        label->inplaceEditUpdateText(tenLines, Action::Cancel, true);
        // Cancelling discards the typed text but does not take back the growth.
        EXPECT_EQ(label->getRect().height, 170) << "the height reached stays after a cancel";
        EXPECT_EQ(label->getText(), "New label");
    }
    {
        SCOPED_TRACE("note: the text padding counts, rect is the text rectangle");
        auto* note = static_cast<YXDiagramNote*>(add(Kind::Note));
        note->inplaceEditRename(nullptr);
        RJRect editor;
        note->inplaceEditObtainRect(tenLines, editor);
        // The text padding of 10 above and below is added to the lines: 170 + 20 = 190. The
        // editor's width is 150 - 20 = 130.
        EXPECT_EQ(note->getRect(), RJRect(100, 100, 150, 190));
        EXPECT_EQ(editor, RJRect(10, 10, 130, 170));
        note->inplaceEditObtainRect("short", editor);
        // The short text needs 17 + 20 = 37, so the opening height of 150 applies again.
        EXPECT_EQ(note->getRect(), RJRect(100, 100, 150, 150)) << "back to the height it opened with";
    }
    {
        SCOPED_TRACE("caption: the editor follows the caption of the text");
        auto* figure = static_cast<YXDiagramShapeFigure*>(add(Kind::Caption));
        figure->inplaceEditRename(nullptr);
        RJRect editor;
        figure->inplaceEditObtainRect("abcdef", editor);
        // Six characters of 7 give a width of 42, centred at (100 - 42) / 2 = 29. The top at 64 is
        // 4 below the figure's height of 60.
        EXPECT_EQ(editor, RJRect(29, 64, 42, 17));
        // Unlike a label or note, the figure keeps its size while its caption is typed.
        EXPECT_EQ(figure->getRect(), RJRect(100, 100, 100, 60));
    }
}
