#include <bh/bh.h>

#include <cstdio>

int main()
{
    // Natural order puts "t2" before "t10"; a plain byte compare would not.
    if (bhCompareStringsLogical("t2", "t10") >= 0)
        return 1;
    std::puts("natural order ok");
    return 0;
}
