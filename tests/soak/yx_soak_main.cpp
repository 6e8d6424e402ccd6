// The soak: seeded edit sequences until a number of seeds or of seconds is reached.
//   yx_soak [SEEDS | SECONDSs] [FIRST_SEED]      (default 1000 seeds from seed 1)
//   yx_soak --trace SEED                         (one seed, each edit with the steps it registered and a
//                                                 digest of the diagram after it)
//   yx_soak --trace -                            (the same for edits read from the standard input, as the
//                                                 shrinker writes them: "{kind, a, b, c}" each)
// Prints "soak: N/M exact"; for each failing seed its edit, what broke and a shortest sequence that still
// breaks, ready to pin as a test. Exits 1 when a seed failed.
//
// Every sequence, the seeds' and the shrinker's alike, runs in a child process of its own
// (yxSoakRunIsolated): a seed passes or fails the same way alone and in a run, and an abort fails that
// seed only.
#include "yx_soak_edits.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--trace")
    {
        std::vector<YXSoakEdit> edits;
        if (std::string(argv[2]) == "-")
        {
            // Every run of four numbers between braces is an edit; whatever else the text holds is left out.
            std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
            for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
            {
                unsigned long n[4];
                if (std::sscanf(text.c_str() + open, "{%lu%*[ ,]%lu%*[ ,u]%lu%*[ ,u]%lu", &n[0], &n[1], &n[2], &n[3]) ==
                    4)
                    edits.push_back({int(n[0]), uint32_t(n[1]), uint32_t(n[2]), uint32_t(n[3])});
            }
        }
        else
            edits = yxSoakSequence(uint32_t(std::strtoul(argv[2], nullptr, 10)), kYXSoakLength);
        const std::optional<YXSoakFailure> failure = yxSoakRun(edits, &std::cout);
        std::cout << (failure ? "fails at edit " + std::to_string(failure->edit) + ": " + failure->what : "exact") << "\n";
        return failure ? 1 : 0;
    }
    const std::string limit = argc > 1 ? argv[1] : "1000";
    const bool timed = !limit.empty() && limit.back() == 's';
    const unsigned long count = std::strtoul(limit.c_str(), nullptr, 10);
    const uint32_t first = argc > 2 ? uint32_t(std::strtoul(argv[2], nullptr, 10)) : 1;
    if (count == 0)
    {
        std::fprintf(stderr, "usage: yx_soak [SEEDS | SECONDSs] [FIRST_SEED]\n");
        return 2;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(count);
    unsigned long ran = 0;
    unsigned long exact = 0;
    for (uint32_t seed = first; timed ? std::chrono::steady_clock::now() < end : ran < count; ++seed)
    {
        ++ran;
        // The seed under way, before anything a child reports about it.
        std::fprintf(stderr, "\rsoak: seed %u", seed);
        const std::vector<YXSoakEdit> edits = yxSoakSequence(seed, kYXSoakLength);
        if (std::optional<YXSoakFailure> failure = yxSoakRunIsolated(edits))
        {
            std::printf("soak: seed %u fails at edit %zu: %s\nshortest failing sequence:\n%s", seed, failure->edit,
                        failure->what.c_str(), yxSoakDescribe(yxSoakShrink(edits, yxSoakRunIsolated)).c_str());
            std::fflush(stdout);
        }
        else
            ++exact;
    }
    std::printf("soak: %lu/%lu exact\n", exact, ran);
    return exact == ran ? 0 : 1;
}
