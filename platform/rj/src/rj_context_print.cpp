#include <rj/rj_context.h>

#include <rj/rj_control.h>
#include <rj/rj_diagram.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_paper.h>
#include <rj/rj_render.h>
#include <rj/rj_use_case_diagram.h>

#include "rj_context_print.h"
#include "rj_image_codec.h"
#include "rj_raster_band_writer.h"
#include "rj_render_target.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

// Print and export of the framework's context. Every output covers one diagram's content area (its
// rectangle less its padding, in its own space) and is painted through a private headless control that
// carries use case 1 (the printed page), so diagrams take their print form. One diagram unit is one pixel
// (PNG, JPEG), one SVG user unit or one PDF point. PNG and JPEG exports are painted in bands of rows that
// go straight into the encoder, so no more than one band of pixels is held. The encoded output is kept in
// memory and written with rjWriteFileAtomically, so a failed call leaves no file and never a partial one.

namespace
{
constexpr int kPrintUseCase = 1;
/// How far (diagram units) a band's pass reaches beyond its rows.
constexpr int kBandMargin = 64;

/// The headless control a print run paints through; it shows nothing to the host (no context).
class PrintControl
{
public:
    PrintControl(RJSize size, RJDiagram* shown)
    {
        m_control.setUseCases({kPrintUseCase});
        m_control.setControlSize(size);
        m_control.setActiveDiagramInternal(shown);
    }
    ~PrintControl() { m_control.setActiveDiagramInternal(nullptr); }
    RJControl* get() { return &m_control; }

private:
    RJControl m_control{nullptr};
};

/// Paints diagram's content area into target's current page: device = map(diagram space).
void paintArea(cairo_t* cr, RJDiagram* diagram, RJControl* control, const RJRect& area,
               const RJPainterTransform& map)
{
    if (auto* useCase = dynamic_cast<RJUseCaseDiagram*>(diagram))
    {
        if (RJDiagram* source = useCase->obtainLiveSourceDiagram())
            source->verifyLayout();
    }
    diagram->verifyLayout();
    RJPaintConfig config(cr);
    config.setControl(control);
    config.setTransform(map);
    rjPaintObject(&config, diagram, area);
}

bool writeOutput(RJRenderTarget& target, int jpegQuality, const std::string& path)
{
    std::vector<unsigned char> bytes;
    return target.finish(jpegQuality, bytes) && rjWriteFileAtomically(path, bytes);
}

/// One file of diagram's content area at one unit per pixel or SVG unit.
bool exportDiagram(RJContext* context, RJDiagram* diagram, RJRenderFormat format, const std::string& path)
{
    if (format != RJRenderFormat::SVG)
        return rjExportRasterInBands(context, diagram, format, path, kRJExportBandPixels);
    if (!diagram || path.empty())
        return false;
    RJRect area = diagram->getContentRect();
    if (rjIsEmptyRect(area))
        return false;
    std::unique_ptr<RJRenderTarget> target = RJRenderTarget::createSVG(area.width, area.height);
    if (!target)
        return false;
    PrintControl control(area.getSize(), diagram);
    paintArea(target->getContext(), diagram, control.get(), area, RJPainterTransform().translated(-area.x, -area.y));
    return writeOutput(*target, context->getJPEGQuality(), path);
}

/// The page sequence of print and printPDF, into one PDF at path.
bool printPages(RJContext* context, const std::vector<RJDiagram*>& diagrams,
                const std::vector<std::any>& arguments, const RJPaper& paper, const std::string& path)
{
    RJSize sheet = paper.getDrawableSize();
    if (path.empty() || diagrams.empty() || sheet.width <= 0 || sheet.height <= 0)
        return false;
    std::unique_ptr<RJRenderTarget> target = RJRenderTarget::createPDF(sheet.width, sheet.height);
    if (!target)
        return false;
    int pages = 0;
    for (std::size_t k = 0; k < diagrams.size(); ++k)
    {
        RJDiagram* source = diagrams[k];
        if (!source)
            continue;
        PrintControl control(sheet, nullptr);
        RJUseCaseDiagram* page = context->createUseCaseDiagram(source, control.get());
        // A source the factory makes no printed page for (not a diagram of the host's kind) is skipped.
        if (!page)
            continue;
        control.get()->setActiveDiagramInternal(page);
        if (k < arguments.size())
            context->runActiveUseCaseDiagramAction(source, page, {kPrintUseCase}, arguments[k]);
        else
            context->runActiveUseCaseDiagramAction(source, page, {kPrintUseCase});
        if (pages > 0 && !target->nextPage(sheet.width, sheet.height))
        {
            control.get()->setActiveDiagramInternal(nullptr);
            context->releaseUseCaseDiagram(page);
            return false;
        }
        RJRect area = page->getContentRect();
        if (!rjIsEmptyRect(area))
            paintArea(target->getContext(), page, control.get(), area, RJPainterTransform().translated(-area.x, -area.y));
        control.get()->setActiveDiagramInternal(nullptr);
        context->releaseUseCaseDiagram(page);
        ++pages;
    }
    if (pages == 0)
        return false;
    target->endPage();
    return writeOutput(*target, context->getJPEGQuality(), path);
}
} // namespace

bool rjExportRasterInBands(RJContext* context, RJDiagram* diagram, RJRenderFormat format, const std::string& path,
                           long long bandPixels)
{
    if (!context || !diagram || path.empty())
        return false;
    const RJRect area = diagram->getContentRect();
    if (rjIsEmptyRect(area))
        return false;
    // Cairo draws no surface wider than its side limit: a larger picture is scaled down evenly to fit.
    const double scale = std::min({1.0, double(kRJMaxRasterSide) / area.width, double(kRJMaxRasterSide) / area.height});
    const int width = std::clamp(int(std::lround(area.width * scale)), 1, kRJMaxRasterSide);
    const int height = std::clamp(int(std::lround(area.height * scale)), 1, kRJMaxRasterSide);
    const int bandRows = int(std::clamp<long long>(bandPixels / width, 1, height));
    cairo_surface_t* band = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, bandRows);
    if (cairo_surface_status(band) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(band);
        return false;
    }
    RJRasterBandWriter writer(format, width, height, context->getJPEGQuality());
    PrintControl control(area.getSize(), diagram);
    bool ok = true;
    for (int top = 0; ok && top < height; top += bandRows)
    {
        const int rows = std::min(bandRows, height - top);
        cairo_t* cr = cairo_create(band);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // The band's rows in diagram space and a margin each way: an object's stroke or shadow may reach
        // past its rectangle into the band, and the pass skips objects whose rectangle misses the dirty one.
        // The surface itself clips to the band.
        const int first = int(std::floor(top / scale)) - kBandMargin;
        const int last = int(std::ceil((top + rows) / scale)) + kBandMargin;
        const RJRect dirty = rjIntersectionRect(area, RJRect(area.x, area.y + first, area.width, last - first));
        const RJPainterTransform map =
            RJPainterTransform().translated(0, -top).scaled(scale, scale).translated(-area.x, -area.y);
        if (!rjIsEmptyRect(dirty))
            paintArea(cr, diagram, control.get(), dirty, map);
        ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr);
        cairo_surface_flush(band);
        ok = ok && writer.writeRows(cairo_image_surface_get_data(band), cairo_image_surface_get_stride(band), rows);
    }
    cairo_surface_destroy(band);
    std::vector<unsigned char> bytes;
    return ok && writer.finish(bytes) && rjWriteFileAtomically(path, bytes);
}

bool RJContext::print(std::vector<RJDiagram*> diagrams, std::vector<std::any> arguments, RJPaper paper)
{
    return printPages(this, diagrams, arguments, paper, getPrintOutputPath());
}

bool RJContext::printPDF(std::vector<RJDiagram*> diagrams, std::vector<std::any> arguments, RJPaper paper,
                         const std::string& path)
{
    return printPages(this, diagrams, arguments, paper, path);
}

bool RJContext::printPNG(RJDiagram* diagram, const std::string& path)
{
    return exportDiagram(this, diagram, RJRenderFormat::PNG, path);
}

bool RJContext::printJPG(RJDiagram* diagram, const std::string& path)
{
    return exportDiagram(this, diagram, RJRenderFormat::JPEG, path);
}

bool RJContext::printSVG(RJDiagram* diagram, const std::string& path)
{
    return exportDiagram(this, diagram, RJRenderFormat::SVG, path);
}

bool RJContext::printSnapshot(RJDiagram* diagram, int width, int height, const std::string& path)
{
    if (!diagram || path.empty() || width <= 0 || height <= 0)
        return false;
    RJRect area = diagram->getContentRect();
    if (rjIsEmptyRect(area))
        return false;
    RJRenderFormat format = rjRenderFormatForPath(path);
    std::unique_ptr<RJRenderTarget> target;
    if (format == RJRenderFormat::SVG)
        target = RJRenderTarget::createSVG(width, height);
    else if (format == RJRenderFormat::PDF)
        target = RJRenderTarget::createPDF(width, height);
    else
        target = RJRenderTarget::createRaster(format, width, height);
    if (!target)
        return false;
    // The area is stretched on each axis on its own to exactly width x height.
    RJPainterTransform map = RJPainterTransform()
                                 .scaled(double(width) / area.width, double(height) / area.height)
                                 .translated(-area.x, -area.y);
    PrintControl control(RJSize(width, height), diagram);
    paintArea(target->getContext(), diagram, control.get(), area, map);
    target->endPage();
    return writeOutput(*target, getJPEGQuality(), path);
}
