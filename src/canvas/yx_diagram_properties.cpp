// The diagram as a property owner (its own settings as typed properties, with their effects), the
// property panel's view of the selection, the selection-wide model edits handed to the host, and the
// diagram's object-state undo snapshot.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/printing/yx_diagram_print_state.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/iyx_diagram_delegate.h>
#include <rj/rj_localize.h>

#include <libyx/canvas/yx_diagram_page_limits.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>

#include <map>

namespace
{
// A range test, so the debug properties have to stay consecutive in the enum, with the first and
// fifth at the ends.
bool isDebugProperty(YXProperty property)
{
    return property >= YXProperty::DebugProperty1 && property <= YXProperty::DebugProperty5;
}

// Gives the position in m_debugProperties, 0 for the first debug property. Call it only after
// isDebugProperty has said yes, as the result is not checked here.
int debugIndex(YXProperty property)
{
    return static_cast<int>(property) - static_cast<int>(YXProperty::DebugProperty1);
}

// Also a range test: a new notation counts as known only if its value lies between Default and
// Classic.
bool isKnownNotation(int value)
{
    return value >= static_cast<int>(YXDiagramNotation::Default) &&
           value <= static_cast<int>(YXDiagramNotation::Classic);
}

bool isKnownPaperType(int value)
{
    return value >= static_cast<int>(YXDiagramPaperType::A5_Landscape) &&
           value <= static_cast<int>(YXDiagramPaperType::Custom);
}

// The object at an index path below the diagram (the path the snapshot wrote). Unlike the property
// path lookup it never asserts: a stale or damaged path simply names no object.
YXDiagramObject* objectAtIndexPath(const std::vector<YXDiagramObject*>& topLevel, const std::vector<int>& path)
{
    // Stays null for an empty path, so such a path names no object rather than the diagram itself.
    YXDiagramObject* object = nullptr;
    for (size_t level = 0; level < path.size(); ++level)
    {
        const int index = path[level];
        // Level 0 indexes the diagram's own list, each deeper level the children of the object
        // just found. The path {2, 0} means the third top-level object and then its first list
        // child. The null test at the end of each round is what makes the access through object
        // valid in the next.
        const size_t count = level == 0 ? topLevel.size() : object->obtainObjectListChildrenCount();
        if (index < 0 || static_cast<size_t>(index) >= count)
            return nullptr;
        object = level == 0 ? topLevel[static_cast<size_t>(index)]
                            : object->obtainObjectListChild(static_cast<size_t>(index));
        if (!object)
            return nullptr;
    }
    return object;
}
} // namespace

// ---- Property hooks ----

YXPropertyType YXDiagram::obtainPropertyType(YXProperty property)
{
    // The type given here has to agree with the getter and setter pair that handles the property:
    // one listed as Int needs its case in the two Int hooks, and likewise for Bool and String.
    // Properties the diagram does not know go to the base class, here and in the hooks below.
    switch (property)
    {
    case YXProperty::DiagramNotation:
    case YXProperty::DiagramPaperType:
    case YXProperty::DiagramPaperWidth:
    case YXProperty::DiagramPaperHeight:
    case YXProperty::DiagramPagesWidth:
    case YXProperty::DiagramPagesHeight:
    case YXProperty::DiagramDatabaseObjectFontSize:
        return YXPropertyType::Int;
    case YXProperty::DiagramDatabaseObjectFontName:
        return YXPropertyType::String;
    case YXProperty::DiagramBlackAndWhite:
    case YXProperty::DiagramShowDatabaseObjectComments:
    case YXProperty::DiagramShowTableFieldComments:
    case YXProperty::DiagramShowTableFieldNotNull:
    case YXProperty::DiagramShowTableIcons:
    case YXProperty::DiagramShowDatabaseNames:
    case YXProperty::DiagramShowTableSubfields:
        return YXPropertyType::Bool;
    default:
        if (isDebugProperty(property))
            return YXPropertyType::Int;
        return YXPropertyUndoObject::obtainPropertyType(property);
    }
}

std::string YXDiagram::getPropertyValueStringInternal(YXProperty property)
{
    if (property == YXProperty::DiagramDatabaseObjectFontName)
        return m_setting->m_databaseObjectFontName;
    return YXPropertyUndoObject::getPropertyValueStringInternal(property);
}

int YXDiagram::getPropertyValueIntInternal(YXProperty property)
{
    // Paper and page values live in the print state, notation and font size in the settings. Enum
    // values are returned as their plain numbers, the same form the setter takes back.
    switch (property)
    {
    case YXProperty::DiagramNotation:
        return static_cast<int>(m_setting->m_notation);
    case YXProperty::DiagramPaperType:
        return static_cast<int>(m_print->paperType());
    case YXProperty::DiagramPaperWidth:
        return m_print->paperSize().width;
    case YXProperty::DiagramPaperHeight:
        return m_print->paperSize().height;
    case YXProperty::DiagramPagesWidth:
        return m_print->pagesSize().width;
    case YXProperty::DiagramPagesHeight:
        return m_print->pagesSize().height;
    case YXProperty::DiagramDatabaseObjectFontSize:
        return m_setting->m_databaseObjectFontSize;
    default:
        // The debug values are a range and not single cases, so they are tested here before the
        // base class is asked.
        if (isDebugProperty(property))
            return m_debugProperties[debugIndex(property)];
        return YXPropertyUndoObject::getPropertyValueIntInternal(property);
    }
}

bool YXDiagram::getPropertyValueBoolInternal(YXProperty property)
{
    switch (property)
    {
    case YXProperty::DiagramBlackAndWhite:
        return m_setting->m_isBlackWhite;
    case YXProperty::DiagramShowDatabaseObjectComments:
        return m_setting->m_showDatabaseObjectComments;
    case YXProperty::DiagramShowTableFieldComments:
        return m_setting->m_showTableFieldComments;
    case YXProperty::DiagramShowTableFieldNotNull:
        return m_setting->m_showTableFieldNotNull;
    case YXProperty::DiagramShowTableIcons:
        return m_setting->m_showTableIcons;
    case YXProperty::DiagramShowDatabaseNames:
        return m_setting->m_showDatabaseName;
    case YXProperty::DiagramShowTableSubfields:
        return m_setting->m_showTableSubfields;
    default:
        return YXPropertyUndoObject::getPropertyValueBoolInternal(property);
    }
}

void YXDiagram::setPropertyValueStringInternal(YXProperty property, const std::string& value)
{
    if (property != YXProperty::DiagramDatabaseObjectFontName)
    {
        YXPropertyUndoObject::setPropertyValueStringInternal(property, value);
        return;
    }
    // The font name affects every object's text, so all of them are marked for layout, not only
    // the diagram repainted.
    m_setting->m_databaseObjectFontName = value;
    requireLayoutOfAllObjects();
}

void YXDiagram::setPropertyValueIntInternal(YXProperty property, int value)
{
    switch (property)
    {
    case YXProperty::DiagramNotation:
        // A notation without a name could not be saved; it takes the default.
        m_setting->m_notation =
            isKnownNotation(value) ? static_cast<YXDiagramNotation>(value) : YXDiagramNotation::Default;
        requireLayoutOfAllObjects();
        return;
    case YXProperty::DiagramPaperType:
    {
        // A number outside the known paper types falls back to A4 landscape before the comparison,
        // so an unknown value written to a diagram that is already A4 landscape changes nothing.
        const YXDiagramPaperType type =
            isKnownPaperType(value) ? static_cast<YXDiagramPaperType>(value) : YXDiagramPaperType::A4_Landscape;
        // The type the diagram has already changes nothing: the write registers no step, so it may not
        // put back the paper size a paper side write changed.
        if (type != m_print->paperType())
            applyPaperTypeProperty(type);
        return;
    }
    // Paper sides and page counts are clamped as their setters and the loader clamp them: a zero side
    // would divide by zero when the pages are fitted to the objects.
    // The pages grow to hold every object as for a paper type: a diagram smaller than its objects would
    // leave them outside the room every later move and resize is kept in. A value the diagram already has
    // changes nothing, as for the paper type: the write registers no step, so it may not grow the pages.
    case YXProperty::DiagramPaperWidth:
        // The measure is passed as a reference into the print state, so setPageMeasure writes it
        // in place. Clamping happens before the call, and the comparison there sees the clamped
        // value: an out-of-range number that clamps to the current side counts as no change.
        setPageMeasure(m_print->paperSize().width, yx_page_limits::clampPaperSide(value));
        return;
    case YXProperty::DiagramPaperHeight:
        setPageMeasure(m_print->paperSize().height, yx_page_limits::clampPaperSide(value));
        return;
    case YXProperty::DiagramPagesWidth:
        setPageMeasure(m_print->pagesSize().width, yx_page_limits::clampPages(value));
        return;
    case YXProperty::DiagramPagesHeight:
        setPageMeasure(m_print->pagesSize().height, yx_page_limits::clampPages(value));
        return;
    case YXProperty::DiagramDatabaseObjectFontSize:
        m_setting->m_databaseObjectFontSize = value;
        requireLayoutOfAllObjects();
        return;
    default:
        break;
    }
    if (!isDebugProperty(property))
    {
        YXPropertyUndoObject::setPropertyValueIntInternal(property, value);
        return;
    }
    // Everything but the debug properties has returned by now, which keeps the index within the
    // array.
    m_debugProperties[debugIndex(property)] = value;
    // Only the first debug value switches something that is painted.
    if (property == YXProperty::DebugProperty1)
        invalidate();
}

// Stores one paper side or page count through the reference and then refits the pages. The refit
// may change the counts again: if the objects need two pages across, writing a page width of 1
// ends as 2. Pass only members of the print state's paper or pages size, since the refit reads its
// input from there.
void YXDiagram::setPageMeasure(int& measure, int value)
{
    if (measure == value)
        return;
    measure = value;
    setRectByPaperAndPagesHoldingObjects();
}

void YXDiagram::setPropertyValueBoolInternal(YXProperty property, bool value)
{
    // The settings that change what objects show only pick their flag in the switch and share the
    // store and the layout request after it. A new flag of this kind needs just a case that sets
    // target; a case that leaves it null must return, because it is dereferenced below.
    bool* target = nullptr;
    switch (property)
    {
    case YXProperty::DiagramBlackAndWhite:
        m_setting->m_isBlackWhite = value;
        // Black and white changes colours and no sizes, so a repaint is enough and the layout
        // stays.
        invalidate();
        return;
    case YXProperty::DiagramShowDatabaseObjectComments:
        target = &m_setting->m_showDatabaseObjectComments;
        break;
    case YXProperty::DiagramShowTableFieldComments:
        target = &m_setting->m_showTableFieldComments;
        break;
    case YXProperty::DiagramShowTableFieldNotNull:
        target = &m_setting->m_showTableFieldNotNull;
        break;
    case YXProperty::DiagramShowTableIcons:
        target = &m_setting->m_showTableIcons;
        break;
    case YXProperty::DiagramShowDatabaseNames:
        target = &m_setting->m_showDatabaseName;
        break;
    case YXProperty::DiagramShowTableSubfields:
        target = &m_setting->m_showTableSubfields;
        break;
    default:
        YXPropertyUndoObject::setPropertyValueBoolInternal(property, value);
        return;
    }
    *target = value;
    requireLayoutOfAllObjects();
}

bool YXDiagram::getDiagramPropertyValueBool(YXProperty property)
{
    return getPropertyValueBoolInternal(property);
}

void YXDiagram::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXPropertyUndoObject::obtainSupportedProperties(properties);
    // Both loops walk enum ranges, so a property added between the two ends is reported as
    // supported without any change here. It then also needs its type and its getter and setter
    // cases, or it falls through to the base class.
    for (int value = static_cast<int>(YXProperty::DiagramNotation);
         value <= static_cast<int>(YXProperty::DiagramShowTableSubfields); ++value)
        properties.insert(static_cast<YXProperty>(value));
    for (int value = static_cast<int>(YXProperty::DebugProperty1);
         value <= static_cast<int>(YXProperty::DebugProperty5); ++value)
        properties.insert(static_cast<YXProperty>(value));
}

void YXDiagram::afterCompleteSetPropertyValue(YXProperty property, std::function<void()>& action)
{
    YXPropertyUndoObject::afterCompleteSetPropertyValue(property, action);
    // Only paper properties become the workspace's defaults; page counts belong to this diagram
    // alone.
    if (property != YXProperty::DiagramPaperType && property != YXProperty::DiagramPaperWidth &&
        property != YXProperty::DiagramPaperHeight)
        return;
    if (YXWorkspace* workspace = getWorkspace())
    {
        // The values come from the print state and not from the written value, so the defaults
        // receive the clamped sides and, after a change of type, the size that goes with it. Type
        // and size are handed over together, even if only one side was written.
        workspace->setDefaultPaperType(m_print->paperType());
        workspace->setDefaultPaperSize(m_print->paperSize());
    }
}

void YXDiagram::obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                       std::set<YXProperty>& properties)
{
    YXPropertyUndoObject::obtainPropertiesToSave(useCase, property, properties);
    // Undoing a paper change restores the paper size and page counts it changed.
    if (property == YXProperty::DiagramPaperType || property == YXProperty::DiagramPaperWidth ||
        property == YXProperty::DiagramPaperHeight)
        properties.insert({YXProperty::DiagramPaperWidth, YXProperty::DiagramPaperHeight,
                           YXProperty::DiagramPagesWidth, YXProperty::DiagramPagesHeight});
}

void YXDiagram::obtainSubjectsToSaveForPropertyUseCase(YXProperty property, std::unordered_set<void*>& subjects)
{
    YXPropertyUndoObject::obtainSubjectsToSaveForPropertyUseCase(property, subjects);
    // The set holds untyped addresses. Under multiple inheritance a base pointer to the same
    // object can have another address, so the diagram is entered as exactly YXDiagram, and whoever
    // casts it back must use that type.
    subjects.insert(static_cast<YXDiagram*>(this));
}

void YXDiagram::obtainSubjectsToSaveForOtherUseCase(YXUndoCustomUseCase useCase,
                                                    std::unordered_set<void*>& subjects)
{
    YXPropertyUndoObject::obtainSubjectsToSaveForOtherUseCase(useCase, subjects);
    // Entered under the same pointer type as for a property change, so both routes name the
    // diagram by one address.
    subjects.insert(static_cast<YXDiagram*>(this));
}

void YXDiagram::requireLayoutOfAllObjects()
{
    // The diagram is marked as well as its objects. This method only sets marks and asks for a
    // repaint; it computes no layout itself, so calling it several times in a row is harmless.
    setRequireToVerifyLayout(true);
    auto mark = [](YXDiagramObject* object) { object->setRequireToVerifyLayout(true); };
    for (YXDiagramObject* object : m_objects->list())
    {
        mark(object);
        // The children need their own marks, because the list holds only the top-level objects.
        object->forEachRawChildren(mark, true);
    }
    invalidate();
}

void YXDiagram::applyPaperTypeProperty(YXDiagramPaperType type)
{
    m_print->paperType() = type;
    // Custom has no size of its own, so the current sides stay. For the other types the size is
    // overwritten in place, and this has to happen before the refit, which reads the paper size.
    if (type != YXDiagramPaperType::Custom)
        yxObtainPaperDrawableSizeByType(type, &m_print->paperSize());
    setRectByPaperAndPagesHoldingObjects();
}

void YXDiagram::setRectByPaperAndPagesHoldingObjects()
{
    // The expansion works on a copy, and the counts are clamped before they are stored, so the
    // print state never holds the unclamped result. The page limit therefore wins over the need to
    // hold every object. The rectangle is set last, as it follows from the stored paper and pages.
    RJSize pages = m_print->pagesSize();
    setSuitablePagesSizeToContainAllDiagramObjects(YXSizeExpandDirection::Both, m_print->paperSize(), pages);
    m_print->pagesSize() =
        RJSize(yx_page_limits::clampPages(pages.width), yx_page_limits::clampPages(pages.height));
    setRectByPaperAndPages();
}

// ---- The property panel and the selection-wide model edits ----

void YXDiagram::obtainPropertiesInfo(int& count, std::string& title, std::set<YXProperty>& properties)
{
    // With nothing selected the panel gets count 0 and the title of the diagram itself. Otherwise
    // the title is the type name of the first object in the selection set, also when the selected
    // kinds differ.
    count = static_cast<int>(m_selection->size());
    title = m_selection->empty() ? rjLocalizeString("Diagram")
                                      : (*m_selection->objects().begin())->obtainDisplayTypeName();
    std::vector<YXPropertyUndoObject*> targets;
    obtainPropertyUndoObjects(targets);
    std::map<YXProperty, size_t> supporters;
    for (YXPropertyUndoObject* target : targets)
    {
        // A set per target means that each target adds at most one to a property's number, so that
        // number can be compared with the count of targets below.
        std::set<YXProperty> supported;
        target->obtainSupportedProperties(supported);
        for (YXProperty property : supported)
            ++supporters[property];
    }
    properties.clear();
    for (const auto& [property, number] : supporters)
    {
        // One name for several objects makes no sense: the panel does not offer it.
        if (property == YXProperty::ObjectName && number >= 2)
            continue;
        // Only what all targets support is offered: with three targets a property counted three
        // times stays and one counted twice is dropped. Without targets nothing was counted and
        // the result is empty.
        if (number == targets.size())
            properties.insert(property);
    }
}

namespace
{
// The model handles of the selected objects of kind T, in the selection's order.
template <typename T> std::vector<void*> selectedModelHandles(const std::set<YXDiagramObject*>& selection)
{
    std::vector<void*> handles;
    // Objects of other kinds are passed over, so a mixed selection is fine: two tables and one
    // relation give one handle for YXDiagramRelation and two for YXDiagramTable.
    for (YXDiagramObject* object : selection)
        if (auto* typed = dynamic_cast<T*>(object))
            handles.push_back(typed->m_modelObject);
    return handles;
}
} // namespace

// The edit goes to the host as model handles; no diagram object is changed here. The first flag
// tells the ends of the relation apart, true for the referencing side and false in the method for
// the referenced one. The delegate is called even if the selection holds no relation, then with an
// empty list.
void YXDiagram::selectedObjectSetReferencingCardinality(int cardinality)
{
    if (m_delegate)
        m_delegate->setRelationCardinality(selectedModelHandles<YXDiagramRelation>(m_selection->objects()), true,
                                           cardinality, true);
}

void YXDiagram::selectedObjectSetReferencedCardinality(int cardinality)
{
    if (m_delegate)
        m_delegate->setRelationCardinality(selectedModelHandles<YXDiagramRelation>(m_selection->objects()), false,
                                           cardinality, true);
}

// Works like the cardinality edits but collects tables, so selected relations have no part in it.
void YXDiagram::selectedObjectSetDimensionalRole(int role)
{
    if (m_delegate)
        m_delegate->setDimensionalRole(selectedModelHandles<YXDiagramTable>(m_selection->objects()), role);
}

void YXDiagram::selectedObjectSetDataVaultComponent(int component)
{
    if (m_delegate)
        m_delegate->setDataVaultComponent(selectedModelHandles<YXDiagramTable>(m_selection->objects()), component);
}

// ---- Object-state snapshot ----

void YXDiagram::constructUndoObjectJson(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer)
{
    // For the object state one JSON object is written per record: index path, global rectangle
    // and, for lines, the vertices. Objects are named by position and not by pointer, so the
    // snapshot fits only a tree with the same order of objects as when it was written.
    if (useCase != YXUndoCustomUseCase::ObjectState)
    {
        YXPropertyUndoObject::constructUndoObjectJson(useCase, writer);
        return;
    }
    for (const YXDiagramObjectStateRecord& record : m_objectStateRecords)
    {
        YXDiagramObject* object = record.object;
        // A record whose object pointer is null writes nothing, so there may be fewer JSON objects
        // than records.
        if (!object)
            continue;
        writer.beginWriteObjectJson();
        writer.writeObjectJsonArrayBegin("path");
        for (int index : object->obtainIndexPath(this))
            writer.writeObjectJsonInt({}, index);
        writer.writeObjectJsonArrayEnd();
        // The false passed here has to match the false in setGlobalRect when loading; otherwise
        // the rectangle would be read in one sense and restored in another.
        const RJRect rect = object->getGlobalRect(false);
        writer.writeObjectJsonInt("x", rect.x);
        writer.writeObjectJsonInt("y", rect.y);
        writer.writeObjectJsonInt("width", rect.width);
        writer.writeObjectJsonInt("height", rect.height);
        if (auto* line = dynamic_cast<YXDiagramLine*>(object))
            writer.writeObjectJsonRJPointVector("vertices", line->m_vertices);
        writer.endWriteObjectJson();
    }
}

void YXDiagram::loadFromUndoObjectJson(YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader)
{
    // Counterpart of constructUndoObjectJson: keys and use case must stay the same in both.
    // Records are independent of each other, so one that cannot be read is skipped and the rest
    // are still restored.
    if (useCase != YXUndoCustomUseCase::ObjectState)
    {
        YXPropertyUndoObject::loadFromUndoObjectJson(useCase, reader);
        return;
    }
    for (size_t index = 0; index < reader.obtainObjectJsonsCount(); ++index)
    {
        BLJsonValue* document = reader.obtainObjectJson(index);
        std::vector<int> path;
        if (!YXUndoObjectJsonReader::readIntVector(document, "path", path))
            continue;
        // The path is resolved against the object tree as it is now, and a path that no longer
        // leads anywhere skips the record.
        YXDiagramObject* object = objectAtIndexPath(m_objects->list(), path);
        if (!object)
            continue;
        RJRect rect;
        // All four numbers are read into a local rectangle before the object is touched, so a
        // record that lacks one of them leaves its object as it was instead of half restored.
        if (!YXUndoObjectJsonReader::readInt(document, "x", rect.x) ||
            !YXUndoObjectJsonReader::readInt(document, "y", rect.y) ||
            !YXUndoObjectJsonReader::readInt(document, "width", rect.width) ||
            !YXUndoObjectJsonReader::readInt(document, "height", rect.height))
            continue;
        // Called before the move for the area the object is leaving, and again at the end for the
        // one it then covers.
        object->invalidate();
        object->setGlobalRect(rect, false);
        // Vertices come after the rectangle, so for a line they have the last word on its shape.
        // If they are missing, the restored rectangle still stands.
        if (auto* line = dynamic_cast<YXDiagramLine*>(object))
        {
            std::vector<RJPoint> vertices;
            // Through the line, so that its path, connections and handles follow the restored vertices.
            if (YXUndoObjectJsonReader::readRJPointVector(document, "vertices", vertices))
                line->assignVertices(vertices, false);
        }
        object->invalidate();
    }
}
