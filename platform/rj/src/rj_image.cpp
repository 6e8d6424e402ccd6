/*
 * Holds a decoded picture as a reference-counted cairo surface, so copies share the pixels and
 * each image gives back one reference. A failed read or decode leaves the surface null.
 */
#include <rj/rj_image.h>

#include "rj_image_codec.h"

#include <cairo.h>

#include <vector>

RJImage::RJImage(const std::string& path) : m_path(path)
{
    std::vector<unsigned char> bytes;
    if (rjReadFileBytes(path, bytes))
        adopt(rjDecodeImageBytes(bytes.data(), bytes.size()));
}

RJImage::RJImage(const void* data, std::size_t size)
{
    adopt(rjDecodeImageBytes(static_cast<const unsigned char*>(data), size));
}

RJImage::RJImage(const RJImage& other) : m_size(other.m_size), m_path(other.m_path)
{
    if (other.m_surface)
        m_surface = cairo_surface_reference(other.m_surface);
}

RJImage& RJImage::operator=(const RJImage& other)
{
    if (this == &other)
        return *this;
    // The new reference is taken before the old one is dropped, so assigning between two images
    // that share a surface cannot free it midway.
    cairo_surface_t* previous = m_surface;
    m_surface = other.m_surface ? cairo_surface_reference(other.m_surface) : nullptr;
    if (previous)
        cairo_surface_destroy(previous);
    m_size = other.m_size;
    m_path = other.m_path;
    return *this;
}

RJImage::~RJImage()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

// Takes over the caller's reference without adding one; null leaves the image as it was.
void RJImage::adopt(cairo_surface_t* surface)
{
    if (!surface)
        return;
    m_surface = surface;
    m_size = RJSize(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
}
