/* A host written in C: it includes the installed C interface, links against the installed library and
   calls it. Without a workspace of its own it can only hand in null handles, which every function
   refuses without harm. */
#include <libyx/yx_c_interface.h>

#include <stdio.h>

int main(void)
{
    char* nothing = NULL;
    bool selected = true;
    yx_workspaceSetTheme(NULL, YXThemeDark);
    yx_diagramObjectSetSelected(NULL, NULL, &selected, false);
    yx_diagramObtainFirstSelectedObjectColor(NULL, NULL);
    yx_freeString(nothing);
    if (!yx_workspaceRegisterCallback(NULL, NULL, NULL) || yx_diagramObtainObjectListCount(NULL, NULL) != 0)
        return 1;
    puts("c host ok");
    return 0;
}
