// The editing view's zoom menu: the two fitting modes and seven preset ratios, built as data for the host.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/commands/yx_zoom_presets.h>

#include <rj/rj_control.h>
#include <rj/rj_localize.h>
#include <rj/rj_message_right_click_param.h>

void YXDiagram::constructZoomMenu(RJObject*, RJEvent* event, RJObject*)
{
    YXMenuContext* menu = m_menuContext.get();
    menu->clear();
    RJControl* control = obtainDefaultControl();
    const YXDiagramZoomMode mode = m_zoomMode;
    auto choose = [this](YXDiagramZoomMode chosen, double ratio)
    {
        return [this, chosen, ratio]()
        {
            if (chosen == YXDiagramZoomMode::Ratio)
                m_zoomRatio = ratio;
            setDiagramZoomMode(chosen);
        };
    };
    menu->addItem(new YXMenuItem(rjLocalizeString("Fill"), 0, 0, mode == YXDiagramZoomMode::Fill, true, 0,
                                 choose(YXDiagramZoomMode::Fill, 0)));
    menu->addItem(new YXMenuItem(rjLocalizeString("Fit"), 0, 0, mode == YXDiagramZoomMode::Fit, true, 0,
                                 choose(YXDiagramZoomMode::Fit, 0)));
    for (const YXZoomPreset& preset : yxZoomPresets())
        menu->addItem(new YXMenuItem(preset.title, 0, 0, yxIsZoomPresetChecked(preset, mode, control), true, 0,
                                     choose(YXDiagramZoomMode::Ratio, preset.ratio)));
    if (event && event->getControl())
    {
        RJMessageRightClickParam param(*event, menu);
        param.kind = 32;
        event->getControl()->notifyRightClickMenu(param, RJPoint());
    }
}

void YXDiagram::setDiagramZoomMode(YXDiagramZoomMode mode)
{
    m_zoomMode = mode;
    updateZoomRatio(obtainDefaultControl());
}
