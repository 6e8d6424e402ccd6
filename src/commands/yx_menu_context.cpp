/*
 * Keeps the entries of a menu as owned raw pointers and deletes them in one place, which the
 * destructor shares.
 */
#include <libyx/commands/yx_menu_context.h>

#include <libyx/commands/yx_menu_item.h>

#include <utility>

YXMenuContext::~YXMenuContext()
{
    clear();
}

void YXMenuContext::clear()
{
    for (YXMenuItem* item : items)
        delete item;
    items.clear();
    // The action is dropped without being run; a caller that wants it run calls
    // runPendingDismissal first.
    dismissalAction = nullptr;
}

void YXMenuContext::runPendingDismissal()
{
    if (std::function<void()> dismissal = std::exchange(dismissalAction, nullptr))
        dismissal();
}

void YXMenuContext::disarm()
{
    for (YXMenuItem* item : items)
        item->action = nullptr;
}

void YXMenuContext::addItem(YXMenuItem* item)
{
    items.push_back(item);
}

void YXMenuContext::addSeparator(int level)
{
    items.push_back(new YXMenuItem("-", 0, level, false, true, 0, nullptr));
}
