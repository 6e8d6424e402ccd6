#pragma once

// The save and load handlers of a picture in the forward-compatible files: its own block of
// "17.0.0000".
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <libyx/persistence/yx_json_forward_compatible_leaf_handler.h>

class YXDiagramImage;

/// Saves a picture ("YXDiagramImage", block "17.0.0000"): its picture file name, opacity and link.
class YX_EXPORT YXDiagramImageJsonForwardCompatibleSaveHandler : public YXLeafObjectJsonForwardCompatibleSaveHandler
{
public:
    YXDiagramImageJsonForwardCompatibleSaveHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                              YXDiagramImage* object);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    /// "17.0.0000" only; another version is a broken invariant.
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string& version) override;

protected:
    std::string obtainTypeID() override { return "YXDiagramImage"; }

private:
    YXDiagramImage* m_image;
};

/// Loads a picture into the existing object or a new one. Readers store directly: no undo step or layout.
class YX_EXPORT YXDiagramImageJsonForwardCompatibleLoadHandler : public YXLeafObjectJsonForwardCompatibleLoadHandler
{
public:
    using YXLeafObjectJsonForwardCompatibleLoadHandler::YXLeafObjectJsonForwardCompatibleLoadHandler;

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    IBKJsonForwardCompatible* createObject() override;
    /// "17.0.0000" for a YXDiagramImage; anything else is a broken invariant.
    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                     const std::string& version) override;
};
