// The property check of the fuzzing build: a broken property stops the run like a crash, so libFuzzer
// keeps the input.
#include "yx_fuzz_support.h"

#include <cstdio>
#include <cstdlib>

void yxFuzzFail(const std::string& what)
{
    std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
    std::abort();
}
