#pragma once

// Saving and loading a whole document: the workspace and its diagrams as one forward-compatible JSON
// text.

#include <libyx/yx_export.h>

#include <string>
#include <string_view>
#include <vector>

class YXDiagram;
class YXWorkspace;

/// Saves the workspace and its diagrams, in the given order, into one document (roots "YXWorkspace",
/// then one "YXDiagram" each). The workspace's delegate must be set: without it, with a null workspace or
/// diagram, or when an object to save has an empty UUID or one that another object of the document has,
/// the save is refused before anything is written (false, text unchanged, errorMessage says why).
/// userData travels with the run's context (IYXWorkspaceDelegate::shouldSaveObject can tell runs apart by
/// BH::JsonForwardCompatible::obtainContextUserData).
YX_EXPORT bool yxSaveWorkspaceDocument(YXWorkspace* workspace, const std::vector<YXDiagram*>& diagrams,
                                       std::string& text, std::string* errorMessage = nullptr,
                                       void* userData = nullptr);

/// Loads a document saved by yxSaveWorkspaceDocument: the "YXWorkspace" root fills the workspace's settings,
/// every "YXDiagram" root becomes a new diagram of the workspace, returned in document order and owned by
/// the caller. A document that is damaged, of another format or holds a root of another kind is refused
/// with a message and changes nothing; so is a load without a workspace delegate. An object placed where
/// another of its diagram holds its UUID already is given one that no record of the document holds
/// (records kept for kinds this version lacks included), so that what loaded saves again.
///
/// After a load the host, for each returned diagram in order:
///   1. adds it to the workspace's context (RJContext::addDiagram) and gives it its delegate and data
///      provider;
///   2. initialises it with YXWorkspace::initDiagram, keeping the loaded paper and pages (the load already
///      set the diagram's rectangle from them);
///   3. completes it with YXDiagram::onLoadCompleted(false): model boxes bind to the host's model objects
///      (a box whose model object is unknown keeps its place and shows the unknown marker), a box whose
///      model object changed kind is replaced in place, and lines attach to the objects they name.
/// Model boxes keep the host identifiers they were saved with and lines the identifiers of the objects
/// they were attached to; a later save writes both back unchanged.
YX_EXPORT bool yxLoadWorkspaceDocument(YXWorkspace* workspace, std::string_view text,
                                       std::vector<YXDiagram*>& diagrams, std::string* errorMessage = nullptr,
                                       void* userData = nullptr);
