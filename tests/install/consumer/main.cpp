// A host that knows libyx only through its installed headers and CMake package.
#include <bh/bh.h>
#include <libyx/libyx.h>

#include <cstdio>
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

} // namespace

int main()
{
    // Natural order puts "t2" before "t10"; a plain byte compare would not.
    if (bhCompareStringsLogical("t2", "t10") >= 0)
        return 1;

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

    YXDiagram* second = workspace.createDiagram();
    const bool loaded = second->loadJsonString(saved, nullptr);
    const bool samePages = second->getPagesSize() == RJSize{3, 2};
    workspace.freeDiagram(first);
    workspace.freeDiagram(second);
    if (!loaded || !samePages)
        return 2;

    std::puts("natural order ok");
    std::puts("workspace ok");
    return 0;
}
