/*
 * Exercises beginUpdateObjectOrigin and endUpdateObjectOrigin on a group and on a layer that each
 * hold a nested group. LoggingObject appends an entry to the fixture's log when its moving state
 * changes, so the order in which a container reaches its members can be compared as plain strings.
 * The log is cleared once the containers are built and again between begin and end, so each
 * comparison sees the entries of a single call.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// A plain object that logs each change of its moving state as "name+" or "name-".
class LoggingObject : public YXDiagramObject
{
public:
    explicit LoggingObject(std::vector<std::string>* log)
        : YXDiagramObject(YXDiagramObjectType::Rectangle), m_log(log)
    {
    }
    void isMovingChanged() override
    {
        // The base handler runs before the entry is written, so the log follows whatever the base
        // does with the new state.
        YXDiagramObject::isMovingChanged();
        m_log->push_back(getName() + (isMoving() ? "+" : "-"));
    }

private:
    std::vector<std::string>* m_log;
};

class ContainerOriginUpdateTest : public ::testing::Test
{
protected:
    YXDiagramObject* logging(const std::string& name, RJRect rect)
    {
        return yxTestAdopt(m_diagram, new LoggingObject(&m_log), name, rect);
    }

    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    std::vector<std::string> m_log;
};
} // namespace

// A set-rectangle move of a container (a property write, align, distribute) starts and ends the move of
// every member, nested members included, from the last member to the first. A group's members keep
// still themselves while the group moves them; a layer's members do not skip.
TEST_F(ContainerOriginUpdateTest, BeginAndEndReachEveryMemberLastToFirst)
{
    struct Row
    {
        const char* label;
        bool layer;
        std::vector<std::string> begun;
        bool membersUpdateThemselves;
    };
    // The outer container holds inner and C. Last to first gives C, then inner, which passes the
    // call on to B and then A. The inner group is no LoggingObject, so it leaves no entry of its
    // own.
    const std::vector<Row> rows = {
        {"group with a nested group", false, {"C+", "B+", "A+"}, false},
        {"layer with a group", true, {"C+", "B+", "A+"}, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        m_log.clear();
        // Both rows build on the same diagram, so the second is shifted: its A starts at x 710
        // instead of 310, clear of the first row's objects.
        const int base = row.layer ? 400 : 0;
        YXDiagramObject* a = logging("A", RJRect(base + 310, 310, 40, 30));
        YXDiagramObject* b = logging("B", RJRect(base + 360, 310, 40, 30));
        YXDiagramObject* c = logging("C", RJRect(base + 410, 310, 40, 30));
        auto* inner = yxTestAddContainer<YXDiagramGroup>(m_diagram, "inner", RJRect(0, 0, 10, 10), {a, b});
        YXDiagramObject* container =
            row.layer
                ? static_cast<YXDiagramObject*>(yxTestAddContainer<YXDiagramLayer>(
                      m_diagram, "outer", RJRect(base + 300, 300, 200, 200), {inner, c}))
                : yxTestAddContainer<YXDiagramGroup>(m_diagram, "outer", RJRect(0, 0, 10, 10), {inner, c});
        // The expected call order is derived from this member order, so a mismatch here ends the
        // test.
        ASSERT_EQ(yxTestMemberNames(container), std::vector<std::string>({"inner", "C"}));
        m_log.clear();

        container->beginUpdateObjectOrigin();
        EXPECT_EQ(m_log, row.begun);
        for (YXDiagramObject* member : std::vector<YXDiagramObject*>{inner, a, b, c})
        {
            EXPECT_TRUE(member->isMoving()) << member->getName();
        }
        // C is a direct member of the outer container, so its answer depends on the row, while A
        // sits in the inner group in both.
        EXPECT_EQ(c->shouldUpdateObjectOrigin(), row.membersUpdateThemselves);
        EXPECT_FALSE(a->shouldUpdateObjectOrigin()) << "the inner group moves its members";
        EXPECT_TRUE(container->shouldUpdateObjectOrigin());

        m_log.clear();
        container->endUpdateObjectOrigin();
        EXPECT_EQ(m_log, std::vector<std::string>({"C-", "B-", "A-"}));
        for (YXDiagramObject* member : std::vector<YXDiagramObject*>{inner, a, b, c})
        {
            EXPECT_FALSE(member->isMoving()) << member->getName();
            EXPECT_FALSE(member->shouldUpdateObjectOrigin()) << member->getName();
        }
    }
}
