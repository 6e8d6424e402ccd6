#pragma once

// The undo bracket of everything whose edits can be undone: snapshots before and after an edit, and
// the undo and redo closures handed to the host.

#include <libyx/yx_export.h>

#include <atomic>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <libyx/foundation/yx_undo_object_json_string_manager.h>
#include <libyx/foundation/yx_undo_types.h>

class RJDiagram;
class RJObject;
class YXUndoObjectJsonReader;
class YXUndoObjectJsonWriter;

/// The undo bracket of everything whose edits can be undone (every diagram object, the diagram).
///
/// `markUndoBegin` writes the old state of `obtainUndoObjects()` into the workspace's snapshot store;
/// `markUndoEnd` writes the new state, makes the step and hands one undo and one redo closure, with the
/// affected objects, to the installed undo handler under the name "Object Action". `markUndoCancel` rolls
/// the objects back to the old state and registers nothing. A nested `markUndoBegin` does not count: the
/// first `markUndoEnd` after an opening closes the bracket.
///
/// Use case None snapshots are the whole-object member-wise JSON of the undo objects; the other use cases
/// are documents that `constructUndoObjectJson` writes and `obtainUndoCustomUseCaseAction` replays.
///
/// Each closure pair replays the store entry of its own step; that is the top entry whenever the host runs
/// its undo manager in order. A closure whose entry is gone (undone already, or dropped from the redo side
/// by a newer step) does nothing. A step that the handler does not hand on to the host (no handler, or the
/// handler answers false) is not kept on the stacks, which stay as they were.
///
/// The closures capture the object: an object that may still be the target of an undo step must stay
/// alive while the workspace lives (removed objects go to the workspace's garbage bin).
class YX_EXPORT YXUndoObject
{
public:
    /// Replays whole-object strings (use case None), one per undo object, in the order of
    /// `obtainUndoObjects()`.
    using UndoJsonStringAction = std::function<void(YXUndoEvent, const std::vector<std::string*>&)>;
    /// Replays custom documents of a use case other than None.
    using UndoCustomUseCaseAction =
        std::function<void(YXUndoEvent, YXUndoCustomUseCase, YXUndoObjectJsonReader&)>;
    /// Called when a bracket opens (first) and when it closes or is cancelled (second).
    using UpdateNotifyHandler = std::pair<std::function<void()>, std::function<void()>>;

    YXUndoObject() = default;
    YXUndoObject(const YXUndoObject&) = delete;
    YXUndoObject& operator=(const YXUndoObject&) = delete;
    virtual ~YXUndoObject() = default;

    /// The diagram that shows the object (null when none); repainted after a reload.
    virtual RJDiagram* obtainUndoDiagram() = 0;
    /// The objects whose snapshots a bracket takes; with the use case it keys the pending snapshot. Never
    /// empty.
    virtual std::vector<RJObject*> obtainUndoObjects() = 0;
    /// The affected objects handed to the host with a step of `useCase`.
    virtual std::unordered_set<void*> obtainUndoSubjects(YXUndoCustomUseCase useCase) = 0;
    /// Replays whole-object strings.
    virtual UndoJsonStringAction obtainUndoJsonStringAction() = 0;
    /// Replays custom documents; empty here.
    virtual UndoCustomUseCaseAction obtainUndoCustomUseCaseAction();
    /// Writes the custom snapshot documents of the object for `useCase`; asserts here.
    virtual void constructUndoObjectJson(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer);
    /// Runs the replay of a step's snapshot it is given, with what it restores around it.
    using UndoReplayWrap = std::function<void(const std::function<void()>& replay)>;
    /// The wraps of the undo and of the redo of the step `markUndoEnd` is closing (either may be empty):
    /// state the snapshot does not hold. Asked once per step, after its new state is taken; a wrap runs
    /// only when its step's entry is there to replay. None here.
    virtual std::pair<UndoReplayWrap, UndoReplayWrap> obtainUndoReplayWraps(YXUndoCustomUseCase useCase);

    /// Takes the old state early (before a drag starts, say) without opening the bracket: a later
    /// `markUndoBegin` with the same use case keeps it. Always takes a new snapshot.
    virtual void markUndoBeginPrepare(YXUndoCustomUseCase useCase);
    /// Opens the bracket and takes the old state, unless a snapshot of the same use case and objects is
    /// pending already. Does nothing while the bracket is open.
    virtual void markUndoBegin(YXUndoCustomUseCase useCase);
    /// Closes the bracket, takes the new state and registers the step. Nothing on a closed bracket.
    virtual void markUndoEnd();
    /// Closes the bracket and replays the old state with event Cancel; registers nothing and leaves the
    /// undo and redo stacks alone. Nothing on a closed bracket.
    virtual void markUndoCancel();

    /// The snapshot store that receives the snapshots (the workspace's); not owned.
    void setUndoStore(YXUndoObjectJsonStringManager* store) { m_undoStore = store; }
    YXUndoObjectJsonStringManager* getUndoStore() const { return m_undoStore; }
    /// Replaces the handler that receives every registered step.
    void setUndoHandler(YXUndoHandler handler) { m_undoHandler = std::move(handler); }
    /// Replaces both notification callables; asserts that both are set or both empty.
    void setUpdateNotifyHandler(UpdateNotifyHandler handler);

    /// Whether a bracket is open.
    bool isUndoBracketOpen() const { return m_undoLevel.load(std::memory_order_acquire) > 0; }
    /// The use case of the last bracket begun or prepared.
    YXUndoCustomUseCase getCurrentUndoCustomUseCase() const { return m_currentUseCase; }

    /// Hands one named step to the undo handler; an empty name becomes "Object Action". Asserts that both
    /// closures are set. Returns whether the handler handed the step on to the host (false without a
    /// handler).
    bool registerUndoRedo(std::function<void()> undo, std::function<void()> redo,
                          const std::string& actionName, const std::unordered_set<void*>& subjects);

    /// Restores each object from its whole-object string, recreating child objects by class name, and
    /// repaints the old and the new area of each. Asserts a store and as many strings as objects.
    void reloadObjectJsonStrings(std::vector<RJObject*> objects, std::vector<std::string*> jsonStrings);

    // Store operations for the key (current use case, obtainUndoObjects()); each asserts the store.

    /// Takes the old state of `useCase`; without `force` an existing pending snapshot stays.
    void markOldJsonStrings(bool force, YXUndoCustomUseCase useCase);
    /// Takes the new state of `useCase` and finishes the step in the store.
    YXUndoItemId registerUndoJsonStrings(YXUndoCustomUseCase useCase, YXUndoItemId id = 0);
    std::vector<std::string*> obtainPendingJsonStrings();
    /// The top undo item's old strings (the item moves to the redo stack).
    YXUndoObjectJsonStringManager::UndoJsonStrings obtainUndoJsonStrings();
    /// The top redo item's new strings (the item moves to the undo stack).
    YXUndoObjectJsonStringManager::UndoJsonStrings obtainRedoJsonStrings();
    void clearOldJsonStrings();

private:
    YXUndoObjectJsonStringManager& obtainStore();
    // The state of `objects` for `useCase`: whole-object JSON for None, else the documents of
    // constructUndoObjectJson. The caller owns the strings.
    std::vector<std::string*> constructUndoJsonStrings(YXUndoCustomUseCase useCase,
                                                       const std::vector<RJObject*>& objects);
    // Replays the strings of an undo or redo with the matching action.
    void replay(YXUndoEvent event, const YXUndoObjectJsonStringManager::UndoJsonStrings& strings,
                const UndoJsonStringAction& jsonAction, const UndoCustomUseCaseAction& customAction);

    YXUndoObjectJsonStringManager* m_undoStore = nullptr;
    YXUndoHandler m_undoHandler;
    UpdateNotifyHandler m_updateNotifyHandler;
    std::atomic<int> m_undoLevel{0};
    YXUndoCustomUseCase m_currentUseCase = YXUndoCustomUseCase::None;
};
