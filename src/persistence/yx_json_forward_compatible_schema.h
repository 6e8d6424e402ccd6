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
