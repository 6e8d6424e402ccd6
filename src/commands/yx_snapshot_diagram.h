#pragma once

// The view a snapshot of a diagram is rendered through: the source's own space, restricted by its
// rectangle and padding to the snapshot's square.

#include <libyx/yx_export.h>

#include <rj/rj_use_case_diagram.h>

/// The snapshot view of a source diagram: ratio 1.0, origin (0, 0), so its use-case space is the
/// source's diagram space; its content area (rectangle less padding) is the square to render.
class YX_EXPORT YXSnapshotDiagram : public RJUseCaseDiagram
{
public:
    YXSnapshotDiagram(RJContext* context, RJDiagram* source);
    ~YXSnapshotDiagram() override;

    double getUseCaseZoomRatio(RJControl* control) override;
    RJPoint getUseCaseOrigin(RJControl* control) override;
    RJPoint diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJPoint& point) override;
    RJSize diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJSize& size) override;
    RJPoint useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJPoint& point) override;
    RJSize useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJSize& size) override;

    std::string customSerializeTypeID() override { return "YXSnapshotDiagram"; }
};
