// Objects that a member-wise load of a diagram creates are adopted by that diagram, as loaded or pasted
// objects are: before, a line restored through loadJsonString had no colours and the export that painted
// it asserted (and read past its colour table in a release build).

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
std::string lineAndGroupText(YXTestHost& host)
{
    YXDiagram* source = host.createDiagram();
    auto* line = new YXDiagramLine();
    source->setupDiagramObject(line, true);
    source->addDiagramObject(line, false, true);
    line->assignVertices({RJPoint(10, 10), RJPoint(200, 60)}, false);
    YXDiagramObject* first = yxTestAddObject(source, "first", RJRect(10, 100, 40, 30));
    YXDiagramObject* second = yxTestAddObject(source, "second", RJRect(100, 100, 40, 30));
    yxTestAddContainer<YXDiagramGroup>(source, "group", RJRect(0, 90, 200, 60), {first, second});
    return source->obtainJsonString();
}
} // namespace

TEST(DiagramLoadAdoption, ObjectsCreatedByAMemberWiseLoadAreSetUpForTheDiagram)
{
    YXTestHost host;
    const std::string text = lineAndGroupText(host);
    YXDiagram* target = host.createDiagram();
    YXJsonObjectFactory factory;
    ASSERT_TRUE(target->loadJsonString(text, &factory));
    ASSERT_EQ(target->getRawChildren().size(), 2u);

    std::vector<YXDiagramObject*> all;
    for (YXDiagramObject* object : target->getRawChildren())
    {
        all.push_back(object);
        object->forEachRawChildren([&all](YXDiagramObject* member) { all.push_back(member); }, true);
    }
    ASSERT_EQ(all.size(), 4u);
    for (YXDiagramObject* object : all)
    {
        SCOPED_TRACE(object->getName());
        EXPECT_EQ(object->getDiagramSetting(), target->obtainDiagramSetting());
        ASSERT_NE(object->getSelectionFrame(), nullptr);
        EXPECT_EQ(object->getCurrentTheme(), target->getCurrentTheme());
    }
    auto* line = dynamic_cast<YXDiagramLine*>(target->getRawChildren()[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->obtainPrintColor(YXThemeColorType::Line), RJColor(0, 0, 0));

    const std::string path = "/tmp/yx_load_adoption_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(host.m_workspace->printPNG(target, path));
    std::remove(path.c_str());
}

TEST(DiagramLoadAdoption, ALayerWithAPaddingAtTheIntRangeLaysOutItsTitleWithoutOverflow)
{
    YXTestHost host;
    YXDiagram* source = host.createDiagram();
    auto* layer = yxTestAddContainer<YXDiagramLayer>(source, "layer", RJRect(10, 10, 200, 100), {});
    layer->setPadding(RJPadding{2147483647, 0, 0, 0});
    const std::string text = source->obtainJsonString();

    YXDiagram* target = host.createDiagram();
    YXJsonObjectFactory factory;
    ASSERT_TRUE(target->loadJsonString(text, &factory));
    ASSERT_EQ(target->getRawChildren().size(), 1u);
    // Under the sanitizer the signed overflow of the title band's arithmetic was reported here.
    target->getRawChildren()[0]->layout();
    const std::string path = "/tmp/yx_load_padding_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(host.m_workspace->printPNG(target, path));
    std::remove(path.c_str());
}

TEST(DiagramLoadAdoption, AGroupMemberMissingFromItsMemberListJoinsItAndIsSetUp)
{
    YXTestHost host;
    YXDiagram* source = host.createDiagram();
    YXDiagramObject* first = yxTestAddObject(source, "first", RJRect(10, 100, 40, 30));
    YXDiagramObject* second = yxTestAddObject(source, "second", RJRect(100, 100, 40, 30));
    yxTestAddContainer<YXDiagramGroup>(source, "group", RJRect(0, 90, 200, 60), {first, second});
    std::string text = source->obtainJsonString();
    // The group's member list is the last "m_rawChildren" written (the diagram's own comes first):
    // drop its second reference, as a damaged text would.
    const size_t list = text.rfind("\"m_rawChildren\"");
    ASSERT_NE(list, std::string::npos);
    const size_t comma = text.find("},{", list);
    const size_t end = text.find(']', list);
    ASSERT_LT(comma, end);
    text.erase(comma + 1, end - comma - 1);

    YXDiagram* target = host.createDiagram();
    YXJsonObjectFactory factory;
    ASSERT_TRUE(target->loadJsonString(text, &factory));
    ASSERT_EQ(target->getRawChildren().size(), 1u);
    YXDiagramObject* group = target->getRawChildren()[0];
    std::vector<YXDiagramObject*> members;
    group->forEachRawChildren([&members](YXDiagramObject* member) { members.push_back(member); }, false);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->getName(), "first");
    EXPECT_EQ(members[1]->getName(), "second");
    for (YXDiagramObject* member : members)
    {
        SCOPED_TRACE(member->getName());
        EXPECT_EQ(member->getDiagramSetting(), target->obtainDiagramSetting());
        EXPECT_NE(member->getSelectionFrame(), nullptr);
    }
    // Painting the never set-up member asserted in its theme colours.
    const std::string path = "/tmp/yx_load_unlisted_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(host.m_workspace->printPNG(target, path));
    std::remove(path.c_str());
}

// A damaged text carries a plain framework record between a group's two members and lists only the
// second one. A label before the group is set up first, and its theme lays the diagram out: the group
// must list the first member by then, so that what the load saves loads and saves again unchanged.
TEST(DiagramLoadAdoption, AnUnlistedMemberJoinsBeforeTheGroupIsLaidOutSoThatItsSaveIsStable)
{
    YXTestHost host;
    YXDiagram* source = host.createDiagram();
    // A label takes theme colours when it is set up, which lays the diagram out.
    yxTestAdopt(source, new YXDiagramLabel(), "before", RJRect(300, 300, 100, 30));
    YXDiagramObject* first = yxTestAddObject(source, "first", RJRect(10, 100, 40, 30));
    YXDiagramObject* second = yxTestAddObject(source, "second", RJRect(100, 100, 40, 30));
    yxTestAddContainer<YXDiagramGroup>(source, "group", RJRect(0, 90, 200, 60), {first, second});
    std::string text = source->obtainJsonString();
    // The record goes right after the group's first child; the group's member list is the last
    // "m_rawChildren" written: its first reference goes.
    const size_t firstChild = text.find("\"m_name\":\"first\"");
    ASSERT_NE(firstChild, std::string::npos);
    const size_t next = text.find("},{\"typeID\"", firstChild);
    ASSERT_NE(next, std::string::npos);
    text.insert(next + 2, "{\"typeID\":\"RJObject\",\"objectID\":\"stray\",\"m_rect\":{\"x\":0,\"y\":0,"
                          "\"width\":0,\"height\":0},\"m_children\":[]},");
    const size_t list = text.rfind("\"m_rawChildren\"");
    ASSERT_NE(list, std::string::npos);
    const size_t open = text.find('[', list);
    const size_t comma = text.find("},{", open);
    ASSERT_LT(comma, text.find(']', open));
    text.erase(open + 1, comma + 2 - open - 1);

    YXJsonObjectFactory factory;
    YXDiagram* once = host.createDiagram();
    ASSERT_TRUE(once->loadJsonString(text, &factory));
    YXDiagramObject* group = once->getRawChildren().back();
    EXPECT_EQ(yxTestMemberNames(group), (std::vector<std::string>{"first", "second"}));
    // The container's layout keeps its members in front of other children, in member order.
    const std::vector<RJObject*>& children = group->getChildren();
    ASSERT_GE(children.size(), 3u);
    EXPECT_EQ(children[children.size() - 2]->getName(), "first");
    EXPECT_EQ(children.back()->getName(), "second");
    const std::string saved = once->obtainJsonString();

    YXDiagram* twice = host.createDiagram();
    ASSERT_TRUE(twice->loadJsonString(saved, &factory));
    EXPECT_EQ(twice->obtainJsonString(), saved);
}

TEST(DiagramLoadAdoption, MembersOfNestedContainersTakeTheThemeAtLoadAndFollowLaterChanges)
{
    YXTestHost host;
    YXDiagram* source = host.createDiagram();
    auto* label = new YXDiagramLabel();
    label->setRect(RJRect(20, 20, 80, 30));
    source->setupDiagramObject(label, true);
    source->addDiagramObject(label, false, true);
    auto* group = yxTestAddContainer<YXDiagramGroup>(source, "group", RJRect(10, 10, 100, 50), {label});
    yxTestAddContainer<YXDiagramLayer>(source, "layer", RJRect(0, 0, 300, 200), {group});
    const std::string text = source->obtainJsonString();

    host.m_workspace->setTheme(YXTheme::Dark);
    YXDiagram* target = host.createDiagram();
    YXJsonObjectFactory factory;
    ASSERT_TRUE(target->loadJsonString(text, &factory));
    ASSERT_EQ(target->getRawChildren().size(), 1u);
    std::vector<YXDiagramObject*> all{target->getRawChildren()[0]};
    all[0]->forEachRawChildren([&all](YXDiagramObject* member) { all.push_back(member); }, true);
    ASSERT_EQ(all.size(), 3u);
    auto* loadedLabel = dynamic_cast<YXDiagramLabel*>(all[2]);
    ASSERT_NE(loadedLabel, nullptr);
    for (YXDiagramObject* object : all)
        EXPECT_EQ(object->getCurrentTheme(), YXTheme::Dark) << object->getName();
    EXPECT_EQ(loadedLabel->obtainSelectionColor(), RJColor(0, 109, 227, 1.0));
    EXPECT_EQ(loadedLabel->getTextProperty().textColor, RJColor(204, 204, 204, 1.0));

    // After the load a theme change reaches the innermost member through its containers again.
    host.m_workspace->setTheme(YXTheme::Light);
    for (YXDiagramObject* object : all)
        EXPECT_EQ(object->getCurrentTheme(), YXTheme::Light) << object->getName();
    EXPECT_EQ(loadedLabel->getTextProperty().textColor, RJColor(51, 51, 51, 1.0));
}
