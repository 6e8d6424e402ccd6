/*
 * Shows a source diagram at ratio 1 with origin (0, 0) whatever control asks, so a point or size
 * means the same in the view and in the source.
 */
#include <libyx/commands/yx_snapshot_diagram.h>

YXSnapshotDiagram::YXSnapshotDiagram(RJContext* context, RJDiagram* source) : RJUseCaseDiagram(context, source)
{
    setAlign(0);
}

YXSnapshotDiagram::~YXSnapshotDiagram() = default;

double YXSnapshotDiagram::getUseCaseZoomRatio(RJControl*)
{
    return 1.0;
}

RJPoint YXSnapshotDiagram::getUseCaseOrigin(RJControl*)
{
    return RJPoint(0, 0);
}

// Ratio 1 and origin (0, 0): both spaces coincide.
RJPoint YXSnapshotDiagram::diagramSpaceToUseCaseDiagramSpace(RJControl*, const RJPoint& point)
{
    return point;
}

// The conversions return their argument without reading the ratio or origin, so a change to either
// must be made in them too.
RJSize YXSnapshotDiagram::diagramSpaceToUseCaseDiagramSpace(RJControl*, const RJSize& size)
{
    return size;
}

RJPoint YXSnapshotDiagram::useCaseDiagramSpaceToDiagramSpace(RJControl*, const RJPoint& point)
{
    return point;
}

RJSize YXSnapshotDiagram::useCaseDiagramSpaceToDiagramSpace(RJControl*, const RJSize& size)
{
    return size;
}
