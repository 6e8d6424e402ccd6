/*
 * Checks the enum name helper, the lock and string localisation. The enum tests turn
 * comma-separated text into positions and look values up in both directions. The lock tests run
 * real threads and synchronise with atomics, yields and join instead of sleeps. The localisation
 * test changes state that outlives it, so it must end by putting the empty table back.
 */
#include <rj/rj.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
TEST(RJEnum, SplitStringTrimsAndKeepsPositions)
{
    struct Case
    {
        const char* label;
        const char* text;
        std::vector<std::string> names;
    };
    // A position is a value, so an empty piece has to count: in "A,,C" the C stays 2 instead of
    // sliding to 1. Blank text gives no names at all, not one empty name.
    const Case cases[] = {
        {"spaces", "Top, Bottom, Left", {"Top", "Bottom", "Left"}},
        {"no spaces", "A,B", {"A", "B"}},
        {"tabs and padding", "  A \t,\tB  ", {"A", "B"}},
        {"empty piece keeps its slot", "A,,C", {"A", "", "C"}},
        {"single", "Only", {"Only"}},
        {"empty text", "", {}},
        {"blank text", "   ", {}},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(RJEnum::splitString(row.text), row.names);
    }
}

TEST(RJEnum, MapLooksUpBothWays)
{
    const RJEnum::RJEnumMap map(rjPositionNames());
    EXPECT_EQ(map.size(), 7u);
    for (int value = 0; value < 7; ++value)
    {
        int back = -1;
        ASSERT_TRUE(map.getValue(map.getName(value), back));
        EXPECT_EQ(back, value);
    }
    EXPECT_EQ(map.getName(4), "Center");
    EXPECT_EQ(map.getValueOr("BottomRight", -1), static_cast<int>(RJPosition::BottomRight));
    // A failed lookup must leave the output argument alone, so 42 has to survive it.
    int untouched = 42;
    EXPECT_FALSE(map.getValue("center", untouched)); // case matters
    EXPECT_EQ(untouched, 42);
    EXPECT_EQ(map.getName(7), "");
    EXPECT_EQ(map.getName(-1), "");
    EXPECT_FALSE(map.containsName(""));

    const RJEnum::RJEnumMap repeated("A, B, A");
    EXPECT_EQ(repeated.getValueOr("A", -1), 0); // the first occurrence wins
}

TEST(RJLock, IsRecursiveAndHeldUntilTheLastUnlock)
{
    rjLock();
    rjLock(); // the same thread may take it again
    std::atomic<bool> asking{false};
    std::atomic<bool> otherGotIt{false};
    std::thread other(
        [&]
        {
            asking = true;
            rjLock();
            otherGotIt = true;
            rjUnlock();
        });
    // No wall-clock wait: the other thread is known to be on its way to the lock, and gets many chances.
    while (!asking)
        std::this_thread::yield();
    // The tries are bounded because the flag must stay false here; a slow thread can hide a broken
    // lock but cannot fail a working one.
    for (int i = 0; i < 1000 && !otherGotIt; ++i)
        std::this_thread::yield();
    EXPECT_FALSE(otherGotIt);
    rjUnlock();
    for (int i = 0; i < 1000 && !otherGotIt; ++i)
        std::this_thread::yield();
    EXPECT_FALSE(otherGotIt) << "one unlock of two still holds the lock";
    // This has to come before join, or both threads would wait for each other.
    rjUnlock();
    other.join();
    EXPECT_TRUE(otherGotIt);
}

TEST(RJLock, SerialisesReadModifyWriteAcrossThreads)
{
    // A plain counter updated in two steps with a yield between them: without exclusion updates are lost.
    int counter = 0;
    auto work = [&counter]
    {
        for (int i = 0; i < 2000; ++i)
        {
            // Held for one pass, yield included. Without it both threads could read 5 and both
            // write 6, losing an addition.
            RJLockGuard guard;
            const int seen = counter;
            std::this_thread::yield();
            counter = seen + 1;
        }
    };
    std::thread a(work);
    std::thread b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 4000);
}

TEST(RJLocalize, IdentityUnlessTheHostInstallsATable)
{
    EXPECT_EQ(rjLocalizeString("Auto layout error"), "Auto layout error");
    rjSetLocalizationTable({{"Object", "Objekt"}});
    EXPECT_EQ(rjLocalizeString("Object"), "Objekt");
    EXPECT_EQ(rjLocalizeString("Unknown"), "Unknown");
    rjSetLocalizationTable({});
    EXPECT_EQ(rjLocalizeString("Object"), "Object");
}
} // namespace
