/*
 * Keeps undo steps as lists of heap strings and hands the bare pointers between a pending map, an
 * undo stack and a redo stack. A step starts when its old strings are marked, becomes an undo item
 * when the new strings are registered under the same key, and then changes stacks with each undo
 * or redo. Marking has to come before registering. Copying or moving a list never copies a string,
 * so between calls a pointer must sit in just one of the three containers, or it would be deleted
 * twice.
 */
#include <libyx/foundation/yx_undo_object_json_string_manager.h>

#include <algorithm>

#include <bh/bh_assert.h>
#include <rj/rj_json_object_factory.h>
#include <rj/rj_object.h>

namespace
{
// Finds the item `id` in a stack, searching from the top, where it normally is.
std::vector<YXUndoObjectJsonItem>::iterator findItem(std::vector<YXUndoObjectJsonItem>& stack,
                                                     YXUndoItemId id)
{
    auto found = std::find_if(stack.rbegin(), stack.rend(),
                              [id](const YXUndoObjectJsonItem& item) { return item.id == id; });
    // base() of a reverse iterator lies one element past the one it refers to, so it is stepped
    // back. With three items and a hit on the last, base() is end() and the result is index 2.
    return found == stack.rend() ? stack.end() : std::prev(found.base());
}

// Moves the item `id` from one stack to the top of the other; result := its use case and its strings named
// by `strings` (the old ones when undone, the new ones when redone). False, nothing moved, without the item.
bool moveItem(std::vector<YXUndoObjectJsonItem>& from, std::vector<YXUndoObjectJsonItem>& to, YXUndoItemId id,
              std::vector<std::string*> YXUndoObjectJsonItem::*strings,
              YXUndoObjectJsonStringManager::UndoJsonStrings& result)
{
    auto iter = findItem(from, id);
    if (iter == from.end())
        return false;
    // The result has to be filled before the move below, which leaves the item's lists
    // unspecified. Only pointers are copied, so the result is usable only until the store frees
    // this item.
    result = YXUndoObjectJsonStringManager::UndoJsonStrings(iter->useCase, (*iter).*strings);
    to.push_back(std::move(*iter));
    // The push went to the other vector, so iter is still valid. Erasing drops the moved-from item
    // and deletes no string, as its lists hold plain pointers.
    from.erase(iter);
    return true;
}
} // namespace

std::unique_ptr<RJJsonObjectFactory> YXUndoObjectJsonStringManager::createObjectFactory() const
{
    return std::make_unique<RJJsonObjectFactory>();
}

YXUndoObjectJsonStringManager::~YXUndoObjectJsonStringManager()
{
    clearAllJsonStrings();
}

std::vector<std::string*>
YXUndoObjectJsonStringManager::constructJsonStrings(const std::vector<RJObject*>& objects)
{
    std::vector<std::string*> jsonStrings;
    jsonStrings.reserve(objects.size());
    for (RJObject* object : objects)
    {
        jsonStrings.push_back(new std::string(object->obtainJsonString()));
    }
    return jsonStrings;
}

bool YXUndoObjectJsonStringManager::hasMarkedOldJsonStrings(YXUndoCustomUseCase useCase,
                                                            const std::vector<RJObject*>& objects) const
{
    bhAssert(!objects.empty());
    // Keys compare the object pointers in list order, so a mark made for {a, b} is not found with
    // {b, a}.
    return m_pendingItemMap.count(PendingKey(useCase, objects)) != 0;
}

void YXUndoObjectJsonStringManager::markOldJsonStrings(const std::vector<RJObject*>& objects)
{
    markOldJsonStrings(YXUndoCustomUseCase::None, objects, constructJsonStrings(objects));
}

void YXUndoObjectJsonStringManager::markOldJsonStrings(YXUndoCustomUseCase useCase,
                                                       const std::vector<RJObject*>& objects,
                                                       const std::vector<std::string*>& jsonStrings)
{
    bhAssert(!objects.empty());
    bhAssert(!jsonStrings.empty());
    PendingKey key(useCase, objects);
    // emplace leaves an existing entry as it is, so without this removal a second mark would keep
    // the old snapshot and the new strings would have no owner.
    clearPendingItem(key, true);
    m_pendingItemMap.emplace(std::move(key), jsonStrings);
}

YXUndoItemId YXUndoObjectJsonStringManager::registerUndoJsonStrings(const std::vector<RJObject*>& objects,
                                                                    YXUndoItemId id)
{
    return registerUndoJsonStrings(YXUndoCustomUseCase::None, objects, constructJsonStrings(objects), id);
}

YXUndoItemId YXUndoObjectJsonStringManager::registerUndoJsonStrings(
    YXUndoCustomUseCase useCase, const std::vector<RJObject*>& objects,
    const std::vector<std::string*>& jsonStrings, YXUndoItemId id)
{
    bhAssert(!objects.empty());
    bhAssert(!jsonStrings.empty());
    auto iter = m_pendingItemMap.find(PendingKey(useCase, objects));
    bhAssert(iter != this->m_pendingItemMap.end());
    bhAssert(iter->second.size() == jsonStrings.size());

    YXUndoObjectJsonItem item;
    item.useCase = useCase;
    item.oldJsonStrings = iter->second;
    item.newJsonStrings = jsonStrings;
    // Reserved identifiers start at 1, so 0 is free to mean that the caller brought none.
    item.id = id != 0 ? id : reserveUndoItemId();
    m_undoStack.push_back(std::move(item));
    // The item owns the old strings now.
    m_pendingItemMap.erase(iter);
    // The undone steps led on from a state that this new step has changed, so they can no longer
    // be replayed on top of it.
    freeUndoObjectJsonItemStack(m_redoStack);
    return m_undoStack.back().id;
}

std::vector<std::string*>
YXUndoObjectJsonStringManager::obtainPendingJsonStrings(YXUndoCustomUseCase useCase,
                                                        const std::vector<RJObject*>& objects) const
{
    auto iter = m_pendingItemMap.find(PendingKey(useCase, objects));
    if (iter == m_pendingItemMap.end())
    {
        return {};
    }
    return iter->second;
}

YXUndoObjectJsonStringManager::UndoJsonStrings YXUndoObjectJsonStringManager::obtainUndoJsonStrings()
{
    UndoJsonStrings result(YXUndoCustomUseCase::None, {});
    if (!m_undoStack.empty())
    {
        // The identifier is passed by value, so it stays usable after the item it came from is
        // erased.
        obtainUndoJsonStrings(m_undoStack.back().id, result);
    }
    return result;
}

YXUndoObjectJsonStringManager::UndoJsonStrings YXUndoObjectJsonStringManager::obtainRedoJsonStrings()
{
    UndoJsonStrings result(YXUndoCustomUseCase::None, {});
    if (!m_redoStack.empty())
    {
        obtainRedoJsonStrings(m_redoStack.back().id, result);
    }
    return result;
}

bool YXUndoObjectJsonStringManager::obtainUndoJsonStrings(YXUndoItemId id, UndoJsonStrings& result)
{
    return moveItem(m_undoStack, m_redoStack, id, &YXUndoObjectJsonItem::oldJsonStrings, result);
}

bool YXUndoObjectJsonStringManager::obtainRedoJsonStrings(YXUndoItemId id, UndoJsonStrings& result)
{
    return moveItem(m_redoStack, m_undoStack, id, &YXUndoObjectJsonItem::newJsonStrings, result);
}

bool YXUndoObjectJsonStringManager::withdrawUndoJsonStrings(YXUndoItemId id)
{
    auto iter = findItem(m_undoStack, id);
    if (iter == m_undoStack.end())
    {
        return false;
    }
    // Erasing an item destroys only its pointers, so the strings must be deleted first.
    freeUndoObjectJsonItem(*iter);
    m_undoStack.erase(iter);
    return true;
}

void YXUndoObjectJsonStringManager::clearOldJsonStrings(YXUndoCustomUseCase useCase,
                                                        const std::vector<RJObject*>& objects)
{
    clearPendingItem(PendingKey(useCase, objects), true);
}

void YXUndoObjectJsonStringManager::clearPendingItem(const PendingKey& key, bool freeStrings)
{
    auto iter = m_pendingItemMap.find(key);
    if (iter == m_pendingItemMap.end())
    {
        return;
    }
    // Without freeStrings the entry goes but its strings stay alive, so something else must
    // already hold the pointers.
    if (freeStrings)
    {
        freeJsonStringStack(iter->second);
    }
    m_pendingItemMap.erase(iter);
}

// m_lastItemId is not reset, so reserveUndoItemId does not hand out the identifier of a cleared
// step again.
void YXUndoObjectJsonStringManager::clearAllJsonStrings()
{
    freeUndoObjectJsonItemStack(m_undoStack);
    freeUndoObjectJsonItemStack(m_redoStack);
    freeUndoObjectJsonPendingItemMap(m_pendingItemMap);
}

void YXUndoObjectJsonStringManager::freeJsonStringStack(std::vector<std::string*>& jsonStrings)
{
    for (std::string* jsonString : jsonStrings)
    {
        delete jsonString;
    }
    // Emptying the list keeps a later call from deleting the same pointers again.
    jsonStrings.clear();
}

void YXUndoObjectJsonStringManager::freeUndoObjectJsonItem(YXUndoObjectJsonItem& item)
{
    freeJsonStringStack(item.oldJsonStrings);
    freeJsonStringStack(item.newJsonStrings);
}

void YXUndoObjectJsonStringManager::freeUndoObjectJsonItemStack(std::vector<YXUndoObjectJsonItem>& stack)
{
    for (YXUndoObjectJsonItem& item : stack)
    {
        freeUndoObjectJsonItem(item);
    }
    stack.clear();
}

void YXUndoObjectJsonStringManager::freeUndoObjectJsonPendingItemMap(PendingItemMap& pendingItemMap)
{
    for (auto& entry : pendingItemMap)
    {
        freeJsonStringStack(entry.second);
    }
    pendingItemMap.clear();
}
