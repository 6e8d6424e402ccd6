/* A host written in C: it includes the C interface as a C compiler reads it (opaque handles, the
   enum values as 32-bit constants) and drives a workspace and a diagram that the C++ test made. */

#include <libyx/yx_c_interface.h>

#include "yx_c_interface_c_host.h"

int32_t yxTestCHostDrive(YXWorkspace* workspace, YXDiagram* diagram)
{
    YXDiagramObject* front;
    bool selected = true;
    char* nothing = NULL;

    yx_workspaceSetTheme(workspace, YXThemeDark);
    yx_workspaceSetTheme(workspace, (YXTheme)7); /* refused */
    yx_workspaceSetDiagramObjectListSortBy(workspace, YXDiagramObjectListSortByName);
    yx_workspaceSetDiagramObjectListSortBy(workspace, (YXDiagramObjectListSortBy)99); /* refused */

    front = yx_diagramObtainObjectListObject(diagram, NULL, 0);
    yx_diagramObjectSetName(diagram, front, "from C");
    yx_diagramObjectSetSelected(diagram, front, &selected, false);
    yx_diagramObjectSetSelected(diagram, front, NULL, false); /* refused */
    yx_diagramObtainFirstSelectedObjectColor(NULL, NULL);
    yx_freeString(nothing);
    return yx_diagramObtainObjectListCount(diagram, NULL);
}

void yxTestCHostMessageValues(int32_t values[7])
{
    values[0] = YXMessageEnterDiagramMode;
    values[1] = YXMessageExitDiagramMode;
    values[2] = YXMessageShowInplaceEdit;
    values[3] = YXMessageHideInplaceEdit;
    values[4] = YXMessageRequestInsertImagePaths;
    values[5] = YXMessageRequestSaveImagePath;
    values[6] = YXMessageOpenURL;
}

void yxTestCHostPaperAndUseCaseValues(int32_t values[4])
{
    values[0] = YXDiagramPaperTypeLetter_Landscape;
    values[1] = YXDiagramPaperTypeCustom;
    values[2] = YXUseCaseNavigator;
    values[3] = YXUseCaseERView;
}
