#pragma once

// The host's delegate of a workspace: the interface that gives object UUIDs, picture files and the
// modification state of saved objects.

#include <libyx/yx_export.h>

#include <string>

class IBKJsonForwardCompatible;
struct STJsonForwardCompatibleContext;

/// The host's delegate of a workspace: object UUIDs, the document's picture files and the
/// modification state of saved objects. The host writes the pointer into its workspace; the library
/// never sets it. It must be set before a document is saved or loaded and before pictures are shown.
///
/// The operations keep their slot order: the three reserved slots are not called by the library.
class YX_EXPORT IYXWorkspaceDelegate
{
public:
    virtual ~IYXWorkspaceDelegate() = default;

    /// Reserved slot; not called by the library.
    virtual void reservedWorkspaceDelegateOperation1() {}
    /// Reserved slot; not called by the library.
    virtual void reservedWorkspaceDelegateOperation2() {}
    /// Called by save and load; answers the folder of the document's picture files, ending with its
    /// separator.
    virtual std::string obtainImageFolder() = 0;
    /// Called whenever an object needs an identity; answers a fresh UUID. An empty or repeated
    /// answer is retried, then replaced by a UUID the library makes itself.
    virtual std::string obtainNewUUID() = 0;
    /// Called when a picture file (source not empty) joins the document; the host stores it in its
    /// picture folder and fills the stored file's path and hash name.
    virtual void loadImage(const std::string& source, std::string& path, std::string& hashName) = 0;
    /// Reserved slot; not called by the library.
    virtual void reservedWorkspaceDelegateOperation6() {}
    /// Called by every save handler; answers whether the object changed since it was last saved.
    virtual bool isObjectModified(IBKJsonForwardCompatible* object, const std::string& objectUUID) = 0;
    /// Called when an older model file names a picture; answers the path of the stored picture.
    virtual std::string mapImagePath(std::string record) = 0;
    /// Called for each object of a save run; false leaves the object out of the file.
    virtual bool shouldSaveObject(STJsonForwardCompatibleContext* context,
                                  IBKJsonForwardCompatible* object) = 0;
    /// Called by save runs; answers whether the engine's context belongs to this delegate's workspace.
    virtual bool isContextOfThisWorkspace(STJsonForwardCompatibleContext* context) = 0;
};
