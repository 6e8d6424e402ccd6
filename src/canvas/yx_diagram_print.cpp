// Printing and export: the page grid handed to the framework's print run, image exports of the whole
// page area, the snapshot of the densest square and the preview, and the per-control print
// configuration that restricts what a print paint shows.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/printing/yx_diagram_print_state.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/commands/yx_print_diagram.h>
#include <libyx/commands/yx_snapshot_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>

#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_paper.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>

namespace
{
// Both counts are at least 1 and both paper sides at least 0 when built by pageGridOf, so dividing
// by columns is defined and a run has at least one page.
struct PageGrid
{
    int columns = 1;
    int rows = 1;
    int paperWidth = 0;
    int paperHeight = 0;
};

PageGrid pageGridOf(RJSize pages, RJSize paper)
{
    return PageGrid{std::max(pages.width, 1), std::max(pages.height, 1), std::max(paper.width, 0),
                    std::max(paper.height, 0)};
}

// Cells are ordered as unsigned 64-bit values of the sign-extended indexes: negative ones come last.
using SnapshotCell = std::pair<uint64_t, uint64_t>;

// The division truncates toward zero: with side 500, x from -499 to 499 falls into column 0, while
// -500 gives -1, which becomes the largest unsigned value. The side must not be zero.
SnapshotCell snapshotCellOf(RJPoint point, int side)
{
    return SnapshotCell(static_cast<uint64_t>(static_cast<int64_t>(point.x / side)),
                        static_cast<uint64_t>(static_cast<int64_t>(point.y / side)));
}
} // namespace

// The empty path is what makes printPDF take the context's print run instead of writing a PDF.
bool YXDiagram::print()
{
    return printPDF(std::string());
}

bool YXDiagram::printPDF(const std::string& path)
{
    RJContext* context = getContext();
    if (!context)
        return false;
    const PageGrid grid = pageGridOf(m_print->pagesSize(), m_print->paperSize());
    const int count = grid.columns * grid.rows;
    // Both vectors run in parallel, one entry per page: the same diagram each time, with its page
    // number as an int. Three columns by two rows give pages 0 to 5.
    std::vector<RJDiagram*> diagrams(static_cast<size_t>(count), this);
    std::vector<std::any> pages;
    for (int i = 0; i < count; ++i)
        pages.emplace_back(i);
    RJPaper paper;
    paper.setSize(RJSize(grid.paperWidth, grid.paperHeight));
    // The numeric order of the paper types matters here: values below 7 print as landscape, so
    // reordering the enum changes orientations.
    paper.setLandscape(static_cast<int32_t>(m_print->paperType()) < 7);
    // print has no path of its own: the context's print run writes where the host pointed it.
    if (path.empty())
        return context->print(diagrams, pages, paper);
    return context->printPDF(diagrams, pages, paper, path);
}

void YXDiagram::initPrintDiagram(YXPrintDiagram* page, int index)
{
    if (!page || index < 0)
        return;
    const PageGrid grid = pageGridOf(m_print->pagesSize(), m_print->paperSize());
    const RJPadding padding = getPadding();
    // Pages count along a row first. With 3 columns, index 4 is column 1, row 1; with paper 1000
    // by 700 and paddings of 20, left is 1020 and top 720. The padding cuts off what lies before
    // the page, and the rectangle ends at its far edge.
    const int left = padding.left + (index % grid.columns) * grid.paperWidth;
    const int top = padding.top + (index / grid.columns) * grid.paperHeight;
    page->setPadding(RJPadding(top, 0, left, 0));
    page->setRect(RJRect(0, 0, left + grid.paperWidth, top + grid.paperHeight));
}

namespace
{
// The temporary diagram dies on return, so write must be done with the pointer by then. Without a
// context write is not called.
template <typename Write> bool exportPageArea(YXDiagram* diagram, Write write)
{
    RJContext* context = diagram->getContext();
    if (!context)
        return false;
    std::unique_ptr<YXPrintDiagram> area(new YXPrintDiagram(context, diagram));
    area->setRect(diagram->getContentRect());
    return write(context, area.get());
}
} // namespace

bool YXDiagram::printPNG(const std::string& path)
{
    return exportPageArea(this, [&path](RJContext* context, RJDiagram* area) { return context->printPNG(area, path); });
}

bool YXDiagram::printJPG(const std::string& path)
{
    return exportPageArea(this, [&path](RJContext* context, RJDiagram* area) { return context->printJPG(area, path); });
}

bool YXDiagram::printSVG(const std::string& path)
{
    return exportPageArea(this, [&path](RJContext* context, RJDiagram* area) { return context->printSVG(area, path); });
}

RJRect YXDiagram::obtainSnapshotRect()
{
    RJRect visible = getBoundingRect();
    int side = 500;
    if (RJControl* control = obtainDefaultControl())
    {
        visible = control->controlSpaceToDiagramSpace(control->getDisplayRect());
        const double zoom = control->getZoomRatio();
        // A zero or negative zoom would divide by zero; it keeps the smallest side.
        if (zoom > 0)
        {
            // Zoom 0.5 gives 1000, zoom 2 gives 250 and is raised to 500, zoom 0.1 gives 5000 and
            // is cut to 2000. Comparing as double first keeps a tiny zoom from overflowing the
            // int.
            const double t = 500.0 / zoom;
            side = t >= 2000.0 ? 2000 : std::max(500, static_cast<int>(t));
        }
    }

    std::map<SnapshotCell, std::pair<RJPoint, int>> cells;
    auto count = [&cells, side](YXDiagramObject* object)
    {
        std::vector<RJPoint> points;
        object->obtainSnapshotPts(points);
        // An object counts once per cell, however many of its points fall there; its further
        // points do not move the corner either.
        std::set<SnapshotCell> seen;
        for (const RJPoint& point : points)
        {
            const SnapshotCell cell = snapshotCellOf(point, side);
            if (!seen.insert(cell).second)
                continue;
            auto [entry, isNew] = cells.try_emplace(cell, point, 1);
            if (!isNew)
            {
                // The corner takes the smaller x and y separately: (120, 300) and (200, 50) give
                // (120, 50).
                entry->second.first = RJPoint(std::min(entry->second.first.x, point.x),
                                              std::min(entry->second.first.y, point.y));
                ++entry->second.second;
            }
        }
    };
    for (YXDiagramObject* object : m_objects->list())
    {
        count(object);
        object->forEachRawChildren(count, true);
    }

    RJPoint best(0, 0);
    int bestCount = 0;
    bool bestInside = false;
    for (const auto& [cell, entry] : cells)
    {
        // The first cell with a visible corner beats any outside one; after that only a higher
        // count wins, and outside cells are ignored. Outside 9, inside 2, inside 3, outside 12
        // ends with the 3.
        const bool inside = rjPointInRect(entry.first, visible);
        const bool take = inside ? (!bestInside && entry.second != 0) || entry.second > bestCount
                                 : !bestInside && entry.second > bestCount;
        if (take)
        {
            best = entry.first;
            bestCount = entry.second;
        }
        if (inside)
            bestInside = true;
    }
    const RJRect bounds = getBoundingRect();
    // Pulls the square back from the far edges: with bounds from 0 to 1200 and side 500, a corner
    // at 900 moves to 700.
    const int x = std::min(best.x, bounds.x + bounds.width - side);
    const int y = std::min(best.y, bounds.y + bounds.height - side);
    return RJRect(x, y, side, side);
}

bool YXDiagram::printSnapshot(int width, int height, const std::string& path)
{
    RJContext* context = getContext();
    if (!context)
        return false;
    const RJRect square = obtainSnapshotRect();
    std::unique_ptr<YXSnapshotDiagram> snapshot(new YXSnapshotDiagram(context, this));
    // Same scheme as for a printed page: a square of 500 at (700, 400) gets these paddings and a
    // rectangle of 1200 by 900, which leaves just the square.
    snapshot->setPadding(RJPadding(square.y, 0, square.x, 0));
    snapshot->setRect(RJRect(0, 0, square.x + square.width, square.y + square.height));
    return context->printSnapshot(snapshot.get(), width, height, path);
}

bool YXDiagram::printPreview(int width, int height, const std::string& path)
{
    RJContext* context = getContext();
    if (!context)
        return false;
    const RJRect content = getContentRect();
    // Each side is limited on its own: content of 800 by 600 asked for at 1000 by 400 is printed
    // at 800 by 400.
    return context->printSnapshot(this, std::min(content.width, width), std::min(content.height, height), path);
}
