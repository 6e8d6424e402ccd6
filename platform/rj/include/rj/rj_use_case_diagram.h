#pragma once

#include <rj/rj_diagram.h>

class RJControl;

/// A view of a source diagram for one use of a control (print, navigator, presentation, ...): it shows
/// the source through its own zoom ratio and origin instead of owning the objects.
///
/// Use-case space of a control c, with z = getUseCaseZoomRatio(c) and o = getUseCaseOrigin(c):
/// point p of the source -> (floor(z (p.x + o.x)), floor(z (p.y + o.y))); size s -> (ceil(z s.w), ceil(z
/// s.h)); back: p -> (floor(p.x / z) - o.x, floor(p.y / z) - o.y); s -> (ceil(s.w / z), ceil(s.h / z)). A
/// control showing a use-case diagram hands it events with mouse points in the source's space.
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

private:
    RJDiagram* m_sourceDiagram = nullptr;
    std::shared_ptr<RJObject*> m_sourceToken;
    std::vector<int> m_useCases;
};
