// png_probe FILE [X,Y ...]: prints a PNG's width and height, then the straight RGBA of each pixel asked
// for, one line each ("W H", "R G B A"), decoded by cairo (not by the library under test). Exit 1 when the
// file does not decode or a point lies outside it.

#include <cairo.h>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 1;
    cairo_surface_t* image = cairo_image_surface_create_from_png(argv[1]);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
        return 1;
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    std::printf("%d %d\n", width, height);
    const bool argb = cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32;
    int status = 0;
    for (int i = 2; i < argc; ++i)
    {
        int x = -1;
        int y = -1;
        if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= width || y >= height)
        {
            status = 1;
            break;
        }
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image) +
                                                             y * cairo_image_surface_get_stride(image));
        const uint32_t p = row[x];
        const unsigned a = argb ? p >> 24 : 255;
        auto straight = [a](unsigned c) { return a ? (c * 255 + a / 2) / a : 0; };
        std::printf("%u %u %u %u\n", straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF), a);
    }
    cairo_surface_destroy(image);
    return status;
}
