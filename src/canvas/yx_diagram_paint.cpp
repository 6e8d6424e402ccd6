// How the canvas paints itself for each kind of control: a printed page or export shows only its objects;
// the editing canvas its background, grid, dashed page divisions, objects, the dim overlay while an object
// is edited in place or the find filter is active, the selection frames and the rubber band; the navigator
// solid page frames; the ER view grid and overlay but no page borders.
//
// Painting is hot (every hover and drag repaints): only objects that meet the dirty rectangle paint, and
// grid lines outside it are not stroked at all.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/printing/yx_diagram_print_state.h>

#include <libyx/canvas/zoom/yx_diagram_zoom_state.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>

#include <cmath>
#include <limits>

#include <libyx/commands/yx_navigator_diagram.h>

namespace
{
constexpr double kGridTolerance = 1e-8;
constexpr double kMinorGridCell = 10.0;
constexpr double kMajorGridCell = 100.0;
const RJColor kPageBorderDark(96, 96, 96, 1.0);
const RJColor kPageBorderLight(208, 208, 208, 1.0);
constexpr double kNavigatorPageBorderWidth = 5.0;
const RJColor kEditOverlay(51, 51, 51, 0.7);
const RJColor kBandFill(195, 210, 255, 0.1);
const std::vector<double> kPageDivisionDash{5.0, 3.0};

RJDoubleRect asDoubleRect(const RJRect& rect)
{
    return RJDoubleRect(rect.x, rect.y, rect.width, rect.height);
}

// Lines of one axis: from `origin - 0.5` every `cell` up to `origin + extent`, only those inside
// [visibleLow, visibleHigh]; with `innerOnly` the first and last positions (the frame) are left out.
template <class Stroke>
void strokeGridAxis(double origin, double extent, double cell, bool innerOnly, double visibleLow,
                    double visibleHigh, const Stroke& stroke)
{
    if (!(cell > 0.0) || !std::isfinite(origin) || !std::isfinite(extent))
        return;
    const double start = origin - 0.5;
    const double end = origin + extent;
    double first = 0.0;
    // Jump to the first line that can be visible, keeping the lines on the cell grid.
    if (visibleLow > start)
        first = std::floor((visibleLow - start) / cell);
    for (double k = first;; k += 1.0)
    {
        const double position = start + k * cell;
        if (position > end + kGridTolerance || position > visibleHigh + cell)
            break;
        if (innerOnly &&
            (position <= origin + kGridTolerance || position >= origin + extent - 0.5 - kGridTolerance))
            continue;
        stroke(position);
    }
}

void paintGridLinesWithin(RJPainter* painter, RJDoubleRect rect, RJDoubleSize cell, RJColor colour, bool innerOnly,
                          const RJDoubleRect& visible)
{
    if (!painter)
        return;
    painter->setColor(colour);
    if (innerOnly)
        painter->setLineDashPattern(kPageDivisionDash, rect.y);
    strokeGridAxis(rect.x, rect.width, cell.width, innerOnly, visible.x, visible.x + visible.width,
                   [&](double x)
                   {
                       painter->addLine(x, rect.y, x, rect.y + rect.height);
                       painter->stroke();
                   });
    if (innerOnly)
        painter->setLineDashPattern(kPageDivisionDash, rect.x);
    strokeGridAxis(rect.y, rect.height, cell.height, innerOnly, visible.y, visible.y + visible.height,
                   [&](double y)
                   {
                       painter->addLine(rect.x, y, rect.x + rect.width, y);
                       painter->stroke();
                   });
    painter->setLineDashStyle(RJLineDashNone);
}

const RJDoubleRect kEverywhere(-std::numeric_limits<double>::max() / 4, -std::numeric_limits<double>::max() / 4,
                               std::numeric_limits<double>::max() / 2, std::numeric_limits<double>::max() / 2);
} // namespace

bool YXDiagram::includeInPrint(RJObject* object, RJControl* control) const
{
    auto it = m_print->objectConfigs().find(control);
    if (it == m_print->objectConfigs().end() || it->second.empty())
        return true;
    return it->second.count(object) != 0;
}

bool YXDiagram::includeInPresent(RJObject* object) const
{
    auto* diagramObject = dynamic_cast<YXDiagramObject*>(object);
    return m_zoom->presentObjects().empty() ||
           (diagramObject && m_zoom->presentObjects().count(diagramObject) != 0);
}

void YXDiagram::paintGridLines(RJPainter* painter, RJDoubleRect rect, RJDoubleSize cell, RJColor colour,
                               bool innerOnly)
{
    paintGridLinesWithin(painter, rect, cell, colour, innerOnly, kEverywhere);
}

void YXDiagram::paintChildInPass(RJPaintConfig* config, RJObject* child, const RJRect& dirtyRect)
{
    if (!child || !child->isVisible())
        return;
    const RJRect childDirty = translateRectToChild(dirtyRect, child);
    if (child->inRect(childDirty))
        child->paint(config, childDirty);
}

void YXDiagram::paint(RJPaintConfig* config, RJRect dirtyRect)
{
    if (!config)
        return;
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    RJControl* control = config->getControl();
    const auto carries = [config](int useCase) { return config->containUseCase(useCase); };
    const bool canvas = carries(YXUseCaseDefault);
    const bool navigator = carries(YXUseCaseNavigator);
    const bool presentation = carries(YXUseCasePresentation);
    const bool erView = carries(YXUseCaseERView);
    const bool onlyERView =
        erView && (control ? control->containOnlyUseCases({YXUseCaseERView})
                           : !canvas && !navigator && !presentation && !carries(YXUseCasePrint) &&
                                 !carries(YXUseCasePrintLike));

    // Printed pages and exports: the paper colour and the objects chosen for printing, nothing else.
    if (carries(YXUseCasePrint) || carries(YXUseCasePrintLike))
    {
        painter->setColor(obtainPrintColor(YXThemeColorType::Background));
        painter->addRect(asDoubleRect(getBoundingRect()));
        painter->fill();
        const std::vector<RJObject*> children = getChildren();
        for (RJObject* child : children)
            if (includeInPrint(child, control))
                paintChildInPass(config, child, dirtyRect);
        rjDestroyPainter(painter);
        return;
    }

    const bool editingCanvas = canvas || onlyERView;
    paintCanvasBackground(painter, dirtyRect, editingCanvas, canvas, navigator, erView);
    paintObjectsInPasses(config, painter, dirtyRect, editingCanvas, navigator, presentation);
    if (editingCanvas && m_interaction->isBandSelecting() && m_interaction->bandRect().width >= 1 &&
        m_interaction->bandRect().height >= 1)
    {
        painter->addRect(asDoubleRect(m_interaction->bandRect()));
        painter->setColor(m_interaction->bandBorderColor());
        painter->setLineWidth(1.0);
        painter->strokePreserve();
        painter->setColor(kBandFill);
        painter->fill();
    }
    rjDestroyPainter(painter);
}

void YXDiagram::paintCanvasBackground(RJPainter* painter, const RJRect& dirtyRect, bool editingCanvas, bool canvas,
                                      bool navigator, bool erView)
{
    YXWorkspace* workspace = getWorkspace();
    const bool showGrid = workspace ? workspace->getIsShowGridLine() : true;
    const bool showPageBorder = workspace ? workspace->getIsShowPageBorder() : true;
    const RJDoubleRect content = asDoubleRect(getContentRect());
    const RJDoubleRect visible = asDoubleRect(dirtyRect);

    // Background and grid.
    if (editingCanvas && showGrid)
    {
        painter->setColor(getBackgroundColor());
        painter->addRect(content);
        painter->fill();
        painter->setLineWidth(1.0);
        paintGridLinesWithin(painter, content, RJDoubleSize(kMinorGridCell, kMinorGridCell), m_minorGridColor, false,
                             visible);
        paintGridLinesWithin(painter, content, RJDoubleSize(kMajorGridCell, kMajorGridCell), m_majorGridColor, false,
                             visible);
    }
    else
    {
        painter->setColor(navigator && m_navigator ? m_navigator->getBackgroundColor() : getBackgroundColor());
        painter->addRect(content);
        painter->fill();
    }

    // Page borders: dashed divisions inside the editing canvas, solid wide frames in the navigator.
    if (!erView && (navigator || (canvas && showPageBorder)))
    {
        painter->saveState();
        painter->setLineWidth(navigator ? kNavigatorPageBorderWidth : 1.0);
        paintGridLinesWithin(
            painter, content, RJDoubleSize(m_print->paperSize().width, m_print->paperSize().height),
            getCurrentTheme() == YXTheme::Dark ? kPageBorderDark : kPageBorderLight, canvas, visible);
        painter->restoreState();
    }
}

void YXDiagram::paintObjectsInPasses(RJPaintConfig* config, RJPainter* painter, const RJRect& dirtyRect,
                                     bool editingCanvas, bool navigator, bool presentation)
{
    // Objects, back to front. The edited object and the filter's matches come above the overlay.
    const std::vector<RJObject*> children = getChildren();
    std::vector<RJObject*> frameworkChildren;
    for (RJObject* child : children)
    {
        // What does not meet the dirty rectangle paints nothing whatever its kind: the cheap test first.
        if (!child || !child->isVisible() || !child->inRect(translateRectToChild(dirtyRect, child)))
            continue;
        auto* object = dynamic_cast<YXDiagramObject*>(child);
        if (!object)
        {
            frameworkChildren.push_back(child);
            continue;
        }
        if (presentation && !includeInPresent(object))
            continue;
        if (object == m_interaction->inplaceEditedObject())
            continue;
        if (!presentation && m_selection->isFilterActive() && isObjectInFilter(object))
            continue;
        // The navigator shows only the matches while the filter is active.
        if (navigator && !presentation && m_selection->isFilterActive())
            continue;
        paintChildInPass(config, object, dirtyRect);
    }

    // A presentation shows neither: it paints its objects in their order, the edited one left out.
    if (!presentation && (m_interaction->inplaceEditedObject() || m_selection->isFilterActive()))
    {
        if (editingCanvas)
        {
            painter->setColor(kEditOverlay);
            painter->addRect(asDoubleRect(getContentRect()));
            painter->fill();
        }
        if (m_selection->isFilterActive())
            for (YXDiagramObject* match : m_selection->filtered())
                if (match != m_interaction->inplaceEditedObject() && match->getParent() == this)
                    paintChildInPass(config, match, dirtyRect);
        if (m_interaction->inplaceEditedObject() && isObjectOnDiagram(m_interaction->inplaceEditedObject()))
            paintChildInPass(config, m_interaction->inplaceEditedObject(), dirtyRect);
    }

    for (RJObject* child : frameworkChildren)
        paintChildInPass(config, child, dirtyRect);
}
