#pragma once

// The base of every line on a diagram (arrows, curves, connectors, relations): its points, ends, arrow
// heads, label and the connected-side operations objects call.

#include <libyx/yx_export.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <libyx/foundation/yx_diagram_object.h>

/// A polyline whose ends may attach to diagram objects; the base of arrows, curves, connectors,
/// relations and view relations.
///
/// Built here: the vertices, the connection record and connect margins, the extra router obstacles, the
/// queries the canvas makes of a line, and the line's answers to the movement and reorder requests of
/// the objects it connects. Styles, routing, hit testing, painting and editing come with the line
/// subsystem itself.
class YX_EXPORT YXDiagramLine : public YXDiagramObject
{
public:
    YXDiagramLine();
    ~YXDiagramLine() override;

    /// "YXDiagramLine".
    std::string customSerializeTypeID() override;
    /// "Line" (localised).
    std::string obtainDisplayTypeName() override;

    /// Index of the last vertex (count - 1).
    int obtainConnectorLastIndex() override;
    /// The object connected at the vertex; null when none.
    YXDiagramObject* obtainConnectedObject(int index) override;
    /// Appends (vertex index, connected object) for every connection, in ascending vertex order.
    void obtainConnectorInfos(std::vector<std::pair<int, YXDiagramObject*>>& infos);
    /// The path in diagram coordinates as consecutive vertex pairs; empty below two vertices.
    std::vector<RJLine> obtainLineSegments();
    /// Extra obstacles for the connector router; duplicates are ignored.
    void addExtraObstacle(RJRect rect) { m_extraObstacles.insert(rect); }
    void addExtraLineObstacle(RJLine line) { m_extraLineObstacles.insert(line); }
    void clearExtraObstacles() { m_extraObstacles.clear(); }
    void clearExtraLineObstacles() { m_extraLineObstacles.clear(); }

    /// True unless the line is locked or keeps an end whose object did not load; a refusing line joins
    /// the blockers.
    bool connectedObjectRequestMove(YXDiagramObject* object, std::set<YXDiagramObject*>* blockers) override;
    /// True when the line is not locked and may itself be reordered relative to the target.
    bool connectedObjectRequestReorder(YXDiagramObject* object, RJObject* target,
                                       std::set<YXDiagramObject*>* blockers) override;
    /// False when one of the connected objects is a layer, else the base answer.
    bool supportAddToLayer() override;

    /// The vertices, in the line's coordinates, in order.
    std::vector<RJPoint> m_vertices;
    /// Vertex index -> connected object (not owned).
    std::map<int, YXDiagramObject*> m_connectedObjectMap;
    /// Vertex index -> UUID of a connected object that did not load; kept for saving.
    std::map<int, std::string> m_unresolvedConnectInfos;
    std::set<RJRect> m_extraObstacles;
    std::set<RJLine> m_extraLineObstacles;
    /// The band around an object's outline in which an end attaches (extra margins widen it while an end
    /// is being detached).
    int m_connectInnerMargin = 10;
    int m_connectOuterMargin = 10;
    int m_connectExtraInnerMargin = 10;
    int m_connectExtraOuterMargin = 10;

    // Installed by the diagram.
    /// Fills the extra obstacles before the line is routed.
    std::function<void()> m_collectObstaclesCallback;
    /// Connects a loaded vertex to the object.
    std::function<void(YXDiagramObject* other, int index)> m_connectObjectCallback;
    std::function<RJPoint(RJPoint, RJObject*)> m_convertPointToObjectCallback;
    std::function<RJPoint(RJPoint, RJObject*)> m_convertPointFromObjectCallback;

protected:
    explicit YXDiagramLine(YXDiagramObjectType type);
};
