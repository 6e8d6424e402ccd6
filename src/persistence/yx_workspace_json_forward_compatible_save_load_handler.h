#pragma once

// The save and load handlers of the workspace's own settings in the forward-compatible files (default
// paper, picture files as resources).
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <bh/bh_json_forward_compatible_handler.h>

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

class YXWorkspace;

/// Saves the workspace's own settings ("YXWorkspace": the default paper of new diagrams and the names of
/// the picture files its diagrams use) and gives the engine the picture files as the document's
/// resources. The workspace's diagrams are roots of their own, not its children.
class YX_EXPORT YXWorkspaceJsonForwardCompatibleSaveHandler : public IBPJsonForwardCompatibleSaveHandler
{
public:
    YXWorkspaceJsonForwardCompatibleSaveHandler(YXWorkspace* workspace,
                                                STJsonForwardCompatibleContext* context);

    /// "YXWorkspace" three times.
    STJsonForwardCompatibleObjectMeta obtainObjectMeta() override;
    IBKJsonForwardCompatible* obtainObject() override;
    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    /// "17.0.0000" only; another version is a broken invariant.
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string& version) override;
    std::vector<BHJsonForwardCompatibleChildPair> obtainChildObjectPairs() override { return {}; }
    IBPJsonForwardCompatibleSaveHandler*
    createChildObjectSaveHandler(BHJsonForwardCompatibleChildPair) override
    {
        return nullptr;
    }
    std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*> obtainAllChildHandlers() override
    {
        return {};
    }
    /// The workspace delegate's answer (true without a delegate).
    bool isObjectModified() override;
    void onDone(const IBLJsonValue*) override {}
    void onRootDone(const std::vector<IBKJsonForwardCompatible*>&) override {}

    /// The picture names used by the objects of every diagram that the workspace delegate lets this run
    /// save, in byte order; names that are no plain file names are left out (they never travel).
    std::set<std::string> obtainImageFileNames();

private:
    /// obtainImageFileNames, asked once per collection: its "ImageFileNames" writer and its resource
    /// callback run in one block, with nothing changed in between.
    const std::set<std::string>& obtainBlockImageFileNames();

    YXWorkspace* m_workspace;
    STJsonForwardCompatibleContext* m_context;
    std::optional<std::set<std::string>> m_blockImageFileNames;
};

/// Loads the workspace's settings into the given workspace or, without one, into the handler's own.
/// An unknown default paper-type name gives "Custom".
class YX_EXPORT YXWorkspaceJsonForwardCompatibleLoadHandler : public IBPJsonForwardCompatibleLoadHandler
{
public:
    YXWorkspaceJsonForwardCompatibleLoadHandler(YXWorkspace* workspace,
                                                STJsonForwardCompatibleContext* context,
                                                IBKJsonForwardCompatible* object);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    IBKJsonForwardCompatible* obtainExistingObject() override;
    /// A workspace is never made by a load: a broken invariant.
    IBKJsonForwardCompatible* createObject() override;
    void setupDefaultValues(IBKJsonForwardCompatible*, const std::string&) override {}
    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                     const std::string& version) override;
    IBPJsonForwardCompatibleLoadHandler* createChildObjectLoadHandler(const std::string&) override
    {
        return nullptr;
    }
    void onDone(IBKJsonForwardCompatible*, const BHJsonForwardCompatibleChildren&) override {}
    void onRootDone(IBKJsonForwardCompatible*, const BHJsonForwardCompatibleChildren&) override {}

    /// The plain picture names read from "ImageFileNames".
    const std::set<std::string>& getImageFileNames() const { return m_imageFileNames; }

private:
    YXWorkspace* m_workspace;
    STJsonForwardCompatibleContext* m_context;
    IBKJsonForwardCompatible* m_object;
    std::set<std::string> m_imageFileNames;
};
