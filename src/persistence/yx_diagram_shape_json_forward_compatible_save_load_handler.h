#pragma once

// The save and load handlers of the pictured shapes and of the line family in the forward-compatible
// files, and the point writer and reader of the format.
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <libyx/persistence/yx_json_forward_compatible_handler_type.h>
#include <libyx/persistence/yx_json_forward_compatible_leaf_handler.h>

class YXDiagramLine;
struct RJPoint;

/// Saves a pictured shape or a line of the line family ("YXDiagramShape_" and its object type's name):
/// one "17.0.0000" block with a group per class level ("ShapeCommon"; or "LineCommon", "ArrowCommon",
/// "CurveCommon", "ConnectorCommon", "RelationCommon", "ViewRelationCommon").
class YX_EXPORT YXDiagramShapeJsonForwardCompatibleSaveHandler : public YXLeafObjectJsonForwardCompatibleSaveHandler
{
public:
    using YXLeafObjectJsonForwardCompatibleSaveHandler::YXLeafObjectJsonForwardCompatibleSaveHandler;

    const std::string& obtainJsonSchema() override;
    /// The shared templates, the seven groups' templates, then the shape template itself.
    std::vector<std::string> obtainReusableJsonSchemas() override;
    /// "17.0.0000" only; another version is a broken invariant.
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string& version) override;

    /// The line's connections to write: (vertex index, UUID) of each connected object the workspace
    /// delegate accepts, ascending, then the references a load left unresolved (or not resolved yet),
    /// ascending. The UUIDs are views into the objects and the line, valid while they are unchanged.
    std::vector<std::pair<int, std::string_view>> obtainConnectorInfosToSave(YXDiagramLine* line);

protected:
    std::string obtainTypeID() override;

private:
    /// obtainConnectorInfosToSave into infos, which is emptied first.
    void collectConnectorInfosToSave(YXDiagramLine* line,
                                     std::vector<std::pair<int, std::string_view>>& infos);
};

/// Loads a shape or line of the handler's kind (6-21). Readers store directly; connections are kept as
/// pending references that the line resolves when the load completes.
class YX_EXPORT YXDiagramShapeJsonForwardCompatibleLoadHandler : public YXLeafObjectJsonForwardCompatibleLoadHandler
{
public:
    YXDiagramShapeJsonForwardCompatibleLoadHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                                   IBKJsonForwardCompatible* object,
                                                   YXJsonForwardCompatibleHandlerType type);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    /// A new object of the handler's kind (its constructor's defaults); another kind is a broken
    /// invariant (null).
    IBKJsonForwardCompatible* createObject() override;
    /// "17.0.0000" for a diagram object: all six group readers, each reading only into its own class.
    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                     const std::string& version) override;
    /// A line whose groups changed its path is laid out for paint once, here, after all of them.
    void onDone(IBKJsonForwardCompatible* object, const BHJsonForwardCompatibleChildren& children) override;

private:
    /// Runs a group reader with the line's layout for paint held (see YXDiagramLine::holdLayoutForPaint).
    void readHoldingLayout(YXDiagramLine* line, const std::function<void()>& read);
    YXJsonForwardCompatibleHandlerType m_type;
    /// A group reader left the line's layout for paint to onDone.
    bool m_lineLayoutLeft = false;
};

/// A point {"X", "Y"}.
YX_EXPORT void addRJPointToJson_17_0_0000(IBLJsonValue* value, RJPoint point);
/// From (0, 0); only an object is read, a missing member stays 0.
YX_EXPORT RJPoint obtainRJPointFromJson_17_0_0000(const IBLJsonValue* value);
