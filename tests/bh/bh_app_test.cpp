/*
 * Checks the application font family settings and the JSON converter for doubles. The font test
 * changes process-wide state and puts it back at its end. The converter tests run the same checks
 * on a converter made by the factory and on the shared one.
 */
#include "bh/bh_app.h"
#include "bh/bh_json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

TEST(BhApplicationFont, DefaultNameGivesTheApplicationFamily)
{
    EXPECT_EQ(bhObtainApplicationFontFamilyInfo("Default"), std::vector<std::string>{"DejaVu Sans"});
    // The name matches in any letter case but only as a whole, so "Defaults" finds nothing.
    EXPECT_EQ(bhObtainApplicationFontFamilyInfo("DEFAULT"), std::vector<std::string>{"DejaVu Sans"});
    EXPECT_TRUE(bhObtainApplicationFontFamilyInfo("Helvetica").empty());
    EXPECT_TRUE(bhObtainApplicationFontFamilyInfo("Defaults").empty());

    // Every change moves the count, so that a kept family is read again; reads leave it where it is.
    const std::uint64_t before = bhApplicationFontFamilyGeneration();
    bhSetApplicationFontFamily("Noto Sans");
    const std::uint64_t afterSet = bhApplicationFontFamilyGeneration();
    EXPECT_NE(afterSet, before);
    EXPECT_EQ(bhObtainApplicationFontFamilyInfo("default"), std::vector<std::string>{"Noto Sans"});
    EXPECT_EQ(bhApplicationFontFamilyGeneration(), afterSet);
    // An empty name brings back the built-in family. It also counts as a change, and it leaves the
    // setting as later tests expect it.
    bhSetApplicationFontFamily("");
    EXPECT_NE(bhApplicationFontFamilyGeneration(), afterSet);
    EXPECT_EQ(bhGetApplicationFontFamily(), "DejaVu Sans");
}

// A converter the factory makes and the one shared by every caller behave alike; the shared one is one
// object for all.
namespace
{
// The caller's `made` owns the first converter, so it must outlive the returned pointers; the
// shared one is not owned here.
std::vector<IBHJsonDoubleConverter*> converters(std::unique_ptr<IBHJsonDoubleConverter>& made)
{
    made.reset(BH::obtainAppFactory()->createJsonDoubleConverter());
    return {made.get(), BH::obtainSharedJsonDoubleConverter()};
}
} // namespace

TEST(BhJsonDoubleConverter, WritesNumbersThatReadBackExactly)
{
    std::unique_ptr<IBHJsonDoubleConverter> made;
    for (IBHJsonDoubleConverter* converter : converters(made))
    {
        SCOPED_TRACE(converter == made.get() ? "made" : "shared");
        ASSERT_NE(converter, nullptr);
        BLJson document;
        converter->writeDouble(document.obtainMember("A"), 0.35);
        converter->writeDouble(document.obtainMember("Opaque"), 1.0);
        // Writing to a missing member has to be harmless.
        converter->writeDouble(nullptr, 2.0);

        BLJson reread(document.toString());
        ASSERT_FALSE(reread.hasParseError());
        // 1.0 must still be a double after a round trip through text, not turn into the integer 1.
        EXPECT_TRUE(reread.findMember("Opaque")->isDouble());
        EXPECT_EQ(converter->readDouble(reread.findMember("A")), 0.35);
        EXPECT_EQ(converter->readDouble(reread.findMember("Opaque")), 1.0);
    }
    EXPECT_EQ(BH::obtainSharedJsonDoubleConverter(), BH::obtainSharedJsonDoubleConverter());
}

TEST(BhJsonDoubleConverter, MissingOrNonNumericValueReadsAsOpaque)
{
    std::unique_ptr<IBHJsonDoubleConverter> made;
    for (IBHJsonDoubleConverter* converter : converters(made))
    {
        SCOPED_TRACE(converter == made.get() ? "made" : "shared");
        BLJson document(R"({"int":0,"text":"0.5","null":null})");
        EXPECT_EQ(converter->readDouble(nullptr), 1.0);
        // An integer counts as a number, so 0 reads as 0.0 and not as the fallback 1.0. The text
        // "0.5" is not converted.
        EXPECT_EQ(converter->readDouble(document.findMember("int")), 0.0);
        EXPECT_EQ(converter->readDouble(document.findMember("text")), 1.0);
        EXPECT_EQ(converter->readDouble(document.findMember("null")), 1.0);
    }
}
