#include "rj_text_pango_service.h"

#include "rj_cairo_path_keeper.h"

#include <bh/bh_app.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

RJTextPangoService::RJTextPangoService()
{
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    m_cairo = cairo_create(m_surface);
    // A font map of our own (not the process default), so that everything Pango caches for us is released
    // with the service.
    m_fontMap = pango_cairo_font_map_new();
    m_context = pango_font_map_create_context(m_fontMap);
    pango_cairo_update_context(m_cairo, m_context);
    // Hinted metrics would snap advances to the device grid of the measuring surface; with them off a text
    // keeps one width whatever the zoom of the target it is later shown on.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(m_context, FALSE);
}

RJTextPangoService::~RJTextPangoService()
{
    for (auto& [key, laidOut] : m_layouts)
        g_object_unref(laidOut.layout);
    g_object_unref(m_context);
    g_object_unref(m_fontMap);
    cairo_destroy(m_cairo);
    cairo_surface_destroy(m_surface);
}

namespace
{
// Pango's own line limit (a negative height with ellipsizing) counts lines per paragraph and needs a
// width, so explicit breaks and unwrapped text would keep every line. The text is cut here instead: what
// starts on line maxLines goes, the rest gets an ellipsis, shortened until it fits in maxLines lines.
void limitLines(PangoLayout* layout, int maxLines)
{
    if (pango_layout_get_line_count(layout) <= maxLines)
        return;
    PangoLayoutLine* firstDropped = pango_layout_get_line_readonly(layout, maxLines);
    if (!firstDropped)
        return;
    std::string kept(pango_layout_get_text(layout),
                     static_cast<size_t>(std::max(firstDropped->start_index, 0)));
    while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r' || kept.back() == ' '))
        kept.pop_back();
    while (true)
    {
        const std::string shown = kept + "\u2026";
        pango_layout_set_text(layout, shown.data(), static_cast<int>(shown.size()));
        if (kept.empty() || pango_layout_get_line_count(layout) <= maxLines)
            return;
        // One UTF-8 character less (continuation bytes are 10xxxxxx).
        do
            kept.pop_back();
        while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80);
    }
}
} // namespace

RJTextPangoService::Probe RJTextPangoService::probeFor(const RJTextBlockView& block)
{
    const uint64_t generation = bhApplicationFontFamilyGeneration();
    if (!m_familyKept || m_familyGeneration != generation || m_familyFontName != block.font.fontName)
    {
        m_family = rjResolveFontFamilyInPlace(block.font.fontName);
        m_familyFontName = block.font.fontName;
        m_familyHash = std::hash<std::string>()(m_family);
        m_familyGeneration = generation;
        m_familyKept = true;
    }
    const std::string& family = m_family;
    // The members equality compares that change the layout; the font name and the rotation do not (the
    // family stands for the name; equal keys still hash alike).
    size_t h = std::hash<std::string_view>()(block.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(m_familyHash);
    mix(std::hash<int>()(block.font.fontSize));
    mix(size_t(block.font.bold) | size_t(block.font.italic) << 1 |
        size_t(unsigned(block.horizontalAlignment)) << 2);
    mix(std::hash<double>()(block.maxWidth));
    mix(std::hash<int>()(block.maxLines));
    return Probe{block, family, h};
}

RJTextPangoService::MeasureKey RJTextPangoService::keyFor(const Probe& probe)
{
    return MeasureKey{probe.block.toRequest(), probe.family, probe.hash};
}

bool RJTextPangoService::MeasureKeyEqual::operator()(const MeasureKey& a, const MeasureKey& b) const
{
    return a.request == b.request && a.family == b.family;
}

bool RJTextPangoService::MeasureKeyEqual::operator()(const Probe& a, const MeasureKey& b) const
{
    const RJTextLayoutRequest& r = b.request;
    return a.block.text == r.text && a.block.font == r.font && a.block.horizontalAlignment == r.horizontalAlignment &&
           a.block.maxWidth == r.maxWidth && a.block.maxLines == r.maxLines && a.family == b.family;
}

const std::pair<const RJTextPangoService::MeasureKey, RJTextPangoService::LaidOut>&
RJTextPangoService::obtainLayout(const Probe& probe)
{
    auto found = m_layouts.find(probe);
    if (found == m_layouts.end())
    {
        noteLayoutMiss(probe.hash);
        while (m_layouts.size() >= m_layoutBound)
            forgetOldestLayout();
        LaidOut laidOut;
        laidOut.layout = createLayout(probe.block, probe.family, laidOut.offsetX, laidOut.size);
        found = m_layouts.emplace(keyFor(probe), laidOut).first;
        m_layoutUse.push_front(&found->first);
        found->second.use = m_layoutUse.begin();
    }
    else if (found->second.use != m_layoutUse.begin())
    {
        m_layoutUse.splice(m_layoutUse.begin(), m_layoutUse, found->second.use);
    }
    return *found;
}

void RJTextPangoService::forgetOldestLayout()
{
    auto oldest = m_layouts.find(*m_layoutUse.back());
    const size_t hash = oldest->first.hash;
    g_object_unref(oldest->second.layout);
    m_layoutUse.pop_back();
    m_layouts.erase(oldest);
    m_pushedOut.push_back(hash);
    ++m_pushedOutCount[hash];
    // Remembers more than the bound holds: a pass over many more texts than that comes back to its first
    // ones only after pushing out a few times the bound.
    if (m_pushedOut.size() > 4 * m_layoutBound)
    {
        auto count = m_pushedOutCount.find(m_pushedOut.front());
        if (--count->second == 0)
            m_pushedOutCount.erase(count);
        m_pushedOut.pop_front();
    }
}

void RJTextPangoService::noteLayoutMiss(size_t hash)
{
    if (m_pushedOut.empty() || m_layoutBound >= kMaxLayouts || !m_pushedOutCount.count(hash))
        return;
    // A quarter of the bound come back: the texts drawn again outnumber the layouts kept.
    if (++m_layoutRefaults < m_layoutBound / 4)
        return;
    m_layoutBound *= 2;
    m_layoutRefaults = 0;
}

PangoLayout* RJTextPangoService::createLayout(const RJTextBlockView& block, const std::string& family,
                                              double& offsetX, RJDoubleSize& size)
{
    PangoLayout* layout = pango_layout_new(m_context);

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family.c_str());
    // Absolute size: the font size is in diagram units, not in points at some screen resolution.
    double fontSize = std::max(block.font.fontSize, 1);
    pango_font_description_set_absolute_size(desc, fontSize * PANGO_SCALE);
    pango_font_description_set_weight(desc, block.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, block.font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);

    PangoAlignment alignment = PANGO_ALIGN_LEFT;
    if (block.horizontalAlignment == RJTextAlignCenter)
        alignment = PANGO_ALIGN_CENTER;
    else if (block.horizontalAlignment == RJTextAlignRight)
        alignment = PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(layout, alignment);

    if (block.maxWidth > 0.0)
    {
        pango_layout_set_width(layout, std::max(1, pango_units_from_double(block.maxWidth)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    if (block.maxLines > 0)
    {
        pango_layout_set_height(layout, -block.maxLines);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    // Pango needs valid UTF-8; invalid bytes would make it refuse the whole text.
    const std::string_view text = block.text;
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
    {
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    }
    else
    {
        gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
        pango_layout_set_text(layout, valid, -1);
        g_free(valid);
    }

    if (block.maxLines > 0)
        limitLines(layout, block.maxLines);

    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    offsetX = pango_units_to_double(logical.x);
    size = RJDoubleSize(pango_units_to_double(logical.width), pango_units_to_double(logical.height));
    return layout;
}

RJDoubleSize RJTextPangoService::measureText(const RJTextLayoutRequest& request)
{
    return measureBlock(RJTextBlockView::of(request));
}

void RJTextPangoService::drawText(cairo_t* cr, const RJTextLayoutRequest& request, RJDoublePoint origin)
{
    drawBlock(cr, RJTextBlockView::of(request), origin);
}

RJDoubleSize RJTextPangoService::measureBlock(const RJTextBlockView& block)
{
    const Probe probe = probeFor(block);
    if (const Measured* measured = findMeasured(probe))
        return measured->size;
    const auto& [key, laidOut] = obtainLayout(probe);
    keepMeasured(key, laidOut.size);
    return laidOut.size;
}

namespace
{
constexpr int kMinMeasuredSlotBits = 10;
constexpr int kMaxMeasuredSlotBits = 18;

uint32_t slotTag(size_t hash)
{
    return static_cast<uint32_t>(hash);
}
} // namespace

// The first slot to probe: the high bits of a multiplicative spread of the hash (the tag is its low bits).
size_t RJTextPangoService::firstMeasuredSlot(size_t hash) const
{
    return static_cast<size_t>((static_cast<uint64_t>(hash) * 0x9e3779b97f4a7c15ull) >> (64 - m_measuredSlotBits));
}

const RJTextPangoService::Measured* RJTextPangoService::findMeasured(const Probe& probe) const
{
    if (m_measuredSlots.empty())
        return nullptr;
    const MeasureKeyEqual equal;
    const uint32_t tag = slotTag(probe.hash);
    const size_t mask = m_measuredSlots.size() - 1;
    for (size_t i = firstMeasuredSlot(probe.hash);; i = (i + 1) & mask)
    {
        const MeasuredSlot& slot = m_measuredSlots[i];
        if (slot.entry == 0)
            return nullptr;
        if (slot.tag != tag)
            continue;
        const Measured& measured = m_measured[slot.entry - 1];
        if (measured.key.hash == probe.hash && equal(probe, measured.key))
            return &measured;
    }
}

void RJTextPangoService::growMeasuredSlots()
{
    m_measuredSlotBits = m_measuredSlots.empty() ? kMinMeasuredSlotBits : m_measuredSlotBits + 1;
    m_measuredSlots.assign(size_t(1) << m_measuredSlotBits, MeasuredSlot{});
    const size_t mask = m_measuredSlots.size() - 1;
    for (size_t e = 0; e < m_measured.size(); ++e)
    {
        const size_t hash = m_measured[e].key.hash;
        size_t i = firstMeasuredSlot(hash);
        while (m_measuredSlots[i].entry != 0)
            i = (i + 1) & mask;
        m_measuredSlots[i] = MeasuredSlot{slotTag(hash), static_cast<uint32_t>(e + 1)};
    }
}

void RJTextPangoService::keepMeasured(const MeasureKey& key, RJDoubleSize size)
{
    static_assert((size_t(1) << kMaxMeasuredSlotBits) == 2 * kMaxMeasured);
    if (m_measured.size() >= kMaxMeasured)
    {
        m_measured.clear();
        m_measuredSlots.clear();
    }
    m_measured.push_back(Measured{key, size});
    // Below half full after the insertion; the largest table holds kMaxMeasured entries at exactly half.
    if (m_measuredSlots.empty() ||
        (2 * m_measured.size() > m_measuredSlots.size() && m_measuredSlotBits < kMaxMeasuredSlotBits))
    {
        growMeasuredSlots();
        return;
    }
    const size_t mask = m_measuredSlots.size() - 1;
    size_t i = firstMeasuredSlot(key.hash);
    while (m_measuredSlots[i].entry != 0)
        i = (i + 1) & mask;
    m_measuredSlots[i] = MeasuredSlot{slotTag(key.hash), static_cast<uint32_t>(m_measured.size())};
}

void RJTextPangoService::drawBlock(cairo_t* cr, const RJTextBlockView& block, RJDoublePoint origin)
{
    if (!cr)
        return;
    const LaidOut& laidOut = obtainLayout(probeFor(block)).second;
    cairo_save(cr);
    {
        RJCairoPathKeeper keeper(cr);
        cairo_move_to(cr, origin.x - laidOut.offsetX, origin.y);
        pango_cairo_show_layout(cr, laidOut.layout);
    }
    cairo_restore(cr);
}
