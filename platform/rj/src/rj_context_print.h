#pragma once

// Private to the framework: the banded raster export behind the context's PNG and JPEG export calls,
// reachable with a chosen band size so that tests can compare bands against one whole surface.

#include "rj_render_target.h"

#include <string>

class RJContext;
class RJDiagram;

/// The pixels of one band at most (16 MB of ARGB32): the memory a raster export holds beside its bytes.
inline constexpr long long kRJExportBandPixels = 4LL * 1024 * 1024;

/// Writes diagram's content area as a PNG or JPEG at path, one unit per pixel, painted in bands of at most
/// bandPixels pixels (at least one row each) straight into the encoder. A picture wider or taller than
/// kRJMaxRasterSide is scaled down evenly to fit that side. False without a diagram, path or content, or
/// when encoding or writing fails (then no file is left).
bool rjExportRasterInBands(RJContext* context, RJDiagram* diagram, RJRenderFormat format, const std::string& path,
                           long long bandPixels);
