/*
 * Exercises the shared compatibility base by itself, without the save and load engine. It checks
 * the starting values, that a diamond of virtual bases holds a single UUID and state, that an
 * object can be released through its interface, and that the state constants keep their numbers.
 */
#include "bh/bh_json_forward_compatible.h"

#include <gtest/gtest.h>

namespace
{
// The shape savable classes use: two bases share one compatibility part through virtual inheritance.
struct SavableLeft : virtual BKJsonForwardCompatible
{
};
struct SavableRight : virtual BKJsonForwardCompatible
{
};
struct SavableBoth : SavableLeft, SavableRight
{
};
} // namespace

TEST(BKJsonForwardCompatible, StartsEmptyAndCompatible)
{
    BKJsonForwardCompatible object;
    EXPECT_EQ(object.getObjectUUID(), "");
    EXPECT_EQ(object.getCompatibleState(), BH::JsonForwardCompatible::Compatible);
}

TEST(BKJsonForwardCompatible, VirtualBaseIsSharedByEveryPath)
{
    auto object = std::make_unique<SavableBoth>();
    SavableLeft* left = object.get();
    SavableRight* right = object.get();
    left->setObjectUUID("3F2504E0-4F89-11D3-9A0C-0305E82C3301");
    right->setCompatibleState(BH::JsonForwardCompatible::Incompatible);

    IBKJsonForwardCompatible* viaLeft = left;
    IBKJsonForwardCompatible* viaRight = right;
    EXPECT_EQ(viaLeft, viaRight);
    EXPECT_EQ(viaRight->getObjectUUID(), "3F2504E0-4F89-11D3-9A0C-0305E82C3301");
    // Incompatible was set through the right base and reads back through the left one as 2.
    EXPECT_EQ(viaLeft->getCompatibleState(), 2);
    // C++ forbids a static_cast down from a virtual base, so only dynamic_cast leads back to the
    // whole object.
    EXPECT_EQ(dynamic_cast<SavableBoth*>(viaLeft), object.get());

    // Released through the interface, as containers of savable objects do.
    std::unique_ptr<IBKJsonForwardCompatible> owner(object.release());
    owner.reset();
}

TEST(BKJsonForwardCompatible, StateValuesAreTheStoredNumbers)
{
    EXPECT_EQ(BH::JsonForwardCompatible::Compatible, 0);
    EXPECT_EQ(BH::JsonForwardCompatible::PartiallyCompatible, 1);
    EXPECT_EQ(BH::JsonForwardCompatible::Incompatible, 2);
    EXPECT_EQ(BH::JsonForwardCompatible::Unknown, 3);
}
