// The workspace functions of the C interface: each checks its arguments and calls one method.

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/c_interface/yx_c_interface_checks.h>
#include <libyx/canvas/yx_workspace.h>

using yx_c_checks::isInRange;

extern "C" void yx_workspaceSetTheme(YXWorkspace* workspace, YXTheme theme)
{
    // The theme's colour tables exist for its two values only; another one would end in an assertion.
    if (!workspace || !isInRange(theme, YXTheme::Light, YXTheme::Dark))
        return;
    workspace->setTheme(theme);
}

extern "C" void yx_workspaceSetSnapToGrid(YXWorkspace* workspace, bool snap)
{
    if (!workspace)
        return;
    workspace->setIsSnapToGrid(snap);
}

extern "C" void yx_workspaceSetShowGridLine(YXWorkspace* workspace, bool show)
{
    if (!workspace)
        return;
    workspace->setIsShowGridLine(show);
}

extern "C" void yx_workspaceSetShowPageBorder(YXWorkspace* workspace, bool show)
{
    if (!workspace)
        return;
    workspace->setIsShowPageBorder(show);
}

extern "C" void yx_workspaceSetShowForeignKeyNames(YXWorkspace* workspace, bool show)
{
    if (!workspace)
        return;
    workspace->setIsShowForeignKeyNames(show);
}

extern "C" void yx_workspaceSetDiagramObjectListSortBy(YXWorkspace* workspace,
                                                       YXDiagramObjectListSortBy sortBy)
{
    if (!workspace ||
        !isInRange(sortBy, YXDiagramObjectListSortBy::ZOrder, YXDiagramObjectListSortBy::Type))
        return;
    workspace->setDiagramObjectListSortBy(sortBy);
}

extern "C" bool yx_workspaceRegisterCallback(YXWorkspace* workspace, void* context,
                                             YXMessageCallback callback)
{
    if (workspace)
        workspace->registerYXCallback(context, callback);
    return true;
}

extern "C" void yx_workspaceNavigatorSetActiveDiagram(YXWorkspace* workspace, RJControl* navigatorControl,
                                                      RJDiagram* diagram, RJControl* targetControl)
{
    // The navigator is made by this workspace's view factory, for one of its own canvases.
    if (!workspace || !yx_c_checks::isControlOfWorkspace(workspace, navigatorControl) ||
        !yx_c_checks::isControlOfWorkspace(workspace, targetControl) ||
        !yx_c_checks::isDiagramOfWorkspace(workspace, diagram))
        return;
    workspace->navigatorSetActiveDiagram(navigatorControl, diagram, targetControl);
}
