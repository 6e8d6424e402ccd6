#pragma once

// A note: a text object on the diagram, edited in place.
// One of the drawing objects a host adds to a diagram.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/foundation/yx_diagram_object.h>

/// A note on the diagram; default size 150 x 150.
///
/// Built here: its identity and size. Its text, painting and in-place editing come with the shapes
/// themselves.
class YX_EXPORT YXDiagramNote : public YXDiagramObject
{
public:
    YXDiagramNote();
    ~YXDiagramNote() override;

    /// "YXDiagramNote".
    std::string customSerializeTypeID() override;
    /// "Note" (localised).
    std::string obtainDisplayTypeName() override;
    RJSize obtainDefaultSize() override;
};
