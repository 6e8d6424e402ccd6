/*
 * Wraps a cairo surface and its context as one output that is drawn first and encoded at the end.
 * A create function checks the size and passes a new surface to attach, callers draw through the
 * context, and finish ends drawing and yields the bytes. Rasters are encoded from the surface's
 * pixels in finish, while SVG and PDF surfaces write into m_stream through a callback. Page
 * handling applies to PDF alone, where m_pageOpen tells whether a page still has to be shown.
 */
#include "rj_render_target.h"

#include "rj_image_codec.h"

#include <bh/bh_string.h>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <string_view>

namespace
{
bool usableSize(double width, double height)
{
    // PDF and SVG sizes are written as numbers; cairo accepts up to 2^23 or so, well above any paper.
    return std::isfinite(width) && std::isfinite(height) && width > 0.0 && height > 0.0 && width <= 1e6 &&
           height <= 1e6;
}
} // namespace

RJRenderFormat rjRenderFormatForPath(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "out.v2/plan" has no extension and gives
    // PNG.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return RJRenderFormat::PNG;
    const std::string_view extension = std::string_view(path).substr(dot + 1);
    if (bhEqualStringsCI(extension, "jpg") || bhEqualStringsCI(extension, "jpeg"))
        return RJRenderFormat::JPEG;
    if (bhEqualStringsCI(extension, "svg"))
        return RJRenderFormat::SVG;
    if (bhEqualStringsCI(extension, "pdf"))
        return RJRenderFormat::PDF;
    return RJRenderFormat::PNG;
}

std::unique_ptr<RJRenderTarget> RJRenderTarget::createRaster(RJRenderFormat format, int width, int height)
{
    if (!rjRasterSizeAllowed(width, height))
        return nullptr;
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<RJRenderTarget> target(new RJRenderTarget());
    target->m_format = format == RJRenderFormat::JPEG ? RJRenderFormat::JPEG : RJRenderFormat::PNG;
    if (!target->attach(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)))
        return nullptr;
    return target;
}

std::unique_ptr<RJRenderTarget> RJRenderTarget::createSVG(double width, double height)
{
    if (!usableSize(width, height))
        return nullptr;
    std::unique_ptr<RJRenderTarget> target(new RJRenderTarget());
    target->m_format = RJRenderFormat::SVG;
    // cairo keeps the address of m_stream, so the target has to stay where it is while the surface
    // lives; it is on the heap and not copyable.
    cairo_surface_t* surface =
        cairo_svg_surface_create_for_stream(rjAppendBytes, &target->m_stream, width, height);
    // One diagram unit per SVG user unit: the document says width="W" height="H", without "pt".
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_USER);
    if (!target->attach(surface))
        return nullptr;
    return target;
}

std::unique_ptr<RJRenderTarget> RJRenderTarget::createPDF(double width, double height)
{
    if (!usableSize(width, height))
        return nullptr;
    std::unique_ptr<RJRenderTarget> target(new RJRenderTarget());
    target->m_format = RJRenderFormat::PDF;
    if (!target->attach(cairo_pdf_surface_create_for_stream(rjAppendBytes, &target->m_stream, width, height)))
        return nullptr;
    target->m_pageOpen = true;
    return target;
}

// Takes over the surface before checking it, so that the destructor releases it on failure too.
// cairo's create functions return an object in an error state rather than null, hence the status
// checks.
bool RJRenderTarget::attach(cairo_surface_t* surface)
{
    m_surface = surface;
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return false;
    m_cairo = cairo_create(surface);
    return cairo_status(m_cairo) == CAIRO_STATUS_SUCCESS;
}

// Destroying an unfinished SVG or PDF surface still writes to m_stream, which works because
// members are destroyed only after this body.
RJRenderTarget::~RJRenderTarget()
{
    if (m_cairo)
        cairo_destroy(m_cairo);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

bool RJRenderTarget::nextPage(double width, double height)
{
    if (m_format != RJRenderFormat::PDF || !usableSize(width, height))
        return false;
    // The first page counts as open from createPDF on, so calling this before drawing anything
    // emits a blank page. After endPage nothing is open, and only the new size is set.
    if (m_pageOpen)
        cairo_show_page(m_cairo);
    // A PDF page takes its size before anything is drawn on it, so this follows the showing of the
    // previous page.
    cairo_pdf_surface_set_size(m_surface, width, height);
    m_pageOpen = true;
    return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
}

void RJRenderTarget::endPage()
{
    if (m_format == RJRenderFormat::PDF && m_pageOpen)
    {
        cairo_show_page(m_cairo);
        // Keeps a second endPage, or a following nextPage, from emitting an extra page.
        m_pageOpen = false;
    }
}

bool RJRenderTarget::finish(int jpegQuality, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    // A context's error status sticks, so this one check covers all drawing done through it. The
    // context is null after a first finish, which makes a second one return false.
    if (!m_cairo || cairo_status(m_cairo) != CAIRO_STATUS_SUCCESS)
        return false;
    cairo_destroy(m_cairo);
    m_cairo = nullptr;
    switch (m_format)
    {
    case RJRenderFormat::PNG:
        return rjEncodePNG(m_surface, bytes);
    case RJRenderFormat::JPEG:
        return rjEncodeJPEG(m_surface, jpegQuality, bytes);
    case RJRenderFormat::SVG:
    case RJRenderFormat::PDF:
        // Finishing flushes the document (and the last page) into the stream.
        cairo_surface_finish(m_surface);
        if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS || m_stream.empty())
            return false;
        // Only after the surface is finished, as cairo writes to the stream until then.
        bytes.swap(m_stream);
        return true;
    }
    return false;
}
