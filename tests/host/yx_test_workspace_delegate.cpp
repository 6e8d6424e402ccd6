/*
 * Answers the library's host callbacks from public fields that a test sets beforehand. Each
 * override first appends its own name to m_calls, refusals and scripted answers included, and
 * callCount tallies that log afterwards.
 */
#include "yx_test_workspace_delegate.h"
#include "yx_test_clipboard.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

std::string YXTestWorkspaceDelegate::obtainImageFolder()
{
    m_calls.push_back("obtainImageFolder");
    return m_imageFolder;
}

std::string YXTestWorkspaceDelegate::obtainNewUUID()
{
    m_calls.push_back("obtainNewUUID");
    if (!m_scriptedUUIDs.empty())
    {
        std::string answer = m_scriptedUUIDs.front();
        m_scriptedUUIDs.erase(m_scriptedUUIDs.begin());
        return answer;
    }
    ++m_madeUUIDs;
    char text[40];
    // Zero padding keeps the text at 36 characters, which fits the buffer with its terminator; the
    // first one made ends in 000000000001.
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", m_madeUUIDs);
    return text;
}

void YXTestWorkspaceDelegate::loadImage(const std::string& source, std::string& path, std::string& hashName)
{
    m_calls.push_back("loadImage");
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole source
    // becomes the name; "/a/b.png" gives "b.png".
    std::string name = source.substr(source.find_last_of('/') + 1);
    path = m_imageFolder + name;
    hashName = name;
    std::error_code error;
    // The error_code overloads keep a failed copy from throwing; path and hashName are already set
    // by then and stay set.
    if (m_copyLoadedImages && std::filesystem::is_regular_file(source, error))
        std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing, error);
}

bool YXTestWorkspaceDelegate::isObjectModified(IBKJsonForwardCompatible*, const std::string&)
{
    m_calls.push_back("isObjectModified");
    return m_objectsModified;
}

std::string YXTestWorkspaceDelegate::mapImagePath(std::string record)
{
    m_calls.push_back("mapImagePath");
    const auto it = m_mappedImagePaths.find(record);
    return it == m_mappedImagePaths.end() ? record : it->second;
}

bool YXTestWorkspaceDelegate::shouldSaveObject(STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object)
{
    m_calls.push_back("shouldSaveObject");
    // A clipboard save carries the copy's filter as the run's user data.
    if (const auto* filter = yxTestCopyFilterOfContext(context))
        return (*filter)(object);
    // Reached only when the context carries no copy filter; a filter's verdict overrides both
    // fields.
    return m_saveObjects && !m_refusedObjects.count(object);
}

bool YXTestWorkspaceDelegate::isContextOfThisWorkspace(STJsonForwardCompatibleContext*)
{
    m_calls.push_back("isContextOfThisWorkspace");
    return m_isContextOfThisWorkspace;
}

int YXTestWorkspaceDelegate::callCount(const std::string& operation) const
{
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), operation));
}
