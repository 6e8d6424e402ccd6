#include <libyx/lines/yx_diagram_line.h>

#include <rj/rj_localize.h>

#include <libyx/shapes/yx_diagram_layer.h>

YXDiagramLine::YXDiagramLine() : YXDiagramLine(YXDiagramObjectType::Line) {}

YXDiagramLine::YXDiagramLine(YXDiagramObjectType type) : YXDiagramObject(type) {}

YXDiagramLine::~YXDiagramLine() = default;

std::string YXDiagramLine::customSerializeTypeID()
{
    return "YXDiagramLine";
}

std::string YXDiagramLine::obtainDisplayTypeName()
{
    return rjLocalizeString("Line");
}

int YXDiagramLine::obtainConnectorLastIndex()
{
    return static_cast<int>(m_vertices.size()) - 1;
}

YXDiagramObject* YXDiagramLine::obtainConnectedObject(int index)
{
    auto it = m_connectedObjectMap.find(index);
    return it != m_connectedObjectMap.end() ? it->second : nullptr;
}

void YXDiagramLine::obtainConnectorInfos(std::vector<std::pair<int, YXDiagramObject*>>& infos)
{
    for (const auto& [index, object] : m_connectedObjectMap)
        infos.emplace_back(index, object);
}

std::vector<RJLine> YXDiagramLine::obtainLineSegments()
{
    std::vector<RJLine> segments;
    if (m_vertices.size() < 2)
        return segments;
    const std::vector<RJPoint> global = getGlobalPointsByObjectPoints(m_vertices, false);
    for (size_t i = 0; i + 1 < global.size(); ++i)
        segments.push_back(RJLine{global[i], global[i + 1]});
    return segments;
}

bool YXDiagramLine::connectedObjectRequestMove(YXDiagramObject*, std::set<YXDiagramObject*>* blockers)
{
    if (!m_isLocked && m_unresolvedConnectInfos.empty())
        return true;
    if (blockers)
        blockers->insert(this);
    return false;
}

bool YXDiagramLine::connectedObjectRequestReorder(YXDiagramObject*, RJObject* target,
                                                  std::set<YXDiagramObject*>* blockers)
{
    if (!m_isLocked && checkReorderTarget(target))
        return true;
    if (blockers)
        blockers->insert(this);
    return false;
}

void YXDiagramLine::obtainSnapshotPts(std::vector<RJPoint>& points)
{
    if (m_vertices.empty())
        return;
    points.push_back(getGlobalPointByObjectPoint(m_vertices.front(), true));
    points.push_back(getGlobalPointByObjectPoint(m_vertices.back(), true));
}

void YXDiagramLine::connectorObtainConnectMargins(bool connecting, int& outer, int& inner)
{
    outer = m_connectOuterMargin;
    inner = m_connectInnerMargin;
    if (!connecting)
    {
        // A detach needs the end to leave a wider band than an attach.
        outer += m_connectExtraOuterMargin;
        inner += m_connectExtraInnerMargin;
    }
}

bool YXDiagramLine::supportAddToLayer()
{
    for (const auto& entry : m_connectedObjectMap)
    {
        if (dynamic_cast<YXDiagramLayer*>(entry.second))
            return false;
    }
    return YXDiagramObject::supportAddToLayer();
}
