#pragma once

// Value types that the host sees: the enums that travel through the C interface and the callback.
// Every enum is 32 bits wide; its value is its position in the name list written beside it.

#include <cstdint>

/// The colour theme of all diagrams of a workspace. No other value is valid.
enum class YXTheme : int
{
    Light = 0,
    Dark = 1,
};

/// The order of the host's object list. Names: "ZOrder, Name, Type".
enum class YXDiagramObjectListSortBy : int32_t
{
    ZOrder = 0,
    Name = 1,
    Type = 2,
};

/// Paper of one page. Values below 7 are landscape; the portrait forms swap width and height.
/// Names: "A5_Landscape, A4_Landscape, A3_Landscape, B5_Landscape, B4_Landscape, B3_Landscape,
/// Letter_Landscape, A5, A4, A3, B5, B4, B3, Letter, Custom".
enum class YXDiagramPaperType : int32_t
{
    A5_Landscape = 0,
    A4_Landscape = 1,
    A3_Landscape = 2,
    B5_Landscape = 3,
    B4_Landscape = 4,
    B3_Landscape = 5,
    Letter_Landscape = 6,
    A5 = 7,
    A4 = 8,
    A3 = 9,
    B5 = 10,
    B4 = 11,
    B3 = 12,
    Letter = 13,
    Custom = 14,
};

/// The use cases of controls and use-case diagrams. A control may carry several at once; the
/// library itself activates only Navigator, Presentation and ERView.
enum YXUseCase : int32_t
{
    YXUseCaseDefault = 0,    ///< the host's editing canvas
    YXUseCasePrint = 1,      ///< a printed page
    YXUseCasePrintLike = 2,  ///< another output that the canvas paints like a printed page
    YXUseCaseNavigator = 32, ///< the overview of a diagram
    YXUseCasePresentation = 33,
    YXUseCaseERView = 34,
};

/// Messages that the workspace sends through the host's callback, with their two arguments.
enum class YXMessage : int32_t
{
    /// A creation mode became active. argument1: the diagram mode; argument2: 0.
    EnterDiagramMode = 0,
    /// A creation mode ended (switched away, object created, pending model objects placed).
    /// argument1: the mode; argument2: 0.
    ExitDiagramMode = 1,
    /// Show the in-place editor. argument1: pointer to the edit description in control
    /// coordinates, valid during the call only; argument2: 0.
    ShowInplaceEdit = 2,
    /// Hide the in-place editor. Both arguments 0.
    HideInplaceEdit = 3,
    /// Ask for picture files to insert. argument1: pointer to an empty std::vector<const char*>
    /// that the host fills with paths during the call (the library copies them at once);
    /// argument2: 1.
    RequestInsertImagePaths = 4,
    /// Ask for the file under which to save the selection as a picture. argument1: pointer to an
    /// empty std::vector<const char*> that the host fills with one path; left empty, nothing is
    /// saved. argument2: 0.
    RequestSaveImagePath = 5,
    /// Open a URL. argument1: the URL as a const char*, valid during the call; argument2: 0.
    OpenURL = 6,
};

/// The host's callback: the context given at registration, the message and its two arguments.
using YXMessageCallback = void (*)(unsigned long context, YXMessage message, unsigned long argument1,
                                   unsigned long argument2);
