#pragma once

// The library's free helpers on plain values: paper sizes, colours, positions and directions, distances,
// segment and rectangle tests, grid snapping and the rectangle constraints of moves and resizes.
// All values are in diagram coordinates, y growing downwards; none of these helpers keeps state.

#include <map>
#include <vector>

#include <libyx/yx_export.h>
#include <libyx/yx_host_types.h>
#include <rj/rj_color.h>
#include <rj/rj_geometry.h>

#include <libyx/geometry/yx_geometry_types.h>

/// The size in centimetres of a paper type, width × height as the page is laid (landscape forms are
/// wider than high). True and `size` written for types 0-13; false and `size` untouched for Custom
/// and any value outside the table. Letter is 27.9 × 21.6 cm (its landscape form), not an ISO size.
YX_EXPORT bool yxObtainPaperSizeInCM(YXDiagramPaperType type, RJDoubleSize& size);

/// The drawable size in diagram units of a paper of width × height centimetres, as the framework's
/// paper object computes it (points, 72 per inch, rounded; the whole sheet is drawable).
YX_EXPORT RJSize yxObtainPaperDrawableSize(double width, double height);

/// The drawable size of a paper type written to `size`; false and `size` untouched for Custom and
/// values outside the table.
YX_EXPORT bool yxObtainPaperDrawableSizeByType(YXDiagramPaperType type, RJSize* size);

/// True exactly when the value is below 7 (the landscape forms).
YX_EXPORT bool yxIsLandscapePaperType(YXDiagramPaperType type);

// ---- Geometry, grid and rectangle constraints ----
// "Rounded" means half away from zero (2.5 -> 3, -2.5 -> -3). Where a rule divides, the division is
// done in double precision.

// Colour. Lightness is on the 0-1 scale of rjColorToHSL / rjHSLToColor.

/// The colour with its lightness moved by delta (hue and saturation kept, alpha kept). The framework
/// clamps the lightness into 0-1.
YX_EXPORT RJColor yxAdjustColorLightness(RJColor color, double delta);
/// The lightness component of the colour.
YX_EXPORT double yxObtainColorLightness(RJColor color);
/// The colour with its lightness replaced (hue, saturation and alpha kept).
YX_EXPORT RJColor yxSetColorLightness(RJColor color, double lightness);
/// floor(0.299 R + 0.587 G + 0.114 B), summed as G x 0.587, then + R x 0.299, then + B x 0.114, each
/// addition fused with its product (the order decides some greys: (51, 51, 51) gives 51).
YX_EXPORT int yxObtainColorBrightness(RJColor color);

// Positions, axes and directions.

/// 8 - p: TopLeft <-> BottomRight, TopCenter <-> BottomCenter, Center stays.
YX_EXPORT YXPosition yxObtainOppositePosition(YXPosition position);
/// Horizontal for a segment with equal y and different x, Vertical for equal x and different y,
/// Unknown otherwise (equal points, slanted segments).
YX_EXPORT YXAxis yxObtainSegmentAxis(RJPoint a, RJPoint b);
/// Right and Left are Horizontal, Up and Down Vertical, None Unknown.
YX_EXPORT YXAxis yxObtainAxisOfDirection(YXDirection direction);
/// From the first and the last point: Vertical when |dx| < |dy|, else Horizontal. The list must not be
/// empty (broken invariant).
YX_EXPORT YXAxis yxObtainAxisOfPoints(const std::vector<RJPoint>& points);
/// The direction from a towards b and its reverse. Vertical when |dx| < |dy| (ties count as
/// horizontal): Up when a lies below b, else Down; horizontally Left when a lies right of b, else Right.
YX_EXPORT void yxObtainDirectionsBetweenPoints(RJPoint a, RJPoint b, YXDirection& towardsB, YXDirection& towardsA);
/// Up <-> Down, Left <-> Right; None stays.
YX_EXPORT YXDirection yxObtainReverseDirection(YXDirection direction);
/// The direction of an axis-parallel step from a to b; None for equal or slanted points.
YX_EXPORT YXDirection yxObtainDirectionOfPoints(RJPoint a, RJPoint b);
/// The side of r that faces p, the rectangle being split along its diagonals; a point on a diagonal
/// (and the centre) counts as Left or Right. None for a rectangle of zero width or height.
YX_EXPORT YXDirection yxObtainRectSideDirection(RJPoint p, RJRect r);

// Distances and point tests.

/// Euclidean distance.
YX_EXPORT double yxObtainDistance(RJPoint a, RJPoint b);
YX_EXPORT double yxObtainDistance(double x1, double y1, double x2, double y2);
YX_EXPORT double yxObtainDistance(RJPoint a, double x, double y);
/// |dx| + |dy|.
YX_EXPORT int yxObtainManhattanDistance(RJPoint a, RJPoint b);
YX_EXPORT double yxObtainManhattanDistance(double x1, double y1, double x2, double y2);
YX_EXPORT double yxObtainManhattanDistance(RJPoint a, double x, double y);
/// (x x factor, y x factor).
YX_EXPORT RJDoublePoint yxScaleDoublePoint(double x, double y, double factor);
/// minX <= x <= maxX and minY <= y <= maxY: unlike rjPointInRect the right and bottom edges belong.
YX_EXPORT bool yxIsPointInRect(RJPoint p, RJRect r);
/// minX < x < maxX and minY < y < maxY: the border is outside.
YX_EXPORT bool yxIsPointInsideRect(RJPoint p, RJRect r);
/// Whether r lies in the closed bounding box of p and q (the collinearity is the caller's test); the
/// double form widens the box by 1e-6 on every side.
YX_EXPORT bool yxIsPointOnSegment(RJPoint p, RJPoint q, RJPoint r);
YX_EXPORT bool yxIsPointOnSegment(RJDoublePoint p, RJDoublePoint q, RJDoublePoint r);
/// The turn p -> q -> r: 0 collinear, 1 for v > 0, 2 otherwise, where
/// v = (q.y - p.y)(r.x - q.x) - (q.x - p.x)(r.y - q.y). The double form treats |v| <= 1e-6 as 0.
YX_EXPORT int yxObtainOrientation(RJPoint p, RJPoint q, RJPoint r);
YX_EXPORT int yxObtainOrientation(RJDoublePoint p, RJDoublePoint q, RJDoublePoint r);
/// The index of value in an ascending vector (binary search), -1 when it is absent.
YX_EXPORT int yxFindSortedIndex(const std::vector<int>& sorted, int value);

// Segments and rectangles.

/// Whether the two rectangles share interior area; touching edges do not overlap.
YX_EXPORT bool yxIsRectsOverlapping(RJRect a, RJRect b);
/// Whether segment p1-q1 meets segment p2-q2 (end points and collinear overlaps included).
YX_EXPORT bool yxIsSegmentsIntersecting(RJPoint p1, RJPoint q1, RJPoint p2, RJPoint q2);
/// The meeting point of segment p1 -> p2 with segment q1 -> q2, ends included, rounded to integers.
/// False, and `hit` untouched, for parallel or degenerate segments and for segments that do not meet.
YX_EXPORT bool yxObtainSegmentsIntersection(RJPoint p1, RJPoint p2, RJPoint q1, RJPoint q2, RJPoint& hit);
/// Whether an axis-parallel segment passes through the open interior of r (running along the border
/// is not crossing). A slanted segment always counts as crossing; a single point is tested as a
/// horizontal segment.
YX_EXPORT bool yxIsSegmentCrossingRect(RJPoint a, RJPoint b, RJRect r);
/// Where the straight line between the centres of a and b leaves a (onA) and enters b (onB), the
/// edges being tried in the order left, right, top, bottom. Overlapping rectangles: true at once and
/// both points untouched. Otherwise an out-point stays untouched when no edge is hit, and the result
/// says whether an edge of b was hit.
YX_EXPORT bool yxReroutePointsByRects(RJRect a, RJRect b, RJPoint& onA, RJPoint& onB);
/// An information rectangle trimmed so that it no longer covers `other`: empty (0, 0, 0, 0) when
/// `other` covers it, unchanged unless it covers `other`, else cut at the edges of `other` that it
/// shares and, for a free-floating `other`, on the side that `position` points to.
YX_EXPORT RJRect yxAdjustInfoRectByRect(RJRect info, RJRect other, YXPosition position);

// Grid and maximum rectangle.

/// Each coordinate moved to a multiple of the cube's side: its magnitude is rounded half up (so half
/// away from zero overall), or truncated when roundDown is set; the sign is kept. (14, -15) with a
/// 10 x 10 cube gives (10, -20), with roundDown (10, -10). Both sides of the cube must be positive
/// (broken invariant otherwise).
YX_EXPORT RJPoint yxSnapPointToGrid(RJPoint point, RJSize gridCubeSize, bool roundDown);
/// Mode 1 (resizing): both corners clamped into maximumRect independently. Mode 0 (moving): the
/// rectangle keeps its size (shrunk only to maximumRect's size) and is pushed inside, preferring the
/// left and top edges when it cannot fit. Any other mode is a broken invariant.
YX_EXPORT RJRect yxAdjustRectByMaximumRect(RJRect rect, RJRect maximumRect, int mode);

// Rectangle constraints of moves and resizes.

/// The rectangle given the target size, keeping fixed the corner opposite the dragged handle:
/// TopLeft, TopCenter, CenterLeft keep the bottom-right corner; CenterRight, BottomCenter, BottomRight
/// the top-left; TopRight the bottom-left; BottomLeft the top-right. Center is a broken invariant.
YX_EXPORT RJDoubleRect yxAdjustRectByTargetSize(YXPosition handle, RJDoubleRect rect, RJDoubleSize target);
/// The integer form: computed in doubles, then x, y, width and height each rounded.
YX_EXPORT RJRect yxAdjustRectByTargetSize(RJRect rect, RJSize target, YXPosition handle);
/// A size of width-to-height ratio `ratio`: with fitInside the largest inside width x height, else the
/// smallest covering it. (100, 50) at ratio 1 gives 50 x 50 inside and 100 x 100 covering.
YX_EXPORT RJDoubleSize yxObtainProportionalSize(int width, int height, bool fitInside, double ratio);
/// The proposed rectangle corrected by the constraints, in this order: maximum rectangle (clamped
/// while resizing, pushed inside while moving), contain rectangle, minimum size (anchored opposite the
/// handle, BottomRight when there is none), proportion (a rectangle with a proportion is never
/// snapped), grid snap of the edges named by the Snap position. isResize selects the resizing forms.
/// The maps are only read. Broken invariants: a Contain rectangle outside the Maximum rectangle, a
/// Snap position without a Grid size, a Center handle where the size must change.
YX_EXPORT RJRect yxAdjustObjectRect(RJRect rect, std::map<YXConstraintRect, RJRect>& rects,
                          std::map<YXConstraintSize, RJSize>& sizes,
                          std::map<YXConstraintPosition, YXPosition>& positions, bool isResize);

// ---------------------------------------------------------------------------------------------------
// Orthogonal connector router.
//
// A route is a polyline of horizontal and vertical segments from a start point to an end point that
// leaves each connected object through the side its point lies on, keeps kRouteMargin clear of every
// obstacle rectangle (between two obstacles closer than two margins, half the gap, never entering either),
// prefers few bends, then a short path, and moves inner segments off the lines of other connectors. The result is always at least [start, end], and the same on every run.
// ---------------------------------------------------------------------------------------------------

#include <set>

#include <libyx/geometry/yx_structure.h>

/// The clearance kept around objects and obstacles.
inline constexpr int kRouteMargin = 20;
/// The step by which an inner segment moves off another connector's line.
inline constexpr int kRouteSeparationStep = 5;

/// The corner points of the route in diagram coordinates, first the start, last the end. startRect and
/// endRect are the connected objects' rectangles, or an empty rectangle at a free end's point;
/// lineObstacles are segments of other connectors. The graph is cleared first and holds the route's grid
/// afterwards. The last rectangle is not used (the automatic layout passes an empty one).
YX_EXPORT std::vector<RJPoint> yxObtainOrthogonalRoutePoints(PointGraph* graph, RJPoint start, RJPoint end,
                                                             RJRect startRect, RJRect endRect,
                                                             std::set<RJRect> obstacles,
                                                             std::set<RJLine> lineObstacles,
                                                             RJRect unused = RJRect());
/// The grid coordinates (xs, ys) of a route and its obstacle records, thinned so that each free gap keeps
/// one line in its middle. Where two obstacles lie closer than two margins, the facing sides share the gap
/// between them instead of a margin each.
YX_EXPORT void yxBuildOrthogonalVisibilityGraph(YXConnectingPointInfo start, YXConnectingPointInfo end,
                                                std::set<RJRect> obstacles, std::set<int>& xs,
                                                std::set<int>& ys,
                                                std::set<YXDiagramConnectorObstacleInfo>& obstacleInfos);
/// Adds a node for every grid point outside the inflated obstacles and the two-way edges between
/// neighbouring nodes that pass no inflated obstacle.
YX_EXPORT void yxFillGraphWithGridPoints(PointGraph* graph, std::set<int> xs, std::set<int> ys,
                                         std::set<YXDiagramConnectorObstacleInfo> obstacleInfos);
/// Links the two end points into the grid: a spur from each along its exit line to the first grid node,
/// or one direct edge when the end lies straight ahead and nearer than those nodes. An end that is itself
/// a grid node gets no spur that would enter one of the obstacles.
YX_EXPORT void yxFollowUpConnectSpotsToGraph(PointGraph* graph, YXConnectingPointInfo start,
                                             YXConnectingPointInfo end, std::set<int> xs, std::set<int> ys,
                                             const std::set<YXDiagramConnectorObstacleInfo>& obstacleInfos = {});
/// Searches the graph from the node at start to the node at end; the corner points of the best path, or
/// an empty list when the end cannot be reached.
YX_EXPORT std::vector<RJPoint> yxConstructPointsByShortestPath(PointGraph* graph, RJPoint start, RJPoint end);
/// The best-first search from the graph's source to its target; the path is stored in the target's
/// shortestPath (left empty when there is none).
YX_EXPORT void calculateShortestPathFromSource(PointGraph& graph);
/// The fewest bends needed to go from `from`, heading fromDirection, to `to`, arriving in toDirection.
YX_EXPORT int yxObtainBendsRequiredFromPoints(RJPoint from, RJPoint to, YXDirection fromDirection,
                                              YXDirection toDirection);
/// 0 when either direction is None, 1 same, 2 clockwise, 3 counter-clockwise, 4 reverse.
YX_EXPORT int yxObtainDirectionTurn(YXDirection from, YXDirection to);
/// The points without those in the middle of straight runs.
YX_EXPORT std::vector<RJPoint> yxObtainCornerPoints(std::vector<RJPoint> points);
/// Moves each inner segment that lies on another connector's line by multiples of the separation step,
/// within the free room between the obstacles; the first and the last segment stay.
YX_EXPORT std::vector<RJPoint> yxSeparateFromLineObstacles(std::vector<RJPoint> points,
                                                           std::set<YXDiagramConnectorObstacleInfo> obstacleInfos,
                                                           std::set<RJLine> lineObstacles);
