#pragma once

// A test host whose workspace saves and loads through the library's factory, extended by a minimal
// handler for rectangles and images (their own handlers are not part of this build), and document helpers.

#include "yx_test_host.h"

#include <bh/bh_json.h>

#include <libyx/persistence/yx_json_forward_compatible_save_load_handler_factory.h>

#include <memory>
#include <string>
#include <vector>

/// Adds handlers for "YXDiagramShape_Rectangle" and "YXDiagramImage" that write and read "Name", "Rect"
/// and "Count" (the object's border width) in one "17.0.0000" block.
class YXTestHandlerFactory : public YXJsonForwardCompatibleSaveLoadHandlerFactory
{
public:
    using YXJsonForwardCompatibleSaveLoadHandlerFactory::YXJsonForwardCompatibleSaveLoadHandlerFactory;

    IBPJsonForwardCompatibleSaveHandler* createSaveHandler(int type, STJsonForwardCompatibleContext* context,
                                                           IBKJsonForwardCompatible* object) override;
    IBPJsonForwardCompatibleLoadHandler* createLoadHandler(int type, STJsonForwardCompatibleContext* context,
                                                           IBKJsonForwardCompatible* object) override;
};

/// The host with a UUID on its workspace and the test factory installed.
class YXPersistenceHost : public YXTestHost
{
public:
    /// With testHandlers, rectangles and images go through the minimal test handlers; without, every kind
    /// goes through the library's own.
    explicit YXPersistenceHost(bool testHandlers = true);
    ~YXPersistenceHost();
    /// A diagram of the host with the given UUID.
    YXDiagram* createDiagram(const std::string& uuid);
    /// Saves the workspace and the diagrams; fails the test on a refusal.
    std::string save(const std::vector<YXDiagram*>& diagrams);
    /// Loads into the workspace; the diagrams made are kept and freed with the host.
    bool load(const std::string& text, std::vector<YXDiagram*>& diagrams, std::string* error = nullptr);
    /// What a host does with a loaded diagram (see yx_workspace_document.h): adds it to the workspace's
    /// context with a diagram delegate and the data provider, then initialises it. The workspace frees it.
    void registerLoadedDiagram(YXDiagram* diagram);
    /// Loads as a host does: each diagram loaded is registered, then completed (onLoadCompleted(false)).
    /// Fails the test on a refusal.
    std::vector<YXDiagram*> loadAsAHostDoes(const std::string& text);

private:
    std::vector<std::unique_ptr<YXDiagram>> m_loaded;
    std::vector<YXDiagram*> m_registered;
    std::vector<std::unique_ptr<YXTestDiagramDelegate>> m_loadedDelegates;
};

/// The top-level objects of the diagram, bottom-most first.
std::vector<YXDiagramObject*> yxTestObjectsBottomUp(YXDiagram* diagram);
/// The record of root index of a document.
IBLJsonValue* yxTestRoot(BLJson& document, size_t index);
/// The text of a committed document under tests/fixtures/documents ("layer.json").
std::string yxTestReadFixture(const std::string& name);
