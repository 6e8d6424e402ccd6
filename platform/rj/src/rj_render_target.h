#pragma once

#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

/// File formats of the framework's print and export calls.
enum class RJRenderFormat
{
    PNG,
    JPEG,
    SVG,
    PDF,
};

/// The format a path's extension names (case-insensitive: .png, .jpg/.jpeg, .svg, .pdf); PNG for any other
/// or no extension.
RJRenderFormat rjRenderFormatForPath(const std::string& path);

/// One output being rendered: a raster (PNG, JPEG), an SVG document or a PDF of several pages, drawn
/// through a cairo context and kept in memory until finish() hands over the encoded bytes, so that a file
/// is only written once the whole output succeeded.
class RJRenderTarget
{
public:
    /// A raster of width x height pixels, transparent; null when the size is empty or above the raster
    /// limits (kRJMaxRasterPixels, kRJMaxRasterSide) or cairo cannot allocate it.
    static std::unique_ptr<RJRenderTarget> createRaster(RJRenderFormat format, int width, int height);
    /// An SVG document of width x height user units; null for an empty size.
    static std::unique_ptr<RJRenderTarget> createSVG(double width, double height);
    /// A PDF whose first page is width x height points; null for an empty size.
    static std::unique_ptr<RJRenderTarget> createPDF(double width, double height);
    ~RJRenderTarget();
    RJRenderTarget(const RJRenderTarget&) = delete;
    RJRenderTarget& operator=(const RJRenderTarget&) = delete;

    cairo_t* getContext() const { return m_cairo; }
    /// PDF: ends the current page and sets the size of the next one (points). Returns false on a failed
    /// surface.
    bool nextPage(double width, double height);
    /// PDF: ends the current page (the last one).
    void endPage();
    /// Ends drawing and returns the encoded file (jpegQuality 1-100 for JPEG). False when cairo or the
    /// encoder failed; the target cannot be drawn into afterwards.
    bool finish(int jpegQuality, std::vector<unsigned char>& bytes);

private:
    RJRenderTarget() = default;
    bool attach(cairo_surface_t* surface);

    RJRenderFormat m_format = RJRenderFormat::PNG;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
    std::vector<unsigned char> m_stream;
    bool m_pageOpen = false;
};
