// Private to the canvas. The diagram's name-label registry: occupied rectangles in a uniform grid, so that proposing a label
// costs what lies near it rather than what the whole diagram holds.
#pragma once

#include <rj/rj_geometry.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

/// Occupied rectangles, visited in the registry's order: x, then y, then the newest first among equal
/// origins (where a sorted list inserting before its equals would put them).
class YXSpaceIndex
{
public:
    /// Records `rect` (empty ones too: they are listed and released like any other).
    void insert(const RJRect& rect);
    /// Removes the newest rectangle at `rect`'s origin when it equals `rect`; anything else changes nothing.
    void release(const RJRect& rect);
    /// The recorded rectangles whose intersection with `area` is not empty, in the registry's order.
    std::vector<RJRect> findOverlapping(const RJRect& area) const;
    /// Every recorded rectangle in the registry's order.
    std::vector<RJRect> getAll() const;
    bool isEmpty() const { return m_count == 0; }

private:
    struct Entry
    {
        RJRect rect;
        std::uint64_t sequence = 0; // 0: a free slot
    };
    struct CellRange
    {
        std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0; // inclusive
        std::int64_t getCount() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };

    static CellRange cellsOf(const RJRect& rect);
    static std::uint64_t keyOf(std::int64_t cellX, std::int64_t cellY);
    static bool isLarge(const CellRange& range);
    template <typename Visit> void forEachCell(const CellRange& range, Visit visit) const;
    std::vector<RJRect> sorted(std::vector<std::uint32_t>& slots) const;

    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_freeSlots;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_cells;
    std::vector<std::uint32_t> m_large; // too many cells to list them in each
    std::uint64_t m_nextSequence = 1;
    std::size_t m_count = 0;
};
