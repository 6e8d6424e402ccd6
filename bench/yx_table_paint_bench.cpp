// Layout and painting of 200 table boxes of twelve fields each, with the fixed-metric text service and
// with Pango, against a reference that fills the same 200 rectangles in one colour. Layout runs only on
// boxes marked for it; painting reuses the measured texts of the last pass.
//
// Read the results as ratios to BM_Reference: each pass covers all 200 boxes.
//
// BM_Reference is no floor for this paint: it fills each box's rectangle in one colour and draws no title,
// rows, texts or border, so the ratio says how many plain fills a table's paint costs. The floor for
// painting tables with their texts, a plain Cairo and Pango program drawing the same boxes, is
// yx_repaint_bench's reference.

#include <cairo.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"
#include "yx_test_text_metrics.h"

#include <libyx/model/yx_diagram_table.h>

namespace
{
constexpr int kTables = 200;
constexpr int kFields = 12;
constexpr int kColumns = 20;
constexpr int kWidth = 220;
constexpr int kHeight = 260;

// 200 bound tables on one test-host diagram, laid out once, and a raster to paint them into.
class TableScene
{
public:
    explicit TableScene(bool fixedMetrics)
    {
        if (fixedMetrics)
            m_metrics = std::make_unique<YXTestTextMetrics>();
        YXTestDataProvider& provider = m_host.m_dataProvider;
        for (int t = 0; t < kTables; ++t)
        {
            YXTestModelObject* model = provider.addTable("sales", "table_" + std::to_string(t));
            for (int f = 0; f < kFields; ++f)
                provider.addField(model, "column_" + std::to_string(f), f % 3 ? "varchar(40)" : "integer",
                                  f == 0);
            const RJRect rect((t % kColumns) * kWidth, (t / kColumns) * kHeight, kWidth - 20, kHeight - 20);
            m_tables.push_back(yxTestAddModelBox<YXDiagramTable>(m_diagram, model, rect));
        }
        m_surface =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kWidth, (kTables / kColumns) * kHeight);
        m_cairo = cairo_create(m_surface);
        m_control.activateUseCase(0);
    }
    ~TableScene()
    {
        cairo_destroy(m_cairo);
        cairo_surface_destroy(m_surface);
    }
    TableScene(const TableScene&) = delete;
    TableScene& operator=(const TableScene&) = delete;

    void layoutAll()
    {
        for (YXDiagramTable* table : m_tables)
        {
            table->setRequireToVerifyLayout(true);
            table->layout();
        }
    }
    void paintAll()
    {
        RJPaintConfig config(m_cairo);
        config.setControl(&m_control);
        for (YXDiagramTable* table : m_tables)
            table->paint(&config, table->getBoundingRect());
        cairo_surface_flush(m_surface);
    }
    void fillAll()
    {
        RJPaintConfig config(m_cairo);
        for (YXDiagramTable* table : m_tables)
        {
            RJPainter* painter = rjCreatePainterWithObject(&config, table);
            painter->addRect(RJDoubleRect(table->getBoundingRect()));
            painter->setColor(table->getColor());
            painter->fill();
            rjDestroyPainter(painter);
        }
        cairo_surface_flush(m_surface);
    }

private:
    std::unique_ptr<YXTestTextMetrics> m_metrics;
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    std::vector<YXDiagramTable*> m_tables;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
    RJControl m_control;
};

void BM_Reference(benchmark::State& state)
{
    TableScene scene(true);
    for (auto _ : state)
        scene.fillAll();
}

void BM_Layout(benchmark::State& state)
{
    TableScene scene(state.range(0) != 0);
    for (auto _ : state)
        scene.layoutAll();
}

void BM_Paint(benchmark::State& state)
{
    TableScene scene(state.range(0) != 0);
    scene.paintAll();
    for (auto _ : state)
        scene.paintAll();
}
} // namespace

BENCHMARK(BM_Reference)->Unit(benchmark::kMillisecond);
// Argument 1: fixed-metric text service; 0: Pango with the real fonts.
BENCHMARK(BM_Layout)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
