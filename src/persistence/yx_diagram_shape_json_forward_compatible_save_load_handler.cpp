/*
 * Saves and loads shapes and lines as JSON groups, one for each level of the class family: a
 * figure has "ShapeCommon", a curve has "LineCommon", "ArrowCommon" and "CurveCommon". The
 * collection builders go down the family by casts and register a lambda per level, which calls the
 * free writers and readers. Group readers that change a line's geometry run inside
 * readHoldingLayout, and onDone lays the line out once at the end. Connections are stored as
 * vertex index and UUID, and on load they wait in m_pendingConnectInfos.
 */
#include <libyx/persistence/yx_diagram_shape_json_forward_compatible_save_load_handler.h>

#include <iterator>
#include <map>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_string.h>
#include <rj/rj_enum.h>
#include <rj/rj_lock.h>
#include <rj/rj_position.h>

#include <libyx/foundation/yx_enum_map.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_curve.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/persistence/yx_json_forward_compatible_container.h>
#include <libyx/persistence/yx_json_forward_compatible_schema.h>
#include <libyx/persistence/yx_json_forward_compatible_text_attributes.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>
#include <libyx/persistence/yx_json_member_cursor.h>
#include <libyx/shapes/yx_diagram_shape_cloud.h>
#include <libyx/shapes/yx_diagram_shape_database.h>
#include <libyx/shapes/yx_diagram_shape_desktop.h>
#include <libyx/shapes/yx_diagram_shape_ellipse.h>
#include <libyx/shapes/yx_diagram_shape_laptop.h>
#include <libyx/shapes/yx_diagram_shape_mobile.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/shapes/yx_diagram_shape_server.h>
#include <libyx/shapes/yx_diagram_shape_trigger.h>
#include <libyx/shapes/yx_diagram_shape_user.h>
#include <libyx/foundation/yx_cached_cast.h>
#include <libyx/geometry/yx_number_bounds.h>

namespace
{
// The one block version that both builders accept.
constexpr const char* kVersion = "17.0.0000";
// The text attributes of a pictured shape's caption besides its theme-marked colour.
constexpr std::initializer_list<const char*> kCaptionAttributes = {"FontName", "FontSize", "FontIsBold",
                                                                   "FontIsItalic"};

// Maps the caption positions to their names for the writer and the reader. The static is built on
// first use, which C++ makes safe when several threads arrive together, and it is constant
// afterwards.
const RJEnum::RJEnumMap& positionMap()
{
    static const RJEnum::RJEnumMap map = []
    {
        // Held just while the shared names are copied. The guard ends with the lambda, and later
        // lookups use the constant copy without a lock.
        RJLockGuard lock;
        return RJEnum::RJEnumMap(rjPositionNames());
    }();
    return map;
}

// Done with a list kept per thread for the next record: emptied, and let go when a record made it large,
// so that one huge line does not hold its memory for the life of the thread.
template <typename T> void finishScratch(std::vector<T>& list)
{
    // Counted in elements, not bytes. A list reserved for 1000 points is over the limit, so it is
    // swapped with an empty temporary, which frees the memory at the end of the statement. At 256
    // or less, clear drops the elements and keeps the storage for the next record.
    constexpr size_t kKeptCapacity = 256;
    if (list.capacity() > kKeptCapacity)
        std::vector<T>().swap(list);
    else
        list.clear();
}

// Reads an enum member by name: only a string the map holds changes the field.
template <typename E> void readEnumMember(YXJsonMemberCursor& group, const char* key, E& field)
{
    // A missing member and one that is not a string leave the field as it was too, so callers can
    // pass a field that already holds its fallback.
    const IBLJsonValue* member = group.find(key);
    if (member && member->isString())
        yxFindEnumValue(member->asStringView(), field);
}

void readBoolMember(YXJsonMemberCursor& group, const char* key, bool& field)
{
    group.getBool(key, field);
}

// ---- Writers of the groups ----

void addShapeCommon(IBLJsonValue* value, YXDiagramShapeFigure* shape, IBHJsonDoubleConverter* converter)
{
    // Makes the value an object before members are appended to it. The members stand in the order
    // in which readShapeCommon looks them up, so a new one belongs at the same place in both
    // functions.
    value->setObject();
    yxAddEnumToJson_17_0_0000(value->appendMember("Style"), shape->m_shapeStyle, YXDiagramShapeStyle::Version1,
                              YXDiagramShapeStyle::Version3);
    value->appendMember("ShowName")->setBool(shape->m_showName);
    const RJTextProperty& text = shape->getTextProperty();
    yxAddTextAttributeToJson_17_0_0000(value->appendMember("FontName"), "FontName", text, converter);
    yxAddTextAttributeToJson_17_0_0000(value->appendMember("FontSize"), "FontSize", text, converter);
    // Written apart from the other font attributes because a figure's text colour carries a theme
    // mark, while the text attribute helper is given no such mark.
    addYXThemeColorToJson_17_0_0000(value->appendMember("FontColor"), text.textColor,
                                    shape->isUsingThemeColor(YXProperty::ObjectFontColor), converter);
    yxAddTextAttributeToJson_17_0_0000(value->appendMember("FontIsBold"), "FontIsBold", text, converter);
    yxAddTextAttributeToJson_17_0_0000(value->appendMember("FontIsItalic"), "FontIsItalic", text, converter);
    const RJPosition position = shape->m_namePosition;
    // Pairs with storeNamePosition on the load side, which turns any other position into Bottom,
    // so a loaded figure meets this condition.
    bhAssert(position == RJPosition::Top || position == RJPosition::Bottom || position == RJPosition::Center);
    value->appendMember("NamePosition")->setString(yxEnumNameView(positionMap(), static_cast<int>(position)));
    // The fill is stored without a theme mark, unlike the font and border colours, so the reader
    // has no mark to set for it.
    addRJColorToJson_17_0_0000(value->appendMember("Color"), shape->getColor(), converter);
    addYXThemeColorToJson_17_0_0000(value->appendMember("BorderColor"), shape->getBorderColor(),
                                    shape->isUsingThemeColor(YXProperty::ObjectBorderColor), converter);
    value->appendMember("ShowBorder")->setBool(shape->getShowBorder());
    value->appendMember("LineWidth")->setInt(shape->getBorderWidth());
}

// The connections arrive ready-made, because choosing them needs the handler's workspace and
// context. Their UUIDs are views into text held elsewhere, so the line and its connected objects
// must not change between the collecting and this call.
void addLineCommon(IBLJsonValue* value, YXDiagramLine* line, const std::vector<std::pair<int, std::string_view>>& infos,
                   IBHJsonDoubleConverter* converter)
{
    value->setObject();
    IBLJsonValue* vertices = value->appendMember("Vertices");
    vertices->setArray();
    // One element per vertex in the line's own order, so the place in the array is the vertex
    // number.
    for (const RJPoint& point : line->m_vertices)
        addRJPointToJson_17_0_0000(vertices->appendElement(), point);
    addYXThemeColorToJson_17_0_0000(value->appendMember("Color"), line->getColor(),
                                    line->isUsingThemeColor(YXProperty::ObjectColor), converter);
    // Cut toward zero: the format keeps whole widths.
    value->appendMember("LineWidth")->setInt(static_cast<int>(line->m_lineWidth));
    value->appendMember("BeginOffset")->setInt(line->m_beginOffset);
    value->appendMember("EndOffset")->setInt(line->m_endOffset);
    yxAddEnumToJson_17_0_0000(value->appendMember("CapStyle"), line->m_capStyle, YXLineCapStyle::Butt,
                              YXLineCapStyle::Square);
    yxAddEnumToJson_17_0_0000(value->appendMember("DashStyle"), line->m_dashStyle, YXLineDashStyle::None,
                              YXLineDashStyle::Dot);
    yxAddEnumToJson_17_0_0000(value->appendMember("JoinStyle"), line->m_joinStyle, YXLineJoinStyle::Miter,
                              YXLineJoinStyle::Bevel);
    value->appendMember("AsConnector")->setBool(line->m_asConnector);
    value->appendMember("ShowName")->setBool(line->m_showName);
    yxAddEnumToJson_17_0_0000(value->appendMember("NamePosition"), line->m_namePosition, YXLineNamePosition::Begin,
                              YXLineNamePosition::End);
    IBLJsonValue* connections = value->appendMember("ConnectInfos");
    // Set even when there are no connections, so the member is then an empty array and not absent.
    connections->setArray();
    for (const auto& [index, uuid] : infos)
    {
        IBLJsonValue* info = connections->appendElement();
        info->setObject();
        info->appendMember("Index")->setInt(index);
        info->appendMember("RefUUID")->setString(uuid);
    }
}

void addArrowCommon(IBLJsonValue* value, YXDiagramArrow* arrow)
{
    value->setObject();
    // The arrow keeps its styles as plain numbers; the cast gives the helper an enum value whose
    // name it can write. readArrowCommon makes the opposite cast.
    yxAddEnumToJson_17_0_0000(value->appendMember("BeginStyle"), static_cast<YXArrowStyle>(arrow->m_beginStyle),
                              YXArrowStyle::None, YXArrowStyle::Oval);
    yxAddEnumToJson_17_0_0000(value->appendMember("EndStyle"), static_cast<YXArrowStyle>(arrow->m_endStyle),
                              YXArrowStyle::None, YXArrowStyle::Oval);
}

// Holds how the path is formed, while its vertices are in "LineCommon". That is why the path is
// refreshed on load once this group has been read.
void addConnectorCommon(IBLJsonValue* value, YXDiagramConnector* connector)
{
    value->setObject();
    yxAddEnumToJson_17_0_0000(value->appendMember("Type"), connector->m_connectorType, YXConnectorType::Elbow,
                              YXConnectorType::Curved);
    yxAddEnumToJson_17_0_0000(value->appendMember("VertexMode"), connector->m_vertexMode,
                              YXConnectorVertexMode::AutoArrange, YXConnectorVertexMode::FixControl);
    // A connector keeps Unknown until its first segment is decided; the name is written as it is (the
    // reader never takes "Unknown" over a decided axis), so no value an object can hold ends a save.
    yxAddEnumToJson_17_0_0000(value->appendMember("StartAxis"), connector->m_startAxis, YXAxis::Unknown,
                              YXAxis::Horizontal);
}

// The curve's type as its number (the type has no name strings). Older readers keep the group as an
// unknown one; without it a saved B-spline would load as a Catmull-Rom curve.
void addCurveCommon(IBLJsonValue* value, YXDiagramCurve* curve)
{
    value->setObject();
    value->appendMember("CurveType")->setInt(curve->m_curveType);
}

// ---- Readers of the groups ----

void readShapeCommon(const IBLJsonValue* value, YXDiagramShapeFigure* shape, IBHJsonDoubleConverter* converter)
{
    // A value of another kind leaves the figure untouched, and the calling lambda still returns
    // true.
    if (!value->isObject())
        return;
    // Found in the order the writer puts them, applied in the order the object wants them.
    YXJsonMemberCursor members(value);
    // All lookups come first, because the writer's order and the order of applying differ. A
    // member that is not found gives a null pointer, which is tested before use in the steps for
    // style, position, colours and border.
    const IBLJsonValue* styleMember = members.find("Style");
    const IBLJsonValue* showName = members.find("ShowName");
    const IBLJsonValue* fontName = members.find("FontName");
    const IBLJsonValue* fontSize = members.find("FontSize");
    const IBLJsonValue* fontColor = members.find("FontColor");
    const IBLJsonValue* fontIsBold = members.find("FontIsBold");
    const IBLJsonValue* fontIsItalic = members.find("FontIsItalic");
    const IBLJsonValue* position = members.find("NamePosition");
    const IBLJsonValue* color = members.find("Color");
    const IBLJsonValue* border = members.find("BorderColor");
    const IBLJsonValue* showBorderMember = members.find("ShowBorder");
    const IBLJsonValue* lineWidth = members.find("LineWidth");

    // Starts as the present style, so when the name is missing or unknown the figure's own style
    // goes through mapShapeStyle again.
    YXDiagramShapeStyle style = shape->m_shapeStyle;
    if (styleMember && styleMember->isString())
        yxFindEnumValue(styleMember->asStringView(), style);
    // Figures with drawing variants keep only the styles they draw.
    shape->m_shapeStyle = shape->mapShapeStyle(static_cast<int>(style));
    if (showName && showName->isBool())
        shape->m_showName = showName->asBool();
    if (position)
    {
        // A present but unusable position is not ignored like other bad members: it becomes
        // Bottom. The number is set again after a failed lookup, so the result does not depend on
        // what the lookup left in it. An absent member keeps the present position.
        int number = static_cast<int>(RJPosition::Bottom);
        if (!position->isString() || !yxFindEnumNumber(positionMap(), position->asStringView(), number))
            number = static_cast<int>(RJPosition::Bottom);
        // Top, Bottom and Center are kept, any other position is Bottom. The caption is laid out when the
        // object takes its entry's name: every object read is named so before it is placed, and nothing
        // reads the caption before.
        shape->storeNamePosition(static_cast<RJPosition>(number));
    }
    // The attributes are gathered in this copy and given to the figure in one setTextProperty
    // call, so attributes that are not in the file keep their values.
    RJTextProperty text = shape->getTextProperty();
    // Must stand in the order of kCaptionAttributes, since both are read with the same index:
    // entry 1 is the font size in each. The static_assert notices a different count but not a
    // different order.
    const IBLJsonValue* caption[] = {fontName, fontSize, fontIsBold, fontIsItalic};
    static_assert(std::size(caption) == kCaptionAttributes.size());
    for (size_t i = 0; i < kCaptionAttributes.size(); ++i)
    {
        const char* key = kCaptionAttributes.begin()[i];
        yxObtainTextAttributeFromJson_17_0_0000(caption[i], key, text, converter);
    }
    if (fontColor)
    {
        bool usingTheme = false;
        // The colour joins the gathered text attributes and is set with them. The mark is set
        // after the text property, so the state from the file is the one that remains.
        text.textColor = obtainYXThemeColorFromJson_17_0_0000(fontColor, usingTheme, converter);
        shape->setTextProperty(text);
        shape->markUsingThemeColor(YXProperty::ObjectFontColor, usingTheme);
    }
    else
        shape->setTextProperty(text);
    if (color)
        shape->setColor(obtainRJColorFromJson_17_0_0000(color, converter));
    if (border)
    {
        bool usingTheme = false;
        shape->setBorderColor(obtainYXThemeColorFromJson_17_0_0000(border, usingTheme, converter));
        shape->markUsingThemeColor(YXProperty::ObjectBorderColor, usingTheme);
    }
    if (showBorderMember && showBorderMember->isBool())
        shape->setShowBorder(showBorderMember->asBool());
    // The 64-bit number passes through yx_bounds::lineWidth as a double before it is narrowed, so
    // a value such as 5000000000 is not cast straight to int.
    if (lineWidth && lineWidth->isInt64())
        shape->setBorderWidthValue(
            static_cast<int>(yx_bounds::lineWidth(static_cast<double>(lineWidth->asInt64()))));
}

// Called through readHoldingLayout, so layout work that the setters ask for can be put off until
// onDone. Apart from the vertices, which are found first and applied late, the members are handled
// in the order addLineCommon writes them.
void readLineCommon(const IBLJsonValue* value, YXDiagramLine* line, IBHJsonDoubleConverter* converter)
{
    if (!value->isObject())
        return;
    // The writer puts the vertices first; they are applied after the width, offsets and styles.
    YXJsonMemberCursor members(value);
    const IBLJsonValue* vertices = members.find("Vertices");
    if (const IBLJsonValue* color = members.find("Color"))
    {
        bool usingTheme = false;
        line->setColor(obtainYXThemeColorFromJson_17_0_0000(color, usingTheme, converter));
        line->markUsingThemeColor(YXProperty::ObjectColor, usingTheme);
    }
    // The file holds whole widths: a line of width 2.75 is written as 2 and comes back as 2.0,
    // after clampLineWidth. Without a readable number the line keeps its width.
    int width = 0;
    if (members.getInt("LineWidth", width))
        line->m_lineWidth = YXDiagramLine::clampLineWidth(static_cast<double>(width));
    members.getInt("BeginOffset", line->m_beginOffset);
    members.getInt("EndOffset", line->m_endOffset);
    readEnumMember(members, "CapStyle", line->m_capStyle);
    readEnumMember(members, "DashStyle", line->m_dashStyle);
    readEnumMember(members, "JoinStyle", line->m_joinStyle);
    readBoolMember(members, "AsConnector", line->m_asConnector);
    readBoolMember(members, "ShowName", line->m_showName);
    if (vertices && vertices->isArray())
    {
        // After the width, offsets and styles: the vertices lay the line out (hit bands, repaint margins).
        // The line copies the points: one list serves every line read on this thread.
        thread_local std::vector<RJPoint> points;
        // Emptied here as well as after use, so points left by a read that ended early cannot join
        // this line. Since the thread shares the list, nothing called while it is being filled may
        // read another line.
        points.clear();
        points.reserve(vertices->getSize());
        // Pushes one point per element without skipping any, so the numbering of the vertices
        // stays that of the file. Each point goes through clampReadPoint before the line sees it.
        for (size_t index = 0; index < vertices->getSize(); ++index)
            points.push_back(YXDiagramLine::clampReadPoint(obtainRJPointFromJson_17_0_0000(vertices->getElement(index))));
        // Fewer than two points leave the vertices as they are.
        line->assignVertices(points, false);
        finishScratch(points);
    }
    // Stored without laying the name box out: the line lays it out again when it takes its entry's name,
    // which every line read does before it is placed.
    if (const IBLJsonValue* member = members.find("NamePosition"); member && member->isString())
        yxFindEnumValue(member->asStringView(), line->m_namePosition);
    // The entries are put in the pending map and not turned into connections here. If the line is
    // saved before they are resolved, collectConnectorInfosToSave writes them out again.
    const IBLJsonValue* infos = members.find("ConnectInfos");
    if (infos && infos->isArray())
    {
        for (size_t index = 0; index < infos->getSize(); ++index)
        {
            const IBLJsonValue* info = infos->getElement(index);
            int vertex = 0;
            YXJsonMemberCursor entry(info);
            // An entry without a usable index is passed over and the rest are still read.
            if (!entry.getInt("Index", vertex))
                continue;
            // A later entry of one index wins; the text is copied once, straight into the map.
            if (const IBLJsonValue* uuid = entry.find("RefUUID"); uuid && uuid->isString())
                line->m_pendingConnectInfos[vertex].assign(uuid->asStringView());
        }
    }
}

void readArrowCommon(const IBLJsonValue* value, YXDiagramArrow* arrow)
{
    if (!value->isObject())
        return;
    YXJsonMemberCursor members(value);
    // The local values start as the present styles, so a name that is missing or unknown writes
    // the same number back below.
    auto begin = static_cast<YXArrowStyle>(arrow->m_beginStyle);
    auto end = static_cast<YXArrowStyle>(arrow->m_endStyle);
    readEnumMember(members, "BeginStyle", begin);
    readEnumMember(members, "EndStyle", end);
    arrow->m_beginStyle = static_cast<int>(begin);
    arrow->m_endStyle = static_cast<int>(end);
}

// Needs the path to be refreshed afterwards, which the calling lambda does: this function sets the
// fields alone.
void readConnectorCommon(const IBLJsonValue* value, YXDiagramConnector* connector)
{
    if (!value->isObject())
        return;
    YXJsonMemberCursor members(value);
    readEnumMember(members, "Type", connector->m_connectorType);
    readEnumMember(members, "VertexMode", connector->m_vertexMode);
    // "Unknown" would undo a decided axis: refused, the axis stays.
    YXAxis axis = connector->m_startAxis;
    readEnumMember(members, "StartAxis", axis);
    // With a decided Horizontal and "Unknown" in the file, the test fails and Horizontal stays. If
    // the member is missing, the local still holds the present axis and assigning it changes
    // nothing.
    if (axis != YXAxis::Unknown)
        connector->m_startAxis = axis;
}

void readCurveCommon(const IBLJsonValue* value, YXDiagramCurve* curve)
{
    // Starts as the present type; a value that is not an object or has no readable number ends the
    // function before anything is changed.
    int type = curve->m_curveType;
    if (!value->isObject() || !value->getInt("CurveType", type))
        return;
    // Only the two conversions; any other number keeps the type.
    if (type != static_cast<int>(YXCurveType::CatmullRom) && type != static_cast<int>(YXCurveType::BSpline))
        return;
    curve->m_curveType = type;
    // Neither the vertices nor the width changed here, but the same handler is run so that the
    // curve takes account of its type. It runs even if the number read equals the old one.
    curve->handleVerticesOrLineWidthChanged();
}

// The flags that relations and view relations share.
template <typename Relation> void readRelationFlags(const IBLJsonValue* value, Relation* relation)
{
    // Both callers test that the value is an object before they come here.
    YXJsonMemberCursor members(value);
    readBoolMember(members, "OldVersion", relation->m_oldVersion);
    // Visibility goes through its setter, while the flag above is a plain field. The setter is
    // called just when the file holds a usable value.
    bool visible = relation->getVisible();
    if (members.getBool("Visible", visible))
        relation->setVisible(visible);
}

// A bound model object supplies its current UUID. Without one, the UUID that came from the file is
// returned, so a relation whose object was not found keeps its reference through another save.
std::string relationModelUUID(YXDiagramRelation* relation)
{
    if (relation->m_referencingModelObject)
        return relation->m_referencingModelObject->modelObjectObtainUUID();
    return relation->m_refUUID;
}
} // namespace

// ---- Save handler ----

std::string YXDiagramShapeJsonForwardCompatibleSaveHandler::obtainTypeID()
{
    if (!m_object)
        return std::string();
    // The range test relies on the shape and line types lying together in the enumeration, from
    // Line to Mobile. A new type has to be placed between these two to get the shared identifier.
    const YXDiagramObjectType type = m_object->getObjectType();
    // The shared identifier of a child record is this one for every shape and line type.
    if (type >= YXDiagramObjectType::Line && type <= YXDiagramObjectType::Mobile)
        return yxObtainChildRecordTypeID(type);
    // For types outside the range, the identifier is built from the type's name in the same
    // pattern as "YXDiagramShape_Line".
    return "YXDiagramShape_" + yxObtainEnumName(type);
}

const std::string& YXDiagramShapeJsonForwardCompatibleSaveHandler::obtainJsonSchema()
{
    return yxObtainShapeJsonSchema();
}

std::vector<std::string> YXDiagramShapeJsonForwardCompatibleSaveHandler::obtainReusableJsonSchemas()
{
    return yxObtainShapeReusableJsonSchemas();
}

// Returns the list by value for callers without a list to reuse. The views in it still point to
// text held by the line and its connected objects, so the result must be used before those change.
std::vector<std::pair<int, std::string_view>>
YXDiagramShapeJsonForwardCompatibleSaveHandler::obtainConnectorInfosToSave(YXDiagramLine* line)
{
    std::vector<std::pair<int, std::string_view>> infos;
    collectConnectorInfosToSave(line, infos);
    return infos;
}

// Fills the list from three sources: live connections, references that an earlier load could not
// resolve, and references still waiting for a load to complete. The last two are merged by index,
// so that saving does not lose a connection whose object is not there.
void YXDiagramShapeJsonForwardCompatibleSaveHandler::collectConnectorInfosToSave(
    YXDiagramLine* line, std::vector<std::pair<int, std::string_view>>& infos)
{
    // Done before the null test, so a reused list does not keep the entries of the previous line.
    infos.clear();
    if (!line)
        return;
    // Read in place: a copy of the connections would cost an allocation per line saved.
    const YXDiagramLine::ConnectionMap& connected = line->m_connectedObjectMap;
    const std::map<int, std::string>& unresolved = line->m_unresolvedConnectInfos;
    const YXDiagramLine::PendingConnectInfos& pending = line->m_pendingConnectInfos;
    // An upper bound for a single allocation. Objects left out of the save and indices found in
    // both reference maps make the result shorter.
    infos.reserve(connected.size() + unresolved.size() + pending.size());
    for (const auto& [index, object] : connected)
    {
        // A connection to an object that is not part of this save is dropped, so the file does not
        // name an object it leaves out.
        if (object && yxShouldSaveDiagramObject(m_workspace, m_context, object))
            infos.emplace_back(index, object->getObjectUUID());
    }
    // References the last load did not resolve, and those of a load not completed yet, travel on as
    // they came: both by index, an unresolved one before a pending one of the same index.
    auto u = unresolved.begin();
    auto p = pending.begin();
    // The merge needs both maps to run in rising index order. With unresolved 1:X and 3:Y and
    // pending 1:Z and 2:W, it adds 1:X, 2:W and 3:Y; Z is dropped because X holds the same index.
    while (u != unresolved.end() || p != pending.end())
    {
        if (p == pending.end() || (u != unresolved.end() && u->first <= p->first))
        {
            // Steps over the pending entry of the same index, which would otherwise be added on
            // the next turn.
            if (p != pending.end() && p->first == u->first)
                ++p;
            infos.emplace_back(u->first, u->second);
            ++u;
        }
        else
        {
            infos.emplace_back(p->first, p->second);
            ++p;
        }
    }
}

// Registers a group for each class level the object has and returns as soon as a level is missing.
// An object that is neither a figure nor a line gets an empty collection.
BKPropertyHandlerCollection*
YXDiagramShapeJsonForwardCompatibleSaveHandler::obtainSavePropertyHandlerCollection(const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, kVersion));
    auto* collection = new BKPropertyHandlerCollection;
    IBHJsonDoubleConverter* converter = m_converter;
    if (auto* shape = yxCachedCast<YXDiagramShapeFigure>(m_object))
        collection->addSavePropertyHandler("ShapeCommon", [shape, converter](IBLJsonValue* value)
                                           { addShapeCommon(value, shape, converter); });
    // The rest of the line family derives from the line: a figure is spared their casts.
    auto* line = yxCachedCast<YXDiagramLine>(m_object);
    // A figure leaves here with "ShapeCommon" as its one group.
    if (!line)
        return collection;
    // Two pointers, held without an allocation: the converter is the handler's own.
    collection->addSavePropertyHandler("LineCommon",
                                       [this, line](IBLJsonValue* value)
                                       {
                                           // One list per thread serves every line written: no allocation
                                           // per line. It is emptied before the writer returns.
                                           thread_local std::vector<std::pair<int, std::string_view>> infos;
                                           // Collected when the writer runs and not when the
                                           // collection is built, so the views are fresh and the
                                           // shared list holds this line's entries.
                                           collectConnectorInfosToSave(line, infos);
                                           addLineCommon(value, line, infos, m_converter);
                                           finishScratch(infos);
                                       });
    // A plain line ends after this cast with "LineCommon" alone; the groups below are for arrows
    // and the classes derived from them.
    auto* arrow = yxCachedCast<YXDiagramArrow>(line);
    if (!arrow)
        return collection;
    collection->addSavePropertyHandler("ArrowCommon",
                                       [arrow](IBLJsonValue* value) { addArrowCommon(value, arrow); });
    if (auto* curve = yxCachedCast<YXDiagramCurve>(arrow))
        collection->addSavePropertyHandler("CurveCommon",
                                           [curve](IBLJsonValue* value) { addCurveCommon(value, curve); });
    if (auto* connector = yxCachedCast<YXDiagramConnector>(arrow))
        collection->addSavePropertyHandler("ConnectorCommon", [connector](IBLJsonValue* value)
                                           { addConnectorCommon(value, connector); });
    if (auto* relation = yxCachedCast<YXDiagramRelation>(m_object))
        collection->addSavePropertyHandler("RelationCommon",
                                           [relation](IBLJsonValue* value)
                                           {
                                               value->setObject();
                                               value->appendMember("OldVersion")->setBool(relation->m_oldVersion);
                                               value->appendMember("Visible")->setBool(relation->getVisible());
                                               // Stored beside the two flags so that the relation
                                               // can find its model object again after a load.
                                               value->appendMember("RefUUID")->setString(relationModelUUID(relation));
                                           });
    if (auto* relation = yxCachedCast<YXDiagramViewRelation>(m_object))
        collection->addSavePropertyHandler("ViewRelationCommon",
                                           [relation](IBLJsonValue* value)
                                           {
                                               // The same two flags as for a relation, but without
                                               // a "RefUUID".
                                               value->setObject();
                                               value->appendMember("OldVersion")->setBool(relation->m_oldVersion);
                                               value->appendMember("Visible")->setBool(relation->getVisible());
                                           });
    return collection;
}

// ---- Load handler ----

YXDiagramShapeJsonForwardCompatibleLoadHandler::YXDiagramShapeJsonForwardCompatibleLoadHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object,
    YXJsonForwardCompatibleHandlerType type)
    : YXLeafObjectJsonForwardCompatibleLoadHandler(workspace, context, object), m_type(type)
{
}

const std::string& YXDiagramShapeJsonForwardCompatibleLoadHandler::obtainJsonSchema()
{
    return yxObtainShapeJsonSchema();
}

std::vector<std::string> YXDiagramShapeJsonForwardCompatibleLoadHandler::obtainReusableJsonSchemas()
{
    return yxObtainShapeReusableJsonSchemas();
}

// The kind given to the constructor selects the class. The object is returned with default values,
// and the group readers fill it afterwards.
IBKJsonForwardCompatible* YXDiagramShapeJsonForwardCompatibleLoadHandler::createObject()
{
    using Type = YXJsonForwardCompatibleHandlerType;
    YXDiagramObject* object = nullptr;
    switch (m_type)
    {
    case Type::ShapeLine: object = new YXDiagramLine(); break;
    case Type::ShapeArrow: object = new YXDiagramArrow(); break;
    case Type::ShapeCurve: object = new YXDiagramCurve(); break;
    // "Type" then makes it elbow or curved.
    case Type::ShapeConnector:
        object = new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode);
        break;
    case Type::ShapeRelation: object = new YXDiagramRelation(); break;
    case Type::ShapeViewRelation: object = new YXDiagramViewRelation(); break;
    // The woman form until "Style" is read.
    case Type::ShapeUser: object = new YXDiagramShapeUser(YXDiagramShapeUser::kWomanCode); break;
    case Type::ShapeCloud: object = new YXDiagramShapeCloud(); break;
    case Type::ShapeServer: object = new YXDiagramShapeServer(); break;
    case Type::ShapeMobile: object = new YXDiagramShapeMobile(); break;
    case Type::ShapeLaptop: object = new YXDiagramShapeLaptop(); break;
    case Type::ShapeTrigger: object = new YXDiagramShapeTrigger(); break;
    case Type::ShapeEllipse: object = new YXDiagramShapeEllipse(); break;
    case Type::ShapeDesktop: object = new YXDiagramShapeDesktop(); break;
    case Type::ShapeDatabase: object = new YXDiagramShapeDatabase(); break;
    case Type::ShapeRectangle: object = new YXDiagramShapeRectangle(); break;
    // Kinds that have their own handler, such as the model object boxes, have no case here and end
    // in the assertion.
    default:
        bhAssert(false);
        return nullptr;
    }
    return static_cast<BKJsonForwardCompatible*>(object);
}

BKPropertyHandlerCollection* YXDiagramShapeJsonForwardCompatibleLoadHandler::obtainLoadPropertyHandlerCollection(
    IBKJsonForwardCompatible* object, const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, kVersion));
    // Brings the interface pointer to the common diagram class once; the casts below start from
    // there. The assertion rejects an object of another family.
    auto* target = yxCachedCast<YXDiagramObject>(object);
    bhAssert(target);
    IBHJsonDoubleConverter* converter = m_converter;
    auto* collection = new BKPropertyHandlerCollection;
    // A reader only for the groups of the object's own class levels, as the writers: the group of another
    // class finds no reader, which reads nothing, as a reader of a class the object lacks would.
    if (auto* shape = yxCachedCast<YXDiagramShapeFigure>(target))
        collection->addLoadPropertyHandler("ShapeCommon",
                                           [shape, converter](IBLJsonValue* value)
                                           {
                                               readShapeCommon(value, shape, converter);
                                               return true;
                                           });
    auto* line = yxCachedCast<YXDiagramLine>(target);
    if (!line)
        return collection;
    collection->addLoadPropertyHandler("LineCommon",
                                       [this, line, converter](IBLJsonValue* value)
                                       {
                                           // The inner lambda captures by reference, which works
                                           // because readHoldingLayout runs it before it returns.
                                           readHoldingLayout(line, [&] { readLineCommon(value, line, converter); });
                                           return true;
                                       });
    auto* arrow = yxCachedCast<YXDiagramArrow>(line);
    if (!arrow)
        return collection;
    collection->addLoadPropertyHandler("ArrowCommon",
                                       [arrow](IBLJsonValue* value)
                                       {
                                           // Not held like the other line groups: the reader sets
                                           // two style fields and calls nothing that lays the line
                                           // out.
                                           readArrowCommon(value, arrow);
                                           return true;
                                       });
    if (auto* curve = yxCachedCast<YXDiagramCurve>(arrow))
        collection->addLoadPropertyHandler("CurveCommon",
                                           [this, curve](IBLJsonValue* value)
                                           {
                                               readHoldingLayout(curve, [&] { readCurveCommon(value, curve); });
                                               return true;
                                           });
    auto* connector = yxCachedCast<YXDiagramConnector>(arrow);
    // Plain arrows and curves end here.
    if (!connector)
        return collection;
    collection->addLoadPropertyHandler("ConnectorCommon",
                                       [this, connector](IBLJsonValue* value)
                                       {
                                           readHoldingLayout(connector,
                                                             [&]
                                                             {
                                                                 readConnectorCommon(value, connector);
                                                                 // The vertices were read before the axis:
                                                                 // the path again.
                                                                 connector->refreshConnectorInfo();
                                                             });
                                           return true;
                                       });
    // Both relation kinds are connectors.
    if (auto* relation = yxCachedCast<YXDiagramRelation>(connector))
        collection->addLoadPropertyHandler("RelationCommon",
                                           [this, relation](IBLJsonValue* value)
                                           {
                                               readHoldingLayout(relation,
                                                                 [&]
                                                                 {
                                                                     if (value->isObject())
                                                                     {
                                                                         readRelationFlags(value, relation);
                                                                         // Kept as text until the relation is bound;
                                                                         // relationModelUUID returns it in the meantime.
                                                                         value->getString("RefUUID",
                                                                                          relation->m_refUUID);
                                                                     }
                                                                     // Stands outside the object test, so the path is
                                                                     // refreshed even when the group held nothing usable.
                                                                     relation->refreshConnectorInfo();
                                                                 });
                                               return true;
                                           });
    if (auto* relation = yxCachedCast<YXDiagramViewRelation>(connector))
        collection->addLoadPropertyHandler("ViewRelationCommon",
                                           [this, relation](IBLJsonValue* value)
                                           {
                                               readHoldingLayout(relation,
                                                                 [&]
                                                                 {
                                                                     if (value->isObject())
                                                                         readRelationFlags(value, relation);
                                                                     relation->refreshConnectorInfo();
                                                                 });
                                               return true;
                                           });
    return collection;
}

// Runs one group's reader while the line's layout is held, and notes in m_lineLayoutLeft whether
// layout work remained at the release. Hold and release belong together around a single reader, so
// a new group that changes geometry should go through here too.
void YXDiagramShapeJsonForwardCompatibleLoadHandler::readHoldingLayout(YXDiagramLine* line,
                                                                       const std::function<void()>& read)
{
    YXDiagramLine::holdLayoutForPaint(line);
    read();
    // The release stands to the left of the operator so that it runs each time. The other way
    // round, a flag already true from an earlier group would skip the call and leave the hold in
    // place.
    m_lineLayoutLeft = YXDiagramLine::releaseLayoutForPaint() || m_lineLayoutLeft;
}

// Does the layout that the groups put off. A relation reads "LineCommon", "ConnectorCommon" and
// "RelationCommon" under a hold, so up to three layouts become one. Figures do not set the flag
// and return at once.
void YXDiagramShapeJsonForwardCompatibleLoadHandler::onDone(IBKJsonForwardCompatible* object,
                                                            const BHJsonForwardCompatibleChildren&)
{
    // What each group's setRect did, once, on the line as the last group left it.
    if (!m_lineLayoutLeft)
        return;
    // Cleared before the work, so a second call without another read does nothing.
    m_lineLayoutLeft = false;
    if (auto* line = yxCachedCast<YXDiagramLine>(object))
    {
        // Comes after the last group, so the layout sees the final vertices, width, curve type and
        // axis together.
        line->layoutForPaint();
        line->setRequireToVerifyLayout(true);
    }
}

// Writes a point as an object of two whole numbers: (10, 20) becomes X 10 and Y 20. The value
// passed in is turned into an object, so it should be a fresh element or member.
void addRJPointToJson_17_0_0000(IBLJsonValue* value, RJPoint point)
{
    value->setObject();
    value->appendMember("X")->setInt(point.x);
    value->appendMember("Y")->setInt(point.y);
}

// Looks up the coordinates in the order the writer appends them. A point is returned in any case,
// which lets readLineCommon push one for each array element.
RJPoint obtainRJPointFromJson_17_0_0000(const IBLJsonValue* value)
{
    RJPoint point;
    YXJsonMemberCursor members(value);
    members.getInt("X", point.x);
    members.getInt("Y", point.y);
    return point;
}
