#pragma once

// Private to the persistence layer: the schema templates of the handlers, as compact JSON texts built
// once for the life of the process.

#include <string>
#include <vector>

/// The meta block every kind's template starts with.
const std::string& yxObtainJsonForwardCompatibleMetaBlock();
/// The shared types and templates (positions, text alignments, paper types, colour, point, size, rect,
/// padding, theme colour), as one reusable template.
const std::string& yxObtainJsonForwardCompatibleSharedTemplates();
/// The object-reference template "_REUSE_TEMPLATE_YXDiagramObject" of the containers' "DiagramObjects".
const std::string& yxObtainJsonForwardCompatibleObjectReferenceTemplate();
/// The diagram's template: meta block, "17.0.0000" and "17.0.0001" blocks.
const std::string& yxObtainDiagramJsonSchema();
/// The shared templates, then the object-reference template.
const std::vector<std::string>& yxObtainDiagramReusableJsonSchemas();
/// The workspace's template: meta block and "17.0.0000" block.
const std::string& yxObtainWorkspaceJsonSchema();
/// The shared templates.
const std::vector<std::string>& yxObtainWorkspaceReusableJsonSchemas();
/// The shared templates alone: the reusable list of the kinds without references of their own.
const std::vector<std::string>& yxObtainSharedReusableJsonSchemas();
/// The model boxes' template: meta block, "17.0.0000" (plain colour) and "17.0.0001" (theme colour) blocks.
const std::string& yxObtainModelObjectJsonSchema();
/// The shapes' and lines' template: meta block and one block of seven groups.
const std::string& yxObtainShapeJsonSchema();
/// The shared templates, the seven groups' templates (ShapeCommon, LineCommon, ArrowCommon, CurveCommon,
/// ConnectorCommon, RelationCommon, ViewRelationCommon), then the shape template itself.
const std::vector<std::string>& yxObtainShapeReusableJsonSchemas();
/// The templates of images, notes and labels: meta block and one "17.0.0000" block.
const std::string& yxObtainImageJsonSchema();
const std::string& yxObtainNoteJsonSchema();
const std::string& yxObtainLabelJsonSchema();
/// The layer's and the group's templates: meta block and one "17.0.0000" block (the group's holds only
/// "DiagramObjects").
const std::string& yxObtainLayerJsonSchema();
const std::string& yxObtainGroupJsonSchema();
