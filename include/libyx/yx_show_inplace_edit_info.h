#pragma once

// The description of an in-place text editor that the library asks the host to show (callback message 2,
// YXMessage::ShowInplaceEdit, whose argument is the address of one of these records), and the host's
// verdict when the edit ends.

#include <rj/rj_color.h>
#include <rj/rj_geometry.h>

#include <cstdint>

/// What the host's editor should look like and where it goes. The record and the two strings it points
/// to stay valid until the message has been handled; the host copies what it keeps.
struct YXShowInplaceEditInfo
{
    /// The text to put into the editor (UTF-8, never null).
    const char* text = "";
    /// Where the editor goes, in the pixel coordinates of the control that shows the diagram.
    RJControlRect controlRect;
    /// Font family of the editor (never null); by the time the host sees it, "Default" has been replaced
    /// by the application font family.
    const char* fontName = "";
    /// Font size in points.
    int32_t fontSize = 0;
    bool isBold = false;
    bool isItalic = false;
    RJColor textColor;
    RJColor backgroundColor;
    /// Taken over from the edited object's text property; the host decides what it means.
    int32_t textSetting = 0;
    /// Length of a leading "schema." before the name when a box shows its schema (schema length + 1),
    /// else 0.
    int32_t prefixLength = 0;
    /// The editor accepts several lines (labels and notes).
    bool isMultiLine = false;
    /// A second flag that some object kinds set (table fields; tables and views unless shown compact);
    /// passed to the host unchanged.
    bool secondFlag = false;
};

/// The host's verdict on an edit, passed back through yx_diagramInplaceEditUpdateText. Cancel (2) ends the
/// edit without applying the text; every other value applies it.
enum class YXInplaceEditUpdateTextActionType : int32_t
{
    Cancel = 2,
};
