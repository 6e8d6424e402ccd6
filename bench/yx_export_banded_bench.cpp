// What painting a raster export in bands costs: the largest picture the raster cap allows (8,192 x 8,192
// pixels, a diagram of 8 x 8 pages of 1,024 units holding 256 tables with their fields and relations)
// exported to PNG through the diagram's print call, which paints it band by band into libpng, against the
// whole-surface export it replaces: the same paint of the whole content area onto one cairo surface of
// the picture's size, written by cairo's PNG writer.
//
// Read BM_ExportPNGBanded / BM_ExportPNGWholeSurface as a ratio (at most 1.2); the "peak_MB" counter of
// each is the growth of the process's peak resident memory during one export (the whole surface alone
// is 256 MB; a band is 16 MB).
//
// The reference is not a floor but the export the bands replaced: the same paint by the canvas, only onto
// one surface instead of band by band. The ratio is what the banding costs in time, the peak figures what
// it saves in memory; how the paint itself compares with a plain program is yx_export_bench's question.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/yx_c_interface.h>
#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_render.h>

namespace
{
constexpr int kPages = 8;
constexpr int kPaper = 1024;
constexpr int kGrid = 16;
constexpr int kCell = kPaper * kPages / kGrid;

class BandScene
{
public:
    BandScene()
    {
        m_diagram->setPaperSize(RJSize(kPaper, kPaper));
        m_diagram->setPagesSize(RJSize(kPages, kPages));
        m_diagram->setRectByPaperAndPages();
        m_content = m_diagram->getContentRect();
        std::filesystem::create_directories(m_folder);
        YXTestDataProvider& provider = m_host.m_dataProvider;
        std::vector<YXTestModelObject*> models;
        std::vector<YXDiagramTable*> tables;
        for (int t = 0; t < kGrid * kGrid; ++t)
        {
            YXTestModelObject* model = provider.addTable("shop", "table_" + std::to_string(t));
            for (int f = 0; f < 6; ++f)
                provider.addField(model, "column_" + std::to_string(f), f % 2 ? "varchar(40)" : "integer", f == 0);
            const int x = m_content.x + (t % kGrid) * kCell + 60;
            const int y = m_content.y + (t / kGrid) * kCell + 60;
            auto* table = yxTestAddModelBox<YXDiagramTable>(m_diagram, model, RJRect(x, y, 200, 160));
            table->layout();
            models.push_back(model);
            tables.push_back(table);
        }
        for (int t = 1; t < kGrid * kGrid; ++t)
        {
            const std::string name = "fk_" + std::to_string(t);
            void* key = provider.addForeignKey(name, models[t], models[t - 1], {"column_1"}, {"column_0"});
            yxTestAddRelation(m_diagram, name, tables[t], tables[t - 1], key)->modelObjectInit(&provider);
        }
        m_diagram->verifyLayout();
        m_diagram->flushDirtyRect();
    }
    ~BandScene() { std::filesystem::remove_all(m_folder); }
    BandScene(const BandScene&) = delete;
    BandScene& operator=(const BandScene&) = delete;

    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    bool banded(const std::string& file) { return yx_diagramPrintPNG(m_diagram, file.c_str()); }

    /// The export as it was: the whole content area on one surface through a printing control, then
    /// cairo's writer.
    bool wholeSurface(const std::string& file)
    {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_content.width, m_content.height);
        RJControl control(nullptr);
        control.setUseCases({YXUseCasePrint});
        control.setControlSize(m_content.getSize());
        control.setActiveDiagramInternal(m_diagram);
        cairo_t* cr = cairo_create(surface);
        RJPaintConfig config(cr);
        config.setControl(&control);
        config.setTransform(RJPainterTransform().translated(-m_content.x, -m_content.y));
        m_diagram->verifyLayout();
        rjPaintObject(&config, m_diagram, m_content);
        cairo_destroy(cr);
        control.setActiveDiagramInternal(nullptr);
        const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        return written;
    }

private:
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    RJRect m_content;
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("yx_export_banded_bench_" + std::to_string(::getpid()));
};

// A memory figure of the process in kB from /proc/self/status: "VmHWM" (peak resident) or "VmRSS".
long statusKB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    return 0;
}
// Resets the peak resident figure to the current resident size.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

template <bool (BandScene::*Export)(const std::string&)> void exportBench(benchmark::State& state, const char* file)
{
    BandScene scene;
    const std::string path = scene.path(file);
    long growth = 0;
    for (auto _ : state)
    {
        resetPeak();
        const long before = statusKB("VmRSS");
        if (!(scene.*Export)(path))
        {
            state.SkipWithError("the file was not written");
            break;
        }
        growth = std::max(growth, statusKB("VmHWM") - before);
    }
    state.counters["peak_MB"] = double(growth) / 1024.0;
    state.counters["bytes"] = double(std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0);
}

void BM_ExportPNGBanded(benchmark::State& state) { exportBench<&BandScene::banded>(state, "banded.png"); }
void BM_ExportPNGWholeSurface(benchmark::State& state) { exportBench<&BandScene::wholeSurface>(state, "whole.png"); }
} // namespace

BENCHMARK(BM_ExportPNGBanded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPNGWholeSurface)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
