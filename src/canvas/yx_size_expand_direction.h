#pragma once

// Which page count grows when a diagram is enlarged to hold all its objects: columns, rows or both.
// Used by the page-fitting calls of the diagram.

#include <cstdint>

/// Which page count grows to hold all objects: 0 columns, 1 rows, 2 both.
enum class YXSizeExpandDirection : int32_t
{
    Columns = 0,
    Rows = 1,
    Both = 2,
};
