/*
 * Draws identifiers from one random generator kept between calls, and names pictures by their path
 * alone.
 */
#include "yx_example_workspace_delegate.h"

#include <filesystem>

std::string YXExampleWorkspaceDelegate::obtainNewUUID()
{
    std::uniform_int_distribution<int> digit(0, 15);
    // Only x is replaced, so version 4 and variant 8 stay.
    std::string uuid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& c : uuid)
        if (c == 'x')
            c = "0123456789abcdef"[digit(m_random)];
    return uuid;
}

void YXExampleWorkspaceDelegate::loadImage(const std::string& source, std::string& path, std::string& hashName)
{
    path = source;
    // "pics/a.png" gives "a.png"; same-named files in different folders share it.
    hashName = std::filesystem::path(source).filename().string();
}
