/*
 * Builds random UUID text from two 64-bit draws of one generator, seeded once on first use.
 */
#include <libyx/canvas/yx_random_uuid.h>

#include <cstdint>
#include <cstdio>
#include <random>

std::string yxMakeRandomUUID()
{
    static std::mt19937_64 generator{std::random_device{}()};
    const uint64_t high = (generator() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // The top two bits become binary 10, so the fourth group starts with 8, 9, a or b.
    const uint64_t low = (generator() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}
