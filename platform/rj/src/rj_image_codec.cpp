#include "rj_image_codec.h"

#include "rj_raster_band_writer.h"

#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <jpeglib.h>
#include <jerror.h>
#include <sys/stat.h>
#include <unistd.h>

bool rjRasterSizeAllowed(int width, int height)
{
    if (width <= 0 || height <= 0 || width > kRJMaxRasterSide || height > kRJMaxRasterSide)
        return false;
    return static_cast<long long>(width) * height <= kRJMaxRasterPixels;
}

void rjJpegErrorExit(j_common_ptr info)
{
    auto* error = reinterpret_cast<RJJpegError*>(info->err);
    std::longjmp(error->jump, 1);
}

// Data ending before the picture does (at the end of the bytes or at a marker) makes the file damaged:
// libjpeg would fill the rest with grey, so a few hundred bytes could claim a raster of hundreds of megabytes.
void rjJpegSilentMessage(j_common_ptr info, int level)
{
    if (level < 0 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER))
        info->err->error_exit(info);
}

namespace
{
struct PngReader
{
    const unsigned char* data;
    std::size_t size;
    std::size_t offset;
};

cairo_status_t readPngChunk(void* closure, unsigned char* out, unsigned int length)
{
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->size - reader->offset < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

bool pngHeaderSizeAllowed(const unsigned char* data, std::size_t size)
{
    // The IHDR chunk follows the 8-byte signature: length, "IHDR", width, height (big endian).
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    auto be32 = [](const unsigned char* p)
    {
        return (static_cast<unsigned long>(p[0]) << 24) | (static_cast<unsigned long>(p[1]) << 16) |
               (static_cast<unsigned long>(p[2]) << 8) | static_cast<unsigned long>(p[3]);
    };
    unsigned long width = be32(data + 16);
    unsigned long height = be32(data + 20);
    if (width > static_cast<unsigned long>(kRJMaxRasterSide) ||
        height > static_cast<unsigned long>(kRJMaxRasterSide))
        return false;
    return rjRasterSizeAllowed(static_cast<int>(width), static_cast<int>(height));
}

cairo_surface_t* decodePng(const unsigned char* data, std::size_t size)
{
    if (!pngHeaderSizeAllowed(data, size))
        return nullptr;
    PngReader reader{data, size, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPngChunk, &reader);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32)
        return surface;
    // cairo gives opaque and grey pictures their own formats; callers (the JPEG encoder among them) rely
    // on ARGB32, so such a picture is painted once onto an opaque ARGB32 surface.
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                       cairo_image_surface_get_height(surface));
    if (cairo_surface_status(argb) == CAIRO_STATUS_SUCCESS)
    {
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(argb);
    }
    cairo_surface_destroy(surface);
    if (cairo_surface_status(argb) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(argb);
        return nullptr;
    }
    return argb;
}

cairo_surface_t* decodeJpeg(const unsigned char* data, std::size_t size)
{
    jpeg_decompress_struct info;
    RJJpegError error;
    // Changed after setjmp and read after the jump: volatile keeps them out of registers.
    unsigned char* volatile row = nullptr;
    cairo_surface_t* volatile surface = nullptr;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = rjJpegErrorExit;
    error.manager.emit_message = rjJpegSilentMessage;
    if (setjmp(error.jump))
    {
        jpeg_destroy_decompress(&info);
        std::free(row);
        if (surface)
            cairo_surface_destroy(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    if (!rjRasterSizeAllowed(static_cast<int>(std::min<JDIMENSION>(info.image_width, kRJMaxRasterSide + 1)),
                             static_cast<int>(std::min<JDIMENSION>(info.image_height, kRJMaxRasterSide + 1))))
    {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    jpeg_start_decompress(&info);
    int width = static_cast<int>(info.output_width);
    int height = static_cast<int>(info.output_height);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || info.output_components != 3)
    {
        jpeg_destroy_decompress(&info);
        cairo_surface_destroy(surface);
        return nullptr;
    }
    row = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(width) * 3));
    if (!row)
    {
        jpeg_destroy_decompress(&info);
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW rows[1] = {row};
        int y = static_cast<int>(info.output_scanline);
        jpeg_read_scanlines(&info, rows, 1);
        auto* out = reinterpret_cast<uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x)
            out[x] =
                0xFF000000u | (uint32_t(row[3 * x]) << 16) | (uint32_t(row[3 * x + 1]) << 8) | row[3 * x + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::free(row);
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

cairo_surface_t* rjDecodeImageBytes(const unsigned char* data, std::size_t size)
{
    static const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data || size < 8)
        return nullptr;
    if (std::memcmp(data, kPngSignature, 8) == 0)
        return decodePng(data, size);
    if (data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return decodeJpeg(data, size);
    return nullptr;
}

cairo_status_t rjAppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

bool rjEncodePNG(cairo_surface_t* image, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    if (!image || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
        return false;
    return cairo_surface_write_to_png_stream(image, rjAppendBytes, &bytes) == CAIRO_STATUS_SUCCESS &&
           !bytes.empty();
}

bool rjEncodeJPEG(cairo_surface_t* image, int quality, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    if (!image || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32)
        return false;
    cairo_surface_flush(image);
    int width = cairo_image_surface_get_width(image);
    int height = cairo_image_surface_get_height(image);
    if (width <= 0 || height <= 0)
        return false;
    RJRasterBandWriter writer(RJRenderFormat::JPEG, width, height, quality);
    return writer.writeRows(cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image), height) &&
           writer.finish(bytes);
}

bool rjReadFileBytes(const std::string& path, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    if (path.empty())
        return false;
    // Regular files only, and none larger than any picture within the raster limits can be: a device or a
    // pipe (which may never end) and a huge file are refused instead of filling memory.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<unsigned long long>(info.st_size) > kRJMaxImageFileBytes)
        return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    unsigned char chunk[65536];
    bool ok = true;
    while (true)
    {
        std::size_t n = std::fread(chunk, 1, sizeof chunk, file);
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (bytes.size() > kRJMaxImageFileBytes)
        {
            // Grew while being read.
            ok = false;
            break;
        }
        if (n < sizeof chunk)
        {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    if (!ok)
        bytes.clear();
    return ok;
}

namespace
{
// The file a write to `path` replaces: symbolic links followed (relative ones from their own folder) to
// the first name that is not a link. False when the chain is too long or a link cannot be read.
bool resolveWriteTarget(const std::string& path, std::string& target, struct stat& info, bool& exists)
{
    target = path;
    for (int depth = 0; depth < 40; ++depth)
    {
        if (::lstat(target.c_str(), &info) != 0)
        {
            exists = false;
            return errno == ENOENT;
        }
        if (!S_ISLNK(info.st_mode))
        {
            exists = true;
            return true;
        }
        std::vector<char> link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size())
            return false;
        std::string next(link.data(), static_cast<std::size_t>(n));
        if (next.empty())
            return false;
        if (next.front() != '/')
        {
            const std::size_t slash = target.rfind('/');
            next = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + next;
        }
        target = next;
    }
    return false;
}
} // namespace

bool rjWriteFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes)
{
    if (path.empty() || path.back() == '/')
        return false;
    // Only a regular file or a new name is replaced. A rename over a device, pipe or socket would
    // put a file in place of the node; over a folder it fails or empties it. A link stays a link:
    // the file it leads to is replaced.
    std::string target;
    struct stat info{};
    bool exists = false;
    if (!resolveWriteTarget(path, target, info, exists) || (exists && !S_ISREG(info.st_mode)))
        return false;
    std::string pattern = target + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0)
        return false;
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < bytes.size())
    {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            written += static_cast<std::size_t>(n);
    }
    // mkstemp creates the file 0600. A replaced file keeps its permissions; a new one is as readable
    // as any file the user saves.
    mode_t mode = 0;
    if (exists)
        mode = info.st_mode & 07777;
    else
    {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    ok = ok && fchmod(fd, mode) == 0;
    ok = ok && fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(name.data(), target.c_str()) != 0)
        ok = false;
    if (!ok)
        std::remove(name.data());
    return ok;
}
