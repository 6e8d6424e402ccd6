#pragma once

// The user shape: a pictured shape drawn as a person with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured user shape in one of its three forms: user (new-object code 74), woman (81) or man (80).
/// Minimum 30 x 50, default 70 x 120, proportions kept.
///
/// Built here: its identity, sizes and form. Its drawing comes with the shapes themselves.
class YX_EXPORT YXDiagramShapeUser : public YXDiagramShapeFigure
{
public:
    /// The new-object codes of the three forms.
    static constexpr int kUserCode = 74;
    static constexpr int kWomanCode = 81;
    static constexpr int kManCode = 80;

    /// The form of the code (74, 81 or 80); any other code is a broken invariant. The object factory makes
    /// the woman form (81), which member-wise JSON then overwrites.
    explicit YXDiagramShapeUser(int newObjectCode);
    ~YXDiagramShapeUser() override;

    /// "YXDiagramShapeUser".
    std::string customSerializeTypeID() override;
    /// "User" (localised).
    std::string obtainDisplayTypeName() override;
};
