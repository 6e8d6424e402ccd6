/*
 * Gives each themed object its default and print colours through pointers to tables shared across
 * the process. A theme change collects colours in a scratch table on the stack, then swaps it for
 * the one interned table with equal contents. Colour lookups read the object's own copy if it has
 * one, otherwise the shared table. Such a copy appears when a default is set outside a theme
 * change, and lasts until the next one.
 */
#include <libyx/foundation/yx_theme_object.h>

#include <bh/bh_assert.h>

#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

void YXThemeObject::applyTheme(YXTheme theme)
{
    m_currentTheme = theme;
    m_ownColors.reset();
    ColorTable filling;
    m_filling = &filling;
    addDefaultColors(YXTheme::Light);
    // Interning copies the contents, so the scratch table can be refilled below for another theme.
    const ColorTable* light = ColorTable::intern(filling);
    if (theme == YXTheme::Light)
    {
        m_sharedColors = light;
        m_printColors = nullptr;
    }
    else
    {
        // Clearing the mask empties the table, so a role that only the light theme fills does not
        // carry over.
        filling.present = 0;
        addDefaultColors(theme);
        m_sharedColors = ColorTable::intern(filling);
        m_printColors = light;
    }
    // Must be null before the hook runs: the scratch table dies with this call, and later colours
    // belong in the object's own copy.
    m_filling = nullptr;
    m_themeApplied = true;
    afterApplyTheme();
}

void YXThemeObject::ColorTable::set(YXThemeColorType type, RJColor color)
{
    const int role = static_cast<int>(type);
    bhAssert(role >= 0 && role < kRoles);
    slots.colors[role] = color;
    // Marks the slot as readable; role 6 sets bit 64.
    present |= uint32_t(1) << role;
}

const RJColor* YXThemeObject::ColorTable::find(YXThemeColorType type) const
{
    const int role = static_cast<int>(type);
    if (role < 0 || role >= kRoles || !(present & (uint32_t(1) << role)))
        return nullptr;
    return &slots.colors[role];
}

bool YXThemeObject::ColorTable::sameAs(const ColorTable& other) const
{
    if (present != other.present)
        return false;
    for (int role = 0; role < kRoles; ++role)
    {
        if ((present & (uint32_t(1) << role)) && !(slots.colors[role] == other.slots.colors[role]))
            return false;
    }
    return true;
}

const YXThemeObject::ColorTable* YXThemeObject::ColorTable::intern(const ColorTable& table)
{
    // Hashes the filled slots only: the others are unset.
    size_t hash = table.present;
    for (int role = 0; role < kRoles; ++role)
    {
        if (!(table.present & (uint32_t(1) << role)))
            continue;
        const RJColor& color = table.slots.colors[role];
        for (size_t part : {size_t(color.r), size_t(color.g), size_t(color.b), std::hash<double>()(color.a)})
            hash = hash * 1099511628211ULL ^ part;
    }
    struct Registry
    {
        std::mutex mutex;
        std::unordered_multimap<size_t, std::unique_ptr<ColorTable>> tables;
    };
    static Registry* registry = new Registry; // outlives every object, also those of static lifetime
    std::lock_guard<std::mutex> lock(registry->mutex);
    auto [first, last] = registry->tables.equal_range(hash);
    // Different tables can share a hash, so the contents decide.
    for (auto it = first; it != last; ++it)
    {
        if (it->second->sameAs(table))
            return it->second.get();
    }
    // The table is held by pointer, so its address survives a rehash.
    return registry->tables.emplace(hash, std::make_unique<ColorTable>(table))->second.get();
}

// The starting table of a new object, so the shared pointer is never null and lookups find no
// role.
const YXThemeObject::ColorTable* YXThemeObject::ColorTable::empty()
{
    static const ColorTable table;
    return &table;
}

void YXThemeObject::addDefaultColor(YXThemeColorType type, RJColor color)
{
    if (m_filling)
    {
        m_filling->set(type, color);
        return;
    }
    // A default set apart from a theme change leaves the print colours as the theme left them, and
    // the other objects sharing the theme's table their own.
    if (!m_ownColors)
    {
        // Null means print follows the defaults, so the theme's table is pinned before they
        // diverge.
        if (!m_printColors)
            m_printColors = m_sharedColors;
        m_ownColors = std::make_unique<ColorTable>(*m_sharedColors);
    }
    m_ownColors->set(type, color);
}

RJColor YXThemeObject::obtainDefaultColor(YXThemeColorType type) const
{
    const RJColor* color = defaultColors().find(type);
    if (!color)
    {
        // A class asks only for the roles its own tables fill.
        bhAssert(false);
    }
    return *color;
}

RJColor YXThemeObject::obtainPrintColor(YXThemeColorType type) const
{
    const RJColor* color = printColors().find(type);
    if (!color)
    {
        bhAssert(false);
    }
    return *color;
}

void YXThemeObject::addDefaultColors(YXTheme) {}
