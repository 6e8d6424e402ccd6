// The C function of the automatic layout.

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/yx_diagram.h>

extern "C" bool yx_diagramAutoLayout(YXDiagram* diagram, bool resizeDiagram, bool resetObjectSizes, int32_t spacing,
                                     int32_t level)
{
    if (!diagram)
        return false;
    YXDiagramAutoLayoutSetting setting;
    setting.resizeDiagram = resizeDiagram;
    setting.resetObjectSizes = resetObjectSizes;
    setting.spacing = spacing;
    setting.level = level;
    // Tells the layout whether there is a selection at the time of the call; the host has no
    // argument for it.
    setting.objectsSelected = !diagram->getSelectedObjects().empty();
    // The closures and the subject set are outputs the method requires. They end with this call,
    // and the host gets only the result.
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    return diagram->autoLayoutObjects(setting, true, true, undo, redo, subjects);
}
