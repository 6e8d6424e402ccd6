// YXDiagramLine: the object-state snapshot of the undo machinery (vertices, rectangle, connections by index
// path in the undo diagram) and the older model file form.

#include <libyx/lines/yx_diagram_line.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <rj/rj_diagram.h>

#include <map>
#include <string>

#include <libyx/foundation/yx_enum_map.h>
#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>

namespace
{
// The writer and the loader below both ask this question, so whatever use case is written in the
// line's own format is also read in it. The remaining use cases go to YXDiagramObject in both
// directions.
bool isLineSnapshot(YXUndoCustomUseCase useCase)
{
    return useCase == YXUndoCustomUseCase::ObjectState || useCase == YXUndoCustomUseCase::GroupMember;
}

// The undo diagram as the property-undo object that resolves index paths.
YXPropertyUndoObject* undoDiagramOf(YXDiagramObject* object)
{
    // The cast has to succeed, because callers use the result at once to turn objects into index
    // paths and paths back into objects.
    auto* diagram = dynamic_cast<YXPropertyUndoObject*>(object->obtainUndoDiagram());
    bhAssert(diagram && "undoDiagram");
    return diagram;
}

// Gives each connected end its own key, so index 0 is stored under connected_0 and index 3 under
// connected_3. Writer and loader must both build the key here.
std::string connectedKey(int index)
{
    return "connected_" + std::to_string(index);
}

// The older file's style names and the styles they stand for.
const std::map<std::string, std::string> kOldDashNames = {
    {"solid", "None"}, {"dash", "Dash"}, {"dashDot", "Dot"}, {"longDash", "Dash"}, {"longDashDot", "Dot"}};
const std::map<std::string, std::string> kOldCapNames = {{"square", "Square"}, {"round", "Round"}, {"flat", "Butt"}};
const std::map<std::string, std::string> kOldJoinNames = {{"miter", "Miter"}, {"bevel", "Bevel"}, {"round", "Round"}};

// Translates in two steps: names turns the old name into the current one, and yxObtainEnumValue
// turns that into the enum value, as with longDash, which becomes Dash. A name that is not in the
// table, or an absent key, leaves style untouched.
template <typename E>
void readOldStyle(IBLJsonValue* value, const char* key, const std::map<std::string, std::string>& names, E& style)
{
    const auto it = names.find(value->getString(key, std::string()));
    if (it != names.end())
        yxObtainEnumValue(it->second, style);
}
} // namespace

// The list of indexes is written before the path arrays because the loader needs it to know which
// keys to look for. A line connected at 0 and 2 gives connectedIndexes [0, 2], then connected_0
// and connected_2; an unconnected line gives an empty list and no path arrays.
void YXDiagramLine::constructUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer)
{
    if (!isLineSnapshot(useCase))
    {
        YXDiagramObject::constructUndoObjectJsonHelper(useCase, writer);
        return;
    }
    writer.writeObjectJsonRJPointVector("vertices", m_vertices);
    writer.writeObjectJsonRJRect("rectInDiagram", getGlobalRect(false));
    YXPropertyUndoObject* diagram = undoDiagramOf(this);
    writer.writeObjectJsonArrayBegin("connectedIndexes");
    for (const auto& entry : m_connectedObjectMap)
        writer.writeObjectJsonInt("", entry.first);
    writer.writeObjectJsonArrayEnd();
    for (const auto& [index, object] : m_connectedObjectMap)
    {
        writer.writeObjectJsonArrayBegin(connectedKey(index));
        // The object is stored as its path from the undo diagram, not as a pointer. The loader
        // resolves the path from the same diagram, so both sides must use undoDiagramOf.
        for (int step : object->obtainIndexPath(diagram))
            writer.writeObjectJsonInt("", step);
        writer.writeObjectJsonArrayEnd();
    }
}

// Restores the geometry, then collects the connections the snapshot wants, then applies only the
// difference from the present ones. The geometry has to come first, since the last index and the
// connection points are taken from the restored vertices.
void YXDiagramLine::loadFromUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader,
                                                 BLJsonValue* value)
{
    if (!isLineSnapshot(useCase))
    {
        YXDiagramObject::loadFromUndoObjectJsonHelper(useCase, reader, value);
        return;
    }
    std::vector<RJPoint> vertices;
    RJRect rect;
    // A snapshot without both, or with fewer than two vertices, changes nothing.
    if (!YXUndoObjectJsonReader::readRJPointVector(value, "vertices", vertices) ||
        !YXUndoObjectJsonReader::readRJRect(value, "rectInDiagram", rect) || vertices.size() < 2)
        return;
    invalidate();
    // The event stays off while rectangle and vertices are replaced one after the other, as they
    // do not match in between. objectRectChanged follows at the very end, when the connections are
    // settled too.
    disableRectChangedEvent();
    setGlobalRect(rect, false);
    m_vertices.clear();
    for (const RJPoint& p : vertices)
        m_vertices.push_back(clampReadPoint(p));
    handleVerticesOrLineWidthChanged();
    enableRectChangedEvent();

    YXPropertyUndoObject* diagram = undoDiagramOf(this);
    const int last = obtainConnectorLastIndex();
    std::map<int, YXDiagramObject*> restored;
    std::vector<int> indexes;
    YXUndoObjectJsonReader::readIntVector(value, "connectedIndexes", indexes);
    for (int index : indexes)
    {
        std::vector<int> path;
        // Only the two ends are accepted: with last at 3, indexes 0 and 3 pass and 1 and 2 are
        // dropped. This also limits the indexes with which m_vertices is read further down.
        if (index != 0 && index != last)
            continue;
        if (!YXUndoObjectJsonReader::readIntVector(value, connectedKey(index), path))
            continue;
        // A path that no longer leads to a diagram object adds nothing to restored, so that end
        // comes out unconnected.
        if (auto* object = dynamic_cast<YXDiagramObject*>(diagram->obtainPropertyUndoObject(path)))
        {
            if (object != this)
                restored[index] = object;
        }
    }
    // The loop walks a copy because removeConnectedObjectFromMap changes the member map. Old
    // connections go before new ones are made, so an end that moves from one object to another is
    // released before it is taken again.
    const auto current = m_connectedObjectMap;
    for (const auto& [index, object] : current)
    {
        auto it = restored.find(index);
        if (it != restored.end() && it->second == object)
        {
            if (useCase == YXUndoCustomUseCase::ObjectState)
            {
                // The object records the end's point anew; the vertex stays as the snapshot has it.
                RJPoint point = m_vertices[static_cast<size_t>(index)];
                connectorPointMove(index, object, point);
            }
            // What remains in restored after this loop is just the ends still to be connected;
            // without the erase, a kept connection would be made a second time.
            restored.erase(it);
            continue;
        }
        object->connectorDisconnect(this, index);
        removeConnectedObjectFromMap(index);
        removeHighlightSrc(YXDiagramObjectHighlightMode::Connection, object);
    }
    RJDiagram* undoDiagram = obtainUndoDiagram();
    for (const auto& [index, object] : restored)
    {
        RJPoint point = m_vertices[static_cast<size_t>(index)];
        // The vertex is in the line's coordinates and the object expects its own, so the point
        // goes up to the undo diagram and down again into the object.
        if (undoDiagram)
            point = undoDiagram->translatePointToChild(translatePointToParent(point, undoDiagram), object);
        object->connectorConnect(this, index, point);
        addConnectedObjectToMap(object, index);
        connectedObjectHighlightChanged(object);
    }
    objectRectChanged();
}

bool YXDiagramLine::loadOldModelFileFromJson(IBLJsonValue* value)
{
    YXDiagramObject::loadOldModelFileFromJson(value);
    if (!value)
        return true;
    IBLJsonValue* label = value->findMember("label");
    // Font settings come from the label member if there is one, otherwise from the line's own
    // value. Visibility of the name is read from a label only.
    IBLJsonValue* textSource = label ? label : value;
    if (IBLJsonValue* fontColor = textSource->findMember("fontColor"))
    {
        // The older defaults (light and dark) mean "follow the theme".
        const RJColor color = obtainOldObjectColorInfo(fontColor, m_textProperty.textColor);
        const RJColor themeText = obtainDefaultColor(YXThemeColorType::Text);
        // A stored (51, 51, 51) takes the theme's text colour and sets the flag, while (255, 0, 0)
        // is normally kept and clears it. A colour that already equals the theme's changes neither
        // flag nor colour.
        if (color == RJColor(51, 51, 51, 1.0) || color == RJColor(204, 204, 204, 1.0))
        {
            markUsingThemeColor(YXProperty::ObjectFontColor, true);
            m_textProperty.textColor = themeText;
        }
        else if (color != themeText)
        {
            markUsingThemeColor(YXProperty::ObjectFontColor, false);
            m_textProperty.textColor = color;
        }
        textPropertyChanged();
    }
    int width = 0;
    if (value->getInt("lineWidth", width))
        m_lineWidth = clampLineWidth(static_cast<double>(width));
    readOldStyle(value, "dashStyle", kOldDashNames, m_dashStyle);
    readOldStyle(value, "capStyle", kOldCapNames, m_capStyle);
    readOldStyle(value, "joinStyle", kOldJoinNames, m_joinStyle);
    bool visible = m_showName;
    if (label && label->getBool("isVisible", visible))
        m_showName = visible;
    if (IBLJsonValue* list = value->findMember("vertices"); list && list->isArray())
    {
        std::vector<RJPoint> vertices;
        for (size_t i = 0; i < list->getSize(); ++i)
        {
            IBLJsonValue* element = list->getElement(i);
            // Elements that are not objects are skipped, and a missing coordinate counts as 0, so
            // an element with only x = 5 is read as (5, 0) before clamping.
            if (!element || !element->isObject())
                continue;
            vertices.push_back(clampReadPoint(RJPoint(element->getInt("x", 0), element->getInt("y", 0))));
        }
        assignVertices(vertices, false);
    }
    return true;
}

// Attaches one end and keeps the old end as an inner vertex. With (10, 10), (50, 10) and a start
// that is adjusted to (0, 10), the line becomes (0, 10), (10, 10), (50, 10). The line gains a
// vertex, so an index taken earlier for the last end no longer fits.
void YXDiagramLine::connectObjectForLoadOldModel(YXDiagramObject* object, int index)
{
    if (!object || index < 0 || static_cast<size_t>(index) >= m_vertices.size())
        return;
    // The new list is built in a copy and handed to assignVertices in one piece, after the object
    // has been connected.
    std::vector<RJPoint> copy = m_vertices;
    const RJPoint p = copy[static_cast<size_t>(index)];
    RJPoint q = m_convertPointToObjectCallback ? m_convertPointToObjectCallback(p, object) : p;
    object->connectorPointAdjust(this, index, q);
    if (m_convertPointFromObjectCallback)
        copy[static_cast<size_t>(index)] = m_convertPointFromObjectCallback(q, object);
    object->connectorConnect(this, index, q);
    connectedObjectConnect(object, index);
    // The old end point stays as a vertex next to the end.
    const bool isLast = index == obtainConnectorLastIndex();
    copy.insert(isLast ? copy.end() - 1 : copy.begin() + 1, p);
    assignVertices(copy, false);
}
