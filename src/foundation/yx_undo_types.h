#pragma once

// The value types of the undo bracket: the snapshot use cases and the replay actions an undo object
// gives the bracket.

#include <functional>
#include <string>
#include <unordered_set>

/// The kind of an undo snapshot. None is the whole-object member-wise JSON of each undo object; the
/// others are custom documents that the object writes itself. There is no value 3.
enum class YXUndoCustomUseCase : int
{
    None = 0,
    ObjectState = 1,
    Property = 2,
    /// Objects saved with another object's property step (a group's members with its size).
    RelatedObject = 3,
    GroupMember = 4,
};

/// The direction in which a snapshot is replayed.
enum class YXUndoEvent : int
{
    Undo = 0,
    Redo = 1,
    Cancel = 2,
};

/// Receives one finished undo step: the two closures, the step's name and the affected objects.
/// Returns whether the step was handed on to the host; a step that was not is withdrawn from the
/// workspace's stacks again, so that they hold only what the host can still run.
using YXUndoHandler =
    std::function<bool(std::function<void()> undo, std::function<void()> redo, const std::string& actionName,
                       const std::unordered_set<void*>& subjects)>;
