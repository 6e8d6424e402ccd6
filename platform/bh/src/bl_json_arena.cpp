#include "bl_json_arena.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
constexpr size_t kMaxChunkSize = size_t(1) << 16;
// Full-size chunks a thread keeps for its next documents, at most 16 MB: a large document is built and
// dropped again and again (every save, every undo snapshot), and memory handed back to the system would
// come back page fault by page fault.
constexpr size_t kMaxPooledChunks = 256;

struct ChunkPool
{
    void* head = nullptr;
    size_t count = 0;
    ~ChunkPool()
    {
        while (head)
        {
            void* next = *static_cast<void**>(head);
            std::free(head);
            head = next;
        }
    }
};

ChunkPool& chunkPool()
{
    thread_local ChunkPool pool;
    return pool;
}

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
    ChunkPool& pool = chunkPool();
    while (chunk)
    {
        Chunk* next = chunk->next;
        if (chunk->size == kMaxChunkSize && pool.count < kMaxPooledChunks)
        {
            *reinterpret_cast<void**>(chunk) = pool.head;
            pool.head = chunk;
            ++pool.count;
        }
        else
            std::free(chunk);
        chunk = next;
    }
    m_chunks = nullptr;
    m_cursor = nullptr;
    m_end = nullptr;
    m_nextChunkSize = 1024;
    m_heldBytes = 0;
    m_keys = nullptr;
    m_keySlots = 0;
    m_keyCount = 0;
    m_recentKeys = nullptr;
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
        big->size = needed;
        m_heldBytes += needed;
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
    Chunk* chunk = nullptr;
    ChunkPool& pool = chunkPool();
    if (m_nextChunkSize == kMaxChunkSize && pool.head)
    {
        chunk = static_cast<Chunk*>(pool.head);
        pool.head = *static_cast<void**>(pool.head);
        --pool.count;
    }
    else
        chunk = static_cast<Chunk*>(std::malloc(header + m_nextChunkSize));
    if (!chunk)
        throw std::bad_alloc();
    chunk->size = m_nextChunkSize;
    m_heldBytes += m_nextChunkSize;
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

const char* BLJsonArena::copyKey(std::string_view key, bool& plain)
{
    if (!m_recentKeys)
    {
        m_recentKeys =
            static_cast<RecentKey*>(allocate(sizeof(RecentKey) * 2 * kRecentKeySets, alignof(RecentKey)));
        for (size_t i = 0; i < 2 * kRecentKeySets; ++i)
            m_recentKeys[i] = RecentKey();
    }
    const char* stored = storeKey(key);
    plain = blJsonIsPlainText(key.data(), key.size());
    RecentKey* set = m_recentKeys + 2 * recentSet(key.data(), key.size());
    set[1] = set[0];
    // Longer keys never match: the length compared is the stored one.
    set[0] = {key.data(), stored, static_cast<uint32_t>(key.size()), plain};
    return stored;
}

const char* BLJsonArena::storeKey(std::string_view key)
{
    if (key.size() > kMaxKeyLength || (m_keyCount >= kMaxKeys && m_keySlots))
        return copyString(key);
    // Eight bytes at a time: keys are short, and a byte-wise hash would cost more than the copy it saves.
    uint64_t h = key.size() * 0x9E3779B97F4A7C15ull;
    size_t i = 0;
    for (; i + 8 <= key.size(); i += 8)
    {
        uint64_t word;
        std::memcpy(&word, key.data() + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    if (i < key.size())
    {
        // The last eight bytes (overlapping the previous word) or the few bytes of a short key, without
        // a variable-length copy.
        uint64_t word = 0;
        if (key.size() >= 8)
            std::memcpy(&word, key.data() + key.size() - 8, 8);
        else
            for (size_t k = 0; k < key.size(); ++k)
                word |= uint64_t(static_cast<unsigned char>(key[k])) << (8 * k);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    const uint32_t hash = static_cast<uint32_t>(h ^ (h >> 32));
    if ((m_keyCount + 1) * 2 > m_keySlots)
    {
        // The table lives in the arena too: the old one is simply left behind.
        const size_t slots = m_keySlots ? m_keySlots * 2 : 64;
        Key* keys = static_cast<Key*>(allocate(sizeof(Key) * slots, alignof(Key)));
        for (size_t i = 0; i < slots; ++i)
            keys[i] = Key();
        for (size_t i = 0; i < m_keySlots; ++i)
            if (m_keys[i].text)
            {
                size_t j = m_keys[i].hash & (slots - 1);
                while (keys[j].text)
                    j = (j + 1) & (slots - 1);
                keys[j] = m_keys[i];
            }
        m_keys = keys;
        m_keySlots = slots;
    }
    const size_t mask = m_keySlots - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask)
    {
        Key& slot = m_keys[i];
        if (!slot.text)
        {
            slot = {copyString(key), static_cast<uint32_t>(key.size()), hash};
            ++m_keyCount;
            return slot.text;
        }
        if (slot.hash == hash && blSameText(slot.text, slot.length, key.data(), key.size()))
            return slot.text;
    }
}
