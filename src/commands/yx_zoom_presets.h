#pragma once

// Private to the library: the preset ratios both zoom menus offer.

#include <libyx/canvas/yx_diagram_zoom_mode.h>

#include <array>

class RJControl;

/// A preset of the zoom menus: its title (not localised) and its ratio.
struct YXZoomPreset
{
    const char* title;
    double ratio;
};

/// "10%", "30%", "50%", "75%", "100%", "150%", "200%".
const std::array<YXZoomPreset, 7>& yxZoomPresets();
/// Checked in Ratio mode when the control's scale equals the preset exactly; never without a control.
bool yxIsZoomPresetChecked(const YXZoomPreset& preset, YXDiagramZoomMode mode, const RJControl* control);
