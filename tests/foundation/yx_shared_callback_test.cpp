#include <libyx/foundation/yx_shared_callback.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace
{
struct Owner
{
    std::string name;
};

using Callback = YXSharedCallback<Owner, std::string(int)>;

// One function for every owner, as a diagram installs it: it tells which owner it served.
const Callback::Shared kShared = [](Owner* owner, int n) { return owner->name + ":" + std::to_string(n); };
} // namespace

TEST(SharedCallbackTest, SharedFunctionServesEachMembersOwnOwner)
{
    Owner a{"a"};
    Owner b{"b"};
    Callback onA;
    Callback onB;
    EXPECT_FALSE(onA);
    onA.share(&kShared, &a);
    onB.share(&kShared, &b);
    ASSERT_TRUE(onA);
    EXPECT_EQ(onA(1), "a:1");
    EXPECT_EQ(onB(2), "b:2");

    // A copy keeps calling for the original owner; a move leaves the source empty.
    Callback copy = onA;
    EXPECT_EQ(copy(3), "a:3");
    Callback moved = std::move(onB);
    EXPECT_EQ(moved(4), "b:4");
    EXPECT_FALSE(onB);
}

TEST(SharedCallbackTest, OwnFunctionReplacesTheSharedOneAndBack)
{
    Owner a{"a"};
    Callback member;
    member.share(&kShared, &a);
    member = [](int n) { return "own:" + std::to_string(n); };
    EXPECT_EQ(member(5), "own:5");

    // A copy of an own function is independent of the original.
    Callback copy = member;
    copy = [](int) { return std::string("changed"); };
    EXPECT_EQ(member(6), "own:6");
    EXPECT_EQ(copy(6), "changed");

    member.share(&kShared, &a);
    EXPECT_EQ(member(7), "a:7");
    member = nullptr;
    EXPECT_FALSE(member);

    // An empty function assigned reads as no function at all.
    member = std::function<std::string(int)>();
    EXPECT_FALSE(member);
}

TEST(SharedCallbackTest, EmptiedSharedFunctionReadsAsEmpty)
{
    // The diagram empties its record when it goes; objects that outlive it must see no function.
    Owner a{"a"};
    auto record = std::make_unique<Callback::Shared>(kShared);
    Callback member;
    member.share(record.get(), &a);
    Callback copy = member;
    ASSERT_TRUE(member);
    *record = nullptr;
    EXPECT_FALSE(member);
    EXPECT_FALSE(copy);
}
