#pragma once

// The save and load handlers of a group in the forward-compatible files: its members as references and
// children (groups inside groups included).
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <libyx/persistence/yx_json_forward_compatible_member_container_handler.h>

class YXDiagramGroup;

/// Saves a group ("YXDiagramGroup", block "17.0.0000" with "DiagramObjects" only).
class YX_EXPORT YXDiagramGroupJsonForwardCompatibleSaveHandler : public YXMemberContainerJsonForwardCompatibleSaveHandler
{
public:
    YXDiagramGroupJsonForwardCompatibleSaveHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                                   YXDiagramGroup* group);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    /// "17.0.0000" only; another version is a broken invariant.
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string& version) override;
};

/// Loads a group; its members (nested groups too) are placed in reference order when it is done.
class YX_EXPORT YXDiagramGroupJsonForwardCompatibleLoadHandler : public YXMemberContainerJsonForwardCompatibleLoadHandler
{
public:
    YXDiagramGroupJsonForwardCompatibleLoadHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                                   IBKJsonForwardCompatible* object);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    IBKJsonForwardCompatible* createObject() override;
    /// "17.0.0000" for a group; anything else is a broken invariant.
    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                     const std::string& version) override;
    void onDone(IBKJsonForwardCompatible* object, const BHJsonForwardCompatibleChildren& children) override;
};
