#pragma once

// The save and load handlers of a layer in the forward-compatible files: its colour, title font and
// position, and its members as references and children.
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <libyx/persistence/yx_json_forward_compatible_member_container_handler.h>

class YXDiagramLayer;

/// Saves a layer ("YXDiagramLayer", block "17.0.0000").
class YX_EXPORT YXDiagramLayerJsonForwardCompatibleSaveHandler : public YXMemberContainerJsonForwardCompatibleSaveHandler
{
public:
    YXDiagramLayerJsonForwardCompatibleSaveHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                                   YXDiagramLayer* layer);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    /// "17.0.0000" only; another version is a broken invariant.
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string& version) override;

private:
    YXDiagramLayer* m_layer;
};

/// Loads a layer; its members are placed in reference order when the layer is done. A layer reference
/// inside a layer stays an "Unknown item".
class YX_EXPORT YXDiagramLayerJsonForwardCompatibleLoadHandler : public YXMemberContainerJsonForwardCompatibleLoadHandler
{
public:
    YXDiagramLayerJsonForwardCompatibleLoadHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                                   IBKJsonForwardCompatible* object);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    IBKJsonForwardCompatible* createObject() override;
    /// "17.0.0000" for a layer; anything else is a broken invariant.
    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                     const std::string& version) override;
    void onDone(IBKJsonForwardCompatible* object, const BHJsonForwardCompatibleChildren& children) override;
};
