#pragma once

// A small sorted map for the per-object tables that hold one or two entries almost always: no node per
// entry, and no heap block at all while the entries fit inside the map.

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

/// A map of a few entries kept as one sorted array: the first `Inline` entries live inside the map
/// itself, more move to one heap block (the ends of a line, the lines attached to a box).
///
/// The subset of std::map those tables use, with the same meaning and the same (key) iteration order.
/// Unlike std::map, any insertion or erasure invalidates iterators and references into the map.
/// Entries are std::pair<Key, Value>; the key of an entry must not be changed through an iterator.
template <typename Key, typename Value, std::size_t Inline> class YXSmallMap
{
public:
    using value_type = std::pair<Key, Value>;
    using iterator = value_type*;
    using const_iterator = const value_type*;

    YXSmallMap() = default;
    /// The entries in key order; of entries with the same key the first counts, as with std::map.
    YXSmallMap(std::initializer_list<value_type> entries)
    {
        for (const value_type& entry : entries)
        {
            iterator it = lowerBound(entry.first);
            if (it == end() || it->first != entry.first)
                insertAt(static_cast<std::size_t>(it - begin()), entry.first)->second = entry.second;
        }
    }

    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }

    std::size_t size() const { return onHeap() ? m_heap.size() : m_inlineSize; }
    bool empty() const { return size() == 0; }

    iterator find(const Key& key)
    {
        iterator it = lowerBound(key);
        return it != end() && it->first == key ? it : end();
    }
    const_iterator find(const Key& key) const { return const_cast<YXSmallMap*>(this)->find(key); }
    std::size_t count(const Key& key) const { return find(key) != end() ? 1 : 0; }

    /// Throws std::out_of_range for a missing key, as std::map does.
    Value& at(const Key& key)
    {
        iterator it = find(key);
        if (it == end())
            throw std::out_of_range("YXSmallMap::at");
        return it->second;
    }
    const Value& at(const Key& key) const { return const_cast<YXSmallMap*>(this)->at(key); }

    Value& operator[](const Key& key)
    {
        iterator it = lowerBound(key);
        if (it != end() && it->first == key)
            return it->second;
        return insertAt(static_cast<std::size_t>(it - begin()), key)->second;
    }

    std::size_t erase(const Key& key)
    {
        iterator it = find(key);
        if (it == end())
            return 0;
        const std::size_t index = static_cast<std::size_t>(it - begin());
        if constexpr (Inline > 0)
        {
            if (!onHeap())
            {
                std::move(m_inline.begin() + index + 1, m_inline.begin() + m_inlineSize,
                          m_inline.begin() + index);
                m_inline[--m_inlineSize] = value_type();
                return 1;
            }
        }
        m_heap.erase(m_heap.begin() + static_cast<std::ptrdiff_t>(index));
        // Empty again: the heap block goes, the inline part takes the next entries.
        if (m_heap.empty())
            std::vector<value_type>().swap(m_heap);
        return 1;
    }

    void clear()
    {
        std::vector<value_type>().swap(m_heap);
        if constexpr (Inline > 0)
        {
            for (std::size_t i = 0; i < m_inlineSize; ++i)
                m_inline[i] = value_type();
        }
        m_inlineSize = 0;
    }

    friend bool operator==(const YXSmallMap& a, const YXSmallMap& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    bool onHeap() const { return Inline == 0 || !m_heap.empty(); }
    value_type* data()
    {
        if constexpr (Inline > 0)
        {
            if (!onHeap())
                return m_inline.data();
        }
        return m_heap.data();
    }
    const value_type* data() const { return const_cast<YXSmallMap*>(this)->data(); }

    iterator lowerBound(const Key& key)
    {
        return std::lower_bound(begin(), end(), key,
                                [](const value_type& entry, const Key& k) { return entry.first < k; });
    }

    iterator insertAt(std::size_t index, const Key& key)
    {
        if constexpr (Inline > 0)
        {
            if (!onHeap() && m_inlineSize < Inline)
            {
                std::move_backward(m_inline.begin() + index, m_inline.begin() + m_inlineSize,
                                   m_inline.begin() + m_inlineSize + 1);
                m_inline[index] = value_type(key, Value());
                ++m_inlineSize;
                return m_inline.data() + index;
            }
            if (!onHeap())
            {
                // The inline part is full: every entry moves to the heap block.
                m_heap.reserve(2 * Inline);
                for (std::size_t i = 0; i < m_inlineSize; ++i)
                    m_heap.push_back(std::move(m_inline[i]));
                for (std::size_t i = 0; i < m_inlineSize; ++i)
                    m_inline[i] = value_type();
                m_inlineSize = 0;
            }
        }
        else if (m_heap.empty())
        {
            // Mostly one or two entries: one block for both.
            m_heap.reserve(2);
        }
        return &*m_heap.insert(m_heap.begin() + static_cast<std::ptrdiff_t>(index), value_type(key, Value()));
    }

    std::array<value_type, Inline> m_inline{};
    std::size_t m_inlineSize = 0;
    // Holds every entry once the inline part overflowed (and until the map is empty again).
    std::vector<value_type> m_heap;
};
