#pragma once

#include <rj/rj_diagram.h>

class RJControl;

/// A view of a source diagram for one use of a control (print, navigator, presentation, ...): it shows
/// the source through its own zoom ratio and origin instead of owning the objects.
///
/// Use-case space of a control c, with z = getUseCaseZoomRatio(c) and o = getUseCaseOrigin(c) (the source
/// point that shows at the use-case space's top-left corner): point p of the source -> (floor(z (p.x -
/// o.x)), floor(z (p.y - o.y))); size s -> (ceil(z s.w), ceil(z s.h)); back: p -> (floor(p.x / z) + o.x,
/// floor(p.y / z) + o.y); s -> (ceil(s.w / z), ceil(s.h / z)). Subclasses with another map override the
/// four conversions (painting and RJControl go through them).
///
/// Input: a control showing a use-case diagram hands it events with mouse points in the source's space,
/// and the view delivers them as a diagram does (see RJDiagram) with the source standing in for what the
/// view does not define itself: the objects that take part are the source's; the hooks (customMouseDown,
/// ...) are the source's unless a subclass overrides them; a responder slot the view has not registered
/// falls back to the source's responder. So a view with no input handling of its own behaves in its
/// control like the source, the event telling by its use cases where it came from; a view that handles
/// input overrides the hooks (forward false keeps the source's objects out) and registers responders, or
/// overrides the entry points (mouseDown, ...) altogether. The gesture state is the view's own.
class RJUseCaseDiagram : public RJDiagram
{
public:
    RJUseCaseDiagram(RJContext* context, RJDiagram* source);
    ~RJUseCaseDiagram() override;

    RJDiagram* getSourceDiagram() const { return m_sourceDiagram; }
    /// The use cases the diagram was made for (set by the context that made it).
    const std::vector<int>& getUseCases() const { return m_useCases; }
    void setUseCases(std::vector<int> useCases) { m_useCases = std::move(useCases); }

    /// 1.0 here.
    virtual double getUseCaseZoomRatio(RJControl* control);
    /// (0, 0) here.
    virtual RJPoint getUseCaseOrigin(RJControl* control);

    virtual RJPoint diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJPoint& point);
    virtual RJSize diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJSize& size);
    virtual RJPoint useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJPoint& point);
    virtual RJSize useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJSize& size);
    /// Position and size converted apart.
    RJRect diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJRect& rect);
    RJRect useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJRect& rect);

    /// Paints the source through this use case (painting module).
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;

    std::string customSerializeTypeID() override { return "RJUseCaseDiagram"; }

    /// The source, or null once it was destroyed.
    RJDiagram* obtainLiveSourceDiagram() const;

    /// The source's hooks (false, forward unchanged, without a source).
    bool customMouseDown(RJEvent event, bool& forward) override;
    bool customMouseMove(RJEvent event, bool& forward) override;
    bool customMouseUp(RJEvent event, bool& forward) override;
    bool customMouseEnter(RJEvent event, bool& forward) override;
    bool customMouseLeave(RJEvent event, bool& forward) override;
    bool customMouseWheel(RJEvent event, bool& forward) override;
    bool customMouseDoubleClick(RJEvent event, bool& forward) override;
    bool customMouseDragging(RJEvent event, bool& forward) override;
    bool customMouseDrop(RJEvent event, bool& forward) override;
    bool customMouseDragEnter(RJEvent event, bool& forward) override;
    bool customMouseDragOver(RJEvent event, bool& forward) override;
    bool customMouseDragLeave(RJEvent event, bool& forward) override;
    bool customKeyDown(RJEvent event, bool& forward) override;
    bool customKeyUp(RJEvent event, bool& forward) override;

protected:
    /// The source's tree (this view's own without a live source).
    RJObject* obtainEventObjectsRoot() override;
    /// The view's responder for the slot when it has one, else the source's.
    bool callDiagramResponder(RJEventResponderType type, const RJEvent& event) override;

private:
    RJDiagram* m_sourceDiagram = nullptr;
    std::shared_ptr<RJObject*> m_sourceToken;
    std::vector<int> m_useCases;
};
