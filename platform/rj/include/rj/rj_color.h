#pragma once

/// A colour of the view framework: red, green, blue as integers 0-255 and alpha as a double 0-1.
/// The default colour is opaque black. Equality is exact over all four members.
struct RJColor
{
    int r = 0;
    int g = 0;
    int b = 0;
    double a = 1.0;

    constexpr RJColor() = default;
    constexpr RJColor(int red, int green, int blue, double alpha = 1.0) : r(red), g(green), b(blue), a(alpha)
    {
    }
    friend constexpr bool operator==(const RJColor&, const RJColor&) = default;
};

/// Hue in degrees [0, 360), saturation and lightness 0-1. Alpha is not part of the conversion.
void rjColorToHSL(const RJColor& color, double& hue, double& saturation, double& lightness);
/// The colour of hue (degrees, taken modulo 360), saturation and lightness; saturation and lightness
/// outside 0-1 are clamped to 0-1; the channels are rounded to the nearest integer.
RJColor rjHSLToColor(double hue, double saturation, double lightness, double alpha = 1.0);

/// Hue in degrees [0, 360), saturation and value 0-1.
void rjColorToHSV(const RJColor& color, double& hue, double& saturation, double& value);
/// Inverse of rjColorToHSV, with the same clamping and rounding as rjHSLToColor.
RJColor rjHSVToColor(double hue, double saturation, double value, double alpha = 1.0);
