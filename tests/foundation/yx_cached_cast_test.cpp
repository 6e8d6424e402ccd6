#include <libyx/foundation/yx_cached_cast.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A small tree with a second base, so that a cast moves the pointer, and a failing branch.
struct Base
{
    virtual ~Base() = default;
    int base = 0;
};
struct Mixin
{
    virtual ~Mixin() = default;
    int mixin = 0;
};
struct Plain : Base
{
};
struct Mixed : Base, Mixin
{
};
struct MixedDeeper : Mixed
{
};
struct OtherMixed : Plain, Mixin
{
};

TEST(YXCachedCastTest, AnswersAsDynamicCastForEveryTypeAndRepeat)
{
    std::vector<std::unique_ptr<Base>> objects;
    objects.push_back(std::make_unique<Base>());
    objects.push_back(std::make_unique<Plain>());
    objects.push_back(std::make_unique<Mixed>());
    objects.push_back(std::make_unique<MixedDeeper>());
    objects.push_back(std::make_unique<OtherMixed>());
    objects.push_back(std::make_unique<Mixed>());
    // Twice over, in turns, so that the remembered answers are read as well as made.
    for (int round = 0; round < 2; ++round)
        for (const auto& object : objects)
        {
            Base* base = object.get();
            const std::string type = typeid(*base).name();
            EXPECT_EQ(yxCachedCast<Mixin>(base), dynamic_cast<Mixin*>(base)) << type;
            EXPECT_EQ(yxCachedCast<Mixed>(base), dynamic_cast<Mixed*>(base)) << type;
            EXPECT_EQ(yxCachedCast<Plain>(base), dynamic_cast<Plain*>(base)) << type;
            EXPECT_EQ(yxCachedCast<MixedDeeper>(base), dynamic_cast<MixedDeeper*>(base)) << type;
        }
    // The cross cast moves the pointer to the second base, and back again from there.
    auto* mixed = static_cast<Mixed*>(objects[2].get());
    Mixin* mixin = yxCachedCast<Mixin>(objects[2].get());
    ASSERT_NE(mixin, nullptr);
    EXPECT_EQ(mixin, static_cast<Mixin*>(mixed));
    EXPECT_NE(static_cast<void*>(mixin), static_cast<void*>(objects[2].get()));
    EXPECT_EQ(yxCachedCast<Base>(mixin), objects[2].get());
    EXPECT_EQ(yxCachedCast<Base>(static_cast<Mixin*>(mixed)), objects[2].get());
}

TEST(YXCachedCastTest, NullIsNull)
{
    Base* none = nullptr;
    EXPECT_EQ(yxCachedCast<Mixin>(none), nullptr);
    const Base* constNone = nullptr;
    EXPECT_EQ(yxCachedCast<const Mixin>(constNone), nullptr);
    const Mixed mixed;
    const Base* constBase = &mixed;
    EXPECT_EQ(yxCachedCast<const Mixin>(constBase), static_cast<const Mixin*>(&mixed));
}
} // namespace
