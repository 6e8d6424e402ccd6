#include <libyx/persistence/yx_json_forward_compatible_save_load_handler_factory.h>

#include <bh/bh_assert.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/persistence/yx_diagram_json_forward_compatible_save_load_handler.h>
#include <libyx/persistence/yx_workspace_json_forward_compatible_save_load_handler.h>

YXJsonForwardCompatibleSaveLoadHandlerFactory::~YXJsonForwardCompatibleSaveLoadHandlerFactory() = default;

IBPJsonForwardCompatibleSaveHandler* YXJsonForwardCompatibleSaveLoadHandlerFactory::createSaveHandler(
    int type, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object)
{
    return createSaveHandler(static_cast<YXJsonForwardCompatibleHandlerType>(type), context, object);
}

IBPJsonForwardCompatibleLoadHandler* YXJsonForwardCompatibleSaveLoadHandlerFactory::createLoadHandler(
    int type, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible*)
{
    return createLoadHandler(static_cast<YXJsonForwardCompatibleHandlerType>(type), context, nullptr);
}

IBPJsonForwardCompatibleSaveHandler*
YXJsonForwardCompatibleSaveLoadHandlerFactory::createSaveHandler(YXJsonForwardCompatibleHandlerType type,
                                                                 STJsonForwardCompatibleContext* context,
                                                                 IBKJsonForwardCompatible* object)
{
    const int number = static_cast<int>(type);
    bhAssert(number >= 1 && number <= 26);
    switch (type)
    {
    case YXJsonForwardCompatibleHandlerType::Workspace:
        return new YXWorkspaceJsonForwardCompatibleSaveHandler(m_workspace, context);
    case YXJsonForwardCompatibleHandlerType::Diagram:
        return new YXDiagramJsonForwardCompatibleSaveHandler(m_workspace, context,
                                                             dynamic_cast<YXDiagram*>(object));
    default:
        // The object kinds' handlers join the factory with their own files.
        return nullptr;
    }
}

IBPJsonForwardCompatibleLoadHandler*
YXJsonForwardCompatibleSaveLoadHandlerFactory::createLoadHandler(YXJsonForwardCompatibleHandlerType type,
                                                                 STJsonForwardCompatibleContext* context,
                                                                 IBKJsonForwardCompatible* object)
{
    const int number = static_cast<int>(type);
    bhAssert(number >= 1 && number <= 26);
    switch (type)
    {
    case YXJsonForwardCompatibleHandlerType::Workspace:
        return new YXWorkspaceJsonForwardCompatibleLoadHandler(m_workspace, context, object);
    case YXJsonForwardCompatibleHandlerType::Diagram:
        return new YXDiagramJsonForwardCompatibleLoadHandler(m_workspace, context, object);
    default:
        return nullptr;
    }
}

IBPJsonForwardCompatibleSaveLoadHandlerFactory* yxObtainWorkspaceHandlerFactory(YXWorkspace* workspace)
{
    if (!workspace)
        return nullptr;
    if (!workspace->getHandlerFactory())
        workspace->adoptHandlerFactory(new YXJsonForwardCompatibleSaveLoadHandlerFactory(workspace));
    return workspace->getHandlerFactory();
}
