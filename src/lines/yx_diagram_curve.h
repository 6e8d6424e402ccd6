#pragma once

// A curve: a curved arrow through its vertices.
// One of the line kinds a host draws on a diagram.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/lines/yx_diagram_arrow.h>

/// A curved arrow through its vertices.
class YX_EXPORT YXDiagramCurve : public YXDiagramArrow
{
public:
    YXDiagramCurve();
    ~YXDiagramCurve() override;

    /// "YXDiagramCurve".
    std::string customSerializeTypeID() override;
    /// "Curve" (localised).
    std::string obtainDisplayTypeName() override;
};
