#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

/// a == b for the short texts of keys and versions, inline: a call to memcmp costs more than comparing
/// a dozen bytes as two words that overlap.
inline bool blSameText(const char* a, size_t aLength, const char* b, size_t bLength)
{
    if (aLength != bLength)
        return false;
    if (aLength < 8)
    {
        // Two overlapping words cover the text: no loop over its bytes.
        if (aLength >= 4)
        {
            uint32_t x[2];
            uint32_t y[2];
            std::memcpy(&x[0], a, 4);
            std::memcpy(&y[0], b, 4);
            std::memcpy(&x[1], a + aLength - 4, 4);
            std::memcpy(&y[1], b + aLength - 4, 4);
            return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
        }
        if (aLength >= 2)
        {
            uint16_t x[2];
            uint16_t y[2];
            std::memcpy(&x[0], a, 2);
            std::memcpy(&y[0], b, 2);
            std::memcpy(&x[1], a + aLength - 2, 2);
            std::memcpy(&y[1], b + aLength - 2, 2);
            return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
        }
        return aLength == 0 || a[0] == b[0];
    }
    uint64_t x;
    uint64_t y;
    if (aLength <= 16)
    {
        // Most keys: the first and the last word, which overlap.
        uint64_t z;
        uint64_t w;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        std::memcpy(&z, a + aLength - 8, 8);
        std::memcpy(&w, b + aLength - 8, 8);
        return ((x ^ y) | (z ^ w)) == 0;
    }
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

/// True when one of the eight bytes must be escaped in JSON text: a control character, '"' or '\\'.
inline bool blJsonNeedsEscape(uint64_t word)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    auto hasZeroByte = [](uint64_t v) { return (v - ones) & ~v & highs; };
    // A byte below 0x20: its top three bits are 0 (bytes with the high bit set never match).
    const uint64_t control = hasZeroByte(word & (0xE0 * ones));
    return control || hasZeroByte(word ^ ('"' * ones)) || hasZeroByte(word ^ ('\\' * ones));
}

/// True when no byte of the text must be escaped in JSON text.
inline bool blJsonIsPlainText(const char* text, size_t length)
{
    size_t i = 0;
    for (uint64_t word; i + 8 <= length; i += 8)
    {
        std::memcpy(&word, text + i, 8);
        if (blJsonNeedsEscape(word))
            return false;
    }
    for (; i < length; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == '"' || c == '\\')
            return false;
    }
    return true;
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
    /// few keys in every record. The text must already be valid UTF-8. plain: whether the key needs no
    /// escape in JSON text (blJsonIsPlainText).
    const char* copyKey(std::string_view key, bool& plain);
    /// The stored key a recent copyKey made of the same text at the same address, or null; plain as
    /// copyKey gave it. Writers name their keys by literals or long-lived strings, so most keys are found
    /// here without hashing; the text is compared, so an address reused for other text never matches.
    const char* findRecentKey(std::string_view key, bool& plain) const;
    /// Frees every chunk; all pointers handed out before become invalid.
    void clear();
    /// Frees the values and strings but keeps the keys copyKey shared, still found again: an arena reused
    /// for tree after tree meets the same few keys in each. Pointers handed out before become invalid but
    /// for those keys.
    void clearValues();
    /// Bytes of the chunks held for values and strings (what clearValues gives back).
    size_t heldBytes() const { return m_values.heldBytes; }

private:
    struct Chunk
    {
        Chunk* next;
        size_t size; // usable bytes after the header
    };
    static constexpr size_t kChunkHeader =
        (sizeof(Chunk) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

    // A list of chunks bump-allocated from: one for values and strings, one for the shared keys and
    // their tables.
    struct Store
    {
        explicit Store(size_t firstChunk) : nextChunkSize(firstChunk), firstChunkSize(firstChunk) {}
        Chunk* chunks = nullptr;
        char* cursor = nullptr;
        char* end = nullptr;
        size_t nextChunkSize;
        size_t firstChunkSize;
        size_t heldBytes = 0;
    };

    static void* allocateFrom(Store& store, size_t size, size_t alignment);
    static void* allocateSlow(Store& store, size_t size, size_t alignment);
    /// Frees the chunks of store; keepCurrent keeps the one being filled, emptied.
    static void release(Store& store, bool keepCurrent);
    /// copyKey without the recent keys; shared tells whether the text is in the key store.
    const char* storeKey(std::string_view key, bool& shared);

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

    // Two ways per set, chosen by the caller's address and the length: the last two keys copied from the
    // addresses of a set, the newer first. Small at first; an arena whose keys keep missing (a document
    // of many kinds, a scratch arena reused for a whole save) moves to the large table once.
    struct RecentKey
    {
        const char* source = nullptr;
        const char* text = nullptr;
        uint32_t length = 0;
        bool plain = false;
        bool shared = false; // the text is in the key store, which clearValues keeps
    };
    static constexpr unsigned kSmallRecentKeyBits = 6;
    static constexpr unsigned kLargeRecentKeyBits = 8;
    // Misses of the small table after which the large one pays for itself.
    static constexpr size_t kRecentKeyMissesToGrow = 128;
    size_t recentSet(const char* source, size_t length) const
    {
        // Short literals sit next to each other, and a literal can be the tail of a longer one: every
        // address bit counts, and the length apart from the address.
        const uint64_t v = uint64_t(reinterpret_cast<uintptr_t>(source)) ^ (uint64_t(length) << 48);
        return size_t((v * 0x9E3779B97F4A7C15ull) >> (64 - m_recentKeyBits));
    }
    void makeRecentKeys(unsigned bits);
    RecentKey* m_recentKeys = nullptr;
    unsigned m_recentKeyBits = 0;
    size_t m_recentKeyMisses = 0;
    // Recent keys given since the last clearValues whose text is not in the key store.
    size_t m_unsharedRecentKeys = 0;

    Store m_values{1024};
    // Room for the first tables and the keys of a small document in one chunk.
    Store m_keyStore{8192};
};

inline const char* BLJsonArena::findRecentKey(std::string_view key, bool& plain) const
{
    if (!m_recentKeys)
        return nullptr;
    const RecentKey* set = m_recentKeys + 2 * recentSet(key.data(), key.size());
    for (int way = 0; way < 2; ++way)
        if (set[way].source == key.data() &&
            blSameText(set[way].text, set[way].length, key.data(), key.size()))
        {
            plain = set[way].plain;
            return set[way].text;
        }
    return nullptr;
}

// n bytes (sizeof(Word) <= n <= 2 * sizeof(Word)) as two words that overlap in the middle, without a call.
template <typename Word> inline void blCopyOverlapping(char* to, const char* from, size_t n)
{
    Word head;
    Word tail;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + n - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(to + n - sizeof(Word), &tail, sizeof(Word));
}

inline const char* BLJsonArena::copyString(std::string_view s)
{
    const size_t n = s.size();
    char* p = static_cast<char*>(allocate(n + 1, 1));
    // Most texts are short.
    if (n >= 8 && n <= 16)
        blCopyOverlapping<uint64_t>(p, s.data(), n);
    else if (n >= 4 && n < 8)
        blCopyOverlapping<uint32_t>(p, s.data(), n);
    else if (n > 16)
        std::memcpy(p, s.data(), n);
    else
        for (size_t i = 0; i < n; ++i)
            p[i] = s[i];
    p[n] = '\0';
    return p;
}

inline void* BLJsonArena::allocateFrom(Store& store, size_t size, size_t alignment)
{
    if (store.cursor)
    {
        char* p = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(store.cursor) + alignment - 1) &
                                          ~(uintptr_t(alignment) - 1));
        if (p <= store.end && size <= size_t(store.end - p))
        {
            store.cursor = p + size;
            return p;
        }
    }
    return allocateSlow(store, size, alignment);
}

inline void* BLJsonArena::allocate(size_t size, size_t alignment)
{
    return allocateFrom(m_values, size, alignment);
}
