#pragma once

// The bounds of numbers that come from files or from a host: every reader and setter of the same kind of
// value bounds it alike, so that later arithmetic stays finite and in the int range, and a value that was
// bounded on reading is written back as it was bounded (a second save equals the first).

#include <rj/rj_geometry.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace yx_bounds
{
inline constexpr int kMinimumFontSize = 1;
inline constexpr int kMaximumFontSize = 1000;
inline constexpr double kMaximumLineWidth = 1000.0;

/// A coordinate or extent within +-1,000,000,000.
inline int coordinate(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, -kRJMaxStoredCoordinate, kRJMaxStoredCoordinate));
}

/// A font size within 1..1000.
inline int fontSize(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, kMinimumFontSize, kMaximumFontSize));
}

/// An alpha or an opacity within 0..1; not a number is opaque.
inline double unit(double value)
{
    return std::isnan(value) ? 1.0 : std::clamp(value, 0.0, 1.0);
}

/// A line width within 0..1000; not a number is 0.
inline double lineWidth(double value)
{
    return value > 0.0 ? std::min(value, kMaximumLineWidth) : 0.0;
}
} // namespace yx_bounds
