#pragma once

// Private to the library: the object-state snapshots of the lines an edit of some objects carries along,
// so that the edit's undo and redo give those lines their own state back instead of leaving them to
// follow their ends anew.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <libyx/foundation/yx_diagram_object.h>

/// A line follows an object it is attached to by routing again, and the route it takes need not be the
/// one it had (a connector whose vertices were removed, say): a step that moves or resizes objects takes
/// the state of the lines it carries before and after, and restores it once the objects stand where they
/// belong. A line's state is its object-state undo snapshot (vertices, rectangle, ends by index path, a
/// connector's mode and axis) and the ends its objects keep for it, which the snapshot alone would record
/// anew at the objects' present size.
///
/// The lines are those among the objects or anywhere inside them, those attached to any of these, and
/// those attached to an object a carried line holds (a line pulls an object holding both its ends).
/// Restore a state only while the object tree is as it was when the state was taken: the snapshot names
/// the ends by index path. The lines must outlive the states (removed objects stay in the garbage bin).
class YXAttachedLineStates
{
public:
    /// Finds the lines and takes their state before the edit.
    explicit YXAttachedLineStates(const std::vector<YXDiagramObject*>& objects);

    /// Takes the lines' state after the edit.
    void takeAfter() { m_after = take(); }
    /// Whether there are lines at all.
    bool empty() const { return m_lines.empty(); }
    /// Gives each line its state before, or after, the edit; a line already in that state is left alone.
    /// With `attachedOnly`, the lines among the objects or inside them are left alone too: they move with
    /// their objects.
    void restoreBefore(bool attachedOnly = false) const { restore(m_before, attachedOnly); }
    void restoreAfter(bool attachedOnly = false) const { restore(m_after, attachedOnly); }

private:
    struct State
    {
        std::string snapshot;
        /// The ends each attached object keeps for the line.
        std::vector<std::pair<YXDiagramObject*, YXConnectorEnds>> ends;
    };
    std::vector<State> take() const;
    void restore(const std::vector<State>& states, bool attachedOnly) const;

    std::vector<YXDiagramObject*> m_lines;
    /// Per line, whether it is among the objects or inside them.
    std::vector<bool> m_carried;
    std::vector<State> m_before;
    std::vector<State> m_after;
};

/// Shared by the undo and redo closures of one step.
using YXAttachedLineStatesPtr = std::shared_ptr<YXAttachedLineStates>;
