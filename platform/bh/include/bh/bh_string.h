#pragma once

#include <cstddef>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

// String helpers of the core library. Case folding is ASCII only: bytes of 0x80 and above (every byte of a
// multi-byte UTF-8 sequence) compare as they are, so UTF-8 text is never broken apart. Every function reads
// exactly the bytes of its arguments (std::string_view bounds); embedded NUL bytes are ordinary bytes.

/// True for an empty string.
bool bhEmptyString(std::string_view s);
/// True for a null pointer or an empty C string.
bool bhEmptyString(const char* s);

/// Equality; with caseSensitive false, ASCII letters compare without regard to case.
bool bhEqualStrings(std::string_view a, std::string_view b, bool caseSensitive = true);
/// Byte-wise equality.
bool bhEqualStringsCS(std::string_view a, std::string_view b);
/// Equality ignoring ASCII case.
bool bhEqualStringsCI(std::string_view a, std::string_view b);

/// Three-way comparison ignoring ASCII case: negative, zero or positive. Bytes compare as unsigned values
/// after folding 'A'-'Z' to 'a'-'z'; a proper prefix sorts first.
int bhCompareStringsCI(std::string_view a, std::string_view b);

/// Natural ("logical") order: runs of ASCII digits compare by numeric value ("t2" < "t10", any length of
/// digits, leading zeros ignored), other bytes as bhCompareStringsCI. Texts that are equal in that sense are
/// ordered byte-wise, so the result is 0 only for identical strings and the order is a strict total order
/// usable for sorting.
int bhCompareStringsLogical(std::string_view a, std::string_view b);

/// True when s begins with prefix, ignoring ASCII case. Every string begins with the empty prefix.
bool bhPrefixStringCI(std::string_view s, std::string_view prefix);

/// True when s equals one of the strings of the set, compared as bhEqualStrings(s, element, caseSensitive).
bool bhFindStringInSet(std::string_view s, const std::set<std::string>& set, bool caseSensitive = true);
bool bhFindStringInSet(std::string_view s, const std::unordered_set<std::string>& set,
                       bool caseSensitive = true);
bool bhFindStringInSet(std::string_view s, const std::vector<std::string>& set, bool caseSensitive = true);
bool bhFindStringInSet(std::string_view s, std::initializer_list<const char*> set, bool caseSensitive = true);

/// s without the ASCII white space (space, \t, \n, \v, \f, \r) at both ends.
std::string bhTrimAsString(std::string_view s);

/// Cuts a path into the file name without its folder and extension (first) and the extension without its dot
/// (second). The folder ends at the last '/'; the extension starts after the last '.' of the file name,
/// unless that dot is the name's first character (".profile" has no extension). Examples: "/img/logo.png"
/// gives "logo" and "png"; "archive.tar.gz" gives "archive.tar" and "gz"; "dir/README" gives "README" and "".
void bhSplitFilename(std::string_view path, std::string& first, std::string& second);

/// 32-bit hash (FNV-1a) of length bytes at data; the same bytes always give the same value, on every run.
int32_t bhHash(const void* data, size_t length);
/// bhHash of the bytes of s.
int32_t bhHash(std::string_view s);

/// Decimal text of an integer of any width and signedness.
std::string bhSignedToString(long long value);
std::string bhUnsignedToString(unsigned long long value);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string bhToString(T value)
{
    if constexpr (std::is_signed_v<T>)
        return bhSignedToString(value);
    else
        return bhUnsignedToString(value);
}
/// Shortest decimal text that reads back to the same double ("0.1", "1e+300", "-0", "inf", "nan").
std::string bhToString(double value);
std::string bhToString(bool) = delete;

/// A 32-bit hash of a short text (UUIDs, names) for the library's own flat tables: eight bytes at a time,
/// the last word overlapping the one before, inline. Not stable across versions: never stored.
inline uint32_t bhHashShortText(std::string_view text)
{
    uint64_t h = text.size() * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](uint64_t word)
    {
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    };
    size_t i = 0;
    uint64_t word = 0;
    for (; i + 8 <= text.size(); i += 8)
    {
        std::memcpy(&word, text.data() + i, 8);
        mix(word);
    }
    if (i < text.size())
    {
        word = 0;
        if (text.size() >= 8)
            std::memcpy(&word, text.data() + text.size() - 8, 8);
        else
            for (size_t k = 0; k < text.size(); ++k)
                word |= uint64_t(static_cast<unsigned char>(text[k])) << (8 * k);
        mix(word);
    }
    h *= 0xC4CEB9FE1A85EC53ull;
    return static_cast<uint32_t>(h >> 32);
}
