#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"
#include "yx_test_print.h"

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/commands/yx_print_diagram.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class ObjectCallbacksTest : public ::testing::Test
{
protected:
    YXDiagramObject* add(const std::string& name, RJRect rect)
    {
        return yxTestAddObject(m_diagram, name, rect);
    }
    YXDiagramImage* addImage()
    {
        return yxTestAdopt(m_diagram, new YXDiagramImage(), "P", RJRect(10, 10, 50, 50));
    }
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }

    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
};

bool samePoint(RJDoublePoint a, RJDoublePoint b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace

TEST_F(ObjectCallbacksTest, PlainObjectsShareOneTableAndAGroupHasItsOwn)
{
    YXDiagramObject* a = add("A", RJRect(10, 10, 40, 30));
    YXDiagramObject* b = add("B", RJRect(60, 10, 40, 30));
    YXDiagramObject* c = add("C", RJRect(110, 10, 40, 30));
    YXDiagramObject* d = add("D", RJRect(160, 10, 40, 30));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(300, 300, 200, 200), {c});
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {b, d});
    ASSERT_NE(a->obtainCallbacks(), nullptr);
    EXPECT_EQ(a->obtainCallbacks(), b->obtainCallbacks());
    EXPECT_EQ(a->obtainCallbacks(), layer->obtainCallbacks());
    ASSERT_NE(group->obtainCallbacks(), nullptr);
    EXPECT_NE(group->obtainCallbacks(), a->obtainCallbacks());

    // A member changed for one object leaves the others on the shared table.
    std::vector<std::string> names;
    a->obtainOwnCallbacks().m_propertyChangedCallback = [&names](YXDiagramObject* object)
    { names.push_back(object->getName()); };
    EXPECT_NE(a->obtainCallbacks(), b->obtainCallbacks());
    a->propertyChanged();
    b->propertyChanged();
    EXPECT_EQ(names, std::vector<std::string>({"A"}));
    EXPECT_EQ(delegate()->m_calls.back(), "propertyChanged") << "B still reaches the delegate";
    // Adopting again replaces the private table.
    m_diagram->setupDiagramObject(a, false);
    EXPECT_EQ(a->obtainCallbacks(), b->obtainCallbacks());
}

// Each row asks one member through the object's wrapper, once on an object of the diagram and once on a
// detached object, which answers the member's fallback.
TEST_F(ObjectCallbacksTest, BaseMembersAnswerThroughTheDiagramAndFallBackWithoutOne)
{
    YXTestControl control(m_host.m_workspace.get(), m_diagram);
    YXDiagramObject* adopted = add("A", RJRect(100, 50, 40, 30));
    YXDiagramObject detached(YXDiagramObjectType::Rectangle);
    detached.setRect(RJRect(100, 50, 40, 30));
    const RJEvent pressOnPresentation = [&control]
    {
        RJEvent event(RJEventTypeLeftMouseDown, RJPoint(1, 1));
        event.setControl(&control);
        event.setUseCases({YXUseCasePresentation});
        return event;
    }();
    RJEvent handMadePresentation(RJEventTypeLeftMouseDown, RJPoint(1, 1));
    handMadePresentation.setUseCases({YXUseCasePresentation});
    RJEvent pressOnCanvas = pressOnPresentation;
    pressOnCanvas.setUseCases({YXUseCaseDefault});

    struct Row
    {
        const char* label;
        std::function<void(YXDiagramObject*, bool adopted)> check;
    };
    const std::vector<Row> rows = {
        {"1 default control",
         [&](YXDiagramObject* o, bool inDiagram)
         {
             ASSERT_NE(m_diagram->obtainDefaultControl(), nullptr);
             EXPECT_EQ(o->obtainDefaultControl(), inDiagram ? m_diagram->obtainDefaultControl() : nullptr);
         }},
        {"3 property change reaches the delegate",
         [&](YXDiagramObject* o, bool inDiagram)
         {
             const auto before = delegate()->m_calls.size();
             o->propertyChanged();
             EXPECT_EQ(delegate()->m_calls.size(), before + (inDiagram ? 1 : 0));
             if (inDiagram)
             {
                 EXPECT_EQ(delegate()->m_calls.back(), "propertyChanged");
             }
         }},
        {"4 the save and load subject is the workspace",
         [&](YXDiagramObject* o, bool inDiagram)
         {
             void* workspace = dynamic_cast<void*>(m_host.m_workspace.get());
             EXPECT_EQ(o->obtainSaveLoadResourceSubject(), inDiagram ? workspace : nullptr);
         }},
        {"5 and 6 the flag takes the padding off, and back",
         [&](YXDiagramObject* o, bool inDiagram)
         {
             const RJRect rect(7, 8, 20, 10);
             const RJRect shown = o->getGlobalRectByObjectRect(rect, true);
             const RJRect plain = o->getGlobalRectByObjectRect(rect, false);
             const int shift = inDiagram ? 10 : 0;
             EXPECT_EQ(shown, RJRect(plain.x - shift, plain.y - shift, 20, 10));
             EXPECT_EQ(o->getObjectRectByGlobalRect(shown, true), rect);
         }},
        {"11 the whole part is converted, the fraction kept",
         [&](YXDiagramObject* o, bool inDiagram)
         {
             const RJDoublePoint answer = o->getGlobalPointByObjectPoint(RJDoublePoint(10.75, 3.25), false);
             EXPECT_TRUE(
                 samePoint(answer, inDiagram ? RJDoublePoint(110.75, 53.25) : RJDoublePoint(10.75, 3.25)))
                 << answer.x << ", " << answer.y;
         }},
        {"12 and back",
         [&](YXDiagramObject* o, bool inDiagram)
         {
             const RJDoublePoint global =
                 inDiagram ? RJDoublePoint(110.75, 53.25) : RJDoublePoint(10.75, 3.25);
             EXPECT_TRUE(
                 samePoint(o->getObjectPointByGlobalPoint(global, false), RJDoublePoint(10.75, 3.25)));
         }},
        {"28 presentation is the press's use case on a control",
         [&](YXDiagramObject* o, bool inDiagram)
         {
             EXPECT_EQ(o->isDiagramInPresentMode(pressOnPresentation), inDiagram);
             EXPECT_FALSE(o->isDiagramInPresentMode(handMadePresentation)) << "no control";
             EXPECT_FALSE(o->isDiagramInPresentMode(pressOnCanvas));
         }},
        {"29 a link goes to the host as stored",
         [&](YXDiagramObject* o, bool inDiagram)
         {
             m_host.m_callbacks.m_openedURLs.clear();
             o->openURL("javascript:alert(1)");
             const std::vector<std::string> expected =
                 inDiagram ? std::vector<std::string>{"javascript:alert(1)"} : std::vector<std::string>{};
             EXPECT_EQ(m_host.m_callbacks.m_openedURLs, expected);
             if (inDiagram)
             {
                 EXPECT_EQ(m_host.m_callbacks.messagesOf(YXMessage::OpenURL).back().argument2, 0u);
             }
         }},
        {"40 the parent boundary is the content rectangle", [&](YXDiagramObject* o, bool inDiagram)
         { EXPECT_EQ(o->obtainParentBoundaryRect(), inDiagram ? m_diagram->getContentRect() : RJRect()); }},
        {"41 the debug switches come from the diagram",
         [&](YXDiagramObject* o, bool inDiagram)
         {
             m_diagram->setPropertyValueInt(YXProperty::DebugProperty1, 101, false, false);
             EXPECT_EQ(o->isDiagramDebugPropertyExist(YXDebugProperty::Switch2), inDiagram);
             EXPECT_FALSE(o->isDiagramDebugPropertyExist(YXDebugProperty::CollectObstacles));
             m_diagram->setPropertyValueInt(YXProperty::DebugProperty1, 0, false, false);
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        {
            SCOPED_TRACE("adopted");
            row.check(adopted, true);
        }
        {
            SCOPED_TRACE("detached");
            row.check(&detached, false);
        }
    }
}

TEST_F(ObjectCallbacksTest, AGroupsHighlightReachesItsMembersNotItsParent)
{
    YXDiagramObject* a = add("A", RJRect(10, 10, 40, 30));
    YXDiagramObject* b = add("B", RJRect(60, 10, 40, 30));
    YXDiagramObject* c = add("C", RJRect(110, 10, 40, 30));
    auto* inner = yxTestAddContainer<YXDiagramGroup>(m_diagram, "inner", RJRect(0, 0, 10, 10), {a, b});
    auto* outer = yxTestAddContainer<YXDiagramGroup>(m_diagram, "outer", RJRect(0, 0, 10, 10), {inner, c});
    ASSERT_EQ(inner->getParent(), outer);

    inner->addHighlightSrc(YXDiagramObjectHighlightMode::Default, inner);
    ASSERT_TRUE(inner->isDefaultHighlighted());
    EXPECT_TRUE(a->containHighlightSrc(YXDiagramObjectHighlightMode::Group, inner));
    EXPECT_TRUE(b->containHighlightSrc(YXDiagramObjectHighlightMode::Group, inner));
    EXPECT_FALSE(outer->containHighlightSrc(YXDiagramObjectHighlightMode::Child, inner));
    inner->removeHighlightSrc(YXDiagramObjectHighlightMode::Default, inner);
    EXPECT_FALSE(a->containHighlightSrc(YXDiagramObjectHighlightMode::Group, inner));

    // A plain member tells its group.
    a->addHighlightSrc(YXDiagramObjectHighlightMode::Default, a);
    EXPECT_TRUE(inner->containHighlightSrc(YXDiagramObjectHighlightMode::Child, a));
}

TEST_F(ObjectCallbacksTest, ImageMembersAskTheProviderAndTheWorkspaceDelegateElseFallBack)
{
    YXDiagramImage* image = addImage();
    YXTestWorkspaceDelegate& workspaceDelegate = m_host.m_workspaceDelegate;
    m_host.m_dataProvider.m_imageFolder = "/pictures/";
    workspaceDelegate.m_mappedImagePaths["old/logo.png"] = "/pictures/logo-1.png";

    EXPECT_EQ(image->m_obtainImageFolderCallback(), "/pictures/");
    std::string path;
    std::string hashName;
    RJImage* loaded = image->m_loadImageCallback("/home/me/logo.png", path, hashName);
    EXPECT_EQ(workspaceDelegate.callCount("loadImage"), 1);
    EXPECT_EQ(path, workspaceDelegate.m_imageFolder + "logo.png");
    EXPECT_EQ(hashName, "logo.png");
    EXPECT_EQ(loaded, m_host.m_workspace->findHashImageMap(path));
    // An empty source only looks the named picture up.
    std::string known = path;
    EXPECT_EQ(image->m_loadImageCallback("", known, hashName), loaded);
    EXPECT_EQ(workspaceDelegate.callCount("loadImage"), 1);
    EXPECT_EQ(image->m_mapImagePathCallback("old/logo.png"), "/pictures/logo-1.png");

    // Without provider and workspace delegate.
    m_diagram->setDataProvider(nullptr);
    m_host.m_workspace->setWorkspaceDelegate(nullptr);
    EXPECT_EQ(image->m_obtainImageFolderCallback(), "");
    std::string untouched = "/pictures/other.png";
    std::string untouchedHash = "kept";
    EXPECT_EQ(image->m_loadImageCallback("/home/me/other.png", untouched, untouchedHash),
              m_host.m_workspace->findHashImageMap("/pictures/other.png"));
    EXPECT_EQ(untouched, "/pictures/other.png");
    EXPECT_EQ(untouchedHash, "kept");
    EXPECT_EQ(image->m_mapImagePathCallback("old/logo.png"), "old/logo.png");
    EXPECT_EQ(workspaceDelegate.callCount("mapImagePath"), 1);
    m_host.m_workspace->setWorkspaceDelegate(&workspaceDelegate);
}

TEST_F(ObjectCallbacksTest, ContainerPrintMembersFollowTheControlsPrintSet)
{
    YXDiagramObject* a = add("A", RJRect(310, 310, 40, 30));
    YXDiagramObject* b = add("B", RJRect(360, 310, 40, 30));
    YXDiagramObject* c = add("C", RJRect(10, 10, 40, 30));
    YXDiagramObject* d = add("D", RJRect(60, 10, 40, 30));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(300, 300, 200, 200), {a, b});
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {c, d});
    YXTestControl printing(m_host.m_workspace.get(), nullptr);
    YXTestControl other(m_host.m_workspace.get(), nullptr);

    // No print set: everything prints, nothing is selection-only.
    EXPECT_TRUE(layer->m_includeInPrintCallback(b, &printing));
    EXPECT_TRUE(group->m_includeInPrintCallback(d, &printing));
    EXPECT_FALSE(layer->m_printSelectedObjectsOnlyCallback(&printing));

    YXPrintDiagram page(m_host.m_workspace.get(), m_diagram);
    page.m_printObjects = {a, c};
    page.m_printSelectedObjectsOnly = true;
    m_diagram->updatePrintObjectConfig(&page, &printing);
    EXPECT_TRUE(layer->m_includeInPrintCallback(a, &printing));
    EXPECT_FALSE(layer->m_includeInPrintCallback(b, &printing));
    EXPECT_TRUE(group->m_includeInPrintCallback(c, &printing));
    EXPECT_FALSE(group->m_includeInPrintCallback(d, &printing));
    EXPECT_TRUE(layer->m_printSelectedObjectsOnlyCallback(&printing));
    EXPECT_TRUE(layer->m_includeInPrintCallback(b, &other)) << "another control prints everything";
    EXPECT_FALSE(layer->m_printSelectedObjectsOnlyCallback(&other));

    m_diagram->removePrintObjectConfig(&printing);
    EXPECT_TRUE(layer->m_includeInPrintCallback(b, &printing));
    EXPECT_FALSE(layer->m_printSelectedObjectsOnlyCallback(&printing));
}
