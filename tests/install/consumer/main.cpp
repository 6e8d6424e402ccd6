// A host that knows libyx only through its installed headers, built once with its CMake package and
// once with pkg-config. It calls at least one function of each installed header that declares free
// functions, and the exported classes it needs to save, restore, show, menu and export a diagram; and
// it runs one whole host session (tools, menus, presentation, ER view, layout, export, document), bad input included.
#include "host_model.h"

#include <bh/bh.h>
#include <libyx/libyx.h>

#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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


// A failed expectation of the session: says which and makes the host exit non-zero.
int g_failures = 0;
void expect(bool condition, const char* what)
{
    if (!condition)
    {
        std::printf("FAILED: %s\n", what);
        ++g_failures;
    }
}

// What the user does with a creation tool: press, drag, release (a click when from == to).
void draw(YXDiagram* diagram, RJControl& control, int mode, RJControlPoint from, RJControlPoint to)
{
    diagram->switchMode(mode);
    control.sendMouseEvent(RJEventTypeLeftMouseDown, from);
    control.sendMouseEvent(RJEventTypeLeftMouseDragged, to);
    control.sendMouseEvent(RJEventTypeLeftMouseUp, to);
    rjAdvanceTime(50);
    // A new label or note opens the host's editor; the host hands back what was typed.
    yx_diagramInplaceEditUpdateText(diagram, "typed", 0);
}

std::vector<std::string> titles(YXMenuContext* menu)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < yx_obtainMenuItemsCount(menu); ++i)
    {
        const char* title = nullptr;
        yx_obtainMenuItemInfo(yx_obtainMenuItemAtIndex(menu, i), &title, nullptr, nullptr, nullptr, nullptr);
        out.push_back(title ? title : "");
    }
    return out;
}

YXMenuItem* findItem(YXMenuContext* menu, const std::string& wanted)
{
    const std::vector<std::string> all = titles(menu);
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == wanted)
            return yx_obtainMenuItemAtIndex(menu, i);
    return nullptr;
}

int topCount(YXDiagram* diagram)
{
    return yx_diagramObtainObjectListCount(diagram, nullptr);
}

YXDiagramObject* topObject(YXDiagram* diagram, int32_t type)
{
    for (int i = 0; i < topCount(diagram); ++i)
    {
        YXDiagramObject* object = yx_diagramObtainObjectListObject(diagram, nullptr, i);
        if (yx_diagramObjectObtainObjectType(object) == type)
            return object;
    }
    return nullptr;
}

bool isFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > 0;
}

// The steps after a document load, per diagram in order, as yxLoadWorkspaceDocument asks of its host.
void completeLoad(YXWorkspace& workspace, const std::vector<YXDiagram*>& loaded, HostDiagramDelegate& delegate,
                  HostDataProvider& model)
{
    for (YXDiagram* each : loaded)
    {
        workspace.addDiagram(each);
        each->setDelegate(&delegate);
        each->setDataProvider(&model);
        workspace.initDiagram(each);
        each->onLoadCompleted(false);
    }
}

// One session of a host: a diagram edited through mouse, menus and the C interface, presented, shown
// as an ER view, laid out, copied, exported and saved; and every kind of bad input a host can hand in.
void hostSession(const std::filesystem::path& folder)
{
    YXWorkspace workspace;
    HostWorkspaceDelegate workspaceDelegate;
    workspace.setWorkspaceDelegate(&workspaceDelegate);
    yx_workspaceRegisterCallback(&workspace, nullptr, onMessage);
    workspace.setObjectUUID(workspace.obtainNewUUID());
    YXDiagram* diagram = workspace.createDiagram();
    diagram->setObjectUUID(workspace.obtainNewUUID());
    HostDataProvider model(folder.string());
    HostDiagramDelegate host;
    diagram->setDataProvider(&model);
    diagram->setDelegate(&host);
    RJControl control(&workspace);
    control.activateUseCase(YXUseCaseDefault);   // the editing canvas: zoom, timers and focus use it
    control.setControlSize(RJSize(900, 700));
    workspace.setActiveDiagram(&control, diagram);

    // Objects of several kinds, drawn with their tools.
    draw(diagram, control, 39, RJControlPoint(400, 300), RJControlPoint(460, 340));   // a small layer
    draw(diagram, control, 70, RJControlPoint(40, 40), RJControlPoint(240, 160));     // rectangle
    draw(diagram, control, 71, RJControlPoint(300, 40), RJControlPoint(380, 120));    // ellipse
    draw(diagram, control, 36, RJControlPoint(60, 260), RJControlPoint(60, 260));     // label
    draw(diagram, control, 37, RJControlPoint(160, 260), RJControlPoint(160, 260));   // note
    draw(diagram, control, 64, RJControlPoint(40, 400), RJControlPoint(300, 420));    // line
    const int drawn = topCount(diagram);
    expect(drawn >= 5, "the tools drew objects");
    YXDiagramObject* rectangle = topObject(diagram, static_cast<int32_t>(YXDiagramObjectType::Rectangle));
    YXDiagramObject* layer = topObject(diagram, static_cast<int32_t>(YXDiagramObjectType::Layer));
    expect(rectangle && layer, "a rectangle and a layer are on the diagram");
    if (!rectangle || !layer)
        return;

    yx_diagramObjectSetName(diagram, rectangle, "Box");
    char* name = nullptr;
    yx_diagramObjectObtainName(rectangle, &name);
    expect(name && std::string(name) == "Box", "the rectangle is renamed through the C interface");
    yx_freeString(name);

    // The right-click menu of one selected object: "Send to Back" moves it to the back of the list.
    yx_diagramUnselectAllObjects(diagram);
    bool selected = true;
    yx_diagramObjectSetSelected(diagram, rectangle, &selected, true);
    expect(selected && yx_diagramObjectObtainSelected(rectangle), "the rectangle is selected");
    YXMenuContext* menu = yx_diagramObtainMenuContext(diagram, rectangle);
    expect(yx_obtainMenuItemAtIndex(menu, yx_obtainMenuItemsCount(menu)) == nullptr, "no entry past the end");
    YXMenuItem* sendToBack = findItem(menu, "Send to Back");
    expect(sendToBack && yx_obtainMenuItemActionType(sendToBack) == 0, "the object menu offers Send to Back");
    const size_t stepsBefore = host.steps.size();
    yx_runMenuItemAction(sendToBack);
    yx_runMenuDismissalAction(menu);
    const int last = topCount(diagram) - 1;
    expect(yx_diagramObtainObjectListObject(diagram, nullptr, 0) == rectangle ||
               yx_diagramObtainObjectListObject(diagram, nullptr, last) == rectangle,
           "Send to Back moved the rectangle to an end of the list");
    expect(host.steps.size() == stepsBefore + 1, "Send to Back is one undo step");
    expect(!titles(yx_diagramObtainMenuContext(diagram, nullptr)).empty(), "the diagram has a menu");

    // Dropping the large rectangle into the small layer asks whether to enlarge it; Cancel changes nothing.
    YXMenuContext* reorder = yx_diagramObtainReorderMenuContext(diagram, layer, 0);
    YXMenuItem* cancel = findItem(reorder, "Cancel");
    expect(cancel != nullptr && findItem(reorder, "Enlarge Layer Size") != nullptr, "the reorder menu asks about the layer");
    yx_runMenuItemAction(cancel);
    yx_runMenuDismissalAction(reorder);
    expect(topCount(diagram) == drawn && yx_diagramObtainObjectListCount(diagram, layer) == 0,
           "Cancel keeps the rectangle out of the layer");

    // The zoom menu: "200%" zooms the control and is checked afterwards.
    YXMenuItem* twice = findItem(yx_diagramObtainZoomMenuContext(diagram, &control), "200%");
    expect(twice != nullptr, "the zoom menu offers 200%");
    yx_runMenuItemAction(twice);
    expect(control.getZoomRatio() == 2.0, "200% zooms the control");
    bool checked = false;
    yx_obtainMenuItemInfo(findItem(yx_diagramObtainZoomMenuContext(diagram, &control), "200%"), nullptr, nullptr,
                          nullptr, &checked, nullptr);
    expect(checked, "the zoom menu checks 200% afterwards");

    // A presentation in the control, ended by the host; then the host shows the editing view again.
    yx_diagramBeginPresentation(diagram, &control);
    expect(control.getActiveDiagram() != diagram && control.getActiveDiagram() != nullptr, "the control presents");
    expect(findItem(yx_diagramObtainZoomMenuContext(diagram, &control), "Fill") != nullptr,
           "the presentation has a zoom menu");
    // Panning and placing at the ends of the int range while presenting.
    control.sendMouseEvent(RJEventTypeLeftMouseDown, RJControlPoint(INT_MAX, INT_MIN));
    control.sendMouseEvent(RJEventTypeLeftMouseDragged, RJControlPoint(INT_MIN, INT_MAX));
    control.sendMouseEvent(RJEventTypeLeftMouseUp, RJControlPoint(INT_MIN, INT_MAX));
    yx_diagramAddNewModelObjects(diagram, &control, INT32_MAX, INT32_MIN);
    yx_diagramEndPresentation(diagram);
    expect(host.presentationsEnded == 1, "the delegate hears that the presentation ended");
    control.deactivateUseCase(YXUseCasePresentation);
    control.setUseScroller(true);
    workspace.setActiveDiagram(&control, diagram);
    expect(control.getActiveDiagram() == diagram, "the control shows the editing view again");

    // The ER view in a second control: while it is open a rectangle has no menu.
    RJControl erControl(&workspace);
    erControl.setControlSize(RJSize(600, 400));
    yx_diagramOpenERDiagram(diagram, &erControl);
    expect(erControl.getActiveDiagram() != nullptr, "the ER view is shown");
    expect(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(diagram, rectangle)) == 0,
           "with the ER view open a rectangle has no menu");
    workspace.setActiveDiagram(&erControl, nullptr);

    // Automatic layout of everything, one undo step.
    yx_diagramUnselectAllObjects(diagram);
    expect(yx_diagramAutoLayout(diagram, true, false, 20, 1), "the layout succeeds");
    expect(!host.steps.empty() && host.steps.back() == "Auto Layout", "the layout is the step Auto Layout");

    // Copy hands the host the clipboard (the payload is the data provider's); pasted text becomes a label.
    yx_diagramSelectAllObjects(diagram);
    yx_diagramCopySelectedObjects(diagram, false);
    expect(host.copies == 1, "a copy reaches the host's clipboard");
    const int beforePaste = topCount(diagram);
    yx_diagramPasteTextToDiagram(diagram, "pasted text", false);
    expect(topCount(diagram) == beforePaste + 1, "pasted text becomes a label");

    // Export in every format; never onto a folder or a pipe.
    const std::string base = (folder / "diagram").string();
    expect(yx_diagramPrintPNG(diagram, (base + ".png").c_str()) && isFile(base + ".png"), "PNG written");
    expect(yx_diagramPrintJPG(diagram, (base + ".jpg").c_str()) && isFile(base + ".jpg"), "JPG written");
    expect(yx_diagramPrintSVG(diagram, (base + ".svg").c_str()) && isFile(base + ".svg"), "SVG written");
    expect(yx_diagramPrintPDF(diagram, (base + ".pdf").c_str()) && isFile(base + ".pdf"), "PDF written");
    expect(!yx_diagramPrintPNG(diagram, folder.string().c_str()), "no export onto a folder");
    const std::string pipe = (folder / "pipe").string();
    if (mkfifo(pipe.c_str(), 0600) == 0)
        expect(!yx_diagramPrintSVG(diagram, pipe.c_str()) && !yx_diagramPrintPDF(diagram, pipe.c_str()),
               "no export onto a pipe");
    expect(!yx_diagramPrintPNG(diagram, nullptr) && !yx_diagramPrintPNG(nullptr, (base + "2.png").c_str()),
           "no export without a path or a diagram");

    // Bad input: null pointers, out-of-range enums, objects of another diagram, a foreign control,
    // coordinates at the ends of the int range.
    yx_workspaceSetTheme(&workspace, YXTheme::Dark);
    yx_workspaceSetTheme(&workspace, static_cast<YXTheme>(99));
    expect(diagram->getCurrentTheme() == YXTheme::Dark, "a theme outside the list is refused");
    yx_workspaceSetDiagramObjectListSortBy(&workspace, static_cast<YXDiagramObjectListSortBy>(-1));
    YXDiagram* other = workspace.createDiagram();
    other->setObjectUUID(workspace.obtainNewUUID());
    other->setDataProvider(&model);
    other->setDelegate(&host);
    RJControl otherControl(&workspace);
    otherControl.setControlSize(RJSize(300, 300));
    workspace.setActiveDiagram(&otherControl, other);
    draw(other, otherControl, 70, RJControlPoint(10, 10), RJControlPoint(90, 90));
    workspace.setActiveDiagram(&otherControl, nullptr);
    YXDiagramObject* foreign = topObject(other, static_cast<int32_t>(YXDiagramObjectType::Rectangle));
    expect(foreign != nullptr, "the other diagram has a rectangle");
    yx_diagramObjectSetName(diagram, foreign, "stolen");
    char* foreignName = nullptr;
    yx_diagramObjectObtainName(foreign, &foreignName);
    expect(foreignName && std::string(foreignName) != "stolen", "an object of another diagram is not renamed");
    yx_freeString(foreignName);
    expect(yx_diagramObtainMenuContext(diagram, foreign) == nullptr, "no menu for an object of another diagram");
    expect(yx_diagramObtainObjectListCount(diagram, foreign) == 0, "no rows under an object of another diagram");
    yx_diagramUnselectAllObjects(other);
    bool foreignSelected = true;
    yx_diagramObjectSetSelected(diagram, foreign, &foreignSelected, false);
    expect(!yx_diagramObjectObtainSelected(foreign), "an object of another diagram is not selected");
    yx_diagramObjectSetName(diagram, nullptr, "x");
    yx_diagramObjectSetSelected(diagram, rectangle, nullptr, false);
    yx_diagramObtainPagesDimension(diagram, nullptr, nullptr);
    yx_diagramInplaceEditObtainControlRect(diagram, nullptr, nullptr, nullptr, nullptr, nullptr);
    yx_diagramPasteDiagramObjectsToDiagram(diagram, nullptr, 10, false);
    char garbage[] = "not a payload";
    const int beforeGarbage = topCount(diagram);
    yx_diagramPasteDiagramObjectsToDiagram(diagram, garbage, static_cast<int>(sizeof garbage - 1), false);
    expect(topCount(diagram) == beforeGarbage, "a damaged paste adds nothing");
    yx_diagramPasteImagesToDiagram(diagram, nullptr, 3, false);
    yx_diagramCreateDiagramImage(diagram, nullptr, 2, &control);
    expect(topCount(diagram) == beforeGarbage, "missing path lists add nothing");

    YXWorkspace stranger;
    RJControl strangerControl(&stranger);
    yx_diagramBeginPresentation(diagram, &strangerControl);
    yx_diagramOpenERDiagram(diagram, &strangerControl);
    yx_diagramAddNewModelObjectsWithAutoPosition(diagram, &strangerControl);
    yx_diagramResetDiagramZoomMode(diagram, &strangerControl, false);
    expect(strangerControl.getActiveDiagram() == nullptr, "a control of another workspace shows nothing");
    expect(yx_diagramObtainZoomMenuContext(diagram, &strangerControl) == nullptr, "no zoom menu for a foreign control");
    yx_workspaceNavigatorSetActiveDiagram(&workspace, &strangerControl, other, &control);
    expect(strangerControl.getActiveDiagram() == nullptr, "no navigator in a control of another workspace");

    yx_diagramAddNewModelObjects(diagram, &control, INT32_MAX, INT32_MIN);
    control.sendMouseEvent(RJEventTypeLeftMouseDown, RJControlPoint(INT_MAX, INT_MIN));
    control.sendMouseEvent(RJEventTypeLeftMouseDragged, RJControlPoint(INT_MIN, INT_MAX));
    control.sendMouseEvent(RJEventTypeLeftMouseUp, RJControlPoint(INT_MIN, INT_MAX));
    draw(diagram, control, 70, RJControlPoint(INT_MAX - 1, INT_MAX - 1), RJControlPoint(INT_MIN, INT_MIN));
    yx_diagramSetPagesDimension(diagram, INT32_MAX, INT32_MIN);
    int32_t columns = 0;
    int32_t rows = 0;
    yx_diagramObtainPagesDimension(diagram, &columns, &rows);
    expect(columns >= 1 && columns <= 100 && rows >= 1 && rows <= 100, "the page grid stays in 1..100");

    // Save the document and load it into a new workspace with the documented steps.
    std::string document;
    std::string error;
    expect(yxSaveWorkspaceDocument(&workspace, {diagram, other}, document, &error), "the document saves");
    const int savedObjects = topCount(diagram);

    YXWorkspace reopened;
    HostWorkspaceDelegate reopenedDelegate;
    reopened.setWorkspaceDelegate(&reopenedDelegate);
    std::vector<YXDiagram*> loaded;
    for (const std::string& damaged : {document.substr(0, document.size() / 2), std::string("{\"YXWorkspace\": 7}"),
                                       std::string("\x01\xff garbage"), std::string()})
    {
        error.clear();
        expect(!yxLoadWorkspaceDocument(&reopened, damaged, loaded, &error) && loaded.empty() && !error.empty(),
               "a damaged document is refused with a message");
    }
    expect(yxLoadWorkspaceDocument(&reopened, document, loaded, &error) && loaded.size() == 2, "the document loads");
    HostDiagramDelegate reopenedHost;
    completeLoad(reopened, loaded, reopenedHost, model);
    if (loaded.size() == 2)
    {
        expect(topCount(loaded[0]) == savedObjects, "the loaded diagram has the saved objects");
        RJControl reopenedControl(&reopened);
        reopenedControl.activateUseCase(YXUseCaseDefault);
        reopenedControl.setControlSize(RJSize(400, 300));
        reopened.setActiveDiagram(&reopenedControl, loaded[0]);
        expect(yx_diagramPrintSVG(loaded[0], (base + "_reopened.svg").c_str()), "the loaded diagram exports");
        reopened.setActiveDiagram(&reopenedControl, nullptr);
    }
    for (YXDiagram* each : loaded)
        reopened.freeDiagram(each);

    // Coordinates far outside the int range in a document: they load clamped, and the diagram still
    // lays out, paints and exports.
    std::string huge = document;
    for (const std::string key : {"\"Rect\":{\"X\":", "\"Width\":"})
    {
        const size_t at = huge.find(key);
        const size_t end = at == std::string::npos ? at : huge.find_first_of(",}", at + key.size());
        if (end != std::string::npos)
            huge.replace(at + key.size(), end - at - key.size(), "-90000000000000");
    }
    expect(huge != document, "the document has rectangles to stretch");
    loaded.clear();
    if (yxLoadWorkspaceDocument(&reopened, huge, loaded, &error))
    {
        completeLoad(reopened, loaded, reopenedHost, model);
        expect(!loaded.empty() && yx_diagramAutoLayout(loaded[0], true, false, 20, 1), "the stretched diagram lays out");
        yx_diagramPrintPNG(loaded[0], (base + "_huge.png").c_str());
        yx_diagramPrintPDF(loaded[0], (base + "_huge.pdf").c_str());
        for (YXDiagram* each : loaded)
            reopened.freeDiagram(each);
    }

    workspace.setActiveDiagram(&control, nullptr);
    workspace.freeDiagram(other);
    workspace.freeDiagram(diagram);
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

    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("libyx_host_" + std::to_string(rjCurrentTime()) + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    hostSession(folder);
    std::filesystem::remove_all(folder);
    if (g_failures != 0)
        return 8;

    std::puts("natural order ok");
    std::puts("workspace ok");
    return 0;
}
