#pragma once

// An arrow: a line with arrow heads at its ends, drawn between points of the diagram.
// The base of curves and connectors.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/lines/yx_diagram_line.h>

/// A line with arrow heads at its ends; the base of curves and connectors.
///
/// Built here: the class and its identity. The arrow heads come with the line subsystem itself.
class YX_EXPORT YXDiagramArrow : public YXDiagramLine
{
public:
    YXDiagramArrow();
    ~YXDiagramArrow() override;

    /// "YXDiagramArrow".
    std::string customSerializeTypeID() override;
    /// "Arrow" (localised).
    std::string obtainDisplayTypeName() override;

protected:
    explicit YXDiagramArrow(YXDiagramObjectType type);
};
