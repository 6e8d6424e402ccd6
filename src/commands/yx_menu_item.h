#pragma once

// One entry of a menu the library describes for the host: title, colour, level, check and enabled
// states, the kind of action and the action itself.

#include <libyx/yx_export.h>

#include <functional>
#include <string>

/// One menu entry as the host reads it through the menu functions of the C interface. A title "-"
/// makes a separator; an entry that opens a submenu has an empty action and is followed by the
/// entries of its submenu at the next level.
struct YX_EXPORT YXMenuItem
{
    /// Every builder passes all seven values; there are no defaults.
    YXMenuItem(std::string title, int colorIndex, int level, bool checked, bool enabled, int actionType,
               std::function<void()> action);

    std::string title;
    int colorIndex;
    int level;
    bool checked;
    bool enabled;
    /// `YXMenuItemActionType`: 0 run the action; 1-7 tell the host to rename, paste, expand, collapse or
    /// sort.
    int actionType;
    std::function<void()> action;
};
