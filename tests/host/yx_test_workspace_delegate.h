#pragma once

#include <libyx/iyx_workspace_delegate.h>

#include <map>
#include <set>
#include <string>
#include <vector>

/// The test host's workspace delegate: makes deterministic UUIDs ("00000000-0000-4000-8000-000000000001",
/// ...), answers a fixed image folder and records the name of every operation the library calls.
/// A test can script the UUID answers (for instance "" or a repeated UUID) before they are asked.
class YXTestWorkspaceDelegate : public IYXWorkspaceDelegate
{
public:
    std::string obtainImageFolder() override;
    std::string obtainNewUUID() override;
    void loadImage(const std::string& source, std::string& path, std::string& hashName) override;
    bool isObjectModified(IBKJsonForwardCompatible* object, const std::string& objectUUID) override;
    std::string mapImagePath(std::string record) override;
    bool shouldSaveObject(STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object) override;
    bool isContextOfThisWorkspace(STJsonForwardCompatibleContext* context) override;

    /// Answers given by obtainNewUUID before it makes its own, first one first.
    std::vector<std::string> m_scriptedUUIDs;
    /// Folder answered by obtainImageFolder (ends with a separator).
    std::string m_imageFolder = "/tmp/yx-test-images/";
    /// When set, loadImage copies the chosen file into m_imageFolder (as a real host stores it).
    bool m_copyLoadedImages = false;
    /// Answer of isObjectModified and shouldSaveObject.
    bool m_objectsModified = true;
    bool m_saveObjects = true;
    /// Objects shouldSaveObject refuses even while m_saveObjects is true.
    std::set<IBKJsonForwardCompatible*> m_refusedObjects;
    /// Answer of isContextOfThisWorkspace.
    bool m_isContextOfThisWorkspace = true;
    /// Answers of mapImagePath by record; a record not listed is answered unchanged.
    std::map<std::string, std::string> m_mappedImagePaths;

    /// Names of the operations called, in call order.
    std::vector<std::string> m_calls;
    /// Number of UUIDs made so far (scripted answers not counted).
    int m_madeUUIDs = 0;

    /// How many times the named operation was called.
    int callCount(const std::string& operation) const;
};
