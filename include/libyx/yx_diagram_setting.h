#pragma once

// The settings record every diagram shares with its objects: notation, black and white, the model
// boxes' font and what they show.

#include <cstdint>
#include <string>

/// The relation notation of a diagram. Names: "Default, Simple, IDEF1X, UML, CrowsFoot, Classic".
enum class YXDiagramNotation : int32_t
{
    Default = 0,
    Simple = 1,
    IDEF1X = 2,
    UML = 3,
    CrowsFoot = 4,
    Classic = 5,
};

/// The settings record of one diagram (public so that every layer, and the host, can read it). The diagram
/// owns it; every object set up on the diagram keeps a pointer to it, so that model boxes, relations and the
/// diagram's painting read one shared copy.
struct YXDiagramSetting
{
    YXDiagramNotation m_notation = YXDiagramNotation::Default;
    bool m_isBlackWhite = false;
    /// Set while the model assistants are shown; not saved.
    bool m_isModelAssistantShown = false;
    /// "Default" stands for the application font family.
    std::string m_databaseObjectFontName = "Default";
    int32_t m_databaseObjectFontSize = 14;
    bool m_showDatabaseObjectComments = false;
    bool m_showTableFieldComments = false;
    bool m_showTableFieldNotNull = false;
    bool m_showDatabaseName = false;
    bool m_showTableSubfields = true;
    /// Not saved with the member-wise JSON.
    bool m_showTableIcons = true;
};
