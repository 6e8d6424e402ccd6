// Picture bytes (PNG, JPEG or anything else): they decode to an empty image or to one within the raster
// limits whose size matches its pixels; a decoded picture encodes as PNG and as JPEG, and both decode to
// the same size again.
#include "yx_fuzz_support.h"

#include "rj_image_codec.h"

#include <rj/rj_image.h>

#include <cairo.h>

namespace
{
constexpr long long kReencodedPixels = 1LL << 20;

void checkReencoded(const char* format, bool encoded, const std::vector<unsigned char>& bytes, RJSize size)
{
    if (!encoded)
        yxFuzzFail(std::string("a decoded picture does not encode as ") + format);
    RJImage again(bytes.data(), bytes.size());
    if (again.getSize() != size)
        yxFuzzFail(std::string("a picture re-encoded as ") + format + " decodes to another size");
}
} // namespace

YX_FUZZ_TARGET(image_bytes)
{
    RJImage image(data, size);
    if (image.isEmpty())
    {
        if (image.getSize() != RJSize(0, 0))
            yxFuzzFail("an empty image has a size");
        return 0;
    }
    cairo_surface_t* surface = image.getNativeSurface();
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    if (!rjRasterSizeAllowed(width, height))
        yxFuzzFail("a decoded picture exceeds the raster limits");
    const RJSize decoded = image.getSize();
    if (decoded != RJSize(width, height))
        yxFuzzFail("an image's size differs from its pixels");
    // Re-encoding is the check's own cost, not the decoder's: only pictures small enough to stay far
    // below the time allowed for one input take it.
    if (static_cast<long long>(width) * height > kReencodedPixels)
        return 0;
    std::vector<unsigned char> png;
    checkReencoded("PNG", rjEncodePNG(surface, png), png, decoded);
    std::vector<unsigned char> jpeg;
    checkReencoded("JPEG", rjEncodeJPEG(surface, 90, jpeg), jpeg, decoded);
    return 0;
}
