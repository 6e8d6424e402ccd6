#pragma once

// The user shape: a pictured shape drawn as a person with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured user shape in one of its three forms: user (new-object code 74), woman (81) or man (80).
/// Minimum 30 x 50, default 70 x 120, proportions kept; a centred caption sits on the head.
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
    void paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h) override;
    void paintNavigator(RJPainter* painter, double x, double y, double w, double h) override;
    /// Center: centred on the head of the form.
    RJRect layoutNameRectByPosition(RJRect rect) override;
    /// ShapeUserStyle.
    YXProperty obtainShapeStyleProperty() override;
    /// 0 (user) and 1 (woman) stay; any other value draws the man and is stored as Version3.
    YXDiagramShapeStyle mapShapeStyle(int value) override;

private:
    // A round head of radius r whose top is at `top`, in its own state bracket.
    void addHeadPath(RJPainter* painter, double cx, double top, double r);
    // The path of each form, in the drawing rectangle (already truncated to whole units).
    void addUserPath(RJPainter* painter, int x, int y, int w, int h);
    void addUserNavigatorPath(RJPainter* painter, int x, int y, int w, int h);
    void addWomanPath(RJPainter* painter, int x, int y, int w, int h);
    void addManPath(RJPainter* painter, int x, int y, int w, int h);
    // The path of the current form (the navigator's own silhouette for the user form).
    void addFormPath(RJPainter* painter, bool navigator, double x, double y, double w, double h);
};
