#pragma once

// The host actions of the host_session target, one per input byte that picks an action (the bytes after
// it are the action's arguments). Shared with the seed writer, which spells its seeds in these names.

#include <cstdint>

enum class YXFuzzHostAction : uint8_t
{
    CreateDiagram,
    FreeDiagram,
    LoadDocument,
    CreateControl,
    DeleteControl,
    AttachNavigator,
    DetachNavigator,
    BeginPresentation,
    EndPresentation,
    OpenERView,
    CloseERView,
    BuildMenu,
    AnswerMenu,
    DismissMenu,
    Press,
    Drag,
    Release,
    Move,
    DoubleClick,
    RightPress,
    Wheel,
    Key,
    SwitchMode,
    PlaceModelObjects,
    Select,
    SelectAll,
    UnselectAll,
    BeginEdit,
    CommitEdit,
    Remove,
    Group,
    Ungroup,
    Reorder,
    Copy,
    Paste,
    ConvertPaste,
    PasteText,
    Undo,
    Redo,
    AdvanceTime,
    Count
};
