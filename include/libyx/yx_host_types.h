#pragma once

// The value types a host passes through the C interface and receives through its callback: theme,
// object-list order, paper, use cases and the callback messages. Valid C and C++.
//
// Every value is 32 bits wide and equals its position in the name list written beside it. C++ sees
// scoped enums (YXTheme::Dark); C sees 32-bit integer types with one constant per value, named type
// and value together (YXThemeDark). Both spellings stand for the same numbers.

#include <stdint.h>

#ifdef __cplusplus

/// The colour theme of all diagrams of a workspace. No other value is valid.
enum class YXTheme : int32_t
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
    /// Open a URL. argument1: the URL as a const char*, valid during the call; argument2: 0. The URL
    /// is passed exactly as the document stores it, unchecked: it can name any scheme (file:,
    /// javascript:, a custom one), so the host checks it before opening anything.
    OpenURL = 6,
};

#else /* C: the same values as 32-bit integers */

typedef int32_t YXTheme;
enum
{
    YXThemeLight = 0,
    YXThemeDark = 1
};

typedef int32_t YXDiagramObjectListSortBy;
enum
{
    YXDiagramObjectListSortByZOrder = 0,
    YXDiagramObjectListSortByName = 1,
    YXDiagramObjectListSortByType = 2
};

typedef int32_t YXDiagramPaperType;
enum
{
    YXDiagramPaperTypeA5_Landscape = 0,
    YXDiagramPaperTypeA4_Landscape = 1,
    YXDiagramPaperTypeA3_Landscape = 2,
    YXDiagramPaperTypeB5_Landscape = 3,
    YXDiagramPaperTypeB4_Landscape = 4,
    YXDiagramPaperTypeB3_Landscape = 5,
    YXDiagramPaperTypeLetter_Landscape = 6,
    YXDiagramPaperTypeA5 = 7,
    YXDiagramPaperTypeA4 = 8,
    YXDiagramPaperTypeA3 = 9,
    YXDiagramPaperTypeB5 = 10,
    YXDiagramPaperTypeB4 = 11,
    YXDiagramPaperTypeB3 = 12,
    YXDiagramPaperTypeLetter = 13,
    YXDiagramPaperTypeCustom = 14
};

typedef int32_t YXUseCase;
enum
{
    YXUseCaseDefault = 0,
    YXUseCasePrint = 1,
    YXUseCasePrintLike = 2,
    YXUseCaseNavigator = 32,
    YXUseCasePresentation = 33,
    YXUseCaseERView = 34
};

/* The messages and their arguments are described with the C++ form above. For C hosts the
   arguments that C++ describes as a std::vector<const char*> cannot be filled: ignore them. */
typedef int32_t YXMessage;
enum
{
    YXMessageEnterDiagramMode = 0,
    YXMessageExitDiagramMode = 1,
    YXMessageShowInplaceEdit = 2,
    YXMessageHideInplaceEdit = 3,
    YXMessageRequestInsertImagePaths = 4,
    YXMessageRequestSaveImagePath = 5,
    YXMessageOpenURL = 6
};

#endif

/// The host's callback: the context given at registration, the message and its two arguments.
typedef void (*YXMessageCallback)(unsigned long context, YXMessage message, unsigned long argument1,
                                  unsigned long argument2);
