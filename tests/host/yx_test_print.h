#pragma once

// Readable test output for the framework's geometry values (GoogleTest finds these by argument type).

#include <rj/rj_geometry.h>

#include <ostream>

inline void PrintTo(const RJPoint& point, std::ostream* os)
{
    *os << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const RJSize& size, std::ostream* os)
{
    *os << size.width << " x " << size.height;
}

inline void PrintTo(const RJRect& rect, std::ostream* os)
{
    *os << "(" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ")";
}
