#pragma once

// What the presentation and ER views share: a use-case view over a canvas that shows the canvas's
// content rectangle at ratio 1, never smaller than its control, with its own menu context and the
// navigator that frames it.

#include <libyx/yx_export.h>

#include <rj/rj_use_case_diagram.h>

#include <memory>

class YXDiagram;
class YXNavigatorDiagram;
struct YXMenuContext;

/// A view of the source's content (the presentation's and the ER view's common part). Its space: ratio
/// 1, the source's content rectangle at the top-left, centred in a control larger than it.
///
/// Ownership: the framework owns the view and its navigator (which clears itself here when it goes); the
/// view owns its menu context.
class YX_EXPORT YXContentViewDiagram : public RJUseCaseDiagram
{
public:
    /// Takes the source's canvas colour; zoom behaviour 2 within 0.1 to 2.0; centred (align 2).
    YXContentViewDiagram(RJContext* context, RJDiagram* source);
    ~YXContentViewDiagram() override;

    /// The source as a canvas; null when the source is another kind of diagram.
    YXDiagram* getSourceYXDiagram() const { return m_sourceDiagram; }

    YXNavigatorDiagram* getNavigator() const { return m_navigator; }
    void setNavigator(YXNavigatorDiagram* navigator) { m_navigator = navigator; }
    /// Marks and repaints the navigator unless its refresh is locked.
    void refreshNavigator();

    /// The view's own menu context (owned, released with the view).
    YXMenuContext* getMenuContext() const { return m_menuContext.get(); }

    /// The view never smaller than the control (in diagram units at its zoom) nor than the source's
    /// content: (0, 0, max(floor(cw / zc), r.width), max(floor(ch / zc), r.height)); the context hears
    /// the new size. Nothing without a control.
    void updateDiagramSizeByControl(RJControl* control);

    double getUseCaseZoomRatio(RJControl* control) override;
    /// (max(floor((cw / zc - r.width) / 2), 0) - r.x, the same for y); (0, 0) without a control.
    RJPoint getUseCaseOrigin(RJControl* control) override;
    RJPoint diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJPoint& point) override;
    RJSize diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJSize& size) override;
    RJPoint useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJPoint& point) override;
    RJSize useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJSize& size) override;
    using RJUseCaseDiagram::diagramSpaceToUseCaseDiagramSpace;
    using RJUseCaseDiagram::useCaseDiagramSpaceToDiagramSpace;

    /// Removes the navigator and then the view from the context, after the source's pending overlays
    /// end. The view may be deleted at once: touch nothing afterwards.
    void removeWithNavigator();

private:
    std::unique_ptr<YXMenuContext> m_menuContext;
    YXDiagram* m_sourceDiagram = nullptr;
    YXNavigatorDiagram* m_navigator = nullptr;
};
