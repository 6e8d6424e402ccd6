#pragma once

// The least workspace delegate a host provides: pictures come from the document's folder and new
// identifiers are random.

#include <libyx/iyx_workspace_delegate.h>

#include <random>
#include <string>

class YXExampleWorkspaceDelegate : public IYXWorkspaceDelegate
{
public:
    /// `folder` ends with a separator; pictures named by a document are looked up in it.
    explicit YXExampleWorkspaceDelegate(std::string folder) : m_folder(std::move(folder)) {}

    std::string obtainImageFolder() override { return m_folder; }
    std::string obtainNewUUID() override;
    void loadImage(const std::string& source, std::string& path, std::string& hashName) override;
    bool isObjectModified(IBKJsonForwardCompatible*, const std::string&) override { return false; }
    std::string mapImagePath(std::string record) override { return m_folder + record; }
    bool shouldSaveObject(STJsonForwardCompatibleContext*, IBKJsonForwardCompatible*) override { return true; }
    bool isContextOfThisWorkspace(STJsonForwardCompatibleContext*) override { return true; }

private:
    std::string m_folder;
    std::mt19937 m_random{std::random_device{}()};
};
