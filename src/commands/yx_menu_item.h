#pragma once

// One entry of a menu the library describes for the host: title, colour, level, check and enabled
// states, the kind of action and the action itself.

#include <libyx/yx_export.h>

#include <cstdint>
#include <functional>
#include <string>

/// What the host does with a chosen entry. The values are fixed by the host interface.
enum class YXMenuItemActionType : int32_t
{
    Run = 0,          ///< run the entry's action
    Rename = 1,       ///< the host renames the object in its object list
    Paste = 2,        ///< the canvas paste: the host supplies the clipboard (and runs the action)
    ExpandAll = 3,    ///< expand every row of the host's object list
    CollapseAll = 4,  ///< collapse every row
    SortByName = 5,   ///< sort the host's object list by name
    SortByType = 6,   ///< by type
    SortByZOrder = 7, ///< by z-order
};

/// The colour swatch shown beside an entry.
enum class YXMenuColorIndex : int32_t
{
    None = 0,
    Red = 1,
    Orange = 2,
    Yellow = 3,
    Green = 4,
    Blue = 5,
    Purple = 6,
};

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
