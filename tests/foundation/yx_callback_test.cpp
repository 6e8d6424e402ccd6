/*
 * Exercises YXCallback as a value: a table runs one small and one heap-held callable through call,
 * copy, move, assign and reset, then empty sources and reference arguments get a test of their
 * own.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <libyx/foundation/yx_callback.h>

namespace
{
// Counts its live copies, so a test sees every copy destroyed (and ASan any double delete).
struct Counted
{
    // Copies of a Counted share this pointer, so its use_count() is the number of live objects in
    // that family.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    std::string text;
    int operator()(int x) const { return x + static_cast<int>(text.size()); }
};
} // namespace

// Small pointer captures live in place, others on the heap; both kinds copy, move and reset like
// std::function.
TEST(YXCallback, HoldsSmallAndLargeCallablesWithStdFunctionValueSemantics)
{
    int base = 10;
    int* basePtr = &base;
    const Counted large{std::make_shared<int>(0), "four"};
    struct Row
    {
        const char* label;
        YXCallback<int(int)> callback;
        int expected;
    };
    // Called with 3, the first row gives 3 + 10 + 10 = 23 and the second 3 plus the length of
    // "four", 7.
    Row rows[] = {
        {"pointer capture in place", [basePtr, &base](int x) { return x + *basePtr + base; }, 23},
        {"string capture on the heap", large, 7},
    };
    for (Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        ASSERT_TRUE(row.callback);
        EXPECT_EQ(row.callback(3), row.expected);
        YXCallback<int(int)> copy = row.callback;
        EXPECT_EQ(copy(3), row.expected);
        YXCallback<int(int)> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(moved(3), row.expected);
        moved = row.callback;
        moved = nullptr;
        EXPECT_TRUE(moved == nullptr);
        EXPECT_EQ(row.callback(3), row.expected) << "the original is independent of its copies";
    }
    // The two owners are large itself and the copy in the second row; copy and moved died with
    // their round.
    EXPECT_EQ(large.alive.use_count(), 2) << "only the row's copy is still alive";
}

TEST(YXCallback, EmptySourcesMakeAnEmptyCallbackAndCallingOneThrows)
{
    YXCallback<void()> callback = [] {};
    ASSERT_TRUE(callback);
    // An empty std::function is still an object, so the callback must look inside it rather than
    // wrap it.
    callback = std::function<void()>();
    EXPECT_FALSE(callback);
    void (*nothing)() = nullptr;
    callback = nothing;
    EXPECT_FALSE(callback);
    EXPECT_THROW(callback(), std::bad_function_call);
}

TEST(YXCallback, ReferenceArgumentsReachTheCallable)
{
    YXCallback<bool(int, int&)> callback = [](int step, int& value)
    {
        value += step;
        return value > 5;
    };
    int value = 4;
    EXPECT_TRUE(callback(2, value));
    EXPECT_EQ(value, 6);
}
