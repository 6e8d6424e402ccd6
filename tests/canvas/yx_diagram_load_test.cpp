// A member-wise load of a diagram that returns false leaves the diagram's object tree as it was and
// frees what it read; a load that brings other pages gives the diagram the rectangle of those pages;
// hostile numbers are bounded as they are read.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_curve.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/persistence/yx_workspace_document.h>

#include <bh/bh_json.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct DamagedKey
{
    const char* label;
    std::function<void(BLJson&)> damage;
};

// The saved text of a diagram with two objects, one key damaged.
std::string damagedText(YXTestHost& host, const DamagedKey& row)
{
    YXDiagram* source = host.createDiagram();
    yxTestAddObject(source, "first", RJRect(10, 10, 40, 30));
    yxTestAddObject(source, "second", RJRect(100, 10, 40, 30));
    source->obtainDiagramSetting()->m_isBlackWhite = true;
    BLJson json(source->obtainJsonString());
    host.freeDiagram(source);
    row.damage(json);
    return json.toString();
}
} // namespace

TEST(DiagramLoad, AFailedLoadLeavesTheTreeAsItWasAndFreesWhatItRead)
{
    const DamagedKey rows[] = {
        {"unknown paper type", [](BLJson& j) { j.setString("m_paperType", "Bogus"); }},
        {"notation as a number", [](BLJson& j) { j.setInt("m_notation", 7); }},
        {"pages as a huge number", [](BLJson& j) { j.setDouble("m_pagesSize", 1e300); }},
        {"an object of an unknown type",
         [](BLJson& j) { j.findMember("m_rawChildren")->getElement(1)->setString("typeID", "Bogus"); }},
    };
    for (const DamagedKey& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        const std::string text = damagedText(host, row);
        YXDiagram* target = host.createDiagram();
        YXDiagramObject* kept = yxTestAddObject(target, "kept", RJRect(10, 10, 40, 30));
        const std::vector<RJObject*> children = target->getChildren();

        YXJsonObjectFactory factory;
        EXPECT_FALSE(target->loadJsonString(text, &factory));
        // Nothing read stays attached (the leak check sees anything not freed); the old object is still
        // listed and still a child of the diagram.
        EXPECT_EQ(target->getRawChildren(), std::vector<YXDiagramObject*>{kept});
        EXPECT_EQ(target->getChildren(), children);
        EXPECT_EQ(kept->getParent(), target);
        EXPECT_EQ(target->obtainObjectListCount(nullptr, true), 1);
        // The diagram's own keys are still read one by one.
        EXPECT_TRUE(target->obtainDiagramSetting()->m_isBlackWhite);
    }
}

TEST(DiagramLoad, ASuccessfulLoadReplacesTheObjectsAndDeletesTheOldOnes)
{
    YXTestHost host;
    YXDiagram* source = host.createDiagram();
    yxTestAddObject(source, "first", RJRect(10, 10, 40, 30));
    yxTestAddObject(source, "second", RJRect(100, 10, 40, 30));
    const std::string text = source->obtainJsonString();

    YXDiagram* target = host.createDiagram();
    yxTestAddObject(target, "old", RJRect(10, 10, 40, 30));
    YXJsonObjectFactory factory;
    ASSERT_TRUE(target->loadJsonString(text, &factory));
    EXPECT_EQ(yxTestNames(target->getRawChildren()), (std::vector<std::string>{"first", "second"}));
    for (YXDiagramObject* object : target->getRawChildren())
        EXPECT_EQ(object->getParent(), target);
    EXPECT_EQ(target->obtainObjectListCount(nullptr, true), 2);
}

TEST(DiagramLoad, LoadedPagesGiveTheDiagramTheirRectangle)
{
    YXTestHost host;
    YXDiagram* source = host.createDiagram();
    // The pages are set without the rectangle following, as an older writer left them.
    source->setPagesSize(RJSize(3, 2));
    const std::string text = source->obtainJsonString();

    YXDiagram* target = host.createDiagram();
    const RJSize paper = target->getPaperSize();
    ASSERT_EQ(target->getRect().getSize(), RJSize(paper.width + 20, paper.height + 20));
    YXJsonObjectFactory factory;
    ASSERT_TRUE(target->loadJsonString(text, &factory));
    EXPECT_EQ(target->getPagesSize(), RJSize(3, 2));
    EXPECT_EQ(target->getRect().getSize(), RJSize(3 * paper.width + 20, 2 * paper.height + 20));
    EXPECT_GE(host.delegateOf(target)->callCount("propertyChanged"), 1);
}

namespace
{
// The first member named key at any depth under value.
IBLJsonValue* findKey(IBLJsonValue* value, const std::string& key)
{
    if (value->isObject())
        for (size_t i = 0; i < value->getSize(); ++i)
        {
            if (value->getMemberName(i) == key)
                return value->getMemberValue(i);
            if (IBLJsonValue* found = findKey(value->getMemberValue(i), key))
                return found;
        }
    if (value->isArray())
        for (size_t i = 0; i < value->getSize(); ++i)
            if (IBLJsonValue* found = findKey(value->getElement(i), key))
                return found;
    return nullptr;
}
} // namespace

// Numbers of a member-wise text beyond what the library can draw or compute with are bounded on reading,
// and what was bounded is written back bounded: the text the diagram then writes loads to the same text.
TEST(DiagramLoad, HostileNumbersAreBoundedAndSaveAsTheyLoad)
{
    struct Row
    {
        const char* label;
        bool line;       // the one object is a line, else a plain rectangle
        const char* key; // under the object's entry
        std::function<void(IBLJsonValue*)> damage;
        std::function<double(YXDiagramObject*)> probe;
        double expected;
    };
    const Row rows[] = {
        {"line width", true, "m_lineWidth", [](IBLJsonValue* v) { v->setDouble(3e9); },
         [](YXDiagramObject* o) { return dynamic_cast<YXDiagramLine&>(*o).getLineWidth(); }, 1000},
        {"negative line width", true, "m_lineWidth", [](IBLJsonValue* v) { v->setDouble(-1e308); },
         [](YXDiagramObject* o) { return dynamic_cast<YXDiagramLine&>(*o).getLineWidth(); }, 0},
        {"border width", false, "m_borderWidth", [](IBLJsonValue* v) { v->setInt64(2000000); },
         [](YXDiagramObject* o) { return double(o->getBorderWidth()); }, 1000},
        {"font size", false, "fontSize", [](IBLJsonValue* v) { v->setInt(2147483647); },
         [](YXDiagramObject* o) { return double(o->getTextProperty().font.fontSize); }, 1000},
        {"colour alpha", false, "m_color", [](IBLJsonValue* v) { v->findMember("a")->setDouble(1e308); },
         [](YXDiagramObject* o) { return o->getColor().a; }, 1.0},
        {"border colour alpha", false, "m_borderColor",
         [](IBLJsonValue* v) { v->findMember("a")->setDouble(-2.0); },
         [](YXDiagramObject* o) { return o->getBorderColor().a; }, 0.0},
        {"padding", false, "m_padding", [](IBLJsonValue* v) { v->findMember("top")->setInt(2147483647); },
         [](YXDiagramObject* o) { return double(o->getPadding().top); }, 1e9},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        YXDiagram* source = host.createDiagram();
        if (row.line)
        {
            auto* line = yxTestAdopt(source, new YXDiagramLine(), "line", RJRect(20, 20, 100, 20));
            line->assignVertices({RJPoint(20, 20), RJPoint(120, 40)}, false);
        }
        else
            yxTestAddObject(source, "box", RJRect(20, 20, 40, 30));
        BLJson json(source->obtainJsonString());
        IBLJsonValue* entry = findKey(&json, "m_rawChildren")->getElement(0);
        IBLJsonValue* value = findKey(entry, row.key);
        ASSERT_NE(value, nullptr);
        row.damage(value);

        YXJsonObjectFactory factory;
        YXDiagram* target = host.createDiagram();
        ASSERT_TRUE(target->loadJsonString(json.toString(), &factory));
        ASSERT_EQ(target->getRawChildren().size(), 1u);
        EXPECT_EQ(row.probe(target->getRawChildren()[0]), row.expected);
        const std::string saved = target->obtainJsonString();
        YXDiagram* again = host.createDiagram();
        ASSERT_TRUE(again->loadJsonString(saved, &factory));
        EXPECT_EQ(row.probe(again->getRawChildren().at(0)), row.expected);
        EXPECT_EQ(again->obtainJsonString(), saved);
    }
}

// A line whose vertices lie further apart than a stored coordinate reaches (each read point is bounded on
// its own, and a curve overshoots its vertices) moved over every save and load: its size or a vertex
// came back bounded. What such a read gives saves, in either format, what loads back the same.
TEST(DiagramLoad, ALineFurtherAcrossThanTheStoredRangeSavesAsItLoads)
{
    struct Row
    {
        const char* label;
        std::function<bool(YXDiagram*)> read;
    };
    const std::string curve = [&]
    {
        YXTestHost host;
        YXDiagram* source = host.createDiagram();
        auto* made = yxTestAdopt(source, new YXDiagramCurve(), "curve", RJRect(0, 0, 10, 10));
        made->assignVertices({RJPoint(100, 0), RJPoint(0, 0), RJPoint(400, 0), RJPoint(600, 0), RJPoint(50, 20)},
                             false);
        BLJson json(source->obtainJsonString());
        IBLJsonValue* vertices = findKey(findKey(&json, "m_rawChildren")->getElement(0), "m_vertices");
        vertices->getElement(3)->setInt("x", 2147483647);
        return json.toString();
    }();
    const Row rows[] = {
        {"a line of an older model file from the lowest int to the highest",
         [](YXDiagram* d)
         {
             BLJson json(R"({"shapes":[{"type":"line","x":5,"vertices":[{"x":0},{"x":-2147483648,"y":0},)"
                         R"({"x":2147483647,"y":0},{"x":0,"y":-2147483648},{"x":0,"y":2147483647}]}]})");
             return d->loadOldModelFileFromJson(&json);
         }},
        {"a member-wise curve that overshoots a vertex at the bound",
         [&curve](YXDiagram* d)
         {
             YXJsonObjectFactory factory;
             return d->loadJsonString(curve, &factory);
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        host.m_workspace->setObjectUUID("workspace");
        YXDiagram* diagram = host.createDiagram();
        diagram->setObjectUUID("diagram");
        ASSERT_TRUE(row.read(diagram));
        ASSERT_EQ(diagram->getRawChildren().size(), 1u);
        auto* line = dynamic_cast<YXDiagramLine*>(diagram->getRawChildren()[0]);
        ASSERT_NE(line, nullptr);
        EXPECT_LE(line->getRect().width, kRJMaxStoredCoordinate);
        EXPECT_LE(line->getRect().height, kRJMaxStoredCoordinate);
        // Still a line across most of the range, not one cut down to a point.
        EXPECT_GT(line->getRect().width, kRJMaxStoredCoordinate / 2);

        const std::string json = diagram->obtainJsonString();
        YXJsonObjectFactory factory;
        YXDiagram* reread = host.createDiagram();
        ASSERT_TRUE(reread->loadJsonString(json, &factory));
        EXPECT_EQ(reread->obtainJsonString(), json);

        std::string document;
        ASSERT_TRUE(yxSaveWorkspaceDocument(host.m_workspace.get(), {diagram}, document));
        host.freeDiagram(diagram);
        std::vector<YXDiagram*> loaded;
        ASSERT_TRUE(yxLoadWorkspaceDocument(host.m_workspace.get(), document, loaded));
        ASSERT_EQ(loaded.size(), 1u);
        std::unique_ptr<YXDiagram> opened(loaded.front());
        host.m_workspace->addDiagram(opened.get());
        std::string again;
        EXPECT_TRUE(yxSaveWorkspaceDocument(host.m_workspace.get(), {opened.get()}, again));
        host.m_workspace->removeDiagram(opened.get());
        EXPECT_EQ(again, document);
    }
}
