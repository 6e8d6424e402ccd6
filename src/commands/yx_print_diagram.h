#pragma once

// A printed page of a diagram: the use-case view through which printing and export paint one page of
// the page grid.

#include <libyx/yx_export.h>

#include <rj/rj_use_case_diagram.h>

#include <set>

/// The printed page of a source diagram (use case 1): one page-sized window onto the source, placed on a
/// cell of the source's page grid. Its use-case space is the source's diagram space shifted so that the
/// page's own top-left corner is the origin, at ratio 1.
class YX_EXPORT YXPrintDiagram : public RJUseCaseDiagram
{
public:
    YXPrintDiagram(RJContext* context, RJDiagram* source);
    ~YXPrintDiagram() override;

    /// Always 1.0: a printed page is never zoomed.
    double getUseCaseZoomRatio(RJControl* control) override;
    /// The top-left corner of the page's own rectangle (its cell of the source's page grid).
    RJPoint getUseCaseOrigin(RJControl* control) override;

    /// Installs this page's object set on the source for the control being painted, clips to the paint
    /// rectangle, paints the source through the page and removes the set again.
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;

    std::string customSerializeTypeID() override { return "YXPrintDiagram"; }

    /// Objects of the source to paint; empty means all.
    std::set<RJObject*> m_printObjects;
    /// The picture shows only the selection.
    bool m_printSelectedObjectsOnly = false;
};
