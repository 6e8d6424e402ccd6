// The menu offered when objects dragged with the mouse are dropped on a layer, and the rule that a menu
// still waiting for its answer is dismissed before the next one is built.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <bh/bh_assert.h>
#include <rj/rj_control.h>
#include <rj/rj_localize.h>
#include <rj/rj_message_right_click_param.h>

#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>
#include <memory>

void YXDiagram::dismissPendingMenu()
{
    if (!m_menuContext)
        return;
    m_menuContext->runPendingDismissal();
    // An entry answered later would act on a selection, a row or a handle the edit about to run may
    // change or remove.
    m_menuContext->disarm();
}

YXMenuContext* YXDiagram::prepareMenuContext()
{
    dismissPendingMenu();
    m_menuContext->clear();
    return m_menuContext.get();
}

void YXDiagram::constructAddSelectedObjectsToLayerMenu(YXDiagramLayer* layer, RJSize size, RJEvent* event,
                                                       std::function<void(RJSize)> add,
                                                       std::function<void()> keepPosition,
                                                       std::function<void()> cancel)
{
    bhAssert(layer);
    if (!layer)
        return;
    YXMenuContext* menu = prepareMenuContext();
    // The answer is given once: a choice followed by the menu's closing (or a second choice) runs nothing
    // more.
    auto answered = std::make_shared<bool>(false);
    auto once = [answered](std::function<void()> action) -> std::function<void()>
    {
        return [answered, action]()
        {
            if (*answered)
                return;
            *answered = true;
            action();
        };
    };
    if (add)
    {
        bool enabled = true;
        for (YXDiagramObject* object : m_selection->objects())
            enabled = enabled && object->requestReorderInConnection(layer, nullptr);
        const RJSize current = layer->getGlobalRect(false).getSize();
        const RJSize enlarged(std::max(current.width, size.width), std::max(current.height, size.height));
        if (enlarged == current)
        {
            menu->addItem(new YXMenuItem(rjLocalizeString("Add to Layer"), 0, 0, false, enabled, 0,
                                         once([add, current]() { add(current); })));
        }
        else
        {
            menu->addItem(new YXMenuItem(rjLocalizeString("Add to Layer"), 0, 0, false, enabled, 0, nullptr));
            menu->addItem(new YXMenuItem(rjLocalizeString("Keep Layer Size"), 0, 1, false, enabled, 0,
                                         once([add, current]() { add(current); })));
            menu->addItem(new YXMenuItem(rjLocalizeString("Enlarge Layer Size"), 0, 1, false, enabled, 0,
                                         once([add, enlarged]() { add(enlarged); })));
        }
    }
    if (keepPosition)
        menu->addItem(new YXMenuItem(rjLocalizeString("Keep Current Position"), 0, 0, false, true, 0,
                                     once(keepPosition)));
    if (cancel)
    {
        addMenuSeparator(0);
        menu->addItem(new YXMenuItem(rjLocalizeString("Cancel"), 0, 0, false, true, 0, once(cancel)));
        menu->dismissalAction = once(cancel);
    }
    if (event && event->getControl())
        event->getControl()->notifyRightClickMenu(RJMessageRightClickParam(*event, menu), RJPoint());
}
