// What a repaint of the canvas costs against a plain Cairo and Pango program drawing the same boxes, lines
// and texts: the whole of a 500-table diagram, and a 50-table viewport of a 2,000-table diagram (where only
// what meets the dirty rectangle may cost anything); then 500 and 4,000 tables whose columns are named
// apart (as in a real schema: more distinct texts than a small text cache holds), at 100% and fitted to a
// 1920 x 1080 screen. At 100% the 500 tables are painted whole; 4,000 at full size would be a raster of
// about 350 MB, which no host paints, so at 100% they are painted as a host shows them: a 1920 x 1080
// window scrolled over the middle of the diagram, ours and the reference both clipped to that window.
// Then one step of a table drag with the repaint of what it dirtied.
//
// Read each BM_Repaint* against its BM_Reference* as a ratio (goal at most 1.3). The reference is a plain
// Cairo and Pango program that draws the same boxes and texts with the same calls, draws only the boxes
// that meet the painted area, and keeps each box's laid-out texts with the box between passes, as a
// careful program that repaints does: it does no work the picture does not need, so it is the floor. The
// pictures are alike, not equal, and where they differ the reference does less, so the ratio errs against
// us: the canvas also draws its page borders and cuts each row's name and type at their columns, where
// the reference lets them run to the box's edge. Both draw the same background and grid. Both have one
// pass behind them before timing starts (texts laid out, caches warm).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_render.h>

#include "yx_bench_reference_paint.h"
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/model/yx_diagram_table.h>

namespace
{
constexpr int kFields = 6;
constexpr int kCellWidth = 200;
constexpr int kCellHeight = 170;
constexpr int kBoxWidth = 170;
constexpr int kBoxHeight = 140;
constexpr int kRowHeight = 17;

// Tables laid out in a grid on a canvas shown by an editing control, and a raster of `area`'s size.
class RepaintScene
{
public:
    // `columnsApart`: the column names carry their table's number, so that every table's texts are its
    // own. `scale`: the raster shows `area` at that zoom.
    RepaintScene(int tables, int columns, RJRect area, bool columnsApart = false, double scale = 1.0)
        : m_area(area), m_columnsApart(columnsApart), m_scale(scale)
    {
        m_host.m_workspace->setIsSnapToGrid(false);
        const int rows = (tables + columns - 1) / columns;
        const RJSize paper = m_diagram->getPaperSize();
        m_diagram->setPagesDimension((columns * kCellWidth) / paper.width + 1,
                                     (rows * kCellHeight) / paper.height + 1);
        YXTestDataProvider& provider = m_host.m_dataProvider;
        for (int t = 0; t < tables; ++t)
        {
            YXTestModelObject* model = provider.addTable("sales", "table_" + std::to_string(t));
            for (int f = 0; f < kFields; ++f)
                provider.addField(model, columnPrefix(t) + "column_" + std::to_string(f),
                                  f % 2 ? "varchar(40)" : "integer", f == 0);
            const RJRect rect(20 + (t % columns) * kCellWidth, 20 + (t / columns) * kCellHeight, kBoxWidth,
                              kBoxHeight);
            m_tables.push_back(yxTestAddModelBox<YXDiagramTable>(m_diagram, model, rect));
        }
        const int rasterWidth = static_cast<int>(std::ceil(area.width * scale));
        const int rasterHeight = static_cast<int>(std::ceil(area.height * scale));
        m_control = std::make_unique<YXTestControl>(m_host.m_workspace.get(), m_diagram,
                                                    RJSize(rasterWidth, rasterHeight));
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, rasterWidth, rasterHeight);
        m_cairo = cairo_create(m_surface);
        m_diagram->flushDirtyRect();
    }
    ~RepaintScene()
    {
        cairo_destroy(m_cairo);
        cairo_surface_destroy(m_surface);
        m_control.reset();
    }
    RepaintScene(const RepaintScene&) = delete;
    RepaintScene& operator=(const RepaintScene&) = delete;

    // The canvas's own paint of `dirty` (diagram coordinates) into the raster.
    void repaint(RJRect dirty)
    {
        RJPaintConfig config(m_cairo);
        config.setControl(m_control.get());
        config.setTransform(RJPainterTransform().scaled(m_scale, m_scale).translated(-m_area.x, -m_area.y));
        rjPaintObject(&config, m_diagram, dirty);
        cairo_surface_flush(m_surface);
    }
    void repaintArea() { repaint(m_area); }

    // The same picture from a plain program: background, grid, and for each box that meets the area its
    // fill, border, title rule and texts (laid out once and kept with the box between passes, as a careful
    // program keeps them).
    void referenceArea()
    {
        cairo_t* cr = m_cairo;
        cairo_save(cr);
        cairo_scale(cr, m_scale, m_scale);
        cairo_translate(cr, -m_area.x, -m_area.y);
        cairo_rectangle(cr, m_area.x, m_area.y, m_area.width, m_area.height);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        yxBenchReferenceGrid(cr, m_area);
        for (YXDiagramTable* const& table : m_tables)
        {
            const RJRect r = table->getGlobalRect(false);
            if (rjIntersectsRect(r, m_area))
            {
                const size_t t = static_cast<size_t>(&table - m_tables.data());
                yxBenchReferenceTable(cr, m_layouts, t, r, table->getName(), kFields, kRowHeight,
                                      columnPrefix(t));
            }
        }
        cairo_restore(cr);
        cairo_surface_flush(m_surface);
    }

    YXDiagram* diagram() { return m_diagram; }
    RJControl* control() { return m_control.get(); }
    YXDiagramTable* table(size_t index) { return m_tables.at(index); }

private:
    std::string columnPrefix(size_t table) const
    {
        return m_columnsApart ? "t" + std::to_string(table) + "_" : std::string();
    }

    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    std::vector<YXDiagramTable*> m_tables;
    std::unique_ptr<YXTestControl> m_control;
    RJRect m_area;
    bool m_columnsApart = false;
    double m_scale = 1.0;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
    YXBenchReferenceLayouts m_layouts;
};

// 500 tables, 25 columns of 20 rows: the whole page grid is repainted.
std::unique_ptr<RepaintScene> fullScene()
{
    return std::make_unique<RepaintScene>(500, 25, RJRect(0, 0, 25 * kCellWidth + 40, 20 * kCellHeight + 40));
}
// 2,000 tables, 50 columns of 40 rows; the viewport holds 10 x 5 of them somewhere in the middle.
std::unique_ptr<RepaintScene> viewportScene()
{
    return std::make_unique<RepaintScene>(
        2000, 50, RJRect(20 + 20 * kCellWidth, 20 + 15 * kCellHeight, 10 * kCellWidth, 5 * kCellHeight));
}

// How a named-apart scene is shown.
enum NamedApartView
{
    // The whole diagram at 100%.
    kWholeAt100 = 0,
    // The whole diagram fitted to a 1920 x 1080 screen.
    kFitted = 1,
    // A 1920 x 1080 window at 100% over the middle of the diagram.
    kWindowAt100 = 2
};

// `state.range(0)` tables with their columns named apart, in a grid of about 16:9, shown as range(1)
// says (a NamedApartView).
std::unique_ptr<RepaintScene> namedApartScene(const benchmark::State& state)
{
    const int tables = static_cast<int>(state.range(0));
    const int columns =
        static_cast<int>(std::ceil(std::sqrt(tables * 16.0 / 9.0 * kCellHeight / kCellWidth)));
    const int rows = (tables + columns - 1) / columns;
    const RJRect whole(0, 0, columns * kCellWidth + 40, rows * kCellHeight + 40);
    switch (state.range(1))
    {
    case kFitted:
        return std::make_unique<RepaintScene>(tables, columns, whole, true,
                                              std::min(1920.0 / whole.width, 1080.0 / whole.height));
    case kWindowAt100:
    {
        const int width = std::min(1920, whole.width);
        const int height = std::min(1080, whole.height);
        const RJRect window((whole.width - width) / 2, (whole.height - height) / 2, width, height);
        return std::make_unique<RepaintScene>(tables, columns, window, true, 1.0);
    }
    default:
        return std::make_unique<RepaintScene>(tables, columns, whole, true, 1.0);
    }
}

void BM_RepaintNamedApart(benchmark::State& state)
{
    auto scene = namedApartScene(state);
    scene->repaintArea();
    for (auto _ : state)
        scene->repaintArea();
}

void BM_ReferenceNamedApart(benchmark::State& state)
{
    auto scene = namedApartScene(state);
    scene->referenceArea();
    for (auto _ : state)
        scene->referenceArea();
}

void BM_RepaintFull(benchmark::State& state)
{
    auto scene = fullScene();
    scene->repaintArea();
    for (auto _ : state)
        scene->repaintArea();
}

void BM_ReferenceFull(benchmark::State& state)
{
    auto scene = fullScene();
    scene->referenceArea();
    for (auto _ : state)
        scene->referenceArea();
}

void BM_RepaintViewport(benchmark::State& state)
{
    auto scene = viewportScene();
    scene->repaintArea();
    for (auto _ : state)
        scene->repaintArea();
}

void BM_ReferenceViewport(benchmark::State& state)
{
    auto scene = viewportScene();
    scene->referenceArea();
    for (auto _ : state)
        scene->referenceArea();
}

// One step of dragging a table of the viewport by one unit, with the repaint of what the step dirtied.
void BM_DragStepWithRepaint(benchmark::State& state)
{
    auto scene = viewportScene();
    YXDiagram* diagram = scene->diagram();
    YXDiagramTable* dragged = scene->table(15 * 50 + 22);
    diagram->selectDiagramObjects({dragged}, true, true);
    const RJRect start = dragged->getGlobalRect(false);
    const RJPoint grip(start.x + 20, start.y + 10);
    bool forward = true;
    RJEvent down(RJEventTypeLeftMouseDown, grip, RJEventKeyLeftMouse);
    down.setControl(scene->control());
    diagram->customMouseDown(down, forward);
    diagram->prepareMoveObjectsByMouse();
    int step = 0;
    for (auto _ : state)
    {
        ++step;
        // Back and forth over 40 units, so that the table stays in the viewport.
        const int offset = (step / 40) % 2 ? 40 - step % 40 : step % 40;
        RJEvent drag(RJEventTypeLeftMouseDragged, RJPoint(grip.x + offset, grip.y + offset),
                     RJEventKeyLeftMouse);
        drag.setControl(scene->control());
        diagram->customMouseDragging(drag, forward);
        diagram->moveObjectsByMouse();
        const RJRect dirty = diagram->getDirtyRect();
        scene->repaint(dirty);
        diagram->flushDirtyRect();
    }
    RJEvent up(RJEventTypeLeftMouseUp, grip, RJEventKeyLeftMouse);
    up.setControl(scene->control());
    diagram->customMouseUp(up, forward);
    diagram->finalizeMoveObjectsByMouse(true, &up);
}
} // namespace

BENCHMARK(BM_RepaintFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintViewport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceViewport)->Unit(benchmark::kMillisecond);
// Tables, then the view (a NamedApartView).
#define YX_NAMED_APART_CASES                                                                                 \
    ->Args({500, kWholeAt100})                                                                               \
        ->Args({500, kFitted})                                                                               \
        ->Args({4000, kFitted})                                                                              \
        ->Args({4000, kWindowAt100})                                                                         \
        ->Unit(benchmark::kMillisecond)
BENCHMARK(BM_RepaintNamedApart) YX_NAMED_APART_CASES;
BENCHMARK(BM_ReferenceNamedApart) YX_NAMED_APART_CASES;
BENCHMARK(BM_DragStepWithRepaint)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
