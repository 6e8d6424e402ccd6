#pragma once

#include <rj/rj_painter_transform.h>
#include <rj/rj_types.h>

#include <set>

class RJControl;
class RJPaintRecorder;
typedef struct _cairo cairo_t;

/// Everything one paint pass hands to the objects it paints: the target, the control the pass paints
/// for, the dirty rectangle and the map from the painted tree's space to the target.
///
/// Space: the transform maps the coordinate space of the top-most object of the tree being painted (the
/// diagram) to the target's device space; rjCreatePainterWithObject adds each object's own offset. A pass
/// that paints a use-case diagram's source makes a copy of the configuration with the source's map.
///
/// Target: a cairo context shared by every painter of the pass (painters nest: each saves the context's
/// state when made and restores it when destroyed, so they must be destroyed in reverse order of making).
/// Without a target painters draw nowhere; with a recorder set they record their operations, beside the
/// drawing or, without a target, instead of it.
class RJPaintConfig
{
public:
    /// A configuration without target (painters record or do nothing).
    RJPaintConfig() = default;
    /// A configuration drawing into target (not owned; it must outlive the painters of the pass).
    explicit RJPaintConfig(cairo_t* target) : m_target(target) {}

    cairo_t* getTarget() const { return m_target; }
    void setTarget(cairo_t* target) { m_target = target; }

    /// The control being painted (the internal headless control of a print or export run); may be null.
    RJControl* getControl() const { return m_control; }
    void setControl(RJControl* control) { m_control = control; }

    /// Whether the pass paints use case useCase: the control's use cases when a control is set, else the
    /// configuration's own set (setUseCases, for passes without a control).
    bool containUseCase(int useCase) const;
    void setUseCases(const std::set<int>& useCases) { m_useCases = useCases; }
    /// True when the pass paints a printed page or an export (use case 1).
    bool isPrinting() const { return containUseCase(1); }

    /// Whether the output is meant black and white (set by the print run from the caller's request; the
    /// objects also read their diagram's own setting).
    bool isBlackAndWhite() const { return m_blackAndWhite; }
    void setBlackAndWhite(bool blackAndWhite) { m_blackAndWhite = blackAndWhite; }

    /// The area of the pass, in the space of the tree's top-most object (set by rjPaintObject).
    RJRect getDirtyRect() const { return m_dirtyRect; }
    void setDirtyRect(const RJRect& rect) { m_dirtyRect = rect; }

    /// The map from the tree's space to the target's device space (zoom included).
    const RJPainterTransform& getTransform() const { return m_transform; }
    void setTransform(const RJPainterTransform& transform) { m_transform = transform; }
    /// The zoom of the pass: the scale of one diagram unit on the target along x (1.0 for print and export).
    double getZoomRatio() const;

    RJPaintRecorder* getRecorder() const { return m_recorder; }
    /// Records every painter operation of the pass into recorder (not owned; null stops recording).
    void setRecorder(RJPaintRecorder* recorder) { m_recorder = recorder; }

private:
    cairo_t* m_target = nullptr;
    RJControl* m_control = nullptr;
    std::set<int> m_useCases;
    bool m_blackAndWhite = false;
    RJRect m_dirtyRect;
    RJPainterTransform m_transform;
    RJPaintRecorder* m_recorder = nullptr;
};
