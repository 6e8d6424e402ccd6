#pragma once

// The named icons of the diagrams (the key and index marks of table fields, in colour and in black and
// white, and the output mark of function parameters) are images of the host application: the provider
// hands the framework their PNG bytes.

#include <libyx/yx_export.h>

#include <cstddef>
#include <string>

#include <rj/rj_image_resource_provider.h>

/// The library's provider base: it has no images (0 bytes for every name, the buffer untouched).
class YX_EXPORT YXImageResourceProvider : public RJImageResourceProvider
{
public:
    YXImageResourceProvider() = default;
    ~YXImageResourceProvider() override = default;
    std::size_t loadImageBufferFromResource(const std::string& name, char** buffer) override;
};

/// The host's icons from a folder the host registers (yxRegisterImageResourceFolder): each icon name maps
/// to the host's image name, whose PNG file `<folder>/<host name>.png` is read when asked.
class YX_EXPORT YXImageResourceProvider_Folder : public YXImageResourceProvider
{
public:
    YXImageResourceProvider_Folder() = default;
    ~YXImageResourceProvider_Folder() override = default;
    /// The host's image name of an icon name (compared case-sensitively): "YX_TABLE_FIELD_PRIMARY_KEY"
    /// "JT_8_Primary_Key", "YX_TABLE_FIELD_PRIMARY_KEY_BW" "JT_8_Primary_Key_BW", "YX_TABLE_FIELD_INDEX"
    /// "JT_8_Diagram_Index", "YX_TABLE_FIELD_INDEX_BW" "JT_8_Diagram_Index_BW", "YX_FUNCTION_OUT"
    /// "JT_Output"; "" for any other name.
    static std::string obtainResourceID(const std::string& name);
    /// The number of bytes of the icon's PNG file; on success *buffer receives a malloc'd copy of exactly
    /// those bytes, which the caller frees with free. 0, with *buffer untouched, for an unknown name, no
    /// registered folder, or a file that is missing, not a regular file, not a PNG or too large for an
    /// icon.
    std::size_t loadImageBufferFromResource(const std::string& name, char** buffer) override;
};

/// Registers the folder that holds the host's icon files ("" forgets it). Read by every provider when it
/// loads an icon. For the host's UI thread.
YX_EXPORT void yxRegisterImageResourceFolder(const std::string& folder);
/// The registered folder ("" when none).
YX_EXPORT std::string yxObtainImageResourceFolder();
/// A new provider of the host's icons on every call, owned by the caller.
YX_EXPORT YXImageResourceProvider* yxCreateImageResourceProvider();
/// One process-wide provider, made by yxCreateImageResourceProvider on the first call and returned by
/// every later call; never freed.
YX_EXPORT YXImageResourceProvider* yxObtainImageResourceProvider();
