#pragma once

// The ER view of a diagram: the use-case view a control shows when it carries the ER-view use case,
// following its source diagram.

#include <libyx/yx_export.h>

#include <rj/rj_use_case_diagram.h>

#include <memory>

class YXDiagram;
class YXNavigatorDiagram;
struct YXMenuContext;

/// The ER view of a diagram (use case 34): the source's model shown for editing the host's model
/// directly. The workspace makes it through the use-case factory; the source refreshes it each time the
/// view becomes active in a control. It has no input of its own: events in its control reach the source,
/// which acts in its ER form; size, scroll and zoom notices go on to the source, whose zoom mode serves
/// the view.
class YX_EXPORT YXERDiagram : public RJUseCaseDiagram
{
public:
    YXERDiagram(RJContext* context, RJDiagram* source);
    ~YXERDiagram() override;

    /// The source as a canvas; null when the source is another kind of diagram.
    YXDiagram* getSourceYXDiagram() const { return m_sourceDiagram; }

    YXNavigatorDiagram* getNavigator() const { return m_navigator; }
    void setNavigator(YXNavigatorDiagram* navigator) { m_navigator = navigator; }

    /// The first control that shows the view with use case 34; null when none.
    RJControl* obtainERControl();
    /// With a control showing the view: its size follows the control when `resize` is set, then the
    /// linked navigator is refreshed unless its refresh is locked.
    void refreshView(bool resize);
    /// The navigator part of refreshView alone.
    void refreshNavigator();
    /// The view never smaller than the control (in diagram units at its zoom) nor than the source's
    /// content; the context hears the new size.
    void updateDiagramSizeByControl(RJControl* control);
    /// Closes the view: pending overlays of the source end, the navigator and the view leave the context
    /// (the view may be deleted at once: touch nothing afterwards).
    void exitERDiagram();
    /// An empty menu in the view's context, shown with kind 33 when an event is given.
    void constructRightClickMenu(RJObject* target, RJEvent* event, RJObject* sender);

    /// The view's own menu context (owned).
    YXMenuContext* getMenuContext() const { return m_menuContext.get(); }

    // ---- Framework: notices go on to the source ----
    void controlSize(RJEvent event) override;
    void originDidChange() override;
    void zoomRatioDidChange(double ratio) override;
    /// Ratio 1; the source's content rectangle at the top-left of the view, centred in a larger control.
    double getUseCaseZoomRatio(RJControl* control) override;
    RJPoint getUseCaseOrigin(RJControl* control) override;
    RJPoint diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJPoint& point) override;
    RJSize diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJSize& size) override;
    RJPoint useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJPoint& point) override;
    RJSize useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJSize& size) override;
    using RJUseCaseDiagram::diagramSpaceToUseCaseDiagramSpace;
    using RJUseCaseDiagram::useCaseDiagramSpaceToDiagramSpace;

    std::string customSerializeTypeID() override { return "YXERDiagram"; }

private:
    std::unique_ptr<YXMenuContext> m_menuContext;
    YXDiagram* m_sourceDiagram = nullptr;
    YXNavigatorDiagram* m_navigator = nullptr;
};
