/*
 * Builds a menu entry from its seven values, moving the title and the action out of the by-value
 * parameters.
 */
#include <libyx/commands/yx_menu_item.h>

#include <utility>

YXMenuItem::YXMenuItem(std::string title, int colorIndex, int level, bool checked, bool enabled,
                       int actionType, std::function<void()> action)
    : title(std::move(title)), colorIndex(colorIndex), level(level), checked(checked), enabled(enabled),
      actionType(actionType), action(std::move(action))
{
}
