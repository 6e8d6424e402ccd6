#pragma once

#include <rj/rj_color.h>

#include <string>

/// A font choice. The name "Default" stands for the application font family.
struct RJFont
{
    std::string fontName = "Default";
    int fontSize = 12;
    bool bold = false;
    bool italic = false;
    /// Rotation of the text in degrees (counter-clockwise), 0 upright.
    double degree = 0.0;

    friend bool operator==(const RJFont&, const RJFont&) = default;
};

/// Horizontal alignment codes of RJTextProperty.
enum RJTextHorizontalAlignment : int
{
    RJTextAlignLeft = 0,
    RJTextAlignCenter = 1,
    RJTextAlignRight = 2,
};

/// Vertical layout codes of RJTextProperty. Codes 0-2 place one block of text; 4 is the flowing text of
/// labels and notes: wrapped at the rectangle's width, starting at the top.
enum RJTextVerticalAlignment : int
{
    RJTextAlignTop = 0,
    RJTextAlignBottom = 1,
    RJTextAlignMiddle = 2,
    RJTextAlignTopWrapped = 4,
};

/// Text attributes of an object: font, text colour and the two layout codes.
struct RJTextProperty
{
    RJFont font;
    RJColor textColor;
    /// RJTextHorizontalAlignment value.
    int horizontalAlignment = RJTextAlignLeft;
    /// RJTextVerticalAlignment value.
    int verticalAlignment = RJTextAlignTop;

    friend bool operator==(const RJTextProperty&, const RJTextProperty&) = default;
};
