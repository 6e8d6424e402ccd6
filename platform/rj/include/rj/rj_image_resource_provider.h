#pragma once

#include <cstddef>
#include <string>

/// Source of the framework's named images (icons): gives the encoded bytes (PNG or JPEG) of a resource.
class RJImageResourceProvider
{
public:
    virtual ~RJImageResourceProvider() = default;
    /// The number of bytes of the named image; on success *buffer receives a buffer allocated with malloc
    /// holding exactly those bytes, which the caller frees with free. 0, with *buffer untouched, when the
    /// provider has no such image. This base has no images.
    virtual std::size_t loadImageBufferFromResource(const std::string& name, char** buffer);
};
