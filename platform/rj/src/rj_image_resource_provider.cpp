/*
 * Default provider without resources: it reports size zero and leaves the buffer pointer
 * untouched.
 */
#include <rj/rj_image_resource_provider.h>

std::size_t RJImageResourceProvider::loadImageBufferFromResource(const std::string&, char**)
{
    return 0;
}
