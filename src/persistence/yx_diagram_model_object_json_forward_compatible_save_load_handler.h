#pragma once

// The save and load handlers of the table, view and function boxes in the forward-compatible files: the
// host object's UUID, display mode, colour and bold flag.
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <libyx/persistence/yx_json_forward_compatible_handler_type.h>
#include <libyx/persistence/yx_json_forward_compatible_leaf_handler.h>

class YXDiagramModelObject;

/// Saves a table, view or function box ("YXDiagramModelObject_Table", "_View", "_Function"): the host
/// object's UUID, the display mode, the colour and the bold flag, in the blocks "17.0.0000" (plain colour)
/// and "17.0.0001" (colour with its theme mark).
class YX_EXPORT YXDiagramModelObjectJsonForwardCompatibleSaveHandler
    : public YXLeafObjectJsonForwardCompatibleSaveHandler
{
public:
    YXDiagramModelObjectJsonForwardCompatibleSaveHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                                         YXDiagramModelObject* object);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    /// "17.0.0000" or "17.0.0001"; another version is a broken invariant.
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string& version) override;

protected:
    std::string obtainTypeID() override;

private:
    YXDiagramModelObject* m_box;
};

/// Loads a box of the handler's kind (3, 4 or 5). The reference UUID is stored, not bound: the box binds
/// to the host's object when the load completes.
class YX_EXPORT YXDiagramModelObjectJsonForwardCompatibleLoadHandler
    : public YXLeafObjectJsonForwardCompatibleLoadHandler
{
public:
    YXDiagramModelObjectJsonForwardCompatibleLoadHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                                         IBKJsonForwardCompatible* object,
                                                         YXJsonForwardCompatibleHandlerType type);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    /// A new box of the handler's kind; another kind is a broken invariant (null).
    IBKJsonForwardCompatible* createObject() override;
    /// "17.0.0000" or "17.0.0001" for a model box; anything else is a broken invariant.
    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                     const std::string& version) override;

private:
    YXJsonForwardCompatibleHandlerType m_type;
};
