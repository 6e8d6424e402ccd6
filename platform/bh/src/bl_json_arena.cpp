#include "bl_json_arena.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
constexpr size_t kMaxChunkSize = size_t(1) << 16;

inline char* alignUp(char* p, size_t alignment)
{
    const uintptr_t v = reinterpret_cast<uintptr_t>(p);
    return reinterpret_cast<char*>((v + alignment - 1) & ~(uintptr_t(alignment) - 1));
}
} // namespace

BLJsonArena::~BLJsonArena()
{
    clear();
}

void BLJsonArena::clear()
{
    Chunk* chunk = m_chunks;
    while (chunk)
    {
        Chunk* next = chunk->next;
        std::free(chunk);
        chunk = next;
    }
    m_chunks = nullptr;
    m_cursor = nullptr;
    m_end = nullptr;
    m_nextChunkSize = 1024;
}

void* BLJsonArena::allocateSlow(size_t size, size_t alignment)
{
    const size_t header = (sizeof(Chunk) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    // Chunks grow geometrically so a large document needs few of them; a request larger than the chunk size
    // gets a chunk of its own and leaves the current one in use.
    const size_t needed = size + alignment;
    if (needed > m_nextChunkSize / 2)
    {
        Chunk* big = static_cast<Chunk*>(std::malloc(header + needed));
        if (!big)
            throw std::bad_alloc();
        if (m_chunks)
        {
            big->next = m_chunks->next;
            m_chunks->next = big;
        }
        else
        {
            big->next = nullptr;
            m_chunks = big;
        }
        return alignUp(reinterpret_cast<char*>(big) + header, alignment);
    }
    Chunk* chunk = static_cast<Chunk*>(std::malloc(header + m_nextChunkSize));
    if (!chunk)
        throw std::bad_alloc();
    chunk->next = m_chunks;
    m_chunks = chunk;
    m_cursor = reinterpret_cast<char*>(chunk) + header;
    m_end = m_cursor + m_nextChunkSize;
    if (m_nextChunkSize < kMaxChunkSize)
        m_nextChunkSize *= 2;
    char* p = alignUp(m_cursor, alignment);
    m_cursor = p + size;
    return p;
}

const char* BLJsonArena::copyString(std::string_view s)
{
    char* p = static_cast<char*>(allocate(s.size() + 1, 1));
    if (!s.empty())
        std::memcpy(p, s.data(), s.size());
    p[s.size()] = '\0';
    return p;
}
