// Seeded edit sequences over every kind of edit a host makes: each edit registers at most one step with
// the name of its command, and after each, undo of everything gives back the first diagram exactly and
// redo of it the edited one.
#include "yx_soak_edits.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Seeds that show a fault not mended yet, with the failure they show; each still has to fail that way, so
// that a mend takes its seed off this list.
const std::map<uint32_t, const char*> kOpenFaults = {
    // A curved connector drawn onto a layer that was resized: redo gives its vertices another origin.
    {9, "Draw: redo of"},
    // A model box resized, then a write that lays it out again: undo of both leaves rows of the other size.
    {10, "WriteProperty: undo of"},
    {33, "WriteDiagramProperty: undo of"},
};
} // namespace

TEST(SoakEditSequences, FiftySeedsUndoAndRedoExactlyAfterEveryEdit)
{
    for (uint32_t seed = 1; seed <= 50; ++seed)
    {
        const std::vector<YXSoakEdit> edits = yxSoakSequence(seed, kYXSoakLength);
        const std::optional<YXSoakFailure> failure = yxSoakRun(edits);
        if (auto open = kOpenFaults.find(seed); open != kOpenFaults.end())
        {
            EXPECT_TRUE(failure && failure->what.rfind(open->second, 0) == 0)
                << "seed " << seed << " no longer fails with \"" << open->second << "\": take it off the open faults";
            continue;
        }
        if (failure)
            ADD_FAILURE() << "seed " << seed << ", edit " << failure->edit << ": " << failure->what << "\n"
                          << yxSoakDescribe(yxSoakShrink(edits));
    }
}

// Sequences a seed once broke, cut to the edits the fault needs.
TEST(SoakEditSequences, PinnedSequencesUndoAndRedoExactly)
{
    const std::vector<std::pair<const char*, std::vector<YXSoakEdit>>> pinned = {
        {"grouping one object, then its group alone, changes nothing the second time",
         {
             {4, 120798656u, 3509996793u, 2989656808u}, // Move
             {9, 2690527416u, 2597834952u, 1188794937u}, // Group
             {9, 2215302366u, 3650529532u, 1693326572u}, // Group
         }},
        {"a locked object keeps its name",
         {
             {21, 718303334u, 3031888911u, 200602424u}, // Lock
             {20, 1601107874u, 1113059659u, 3266366770u}, // Rename
         }},
        {"a line drawn from inside a layer, its end let go, redoes unconnected",
         {
             {2, 912342869u, 1942800872u, 568987025u}, // Draw
         }},
        {"a handle of a pasted box over a layer resizes the box only",
         {
             {4, 3027877109u, 158244986u, 1351527138u}, // Move
             {17, 1699737909u, 1710310931u, 3109445261u}, // CopyPaste
             {5, 542127725u, 333681636u, 1386808555u}, // Resize
         }},
    };
    for (const auto& [name, edits] : pinned)
        if (std::optional<YXSoakFailure> failure = yxSoakRun(edits))
            ADD_FAILURE() << name << ", edit " << failure->edit << ": " << failure->what;
}
