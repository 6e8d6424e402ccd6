// One table over the twelve pictured and text kinds: identity, sizes, proportions, caption positions,
// properties and actions.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_cloud.h>
#include <libyx/shapes/yx_diagram_shape_database.h>
#include <libyx/shapes/yx_diagram_shape_desktop.h>
#include <libyx/shapes/yx_diagram_shape_ellipse.h>
#include <libyx/shapes/yx_diagram_shape_laptop.h>
#include <libyx/shapes/yx_diagram_shape_mobile.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/shapes/yx_diagram_shape_server.h>
#include <libyx/shapes/yx_diagram_shape_trigger.h>
#include <libyx/shapes/yx_diagram_shape_user.h>
#include "yx_shape_test_support.h"

namespace
{
using T = YXDiagramObjectType;
using P = YXProperty;
using A = YXDiagramObjectAction;

// Describes each kind of object as a row of expected values and runs the same checks over all
// rows. kindRows builds the table, and the first two tests create an object per row, wrap it in a
// unique_ptr, apply the light theme and compare its answers with the row. Labels and notes are not
// figures, so both tests leave the figure checks out for them. The last two tests stand apart from
// the table: one stores style values, the other expects a wrong constructor code to end the
// process.
struct KindRow
{
    const char* label;
    // A maker instead of a finished object, so that construction happens inside the test, after
    // the fixed text metrics are in place, and each test gets an object of its own.
    std::function<YXDiagramObject*()> make;
    T type;
    const char* typeId;
    const char* displayName;
    RJSize minimum;
    RJSize defaultSize;
    bool inProportions;
    // Caption positions offered (empty: not a figure).
    std::set<int> namePositions;
    // The figure's style property and its value after construction (Unknown: none).
    P styleProperty;
    // Compared for each figure, also for those without a style property, where it must be 0.
    // Server and mobile start at 1, their second drawing.
    int style;
};

// User, woman and man are three rows of one class and share type, type ID and sizes. They differ
// only in the code passed to the constructor: 74 gives style 0, 81 gives 1 and 80 gives 2.
std::vector<KindRow> kindRows()
{
    // The numbers are caption positions: 0 is Top, 1 is Bottom and 4 is Center. Database and
    // server use the second set, as they offer no caption in the middle.
    const std::set<int> all = {0, 1, 4};
    const std::set<int> noCenter = {0, 1};
    return {
        {"rectangle",
         [] { return new YXDiagramShapeRectangle(); },
         T::Rectangle,
         "YXDiagramShapeRectangle",
         "Rectangle",
         {30, 30},
         {100, 100},
         false,
         all,
         P::Unknown,
         0},
        {"ellipse",
         [] { return new YXDiagramShapeEllipse(); },
         T::Ellipse,
         "YXDiagramShapeEllipse",
         "Ellipse",
         {30, 30},
         {100, 100},
         false,
         all,
         P::Unknown,
         0},
        {"user",
         [] { return new YXDiagramShapeUser(74); },
         T::User,
         "YXDiagramShapeUser",
         "User",
         {30, 50},
         {70, 120},
         true,
         all,
         P::ShapeUserStyle,
         0},
        {"woman",
         [] { return new YXDiagramShapeUser(81); },
         T::User,
         "YXDiagramShapeUser",
         "User",
         {30, 50},
         {70, 120},
         true,
         all,
         P::ShapeUserStyle,
         1},
        {"man",
         [] { return new YXDiagramShapeUser(80); },
         T::User,
         "YXDiagramShapeUser",
         "User",
         {30, 50},
         {70, 120},
         true,
         all,
         P::ShapeUserStyle,
         2},
        {"database",
         [] { return new YXDiagramShapeDatabase(); },
         T::Database,
         "YXDiagramShapeDatabase",
         "Database",
         {50, 50},
         {100, 100},
         true,
         noCenter,
         P::Unknown,
         0},
        {"cloud",
         [] { return new YXDiagramShapeCloud(); },
         T::Cloud,
         "YXDiagramShapeCloud",
         "Cloud",
         {50, 30},
         {100, 60},
         true,
         all,
         P::Unknown,
         0},
        {"trigger",
         [] { return new YXDiagramShapeTrigger(); },
         T::Trigger,
         "YXDiagramShapeTrigger",
         "Trigger",
         {30, 50},
         {60, 100},
         true,
         all,
         P::Unknown,
         0},
        {"server",
         [] { return new YXDiagramShapeServer(); },
         T::Server,
         "YXDiagramShapeServer",
         "Server",
         {50, 50},
         {100, 100},
         true,
         noCenter,
         P::ShapeServerStyle,
         1},
        {"desktop",
         [] { return new YXDiagramShapeDesktop(); },
         T::Desktop,
         "YXDiagramShapeDesktop",
         "Desktop",
         {50, 45},
         {100, 90},
         true,
         all,
         P::Unknown,
         0},
        {"laptop",
         [] { return new YXDiagramShapeLaptop(); },
         T::Laptop,
         "YXDiagramShapeLaptop",
         "Laptop",
         {60, 40},
         {120, 80},
         true,
         all,
         P::Unknown,
         0},
        {"mobile",
         [] { return new YXDiagramShapeMobile(); },
         T::Mobile,
         "YXDiagramShapeMobile",
         "Mobile",
         {25, 50},
         {50, 100},
         true,
         all,
         P::ShapeMobileStyle,
         1},
        {"label",
         [] { return new YXDiagramLabel(); },
         T::Label,
         "YXDiagramLabel",
         "Label",
         {50, 30},
         {200, 25},
         false,
         {},
         P::Unknown,
         0},
        {"note",
         [] { return new YXDiagramNote(); },
         T::Note,
         "YXDiagramNote",
         "Note",
         {100, 50},
         {150, 150},
         false,
         {},
         P::Unknown,
         0},
    };
}
} // namespace

// Checks what can be asked of a new object before anything is changed on it. The common part
// applies to each row, and what follows the cast applies to figures only.
TEST(ShapeKinds, IdentitySizesProportionsAndCaptionPositions)
{
    shape_test::ScopedFixedMetricText text;
    // The vector returned by kindRows is a temporary, but the range-based for keeps it alive until
    // the loop ends, so the reference to the row stays valid.
    for (const KindRow& row : kindRows())
    {
        SCOPED_TRACE(row.label);
        std::unique_ptr<YXDiagramObject> object(row.make());
        object->applyTheme(YXTheme::Light);
        EXPECT_EQ(object->getObjectType(), row.type);
        EXPECT_EQ(object->customSerializeTypeID(), row.typeId);
        EXPECT_EQ(object->obtainDisplayTypeName(), row.displayName);
        EXPECT_EQ(object->obtainMinimumSize(), row.minimum);
        EXPECT_EQ(object->obtainDefaultSize(), row.defaultSize);
        EXPECT_EQ(object->isInProportions(), row.inProportions);
        // The cast gives null for a label and a note, which ends their checks here. Their empty
        // namePositions and Unknown style property are thus never compared.
        auto* figure = dynamic_cast<YXDiagramShapeFigure*>(object.get());
        if (!figure)
            continue;
        EXPECT_EQ(object->getListValueInt(P::ShapeNamePosition), row.namePositions);
        // Compared as a vector, so the order counts as well: Top, Bottom and then Center, the last
        // only for kinds whose row contains 4.
        std::vector<std::pair<std::string, int>> expectedPairs = {{"Top", 0}, {"Bottom", 1}};
        if (row.namePositions.count(4))
            expectedPairs.emplace_back("Center", 4);
        EXPECT_EQ(figure->getListValueStringIntPairInternal(P::ShapeNamePosition), expectedPairs);
        // A new figure: transparent fill, caption shown below, text centred.
        EXPECT_EQ(object->getColor(), RJColor(0, 0, 0, 0.0));
        EXPECT_TRUE(figure->m_showName);
        EXPECT_EQ(figure->m_namePosition, RJPosition::Bottom);
        EXPECT_EQ(object->getTextProperty().horizontalAlignment, RJTextAlignCenter);
        EXPECT_EQ(object->getTextProperty().verticalAlignment, RJTextAlignMiddle);
        EXPECT_EQ(static_cast<int>(figure->m_shapeStyle), row.style);
        // A shape has no fit size of its own: its default size.
        EXPECT_EQ(object->obtainFitSize(), row.defaultSize);
        // Asks each figure about all three style properties, not just its own. A server must
        // answer Int for the server style and None for the other two, so a style meant for one
        // kind cannot be offered by another.
        for (P style : {P::ShapeMobileStyle, P::ShapeServerStyle, P::ShapeUserStyle})
        {
            SCOPED_TRACE(static_cast<int>(style));
            // For a figure whose row says Unknown this is false in all three rounds, so it must
            // support no style property at all.
            const bool own = style == row.styleProperty;
            EXPECT_EQ(object->obtainPropertyType(style), own ? YXPropertyType::Int : YXPropertyType::None);
            EXPECT_EQ(object->isSupportProperty(style), own);
        }
    }
}

// Checks that the listed properties and actions are present; extra ones do not fail the test
// unless a line forbids them by name. Label and note have their own branches, because they differ
// in colour and address: a note offers a colour but no ObjectURL, a label the reverse.
TEST(ShapeKinds, SupportedPropertiesAndActions)
{
    shape_test::ScopedFixedMetricText text;
    const std::set<P> figureAdds = {P::ObjectColor,       P::ObjectOpacity,   P::ObjectBorderColor,
                                    P::ObjectBorderWidth, P::ObjectShowName,  P::ShapeNamePosition,
                                    P::ObjectFontName,    P::ObjectFontSize,  P::ObjectFontColor,
                                    P::ObjectFontBold,    P::ObjectFontItalic};
    const std::set<P> textAdds = {P::ObjectFontName, P::ObjectFontSize, P::ObjectFontColor, P::ObjectFontBold,
                                  P::ObjectFontItalic};
    for (const KindRow& row : kindRows())
    {
        SCOPED_TRACE(row.label);
        std::unique_ptr<YXDiagramObject> object(row.make());
        object->applyTheme(YXTheme::Light);
        std::set<P> properties;
        object->obtainSupportedProperties(properties);
        std::set<A> actions;
        object->obtainSupportedActions(actions);
        EXPECT_TRUE(properties.count(P::ObjectName)) << "renamable";
        EXPECT_TRUE(actions.count(A::SizeToFit));
        if (row.type == T::Label)
        {
            for (P p : textAdds)
                EXPECT_TRUE(properties.count(p)) << static_cast<int>(p);
            EXPECT_TRUE(properties.count(P::ObjectURL));
            EXPECT_FALSE(properties.count(P::LabelText)) << "the text changes through the editor only";
            EXPECT_FALSE(properties.count(P::ObjectColor));
            EXPECT_TRUE(actions.count(A::SelectAllLabels));
            EXPECT_FALSE(actions.count(A::Color));
            // A property can have a value type without being offered in the list. LabelText is a
            // String here although the set above must not contain it, and NoteText is treated the
            // same way for notes.
            EXPECT_EQ(object->obtainPropertyType(P::LabelText), YXPropertyType::String);
            EXPECT_EQ(object->obtainPropertyType(P::ObjectURL), YXPropertyType::String);
            continue;
        }
        if (row.type == T::Note)
        {
            for (P p : textAdds)
                EXPECT_TRUE(properties.count(p)) << static_cast<int>(p);
            EXPECT_TRUE(properties.count(P::ObjectColor));
            EXPECT_FALSE(properties.count(P::NoteText));
            EXPECT_FALSE(properties.count(P::ObjectURL));
            EXPECT_TRUE(actions.count(A::Color));
            EXPECT_TRUE(actions.count(A::SelectAllNotes));
            EXPECT_EQ(object->obtainPropertyType(P::NoteText), YXPropertyType::String);
            continue;
        }
        // Reached only by figures, as the label and note branches end with continue.
        for (P p : figureAdds)
            EXPECT_TRUE(properties.count(p)) << static_cast<int>(p);
        EXPECT_EQ(object->obtainPropertyType(P::ObjectOpacity), YXPropertyType::None)
            << "offered, but it has no value kind of its own";
        EXPECT_TRUE(actions.count(A::Color));
        EXPECT_TRUE(actions.count(A::SelectAllShapes));
        EXPECT_TRUE(actions.count(A::Rename));
        // Hiding the caption takes Rename away.
        object->setPropertyValueBool(P::ObjectShowName, false, false, false);
        // The set still holds the actions of the first call, Rename among them. Left in place,
        // that entry could make the check below fail even if the second call no longer added it.
        actions.clear();
        object->obtainSupportedActions(actions);
        EXPECT_FALSE(actions.count(A::Rename));
    }
}

// Out-of-range style values are turned into the drawing they produce before they are stored. For a
// user, 0 and 1 stay and both 5 and -1 become 2. For server and mobile, 0 stays and the larger
// values tried, 2 and 7, become 1. Reading the property back therefore gives the stored number and
// not the one that was set.
TEST(ShapeKinds, StyleValuesAreStoredAsTheDrawingTheyGive)
{
    struct Row
    {
        const char* label;
        std::function<YXDiagramShapeFigure*()> make;
        P property;
        int set;
        int stored;
    };
    // The first two user rows start from a different drawing than the one they set, 81 before 0
    // and 74 before 1, so a setter that did nothing would be noticed.
    const std::vector<Row> rows = {
        {"user 0 stays the user", [] { return new YXDiagramShapeUser(81); }, P::ShapeUserStyle, 0, 0},
        {"user 1 stays the woman", [] { return new YXDiagramShapeUser(74); }, P::ShapeUserStyle, 1, 1},
        {"user 5 draws the man", [] { return new YXDiagramShapeUser(74); }, P::ShapeUserStyle, 5, 2},
        {"user -1 draws the man", [] { return new YXDiagramShapeUser(74); }, P::ShapeUserStyle, -1, 2},
        {"server 0 first drawing", [] { return new YXDiagramShapeServer(); }, P::ShapeServerStyle, 0, 0},
        {"server 2 second drawing", [] { return new YXDiagramShapeServer(); }, P::ShapeServerStyle, 2, 1},
        {"mobile 0 first drawing", [] { return new YXDiagramShapeMobile(); }, P::ShapeMobileStyle, 0, 0},
        {"mobile 7 second drawing", [] { return new YXDiagramShapeMobile(); }, P::ShapeMobileStyle, 7, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        std::unique_ptr<YXDiagramShapeFigure> figure(row.make());
        figure->setPropertyValueInt(row.property, row.set, false, false);
        EXPECT_EQ(static_cast<int>(figure->m_shapeStyle), row.stored);
        EXPECT_EQ(figure->getPropertyValueInt(row.property), row.stored);
        // A style change must leave the figure open to layout, because a figure with this flag off
        // keeps its old caption rectangle when its size changes.
        EXPECT_TRUE(figure->getRequireToVerifyLayout());
    }
}

// EXPECT_DEATH runs the constructor in a child process and passes only if that process dies and
// its error output matches the class name. GoogleTest runs suites whose names end in DeathTest
// before the others. Code 70 is none of the three codes the table uses for user figures (74, 80
// and 81).
TEST(ShapeKindsDeathTest, UserFromAnotherCodeIsABrokenInvariant)
{
    EXPECT_DEATH({ YXDiagramShapeUser user(70); }, "YXDiagramShapeUser");
}
