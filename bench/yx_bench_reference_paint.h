#pragma once

// The plain Cairo and Pango drawing the benchmarks compare the canvas against: what a careful program
// with no diagram engine draws for the same picture. A one-shot job (an export) sets its texts into one
// Pango layout for the pass; a program that draws again and again (a repaint) keeps its laid-out texts
// between passes (YXBenchReferenceLayouts), so that a pass only draws them.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <string>
#include <unordered_map>

#include <rj/rj_geometry.h>

/// The canvas grid over `area`: the fine 10-unit and the coarse 100-unit lines.
inline void yxBenchReferenceGrid(cairo_t* cr, RJRect area)
{
    cairo_set_line_width(cr, 1.0);
    for (int cell : {10, 100})
    {
        cairo_set_source_rgb(cr, cell == 10 ? 0.95 : 0.9, cell == 10 ? 0.95 : 0.9, cell == 10 ? 0.95 : 0.9);
        for (double x = area.x - (area.x % cell) - 0.5; x <= area.x + area.width; x += cell)
        {
            cairo_move_to(cr, x, area.y);
            cairo_line_to(cr, x, area.y + area.height);
            cairo_stroke(cr);
        }
        for (double y = area.y - (area.y % cell) - 0.5; y <= area.y + area.height; y += cell)
        {
            cairo_move_to(cr, area.x, y);
            cairo_line_to(cr, area.x + area.width, y);
            cairo_stroke(cr);
        }
    }
}

/// A layout for texts of the canvas's default font; the caller unrefs it.
inline PangoLayout* yxBenchReferenceLayout(cairo_t* cr)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 11");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    return layout;
}

/// A rounded rectangle path of `r`.
inline void yxBenchReferenceRoundedBox(cairo_t* cr, RJRect r, double radius = 4.0)
{
    cairo_new_path(cr);
    cairo_arc(cr, r.x + r.width - radius, r.y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r.x + r.width - radius, r.y + r.height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, r.x + radius, r.y + r.height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

/// Texts laid out once and kept, one Pango layout per distinct text, for as long as the program runs.
class YXBenchReferenceLayouts
{
public:
    YXBenchReferenceLayouts() = default;
    YXBenchReferenceLayouts(const YXBenchReferenceLayouts&) = delete;
    YXBenchReferenceLayouts& operator=(const YXBenchReferenceLayouts&) = delete;
    ~YXBenchReferenceLayouts()
    {
        for (auto& entry : m_layouts)
            g_object_unref(entry.second);
    }
    /// The kept layout of `text`, made on first use for `cr`'s font options.
    PangoLayout* obtain(cairo_t* cr, const std::string& text)
    {
        PangoLayout*& layout = m_layouts[text];
        if (!layout)
        {
            layout = yxBenchReferenceLayout(cr);
            pango_layout_set_text(layout, text.c_str(), -1);
        }
        return layout;
    }

private:
    std::unordered_map<std::string, PangoLayout*> m_layouts;
};

/// A table box: a rounded rectangle, filled, its inside clipped for the title band and the rows of
/// `fields` fields named <columnPrefix>column_<n> (the first one keyed), then its border. `layoutOf(text)`
/// gives the layout that shows a text.
template <typename LayoutOf>
void yxBenchReferenceTableWith(cairo_t* cr, RJRect r, const std::string& name, int fields, int rowHeight,
                               const std::string& columnPrefix, LayoutOf layoutOf)
{
    cairo_save(cr);
    yxBenchReferenceRoundedBox(cr, r);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_pattern_t* title = cairo_pattern_create_linear(r.x, r.y, r.x, r.y + 24);
    cairo_pattern_add_color_stop_rgb(title, 0, 0.85, 0.9, 0.97);
    cairo_pattern_add_color_stop_rgb(title, 1, 0.75, 0.82, 0.93);
    cairo_rectangle(cr, r.x, r.y, r.width, 24);
    cairo_set_source(cr, title);
    cairo_fill(cr);
    cairo_pattern_destroy(title);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, r.x + 8, r.y + 4);
    pango_cairo_show_layout(cr, layoutOf(name));
    for (int f = 0; f < fields; ++f)
    {
        const double y = r.y + 30 + f * rowHeight;
        if (f == 0)
        {
            // The key mark of the first row.
            cairo_new_path(cr);
            cairo_arc(cr, r.x + 10, y + 7, 3, 0, 2 * M_PI);
            cairo_rel_line_to(cr, 6, 0);
            cairo_rel_line_to(cr, 0, 3);
            cairo_stroke(cr);
        }
        const std::string column = columnPrefix + "column_" + std::to_string(f);
        cairo_move_to(cr, r.x + 24, y);
        pango_cairo_show_layout(cr, layoutOf(column));
        cairo_move_to(cr, r.x + 100, y);
        pango_cairo_show_layout(cr, layoutOf(f % 2 ? "varchar(40)" : "integer"));
    }
    cairo_restore(cr);
    yxBenchReferenceRoundedBox(cr, r);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

/// The table box with its texts set into one layout for the pass.
inline void yxBenchReferenceTable(cairo_t* cr, PangoLayout* layout, RJRect r, const std::string& name, int fields,
                                  int rowHeight)
{
    yxBenchReferenceTableWith(cr, r, name, fields, rowHeight, std::string(),
                              [layout](const std::string& text)
                              {
                                  pango_layout_set_text(layout, text.c_str(), -1);
                                  return layout;
                              });
}

/// The table box with its texts' kept layouts.
inline void yxBenchReferenceTable(cairo_t* cr, YXBenchReferenceLayouts& layouts, RJRect r, const std::string& name,
                                  int fields, int rowHeight, const std::string& columnPrefix = std::string())
{
    yxBenchReferenceTableWith(cr, r, name, fields, rowHeight, columnPrefix,
                              [cr, &layouts](const std::string& text) { return layouts.obtain(cr, text); });
}
