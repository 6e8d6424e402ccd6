#pragma once

#include <string>

class RJImage;
class RJImageResourceProvider;

/// Image loading helpers of the framework.
class RJImageHelper
{
public:
    /// A new image, owned by the caller, decoded from the bytes the provider gives for name (the provider's
    /// buffer is freed here; the provider stays the caller's). Null when the provider is null, has no such
    /// image or its bytes do not decode.
    static RJImage* loadImageFromResource(RJImageResourceProvider* provider, const std::string& name);
};
