/*
 * Checks a cursor that looks up members of a JSON object by key and reads typed values from them.
 * Its lookups are compared with findMember on the same value, for keys asked in order, out of
 * order, repeatedly or in vain. The typed getters report success and write to their target only
 * when the member exists and fits the type.
 */
#include <libyx/persistence/yx_json_member_cursor.h>

#include <bh/bh_json.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The cursor must answer every question as findMember does, whatever order the text or the reader keeps.
TEST(YXJsonMemberCursor, FindsWhatFindMemberFinds)
{
    struct Row
    {
        const char* label;
        const char* text;
        std::vector<std::string> keys;
    };
    // The order of keys matters as much as the text. With A and C stored, asking A, B, C, D, A
    // requires that the missing B does not make the cursor skip C, and that the last A is found
    // again after the end was passed.
    const Row rows[] = {
        {"written order", R"({"X":1,"Y":2,"Width":3,"Height":4})", {"X", "Y", "Width", "Height"}},
        {"reversed", R"({"X":1,"Y":2,"Width":3,"Height":4})", {"Height", "Width", "Y", "X"}},
        {"one taken early, the rest in order", R"({"Vertices":[],"Color":{},"LineWidth":2,"ShowName":true})",
         {"Color", "LineWidth", "ShowName", "Vertices"}},
        {"missing keys between present ones", R"({"A":1,"C":3})", {"A", "B", "C", "D", "A"}},
        {"asked twice", R"({"A":1,"B":2})", {"A", "A", "B", "B", "A"}},
        {"keys that are prefixes of each other", R"({"Font":1,"FontName":"x","FontNameX":2})",
         {"FontName", "Font", "FontNameX", "FontNam"}},
        {"empty key", R"({"":1,"A":2})", {"A", "", "A"}},
        {"empty object", "{}", {"A", ""}},
        {"not an object", R"(["A","B"])", {"A", "0"}},
        {"a scalar", "7", {"A"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        BLJson value(row.text);
        // One cursor serves all keys of a row, so whatever position it keeps from one lookup is
        // carried into the next.
        YXJsonMemberCursor cursor(&value);
        for (const std::string& key : row.keys)
        {
            SCOPED_TRACE(key);
            // Compares pointers: the cursor must return the very same element, or null where
            // findMember does.
            EXPECT_EQ(cursor.find(key), value.findMember(key));
        }
    }
    // A cursor over no value at all must be usable and find nothing.
    YXJsonMemberCursor none(nullptr);
    EXPECT_EQ(none.find("A"), nullptr);
}

TEST(YXJsonMemberCursor, GettersChangeTheirTargetOnlyForTheirKind)
{
    BLJson value(R"({"I":-7,"Big":5000000000,"B":true,"S":"text","D":1.5})");
    YXJsonMemberCursor cursor(&value);
    int i = 42;
    int64_t wide = 42;
    bool flag = false;
    EXPECT_TRUE(cursor.getInt("I", i));
    EXPECT_EQ(i, -7);
    // Beyond the int range: only the wide reader takes it.
    EXPECT_FALSE(cursor.getInt("Big", i));
    EXPECT_EQ(i, -7);
    // 5000000000 is above 2147483647, the largest 32-bit int, but fits in 64 bits.
    EXPECT_TRUE(cursor.getInt64("Big", wide));
    EXPECT_EQ(wide, 5000000000);
    EXPECT_TRUE(cursor.getBool("B", flag));
    EXPECT_TRUE(flag);
    // Another kind, or no member, leaves the target as it was.
    EXPECT_FALSE(cursor.getBool("S", flag));
    EXPECT_FALSE(cursor.getInt("S", i));
    EXPECT_FALSE(cursor.getInt64("D", wide));
    EXPECT_FALSE(cursor.getInt("Missing", i));
    // The targets still hold the values from the successful reads, so none of the refused reads
    // wrote a default.
    EXPECT_TRUE(flag);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(wide, 5000000000);
}
