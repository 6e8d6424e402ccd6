#pragma once

// The save and load handlers of a note in the forward-compatible files: its own block of
// "17.0.0000".
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <libyx/persistence/yx_json_forward_compatible_leaf_handler.h>

class YXDiagramNote;

/// Saves a note ("YXDiagramNote", block "17.0.0000"): text, font, plain text colour and fill.
class YX_EXPORT YXDiagramNoteJsonForwardCompatibleSaveHandler : public YXLeafObjectJsonForwardCompatibleSaveHandler
{
public:
    YXDiagramNoteJsonForwardCompatibleSaveHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                              YXDiagramNote* object);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    /// "17.0.0000" only; another version is a broken invariant.
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string& version) override;

protected:
    std::string obtainTypeID() override { return "YXDiagramNote"; }

private:
    YXDiagramNote* m_note;
};

/// Loads a note into the existing object or a new one. Readers store directly: no undo step or layout.
class YX_EXPORT YXDiagramNoteJsonForwardCompatibleLoadHandler : public YXLeafObjectJsonForwardCompatibleLoadHandler
{
public:
    using YXLeafObjectJsonForwardCompatibleLoadHandler::YXLeafObjectJsonForwardCompatibleLoadHandler;

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    IBKJsonForwardCompatible* createObject() override;
    /// "17.0.0000" for a YXDiagramNote; anything else is a broken invariant.
    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                     const std::string& version) override;
};
