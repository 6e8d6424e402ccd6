#pragma once

// The workspace's factory of save and load handlers: which handler the forward-compatible engine gets
// for each kind of record.
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <bh/bh_json_forward_compatible_handler.h>

#include <libyx/persistence/yx_json_forward_compatible_handler_type.h>

class YXWorkspace;

/// The workspace's factory of save and load handlers (the workspace owns it). Kinds whose handlers are
/// not part of this build yet give null, so a save that meets one is refused and a load keeps the record
/// (see the engine) instead of ending the program.
class YX_EXPORT YXJsonForwardCompatibleSaveLoadHandlerFactory
    : public IBPJsonForwardCompatibleSaveLoadHandlerFactory
{
public:
    YXJsonForwardCompatibleSaveLoadHandlerFactory() = default;
    explicit YXJsonForwardCompatibleSaveLoadHandlerFactory(YXWorkspace* workspace) : m_workspace(workspace) {}
    ~YXJsonForwardCompatibleSaveLoadHandlerFactory() override;

    IBPJsonForwardCompatibleSaveHandler* createSaveHandler(int type, STJsonForwardCompatibleContext* context,
                                                           IBKJsonForwardCompatible* object) override;
    /// Passes no object on, whatever it is given: through this form loading makes new objects, except
    /// for the workspace, whose handler falls back to the factory's workspace.
    IBPJsonForwardCompatibleLoadHandler* createLoadHandler(int type, STJsonForwardCompatibleContext* context,
                                                           IBKJsonForwardCompatible* object) override;

    /// A new save handler (owned by the caller); a type outside 1-26 is a broken invariant.
    IBPJsonForwardCompatibleSaveHandler* createSaveHandler(YXJsonForwardCompatibleHandlerType type,
                                                           STJsonForwardCompatibleContext* context,
                                                           IBKJsonForwardCompatible* object);
    /// A new load handler loading into object (null: the handler makes or finds its own).
    IBPJsonForwardCompatibleLoadHandler* createLoadHandler(YXJsonForwardCompatibleHandlerType type,
                                                           STJsonForwardCompatibleContext* context,
                                                           IBKJsonForwardCompatible* object);

    YXWorkspace* getWorkspace() const { return m_workspace; }

private:
    YXWorkspace* m_workspace = nullptr;
};

/// The workspace's factory, installed as a YXJsonForwardCompatibleSaveLoadHandlerFactory when it has
/// none yet.
YX_EXPORT IBPJsonForwardCompatibleSaveLoadHandlerFactory* yxObtainWorkspaceHandlerFactory(YXWorkspace* workspace);
