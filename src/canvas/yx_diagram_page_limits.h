#pragma once

// The bounds of a diagram's page grid, shared by its setters, its loaders and the document handlers that
// read a page size. Private to the library.

#include <algorithm>

namespace yx_page_limits
{
inline constexpr int kMinimumPaperSide = 100;
inline constexpr int kMaximumPaperSide = 10000;
inline constexpr int kMinimumPages = 1;
inline constexpr int kMaximumPages = 100;

/// One side of the paper clamped to [kMinimumPaperSide, kMaximumPaperSide].
inline int clampPaperSide(int side)
{
    return std::clamp(side, kMinimumPaperSide, kMaximumPaperSide);
}

/// A page count along one axis clamped to [kMinimumPages, kMaximumPages].
inline int clampPages(int count)
{
    return std::clamp(count, kMinimumPages, kMaximumPages);
}
} // namespace yx_page_limits
