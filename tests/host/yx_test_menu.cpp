/*
 * Walks a menu's entries by index, passes over those that give no title text, and runs only the
 * first whose title matches exactly.
 */
#include "yx_test_menu.h"

bool yxTestRunMenuEntry(YXMenuContext* menu, const std::string& title)
{
    for (size_t i = 0; i < yx_obtainMenuItemsCount(menu); ++i)
    {
        YXMenuItem* item = yx_obtainMenuItemAtIndex(menu, i);
        const char* text = nullptr;
        yx_obtainMenuItemInfo(item, &text, nullptr, nullptr, nullptr, nullptr);
        if (text && title == text)
        {
            yx_runMenuItemAction(item);
            return true;
        }
    }
    return false;
}
