#include <rj/rj_render.h>

#include <rj/rj_object.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_use_case_diagram.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>

void rjPaintChildren(RJPaintConfig* config, RJObject* object, RJRect dirtyRect)
{
    if (!object || rjIsEmptyRect(dirtyRect))
        return;
    // A copy: a child's paint must not change the tree, but a stale iterator would be worse than a
    // child painted after its removal.
    std::vector<RJObject*> children = object->getChildren();
    for (RJObject* child : children)
    {
        if (!child || !child->isVisible())
            continue;
        RJRect childDirty = object->translateRectToChild(dirtyRect, child);
        if (!child->inRect(childDirty))
            continue;
        child->paint(config, childDirty);
    }
}

void rjPaintObject(RJPaintConfig* config, RJObject* object, RJRect dirtyRect)
{
    if (!config || !object || rjIsEmptyRect(dirtyRect))
        return;
    config->setDirtyRect(dirtyRect);
    cairo_t* cr = config->getTarget();
    if (!cr)
    {
        object->paint(config, dirtyRect);
        return;
    }
    // The clip is the pass's own, not an operation of the object: set on the target directly so that a
    // recorder only sees what the objects paint.
    const RJPainterTransform& t = config->getTransform();
    if (!t.isInvertible())
        return;
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, t.xx, t.yx, t.xy, t.yy, t.x0, t.y0);
    cairo_save(cr);
    cairo_set_matrix(cr, &matrix);
    cairo_new_path(cr);
    cairo_rectangle(cr, dirtyRect.x, dirtyRect.y, dirtyRect.width, dirtyRect.height);
    cairo_clip(cr);
    cairo_identity_matrix(cr);
    object->paint(config, dirtyRect);
    cairo_restore(cr);
}

void rjPaintUseCaseSource(RJPaintConfig* config, RJUseCaseDiagram* diagram, RJRect dirtyRect)
{
    if (!config || !diagram || rjIsEmptyRect(dirtyRect))
        return;
    RJDiagram* source = diagram->obtainLiveSourceDiagram();
    if (!source)
        return;
    RJControl* control = config->getControl();
    // The use case's map from source space to use-case space is affine and axis-aligned; it is read off the
    // diagram's own point conversion (so overriding classes are honoured), with a long baseline that makes
    // the integer rounding of the conversion negligible for the scale.
    constexpr int kBaseline = 1 << 20;
    RJPoint t = diagram->diagramSpaceToUseCaseDiagramSpace(control, RJPoint(0, 0));
    RJPoint px = diagram->diagramSpaceToUseCaseDiagramSpace(control, RJPoint(kBaseline, 0));
    RJPoint py = diagram->diagramSpaceToUseCaseDiagramSpace(control, RJPoint(0, kBaseline));
    double sx = (double(px.x) - t.x) / kBaseline;
    double sy = (double(py.y) - t.y) / kBaseline;
    if (!(sx > 0.0) || !(sy > 0.0) || !std::isfinite(sx) || !std::isfinite(sy))
        return;

    RJPainterTransform sourceToUseCase;
    sourceToUseCase.xx = sx;
    sourceToUseCase.yy = sy;
    sourceToUseCase.x0 = t.x;
    sourceToUseCase.y0 = t.y;
    RJPaintConfig sourceConfig = *config;
    sourceConfig.setTransform(config->getTransform().after(sourceToUseCase));

    // The dirty rectangle in source space, rounded outwards.
    double left = (dirtyRect.x - t.x) / sx;
    double top = (dirtyRect.y - t.y) / sy;
    double right = (double(dirtyRect.x) + dirtyRect.width - t.x) / sx;
    double bottom = (double(dirtyRect.y) + dirtyRect.height - t.y) / sy;
    auto clampInt = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    int x0 = clampInt(std::floor(left));
    int y0 = clampInt(std::floor(top));
    RJRect sourceDirty(x0, y0, clampInt(std::ceil(right)) - x0, clampInt(std::ceil(bottom)) - y0);

    source->verifyLayout();
    rjPaintObject(&sourceConfig, source, sourceDirty);
}

RJPainter* rjCreatePainterWithObject(RJPaintConfig* config, RJObject* object)
{
    RJPainterTransform transform = config ? config->getTransform() : RJPainterTransform();
    if (object)
    {
        RJPoint origin = object->obtainOriginInRoot();
        transform = transform.translated(origin.x, origin.y);
    }
    return new RJPainter(config, object, transform);
}
