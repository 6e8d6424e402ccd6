#pragma once

// The colour-theme mix-in of diagrams and diagram objects: default colours per theme, and which
// colours follow the theme until the user sets one.

#include <libyx/yx_export.h>

#include <cstdint>
#include <memory>

#include <libyx/yx_host_types.h>
#include <rj/rj_types.h>

/// The colour roles a themed class may fill. A class fills only the roles it paints.
enum class YXThemeColorType : int
{
    CanvasBackground = 0,
    Background = 1,
    SelectionBandBorder = 2,
    MinorGridLine = 3,
    MajorGridLine = 4,
    NavigatorViewport = 5,
    Line = 6,
    Border = 7,
    Text = 8,
    Selection = 9,
    FieldHighlight = 10,
};

/// The colour mix-in of everything painted in a theme. It keeps the default colour of each role for the
/// current theme and, apart from them, the print colours, which always come from the light theme so that
/// printed and exported pages look the same in either theme. A new object has no colours until
/// `applyTheme` runs.
class YX_EXPORT YXThemeObject
{
public:
    YXThemeObject() = default;
    virtual ~YXThemeObject() = default;

    /// Sets the theme and rebuilds both colour tables: the light table becomes the print colours, the
    /// table of `theme` the default colours; then `afterApplyTheme` runs. A role that the light table has
    /// and the theme's table lacks has a print colour but no default colour in that theme.
    virtual void applyTheme(YXTheme theme);

    /// The theme last applied; Light after construction.
    YXTheme getCurrentTheme() const { return m_currentTheme; }

    /// True once `applyTheme(theme)` ran and no other theme was applied since.
    bool isThemeApplied(YXTheme theme) const { return m_themeApplied && m_currentTheme == theme; }

    /// Sets the default colour of a role, replacing an earlier one. Meant for `addDefaultColors`.
    void addDefaultColor(YXThemeColorType type, RJColor color);

    /// The default colour of a role in the current theme. Asserts that the role has one.
    RJColor obtainDefaultColor(YXThemeColorType type) const;

    /// The light-theme colour of a role, for painting the printed page. Asserts that the role has one.
    RJColor obtainPrintColor(YXThemeColorType type) const;

protected:
    /// Fills the default colours of one theme with `addDefaultColor`. An override first calls its base
    /// class's form, then adds or replaces its own roles, and asserts on a theme other than 0 and 1.
    virtual void addDefaultColors(YXTheme theme);

    /// Called at the end of `applyTheme`; a subclass carries the new colours into its members here
    /// (colours that still follow the theme).
    virtual void afterApplyTheme() {}

private:
    // One slot per role: every object fills its tables on every theme change and at every load, so they
    // hold their colours in place instead of in map nodes. A slot is read only while its bit is set, so
    // the slots are left unset until then.
    struct ColorTable
    {
        static constexpr int kRoles = static_cast<int>(YXThemeColorType::FieldHighlight) + 1;
        union Slots
        {
            Slots() {}
            RJColor colors[kRoles];
        } slots;
        uint32_t present = 0;
        void set(YXThemeColorType type, RJColor color);
        const RJColor* find(YXThemeColorType type) const;
        bool sameAs(const ColorTable& other) const;
        // The one immutable table with these contents, kept for the life of the process: the tables a
        // class fills per theme are few, and every object of that class in that theme points at one.
        static const ColorTable* intern(const ColorTable& table);
        static const ColorTable* empty();
    };
    const ColorTable& defaultColors() const { return m_ownColors ? *m_ownColors : *m_sharedColors; }
    // The print colours are the light table: in the light theme (almost every object) that is the
    // default table itself, and another table is pointed at only while they differ from it.
    const ColorTable& printColors() const { return m_printColors ? *m_printColors : defaultColors(); }

    YXTheme m_currentTheme = YXTheme::Light;
    bool m_themeApplied = false;
    // While applyTheme fills a table: an addDefaultColor then is part of the theme, not a change to it.
    ColorTable* m_filling = nullptr;
    // The default colours: the shared table of this class in the current theme, or, once a default is
    // set apart from a theme change, a copy of its own until the next theme change.
    const ColorTable* m_sharedColors = ColorTable::empty();
    std::unique_ptr<ColorTable> m_ownColors;
    // Always a shared table, or null while the print colours are the default ones.
    const ColorTable* m_printColors = nullptr;
};
