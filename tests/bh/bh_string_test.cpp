/*
 * Checks the bh string helpers with GoogleTest: comparison with and without case, set lookup,
 * trimming, path splitting, hashing and number formatting. Table tests loop over labelled rows,
 * and SCOPED_TRACE adds the row's label to a failure message. The checks use EXPECT macros, which
 * carry on after a failure, so one run can report several bad rows. Each test builds its own data,
 * so the tests can run in any order.
 */
#include "bh/bh_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
// Reduces a comparison result to -1, 0 or 1, so the tables fix only the direction and not the
// magnitude. For -32 this is 0 - 1 = -1.
int sign(int v)
{
    return (v > 0) - (v < 0);
}

// A copy of text in a heap block of exactly its size, without a terminating NUL, so AddressSanitizer catches
// any read past the end.
struct ExactBuffer
{
    explicit ExactBuffer(std::string_view text) : bytes(new char[text.size()]), size(text.size())
    {
        std::memcpy(bytes.get(), text.data(), text.size());
    }
    // The view borrows the heap block, so the ExactBuffer must outlive it; the last test keeps its
    // buffers in named locals for that reason.
    std::string_view view() const { return std::string_view(bytes.get(), size); }
    std::unique_ptr<char[]> bytes;
    size_t size;
};
} // namespace

TEST(BhString, EqualityWithAndWithoutCase)
{
    struct Row
    {
        const char* label;
        // std::string rather than const char*, because a row may hold a NUL byte that a plain
        // pointer would cut the text at.
        std::string a;
        std::string b;
        bool cs;
        bool ci;
    };
    // Several rows sit on the edge of ASCII folding. É and é end in 0x89 and 0xA9, and '[' and '{'
    // are 0x5B and 0x7B: both pairs differ by 0x20, just like 'A' and 'a', so folding by that bit
    // without a letter range check would wrongly match them. The embedded NUL row needs the
    // explicit length 3, or both strings would shrink to "a".
    const Row rows[] = {
        {"identical", "Table", "Table", true, true},
        {"ascii case differs", "INOUT", "inout", false, true},
        {"length differs", "OUT", "OUTX", false, false},
        {"both empty", "", "", true, true},
        {"non-ascii bytes are not folded", "\xC3\x89", "\xC3\xA9", false, false}, // É vs é
        {"utf-8 with ascii case", "Caf\xC3\xA9", "CAF\xC3\xA9", false, true},
        {"embedded nul", std::string("a\0b", 3), std::string("a\0B", 3), false, true},
        {"letters next to the case range", "@[`{", "@[`{", true, true},
        {"'[' is not a folded '{'", "[", "{", false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(bhEqualStringsCS(row.a, row.b), row.cs);
        EXPECT_EQ(bhEqualStringsCI(row.a, row.b), row.ci);
        // Without a third argument the comparison must respect case; passing false ignores it.
        EXPECT_EQ(bhEqualStrings(row.a, row.b), row.cs);
        EXPECT_EQ(bhEqualStrings(row.a, row.b, false), row.ci);
        EXPECT_EQ(bhEqualStringsCI(row.b, row.a), row.ci);
    }
}

TEST(BhString, OrderedComparisons)
{
    struct Row
    {
        const char* label;
        const char* a;
        const char* b;
        int ci;      // sign of bhCompareStringsCI(a, b)
        int logical; // sign of bhCompareStringsLogical(a, b)
    };
    // The two orders part on digits: for "t2" and "t10", the plain order sees '2' > '1', while the
    // logical one sees 2 < 10. Where text matches apart from case or leading zeros, the logical
    // order falls back to bytes, so "Layer" follows "LAYER" ('a' is 0x61, 'A' is 0x41) and only
    // identical strings give 0. The long digit runs don't fit in 64 bits, so they can't be
    // compared by converting to an integer. Byte 0xC3 must count as 195, above 'z' at 122; as a
    // signed char it would be -61.
    const Row rows[] = {
        {"equal ignoring case", "Layer", "LAYER", 0, 1},
        {"prefix first", "Lay", "layer", -1, -1},
        {"plain order", "abc", "abd", -1, -1},
        {"numbers by value", "t2", "t10", 1, -1},
        {"numbers then text", "t10a", "t10b", -1, -1},
        {"case ignored before numbers", "Layer 9", "layer 10", 1, -1},
        {"long digit runs", "x99999999999999999999", "x100000000000000000000", 1, -1},
        {"leading zeros: same value, then byte order", "a01", "a1", -1, -1},
        {"digit run against letter", "a1", "ab", -1, -1},
        {"empty first", "", "a", -1, -1},
        {"identical", "Table 3", "Table 3", 0, 0},
        {"bytes above 0x7f are unsigned", "\xC3\xA9", "z", 1, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(sign(bhCompareStringsCI(row.a, row.b)), row.ci);
        // Swapping the arguments must flip the sign, which std::sort relies on for a consistent
        // order.
        EXPECT_EQ(sign(bhCompareStringsCI(row.b, row.a)), -row.ci);
        EXPECT_EQ(sign(bhCompareStringsLogical(row.a, row.b)), row.logical);
        EXPECT_EQ(sign(bhCompareStringsLogical(row.b, row.a)), -row.logical);
    }
}

TEST(BhString, LogicalOrderSortsLayerNames)
{
    // "Layer 02" and "layer 2" tie on letters and value, and std::sort isn't stable, so only the
    // byte-order fallback ('L' before 'l') makes their expected positions certain.
    std::vector<std::string> names = {"Layer 10", "layer 2", "Layer 1", "Layer 02", "Layer 1a", "Backdrop"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return bhCompareStringsLogical(a, b) < 0; });
    const std::vector<std::string> expected = {"Backdrop", "Layer 1", "Layer 1a",
                                               "Layer 02", "layer 2", "Layer 10"};
    EXPECT_EQ(names, expected);
}

TEST(BhString, PrefixAndSetLookup)
{
    EXPECT_TRUE(bhPrefixStringCI("YXDiagramShape_Line", "yxdiagramshape"));
    EXPECT_TRUE(bhPrefixStringCI("abc", ""));
    EXPECT_FALSE(bhPrefixStringCI("YXDiagram", "YXDiagramShape"));
    EXPECT_FALSE(bhPrefixStringCI("XYDiagramShape", "YXDiagramShape"));

    const std::set<std::string> set = {"YXDiagramLabel", "YXDiagramNote", "YXDiagramImage"};
    const std::vector<std::string> list(set.begin(), set.end());
    EXPECT_TRUE(bhFindStringInSet("YXDiagramNote", set));
    EXPECT_FALSE(bhFindStringInSet("yxdiagramnote", set));
    // The set's own ordering distinguishes case, as does std::hash for the unordered set below, so
    // the container's find() alone can't answer a lookup that ignores case.
    EXPECT_TRUE(bhFindStringInSet("yxdiagramnote", set, false));
    EXPECT_FALSE(bhFindStringInSet("YXDiagramNotes", set, false));
    EXPECT_TRUE(bhFindStringInSet("yxdiagramimage", list, false));
    EXPECT_FALSE(bhFindStringInSet("yxdiagramimage", list, true));
    const std::unordered_set<std::string> hashed(set.begin(), set.end());
    EXPECT_TRUE(bhFindStringInSet("YXDiagramLabel", hashed));
    EXPECT_TRUE(bhFindStringInSet("YXDIAGRAMLABEL", hashed, false));
    EXPECT_FALSE(bhFindStringInSet("YXDIAGRAMLABEL", hashed, true));
    EXPECT_TRUE(bhFindStringInSet("inout", {"OUT", "INOUT"}, false));
    // A match must cover the whole element: "IN" is merely a prefix of "INOUT".
    EXPECT_FALSE(bhFindStringInSet("IN", {"OUT", "INOUT"}, false));
    EXPECT_FALSE(bhFindStringInSet("", std::set<std::string>{}));
}

TEST(BhString, TrimAndEmpty)
{
    struct Row
    {
        const char* label;
        std::string input;
        std::string trimmed;
    };
    // U+00A0 is the bytes C2 A0 in UTF-8; trimming a lone A0 as a space would split the character.
    const Row rows[] = {
        {"both ends", " \t name \r\n", "name"},
        {"inner space kept", "  a  b ", "a  b"},
        {"only space", " \t\n\v\f\r", ""},
        {"empty", "", ""},
        {"no-break space is not ascii space", "\xC2\xA0x", "\xC2\xA0x"},
        {"nul is not space", std::string("\0a", 2), std::string("\0a", 2)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(bhTrimAsString(row.input), row.trimmed);
    }
    EXPECT_TRUE(bhEmptyString(std::string()));
    EXPECT_FALSE(bhEmptyString(std::string(" ")));
    // A null pointer counts as empty, so it must be tested before anything reads through it.
    EXPECT_TRUE(bhEmptyString(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(bhEmptyString(""));
    EXPECT_FALSE(bhEmptyString("x"));
}

TEST(BhString, SplitFilename)
{
    struct Row
    {
        const char* label;
        const char* path;
        const char* name;
        const char* extension;
    };
    // The extension starts after the last dot of the final path component, so the dot in
    // "v1.2/file" doesn't count, and a dot that opens the name, as in ".profile", stays in the
    // name. "name." and "name" both give an empty extension, so the split can't be reversed
    // exactly.
    const Row rows[] = {
        {"folder and extension", "/home/u/pictures/logo.png", "logo", "png"},
        {"last dot only", "archive.tar.gz", "archive.tar", "gz"},
        {"no extension", "dir/README", "README", ""},
        {"dot in a folder name", "v1.2/file", "file", ""},
        {"hidden file", "/home/u/.profile", ".profile", ""},
        {"trailing dot", "name.", "name", ""},
        {"folder only", "/tmp/", "", ""},
        {"empty", "", "", ""},
        {"utf-8 name", "/p/caf\xC3\xA9.JPG", "caf\xC3\xA9", "JPG"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Starting from "stale" proves that both outputs are overwritten even when the result is
        // empty.
        std::string name = "stale";
        std::string extension = "stale";
        bhSplitFilename(row.path, name, extension);
        EXPECT_EQ(name, row.name);
        EXPECT_EQ(extension, row.extension);
    }
}

TEST(BhString, HashIsStableAndCoversEveryByte)
{
    // FNV-1a reference values: a payload hashed in one run must match the same payload in the next.
    EXPECT_EQ(static_cast<uint32_t>(bhHash("")), 0x811c9dc5u);
    EXPECT_EQ(static_cast<uint32_t>(bhHash("a")), 0xe40c292cu);
    EXPECT_EQ(static_cast<uint32_t>(bhHash("foobar")), 0xbf9cf968u);
    // The payload is 12 bytes with a NUL after the first 7. The string and pointer-with-length
    // forms must hash all 12, while c_str() carries no length and stops at 7, giving a different
    // hash.
    const std::string payload("{\"x\":1}\0tail", 12);
    EXPECT_EQ(bhHash(payload), bhHash(payload.data(), payload.size()));
    EXPECT_NE(bhHash(payload), bhHash(payload.c_str()));
    EXPECT_EQ(bhHash(nullptr, 0), bhHash(""));
}

TEST(BhString, NumbersToText)
{
    EXPECT_EQ(bhToString(42), "42");
    // The minimum is written as -max - 1 because 9223372036854775808 doesn't fit a signed 64-bit
    // literal.
    EXPECT_EQ(bhToString(int64_t(-9223372036854775807LL - 1)), "-9223372036854775808");
    EXPECT_EQ(bhToString(uint64_t(18446744073709551615ULL)), "18446744073709551615");
    EXPECT_EQ(bhToString(size_t(7)), "7");
    EXPECT_EQ(bhToString(0.1), "0.1");
    EXPECT_EQ(bhToString(-0.0), "-0");
    // The text must carry enough digits to parse back to the same double; six decimals, 0.333333,
    // would fail.
    EXPECT_EQ(std::stod(bhToString(1.0 / 3.0)), 1.0 / 3.0);
}

TEST(BhString, NeverReadsPastTheEnd)
{
    // Every helper on views whose bytes end exactly at the end of a heap block (no NUL after them).
    const ExactBuffer digits("t10");
    const ExactBuffer zeros("t0010");
    const ExactBuffer spaced("  x  ");
    const ExactBuffer path("dir.d/a.b");
    // The digit run ends with the block, so the scan must check the length before looking for
    // another digit.
    EXPECT_LT(bhCompareStringsLogical(digits.view(), "t100"), 0);
    EXPECT_LT(bhCompareStringsLogical(zeros.view(), digits.view()), 0); // same value, then byte order
    EXPECT_EQ(bhCompareStringsCI(digits.view(), "T10"), 0);
    EXPECT_TRUE(bhEqualStringsCI(digits.view(), "T10"));
    EXPECT_TRUE(bhPrefixStringCI(digits.view(), "T1"));
    // The prefix is longer than the text, so comparing its fourth character would read beyond the
    // block.
    EXPECT_FALSE(bhPrefixStringCI(digits.view(), "T100"));
    EXPECT_EQ(bhTrimAsString(spaced.view()), "x");
    std::string name;
    std::string extension;
    bhSplitFilename(path.view(), name, extension);
    EXPECT_EQ(name, "a");
    EXPECT_EQ(extension, "b");
    EXPECT_EQ(bhHash(digits.view()), bhHash("t10"));
}
