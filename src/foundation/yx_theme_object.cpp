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

void YXThemeObject::addDefaultColor(YXThemeColorType type, RJColor color)
{
    m_defaultColors[type] = color;
}

RJColor YXThemeObject::obtainDefaultColor(YXThemeColorType type) const
{
    auto iter = m_defaultColors.find(type);
    if (iter == m_defaultColors.end())
    {
        // A class asks only for the roles its own tables fill.
        bhAssert(false);
    }
    return iter->second;
}

RJColor YXThemeObject::obtainPrintColor(YXThemeColorType type) const
{
    auto iter = m_printColors.find(type);
    if (iter == m_printColors.end())
    {
        bhAssert(false);
    }
    return iter->second;
}

void YXThemeObject::addDefaultColors(YXTheme) {}
