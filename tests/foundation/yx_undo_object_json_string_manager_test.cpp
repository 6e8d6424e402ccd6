/*
 * Exercises a store of JSON texts that back undo steps: a caller marks the old texts under a use
 * case and an ordered object list, then registers the new texts under the same key, which turns
 * the pending entry into an undo step. Steps then go back and forth between undo and redo, either
 * from the top of the stack or by identifier. The helpers build fake object keys, heap texts to
 * hand over, and plain copies to compare. The death tests at the end pin the assertions that guard
 * marking and registering.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <libyx/foundation/yx_undo_object_json_string_manager.h>

namespace
{
using Store = YXUndoObjectJsonStringManager;
constexpr YXUndoCustomUseCase kProperty = YXUndoCustomUseCase::Property;

// The store only keys on object pointers in these tests; it never dereferences them in the forms used.
RJObject* fakeObject(int n)
{
    // Static storage gives each index one stable address, so fakeObject(0) equals fakeObject(0) in
    // a later vector and differs from fakeObject(1). The index must stay within 0 to 7.
    static char storage[8];
    return reinterpret_cast<RJObject*>(&storage[n]);
}

// The strings come from new and nothing here deletes them: a call that receives them takes them
// over, as the leak check in the clearing test relies on.
std::vector<std::string*> texts(std::initializer_list<const char*> values)
{
    std::vector<std::string*> result;
    for (const char* value : values)
    {
        result.push_back(new std::string(value));
    }
    return result;
}

// Copies the texts so that results compare by content, not by address. The pointers are neither
// freed nor taken.
std::vector<std::string> values(const std::vector<std::string*>& strings)
{
    std::vector<std::string> result;
    for (const std::string* s : strings)
    {
        result.push_back(*s);
    }
    return result;
}

using Strings = std::vector<std::string>;
} // namespace

TEST(YXUndoObjectJsonStringManagerTest, MarkingAgainReplacesThePendingStrings)
{
    Store store;
    const std::vector<RJObject*> a = {fakeObject(0)};
    store.markOldJsonStrings(kProperty, a, texts({"first"}));
    store.markOldJsonStrings(kProperty, a, texts({"second"}));
    EXPECT_EQ(values(store.obtainPendingJsonStrings(kProperty, a)), Strings{"second"});
    // Two marks under one key still count as one pending entry.
    EXPECT_EQ(store.obtainPendingItemCount(), 1u);
    // Another use case or another object order is another key.
    EXPECT_FALSE(store.hasMarkedOldJsonStrings(YXUndoCustomUseCase::ObjectState, a));
    EXPECT_TRUE(store.obtainPendingJsonStrings(YXUndoCustomUseCase::ObjectState, a).empty());
    // The object list is compared in order, so {0, 1} and {1, 0} are two keys although they name
    // the same objects.
    const std::vector<RJObject*> ab = {fakeObject(0), fakeObject(1)};
    const std::vector<RJObject*> ba = {fakeObject(1), fakeObject(0)};
    store.markOldJsonStrings(kProperty, ab, texts({"ab-0", "ab-1"}));
    EXPECT_TRUE(store.hasMarkedOldJsonStrings(kProperty, ab));
    EXPECT_FALSE(store.hasMarkedOldJsonStrings(kProperty, ba));
    EXPECT_TRUE(store.obtainPendingJsonStrings(kProperty, ba).empty());
}

TEST(YXUndoObjectJsonStringManagerTest, UndoAndRedoTakeTheTopItemInStackOrder)
{
    Store store;
    const std::vector<RJObject*> a = {fakeObject(0)};
    const std::vector<RJObject*> b = {fakeObject(1)};
    store.markOldJsonStrings(kProperty, a, texts({"a-old"}));
    store.registerUndoJsonStrings(kProperty, a, texts({"a-new"}));
    store.markOldJsonStrings(YXUndoCustomUseCase::ObjectState, b, texts({"b-old"}));
    store.registerUndoJsonStrings(YXUndoCustomUseCase::ObjectState, b, texts({"b-new"}));
    // Registering uses up the pending entry of its key, so two marks followed by two registrations
    // leave none.
    EXPECT_EQ(store.obtainPendingItemCount(), 0u);

    // The step of b was registered last and so comes out first. Undo hands out the marked texts,
    // redo the registered ones.
    auto undo1 = store.obtainUndoJsonStrings();
    EXPECT_EQ(undo1.first, YXUndoCustomUseCase::ObjectState);
    EXPECT_EQ(values(undo1.second), Strings{"b-old"});
    auto undo2 = store.obtainUndoJsonStrings();
    EXPECT_EQ(undo2.first, kProperty);
    EXPECT_EQ(values(undo2.second), Strings{"a-old"});
    // With both steps undone, a further call answers the None use case and no strings instead of
    // asserting.
    auto none = store.obtainUndoJsonStrings();
    EXPECT_EQ(none.first, YXUndoCustomUseCase::None);
    EXPECT_TRUE(none.second.empty());

    // Redo runs in the reverse order of undo: a was undone last, so it is redone first.
    EXPECT_EQ(values(store.obtainRedoJsonStrings().second), Strings{"a-new"});
    EXPECT_EQ(values(store.obtainRedoJsonStrings().second), Strings{"b-new"});
    EXPECT_TRUE(store.obtainRedoJsonStrings().second.empty());
    // A step can be undone again after its redo: the strings never move.
    EXPECT_EQ(values(store.obtainUndoJsonStrings().second), Strings{"b-old"});
}

TEST(YXUndoObjectJsonStringManagerTest, ANewStepDropsEverythingThatCouldBeRedone)
{
    Store store;
    const std::vector<RJObject*> a = {fakeObject(0)};
    YXUndoItemId first = 0;
    store.markOldJsonStrings(kProperty, a, texts({"1-old"}));
    first = store.registerUndoJsonStrings(kProperty, a, texts({"1-new"}));
    // Puts the first step on the redo side, so that the next registration has something to drop.
    store.obtainUndoJsonStrings();
    ASSERT_EQ(store.obtainRedoItemCount(), 1u);

    store.markOldJsonStrings(kProperty, a, texts({"2-old"}));
    store.registerUndoJsonStrings(kProperty, a, texts({"2-new"}));
    EXPECT_EQ(store.obtainRedoItemCount(), 0u);
    EXPECT_TRUE(store.obtainRedoJsonStrings().second.empty());
    Store::UndoJsonStrings result;
    // Looking up by identifier must fail as well, not just the count: the dropped step may not
    // stay reachable through its old id.
    EXPECT_FALSE(store.obtainRedoJsonStrings(first, result)) << "the dropped step's entry is gone";
}

TEST(YXUndoObjectJsonStringManagerTest, PendingEntriesOfDifferentKeysAreIndependent)
{
    Store store;
    const std::vector<RJObject*> ab = {fakeObject(0), fakeObject(1)};
    const std::vector<RJObject*> ba = {fakeObject(1), fakeObject(0)};
    store.markOldJsonStrings(kProperty, ab, texts({"ab-0", "ab-1"}));
    store.markOldJsonStrings(kProperty, ba, texts({"ba-0", "ba-1"}));
    // Uses up the entry of ab alone; ba keeps its own texts though it holds the same objects.
    store.registerUndoJsonStrings(kProperty, ab, texts({"n0", "n1"}));
    EXPECT_EQ(values(store.obtainPendingJsonStrings(kProperty, ba)), (Strings{"ba-0", "ba-1"}));
    store.clearOldJsonStrings(kProperty, ba);
    EXPECT_EQ(store.obtainPendingItemCount(), 0u);
    // Clearing a key that has no pending entry any more must do nothing.
    store.clearOldJsonStrings(kProperty, ba);
}

TEST(YXUndoObjectJsonStringManagerTest, ItemsAreFoundByTheirOwnIdentifier)
{
    Store store;
    const std::vector<RJObject*> a = {fakeObject(0)};
    const std::vector<RJObject*> b = {fakeObject(1)};
    store.markOldJsonStrings(kProperty, a, texts({"a-old"}));
    YXUndoItemId stepA = store.registerUndoJsonStrings(kProperty, a, texts({"a-new"}));
    store.markOldJsonStrings(kProperty, b, texts({"b-old"}));
    // This step gets an identifier reserved beforehand, while stepA got its own from the store.
    // Both ways must give distinct ids.
    YXUndoItemId stepB =
        store.registerUndoJsonStrings(kProperty, b, texts({"b-new"}), store.reserveUndoItemId());
    EXPECT_NE(stepA, stepB);

    // Out of stack order: the older step replays its own strings.
    Store::UndoJsonStrings result;
    // stepB lies above stepA, yet the id reaches past it. The following undo without an id then
    // still finds stepB on top.
    ASSERT_TRUE(store.obtainUndoJsonStrings(stepA, result));
    EXPECT_EQ(values(result.second), Strings{"a-old"});
    EXPECT_FALSE(store.obtainUndoJsonStrings(stepA, result)) << "undone already";
    EXPECT_EQ(values(store.obtainUndoJsonStrings().second), Strings{"b-old"});
    ASSERT_TRUE(store.obtainRedoJsonStrings(stepA, result));
    EXPECT_EQ(values(result.second), Strings{"a-new"});

    // At this point stepA has been redone and stepB is still undone, so withdrawing stepA empties
    // the undo side and leaves one redo item.
    EXPECT_TRUE(store.withdrawUndoJsonStrings(stepA));
    EXPECT_FALSE(store.withdrawUndoJsonStrings(stepA));
    EXPECT_EQ(store.obtainUndoItemCount(), 0u);
    EXPECT_EQ(store.obtainRedoItemCount(), 1u);
}

TEST(YXUndoObjectJsonStringManagerTest, ClearingAllFreesEveryString)
{
    Store store;
    const std::vector<RJObject*> a = {fakeObject(0)};
    store.markOldJsonStrings(kProperty, a, texts({"1"}));
    store.registerUndoJsonStrings(kProperty, a, texts({"2"}));
    store.markOldJsonStrings(kProperty, a, texts({"3"}));
    store.registerUndoJsonStrings(kProperty, a, texts({"4"}));
    // Leaves strings in all three places before the clear: "1" and "2" in an undo step, "3" and
    // "4" in a redo step, and "5" pending.
    store.obtainUndoJsonStrings();
    store.markOldJsonStrings(kProperty, a, texts({"5"}));
    store.clearAllJsonStrings();
    EXPECT_EQ(store.obtainUndoItemCount() + store.obtainRedoItemCount() + store.obtainPendingItemCount(), 0u);
    // The leak checker of the sanitized run confirms nothing is left.
}

// Each block runs in a child process, so its abort leaves this test going. The expected messages
// are regular expressions, hence the escaped parentheses.
TEST(YXUndoObjectJsonStringManagerDeathTest, BrokenRegistrationsAssert)
{
    const std::vector<RJObject*> ab = {fakeObject(0), fakeObject(1)};
    const std::vector<RJObject*> ba = {fakeObject(1), fakeObject(0)};
    EXPECT_DEATH(
        {
            Store store;
            store.markOldJsonStrings(kProperty, ab, texts({"0", "1"}));
            store.registerUndoJsonStrings(kProperty, ba, texts({"0", "1"}));
        },
        "iter != this->m_pendingItemMap.end\\(\\)");
    // Two old texts against one new one: a step needs as many new texts as were marked.
    EXPECT_DEATH(
        {
            Store store;
            store.markOldJsonStrings(kProperty, ab, texts({"0", "1"}));
            store.registerUndoJsonStrings(kProperty, ab, texts({"0"}));
        },
        "iter->second.size\\(\\) == jsonStrings.size\\(\\)");
    // An empty object list is refused when marking, before any entry exists.
    EXPECT_DEATH(
        {
            Store store;
            store.markOldJsonStrings(kProperty, {}, texts({"0"}));
        },
        "!objects.empty\\(\\)");
}
