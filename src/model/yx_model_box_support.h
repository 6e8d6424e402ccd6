#pragma once

// Private to src/model: small pieces the table, view and function boxes share in layout and painting.

#include <cmath>

#include <libyx/yx_host_types.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_types.h>

/// A measured extent rounded up to whole units, as every box layout keeps it.
inline int yxCeilToInt(double value)
{
    return static_cast<int>(std::ceil(value));
}

/// The pass draws a printed page.
inline bool yxIsPrintingPass(RJPaintConfig* config)
{
    return config && config->containUseCase(YXUseCasePrint);
}

/// `inner` lies within `outer`, edges included.
inline bool yxRectFitsIn(const RJRect& outer, const RJRect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// The veil over a box while the model assistants are open: (51, 51, 51) at alpha 0.2, never printed.
inline RJColor yxAssistantOverlayColor()
{
    return RJColor(51, 51, 51, 0.2);
}
