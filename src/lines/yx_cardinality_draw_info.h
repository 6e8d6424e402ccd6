#pragma once

// The laid-out cardinality mark of one relation end: drawing commands relative to the end point, with
// the label and the colours they use. Rebuilt by every layout and never saved.

#include <libyx/yx_export.h>

#include <rj/rj_color.h>

#include <string>
#include <vector>

/// The kinds of a cardinality mark's drawing command.
enum class YXCardinalityDrawCommandType : int32_t
{
    /// Centre x, centre y, radius, start angle, sweep (degrees).
    Arc = 0,
    /// x1, y1, x2, y2.
    Segment = 1,
    /// x, y, width, height of the box in which the label is drawn.
    Text = 2,
    /// x0, y0, x1, y1, ...
    Polyline = 3,
};

/// One drawing command; values are relative to the relation's end point.
struct YXCardinalityDrawCommand
{
    int type = 0;
    std::vector<double> values;
};

/// The laid-out mark of one relation end, rebuilt by every layout and never saved.
struct YXCardinalityDrawInfo
{
    std::vector<YXCardinalityDrawCommand> commands;
    std::string label;
    bool filled = false;
    bool useFillColor = false;
    RJColor fillColor = RJColor(0, 0, 0, 1.0);
    RJColor textColor = RJColor(0, 0, 0, 1.0);
    /// `YXThemeColorType` of the fill: 1 Background or 6 Line.
    int fillColorType = 6;
};
