#include <libyx/commands/yx_zoom_presets.h>

#include <rj/rj_control.h>

const std::array<YXZoomPreset, 7>& yxZoomPresets()
{
    static const std::array<YXZoomPreset, 7> presets{{{"10%", 0.1},
                                                      {"30%", 0.3},
                                                      {"50%", 0.5},
                                                      {"75%", 0.75},
                                                      {"100%", 1.0},
                                                      {"150%", 1.5},
                                                      {"200%", 2.0}}};
    return presets;
}

bool yxIsZoomPresetChecked(const YXZoomPreset& preset, YXDiagramZoomMode mode, const RJControl* control)
{
    // Exact equality: a scale a hair off a preset checks nothing.
    return mode == YXDiagramZoomMode::Ratio && control && control->getZoomRatio() == preset.ratio;
}
