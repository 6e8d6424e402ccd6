#pragma once

// The base of every line on a diagram (arrows, curves, connectors, relations): its points, ends, arrow
// heads, label and the connected-side operations objects call.

#include <libyx/yx_export.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_enum_names.h>
#include <libyx/foundation/yx_kept_text_layout.h>
#include <libyx/foundation/yx_shared_callback.h>
#include <libyx/geometry/yx_structure.h>
#include <libyx/geometry/yx_number_bounds.h>

/// Stroke caps. Names "Butt, Round, Square".
enum class YXLineCapStyle : int32_t
{
    Butt = 0,
    Round = 1,
    Square = 2,
};
template <> struct YXEnumNames<YXLineCapStyle>
{
    static constexpr const char* list = "Butt, Round, Square";
};

/// Stroke dashes. Names "None, Dash, Dot".
enum class YXLineDashStyle : int32_t
{
    None = 0,
    Dash = 1,
    Dot = 2,
};
template <> struct YXEnumNames<YXLineDashStyle>
{
    static constexpr const char* list = "None, Dash, Dot";
};

/// Stroke joins. Names "Miter, Round, Bevel".
enum class YXLineJoinStyle : int32_t
{
    Miter = 0,
    Round = 1,
    Bevel = 2,
};
template <> struct YXEnumNames<YXLineJoinStyle>
{
    static constexpr const char* list = "Miter, Round, Bevel";
};

/// Where a line's name sits along it. Names "Begin, Center, End".
enum class YXLineNamePosition : int32_t
{
    Begin = 0,
    Center = 1,
    End = 2,
};
template <> struct YXEnumNames<YXLineNamePosition>
{
    static constexpr const char* list = "Begin, Center, End";
};

/// A polyline whose ends may attach to diagram objects; the base of arrows, curves, connectors,
/// relations and view relations.
///
/// Vertices are in the line's own coordinates (relative to its rectangle's origin). After every change of
/// the vertices or of the width the line normalises itself: the rectangle becomes the bounding box of the
/// vertices (at least 1 x 1) and the smallest x and y of the vertices are 0. A line always keeps at least
/// two vertices; only the first (0) and the last vertex are connectable.
class YX_EXPORT YXDiagramLine : public YXDiagramObject
{
public:
    /// Vertex index -> connected object.
    using ConnectionMap = YXSmallMap<int, YXDiagramObject*, 2>;
    /// Vertex index -> UUID of the object a loaded end names (the two ends, almost always).
    using PendingConnectInfos = YXSmallMap<int, std::string, 2>;
    /// The band around one segment that reacts to the mouse: four corners in order (line coordinates).
    using SegmentBand = std::array<RJDoublePoint, 4>;

    YXDiagramLine();
    ~YXDiagramLine() override;

    // ---- Identity, properties, theme ----
    /// "YXDiagramLine".
    std::string customSerializeTypeID() override;
    /// The base members, then "m_vertices", "m_lineWidth", the three style names, "m_asConnector",
    /// "m_connectIndexes", "m_connectObjects", and the begin and end offsets, show-name and name position
    /// (so that a copy keeps them).
    bool customSerialize() override;
    /// Reads what customSerialize writes. Fewer than two readable vertices keep the old vertices and make
    /// the answer false; an unknown style name keeps the style and makes it false; the rest is still read.
    bool customDeserialize() override;
    /// "Line" (localised).
    std::string obtainDisplayTypeName() override;
    RJSize obtainMinimumSize() override;
    RJSize obtainDefaultSize() override;
    const std::map<YXProperty, YXThemeColorType>& obtainThemeMutableProperties() override;
    /// The base colours, then Line: (0, 0, 0) light, (204, 204, 204) dark.
    void addDefaultColors(YXTheme theme) override;
    YXPropertyType obtainPropertyType(YXProperty property) override;
    int getPropertyValueIntInternal(YXProperty property) override;
    bool getPropertyValueBoolInternal(YXProperty property) override;
    void setPropertyValueDefaultInternal(YXProperty property) override;
    /// Enum values outside their list are mapped when set: the name position to Begin, a style to its first
    /// value.
    void setPropertyValueIntInternal(YXProperty property, int value) override;
    void setPropertyValueBoolInternal(YXProperty property, bool value) override;
    std::set<int> getListValueIntInternal(YXProperty property) override;
    std::vector<std::pair<std::string, int>> getListValueStringIntPairInternal(YXProperty property) override;
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;

    // ---- Vertices ----
    /// With at least two points: the points become the vertices, the handles follow, each connected end is
    /// offered to its object again, and the line normalises itself. Fewer than two points change nothing.
    /// The flag is for subclasses.
    virtual void assignVertices(const std::vector<RJPoint>& vertices, bool flag);
    std::vector<RJPoint> obtainGlobalVertices(std::vector<RJPoint> vertices);
    std::vector<RJPoint> obtainLocalVertices(std::vector<RJPoint> vertices);
    /// Appends the first and the last vertex in diagram coordinates (without padding).
    void obtainSnapshotPts(std::vector<RJPoint>& points) override;
    /// The line's normalisation (the routing entry of connectors).
    virtual void handleVerticesOrLineWidthChanged();
    /// The vertices a click without a drag gives the line (line coordinates, from the click).
    virtual std::vector<RJPoint> obtainDefaultVertices() const;
    const std::vector<RJPoint>& getVertices() const { return m_vertices; }
    double getLineWidth() const { return m_lineWidth; }
    /// The routing graph, made on the first call (most lines are never routed).
    PointGraph* getPointGraph();

    // ---- Connections ----
    int obtainConnectorLastIndex() override;
    std::set<int> obtainConnectableIndexes() override;
    YXDiagramObject* obtainConnectedObject(int index) override;
    /// Appends (vertex index, connected object) for every connection, in ascending vertex order.
    void obtainConnectorInfos(std::vector<std::pair<int, YXDiagramObject*>>& infos);
    /// How many of the two ends are connected.
    int getConnectedCount();
    void addConnectedObjectToMap(YXDiagramObject* object, int index);
    void removeConnectedObjectFromMap(int index);
    void clearConnectedObjectsMap();
    void updateIndexMap(const int& from, const int& to);
    /// Every connection under an inner index moves to the last index; one outside the vertices is dropped.
    void verifyConnectedObjectMap();
    int verifyIndexFromConnectedMapAfterHandling(int index);
    /// Offers the end to the diagram (which finds the object that takes it) and records the answer.
    void handleConnectorPointMove(int index, RJPoint point);
    void refreshConnector();
    void connect(int index, RJPoint& point, UndoClosure& undo, UndoClosure& redo) override;
    void disconnect(int index, UndoClosure& undo, UndoClosure& redo) override;
    void connectAll(UndoClosureList& undo, UndoClosureList& redo) override;
    void disconnectAll(UndoClosureList& undo, UndoClosureList& redo) override;
    void connectedObjectConnect(YXDiagramObject* object, int index) override;
    void connectedObjectDisconnect(YXDiagramObject* object, int index) override;
    /// Non-layers together, or two different layers.
    bool connectedObjectTryConnect(YXDiagramObject* object) override;
    /// Nothing connects to a line.
    bool connectorTryConnect(YXDiagramObject* connector, int index, RJPoint& point) override;
    bool connectorPointWithinInflateObject(RJPoint point, int margin) override;
    bool requireConnectedObjectFullyConnectable() override;
    void connectObjectsMutually(YXDiagramObject* a, YXDiagramObject* b);
    void setupConnectedPointsFromObjects(YXDiagramObject* a, YXDiagramObject* b);
    /// Connects a loaded vertex to the object through the diagram; an index that is not an end is ignored.
    void loadConnectedObject(YXDiagramObject* object, int index);
    /// Pending references whose object loaded are connected; the others are kept as unresolved.
    bool onLoadCompleted(YXDiagramObjectLoadInfo* info) override;
    /// All ends moved alike: the whole line moves; else each end follows on its own.
    void connectorRectChanged() override;
    void updatePositionInConnection() override;
    void connectedObjectAdjustPoint(YXDiagramObject* object, int index, RJPoint& point) override;
    virtual void connectorVertexChanged(int index, RJPoint point);
    bool requestMoveInConnection(std::set<YXDiagramObject*>* refused) override;
    bool requestResizeInConnection(std::set<YXDiagramObject*>* refused) override;
    bool requestReorderInConnection(RJObject* target, std::set<YXDiagramObject*>* refused) override;
    bool connectedObjectRequestMove(YXDiagramObject* object, std::set<YXDiagramObject*>* refused) override;
    bool connectedObjectRequestResize(YXDiagramObject* object, std::set<YXDiagramObject*>* refused) override;
    bool connectedObjectRequestReorder(YXDiagramObject* object, RJObject* target,
                                       std::set<YXDiagramObject*>* refused) override;
    void obtainMoveInConnectionSubjects(Subjects& subjects) override;
    void obtainResizeInConnectionSubjects(Subjects& subjects) override;
    void connectedObjectMoveObtainSubjects(YXDiagramObject* object, Subjects& subjects) override;
    void connectedObjectResizeObtainSubjects(YXDiagramObject* object, Subjects& subjects) override;
    void obtainAllObjectsInConnection(std::set<YXDiagramObject*>& objects) override;
    bool isConnectingInConnection() override;
    void obtainAllObjectsWithTargetGroupInConnection(YXDiagramGroup* group,
                                                     std::set<YXDiagramObject*>& objects) override;
    YXDiagramGroup* obtainTargetGroupByConnector(YXDiagramObject* connector) override;
    /// False when one of the connected objects is a layer, else the base answer.
    bool supportAddToLayer() override;
    /// The line's attach band; a detach (not connecting) adds the extra margins to both sides.
    void connectorObtainConnectMargins(bool connecting, int& outer, int& inner) override;
    void updateIsMoving(bool moving) override;
    void defaultHighlightChanged() override;
    // Rerouting.
    virtual void prepareRerouteLine();
    virtual void rerouteLineHelper();
    virtual void finalizeRerouteLine(UndoClosure& undo, UndoClosure& redo, Subjects& subjects);
    virtual void adjustReroutePoints(RJPoint& a, RJPoint& b);
    virtual bool reroutePointsByRects(RJRect ra, RJRect rb, RJPoint& a, RJPoint& b);
    /// The path in diagram coordinates as consecutive vertex pairs; empty below two vertices.
    virtual std::vector<RJLine> obtainLineSegments();
    /// Extra obstacles for the connector router; duplicates are ignored.
    void addExtraObstacle(RJRect rect) { m_extraObstacles.insert(rect); }
    void removeExtraObstacle(RJRect rect) { m_extraObstacles.erase(rect); }
    void addExtraLineObstacle(RJLine line) { m_extraLineObstacles.insert(line); }
    void removeExtraLineObstacle(RJLine line) { m_extraLineObstacles.erase(line); }
    void clearExtraObstacles() { m_extraObstacles.clear(); }
    void clearExtraLineObstacles() { m_extraLineObstacles.clear(); }

    // ---- Hit testing, layout and painting ----
    /// m_lineWidth + 6: the half-width of the hit band and the highlight stroke.
    virtual double getHighlightLineWidth();
    virtual RJColor getPaintColor(bool forPrint);
    virtual RJColor getPaintHighlightColor();
    virtual void calculateLineSegmentRects(RJDoublePoint& lo, RJDoublePoint& hi);
    void calculateLineSegmentRectsFromVertices(const std::vector<RJPoint>& points, RJDoublePoint& lo,
                                               RJDoublePoint& hi);
    void calculateLineSegmentRectsFromVertices(const std::vector<RJDoublePoint>& points, RJDoublePoint& lo,
                                               RJDoublePoint& hi);
    void updateEventDirtyRect(RJPoint a, RJPoint b);
    RJRect customDirtyRect() override;
    RJRect obtainCopyImageRect() override;
    RJPoint obtainFocusPoint() override;
    static bool ptInLineSegment(RJDoublePoint point, const SegmentBand& polygon);
    static bool lineSegmentInRect(const SegmentBand& polygon, RJRect rect);
    bool ptInRect(const RJPoint& point) override;
    bool inRect(const RJRect& rect) override;
    void markLayoutWhenVertexChange();
    void customLayout() override;
    virtual void prepareVerticesForPaint();
    virtual std::vector<RJDoublePoint>& getVerticesForPaint();
    virtual void layoutForPaint();
    void layoutInfoRects();
    virtual void layoutInfoRectsHelper();
    virtual RJRect layoutNameRect(std::string name);
    RJRect layoutInfoRect(RJSize size, int dx, int dy);
    RJRect layoutInfoRectWithInfoPosition(RJSize size, int dx, int dy, YXPosition position);
    YXPosition calculateInfoPosition(YXLineNamePosition namePosition, YXDirection& side);
    RJRect obtainAdjustedInfoRects(RJRect rect, YXPosition position);
    RJSize obtainNameRectSize(const std::string& name);
    /// The gap between the name box and the object at its end: 5.
    static constexpr int kNamePadding = 5;
    int obtainNameRectPadding() const { return kNamePadding; }
    virtual RJSize obtainInfoRectsMinimumSize();
    virtual RJRect obtainNameRectFromInfoRects(RJRect rect);
    virtual RJRect obtainInfoRects();
    virtual void setInfoRects(RJRect rect);
    virtual bool canPaintNameRect();
    void setName(const std::string& name) override;
    void setNamePosition(YXLineNamePosition position);
    void textPropertyChanged() override;
    void setRect(const RJRect& rect) override;
    /// While the line is held on this thread, setRect lays it out for paint no more: a document read
    /// changes a line's path once per group it reads, and the line is laid out once, after the last.
    /// releaseLayoutForPaint ends the hold and tells whether a layout was left for the caller to do
    /// (layoutForPaint). One line is held at a time.
    static void holdLayoutForPaint(YXDiagramLine* line);
    static bool releaseLayoutForPaint();
    bool isDefaultHighlighted() override;
    void showHighlightConnectOver() override;
    void hideHighlightConnectOver() override;
    void paintInDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    void paintInNavigator(RJPaintConfig* config, RJRect dirtyRect) override;
    void paintHighlight(RJPainter* painter) override;
    virtual void paintLine(RJPainter* painter, bool forPrint, RJColor color);
    virtual void paintInfoRects(RJPainter* painter, bool forPrint);
    virtual void setupPaintLineStyle(RJPainter* painter, double width);
    virtual void setupLinePath(RJPainter* painter);
    const std::vector<SegmentBand>& getLineSegmentRects() const { return m_lineSegmentRects; }
    RJRect getEventRect() const { return m_eventRect; }
    RJRect getInfoRects() const { return m_infoRects; }
    YXPosition getInfoPosition() const { return m_infoPosition; }
    double getTotalLength() const { return m_totalLength; }

    // ---- Editing ----
    bool isSupportSetSize() override;
    bool isSupportMoveSnapToGrid() override;
    RJRect snapLocalRectToGrid(RJRect rect) override;
    RJRect snapGlobalRectToGrid(RJRect rect) override;
    virtual bool supportAdjustVertices();
    virtual int getHandleIndexFromSegmentRectIndex(int index);
    void initSelectionFrame() override;
    void createByMouse(const RJPoint& start, const RJPoint& current) override;
    void finalizeCreateByMouse(bool cancelled) override;
    void initSelectionHandles() override;
    void layoutSelectionHandles(double lineWidth, RJSize size) override;
    virtual void handleSelectionHandles(const std::vector<RJPoint>& vertices);
    void updateSelectionHandles();
    void setSelectionHandleIndexInfo(YXDiagramSelectionHandle* handle, const int& index) override;
    void refreshCursorBySelectionHandleIndex(const int& index, RJEvent& event) override;
    void selectionHandlePrepareDrag(const int& index) override;
    void selectionHandleDragging(const int& index, const RJPoint& offset, bool constrain) override;
    virtual void selectionHandleDraggingHelper(const int& index, const RJPoint& offset, bool constrain,
                                               RJPoint origin);
    void selectionHandleEndDrag() override;
    void prepareResizeByMouse() override;
    void resizeByMouse(const RJPoint& offset, bool constrain) override;
    void finalizeResizeByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void prepareSetRectByKeyDown() override;
    void finalizeSetRectByKeyDown(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void prepareOriginalRectInfo() override;
    void finalizeOriginalRectInfo(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void scaleRect(RJRect from, RJRect to) override;
    void correctRectHelper(RJRect rect) override;
    void resizeVertexFromOriginalToNewRect(RJPoint point, int index, RJRect oldRect, RJRect newRect);
    /// One undo step each ("Add Vertex", "Remove Vertex", "Remove All Vertices"), the line its subject.
    void addVertex(RJPoint point);
    void removeVertex(int index);
    void removeAllVertices();
    bool customMouseMoveResponder(RJEvent event) override;
    bool customMouseDownResponder(RJEvent event) override;
    bool customKeyDownResponder(RJEvent event) override;
    bool customKeyUpResponder(RJEvent event) override;
    bool selectionHandleMouseDownResponder(YXDiagramSelectionHandle* handle, RJEvent event) override;
    bool selectionHandleKeyDownResponder(YXDiagramSelectionHandle* handle, RJEvent event) override;
    bool selectionHandleKeyUpResponder(YXDiagramSelectionHandle* handle, RJEvent event) override;
    bool shouldTriggerShowHint(RJEvent event) override;
    bool shouldTriggerShowSelectionHandleHint(const int& index, RJEvent event) override;
    bool customShowHintInfo(RJHintInfo& info) override;
    void customShowSelectionHandleHintInfo(const int& index, RJHintInfo& info) override;
    void onClick(RJEvent event) override;
    void onDoubleClick(RJEvent event) override;
    void initEdit(RJControl* control) override;
    void inplaceEditRename(RJControl* control) override;
    void inplaceEditObtainRect(std::string text, RJRect& rect) override;
    void inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                               bool registerUndo) override;

    // ---- Undo snapshots and the older file form ----
    void constructUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer) override;
    void loadFromUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader,
                                      BLJsonValue* value) override;
    bool loadOldModelFileFromJson(IBLJsonValue* value) override;
    void connectObjectForLoadOldModel(YXDiagramObject* object, int index);

    // ---- Data ----
    /// The vertices, in the line's coordinates, in order.
    std::vector<RJPoint> m_vertices{RJPoint(), RJPoint()};
    double m_lineWidth = 1.0;
    int m_beginOffset = 0;
    int m_endOffset = 0;
    YXLineCapStyle m_capStyle = YXLineCapStyle::Butt;
    YXLineDashStyle m_dashStyle = YXLineDashStyle::None;
    YXLineJoinStyle m_joinStyle = YXLineJoinStyle::Miter;
    bool m_asConnector = true;
    bool m_showName = false;
    YXLineNamePosition m_namePosition = YXLineNamePosition::Begin;
    RJRect m_infoRects;
    YXKeptTextLayout m_nameDrawTextResult;
    YXPosition m_infoPosition = YXPosition::BottomCenter;
    double m_totalLength = 0.0;
    RJDoublePoint m_focusPoint;
    /// Vertex index -> connected object (not owned); the two ends, almost always.
    ConnectionMap m_connectedObjectMap;
    bool m_isHandlingConnection = false;
    std::vector<SegmentBand> m_lineSegmentRects;
    RJRect m_eventRect;
    RJRect m_dirtyRect;
    bool m_isDraggingHandle = false;
    std::vector<RJPoint> m_dragNeighborPoints;
    RJPoint m_dragOriginPoint;
    ConnectionMap m_originalConnectedObjectMap;
    bool m_isResizedByMouse = false;
    bool m_isDragVertexConnectable = false;
    YXDiagramObject* m_dragConnectedObject = nullptr;
    std::vector<RJDoublePoint> m_verticesForPaint;
    /// The vertices in diagram coordinates at the start of the current edit (two points at the origin
    /// until an edit first takes them; see originalGlobalVertices).
    const std::vector<RJPoint>& originalGlobalVertices() const;
    /// Takes the current vertices, in diagram coordinates, as the start of an edit.
    void takeOriginalGlobalVertices();
    /// The routing graph (connectors route with it; the debug painting draws it); null until first asked.
    std::unique_ptr<PointGraph> m_pointGraph;
    std::set<RJRect> m_extraObstacles;
    std::set<RJLine> m_extraLineObstacles;
    /// Vertex index -> UUID of the connected object, read from a file, resolved when the load completes.
    /// Every line of a load has one or two: they sit in place rather than in map nodes.
    PendingConnectInfos m_pendingConnectInfos;
    /// Vertex index -> UUID of a connected object that did not load; kept for saving.
    std::map<int, std::string> m_unresolvedConnectInfos;
    /// The band around an object's outline in which an end attaches (extra margins widen it while an end
    /// is being detached).
    int m_connectInnerMargin = 10;
    int m_connectOuterMargin = 10;
    int m_connectExtraInnerMargin = 10;
    int m_connectExtraOuterMargin = 10;

    // Installed by the diagram.
    /// Fills the extra obstacles before the line is routed.
    YXSharedCallback<YXDiagramLine, void()> m_collectObstaclesCallback;
    /// Connects a loaded vertex to the object.
    YXSharedCallback<YXDiagramLine, void(YXDiagramObject* other, int index)> m_connectObjectCallback;
    /// A point of the line in the object's coordinates, and back.
    YXSharedCallback<YXDiagramLine, RJPoint(RJPoint, RJObject*)> m_convertPointToObjectCallback;
    YXSharedCallback<YXDiagramLine, RJPoint(RJPoint, RJObject*)> m_convertPointFromObjectCallback;

    /// Coordinates read from a file, a paste or an undo snapshot stay within +-1,000,000,000, so that the
    /// normalised rectangle cannot overflow.
    static RJPoint clampReadPoint(RJPoint point);
    /// A width read or set is bounded to 0..1000 (not a number is 0).
    static double clampLineWidth(double width) { return yx_bounds::lineWidth(width); }

protected:
    explicit YXDiagramLine(YXDiagramObjectType type);
    // Moves the vertices so that their smallest x and y are 0; lo and hi are their old extremes.
    static void shiftToBoundingBox(std::vector<RJPoint>& vertices, RJPoint& lo, RJPoint& hi);
    // The rectangle becomes the vertices' bounding box (at least 1 x 1), with the hit bands and repaint.
    void applyVertexBounds(RJPoint lo, RJPoint hi);

    // Sets the vertices from diagram coordinates and normalises, bracketed for connectors; the closures of
    // the finishing steps share it.
    void restoreGlobalVertices(const std::vector<RJPoint>& globalVertices);
    // Closures that put the vertices (diagram coordinates) back and forth; false when they did not change.
    bool makeVertexClosures(const std::vector<RJPoint>& before, const std::vector<RJPoint>& after,
                            UndoClosure& undo, UndoClosure& redo);
    // Points the selection handles at the current vertices again (rebuilt when the count changed).
    void rebuildSelectionHandles();
    // Sets the vertices (line coordinates) as one named undo step with the line as its subject.
    void applyVertexCommand(const std::vector<RJPoint>& vertices, const std::string& actionName);
    // Moves the whole line by the offset (diagram units), or lets the parent take it.
    void moveWholeLine(RJPoint offset);

private:
    // Empty until the first edit takes them: most lines of a load are never edited, and a vector of two
    // points is a heap block per line.
    std::vector<RJPoint> m_originalGlobalVertices;
    bool m_originalGlobalVerticesTaken = false;
};
