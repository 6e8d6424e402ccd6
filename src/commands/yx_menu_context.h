#pragma once

// A menu built as data for the host to show: the entries in order and the action to run when the menu
// closes without a choice.

#include <libyx/yx_export.h>

#include <functional>
#include <vector>

struct YXMenuItem;

/// One menu built as data: its entries in display order and the action the host runs when the menu
/// closes without a choice. The context owns its entries; the host only borrows pointers, which stay
/// valid until the next menu is built into the same context.
struct YX_EXPORT YXMenuContext
{
    YXMenuContext() = default;
    ~YXMenuContext();
    YXMenuContext(const YXMenuContext&) = delete;
    YXMenuContext& operator=(const YXMenuContext&) = delete;

    /// Deletes every entry and empties the dismissal action.
    void clear();
    /// Runs the dismissal action of a menu still waiting for its answer, once: it is taken out first, as
    /// it may build another menu into this context. The entries stay.
    void runPendingDismissal();
    /// Makes every entry run nothing, the entries staying for the host to read: a menu still waiting
    /// once the diagram changed under it no longer describes what it was built for.
    void disarm();
    /// Appends an entry and takes ownership of it.
    void addItem(YXMenuItem* item);
    /// Appends a separator ("-", colour 0, not checked, enabled, action type 0, no action) at the level.
    void addSeparator(int level);

    std::vector<YXMenuItem*> items;
    std::function<void()> dismissalAction;
};
