#include "bh/bh_assert.h"

#include <cstdio>
#include <cstdlib>

void bhAssertFailed(const char* expression, const char* function, const char* file, int line)
{
    // One write per line and an explicit flush: the message must be out before abort() ends the process.
    std::fprintf(stderr, "bhAssert failed: %s\n  in %s\n  at %s:%d\n", expression ? expression : "",
                 function ? function : "", file ? file : "", line);
    std::fflush(stderr);
    std::abort();
}
