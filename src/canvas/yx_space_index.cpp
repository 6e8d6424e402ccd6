/*
 * Finds rectangles near an area without reading all of them. Entries live in slots; each grid cell
 * lists the slots of the rectangles covering it, while very large rectangles go to a separate
 * list. Insert and release must compute the same cells for the same rectangle, since release looks
 * for the slot exactly where insert put it. Searches collect slots, possibly repeated, and sorted
 * turns them into unique rectangles in a fixed order.
 */
#include <libyx/canvas/yx_space_index.h>

#include <algorithm>

namespace
{
// About one name label across: most labels sit in one or two cells.
constexpr std::int64_t kCellSize = 128;
// A rectangle covering more cells than this is kept in one list that every search reads.
constexpr std::int64_t kMostCellsPerRect = 64;

std::int64_t floorDiv(std::int64_t value, std::int64_t divisor)
{
    // C++ division rounds towards zero, which would put -1 and 1 into the same cell. Rounding down
    // gives cell -1 for -128 to -1 and cell 0 for 0 to 127.
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

bool isNonEmpty(const RJRect& r)
{
    return r.width > 0 && r.height > 0;
}

// Non-empty intersection, with the edges computed wide as the geometry helpers do.
bool overlaps(const RJRect& a, const RJRect& b)
{
    if (!isNonEmpty(a) || !isNonEmpty(b))
        return false;
    const std::int64_t x0 = std::max(a.x, b.x);
    const std::int64_t y0 = std::max(a.y, b.y);
    // Edges are exclusive, so rectangles that merely touch do not overlap. Widening before the
    // addition keeps a rectangle near the int limit from overflowing.
    const std::int64_t x1 = std::min(std::int64_t(a.x) + a.width, std::int64_t(b.x) + b.width);
    const std::int64_t y1 = std::min(std::int64_t(a.y) + a.height, std::int64_t(b.y) + b.height);
    return x0 < x1 && y0 < y1;
}
} // namespace

YXSpaceIndex::CellRange YXSpaceIndex::cellsOf(const RJRect& rect)
{
    CellRange range;
    range.x0 = range.x1 = floorDiv(rect.x, kCellSize);
    range.y0 = range.y1 = floorDiv(rect.y, kCellSize);
    // An empty rectangle overlaps nothing: it only needs a home at its origin.
    if (isNonEmpty(rect))
    {
        // The last covered coordinate decides the cell, hence the minus one: from x 0, a width of
        // 128 stays in cell 0 and 129 reaches cell 1.
        range.x1 = floorDiv(std::int64_t(rect.x) + rect.width - 1, kCellSize);
        range.y1 = floorDiv(std::int64_t(rect.y) + rect.height - 1, kCellSize);
    }
    return range;
}

std::uint64_t YXSpaceIndex::keyOf(std::int64_t cellX, std::int64_t cellY)
{
    // Cell numbers of int coordinates fit in 32 bits.
    return (std::uint64_t(std::uint32_t(cellX)) << 32) | std::uint32_t(cellY);
}

bool YXSpaceIndex::isLarge(const CellRange& range)
{
    // A 1024 x 1024 rectangle aligned to the grid covers 8 x 8 = 64 cells and stays in the grid;
    // one unit wider makes 72 and it counts as large.
    return range.getCount() > kMostCellsPerRect;
}

template <typename Visit> void YXSpaceIndex::forEachCell(const CellRange& range, Visit visit) const
{
    for (std::int64_t cx = range.x0; cx <= range.x1; ++cx)
        for (std::int64_t cy = range.y0; cy <= range.y1; ++cy)
            visit(keyOf(cx, cy));
}

void YXSpaceIndex::insert(const RJRect& rect)
{
    std::uint32_t slot;
    if (m_freeSlots.empty())
    {
        slot = std::uint32_t(m_entries.size());
        m_entries.emplace_back();
    }
    else
    {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    // Sequences start at 1 and are not reused, even when the slot is, so they tell newer from
    // older and leave 0 free to mark an empty slot.
    m_entries[slot] = Entry{rect, m_nextSequence++};
    ++m_count;
    const CellRange range = cellsOf(rect);
    if (isLarge(range))
    {
        m_large.push_back(slot);
        return;
    }
    forEachCell(range, [&](std::uint64_t key) { m_cells[key].push_back(slot); });
}

void YXSpaceIndex::release(const RJRect& rect)
{
    // The newest entry at this origin lives in the origin's cell or among the large ones.
    std::uint32_t newest = 0;
    std::uint64_t newestSequence = 0;
    auto consider = [&](std::uint32_t slot)
    {
        const Entry& entry = m_entries[slot];
        if (entry.rect.x == rect.x && entry.rect.y == rect.y && entry.sequence > newestSequence)
        {
            newest = slot;
            newestSequence = entry.sequence;
        }
    };
    // An empty rectangle at the same origin gives just the origin's cell, which every grid entry
    // starting there is listed in.
    const CellRange origin = cellsOf(RJRect(rect.x, rect.y, 0, 0));
    auto cell = m_cells.find(keyOf(origin.x0, origin.y0));
    if (cell != m_cells.end())
        std::for_each(cell->second.begin(), cell->second.end(), consider);
    std::for_each(m_large.begin(), m_large.end(), consider);
    // Only the newest entry at the origin may go. If A and then B were inserted at one origin,
    // releasing A does nothing until B is released.
    if (newestSequence == 0 || !(m_entries[newest].rect == rect))
        return;

    const CellRange range = cellsOf(rect);
    // The slot must be present in the list, as erasing the end iterator is undefined; the equal
    // rectangle gives the same cells as at insertion.
    auto drop = [newest](std::vector<std::uint32_t>& slots)
    { slots.erase(std::find(slots.begin(), slots.end(), newest)); };
    if (isLarge(range))
        drop(m_large);
    else
        forEachCell(range,
                    [&](std::uint64_t key)
                    {
                        auto found = m_cells.find(key);
                        drop(found->second);
                        // Dropping emptied cells keeps the map's size equal to the number of
                        // occupied cells, which findOverlapping compares against.
                        if (found->second.empty())
                            m_cells.erase(found);
                    });
    m_entries[newest].sequence = 0;
    m_freeSlots.push_back(newest);
    --m_count;
}

std::vector<RJRect> YXSpaceIndex::sorted(std::vector<std::uint32_t>& slots) const
{
    std::sort(slots.begin(), slots.end(),
              [this](std::uint32_t a, std::uint32_t b)
              {
                  const Entry& ea = m_entries[a];
                  const Entry& eb = m_entries[b];
                  if (ea.rect.x != eb.rect.x)
                      return ea.rect.x < eb.rect.x;
                  if (ea.rect.y != eb.rect.y)
                      return ea.rect.y < eb.rect.y;
                  // Distinct sequences make this a strict total order, so repeats of one slot end
                  // up adjacent and unique can remove them.
                  return ea.sequence > eb.sequence;
              });
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    std::vector<RJRect> rects;
    rects.reserve(slots.size());
    for (std::uint32_t slot : slots)
        rects.push_back(m_entries[slot].rect);
    return rects;
}

std::vector<RJRect> YXSpaceIndex::findOverlapping(const RJRect& area) const
{
    std::vector<std::uint32_t> slots;
    if (!isNonEmpty(area) || m_count == 0)
        return {};
    auto take = [&](std::uint32_t slot)
    {
        if (overlaps(m_entries[slot].rect, area))
            slots.push_back(slot);
    };
    const CellRange range = cellsOf(area);
    // Looking up more cells than are occupied would mostly miss, so such an area takes the scan
    // too: 12 cells searched with 5 occupied reads the entries instead.
    if (isLarge(range) || std::uint64_t(range.getCount()) > m_cells.size())
    {
        // A wide search reads every entry once rather than every cell it spans.
        for (std::uint32_t slot = 0; slot < m_entries.size(); ++slot)
            if (m_entries[slot].sequence != 0)
                take(slot);
    }
    else
    {
        forEachCell(range,
                    [&](std::uint64_t key)
                    {
                        auto cell = m_cells.find(key);
                        if (cell != m_cells.end())
                            std::for_each(cell->second.begin(), cell->second.end(), take);
                    });
        // Large entries appear in no cell and have to be tested separately.
        std::for_each(m_large.begin(), m_large.end(), take);
    }
    return sorted(slots);
}

std::vector<RJRect> YXSpaceIndex::getAll() const
{
    std::vector<std::uint32_t> slots;
    slots.reserve(m_count);
    for (std::uint32_t slot = 0; slot < m_entries.size(); ++slot)
        if (m_entries[slot].sequence != 0)
            slots.push_back(slot);
    return sorted(slots);
}
