// The C functions through which the host reads a menu the diagram built and runs the chosen entry or the
// menu's dismissal: each checks its pointers and reads or runs one member.

#include <libyx/yx_c_interface.h>

#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>

extern "C" size_t yx_obtainMenuItemsCount(YXMenuContext* context)
{
    return context ? context->items.size() : 0;
}

extern "C" YXMenuItem* yx_obtainMenuItemAtIndex(YXMenuContext* context, size_t index)
{
    if (!context || index >= context->items.size())
        return nullptr;
    return context->items[index];
}

extern "C" void yx_obtainMenuItemInfo(YXMenuItem* item, const char** title, int32_t* colorIndex,
                                      int32_t* level, bool* checked, bool* enabled)
{
    if (!item)
        return;
    // The title points into the item's own string: valid while the item lives, not to be freed.
    if (title)
        *title = item->title.c_str();
    if (colorIndex)
        *colorIndex = item->colorIndex;
    if (level)
        *level = item->level;
    if (checked)
        *checked = item->checked;
    if (enabled)
        *enabled = item->enabled;
}

extern "C" int32_t yx_obtainMenuItemActionType(YXMenuItem* item)
{
    return item ? item->actionType : 0;
}

extern "C" void yx_runMenuItemAction(YXMenuItem* item)
{
    if (!item || !item->action)
        return;
    // A copy: the action may rebuild the menu and so delete the item.
    std::function<void()> action = item->action;
    action();
}

extern "C" void yx_runMenuDismissalAction(YXMenuContext* context)
{
    if (!context || !context->dismissalAction)
        return;
    std::function<void()> dismissal = context->dismissalAction;
    dismissal();
}
