#include <libyx/foundation/yx_theme_object.h>

#include <bh/bh_assert.h>

void YXThemeObject::applyTheme(YXTheme theme)
{
    m_currentTheme = theme;
    m_defaultColors.clear();
    addDefaultColors(YXTheme::Light);
    m_printColors = m_defaultColors;
    if (theme != YXTheme::Light)
    {
        m_defaultColors.clear();
        addDefaultColors(theme);
    }
    afterApplyTheme();
}

void YXThemeObject::ColorTable::set(YXThemeColorType type, RJColor color)
{
    const int role = static_cast<int>(type);
    bhAssert(role >= 0 && role < kRoles);
    colors[role] = color;
    present |= uint32_t(1) << role;
}

const RJColor* YXThemeObject::ColorTable::find(YXThemeColorType type) const
{
    const int role = static_cast<int>(type);
    if (role < 0 || role >= kRoles || !(present & (uint32_t(1) << role)))
        return nullptr;
    return &colors[role];
}

void YXThemeObject::addDefaultColor(YXThemeColorType type, RJColor color)
{
    m_defaultColors.set(type, color);
}

RJColor YXThemeObject::obtainDefaultColor(YXThemeColorType type) const
{
    const RJColor* color = m_defaultColors.find(type);
    if (!color)
    {
        // A class asks only for the roles its own tables fill.
        bhAssert(false);
    }
    return *color;
}

RJColor YXThemeObject::obtainPrintColor(YXThemeColorType type) const
{
    const RJColor* color = m_printColors.find(type);
    if (!color)
    {
        bhAssert(false);
    }
    return *color;
}

void YXThemeObject::addDefaultColors(YXTheme) {}
