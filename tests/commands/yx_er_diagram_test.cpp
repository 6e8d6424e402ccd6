// The ER view: one per diagram, following its control's size and passing size, scroll and zoom notices
// to the source; and the foreign-key-names switch reaching every relation line.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/commands/yx_er_diagram.h>
#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_navigator_diagram.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/yx_c_interface.h>

#include <rj/rj_context.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class ERTest : public ::testing::Test
{
protected:
    // A diagram whose content (one page) is 580 x 380 at (10, 10), smaller than the ER controls.
    ERTest()
    {
        diagram->setPaperSize(RJSize(580, 380));
        diagram->setPagesSize(RJSize(1, 1));
        diagram->setRectByPaperAndPages();
        yxTestAddObject(diagram, "a", RJRect(100, 100, 200, 100));
        yxTestAddObject(diagram, "b", RJRect(300, 250, 200, 100));
        for (RJControl* control : {&first, &second})
        {
            control->setControlSize(RJSize(1000, 800));
            control->activateUseCase(34);
        }
        host.m_workspace->setObserver(&observer);
    }
    ~ERTest() override { host.m_workspace->setObserver(nullptr); }

    std::vector<YXERDiagram*> erViews()
    {
        std::vector<YXERDiagram*> views;
        for (RJUseCaseDiagram* view : host.m_workspace->getUseCaseDiagrams(diagram))
            if (auto* er = dynamic_cast<YXERDiagram*>(view))
                views.push_back(er);
        return views;
    }

    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    RJControl first{host.m_workspace.get()};
    RJControl second{host.m_workspace.get()};
    YXTestContextObserver observer;
};

TEST_F(ERTest, OpeningTwiceLeavesOneViewOnTheSecondControl)
{
    yx_diagramOpenERDiagram(diagram, &first);
    ASSERT_EQ(erViews().size(), 1u);
    EXPECT_EQ(first.getActiveDiagram(), erViews()[0]);
    RJControl navigatorControl(host.m_workspace.get());
    navigatorControl.setControlSize(RJSize(200, 100));
    yx_workspaceNavigatorSetActiveDiagram(host.m_workspace.get(), &navigatorControl, diagram, &first);
    ASSERT_NE(erViews()[0]->getNavigator(), nullptr);

    yx_diagramOpenERDiagram(diagram, &second);
    ASSERT_EQ(erViews().size(), 1u);
    EXPECT_EQ(second.getActiveDiagram(), erViews()[0]);
    EXPECT_EQ(first.getActiveDiagram(), nullptr);
    EXPECT_EQ(navigatorControl.getActiveDiagram(), nullptr);
    // The source measures its zoom against the ER control now that no control edits it.
    EXPECT_EQ(diagram->obtainDefaultControl(), &second);
}

TEST_F(ERTest, TheViewCoversItsControlAndCentresTheContent)
{
    yx_diagramOpenERDiagram(diagram, &first);
    YXERDiagram* view = erViews().at(0);
    const RJRect content = diagram->getContentRect();
    EXPECT_EQ(view->getRect(), RJRect(0, 0, 1000, 800));
    const RJPoint origin = view->getUseCaseOrigin(&first);
    EXPECT_EQ(origin, RJPoint((1000 - content.width) / 2 - content.x, (800 - content.height) / 2 - content.y));
    // The content's corner shows at the centring offset, and converts back.
    const RJPoint corner = view->diagramSpaceToUseCaseDiagramSpace(&first, content.getOrigin());
    EXPECT_EQ(corner, RJPoint((1000 - content.width) / 2, (800 - content.height) / 2));
    EXPECT_EQ(view->useCaseDiagramSpaceToDiagramSpace(&first, corner), content.getOrigin());

    // At other scales the control's size counts in diagram units; the content (580 x 380) stays centred
    // along an axis with room to spare. The view follows a zoom of its control.
    const struct
    {
        double zoom;
        RJRect rect;
        RJPoint corner;
    } scales[] = {
        {2.0, RJRect(0, 0, 580, 400), RJPoint(0, 10)},
        {0.5, RJRect(0, 0, 2000, 1600), RJPoint(710, 610)},
        {0.3, RJRect(0, 0, 3333, 2666), RJPoint(1376, 1143)},
    };
    for (const auto& row : scales)
    {
        SCOPED_TRACE(row.zoom);
        first.setZoomRatio(row.zoom);
        EXPECT_EQ(view->getRect(), row.rect);
        EXPECT_EQ(view->diagramSpaceToUseCaseDiagramSpace(&first, content.getOrigin()), row.corner);
    }
    first.setZoomRatio(1.0);

    // A control smaller than the content: the view keeps the content's size, its corner at the top-left.
    first.setControlSize(RJSize(100, 50));
    view->refreshView(true);
    EXPECT_EQ(view->getRect(), RJRect(0, 0, content.width, content.height));
    EXPECT_EQ(view->diagramSpaceToUseCaseDiagramSpace(&first, content.getOrigin()), RJPoint(0, 0));
}

TEST_F(ERTest, ZoomAndSizeNoticesServeTheSourcesMode)
{
    yx_diagramOpenERDiagram(diagram, &first);
    first.setZoomRatio(1.5);
    EXPECT_EQ(diagram->getZoomMode(), YXDiagramZoomMode::Ratio);
    diagram->setDiagramZoomMode(YXDiagramZoomMode::Ratio);
    EXPECT_DOUBLE_EQ(first.getZoomRatio(), 1.5);

    // Fit against the content rectangle while an ER view exists, again after a resize.
    diagram->setDiagramZoomMode(YXDiagramZoomMode::Fit);
    const RJRect content = diagram->getContentRect();
    EXPECT_DOUBLE_EQ(first.getZoomRatio(), std::min(1000.0 / content.width, 800.0 / content.height));
    first.setControlSize(RJSize(300, 900));
    EXPECT_EQ(diagram->getZoomMode(), YXDiagramZoomMode::Fit);
    EXPECT_DOUBLE_EQ(first.getZoomRatio(), std::min(300.0 / content.width, 900.0 / content.height));
}

TEST_F(ERTest, TheViewsOwnMenuIsEmptyWithKindThirtyThree)
{
    yx_diagramOpenERDiagram(diagram, &first);
    YXERDiagram* view = erViews().at(0);
    view->constructRightClickMenu(nullptr, nullptr, nullptr);
    EXPECT_TRUE(observer.m_menus.empty());
    RJEvent press(RJEventTypeRightMouseDown, RJPoint(0, 0), RJEventKeyRightMouse);
    press.setControl(&first);
    view->constructRightClickMenu(nullptr, &press, nullptr);
    ASSERT_EQ(observer.m_menus.size(), 1u);
    EXPECT_EQ(observer.m_menus[0].kind, 33);
    EXPECT_EQ(observer.m_menus[0].menuContext, view->getMenuContext());
    EXPECT_EQ(yx_obtainMenuItemsCount(view->getMenuContext()), 0u);
}

TEST(ForeignKeyNames, TheSwitchReachesRelationsInGroupsAndLayers)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    std::vector<YXDiagramRelation*> relations;
    std::vector<YXDiagramObject*> inGroup;
    std::vector<YXDiagramObject*> inLayer;
    for (int i = 0; i < 3; ++i)
    {
        const std::string n = std::to_string(i);
        auto* from = yxTestAddTable(diagram, "from" + n, RJRect(100, 100 + 300 * i, 100, 80), nullptr);
        auto* to = yxTestAddTable(diagram, "to" + n, RJRect(400, 100 + 300 * i, 100, 80), nullptr);
        relations.push_back(yxTestAddRelation(diagram, "r" + n, from, to, nullptr));
        std::vector<YXDiagramObject*>& into = i == 1 ? inGroup : inLayer;
        if (i > 0)
            into = {from, to, relations.back()};
    }
    yxTestAddContainer<YXDiagramGroup>(diagram, "group", RJRect(90, 390, 420, 100), inGroup);
    auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(50, 650, 500, 200), {});
    // The layer holds a group that holds the last relation.
    auto* nested = yxTestAddContainer<YXDiagramGroup>(diagram, "nested", RJRect(90, 690, 420, 100), inLayer);
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    diagram->reorderDiagramObjects({nested}, layer, -1, false, undo, redo, subjects);
    // Only the first relation stays on the diagram's own list.
    const std::vector<YXDiagramObject*>& topLevel = diagram->getRawChildren();
    for (size_t i = 0; i < relations.size(); ++i)
        ASSERT_EQ(std::count(topLevel.begin(), topLevel.end(), relations[i]), i == 0 ? 1 : 0) << i;

    for (bool show : {false, true})
    {
        yx_workspaceSetShowForeignKeyNames(host.m_workspace.get(), show);
        for (YXDiagramRelation* relation : relations)
        {
            SCOPED_TRACE(relation->getName());
            EXPECT_EQ(relation->getPropertyValueBoolInternal(YXProperty::ObjectShowName), show);
        }
    }
}
} // namespace
