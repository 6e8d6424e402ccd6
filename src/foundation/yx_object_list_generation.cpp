/*
 * Keeps one atomic count, starting at 1; relaxed order makes each step atomic but orders no other
 * data.
 */
#include <libyx/foundation/yx_object_list_generation.h>

#include <atomic>

namespace
{
std::atomic<uint64_t> g_generation{1};
} // namespace

uint64_t YXObjectListGeneration::current()
{
    return g_generation.load(std::memory_order_relaxed);
}

void YXObjectListGeneration::advance()
{
    g_generation.fetch_add(1, std::memory_order_relaxed);
}
