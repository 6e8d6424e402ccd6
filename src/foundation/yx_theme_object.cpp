#include <libyx/foundation/yx_theme_object.h>

#include <bh/bh_assert.h>

void YXThemeObject::applyTheme(YXTheme theme)
{
    m_currentTheme = theme;
    m_applyingTheme = true;
    m_defaultColors.clear();
    addDefaultColors(YXTheme::Light);
    if (theme == YXTheme::Light)
        m_printColors.reset();
    else
    {
        if (m_printColors)
            *m_printColors = m_defaultColors;
        else
            m_printColors = std::make_unique<ColorTable>(m_defaultColors);
        m_defaultColors.clear();
        addDefaultColors(theme);
    }
    m_applyingTheme = false;
    m_themeApplied = true;
    afterApplyTheme();
}

void YXThemeObject::ColorTable::set(YXThemeColorType type, RJColor color)
{
    const int role = static_cast<int>(type);
    bhAssert(role >= 0 && role < kRoles);
    slots.colors[role] = color;
    present |= uint32_t(1) << role;
}

const RJColor* YXThemeObject::ColorTable::find(YXThemeColorType type) const
{
    const int role = static_cast<int>(type);
    if (role < 0 || role >= kRoles || !(present & (uint32_t(1) << role)))
        return nullptr;
    return &slots.colors[role];
}

void YXThemeObject::addDefaultColor(YXThemeColorType type, RJColor color)
{
    // A default set apart from a theme change leaves the print colours as the theme left them.
    if (!m_applyingTheme && !m_printColors)
        m_printColors = std::make_unique<ColorTable>(m_defaultColors);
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
    const RJColor* color = printColors().find(type);
    if (!color)
    {
        bhAssert(false);
    }
    return *color;
}

void YXThemeObject::addDefaultColors(YXTheme) {}
