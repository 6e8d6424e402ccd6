#pragma once

// The save and load handlers of a label in the forward-compatible files: its own block of
// "17.0.0000".
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <libyx/persistence/yx_json_forward_compatible_leaf_handler.h>

class YXDiagramLabel;

/// Saves a label ("YXDiagramLabel", block "17.0.0000"): text, link, font and text colour with its theme mark.
class YX_EXPORT YXDiagramLabelJsonForwardCompatibleSaveHandler : public YXLeafObjectJsonForwardCompatibleSaveHandler
{
public:
    YXDiagramLabelJsonForwardCompatibleSaveHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                              YXDiagramLabel* object);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    /// "17.0.0000" only; another version is a broken invariant.
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string& version) override;

protected:
    std::string obtainTypeID() override { return "YXDiagramLabel"; }

private:
    YXDiagramLabel* m_label;
};

/// Loads a label into the existing object or a new one. Readers store directly: no undo step or layout.
class YX_EXPORT YXDiagramLabelJsonForwardCompatibleLoadHandler : public YXLeafObjectJsonForwardCompatibleLoadHandler
{
public:
    using YXLeafObjectJsonForwardCompatibleLoadHandler::YXLeafObjectJsonForwardCompatibleLoadHandler;

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    IBKJsonForwardCompatible* createObject() override;
    /// "17.0.0000" for a YXDiagramLabel; anything else is a broken invariant.
    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                     const std::string& version) override;
};
