#pragma once

// A connector: an orthogonal line between two objects, routed around obstacles, that follows the
// objects it connects.

#include <libyx/yx_export.h>

#include <set>
#include <string>
#include <vector>

#include <libyx/foundation/yx_enum_names.h>
#include <libyx/foundation/yx_types.h>
#include <libyx/lines/yx_diagram_arrow.h>

/// The form of a connector. Names "Elbow, Curved".
enum class YXConnectorType : int32_t
{
    Elbow = 0,
    Curved = 1,
};

template <> struct YXEnumNames<YXConnectorType>
{
    static constexpr const char* list = "Elbow, Curved";
};

/// How a connector's inner vertices are kept. Names "AutoArrange, FixControl".
enum class YXConnectorVertexMode : int32_t
{
    AutoArrange = 0,
    FixControl = 1,
};

template <> struct YXEnumNames<YXConnectorVertexMode>
{
    static constexpr const char* list = "AutoArrange, FixControl";
};

/// An elbow or curved connector between two objects; the base of relations and view relations.
///
/// The vertices hold the two ends and one control vertex per inner segment of an orthogonal path that
/// alternates between the axes, starting with `m_startAxis`. In AutoArrange every change of the vertices
/// or the width routes the path anew (never in paint); in FixControl the path is derived from the
/// vertices.
class YX_EXPORT YXDiagramConnector : public YXDiagramArrow
{
public:
    /// The new-object codes of the two forms.
    static constexpr int kElbowCode = 67;
    static constexpr int kCurvedCode = 68;

    /// The new-object code `kCurvedCode` makes a curved connector, any other (`kElbowCode`) an elbow one.
    YXDiagramConnector(YXDiagramObjectType type, int code);
    ~YXDiagramConnector() override;

    // ---- Identity, properties, JSON ----
    /// The arrow's members, then "m_connectorType", "m_vertexMode", "m_startAxis" by name.
    bool customSerialize() override;
    /// Reads the three names first (an unknown name keeps the member and makes the answer false; a start
    /// axis "Unknown" reads as Horizontal), then the arrow's members, whose vertices rebuild the path
    /// without routing.
    bool customDeserialize() override;
    /// "YXDiagramConnector".
    std::string customSerializeTypeID() override;
    /// "Elbow Connector" or "Curved Connector" (localised).
    std::string obtainDisplayTypeName() override;
    /// No property change of a connector takes further properties into its snapshot.
    void obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                std::set<YXProperty>& properties) override;
    YXPropertyType obtainPropertyType(YXProperty property) override;
    int getPropertyValueIntInternal(YXProperty property) override;
    /// 60: a value other than 0 or 1 is ignored.
    void setPropertyValueIntInternal(YXProperty property, int value) override;
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;

    // ---- Path model and routing ----
    void handleVerticesOrLineWidthChanged() override;
    std::vector<RJPoint> obtainDefaultVertices() const override;
    /// With `isPath` the points are a path and are turned into vertices first.
    void assignVertices(const std::vector<RJPoint>& points, bool isPath) override;
    void calculateLineSegmentRects(RJDoublePoint& lo, RJDoublePoint& hi) override;
    void prepareVerticesForPaint() override;
    void setupPaintLineStyle(RJPainter* painter, double width) override;
    void layoutArrowForPaint() override;
    std::vector<RJLine> obtainLineSegments() override;
    void connectorVerticesBeforeUpdate() override;
    void connectorVerticesAfterUpdate() override;
    void occupySpaceForNameRect() override;
    void releaseSpaceForNameRect() override;
    virtual bool skipRecalculatePath();
    void disableRecalculatePathEvent() { ++m_recalculatePathDisabledCount; }
    void enableRecalculatePathEvent();
    void resetRecalculatePathEvent() { m_recalculatePathDisabledCount = 0; }
    /// Rebuilds the path from the current vertices without routing.
    void refreshConnectorInfo();

    /// The path through the vertices: one corner between consecutive vertices.
    std::vector<RJPoint> verticesToOrthogonal(const std::vector<RJPoint>& vertices) const;
    /// The vertices of a path (at least two points); sets `m_startAxis` from the first segment.
    std::vector<RJPoint> orthogonalToVertices(const std::vector<RJPoint>& path);
    /// The axis of vertex `index`: the reference axis for even indexes, the other for odd ones.
    static YXAxis axisFromIndexAndReferenceAxis(int index, YXAxis reference);
    /// Recentres the control vertices next to vertex `index` on their segments; answers its axis.
    YXAxis updateNeighborVerticesByVertex(int index);

    // ---- Editing ----
    bool customMouseMoveResponder(RJEvent event) override;
    bool customMouseDownResponder(RJEvent event) override;
    bool customKeyDownResponder(RJEvent event) override;
    bool customKeyUpResponder(RJEvent event) override;
    bool selectionHandleMouseDownResponder(YXDiagramSelectionHandle* handle, RJEvent event) override;
    bool selectionHandleKeyDownResponder(YXDiagramSelectionHandle* handle, RJEvent event) override;
    bool selectionHandleKeyUpResponder(YXDiagramSelectionHandle* handle, RJEvent event) override;
    bool supportAdjustVertices() override;
    void setSelectionHandleIndexInfo(YXDiagramSelectionHandle* handle, const int& index) override;
    void layoutSelectionHandles(double lineWidth, RJSize size) override;
    /// 32 over an end handle; over a control handle 34 (Horizontal vertex) or 35 (Vertical vertex).
    void refreshCursorBySelectionHandleIndex(const int& index, RJEvent& event) override;
    void handleSelectionHandles(const std::vector<RJPoint>& vertices) override;
    /// During a handle drag whose route changed the vertex count (or right after old-version mode ended),
    /// the handle of the dragged vertex among the new vertices.
    int obtainRebuiltGestureHandleIndex(int index) override;
    void selectionHandlePrepareDrag(const int& index) override;
    void selectionHandleDraggingHelper(const int& index, const RJPoint& offset, bool constrain,
                                       RJPoint origin) override;
    void connectorVertexChanged(int index, RJPoint point) override;
    bool requireConnectedObjectFullyConnectable() override;
    void connectedObjectAdjustPointWhenConnecting(YXDiagramObject* object, RJPoint nearest,
                                                  RJPoint& point) override;
    void createByMouse(const RJPoint& start, const RJPoint& current) override;
    void finalizeCreateByMouse(bool cancelled) override;
    void prepareResizeByMouse() override;
    void finalizeResizeByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void prepareOriginalRectInfo() override;
    void finalizeOriginalRectInfo(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void prepareRerouteLine() override;
    void rerouteLineHelper() override;
    void finalizeRerouteLine(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void scaleRect(RJRect from, RJRect to) override;
    /// ObjectState snapshots add "vertexMode" and "startAxis".
    void constructUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer) override;
    void loadFromUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader,
                                      BLJsonValue* value) override;
    // ---- Old-version mode (relations and view relations read from the older model file) ----
    /// Whether the kind knows old-version mode (drawn as a plain polyline until its first handle drag or
    /// reroute); false for plain connectors.
    virtual bool supportsOldVersion();
    /// Hidden, a relation's handles take no press.
    bool selectionHandleMouseDownResponderWhileVisible(YXDiagramSelectionHandle* handle, RJEvent event);

    /// The new index of a kept handle after the vertices changed in count.
    virtual int obtainUpdatedHandleIndexReplaceKeep(const int& index, const RJPoint& point);
    /// The axis of a vertex for editing: for an end, the side of its object it lies on.
    YXAxis axisFromIndex(int index);

    // ---- Data ----
    YXConnectorType m_connectorType = YXConnectorType::Elbow;
    YXConnectorVertexMode m_vertexMode = YXConnectorVertexMode::AutoArrange;
    /// The axis of the first segment; only Vertical or Horizontal once set.
    YXAxis m_startAxis = YXAxis::Horizontal;
    int m_recalculatePathDisabledCount = 0;
    /// The path (ends, corners, visible control points), in the connector's coordinates.
    std::vector<RJPoint> m_orthogonalVertices;
    /// The path sampled as quadratic arcs (the curved form).
    std::vector<RJDoublePoint> m_evaluatedPoints;
    YXDiagramObject* m_dragEndObject = nullptr;
    YXAxis m_dragStartAxis = YXAxis::Unknown;
    YXConnectorVertexMode m_vertexModeBeforeEdit = YXConnectorVertexMode::AutoArrange;
    YXAxis m_startAxisBeforeEdit = YXAxis::Unknown;
    RJPoint m_dragPointInObject;
    int m_keptHandleIndex = -1;
    /// Old-version mode (also kept in object files), and its value when a resize or a reroute began.
    bool m_oldVersion = false;
    bool m_oldVersionBeforeEdit = false;

protected:
    // Per vertex: its control point is left out of the drawn path (its handle is drawn hidden).
    std::vector<bool> m_hiddenControls;
    // Rebuilds path, rectangle and handles from the vertices V (the connector's coordinates).
    void handleRectUpdate(std::vector<RJPoint> vertices);
    std::vector<RJDoublePoint> calculateEvaluatedPoints(const std::vector<RJPoint>& path,
                                                        const std::vector<RJPoint>& vertices) const;
    // The mode and axis closures around the line's closures of an edit.
    void wrapEditClosures(UndoClosure lineUndo, UndoClosure lineRedo, UndoClosure& undo, UndoClosure& redo);
    void saveEditState();
    // Wraps filled closures so that undo first sets the flag (a member of this object) to `before` and
    // redo to `after`.
    static void wrapFlagClosures(bool& flag, bool before, bool after, UndoClosure& undo, UndoClosure& redo);
};
