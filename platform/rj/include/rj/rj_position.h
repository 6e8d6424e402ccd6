#pragma once

/// Where a caption or a part stands relative to a rectangle. Names, in value order:
/// "Top, Bottom, Left, Right, Center, TopRight, BottomRight" (see rjPositionNames).
enum class RJPosition : int
{
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    Center = 4,
    TopRight = 5,
    BottomRight = 6,
};

/// The comma-separated names of RJPosition in value order, for an RJEnum::RJEnumMap.
inline const char* rjPositionNames()
{
    return "Top, Bottom, Left, Right, Center, TopRight, BottomRight";
}
