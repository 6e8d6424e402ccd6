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
/// view becomes active in a control.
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
    /// Sizes the view to its control.
    void updateDiagramSizeByControl(RJControl* control);

    /// The view's own menu context (owned).
    YXMenuContext* getMenuContext() const { return m_menuContext.get(); }

    std::string customSerializeTypeID() override { return "YXERDiagram"; }

private:
    std::unique_ptr<YXMenuContext> m_menuContext;
    YXDiagram* m_sourceDiagram = nullptr;
    YXNavigatorDiagram* m_navigator = nullptr;
};
