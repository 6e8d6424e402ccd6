/* A host written in C: it includes the installed C interface, links against the installed library and
   calls it. Without a workspace of its own it can only hand in null handles, which every function
   refuses without harm, giving its documented empty answer; the arguments are of the C types a binding
   generator reads from the header. */
#include <libyx/yx_c_interface.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

int main(void)
{
    char* nothing = NULL;
    char* name = NULL;
    bool selected = true;
    int32_t columns = -7;
    int32_t rows = -7;
    const char* paths[1] = {"/nonexistent.png"};
    const char* title = "untouched";
    yx_workspaceSetTheme(NULL, YXThemeDark);
    yx_workspaceSetDiagramObjectListSortBy(NULL, (YXDiagramObjectListSortBy)99);
    yx_diagramObjectSetSelected(NULL, NULL, &selected, false);
    yx_diagramObtainFirstSelectedObjectColor(NULL, NULL);
    yx_diagramObjectSetName(NULL, NULL, NULL);
    yx_diagramPasteImagesToDiagram(NULL, paths, 1, false);
    yx_diagramCreateDiagramImage(NULL, paths, 1, NULL);
    yx_diagramPasteDiagramObjectsToDiagram(NULL, NULL, -1, true);
    yx_diagramObtainPagesDimension(NULL, &columns, &rows);
    yx_obtainMenuItemInfo(NULL, &title, NULL, NULL, NULL, NULL);
    yx_runMenuItemAction(NULL);
    yx_runMenuDismissalAction(NULL);
    yx_diagramBeginPresentation(NULL, NULL);
    yx_diagramEndPresentation(NULL);
    yx_freeString(nothing);
    if (!yx_workspaceRegisterCallback(NULL, NULL, NULL) || yx_diagramObtainObjectListCount(NULL, NULL) != 0)
        return 1;
    /* The documented answers for a null object, diagram or menu. */
    if (!yx_diagramObjectObtainIsVisible(NULL) || yx_diagramObjectFunctionObtainFunctionType(NULL) != 1 ||
        yx_diagramObjectConnectorObtainConnectorType(NULL) != -1 || yx_diagramObjectObtainObjectType(NULL) != 0)
        return 2;
    yx_diagramObjectObtainName(NULL, &name);
    if (name == NULL || strcmp(name, "") != 0)
        return 3;
    yx_freeString(name);
    if (yx_diagramAutoLayout(NULL, true, true, 10, 1) || yx_diagramPrintPNG(NULL, "/tmp/never.png") ||
        yx_diagramObtainMenuContext(NULL, NULL) != NULL || yx_obtainMenuItemsCount(NULL) != 0 ||
        yx_obtainMenuItemAtIndex(NULL, 0) != NULL || yx_diagramObtainZoomMenuContext(NULL, NULL) != NULL)
        return 4;
    if (columns != -7 || rows != -7 || strcmp(title, "untouched") != 0)
        return 5;
    puts("c host ok");
    return 0;
}
