#pragma once

// How a diagram fits the control that shows it (ratio, fill, fit): the zoom mode a diagram and its
// presentation keep.

#include <cstdint>

/// How a diagram fits its control: 0 the stored zoom ratio, 1 fill the control (the larger of the two
/// ratios), 2 fit into it (the smaller). Names: "Ratio, Fill, Fit".
enum class YXDiagramZoomMode : int32_t
{
    Ratio = 0,
    Fill = 1,
    Fit = 2,
};
