#include <libyx/foundation/yx_small_map.h>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
// The map must read as std::map does after every step, across the move from the inline part to the heap
// block and back: same entries in key order, same lookups.
template <typename Small> void expectSame(const Small& small, const std::map<int, std::string>& reference)
{
    ASSERT_EQ(small.size(), reference.size());
    EXPECT_EQ(small.empty(), reference.empty());
    std::vector<std::pair<int, std::string>> entries(small.begin(), small.end());
    EXPECT_EQ(entries, (std::vector<std::pair<int, std::string>>(reference.begin(), reference.end())));
    for (int key = -1; key < 9; ++key)
    {
        EXPECT_EQ(small.count(key), reference.count(key)) << key;
        auto found = small.find(key);
        if (reference.count(key))
        {
            ASSERT_NE(found, small.end()) << key;
            EXPECT_EQ(found->second, reference.at(key));
            EXPECT_EQ(small.at(key), reference.at(key));
        }
        else
        {
            EXPECT_EQ(found, small.end()) << key;
            EXPECT_THROW((void)small.at(key), std::out_of_range);
        }
    }
}

template <typename Small> void runAgainstStdMap(unsigned seed)
{
    std::mt19937 random(seed);
    Small small;
    std::map<int, std::string> reference;
    for (int step = 0; step < 400; ++step)
    {
        SCOPED_TRACE(step);
        const int key = static_cast<int>(random() % 8);
        switch (random() % 10)
        {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        {
            // Long enough to live on the heap: a value left behind by a move shows under the sanitizers.
            const std::string value = "value of a long enough text " + std::to_string(step);
            small[key] = value;
            reference[key] = value;
            break;
        }
        case 5:
        case 6:
        case 7:
        case 8:
            EXPECT_EQ(small.erase(key), reference.erase(key));
            break;
        default:
            if (random() % 4 == 0)
            {
                small.clear();
                reference.clear();
            }
            else
            {
                // A copy that is then changed leaves the original as it was.
                Small copy = small;
                EXPECT_TRUE(copy == small);
                copy[key] += "!";
                EXPECT_FALSE(copy == small);
            }
        }
        expectSame(small, reference);
    }
}

template <typename Small> void expectListsReadAsStdMap()
{
    const std::string longText = "a long enough text to live on the heap";
    expectSame(Small{}, {});
    expectSame(Small{{5, "five"}}, {{5, "five"}});
    // Out of order, a repeated key (the first counts, as std::map keeps it), more entries than the inline
    // part holds.
    expectSame(Small{{5, "five"}, {1, "one"}}, {{1, "one"}, {5, "five"}});
    Small many{{1, "one"}, {0, "zero"}, {1, "another one"}, {5, "five"}, {3, longText}};
    expectSame(many, {{0, "zero"}, {1, "one"}, {3, longText}, {5, "five"}});
    // Assigned over other entries; then moved out and cleared, as a completed load leaves a line's pending
    // ends, and filled again.
    many = {{7, longText}, {2, "two"}};
    expectSame(many, {{2, "two"}, {7, longText}});
    Small taken = std::move(many);
    many.clear();
    expectSame(taken, {{2, "two"}, {7, longText}});
    expectSame(many, {});
    many[4] = longText;
    expectSame(many, {{4, longText}});
}

TEST(YXSmallMap, ReadsAsStdMapThroughInsertsErasesAndClears)
{
    for (unsigned seed : {1u, 2u, 3u})
    {
        SCOPED_TRACE(seed);
        runAgainstStdMap<YXSmallMap<int, std::string, 0>>(seed);
        runAgainstStdMap<YXSmallMap<int, std::string, 1>>(seed);
        runAgainstStdMap<YXSmallMap<int, std::string, 2>>(seed);
    }
}

TEST(YXSmallMap, BuildsFromAListAsStdMapDoes)
{
    expectListsReadAsStdMap<YXSmallMap<int, std::string, 0>>();
    expectListsReadAsStdMap<YXSmallMap<int, std::string, 1>>();
    expectListsReadAsStdMap<YXSmallMap<int, std::string, 2>>();
}

TEST(YXSmallMap, NestedMapsKeepTheirEntriesWhenTheOuterOneGrows)
{
    // As the connector table nests them: inner maps move inside the outer block as it grows.
    YXSmallMap<int, YXSmallMap<int, std::string, 2>, 0> outer;
    for (int connector = 5; connector >= 0; --connector)
        for (int end = 0; end < 3; ++end)
            outer[connector][end] = std::to_string(connector * 10 + end);
    ASSERT_EQ(outer.size(), 6u);
    int expectedConnector = 0;
    for (const auto& [connector, ends] : outer)
    {
        EXPECT_EQ(connector, expectedConnector++);
        ASSERT_EQ(ends.size(), 3u);
        for (int end = 0; end < 3; ++end)
            EXPECT_EQ(ends.at(end), std::to_string(connector * 10 + end));
    }
    outer[3].erase(1);
    EXPECT_EQ(outer.at(3).size(), 2u);
    EXPECT_EQ(outer.at(4).size(), 3u);
}
} // namespace
