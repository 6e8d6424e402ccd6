#pragma once

// Random edit sequences with exact undo: a seeded generator of the edits a host makes on a diagram
// (through the C interface, the diagram and the canvas's mouse and keys), a runner that after every edit
// checks the host's steps and that undo of everything gives back the first diagram and redo of it the
// edited one, and a shrinker that cuts a failing sequence down to the edits it needs.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

/// One edit; its numbers choose objects, points and values when it runs, so any subsequence of a
/// sequence still runs.
struct YXSoakEdit
{
    int kind;
    uint32_t a;
    uint32_t b;
    uint32_t c;
};

/// Where a sequence broke: the edit (0-based) and what went wrong.
struct YXSoakFailure
{
    size_t edit;
    std::string what;
};

/// The sequence of `length` edits the seed gives.
std::vector<YXSoakEdit> yxSoakSequence(uint32_t seed, size_t length);
/// Runs the edits on a fresh host's diagram and checks after each one; the first failure, or none. With a
/// trace, each edit is written there with what it chose (the objects a selection took, the property a
/// write wrote), the names of the steps it registered and a digest of the diagram after it, so that two
/// runs' traces can be compared line by line.
std::optional<YXSoakFailure> yxSoakRun(const std::vector<YXSoakEdit>& edits, std::ostream* trace = nullptr);
/// How a sequence is run for the shrinker: yxSoakRun, or a runner that survives a broken assertion.
using YXSoakRunner = std::function<std::optional<YXSoakFailure>(const std::vector<YXSoakEdit>&)>;
/// What `run` answers, run in a child process of its own and told back over a pipe: it starts from this
/// process's state and leaves nothing behind in it (the framework's object numbering, freed memory, the
/// host's clock), so a sequence passes or fails the same way whatever ran before it. A child that ends
/// otherwise than by returning (a broken assertion, a sanitizer's report, a signal) fails at the last
/// edit its trace began ("12 Move: ..."), with how it ended and what it wrote to the standard error.
std::optional<YXSoakFailure> yxSoakIsolated(const std::function<std::optional<YXSoakFailure>(std::ostream&)>& run);
/// The edits run by yxSoakRun, traced, in a child process of its own (yxSoakIsolated).
std::optional<YXSoakFailure> yxSoakRunIsolated(const std::vector<YXSoakEdit>& edits);
/// A failing sequence cut to a shorter one that fails the same way (no single edit can be left out).
std::vector<YXSoakEdit> yxSoakShrink(std::vector<YXSoakEdit> edits, const YXSoakRunner& run = {});
/// The edits as C++ initialisers, one a line, named in a comment: a pinned test takes them as they are.
std::string yxSoakDescribe(const std::vector<YXSoakEdit>& edits);
/// The number of edits of a sequence the CTest runs and the soak both use.
constexpr size_t kYXSoakLength = 24;
