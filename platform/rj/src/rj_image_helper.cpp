/*
 * Turns a provider's named buffer into a heap-allocated RJImage that the caller must delete, or
 * null when there is no buffer or the image comes out empty.
 */
#include <rj/rj_image_helper.h>

#include <rj/rj_image.h>
#include <rj/rj_image_resource_provider.h>

#include <cstdlib>

RJImage* RJImageHelper::loadImageFromResource(RJImageResourceProvider* provider, const std::string& name)
{
    if (!provider)
        return nullptr;
    char* buffer = nullptr;
    std::size_t size = provider->loadImageBufferFromResource(name, &buffer);
    if (size == 0 || !buffer)
        return nullptr;
    auto* image = new RJImage(buffer, size);
    // The buffer is owned here after the call, so a provider must allocate it with malloc.
    std::free(buffer);
    if (image->isEmpty())
    {
        delete image;
        return nullptr;
    }
    return image;
}
