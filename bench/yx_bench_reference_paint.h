#pragma once

// The plain Cairo and Pango drawing the benchmarks compare the canvas against: what a careful program
// with no diagram engine draws for the same picture. A one-shot job (an export) sets its texts into one
// Pango layout for the pass, as it draws each text once; a program that draws again and again (a
// repaint) keeps each box's laid-out texts with the box between passes (YXBenchReferenceLayouts), so that
// a pass only draws them.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <string>
#include <vector>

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

/// The text a table box shows at `slot`: 0 its name, then row f's column name (2f + 1), named
/// <columnPrefix>column_<f>, and its type (2f + 2).
inline std::string yxBenchReferenceTableText(int slot, const std::string& name,
                                             const std::string& columnPrefix)
{
    if (slot == 0)
        return name;
    const int field = (slot - 1) / 2;
    if (slot % 2)
        return columnPrefix + "column_" + std::to_string(field);
    return field % 2 ? "varchar(40)" : "integer";
}

/// Texts laid out once and kept with the box that shows them, for as long as the program runs: a careful
/// program that draws again and again keeps each box's layouts with the box, so a pass neither lays a text
/// out again nor looks it up by its characters.
class YXBenchReferenceLayouts
{
public:
    YXBenchReferenceLayouts() = default;
    YXBenchReferenceLayouts(const YXBenchReferenceLayouts&) = delete;
    YXBenchReferenceLayouts& operator=(const YXBenchReferenceLayouts&) = delete;
    ~YXBenchReferenceLayouts()
    {
        for (auto& box : m_boxes)
            for (PangoLayout* layout : box)
                if (layout)
                    g_object_unref(layout);
    }
    /// The kept layout of box `box`'s text at `slot`, set on first use from `textOf()` for `cr`'s font
    /// options.
    template <typename TextOf> PangoLayout* obtain(cairo_t* cr, size_t box, int slot, TextOf textOf)
    {
        if (box >= m_boxes.size())
            m_boxes.resize(box + 1);
        std::vector<PangoLayout*>& layouts = m_boxes[box];
        if (static_cast<size_t>(slot) >= layouts.size())
            layouts.resize(static_cast<size_t>(slot) + 1, nullptr);
        PangoLayout*& layout = layouts[static_cast<size_t>(slot)];
        if (!layout)
        {
            layout = yxBenchReferenceLayout(cr);
            pango_layout_set_text(layout, textOf().c_str(), -1);
        }
        return layout;
    }

private:
    std::vector<std::vector<PangoLayout*>> m_boxes;
};

/// A table box: a rounded rectangle, filled, its title band and the rows of `fields` fields (the first one
/// keyed) clipped to it, then its border. `layoutOf(slot)` gives the layout that shows the box's text at
/// that slot (see yxBenchReferenceTableText).
template <typename LayoutOf>
void yxBenchReferenceTableWith(cairo_t* cr, RJRect r, int fields, int rowHeight, LayoutOf layoutOf)
{
    constexpr double kRadius = 4.0;
    cairo_save(cr);
    yxBenchReferenceRoundedBox(cr, r, kRadius);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // One colour for the title band, as the canvas's default notation fills it (a gradient would be work
    // the canvas does not do).
    cairo_rectangle(cr, r.x, r.y, r.width, 24);
    cairo_set_source_rgb(cr, 0.2, 0.5, 0.75);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, r.x + 8, r.y + 4);
    pango_cairo_show_layout(cr, layoutOf(0));
    cairo_restore(cr);
    // Rows wholly between the rounded corners are the same pixels under the box's rectangle, a far cheaper
    // clip than the rounded outline, so a careful program clips them to that (the canvas does too).
    enum class Clip
    {
        None,
        Rectangle,
        Rounded
    };
    Clip clip = Clip::None;
    for (int f = 0; f < fields; ++f)
    {
        const double y = r.y + 30 + f * rowHeight;
        const Clip wanted =
            y >= r.y + kRadius && y + rowHeight <= r.y + r.height - kRadius ? Clip::Rectangle : Clip::Rounded;
        if (wanted != clip)
        {
            if (clip != Clip::None)
                cairo_restore(cr);
            cairo_save(cr);
            if (wanted == Clip::Rectangle)
                cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            else
                yxBenchReferenceRoundedBox(cr, r, kRadius);
            cairo_clip(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            clip = wanted;
        }
        if (f == 0)
        {
            // The key mark of the first row.
            cairo_new_path(cr);
            cairo_arc(cr, r.x + 10, y + 7, 3, 0, 2 * M_PI);
            cairo_rel_line_to(cr, 6, 0);
            cairo_rel_line_to(cr, 0, 3);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, r.x + 24, y);
        pango_cairo_show_layout(cr, layoutOf(2 * f + 1));
        cairo_move_to(cr, r.x + 100, y);
        pango_cairo_show_layout(cr, layoutOf(2 * f + 2));
    }
    if (clip != Clip::None)
        cairo_restore(cr);
    yxBenchReferenceRoundedBox(cr, r, kRadius);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

/// The table box with its texts set into one layout for the pass.
inline void yxBenchReferenceTable(cairo_t* cr, PangoLayout* layout, RJRect r, const std::string& name,
                                  int fields, int rowHeight)
{
    yxBenchReferenceTableWith(cr, r, fields, rowHeight,
                              [layout, &name](int slot)
                              {
                                  pango_layout_set_text(
                                      layout, yxBenchReferenceTableText(slot, name, {}).c_str(), -1);
                                  return layout;
                              });
}

/// Box number `box` with the layouts it keeps.
inline void yxBenchReferenceTable(cairo_t* cr, YXBenchReferenceLayouts& layouts, size_t box, RJRect r,
                                  const std::string& name, int fields, int rowHeight,
                                  const std::string& columnPrefix = std::string())
{
    yxBenchReferenceTableWith(cr, r, fields, rowHeight,
                              [cr, &layouts, box, &name, &columnPrefix](int slot)
                              {
                                  return layouts.obtain(
                                      cr, box, slot,
                                      [&] { return yxBenchReferenceTableText(slot, name, columnPrefix); });
                              });
}
