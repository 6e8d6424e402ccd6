#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

/// a == b for the short texts of keys and versions, inline: a call to memcmp costs more than comparing
/// a dozen bytes eight at a time.
inline bool blSameText(const char* a, size_t aLength, const char* b, size_t bLength)
{
    if (aLength != bLength)
        return false;
    if (aLength < 8)
    {
        for (size_t i = 0; i < aLength; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    uint64_t x;
    uint64_t y;
    size_t i = 0;
    for (; i + 8 <= aLength; i += 8)
    {
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            return false;
    }
    // The last word overlaps the previous one.
    std::memcpy(&x, a + aLength - 8, 8);
    std::memcpy(&y, b + aLength - 8, 8);
    return x == y;
}

inline bool blSameText(std::string_view a, std::string_view b)
{
    return blSameText(a.data(), a.size(), b.data(), b.size());
}

/// Bump allocator that owns every value, key and string of one JSON document. Nothing is freed before the
/// arena is destroyed, which is what keeps value addresses stable and makes tearing down a tree of any depth
/// a walk over a few chunks instead of a recursion over the values.
class BLJsonArena
{
public:
    BLJsonArena() = default;
    ~BLJsonArena();
    BLJsonArena(const BLJsonArena&) = delete;
    BLJsonArena& operator=(const BLJsonArena&) = delete;

    /// size bytes aligned to alignment (a power of two, at most alignof(std::max_align_t)).
    void* allocate(size_t size, size_t alignment);
    /// A copy of s followed by a NUL byte.
    const char* copyString(std::string_view s);
    /// Like copyString, but short keys are stored once per arena and shared: a document repeats the same
    /// few keys in every record. The text must already be valid UTF-8.
    const char* copyKey(std::string_view key);
    /// Frees every chunk; all pointers handed out before become invalid.
    void clear();

private:
    struct Chunk
    {
        Chunk* next;
        size_t size; // usable bytes after the header
    };

    void* allocateSlow(size_t size, size_t alignment);

    struct Key
    {
        const char* text = nullptr;
        uint32_t length = 0;
        uint32_t hash = 0;
    };
    // Open addressing, at most half full; keys beyond kMaxKeys or longer than kMaxKeyLength are copied.
    static constexpr size_t kMaxKeys = 4096;
    static constexpr size_t kMaxKeyLength = 48;
    Key* m_keys = nullptr;
    size_t m_keySlots = 0;
    size_t m_keyCount = 0;

    Chunk* m_chunks = nullptr;
    char* m_cursor = nullptr;
    char* m_end = nullptr;
    size_t m_nextChunkSize = 1024;
};

inline void* BLJsonArena::allocate(size_t size, size_t alignment)
{
    if (m_cursor)
    {
        char* p = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(m_cursor) + alignment - 1) &
                                          ~(uintptr_t(alignment) - 1));
        if (p <= m_end && size <= size_t(m_end - p))
        {
            m_cursor = p + size;
            return p;
        }
    }
    return allocateSlow(size, alignment);
}
