#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/printing/yx_diagram_print_state.h>

#include <libyx/canvas/zoom/yx_diagram_zoom_state.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>
#include <libyx/canvas/interaction/yx_key_down_set_rect_edit.h>
#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/canvas/yx_canvas_enum_names.h>
#include <libyx/canvas/yx_diagram_page_limits.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_cached_cast.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_enum_map.h>
#include <libyx/foundation/yx_object_list_generation.h>
#include <libyx/model/yx_model_object.h>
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
    // The states name lines by address: the lines of a key edit under way follow their ends anew instead.
    if (!objects.empty())
        m_interaction->keyEdit().forgetCarriedLines();
    for (YXDiagramObject* object : objects)
    {
        m_selection->forget(object);
        m_objects->forgetSorted(object);
        m_zoom->forget(object);
        m_objects->forgetNameSpace(object);
        m_interaction->forget(object);
        m_objects->forgetUUIDsOf(object);
    }
}

void YXDiagram::discardObjects(const std::vector<YXDiagramObject*>& objects)
{
    const std::set<YXDiagramObject*> listed(objects.begin(), objects.end());
    auto insideListed = [&listed](const YXDiagramObject* object)
    {
        for (RJObject* parent = object->getParent(); parent; parent = parent->getParent())
            if (auto* container = dynamic_cast<YXDiagramObject*>(parent); container && listed.count(container))
                return true;
        return false;
    };
    std::vector<YXDiagramObject*> outermost;
    std::vector<YXDiagramObject*> gone;
    std::set<YXDiagramObject*> seen;
    for (YXDiagramObject* object : objects)
    {
        if (!object || insideListed(object) || !seen.insert(object).second)
            continue;
        outermost.push_back(object);
        gone.push_back(object);
        object->forEachRawChildren([&gone](YXDiagramObject* member) { gone.push_back(member); }, true);
    }
    // Disconnected all before any is deleted: letting go reads the other end, which may be going too.
    YXDiagramObject::UndoClosureList undo;
    YXDiagramObject::UndoClosureList redo;
    for (YXDiagramObject* object : gone)
        object->cleanUpAfterRemoveDiagramObject(undo, redo);
    for (YXDiagramObject* object : outermost)
    {
        if (object->getParent() == this)
            removeDiagramObject(object, true, false, false);
        else if (auto* container = dynamic_cast<YXDiagramObject*>(object->getParent()))
            while (container->removeObjectFromChildren(object) != -1)
            {
            }
    }
    for (YXDiagramObject* object : gone)
    {
        if (auto* model = yxCachedCast<YXModelObject>(object))
            removeUsingModelObject(model);
        object->detachSelectionFrameFrom(this);
    }
    forgetObjects(gone);
    YXWorkspace* workspace = getWorkspace();
    for (YXDiagramObject* object : outermost)
    {
        if (workspace)
            workspace->removeFromGarbageBin(object);
        delete object;
    }
}

bool YXDiagram::customSerialize()
{
    bool ok = RJDiagram::customSerialize();
    ok = serializeObjectList("m_rawChildren", m_objects->list()) && ok;
    ok = serializeString("m_notation", yxObtainEnumName(m_setting->m_notation)) && ok;
    ok = serializeBool("m_isBlackWhite", m_setting->m_isBlackWhite) && ok;
    ok = serializeString("m_databaseObjectFontName", m_setting->m_databaseObjectFontName) && ok;
    ok = serializeInt64("m_databaseObjectFontSize", m_setting->m_databaseObjectFontSize) && ok;
    ok = serializeBool("m_showDatabaseObjectComments", m_setting->m_showDatabaseObjectComments) && ok;
    ok = serializeBool("m_showTableFieldComments", m_setting->m_showTableFieldComments) && ok;
    ok = serializeBool("m_showTableFieldNotNull", m_setting->m_showTableFieldNotNull) && ok;
    ok = serializeBool("m_showDatabaseName", m_setting->m_showDatabaseName) && ok;
    ok = serializeBool("m_showTableSubfields", m_setting->m_showTableSubfields) && ok;
    ok = serializeString("m_paperType", yxObtainEnumName(m_print->paperType())) && ok;
    ok = serializeRJSize("m_paperSize", m_print->paperSize()) && ok;
    ok = serializeRJSize("m_pagesSize", m_print->pagesSize()) && ok;
    return ok;
}

bool YXDiagram::customDeserialize()
{
    bool ok = RJDiagram::customDeserialize();

    if (!deserializeRawChildren())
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
    if (!deserializeString("m_paperType", name) || !readEnumByName(name, m_print->paperType()))
        ok = false;

    // Values from a file are clamped as their setters clamp them, so that a damaged file cannot give a
    // zero-sized page (a division by zero later) or an overflowing diagram size.
    RJSize paperSize;
    if (deserializeRJSize("m_paperSize", paperSize))
        m_print->paperSize() = RJSize(yx_page_limits::clampPaperSide(paperSize.width),
                                      yx_page_limits::clampPaperSide(paperSize.height));
    else
        ok = false;
    RJSize pages;
    if (deserializeRJSize("m_pagesSize", pages))
        m_print->pagesSize() =
            RJSize(yx_page_limits::clampPages(pages.width), yx_page_limits::clampPages(pages.height));
    else
        ok = false;

    // A rectangle read with the keys (or kept from before) may belong to other pages: the diagram is
    // always its page grid plus padding.
    if (obtainSizeByPaperAndPages() != getRect().getSize())
        setRectByPaperAndPages();
    setRequireToVerifyLayout(true);
    return ok;
}

bool YXDiagram::deserializeRawChildren()
{
    std::vector<YXDiagramObject*> objects;
    std::vector<YXDiagramObject*> created;
    std::vector<bool> reused;
    if (!readStoredObjectList("m_rawChildren", m_objects->list(), objects, created, reused))
        return false;

    // The selection frames that registered objects (and their members) keep among the diagram's
    // children: a frame the diagram still holds is not deleted with its object.
    std::vector<std::pair<YXDiagramObject*, std::shared_ptr<RJObject*>>> frames;
    auto collectFrame = [this, &frames](YXDiagramObject* object)
    {
        YXDiagramSelectionFrame* frame = object->findSelectionFrame();
        if (frame && frame->getParent() == this)
            frames.emplace_back(object, frame->obtainLifeToken());
    };
    std::vector<std::shared_ptr<RJObject*>> dropped;
    for (size_t i = 0; i < m_objects->list().size(); ++i)
    {
        collectFrame(m_objects->list()[i]);
        m_objects->list()[i]->forEachRawChildren(collectFrame, true);
        if (!reused[i])
            dropped.push_back(m_objects->list()[i]->obtainLifeToken());
    }

    // The objects read join the tree now; those the text no longer holds stay until the whole load
    // has succeeded, so that a failed load can put the old list back and free what it made.
    const std::vector<YXDiagramObject*> previous = m_objects->list();
    m_objects->assign(objects);
    YXObjectListGeneration::advance();
    // The objects read may carry other names and members: the host's sorted rows are rebuilt.
    m_objects->markSortedStale();
    for (YXDiagramObject* object : m_objects->list())
        if (object->getParent() != this)
            addChild(object);

    std::vector<std::shared_ptr<RJObject*>> createdTokens;
    for (YXDiagramObject* object : created)
        createdTokens.push_back(object->obtainLifeToken());
    const std::shared_ptr<RJObject*> self = obtainLifeToken();
    addLoadRollback(
        [this, self, previous, createdTokens]()
        {
            if (!*self)
                return;
            for (const auto& token : createdTokens)
                if (RJObject* object = *token)
                {
                    removeChild(object);
                    delete object;
                }
            m_objects->assign(previous);
            YXObjectListGeneration::advance();
            m_objects->markSortedStale();
        });
    addLoadCommit(
        [this, self, dropped, frames, createdTokens]()
        {
            if (!*self)
                return;
            std::vector<YXDiagramObject*> gone;
            for (const auto& token : dropped)
                if (auto* object = dynamic_cast<YXDiagramObject*>(*token))
                    gone.push_back(object);
            forgetObjects(gone);
            // Every container lists all its members before anything is set up: setting an object up
            // lays the diagram out, containers included.
            for (const auto& token : createdTokens)
                if (auto* object = dynamic_cast<YXDiagramObject*>(*token))
                    adoptUnlistedMembers(object);
            // What the text made is adopted as a loaded object is (colours, callbacks, frame, UUID,
            // registration); unadopted, the first paint asked it for colours it never had.
            for (const auto& token : createdTokens)
                if (auto* object = dynamic_cast<YXDiagramObject*>(*token))
                {
                    setupLoadedObject(object);
                    modifyDiagramObject(object, true);
                }
            std::set<YXDiagramObject*> alive(m_objects->list().begin(), m_objects->list().end());
            for (YXDiagramObject* object : m_objects->list())
                object->forEachRawChildren([&alive](YXDiagramObject* member) { alive.insert(member); }, true);
            for (YXDiagramObject* object : gone)
                delete object;
            for (const auto& [object, token] : frames)
                if (!alive.count(object))
                    if (RJObject* frame = *token)
                    {
                        removeChild(frame);
                        delete frame;
                    }
            bringObjectsInside();
        });
    return true;
}
