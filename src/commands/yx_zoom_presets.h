#pragma once

// Private to the library: the zoom menu both the editing view and the presentation build.

#include <libyx/canvas/yx_diagram_zoom_mode.h>

#include <array>
#include <functional>

class RJControl;
class RJEvent;
struct YXMenuContext;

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

/// Dismisses the menu still waiting in the context (its dismissal runs), clears it and fills it with
/// "Fill", "Fit" and the presets; `choose` runs with the chosen mode and, for a preset, its ratio.
/// `control` gives the scale the presets are checked against (none: no preset).
void yxBuildZoomMenu(YXMenuContext* menu, YXDiagramZoomMode mode, const RJControl* control,
                     const std::function<void(YXDiagramZoomMode, double)>& choose);
/// Shows the menu with kind 32 on the event's control; nothing without an event or control.
void yxShowZoomMenu(RJEvent* event, YXMenuContext* menu);
