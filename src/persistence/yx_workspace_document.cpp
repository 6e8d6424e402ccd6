#include <libyx/persistence/yx_workspace_document.h>

#include <bh/bh_json_forward_compatible_engine.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/persistence/yx_json_forward_compatible_handler_type.h>
#include <libyx/persistence/yx_json_forward_compatible_save_load_handler_factory.h>

#include <algorithm>

namespace
{
bool refuse(std::string* errorMessage, const char* message)
{
    if (errorMessage)
        *errorMessage = message;
    return false;
}

constexpr int kWorkspaceType = static_cast<int>(YXJsonForwardCompatibleHandlerType::Workspace);
constexpr int kDiagramType = static_cast<int>(YXJsonForwardCompatibleHandlerType::Diagram);
} // namespace

bool yxSaveWorkspaceDocument(YXWorkspace* workspace, const std::vector<YXDiagram*>& diagrams,
                             std::string& text, std::string* errorMessage, void* userData)
{
    if (!workspace)
        return refuse(errorMessage, "No workspace.");
    // The handlers ask the delegate which objects to save and where the pictures are.
    if (!workspace->getWorkspaceDelegate())
        return refuse(errorMessage, "The workspace has no delegate.");
    if (std::find(diagrams.begin(), diagrams.end(), nullptr) != diagrams.end())
        return refuse(errorMessage, "A diagram to save is null.");
    std::vector<BH::JsonForwardCompatible::SaveRoot> roots = {{kWorkspaceType, workspace}};
    for (YXDiagram* diagram : diagrams)
        roots.push_back({kDiagramType, static_cast<BKJsonForwardCompatible*>(diagram)});
    return BH::JsonForwardCompatible::saveDocument(yxObtainWorkspaceHandlerFactory(workspace), roots, text,
                                                   errorMessage, userData);
}

bool yxLoadWorkspaceDocument(YXWorkspace* workspace, std::string_view text, std::vector<YXDiagram*>& diagrams,
                             std::string* errorMessage, void* userData)
{
    diagrams.clear();
    if (!workspace)
        return refuse(errorMessage, "No workspace.");
    if (!workspace->getWorkspaceDelegate())
        return refuse(errorMessage, "The workspace has no delegate.");
    // Only the workspace and diagrams stand at the top of a workspace document.
    auto rootType = [](const std::string& typeID)
    {
        const auto type = yxObtainJsonForwardCompatibleHandlerType(typeID);
        return type == YXJsonForwardCompatibleHandlerType::Workspace ||
                       type == YXJsonForwardCompatibleHandlerType::Diagram
                   ? static_cast<int>(type)
                   : 0;
    };
    std::vector<BH::JsonForwardCompatible::LoadedRoot> roots;
    // Below the roots no record may carry the workspace's UUID: kept for a kind without a handler, it
    // would go out again beside the workspace's own record (a diagram root carrying it is given another).
    const std::string workspaceUUID = workspace->getObjectUUID();
    const auto takenByTheWorkspace = [&workspaceUUID](std::string_view uuid, bool root)
    { return !root && uuid == workspaceUUID; };
    if (!BH::JsonForwardCompatible::loadDocument(yxObtainWorkspaceHandlerFactory(workspace), text, rootType,
                                                 roots, errorMessage, userData, takenByTheWorkspace))
        return false;
    for (const BH::JsonForwardCompatible::LoadedRoot& root : roots)
        if (root.created)
            diagrams.push_back(dynamic_cast<YXDiagram*>(root.object));
    return true;
}
