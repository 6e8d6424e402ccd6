// A host that knows libyx only through its installed headers and CMake package.
#include <bh/bh.h>
#include <libyx/libyx.h>

#include <cstdio>
#include <string>

namespace {

int g_messages = 0;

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
    yx_workspaceRegisterCallback(&workspace, nullptr, onMessage);
    yx_workspaceSetTheme(&workspace, YXTheme::Dark);
    yx_workspaceSetTheme(nullptr, YXTheme::Dark);

    YXDiagram* first = workspace.createDiagram();
    first->setPagesSize(RJSize{3, 2});
    const std::string saved = first->obtainJsonString();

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
