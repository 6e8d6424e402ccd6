/*
 * Converts colours between 0 to 255 RGB channels and the HSL and HSV models. On the way out,
 * hueAndExtremes supplies the hue and channel extremes that both models start from; on the way
 * back, each model reduces its inputs to a chroma and an offset for fromChroma. Hue is in degrees,
 * and the other model components run from 0 to 1.
 */
#include <rj/rj_color.h>

#include <algorithm>
#include <cmath>

namespace
{
double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

int toChannel(double v)
{
    return static_cast<int>(std::lround(clamp01(v) * 255.0));
}

double normalizeHue(double hue)
{
    double h = std::fmod(hue, 360.0);
    // fmod keeps the sign of its argument: -30 stays -30 here and becomes 330.
    if (h < 0.0)
        h += 360.0;
    return h;
}

// Hue (degrees) and the channel extremes shared by HSL and HSV.
void hueAndExtremes(const RJColor& c, double& hue, double& maxC, double& minC)
{
    const double r = clamp01(c.r / 255.0);
    const double g = clamp01(c.g / 255.0);
    const double b = clamp01(c.b / 255.0);
    maxC = std::max({r, g, b});
    minC = std::min({r, g, b});
    const double d = maxC - minC;
    // A grey has no hue; 0 is reported, and the divisions by d are avoided.
    if (d <= 0.0)
        hue = 0.0;
    else if (maxC == r)
        hue = 60.0 * std::fmod((g - b) / d + 6.0, 6.0);
    else if (maxC == g)
        hue = 60.0 * ((b - r) / d + 2.0);
    else
        hue = 60.0 * ((r - g) / d + 4.0);
    hue = normalizeHue(hue);
}

// Colour from hue, chroma and the amount m added to every channel.
RJColor fromChroma(double hue, double chroma, double m, double alpha)
{
    const double hp = normalizeHue(hue) / 60.0;
    // The middle channel: hue 90 gives hp 1.5 and x = chroma * 0.5, so red gets half the chroma in
    // case 1.
    const double x = chroma * (1.0 - std::fabs(std::fmod(hp, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp))
    {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    // Also takes hp 6, when a tiny negative hue plus 360 rounds to 360; x is then 0, the same red
    // as hue 0.
    default:
        r = chroma, b = x;
        break;
    }
    return RJColor(toChannel(r + m), toChannel(g + m), toChannel(b + m), alpha);
}
} // namespace

void rjColorToHSL(const RJColor& color, double& hue, double& saturation, double& lightness)
{
    double maxC = 0, minC = 0;
    hueAndExtremes(color, hue, maxC, minC);
    lightness = (maxC + minC) / 2.0;
    const double d = maxC - minC;
    // Pure red has extremes 1 and 0, so lightness is 0.5 and saturation 1 / (1 - 0) = 1.
    saturation = d <= 0.0 ? 0.0 : d / (1.0 - std::fabs(2.0 * lightness - 1.0));
    saturation = clamp01(saturation);
}

RJColor rjHSLToColor(double hue, double saturation, double lightness, double alpha)
{
    const double s = clamp01(saturation);
    const double l = clamp01(lightness);
    const double chroma = (1.0 - std::fabs(2.0 * l - 1.0)) * s;
    return fromChroma(hue, chroma, l - chroma / 2.0, alpha);
}

void rjColorToHSV(const RJColor& color, double& hue, double& saturation, double& value)
{
    double maxC = 0, minC = 0;
    hueAndExtremes(color, hue, maxC, minC);
    value = maxC;
    saturation = maxC <= 0.0 ? 0.0 : (maxC - minC) / maxC;
}

RJColor rjHSVToColor(double hue, double saturation, double value, double alpha)
{
    const double s = clamp01(saturation);
    const double v = clamp01(value);
    const double chroma = v * s;
    return fromChroma(hue, chroma, v - chroma, alpha);
}
