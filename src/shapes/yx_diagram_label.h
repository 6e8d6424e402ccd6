#pragma once

// A label: a free text on the diagram, edited in place.
// One of the drawing objects a host adds to a diagram.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/foundation/yx_diagram_object.h>

/// A free text label on the diagram; default size 200 x 25.
///
/// Built here: its identity and size. Its text, painting and in-place editing come with the shapes
/// themselves.
class YX_EXPORT YXDiagramLabel : public YXDiagramObject
{
public:
    YXDiagramLabel();
    ~YXDiagramLabel() override;

    /// "YXDiagramLabel".
    std::string customSerializeTypeID() override;
    /// "Label" (localised).
    std::string obtainDisplayTypeName() override;
    RJSize obtainDefaultSize() override;
};
