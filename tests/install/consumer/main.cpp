// A host that knows libyx only through its installed headers, built once with its CMake package and
// once with pkg-config. It calls at least one function of each installed header that declares free
// functions, and the exported classes it needs to save, restore, show, menu and export a diagram.
#include <bh/bh.h>
#include <libyx/libyx.h>

#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int g_messages = 0;

// The workspace asks its delegate for object UUIDs, picture files and saved state.
class HostWorkspaceDelegate : public IYXWorkspaceDelegate
{
public:
    std::string obtainImageFolder() override { return "/tmp"; }
    std::string obtainNewUUID() override { return "uuid-" + std::to_string(++m_next); }
    void loadImage(const std::string&, std::string& path, std::string& hashName) override
    {
        path.clear();
        hashName.clear();
    }
    bool isObjectModified(IBKJsonForwardCompatible*, const std::string&) override { return false; }
    std::string mapImagePath(std::string record) override { return record; }
    bool shouldSaveObject(STJsonForwardCompatibleContext*, IBKJsonForwardCompatible*) override { return true; }
    bool isContextOfThisWorkspace(STJsonForwardCompatibleContext*) override { return false; }

private:
    int m_next = 0;
};

void onMessage(unsigned long, YXMessage, unsigned long, unsigned long)
{
    ++g_messages;
}

// The free helpers of the installed headers.
bool helpersLink()
{
    RJDoubleSize cm;
    RJSize points;
    if (!yxObtainPaperSizeInCM(YXDiagramPaperType::A4, cm) || !yxIsLandscapePaperType(YXDiagramPaperType::A4_Landscape))
        return false;
    if (!yxObtainPaperDrawableSizeByType(YXDiagramPaperType::A4_Landscape, &points) ||
        yxObtainPaperDrawableSize(29.7, 21.0) != points)
        return false;
    if (yxObtainManhattanDistance(RJPoint(0, 0), RJPoint(3, 4)) != 7 ||
        yxSnapPointToGrid(RJPoint(14, -15), RJSize(10, 10), false) != RJPoint(10, -20))
        return false;
    if (!yxObtainSelectionHandleInfo(0) || yxObtainRectPointAtPosition(RJRect(0, 0, 10, 10), YXPosition::Center) != RJPoint(5, 5))
        return false;
    if (rjUnionRect(RJRect(0, 0, 1, 1), RJRect(2, 2, 1, 1)) != RJRect(0, 0, 3, 3))
        return false;
    char* copy = yxCreateCString("text");
    const bool copied = std::strcmp(copy, "text") == 0;
    yx_freeString(copy);
    YXMenuContext menu;
    menu.addSeparator(0);
    return copied && menu.items.size() == 1;
}

} // namespace

int main()
{
    // Natural order puts "t2" before "t10"; a plain byte compare would not.
    if (bhCompareStringsLogical("t2", "t10") >= 0)
        return 1;
    if (!helpersLink())
        return 5;

    YXWorkspace workspace;
    HostWorkspaceDelegate delegate;
    workspace.setWorkspaceDelegate(&delegate);
    if (workspace.obtainNewUUID() != "uuid-1")
        return 3;
    yx_workspaceRegisterCallback(&workspace, nullptr, onMessage);
    yx_workspaceSetTheme(&workspace, YXTheme::Dark);
    yx_workspaceSetTheme(nullptr, YXTheme::Dark);

    YXDiagram* first = workspace.createDiagram();
    first->setPagesSize(RJSize{3, 2});
    const std::string saved = first->obtainJsonString();

    // The undo base and the theme mix-in are part of the exported interface too.
    first->registerUndoRedo([] {}, [] {}, "Host Step", {});
    if (first->getCurrentTheme() != YXTheme::Dark)
        return 4;

    // Shown in a control, driven by the host's clock, exported to a file.
    RJControl control(&workspace);
    control.setControlSize(RJSize(400, 300));
    workspace.setActiveDiagram(&control, first);
    control.sendMouseEvent(RJEventTypeMouseMoved, RJControlPoint(10, 10));
    rjAdvanceTime(250);
    const std::string picture = "/tmp/libyx_consumer_" + std::to_string(rjCurrentTime()) + ".svg";
    const bool exported = workspace.printSVG(first, picture);
    std::remove(picture.c_str());
    workspace.setActiveDiagram(&control, nullptr);

    std::string document;
    std::string error;
    workspace.setObjectUUID("workspace-uuid");
    first->setObjectUUID("diagram-uuid");
    if (!yxSaveWorkspaceDocument(&workspace, {first}, document, &error) || document.empty())
    {
        std::printf("save failed: %s\n", error.c_str());
        workspace.freeDiagram(first);
        return 7;
    }

    YXDiagram* second = workspace.createDiagram();
    YXJsonObjectFactory factory;
    const bool loaded = second->loadJsonString(saved, &factory);
    const bool samePages = second->getPagesSize() == RJSize{3, 2};
    workspace.freeDiagram(first);
    workspace.freeDiagram(second);
    if (!loaded || !samePages)
        return 2;
    if (!exported)
        return 6;

    std::puts("natural order ok");
    std::puts("workspace ok");
    return 0;
}
