/*
 * Loads and saves documents through one host's workspace, keeps loaded diagrams alive until the
 * host goes, and turns a refused save or unequal texts into a failure.
 */
#include "yx_fuzz_support.h"

#include <libyx/persistence/yx_workspace_document.h>

YXFuzzHost::YXFuzzHost()
{
    m_workspace->setObjectUUID("fuzz-workspace");
}

YXFuzzHost::~YXFuzzHost()
{
    // The workspace belongs to the base, so it still exists while these are deleted.
    for (YXDiagram* diagram : m_loaded)
        delete diagram;
}

bool YXFuzzHost::load(std::string_view text, std::vector<YXDiagram*>& diagrams)
{
    bool loaded = yxLoadWorkspaceDocument(m_workspace.get(), text, diagrams);
    // Takes the whole vector: pass an empty one, or a diagram could be listed and deleted twice.
    m_loaded.insert(m_loaded.end(), diagrams.begin(), diagrams.end());
    return loaded;
}

std::string YXFuzzHost::save(const std::vector<YXDiagram*>& diagrams)
{
    std::string text;
    std::string error;
    if (!yxSaveWorkspaceDocument(m_workspace.get(), diagrams, text, &error))
        yxFuzzFail("a loaded document does not save: " + error);
    return text;
}

std::string YXFuzzHost::saveOpened(const std::vector<YXDiagram*>& diagrams)
{
    for (YXDiagram* diagram : diagrams)
        m_workspace->addDiagram(diagram);
    std::string text = save(diagrams);
    // Taken out again, as m_loaded still owns them.
    for (YXDiagram* diagram : diagrams)
        m_workspace->removeDiagram(diagram);
    return text;
}

void yxFuzzCheckEqual(const std::string& what, const std::string& expected, const std::string& actual)
{
    if (expected != actual)
        yxFuzzFail(what + "\n--- expected\n" + expected + "\n--- actual\n" + actual);
}
