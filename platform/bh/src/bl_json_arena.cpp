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

void BLJsonArena::release(Store& store, bool keepCurrent)
{
    // The chunk the cursor is in is the first of the list (a chunk of its own goes in after it).
    Chunk* kept = keepCurrent && store.cursor ? store.chunks : nullptr;
    Chunk* chunk = kept ? kept->next : store.chunks;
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
    if (!kept)
    {
        store = Store(store.firstChunkSize);
        return;
    }
    kept->next = nullptr;
    store.chunks = kept;
    store.cursor = reinterpret_cast<char*>(kept) + kChunkHeader;
    store.end = store.cursor + kept->size;
    store.heldBytes = kept->size;
}

void BLJsonArena::clear()
{
    release(m_values, false);
    release(m_keyStore, false);
    m_keys = nullptr;
    m_keySlots = 0;
    m_keyCount = 0;
    m_recentKeys = nullptr;
    m_recentKeyBits = 0;
    m_recentKeyMisses = 0;
    m_unsharedRecentKeys = 0;
}

void BLJsonArena::clearValues()
{
    // The current chunk, the largest so far, is the next tree's first: no allocation, and its memory is
    // still in the cache.
    release(m_values, true);
    // Recent keys whose text was copied with the values (too long or too many to share) go with them.
    if (m_recentKeys && m_unsharedRecentKeys)
        for (size_t i = 0; i < size_t(2) << m_recentKeyBits; ++i)
            if (!m_recentKeys[i].shared)
                m_recentKeys[i] = RecentKey();
    m_unsharedRecentKeys = 0;
}

void* BLJsonArena::allocateSlow(Store& store, size_t size, size_t alignment)
{
    const size_t header = kChunkHeader;
    // Chunks grow geometrically so a large document needs few of them; a request larger than the chunk size
    // gets a chunk of its own and leaves the current one in use.
    const size_t needed = size + alignment;
    if (needed > store.nextChunkSize / 2)
    {
        Chunk* big = static_cast<Chunk*>(std::malloc(header + needed));
        if (!big)
            throw std::bad_alloc();
        big->size = needed;
        store.heldBytes += needed;
        if (store.chunks)
        {
            big->next = store.chunks->next;
            store.chunks->next = big;
        }
        else
        {
            big->next = nullptr;
            store.chunks = big;
        }
        return alignUp(reinterpret_cast<char*>(big) + header, alignment);
    }
    Chunk* chunk = nullptr;
    ChunkPool& pool = chunkPool();
    if (store.nextChunkSize == kMaxChunkSize && pool.head)
    {
        chunk = static_cast<Chunk*>(pool.head);
        pool.head = *static_cast<void**>(pool.head);
        --pool.count;
    }
    else
        chunk = static_cast<Chunk*>(std::malloc(header + store.nextChunkSize));
    if (!chunk)
        throw std::bad_alloc();
    chunk->size = store.nextChunkSize;
    store.heldBytes += store.nextChunkSize;
    chunk->next = store.chunks;
    store.chunks = chunk;
    store.cursor = reinterpret_cast<char*>(chunk) + header;
    store.end = store.cursor + store.nextChunkSize;
    if (store.nextChunkSize < kMaxChunkSize)
        store.nextChunkSize *= 2;
    char* p = alignUp(store.cursor, alignment);
    store.cursor = p + size;
    return p;
}

const char* BLJsonArena::copyKey(std::string_view key, bool& plain)
{
    if (!m_recentKeys)
        makeRecentKeys(kSmallRecentKeyBits);
    else if (m_recentKeyBits < kLargeRecentKeyBits && ++m_recentKeyMisses > kRecentKeyMissesToGrow)
        makeRecentKeys(kLargeRecentKeyBits);
    bool shared = false;
    const char* stored = storeKey(key, shared);
    plain = blJsonIsPlainText(key.data(), key.size());
    RecentKey* set = m_recentKeys + 2 * recentSet(key.data(), key.size());
    set[1] = set[0];
    // Longer keys never match: the length compared is the stored one.
    set[0] = {key.data(), stored, static_cast<uint32_t>(key.size()), plain, shared};
    m_unsharedRecentKeys += !shared;
    return stored;
}

void BLJsonArena::makeRecentKeys(unsigned bits)
{
    // A new table starts empty (the old one is left behind in the key store): the keys are found again
    // in the shared table.
    const size_t entries = size_t(2) << bits;
    m_recentKeys =
        static_cast<RecentKey*>(allocateFrom(m_keyStore, sizeof(RecentKey) * entries, alignof(RecentKey)));
    for (size_t i = 0; i < entries; ++i)
        m_recentKeys[i] = RecentKey();
    m_recentKeyBits = bits;
}

const char* BLJsonArena::storeKey(std::string_view key, bool& shared)
{
    if (key.size() > kMaxKeyLength || (m_keyCount >= kMaxKeys && m_keySlots))
    {
        shared = false;
        return copyString(key);
    }
    shared = true;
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
        // The table lives in the key store too: the old one is simply left behind.
        const size_t slots = m_keySlots ? m_keySlots * 2 : 64;
        Key* keys = static_cast<Key*>(allocateFrom(m_keyStore, sizeof(Key) * slots, alignof(Key)));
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
            char* text = static_cast<char*>(allocateFrom(m_keyStore, key.size() + 1, 1));
            std::memcpy(text, key.data(), key.size());
            text[key.size()] = '\0';
            slot = {text, static_cast<uint32_t>(key.size()), hash};
            ++m_keyCount;
            return slot.text;
        }
        if (slot.hash == hash && blSameText(slot.text, slot.length, key.data(), key.size()))
            return slot.text;
    }
}
