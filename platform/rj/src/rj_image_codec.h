#pragma once

#include <rj/rj_render.h>

#include <cairo.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

/// True when a width x height raster is not empty and within both limits.
bool rjRasterSizeAllowed(int width, int height);

/// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to the decoder or
/// encoder call that set `jump`, whose frame holds only trivially destructible values.
struct RJJpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};
void rjJpegErrorExit(j_common_ptr info);
/// Warnings stay silent, except those that mean the data ended before the picture (an error then).
void rjJpegSilentMessage(j_common_ptr info, int level);

/// A new ARGB32 image surface for PNG or JPEG bytes (the format is taken from the signature), or null when
/// the bytes are neither, are damaged, or exceed the raster limits. The caller destroys the surface.
cairo_surface_t* rjDecodeImageBytes(const unsigned char* data, std::size_t size);

/// A cairo write function that appends to the std::vector<unsigned char> closure points to.
cairo_status_t rjAppendBytes(void* closure, const unsigned char* data, unsigned int length);

/// The PNG encoding of an image surface; false when cairo fails.
bool rjEncodePNG(cairo_surface_t* image, std::vector<unsigned char>& bytes);
/// The baseline JPEG encoding of an image surface, composed over white (JPEG has no alpha), quality 1-100
/// (values outside are clamped); false when libjpeg fails.
bool rjEncodeJPEG(cairo_surface_t* image, int quality, std::vector<unsigned char>& bytes);

/// The largest image file read: the raw size of the largest raster allowed, plus room for the format.
inline constexpr unsigned long long kRJMaxImageFileBytes =
    static_cast<unsigned long long>(kRJMaxRasterPixels) * 4ULL + 16ULL * 1024 * 1024;

/// Reads a whole regular file of at most kRJMaxImageFileBytes; false (bytes empty) when it is not one, or
/// cannot be opened or read.
bool rjReadFileBytes(const std::string& path, std::vector<unsigned char>& bytes);
/// Writes bytes to path atomically: into a temporary file in the same folder, flushed, then renamed over
/// path. Only a regular file or a new name is written: a symbolic link is followed and the file it leads
/// to is replaced (the link stays); a device, pipe, socket or folder is refused. On any failure the
/// temporary file is removed, path is left as it was and the result is false.
bool rjWriteFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes);
