#pragma once

// The ER view of a diagram: the use-case view a control shows when it carries the ER-view use case,
// following its source diagram.

#include <libyx/yx_export.h>

#include <libyx/commands/yx_content_view_diagram.h>

/// The ER view of a diagram (use case 34): the source's model shown for editing the host's model
/// directly. The workspace makes it through the use-case factory; the source refreshes it each time the
/// view becomes active in a control. It has no input of its own: events in its control reach the source,
/// which acts in its ER form; size, scroll and zoom notices go on to the source, whose zoom mode serves
/// the view.
class YX_EXPORT YXERDiagram : public YXContentViewDiagram
{
public:
    YXERDiagram(RJContext* context, RJDiagram* source);
    ~YXERDiagram() override;

    /// The first control that shows the view with use case 34; null when none.
    RJControl* obtainERControl();
    /// With a control showing the view: its size follows the control when `resize` is set, then the
    /// linked navigator is refreshed unless its refresh is locked.
    void refreshView(bool resize);
    /// Closes the view: pending overlays of the source end, the navigator and the view leave the context
    /// (the view may be deleted at once: touch nothing afterwards).
    void exitERDiagram();
    /// An empty menu in the view's context, shown with kind 33 when an event is given.
    void constructRightClickMenu(RJObject* target, RJEvent* event, RJObject* sender);

    // ---- Framework: notices go on to the source ----
    void controlSize(RJEvent event) override;
    void originDidChange() override;
    void zoomRatioDidChange(double ratio) override;

    std::string customSerializeTypeID() override { return "YXERDiagram"; }
};
