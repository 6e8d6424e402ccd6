#pragma once

// Name lists of the canvas's enums that are written and read by name (value i has name i): paper
// types, notations and zoom modes as member-wise JSON stores them.
// Private to the library: the diagram and the document handlers read and write these names.

#include <libyx/yx_diagram_setting.h>
#include <libyx/yx_host_types.h>

#include <libyx/canvas/yx_diagram_zoom_mode.h>
#include <libyx/foundation/yx_enum_names.h>

template <> struct YXEnumNames<YXDiagramPaperType>
{
    static constexpr const char* list =
        "A5_Landscape, A4_Landscape, A3_Landscape, B5_Landscape, B4_Landscape, "
        "B3_Landscape, Letter_Landscape, A5, A4, A3, B5, B4, B3, Letter, Custom";
};

template <> struct YXEnumNames<YXDiagramNotation>
{
    static constexpr const char* list = "Default, Simple, IDEF1X, UML, CrowsFoot, Classic";
};

template <> struct YXEnumNames<YXDiagramZoomMode>
{
    static constexpr const char* list = "Ratio, Fill, Fit";
};
