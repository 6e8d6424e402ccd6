#include <libyx/yx_image_resource_provider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

namespace
{
// An icon is a few kilobytes; anything far larger is not one of the host's icons.
constexpr std::uintmax_t kMaximumIconBytes = 16u * 1024u * 1024u;
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::string& registeredFolder()
{
    static std::string folder;
    return folder;
}

// The whole regular file at path when it is a PNG of a plausible icon size; empty otherwise.
std::vector<char> readPngFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size < sizeof kPngSignature || size > kMaximumIconBytes)
        return {};
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes(static_cast<std::size_t>(size));
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return {};
    if (std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0)
        return {};
    return bytes;
}
} // namespace

std::size_t YXImageResourceProvider::loadImageBufferFromResource(const std::string&, char**)
{
    return 0;
}

std::string YXImageResourceProvider_Folder::obtainResourceID(const std::string& name)
{
    static const std::pair<const char*, const char*> kNames[] = {
        {"YX_TABLE_FIELD_PRIMARY_KEY", "JT_8_Primary_Key"},
        {"YX_TABLE_FIELD_PRIMARY_KEY_BW", "JT_8_Primary_Key_BW"},
        {"YX_TABLE_FIELD_INDEX", "JT_8_Diagram_Index"},
        {"YX_TABLE_FIELD_INDEX_BW", "JT_8_Diagram_Index_BW"},
        {"YX_FUNCTION_OUT", "JT_Output"},
    };
    for (const auto& [icon, host] : kNames)
        if (name == icon)
            return host;
    return {};
}

std::size_t YXImageResourceProvider_Folder::loadImageBufferFromResource(const std::string& name,
                                                                        char** buffer)
{
    if (!buffer)
        return 0;
    const std::string hostName = obtainResourceID(name);
    const std::string& folder = registeredFolder();
    if (hostName.empty() || folder.empty())
        return 0;
    const std::vector<char> bytes = readPngFile(std::filesystem::path(folder) / (hostName + ".png"));
    if (bytes.empty())
        return 0;
    char* copy = static_cast<char*>(std::malloc(bytes.size()));
    if (!copy)
        return 0;
    std::memcpy(copy, bytes.data(), bytes.size());
    *buffer = copy;
    return bytes.size();
}

void yxRegisterImageResourceFolder(const std::string& folder)
{
    registeredFolder() = folder;
}

std::string yxObtainImageResourceFolder()
{
    return registeredFolder();
}

YXImageResourceProvider* yxCreateImageResourceProvider()
{
    return new YXImageResourceProvider_Folder();
}

YXImageResourceProvider* yxObtainImageResourceProvider()
{
    // Made once, on first use, and kept for the life of the process.
    static YXImageResourceProvider* const provider = yxCreateImageResourceProvider();
    return provider;
}
