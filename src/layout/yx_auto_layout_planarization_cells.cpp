// The planarization layout's packing helpers: the rectangle a route spans, cell masks of components
// and their first-fit packing onto a growing board, and the row packer for single boxes.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include <ogdf/basic/Array.h>
#include <ogdf/basic/geometry.h>
#include <ogdf/packing/TileToRowsCCPacker.h>

#include <cmath>
#include <cstdlib>

namespace
{
// Cell counts are real divisions taken to the next whole number.
int cellsFor(int length, int cell)
{
    return static_cast<int>(std::ceil(static_cast<double>(length) / cell));
}

/// A `size` board with the old board copied into its top-left corner, the rest free.
std::vector<bool> grownBoard(const std::vector<bool>& board, RJSize boardSize, RJSize size)
{
    std::vector<bool> grown(static_cast<size_t>(size.width) * size.height, true);
    for (int y = 0; y < boardSize.height && y < size.height; ++y)
    {
        for (int x = 0; x < boardSize.width && x < size.width; ++x)
            grown[x + static_cast<size_t>(size.width) * y] =
                board[x + static_cast<size_t>(boardSize.width) * y];
    }
    return grown;
}

/// A trial size that would make the board wider than tall grows downward only, when the shape fits
/// within the board.
RJSize trialSize(RJSize trial, RJSize shapeSize, RJSize boardSize)
{
    if (static_cast<double>(trial.width) / trial.height > 1.0 && shapeSize.width <= boardSize.width &&
        shapeSize.height <= boardSize.height)
        trial.width = boardSize.width;
    return trial;
}
} // namespace

RJRect YXAutoLayoutPlanarization::obtainPointsRect(std::vector<RJPoint> points, bool clamp)
{
    if (clamp)
    {
        for (RJPoint& point : points)
            point = obtainPointInsideMargin(point);
    }
    RJRect result;
    if (!points.empty())
    {
        const RJPoint first = points.front();
        result.x = first.x;
        result.y = first.y;
        // The extent is measured from the first point and grows by a point's whole distance whenever
        // that distance exceeds it, as the component widening has always measured routes.
        for (const RJPoint& p : points)
        {
            result.x = std::min(result.x, p.x);
            result.y = std::min(result.y, p.y);
            const int dx = std::abs(first.x - p.x);
            if (dx > result.width)
                result.width += dx;
            const int dy = std::abs(first.y - p.y);
            if (dy > result.height)
                result.height += dy;
        }
    }
    return rjIsEmptyRect(result) ? rjInflateRect(result, 10, 10) : result;
}

std::vector<bool> yxObtainCellMask(const std::vector<RJRect>& rects, RJSize cell)
{
    if (rects.empty())
        return {};
    RJRect bounds = rects.front();
    for (const RJRect& rect : rects)
        bounds = rjUnionRect(bounds, rect);
    const int columns = cellsFor(bounds.width, cell.width);
    const int rows = cellsFor(bounds.height, cell.height);
    std::vector<bool> mask(static_cast<size_t>(std::max(columns, 0)) * std::max(rows, 0), true);
    for (const RJRect& rect : rects)
    {
        const RJRect r = rjOffsetRect(rect, -bounds.x, -bounds.y);
        // A rectangle covers every cell it touches.
        const int endColumn = std::min(columns, cellsFor(rjMaxX(r), cell.width));
        const int endRow = std::min(rows, cellsFor(rjMaxY(r), cell.height));
        for (int y = std::max(0, rjMinY(r) / cell.height); y < endRow; ++y)
        {
            for (int x = std::max(0, rjMinX(r) / cell.width); x < endColumn; ++x)
                mask[x + static_cast<size_t>(columns) * y] = false;
        }
    }
    return mask;
}

bool yxObtainCellWindow(const std::vector<bool>& board, RJSize boardSize, RJRect window,
                        std::vector<bool>& out)
{
    if (!rjContainsRect(RJRect(0, 0, boardSize.width, boardSize.height), window))
        return false;
    out.clear();
    for (int y = window.y; y < window.y + window.height; ++y)
    {
        for (int x = window.x; x < window.x + window.width; ++x)
            out.push_back(board[x + static_cast<size_t>(boardSize.width) * y]);
    }
    return true;
}

bool yxPlaceCellMask(const std::vector<bool>& shape, RJSize shapeSize, RJPoint* position,
                     std::vector<bool>& board, RJSize boardSize)
{
    if (boardSize.width <= 0 || boardSize.height <= 0 ||
        shape.size() != static_cast<size_t>(std::max(shapeSize.width, 0)) * std::max(shapeSize.height, 0))
        return false;
    const size_t cells = static_cast<size_t>(boardSize.width) * boardSize.height;
    const size_t stride = boardSize.width;
    for (size_t i = 0; i < cells; ++i)
    {
        const RJPoint candidate(static_cast<int>(i % stride), static_cast<int>(i / stride));
        // The window of the shape's size at the candidate must lie inside the board.
        if (candidate.x + shapeSize.width > boardSize.width ||
            candidate.y + shapeSize.height > boardSize.height)
            continue;
        // Read in place with an early end at the first clash: the same answer as comparing a copied
        // window, without reading every cell of every candidate (the boards of the finest cells hold tens
        // of thousands of cells).
        bool fits = true;
        for (int y = 0; y < shapeSize.height && fits; ++y)
        {
            const size_t row = (candidate.y + y) * stride + candidate.x;
            const size_t shapeRow = static_cast<size_t>(y) * shapeSize.width;
            for (int x = 0; x < shapeSize.width; ++x)
            {
                if (!shape[shapeRow + x] && !board[row + x])
                {
                    fits = false;
                    break;
                }
            }
        }
        if (!fits)
            continue;
        for (size_t k = 0; k < shape.size(); ++k)
        {
            const size_t at =
                (candidate.y + k / shapeSize.width) * stride + candidate.x + k % shapeSize.width;
            board[at] = board[at] && shape[k];
        }
        *position = candidate;
        return true;
    }
    return false;
}

bool yxPackCellMask(const std::vector<bool>& shape, RJSize shapeSize, RJPoint* position,
                    std::vector<bool>& board, RJSize* boardSize, bool grow)
{
    if (!grow)
        return yxPlaceCellMask(shape, shapeSize, position, board, *boardSize);
    const RJSize size = *boardSize;
    const RJSize trials[] = {
        trialSize(RJSize(shapeSize.width + size.width - 1, shapeSize.height + size.height - 1), shapeSize,
                  size),
        trialSize(RJSize(size.width + shapeSize.width, size.height + shapeSize.height), shapeSize, size)};
    for (const RJSize& trial : trials)
    {
        std::vector<bool> grown = grownBoard(board, size, trial);
        RJPoint placed = *position;
        if (!yxPlaceCellMask(shape, shapeSize, &placed, grown, trial))
            continue;
        const RJSize used(std::max(size.width, placed.x + shapeSize.width),
                          std::max(size.height, placed.y + shapeSize.height));
        std::vector<bool> cropped(static_cast<size_t>(used.width) * used.height);
        for (int y = 0; y < used.height; ++y)
        {
            for (int x = 0; x < used.width; ++x)
                cropped[x + static_cast<size_t>(used.width) * y] =
                    grown[x + static_cast<size_t>(trial.width) * y];
        }
        board = std::move(cropped);
        *boardSize = used;
        *position = placed;
        return true;
    }
    return false;
}

void yxPackRectsInRows(std::vector<RJRect>& rects, double pageRatio)
{
    const int n = static_cast<int>(rects.size());
    if (n == 0)
        return;
    ogdf::Array<ogdf::IPoint> box(n);
    ogdf::Array<ogdf::IPoint> offset(n);
    for (int i = 0; i < n; ++i)
    {
        box[i] = ogdf::IPoint(rjWidth(rects[i]), rjHeight(rects[i]));
        offset[i] = ogdf::IPoint(0, 0);
    }
    ogdf::TileToRowsCCPacker packer;
    packer.call(box, offset, pageRatio);
    for (int i = 0; i < n; ++i)
    {
        rects[i].x = offset[i].m_x;
        rects[i].y = offset[i].m_y;
    }
}
