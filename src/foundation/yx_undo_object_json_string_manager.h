#pragma once

// The workspace-wide store of undo snapshots: pending old states of open brackets, and the undo and
// redo stacks of finished steps.

#include <libyx/yx_export.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <libyx/foundation/yx_undo_types.h>

class RJJsonObject;
class RJJsonObjectFactory;
class RJObject;

/// Identifies one finished undo step in the store, so that the step's closures replay their own entry.
using YXUndoItemId = std::uint64_t;

/// One finished step: its use case, the strings of the state before and after it.
struct YXUndoObjectJsonItem
{
    YXUndoCustomUseCase useCase = YXUndoCustomUseCase::None;
    std::vector<std::string*> oldJsonStrings;
    std::vector<std::string*> newJsonStrings;
    YXUndoItemId id = 0;
};

/// The workspace-wide store of undo snapshots: the old state of brackets still open ("pending", keyed by
/// use case and the exact list of objects, in order), the undo stack and the redo stack of finished steps
/// (last element on top). Every string it holds is a heap string it owns; a string is freed when its step
/// is dropped from the redo stack by a new registration, when its pending entry is replaced or cleared,
/// or when everything is cleared. The stacks have no depth limit. It never calls the host.
class YX_EXPORT YXUndoObjectJsonStringManager
{
public:
    using PendingKey = std::pair<YXUndoCustomUseCase, std::vector<RJObject*>>;
    using PendingItemMap = std::map<PendingKey, std::vector<std::string*>>;
    using UndoJsonStrings = std::pair<YXUndoCustomUseCase, std::vector<std::string*>>;

    YXUndoObjectJsonStringManager() = default;
    YXUndoObjectJsonStringManager(const YXUndoObjectJsonStringManager&) = delete;
    YXUndoObjectJsonStringManager& operator=(const YXUndoObjectJsonStringManager&) = delete;
    /// Frees every string.
    virtual ~YXUndoObjectJsonStringManager();

    /// The factory that recreates the objects a snapshot names when it is replayed (owned by the
    /// caller). This store knows only the framework's own types; the workspace's knows every library
    /// class.
    virtual std::unique_ptr<RJJsonObjectFactory> createObjectFactory() const;

    /// One new heap string per object, in order, holding the object's member-wise JSON. The caller owns
    /// them.
    static std::vector<std::string*> constructJsonStrings(const std::vector<RJObject*>& objects);

    /// Whether an old state is pending for the key. Asserts that `objects` is not empty.
    bool hasMarkedOldJsonStrings(YXUndoCustomUseCase useCase, const std::vector<RJObject*>& objects) const;

    /// Takes the whole-object JSON of the objects as the pending old state of use case None.
    void markOldJsonStrings(const std::vector<RJObject*>& objects);
    /// Stores `jsonStrings` (the store takes them over) as the pending old state of the key, freeing the
    /// strings of an entry it replaces. Asserts that neither list is empty.
    void markOldJsonStrings(YXUndoCustomUseCase useCase, const std::vector<RJObject*>& objects,
                            const std::vector<std::string*>& jsonStrings);

    /// Takes the whole-object JSON of the objects as the new state and finishes the step of use case None.
    YXUndoItemId registerUndoJsonStrings(const std::vector<RJObject*>& objects, YXUndoItemId id = 0);
    /// Finishes a step: the pending old strings of the key and `jsonStrings` (taken over) become an item on
    /// top of the undo stack, the pending entry goes, and the whole redo stack is freed. `id` is the item's
    /// identifier (from `reserveUndoItemId`; 0 makes a new one). Returns the identifier. Asserts that
    /// neither list is empty, that the key is pending and that both states have as many strings.
    YXUndoItemId registerUndoJsonStrings(YXUndoCustomUseCase useCase, const std::vector<RJObject*>& objects,
                                         const std::vector<std::string*>& jsonStrings, YXUndoItemId id = 0);

    /// A new identifier for a step about to be registered.
    YXUndoItemId reserveUndoItemId() { return ++m_lastItemId; }

    /// A copy of the pending strings of the key (still owned by the store), or an empty list.
    std::vector<std::string*> obtainPendingJsonStrings(YXUndoCustomUseCase useCase,
                                                       const std::vector<RJObject*>& objects) const;

    /// Moves the top undo item onto the redo stack and returns its use case and old strings; (None, {})
    /// when the undo stack is empty. The strings stay owned by the store.
    UndoJsonStrings obtainUndoJsonStrings();
    /// Moves the top redo item onto the undo stack and returns its use case and new strings; (None, {})
    /// when the redo stack is empty.
    UndoJsonStrings obtainRedoJsonStrings();

    /// Like `obtainUndoJsonStrings`, for the item `id` wherever it lies on the undo stack. False, with
    /// nothing moved, when the item is not on the undo stack (already undone, or freed).
    bool obtainUndoJsonStrings(YXUndoItemId id, UndoJsonStrings& result);
    /// Like `obtainRedoJsonStrings`, for the item `id` wherever it lies on the redo stack.
    bool obtainRedoJsonStrings(YXUndoItemId id, UndoJsonStrings& result);

    /// Removes the item `id` from the undo stack and frees its strings; false when it is not there.
    bool withdrawUndoJsonStrings(YXUndoItemId id);

    /// Frees the pending strings of the key and forgets the entry; nothing when there is none.
    void clearOldJsonStrings(YXUndoCustomUseCase useCase, const std::vector<RJObject*>& objects);
    /// Removes the pending entry of `key` (when present), deleting its strings first with `freeStrings`.
    void clearPendingItem(const PendingKey& key, bool freeStrings);
    /// Frees the strings of every item of both stacks and of every pending entry, and empties all three.
    void clearAllJsonStrings();

    /// The number of items on the undo stack and on the redo stack, and of pending entries.
    std::size_t obtainUndoItemCount() const { return m_undoStack.size(); }
    std::size_t obtainRedoItemCount() const { return m_redoStack.size(); }
    std::size_t obtainPendingItemCount() const { return m_pendingItemMap.size(); }

    /// Deletes every string of the list and empties it.
    static void freeJsonStringStack(std::vector<std::string*>& jsonStrings);
    /// Frees the old and the new strings of one item.
    static void freeUndoObjectJsonItem(YXUndoObjectJsonItem& item);
    /// Frees both lists of every item, then empties the vector.
    static void freeUndoObjectJsonItemStack(std::vector<YXUndoObjectJsonItem>& stack);
    /// Frees the list of every entry, then empties the map.
    static void freeUndoObjectJsonPendingItemMap(PendingItemMap& pendingItemMap);

private:
    std::vector<YXUndoObjectJsonItem> m_undoStack;
    std::vector<YXUndoObjectJsonItem> m_redoStack;
    PendingItemMap m_pendingItemMap;
    YXUndoItemId m_lastItemId = 0;
};
