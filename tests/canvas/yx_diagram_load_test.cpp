// A member-wise load of a diagram that returns false leaves the diagram's object tree as it was and
// frees what it read; a load that brings other pages gives the diagram the rectangle of those pages.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/persistence/yx_json_object_factory.h>

#include <bh/bh_json.h>

#include <gtest/gtest.h>

#include <functional>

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
