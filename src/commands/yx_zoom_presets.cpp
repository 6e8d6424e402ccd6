#include <libyx/commands/yx_zoom_presets.h>

#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>

#include <rj/rj_control.h>
#include <rj/rj_localize.h>
#include <rj/rj_message_right_click_param.h>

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

void yxBuildZoomMenu(YXMenuContext* menu, YXDiagramZoomMode mode, const RJControl* control,
                     const std::function<void(YXDiagramZoomMode, double)>& choose)
{
    // Like every menu built into a context, it first dismisses the one still waiting there (a drop on a
    // layer), so that the gesture that menu holds open is not left half done.
    menu->runPendingDismissal();
    menu->clear();
    auto action = [choose](YXDiagramZoomMode chosen, double ratio) { return [choose, chosen, ratio]() { choose(chosen, ratio); }; };
    menu->addItem(new YXMenuItem(rjLocalizeString("Fill"), 0, 0, mode == YXDiagramZoomMode::Fill, true, 0,
                                 action(YXDiagramZoomMode::Fill, 0)));
    menu->addItem(new YXMenuItem(rjLocalizeString("Fit"), 0, 0, mode == YXDiagramZoomMode::Fit, true, 0,
                                 action(YXDiagramZoomMode::Fit, 0)));
    for (const YXZoomPreset& preset : yxZoomPresets())
        menu->addItem(new YXMenuItem(preset.title, 0, 0, yxIsZoomPresetChecked(preset, mode, control), true, 0,
                                     action(YXDiagramZoomMode::Ratio, preset.ratio)));
}

void yxShowZoomMenu(RJEvent* event, YXMenuContext* menu)
{
    if (!event || !event->getControl())
        return;
    RJMessageRightClickParam param(*event, menu);
    param.kind = 32;
    event->getControl()->notifyRightClickMenu(param, RJPoint());
}
