#pragma once

// The functions through which the host drives workspaces, diagrams, objects and menus. Each is a
// thin wrapper with C linkage: it returns at once when its first pointer is null (a result is then
// 0, false or null unless said otherwise), treats a null C string as "", and calls one method.
// Strings handed back are heap copies that the host releases with yx_freeString. Call on the
// host's UI thread only. Some arguments are C++ types, so the header is for C++ (or Objective-C++)
// hosts; the C linkage keeps the symbol names plain.

#include <libyx/yx_export.h>
#include <libyx/yx_host_types.h>

class YXWorkspace;
class RJControl;
class RJDiagram;

extern "C"
{

    /// Releases a string that a yx_* function returned; null is ignored.
    YX_EXPORT void yx_freeString(char* string);

    /// Sets the colour theme of every diagram of the workspace.
    YX_EXPORT void yx_workspaceSetTheme(YXWorkspace* workspace, YXTheme theme);
    /// Sets whether moves and resizes snap to the 10-unit grid (read when used).
    YX_EXPORT void yx_workspaceSetSnapToGrid(YXWorkspace* workspace, bool snap);
    /// Sets whether the canvases paint their grid; repaints every diagram.
    YX_EXPORT void yx_workspaceSetShowGridLine(YXWorkspace* workspace, bool show);
    /// Sets whether the canvases paint page borders; repaints every diagram.
    YX_EXPORT void yx_workspaceSetShowPageBorder(YXWorkspace* workspace, bool show);
    /// Shows or hides the foreign-key names of the relations of every existing diagram.
    YX_EXPORT void yx_workspaceSetShowForeignKeyNames(YXWorkspace* workspace, bool show);
    /// Sets the order of the host's object list; every diagram reports its list as changed.
    YX_EXPORT void yx_workspaceSetDiagramObjectListSortBy(YXWorkspace* workspace,
                                                          YXDiagramObjectListSortBy sortBy);
    /// Stores the host's callback and the context passed back as its first argument.
    /// Always true, also for a null workspace (which stores nothing).
    YX_EXPORT bool yx_workspaceRegisterCallback(YXWorkspace* workspace, void* context,
                                                YXMessageCallback callback);
    /// Shows the navigator of a diagram in the navigator control, following what the target control shows.
    YX_EXPORT void yx_workspaceNavigatorSetActiveDiagram(YXWorkspace* workspace, RJControl* navigatorControl,
                                                         RJDiagram* diagram, RJControl* targetControl);

} // extern "C"
