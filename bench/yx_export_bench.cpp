// What an export of a whole diagram costs: 3 x 3 pages holding 2,000 objects (tables with fields from the
// host's data provider, the relation lines between them, shapes, labels and notes) written as PNG, SVG
// and PDF into a temporary folder through the diagram's print calls, each against a plain Cairo and Pango
// program drawing the same boxes, lines and texts onto the same kind of surface of the same size and
// writing it to a file.
//
// Read BM_ExportPNG / BM_ReferencePNG, BM_ExportSVG / BM_ReferenceSVG and BM_ExportPDF / BM_ReferencePDF
// as ratios; the goal is each export under 2 s in a release build. The print form draws no grid, so the
// reference draws none either.
//
// The reference is the floor: the same boxes, lines and texts with the Cairo calls a careful program
// would make, onto the same kind of surface, written by the same writer. An export draws each text once,
// so the reference sets each into one Pango layout as it draws it; keeping layouts would buy it nothing.
// It draws the relations straight through the vertices the diagram settled them on, with a plain crow's
// foot, and none of the relations' cardinality marks or texts: where the pictures differ, the reference
// does less, so the ratio errs against us.

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "yx_bench_reference_paint.h"
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/yx_c_interface.h>

namespace
{
constexpr int kPagesAcross = 3;
constexpr int kPagesDown = 3;
constexpr int kPaperWidth = 1600;
constexpr int kPaperHeight = 1200;
// Each cell of a 20 x 20 grid holds a table, the relation to the table before it, a shape, a label and
// a note: 5 x 400 = 2,000 objects.
constexpr int kColumns = 20;
constexpr int kRows = 20;
constexpr int kCellWidth = kPaperWidth * kPagesAcross / kColumns;
constexpr int kCellHeight = kPaperHeight * kPagesDown / kRows;
constexpr int kFields = 4;
constexpr int kRowHeight = 17;

struct ReferenceText
{
    RJRect rect;
    std::string text;
};

class ExportScene
{
public:
    ExportScene()
    {
        m_diagram->setPaperSize(RJSize(kPaperWidth, kPaperHeight));
        m_diagram->setPagesSize(RJSize(kPagesAcross, kPagesDown));
        m_diagram->setRectByPaperAndPages();
        m_content = m_diagram->getContentRect();
        std::filesystem::create_directories(m_folder);

        YXTestDataProvider& provider = m_host.m_dataProvider;
        const int cells = kColumns * kRows;
        std::vector<YXTestModelObject*> models;
        for (int t = 0; t < cells; ++t)
        {
            const int x = m_content.x + (t % kColumns) * kCellWidth;
            const int y = m_content.y + (t / kColumns) * kCellHeight;
            const std::string suffix = std::to_string(t);
            YXTestModelObject* model = provider.addTable("sales", "table_" + suffix);
            for (int f = 0; f < kFields; ++f)
                provider.addField(model, "column_" + std::to_string(f), f % 2 ? "varchar(40)" : "integer", f == 0);
            models.push_back(model);
            auto* table =
                yxTestAddModelBox<YXDiagramTable>(m_diagram, model, RJRect(x + 10, y + 10, 150, 40 + kFields * kRowHeight));
            // Fields shown, as the reference draws them, whatever the box's size would choose.
            table->m_displayMode = YXModelObjectDisplayMode::Standard;
            table->layout();
            m_tables.push_back(table);
            m_shapes.push_back(yxTestAdopt(m_diagram, new YXDiagramShapeRectangle(), "shape_" + suffix,
                                           RJRect(x + 170, y + 10, 60, 40)));
            auto* label = yxTestAdopt(m_diagram, new YXDiagramLabel(), "label_" + suffix, RJRect(x + 170, y + 60, 65, 20));
            label->assignText("label " + suffix);
            m_labels.push_back({label->getGlobalRect(false), label->getText()});
            auto* note = yxTestAdopt(m_diagram, new YXDiagramNote(), "note_" + suffix, RJRect(x + 10, y + 128, 220, 45));
            note->assignText("note " + suffix + ": orders are kept for ten years");
            m_notes.push_back({note->getGlobalRect(false), note->getText()});
        }
        // Each table refers to the one before it (the first to the last), left side to right side.
        for (int t = 0; t < cells; ++t)
        {
            const int before = (t + cells - 1) % cells;
            const std::string name = "fk_" + std::to_string(t);
            void* key = provider.addForeignKey(name, models[t], models[before], {"column_1"}, {"column_0"});
            YXDiagramRelation* relation = yxTestAddRelation(m_diagram, name, m_tables[t], m_tables[before], key);
            relation->modelObjectInit(&provider);
            const RJRect from = m_tables[t]->getGlobalRect(false);
            const RJRect to = m_tables[before]->getGlobalRect(false);
            relation->assignVertices({RJPoint(from.x, from.y + 40), RJPoint(to.x + to.width, to.y + 40)}, false);
            m_relations.push_back(relation);
        }
        // The reference draws the lines through the vertices the diagram settled them on (its own paint
        // routes them at right angles; the reference draws them straight).
        m_diagram->verifyLayout();
        for (YXDiagramRelation* relation : m_relations)
            m_lines.push_back(relation->obtainGlobalVertices(relation->getVertices()));
        m_diagram->flushDirtyRect();
    }
    ~ExportScene() { std::filesystem::remove_all(m_folder); }
    ExportScene(const ExportScene&) = delete;
    ExportScene& operator=(const ExportScene&) = delete;

    YXDiagram* diagram() { return m_diagram; }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    /// The plain program's PNG: an ARGB raster of the content area, written as PNG.
    bool referencePNG(const std::string& file)
    {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_content.width, m_content.height);
        drawArea(surface, m_content);
        const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        return written;
    }
    /// The plain program's SVG of the content area.
    bool referenceSVG(const std::string& file)
    {
        cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), m_content.width, m_content.height);
        drawArea(surface, m_content);
        cairo_surface_finish(surface);
        const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        return written;
    }
    /// The plain program's PDF: one sheet per page of the grid, row by row.
    bool referencePDF(const std::string& file)
    {
        cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), kPaperWidth, kPaperHeight);
        cairo_t* cr = cairo_create(surface);
        for (int page = 0; page < kPagesAcross * kPagesDown; ++page)
        {
            const RJRect sheet(m_content.x + (page % kPagesAcross) * kPaperWidth,
                               m_content.y + (page / kPagesAcross) * kPaperHeight, kPaperWidth, kPaperHeight);
            draw(cr, sheet);
            cairo_show_page(cr);
        }
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        return written;
    }

private:
    void drawArea(cairo_surface_t* surface, RJRect area)
    {
        cairo_t* cr = cairo_create(surface);
        draw(cr, area);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }

    // What meets `area`, with area's corner at the surface's origin: background, lines, boxes, texts.
    void draw(cairo_t* cr, RJRect area)
    {
        cairo_save(cr);
        cairo_translate(cr, -area.x, -area.y);
        cairo_rectangle(cr, area.x, area.y, area.width, area.height);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        PangoLayout* layout = yxBenchReferenceLayout(cr);
        cairo_set_line_width(cr, 1.0);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        for (const std::vector<RJPoint>& line : m_lines)
        {
            if (line.size() < 2)
                continue;
            cairo_move_to(cr, line.front().x, line.front().y);
            for (size_t i = 1; i < line.size(); ++i)
                cairo_line_to(cr, line[i].x, line[i].y);
            // The crow's foot at the referencing end.
            const RJPoint end = line.front();
            cairo_move_to(cr, end.x + 10, end.y);
            cairo_line_to(cr, end.x, end.y - 5);
            cairo_move_to(cr, end.x + 10, end.y);
            cairo_line_to(cr, end.x, end.y + 5);
            cairo_stroke(cr);
        }
        for (YXDiagramTable* table : m_tables)
        {
            const RJRect r = table->getGlobalRect(false);
            if (rjIntersectsRect(r, area))
                yxBenchReferenceTable(cr, layout, r, table->getName(), kFields, kRowHeight);
        }
        for (YXDiagramObject* shape : m_shapes)
        {
            const RJRect r = shape->getGlobalRect(false);
            if (!rjIntersectsRect(r, area))
                continue;
            cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1);
            cairo_set_source_rgb(cr, 0.9, 0.93, 0.98);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
            cairo_stroke(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        for (const ReferenceText& label : m_labels)
        {
            if (!rjIntersectsRect(label.rect, area))
                continue;
            pango_layout_set_text(layout, label.text.c_str(), -1);
            cairo_move_to(cr, label.rect.x, label.rect.y);
            pango_cairo_show_layout(cr, layout);
        }
        for (const ReferenceText& note : m_notes)
        {
            const RJRect r = note.rect;
            if (!rjIntersectsRect(r, area))
                continue;
            // A sheet with a folded corner, its text wrapped to the sheet.
            const double fold = 10;
            cairo_move_to(cr, r.x, r.y);
            cairo_line_to(cr, r.x + r.width - fold, r.y);
            cairo_line_to(cr, r.x + r.width, r.y + fold);
            cairo_line_to(cr, r.x + r.width, r.y + r.height);
            cairo_line_to(cr, r.x, r.y + r.height);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 1, 0.97, 0.75);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.5, 0.45, 0.2);
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            pango_layout_set_width(layout, (r.width - 12) * PANGO_SCALE);
            pango_layout_set_text(layout, note.text.c_str(), -1);
            cairo_move_to(cr, r.x + 6, r.y + 4);
            pango_cairo_show_layout(cr, layout);
            pango_layout_set_width(layout, -1);
        }
        g_object_unref(layout);
        cairo_restore(cr);
    }

    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    RJRect m_content;
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("yx-export-bench-" + std::to_string(::getpid()));
    std::vector<YXDiagramTable*> m_tables;
    std::vector<YXDiagramObject*> m_shapes;
    std::vector<ReferenceText> m_labels;
    std::vector<ReferenceText> m_notes;
    std::vector<YXDiagramRelation*> m_relations;
    std::vector<std::vector<RJPoint>> m_lines;
};

// One file written per iteration by `write(scene, path)`; a refused write fails the run.
template <typename Write> void writeBench(benchmark::State& state, const char* file, Write write)
{
    ExportScene scene;
    const std::string path = scene.path(file);
    for (auto _ : state)
    {
        if (!write(scene, path))
        {
            state.SkipWithError("the file was not written");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0);
}

// Ours goes through the C interface, as the host calls it.
template <bool (*Print)(YXDiagram*, const char*)> void exportBench(benchmark::State& state, const char* file)
{
    writeBench(state, file, [](ExportScene& scene, const std::string& path) { return Print(scene.diagram(), path.c_str()); });
}

template <bool (ExportScene::*Draw)(const std::string&)> void referenceBench(benchmark::State& state, const char* file)
{
    writeBench(state, file, [](ExportScene& scene, const std::string& path) { return (scene.*Draw)(path); });
}

void BM_ExportPNG(benchmark::State& state) { exportBench<yx_diagramPrintPNG>(state, "export.png"); }
void BM_ReferencePNG(benchmark::State& state) { referenceBench<&ExportScene::referencePNG>(state, "reference.png"); }
void BM_ExportSVG(benchmark::State& state) { exportBench<yx_diagramPrintSVG>(state, "export.svg"); }
void BM_ReferenceSVG(benchmark::State& state) { referenceBench<&ExportScene::referenceSVG>(state, "reference.svg"); }
void BM_ExportPDF(benchmark::State& state) { exportBench<yx_diagramPrintPDF>(state, "export.pdf"); }
void BM_ReferencePDF(benchmark::State& state) { referenceBench<&ExportScene::referencePDF>(state, "reference.pdf"); }
} // namespace

BENCHMARK(BM_ExportPNG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferencePNG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSVG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceSVG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPDF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferencePDF)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
