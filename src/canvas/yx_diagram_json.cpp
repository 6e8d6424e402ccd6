#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/yx_canvas_enum_names.h>
#include <libyx/canvas/yx_diagram_page_limits.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_enum_map.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>
#include <map>
#include <set>

namespace
{
// Reads an enum member written by name; an unknown name leaves the member as it was.
template <typename E> bool readEnumByName(const std::string& name, E& value)
{
    int number = 0;
    if (!yxObtainEnumMap<E>().getValue(name, number))
        return false;
    value = static_cast<E>(number);
    return true;
}
} // namespace

bool YXDiagram::shouldSerializeChildren() const
{
    // The object list carries the objects; the framework children also hold selection frames, which
    // their objects own.
    return false;
}

// The list read deleted these objects: no record of the diagram may keep pointing at them. Only the
// addresses are compared.
void YXDiagram::forgetObjects(const std::vector<YXDiagramObject*>& objects)
{
    for (YXDiagramObject* object : objects)
    {
        m_selectedObjects.erase(object);
        std::erase(m_orderedSelectedObjects, object);
        std::erase(m_filteredObjects, object);
        for (LockHighlight& highlight : m_lockHighlights)
            highlight.objects.erase(object);
        std::erase(m_sortedDiagramObjects, object);
        m_presentObjects.erase(object);
        m_nameRectSpaces.erase(object);
        std::erase(m_movingObjects, object);
        std::erase(m_keyMovingObjects, object);
        std::erase(m_parentChangingObjects, object);
        std::erase_if(m_dropCandidateLayers, [object](YXDiagramLayer* layer) { return layer == object; });
        for (YXDiagramObject** gesture : {&m_resizingObject, &m_creatingObject, &m_connectOverObject})
            if (*gesture == object)
                *gesture = nullptr;
        for (YXDiagramLayer** layer : {&m_sourceLayer, &m_dropTargetLayer, &m_resizeSourceLayer, &m_resizeCurrentLayer})
            if (*layer == object)
                *layer = nullptr;
        std::erase_if(m_objectUUIDMap, [object](const auto& entry) { return entry.second == object; });
    }
}

bool YXDiagram::customSerialize()
{
    bool ok = RJDiagram::customSerialize();
    ok = serializeObjectList("m_rawChildren", m_rawChildren) && ok;
    ok = serializeString("m_notation", yxObtainEnumName(m_setting->m_notation)) && ok;
    ok = serializeBool("m_isBlackWhite", m_setting->m_isBlackWhite) && ok;
    ok = serializeString("m_databaseObjectFontName", m_setting->m_databaseObjectFontName) && ok;
    ok = serializeInt64("m_databaseObjectFontSize", m_setting->m_databaseObjectFontSize) && ok;
    ok = serializeBool("m_showDatabaseObjectComments", m_setting->m_showDatabaseObjectComments) && ok;
    ok = serializeBool("m_showTableFieldComments", m_setting->m_showTableFieldComments) && ok;
    ok = serializeBool("m_showTableFieldNotNull", m_setting->m_showTableFieldNotNull) && ok;
    ok = serializeBool("m_showDatabaseName", m_setting->m_showDatabaseName) && ok;
    ok = serializeBool("m_showTableSubfields", m_setting->m_showTableSubfields) && ok;
    ok = serializeString("m_paperType", yxObtainEnumName(m_paperType)) && ok;
    ok = serializeRJSize("m_paperSize", m_paperSize) && ok;
    ok = serializeRJSize("m_pagesSize", m_pagesSize) && ok;
    return ok;
}

bool YXDiagram::customDeserialize()
{
    bool ok = RJDiagram::customDeserialize();

    std::vector<YXDiagramObject*> objects = m_rawChildren;
    // The selection frames that registered objects (and their members) keep among the diagram's
    // children: the list read may delete their objects, and a frame the diagram still holds is not
    // deleted with its object.
    std::map<YXDiagramObject*, YXDiagramSelectionFrame*> frames;
    auto collectFrame = [this, &frames](YXDiagramObject* object)
    {
        YXDiagramSelectionFrame* frame = object->getSelectionFrame();
        if (frame && frame->getParent() == this)
            frames[object] = frame;
    };
    for (YXDiagramObject* object : m_rawChildren)
    {
        collectFrame(object);
        object->forEachRawChildren(collectFrame, true);
    }
    if (deserializeObjectList("m_rawChildren", objects))
    {
        // Objects the text no longer holds were deleted by the list read; new ones join the tree in
        // list order.
        std::set<YXDiagramObject*> kept(objects.begin(), objects.end());
        std::vector<YXDiagramObject*> dropped;
        for (YXDiagramObject* object : m_rawChildren)
            if (!kept.count(object))
                dropped.push_back(object);
        m_rawChildren = objects;
        // The objects read may carry other names and members: the host's sorted rows are rebuilt.
        m_isSortedListStale = true;
        forgetObjects(dropped);
        std::set<YXDiagramObject*> alive(m_rawChildren.begin(), m_rawChildren.end());
        for (YXDiagramObject* object : m_rawChildren)
            object->forEachRawChildren([&alive](YXDiagramObject* member) { alive.insert(member); }, true);
        for (auto& [object, frame] : frames)
        {
            if (alive.count(object))
                continue;
            removeChild(frame);
            delete frame;
        }
        for (YXDiagramObject* object : m_rawChildren)
            if (object->getParent() != this)
                addChild(object);
    }
    else
        ok = false;

    std::string name;
    if (!deserializeString("m_notation", name) || !readEnumByName(name, m_setting->m_notation))
        ok = false;
    ok = deserializeBool("m_isBlackWhite", m_setting->m_isBlackWhite) && ok;
    ok = deserializeString("m_databaseObjectFontName", m_setting->m_databaseObjectFontName) && ok;
    ok = deserializeInt64("m_databaseObjectFontSize", m_setting->m_databaseObjectFontSize) && ok;
    ok = deserializeBool("m_showDatabaseObjectComments", m_setting->m_showDatabaseObjectComments) && ok;
    ok = deserializeBool("m_showTableFieldComments", m_setting->m_showTableFieldComments) && ok;
    ok = deserializeBool("m_showTableFieldNotNull", m_setting->m_showTableFieldNotNull) && ok;
    ok = deserializeBool("m_showDatabaseName", m_setting->m_showDatabaseName) && ok;
    ok = deserializeBool("m_showTableSubfields", m_setting->m_showTableSubfields) && ok;
    name.clear();
    if (!deserializeString("m_paperType", name) || !readEnumByName(name, m_paperType))
        ok = false;

    // Values from a file are clamped as their setters clamp them, so that a damaged file cannot give a
    // zero-sized page (a division by zero later) or an overflowing diagram size.
    RJSize paperSize;
    if (deserializeRJSize("m_paperSize", paperSize))
        m_paperSize = RJSize(yx_page_limits::clampPaperSide(paperSize.width),
                             yx_page_limits::clampPaperSide(paperSize.height));
    else
        ok = false;
    RJSize pages;
    if (deserializeRJSize("m_pagesSize", pages))
        m_pagesSize =
            RJSize(yx_page_limits::clampPages(pages.width), yx_page_limits::clampPages(pages.height));
    else
        ok = false;

    setRequireToVerifyLayout(true);
    return ok;
}
