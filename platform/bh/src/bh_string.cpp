#include "bh/bh_string.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace
{
// ASCII folding only: UTF-8 lead and continuation bytes are all >= 0x80 and pass through unchanged.
inline unsigned char foldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

inline bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

inline bool isAsciiSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

int compareBytes(std::string_view a, std::string_view b)
{
    return sign(a.compare(b));
}

// Natural comparison without the byte-wise tie break; 0 means "equal in the natural sense".
int compareLogicalPrimary(std::string_view a, std::string_view b)
{
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size())
    {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[j]);
        if (isDigit(ca) && isDigit(cb))
        {
            // Compare digit runs by value without converting them, so runs of any length work: skip leading
            // zeros, then the longer run is larger, then the first differing digit decides.
            size_t ia = i;
            size_t jb = j;
            while (ia < a.size() && a[ia] == '0')
                ++ia;
            while (jb < b.size() && b[jb] == '0')
                ++jb;
            size_t ea = ia;
            size_t eb = jb;
            while (ea < a.size() && isDigit(static_cast<unsigned char>(a[ea])))
                ++ea;
            while (eb < b.size() && isDigit(static_cast<unsigned char>(b[eb])))
                ++eb;
            if (ea - ia != eb - jb)
                return ea - ia < eb - jb ? -1 : 1;
            const int c = a.substr(ia, ea - ia).compare(b.substr(jb, eb - jb));
            if (c != 0)
                return sign(c);
            i = ea;
            j = eb;
            continue;
        }
        const unsigned char fa = foldAscii(ca);
        const unsigned char fb = foldAscii(cb);
        if (fa != fb)
            return fa < fb ? -1 : 1;
        ++i;
        ++j;
    }
    const bool aDone = i >= a.size();
    const bool bDone = j >= b.size();
    if (aDone && bDone)
        return 0;
    return aDone ? -1 : 1;
}

template <typename Container> bool findIn(std::string_view s, const Container& set, bool caseSensitive)
{
    return std::any_of(set.begin(), set.end(),
                       [&](const auto& element) { return bhEqualStrings(s, element, caseSensitive); });
}
} // namespace

bool bhEmptyString(std::string_view s)
{
    return s.empty();
}

bool bhEmptyString(const char* s)
{
    return !s || !*s;
}

bool bhEqualStrings(std::string_view a, std::string_view b, bool caseSensitive)
{
    return caseSensitive ? bhEqualStringsCS(a, b) : bhEqualStringsCI(a, b);
}

bool bhEqualStringsCS(std::string_view a, std::string_view b)
{
    return a == b;
}

bool bhEqualStringsCI(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (foldAscii(static_cast<unsigned char>(a[i])) != foldAscii(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

int bhCompareStringsCI(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
    {
        const unsigned char fa = foldAscii(static_cast<unsigned char>(a[i]));
        const unsigned char fb = foldAscii(static_cast<unsigned char>(b[i]));
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int bhCompareStringsLogical(std::string_view a, std::string_view b)
{
    const int primary = compareLogicalPrimary(a, b);
    return primary != 0 ? primary : compareBytes(a, b);
}

bool bhPrefixStringCI(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && bhEqualStringsCI(s.substr(0, prefix.size()), prefix);
}

bool bhFindStringInSet(std::string_view s, const std::set<std::string>& set, bool caseSensitive)
{
    if (caseSensitive)
        return set.find(std::string(s)) != set.end();
    return findIn(s, set, caseSensitive);
}

bool bhFindStringInSet(std::string_view s, const std::unordered_set<std::string>& set, bool caseSensitive)
{
    if (caseSensitive)
        return set.find(std::string(s)) != set.end();
    return findIn(s, set, caseSensitive);
}

bool bhFindStringInSet(std::string_view s, const std::vector<std::string>& set, bool caseSensitive)
{
    return findIn(s, set, caseSensitive);
}

bool bhFindStringInSet(std::string_view s, std::initializer_list<const char*> set, bool caseSensitive)
{
    return std::any_of(set.begin(), set.end(),
                       [&](const char* element)
                       { return element && bhEqualStrings(s, element, caseSensitive); });
}

std::string bhTrimAsString(std::string_view s)
{
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && isAsciiSpace(static_cast<unsigned char>(s[begin])))
        ++begin;
    while (end > begin && isAsciiSpace(static_cast<unsigned char>(s[end - 1])))
        --end;
    return std::string(s.substr(begin, end - begin));
}

void bhSplitFilename(std::string_view path, std::string& first, std::string& second)
{
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
    {
        first = std::string(name);
        second.clear();
        return;
    }
    first = std::string(name.substr(0, dot));
    second = std::string(name.substr(dot + 1));
}

int32_t bhHash(const void* data, size_t length)
{
    // FNV-1a, 32 bits: stable across runs and platforms (clipboard payloads are compared by it).
    uint32_t hash = 2166136261u;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < length; ++i)
    {
        hash ^= bytes[i];
        hash *= 16777619u;
    }
    int32_t result;
    std::memcpy(&result, &hash, sizeof result);
    return result;
}

int32_t bhHash(std::string_view s)
{
    return bhHash(s.data(), s.size());
}

std::string bhSignedToString(long long value)
{
    return std::to_string(value);
}

std::string bhUnsignedToString(unsigned long long value)
{
    return std::to_string(value);
}

std::string bhToString(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
