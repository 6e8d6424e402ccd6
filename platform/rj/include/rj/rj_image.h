#pragma once

#include <rj/rj_types.h>

#include <cstddef>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

/// A decoded picture (PNG or JPEG, recognised by its bytes, not by the file name). A file that is missing,
/// not a regular file (a folder, device or pipe), unreadable, damaged, of another format or larger than the
/// framework's raster limit gives an empty image:
/// size (0, 0), drawing it draws nothing. Copies share the decoded pixels.
class RJImage
{
public:
    /// An empty image.
    RJImage() = default;
    /// The picture in the file at path.
    explicit RJImage(const std::string& path);
    /// The picture encoded in size bytes at data (the bytes are not kept).
    RJImage(const void* data, std::size_t size);
    RJImage(const RJImage& other);
    RJImage& operator=(const RJImage& other);
    ~RJImage();

    /// Width and height in pixels (one diagram unit each); (0, 0) for an empty image.
    RJSize getSize() const { return m_size; }
    /// True when nothing was decoded.
    bool isEmpty() const { return m_surface == nullptr; }
    /// The path it was loaded from (empty for an image made from bytes).
    const std::string& getPath() const { return m_path; }

    /// The decoded pixels as a cairo image surface (premultiplied ARGB32), owned by the image; null when
    /// empty. For the framework's painter.
    cairo_surface_t* getNativeSurface() const { return m_surface; }

private:
    void adopt(cairo_surface_t* surface);

    cairo_surface_t* m_surface = nullptr;
    RJSize m_size;
    std::string m_path;
};
