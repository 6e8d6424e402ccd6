// The name-label registry answers as a list sorted by x then y would: the same free answers, the same
// shortened labels and the same recorded rectangles, over random scenes dense enough that labels meet,
// share origins and get released.

#include "yx_test_host.h"

#include <libyx/canvas/yx_diagram.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{
// The registry as a sorted list: a new rectangle goes before those of the same origin.
class SortedListRegistry
{
public:
    explicit SortedListRegistry(RJRect content) : m_content(content) {}

    bool occupy(RJRect rect, RJRect& result, bool force)
    {
        result = rect;
        if (result.x < m_content.x)
        {
            result.width -= m_content.x - result.x;
            result.x = m_content.x;
        }
        if (rjMaxX(result) > rjMaxX(m_content))
            result.width -= rjMaxX(result) - rjMaxX(m_content);
        bool isFree = true;
        for (const RJRect& occupied : m_list)
        {
            if (rjMaxX(result) <= occupied.x)
                break;
            const RJRect overlap = rjIntersectionRect(occupied, result);
            if (rjIsEmptyRect(overlap))
                continue;
            isFree = false;
            if (overlap == result)
            {
                result = RJRect();
                break;
            }
            if (overlap.x == result.x)
            {
                result.x = rjMaxX(overlap);
                result.width -= overlap.width;
                continue;
            }
            if (rjMaxX(overlap) == rjMaxX(result))
            {
                result.width -= overlap.width;
                continue;
            }
            result = RJRect();
            break;
        }
        if (isFree || force)
            m_list.insert(std::lower_bound(m_list.begin(), m_list.end(), result, before), result);
        return isFree;
    }
    void release(RJRect rect)
    {
        auto position = std::lower_bound(m_list.begin(), m_list.end(), rect, before);
        if (position != m_list.end() && *position == rect)
            m_list.erase(position);
    }
    const std::vector<RJRect>& list() const { return m_list; }

private:
    static bool before(const RJRect& a, const RJRect& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }
    RJRect m_content;
    std::vector<RJRect> m_list;
};

struct SceneRow
{
    std::string label;
    unsigned seed;
    int steps;
    // Origins fall on a grid of this step inside `spread` (a coarse grid makes labels share origins).
    int originStep;
    int spread;
    int widest;
    // Percent of proposals that are forced, of steps that release, of rectangles far longer or taller
    // than a label.
    int forcedPercent;
    int releasePercent;
    int widePercent;
};

TEST(DiagramSpacesTest, LabelRegistryAnswersAsTheSortedListOverRandomScenes)
{
    const std::vector<SceneRow> rows = {
        {"sparse labels", 1, 3000, 1, 20000, 120, 10, 10, 0},
        {"crowded labels sharing origins", 2, 3000, 16, 600, 200, 50, 20, 0},
        {"labels crossing the content border and empty ones", 3, 2000, 8, 30000, 400, 60, 15, 0},
        {"long and tall rectangles among short labels", 4, 2000, 4, 4000, 160, 40, 20, 5},
        {"negative coordinates", 5, 2000, 8, 2000, 150, 40, 20, 2},
    };
    for (const SceneRow& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        SortedListRegistry reference(diagram->getContentRect());
        std::mt19937 random(row.seed);
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        const RJRect content = diagram->getContentRect();
        std::vector<RJRect> recorded;
        for (int step = 0; step < row.steps; ++step)
        {
            SCOPED_TRACE(step);
            if (!recorded.empty() && pick(0, 99) < row.releasePercent)
            {
                // Mostly a recorded rectangle, sometimes one never recorded at a recorded origin.
                RJRect rect = recorded[size_t(pick(0, int(recorded.size()) - 1))];
                if (pick(0, 3) == 0)
                    rect.width += 1;
                diagram->releaseSpace(rect);
                reference.release(rect);
                continue;
            }
            const int originX = content.x - row.spread / 10 + pick(0, row.spread / row.originStep) * row.originStep;
            const int originY = content.y - row.spread / 10 + pick(0, row.spread / row.originStep) * row.originStep;
            // Long rectangles are clipped to the content area's width; tall ones keep their height.
            const bool isLong = pick(0, 99) < row.widePercent;
            const bool isTall = pick(0, 99) < row.widePercent;
            const int width = isLong ? pick(2000, 20000) : pick(0, row.widest);
            const int height = isTall ? pick(2000, 20000) : (pick(0, 9) == 0 ? 0 : pick(5, 30));
            const RJRect proposed(originX, originY, width, height);
            const bool force = pick(0, 99) < row.forcedPercent;
            RJRect ours(1, 2, 3, 4);
            RJRect theirs;
            const bool expected = reference.occupy(proposed, theirs, force);
            ASSERT_EQ(diagram->occupySpace(proposed, ours, force), expected);
            ASSERT_EQ(ours, theirs);
            if (expected || force)
                recorded.push_back(theirs);
        }
        EXPECT_EQ(diagram->getOccupiedSpaces(), reference.list());
        host.freeDiagram(diagram);
    }
}
} // namespace
