#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/adding/yx_diagram_adding_state.h>

#include <libyx/canvas/printing/yx_diagram_print_state.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <functional>
#include <map>
#include <unordered_set>

#include <bh/bh_json.h>
#include <libyx/iyx_diagram_delegate.h>

#include <libyx/canvas/yx_diagram_page_limits.h>
#include <libyx/geometry/yx_number_bounds.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_arrow.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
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

namespace
{
const std::map<std::string, YXDiagramNotation>& oldNotations()
{
    static const std::map<std::string, YXDiagramNotation> notations = {
        {"default", YXDiagramNotation::Default},     {"simple", YXDiagramNotation::Simple},
        {"idef1x", YXDiagramNotation::IDEF1X},       {"xml", YXDiagramNotation::UML},
        {"crowsfoot", YXDiagramNotation::CrowsFoot}, {"classic", YXDiagramNotation::Classic}};
    return notations;
}

// Each element of the list that is an object, in order.
void forEachEntry(IBLJsonValue* value, const char* key, const std::function<void(IBLJsonValue*)>& visit)
{
    IBLJsonValue* list = value->findMember(key);
    if (!list || !list->isArray())
        return;
    for (size_t index = 0; index < list->getSize(); ++index)
    {
        IBLJsonValue* entry = list->getElement(index);
        if (entry && entry->isObject())
            visit(entry);
    }
}
} // namespace

YXDiagramObject* YXDiagram::fetchObjectByOldModelObjectString(std::string type)
{
    static const std::map<std::string, std::function<YXDiagramObject*()>> makers = {
        {"line", [] { return new YXDiagramLine(); }},
        {"arrow", [] { return new YXDiagramArrow(); }},
        {"rectangle", [] { return new YXDiagramShapeRectangle(); }},
        {"ellipse", [] { return new YXDiagramShapeEllipse(); }},
        {"database", [] { return new YXDiagramShapeDatabase(); }},
        {"cloud", [] { return new YXDiagramShapeCloud(); }},
        {"trigger", [] { return new YXDiagramShapeTrigger(); }},
        {"server", [] { return new YXDiagramShapeServer(); }},
        {"desktop", [] { return new YXDiagramShapeDesktop(); }},
        {"laptop", [] { return new YXDiagramShapeLaptop(); }},
        {"mobile", [] { return new YXDiagramShapeMobile(); }},
        {"user", [] { return new YXDiagramShapeUser(YXDiagramShapeUser::kUserCode); }},
        {"woman", [] { return new YXDiagramShapeUser(YXDiagramShapeUser::kWomanCode); }},
        {"man", [] { return new YXDiagramShapeUser(YXDiagramShapeUser::kManCode); }},
        {"table", [] { return new YXDiagramTable(); }},
        {"view", [] { return new YXDiagramView(); }},
        {"image", [] { return new YXDiagramImage(); }},
        {"label", [] { return new YXDiagramLabel(); }},
        {"note", [] { return new YXDiagramNote(); }},
    };
    auto it = makers.find(type);
    return it != makers.end() ? it->second() : nullptr;
}

RJColor YXDiagram::obtainOldObjectColorInfo(IBLJsonValue* value, RJColor color)
{
    // The objects' own reader, so that both read the same keys by the same rules.
    return YXDiagramObject(YXDiagramObjectType::Unknown).obtainOldObjectColorInfo(value, color);
}

RJFont YXDiagram::obtainOldObjectJsonFontInfo(IBLJsonValue* value, RJFont font)
{
    return YXDiagramObject(YXDiagramObjectType::Unknown).obtainOldObjectJsonFontInfo(value, font);
}

namespace
{
// The notation, fonts and shown parts an older file stores for the diagram.
void readOldDiagramSettings(IBLJsonValue* value, YXDiagramSetting& setting)
{
    auto notation = oldNotations().find(value->getString("notation", std::string()));
    if (notation != oldNotations().end())
        setting.m_notation = notation->second;
    // The stored files spell the key so.
    setting.m_isBlackWhite = value->getBool("isBalckWhite", false);
    setting.m_databaseObjectFontName = value->getString("tableFont", std::string());
    // 0 when absent stands for the default size; a size read is bounded as every font size.
    int64_t tableFontSize = 0;
    setting.m_databaseObjectFontSize =
        value->getInt64("tableFontSize", tableFontSize) ? yx_bounds::fontSize(tableFontSize) : 0;
    setting.m_showDatabaseObjectComments = value->getBool("showTableComment", false);
    setting.m_showTableFieldComments = value->getBool("showFieldComment", false);
    setting.m_showDatabaseName = value->getBool("showDBSchemaName", false);
    setting.m_showTableIcons = value->getBool("showTableIcon", false);
    setting.m_showTableFieldNotNull = false;
    setting.m_showTableSubfields = true;
}
} // namespace

bool YXDiagram::loadOldModelFileFromJson(IBLJsonValue* value)
{
    if (!value || !value->isObject())
        return true;
    setName(value->getString("name", getName()));

    // Page counts; clamped as the page setter clamps them (a file may hold anything).
    const RJSize pages = getPagesSize();
    m_print->pagesSize() = RJSize(yx_page_limits::clampPages(value->getInt("paperWidth", pages.width)),
                                  yx_page_limits::clampPages(value->getInt("paperHeight", pages.height)));
    setRectByPaperAndPages();

    readOldDiagramSettings(value, *obtainDiagramSetting());

    // Set up before it reads its entry; an object whose reading fails goes again with everything its
    // reading recorded (a relation registers its model object and may attach to a box before failing).
    auto readObject = [this](YXDiagramObject* object, IBLJsonValue* entry)
    {
        setupDiagramObject(object, false);
        if (object->loadOldModelFileFromJson(entry))
            return true;
        discardObjects({object});
        return false;
    };

    forEachEntry(value, "shapes",
                 [&](IBLJsonValue* entry)
                 {
                     YXDiagramObject* object = fetchObjectByOldModelObjectString(entry->getString("type", ""));
                     if (object && readObject(object, entry))
                         addDiagramObject(object, true, true);
                 });

    std::vector<YXDiagramObject*> lines; // front first
    // The lookup a relation's reading fills is cleared before each list.
    auto readLines = [&](const char* key, const std::function<YXDiagramObject*()>& make)
    {
        m_adding->oldModelFileLookup().clear();
        forEachEntry(value, key,
                     [&](IBLJsonValue* entry)
                     {
                         YXDiagramObject* line = make();
                         if (readObject(line, entry))
                             lines.insert(lines.begin(), line);
                     });
    };
    readLines("relations", [] { return new YXDiagramRelation(); });
    readLines("viewRelations", [] { return new YXDiagramViewRelation(); });
    // Each goes to the bottom, so the first relation of the file ends lowest.
    for (YXDiagramObject* line : lines)
        insertDiagramObject(line, 0, true, true);

    std::vector<YXDiagramLayer*> layers; // front first: the file's last layer first
    forEachEntry(value, "layers",
                 [&](IBLJsonValue* entry)
                 {
                     auto* layer = new YXDiagramLayer();
                     if (readObject(layer, entry))
                     {
                         insertDiagramObject(layer, 0, true, true);
                         layers.insert(layers.begin(), layer);
                     }
                 });
    // A later layer takes its objects first, so an object inside two layers ends in the later one.
    for (YXDiagramLayer* layer : layers)
    {
        const RJRect area = layer->getGlobalRect(false);
        std::vector<YXDiagramObject*> inside;
        for (int row = obtainObjectListCount(nullptr, false) - 1; row >= 0; --row)
        {
            YXDiagramObject* object = obtainObjectListObject(nullptr, row, false);
            if (object && object->getObjectType() != YXDiagramObjectType::Layer &&
                rjContainsRect(area, object->getGlobalRect(false)))
                inside.push_back(object);
        }
        if (inside.empty())
            continue;
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
        reorderDiagramObjects(inside, layer, -1, true, undo, redo, subjects);
    }
    bringObjectsInside();

    // The relation lines the host's model calls for between the boxes read; nothing to undo.
    {
        const std::vector<YXDiagramObject*> topLevel = m_objects->list();
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
        manageRelationsFromDiagramObjects(topLevel, undo, redo, subjects);
    }

    if (m_delegate)
        m_delegate->propertyChanged();
    modelObjectListChanged();
    return true;
}
