// Paste: what a copy left on the host's clipboard comes back as a temporary diagram from the host; the
// wanted objects move into this diagram, bind to the model and are placed as one undo step. Also the
// conversion paste, text paste and the page fit that both pastes and the layout use.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/adding/yx_diagram_adding_state.h>

#include <libyx/canvas/printing/yx_diagram_print_state.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/yx_diagram_paste_info.h>
#include <libyx/canvas/yx_random_uuid.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/shapes/yx_diagram_label.h>

#include <bh/bh_json.h>
#include <bh/bh_string.h>
#include <rj/rj_context.h>
#include <rj/rj_control.h>

#include <algorithm>

namespace
{
using Closure = std::function<void()>;

// Hosts and load steps may leave a closure empty, and calling an empty std::function throws.
// Filtering here lets the undo and redo lists be run without a test.
void appendClosure(std::vector<Closure>& list, const Closure& closure)
{
    if (closure)
        list.push_back(closure);
}

// What each pasted model box stands for: the model object it shows now by its stored identifier, or the
// host's record for that identifier. Containers are walked through their object-list members.
void recordCopyPasteInfos(YXDiagramObject* object, IYXDataProvider* provider,
                          const std::map<std::string, YXModelObjectCopyPasteInfo>& hostInfos,
                          std::map<YXDiagramModelObject*, YXModelObjectCopyPasteInfo>& infos)
{
    const size_t count = object->obtainObjectListChildrenCount();
    if (count > 0)
    {
        // A container gets no entry of its own, even if it is a model box; only its members are
        // recorded, at any depth.
        for (size_t i = 0; i < count; ++i)
            if (YXDiagramObject* member = object->obtainObjectListChild(i))
                recordCopyPasteInfos(member, provider, hostInfos, infos);
        return;
    }
    auto* box = dynamic_cast<YXDiagramModelObject*>(object);
    if (!box)
        return;
    // A box whose identifier the provider cannot resolve gets no entry here. The null in the third
    // place marks an object that was not made by the host for this paste, which the relation
    // repair tests.
    if (void* handle = provider->obtainModelObjectByUUID(box->m_refUUID))
        infos[box] = YXModelObjectCopyPasteInfo{provider->obtainModelObjectSchemaName(handle),
                                                provider->obtainModelObjectName(handle), nullptr};
    // This comes second on purpose: where both sources know the identifier, the host's record
    // overwrites the one just written.
    if (auto found = hostInfos.find(box->m_refUUID); found != hostInfos.end())
        infos[box] = found->second;
}
// The UUIDs of the records an object keeps for kinds without a handler, at any depth: they go out under
// them on the next save.
void collectKeptRecordUUIDs(const IBLJsonValue* record, std::unordered_set<std::string>& uuids)
{
    // Malformed parts are skipped, not reported: a record that is no object ends the descent, and
    // a missing or non-text UUID still lets its children be searched.
    if (!record || !record->isObject())
        return;
    if (const IBLJsonValue* uuid = record->findMember("UUID"); uuid && uuid->isString())
        uuids.insert(uuid->asString());
    if (const IBLJsonValue* children = record->findMember("Children"); children && children->isArray())
        for (size_t i = 0; i < children->getSize(); ++i)
            collectKeptRecordUUIDs(children->getElement(i), uuids);
}

void collectKeptRecordUUIDs(const std::string& kept, std::unordered_set<std::string>& uuids)
{
    if (kept.empty())
        return;
    const BLJson document(kept);
    // Kept data that does not parse contributes no identifiers.
    if (!document.hasParseError())
        collectKeptRecordUUIDs(&document, uuids);
}

void collectKeptRecordUUIDs(YXDiagramObject* object, std::unordered_set<std::string>& uuids)
{
    auto collect = [&uuids](YXDiagramObject* each) { collectKeptRecordUUIDs(each->getForwardCompatibleData(), uuids); };
    collect(object);
    object->forEachRawChildren(collect, true);
}

// Each replacement goes just before the box it replaces (the k-th one k places further, as the earlier
// ones moved the list on); then the failed, replaced and dropped objects leave for the garbage bin.
void placeReplacementsAndRemove(YXDiagram& diagram, const std::vector<std::pair<int, YXDiagramObject*>>& converted,
                                const std::set<YXDiagramObject*>& removal)
{
    // With replacements noted at 5 and 7, the first goes in at 5 and pushes the rest on by one, so
    // the second goes in at 7 + 1 = 8. The pairs must therefore come in ascending order, as the
    // load loops produce them.
    for (size_t k = 0; k < converted.size(); ++k)
        diagram.insertDiagramObject(converted[k].second, converted[k].first + static_cast<int>(k), false, false);
    // These closures and the set only satisfy the signature and are dropped: the removal is part
    // of a larger paste and is no undo step of its own.
    Closure undo;
    Closure redo;
    std::unordered_set<void*> scratch;
    diagram.removeRelatedObjectsFromDiagram(removal, false, true, undo, redo, scratch);
}
} // namespace

void YXDiagram::pasteDiagramObjectsToDiagram(void* data, int length, bool atClickedPoint)
{
    if (!data || length <= 0)
        return;
    // The length decides where the payload ends, so the data needs no terminating zero and may
    // contain zero bytes.
    pasteDiagramObject(std::string(static_cast<const char*>(data), static_cast<size_t>(length)), atClickedPoint);
}

// What the steps of one paste hand on to the next.
struct YXDiagram::PasteRun
{
    // The host's closure comes first, followed by those of the loaded objects in load order; empty
    // ones are never added.
    std::vector<Closure> undoList;
    std::vector<Closure> redoList;
    std::unordered_set<void*> subjects;
    // Keyed by the identifier a pasted box stores for its model object; filled by the host.
    std::map<std::string, YXModelObjectCopyPasteInfo> hostInfos;
    // Identifiers of the diagram objects the host wants pasted; exportWantedObjects takes just
    // these.
    std::vector<std::string> identifiers;
    YXDiagram* temporary = nullptr;
    std::map<std::string, void*> modelHandles;
    // Objects by the identifiers they had in the temporary diagram, used to resolve references
    // while loading.
    YXObjectsByUUID lookup;
    // This diagram's top-level objects before the paste; what is in the list later and not in here
    // counts as new.
    std::set<YXDiagramObject*> before;
    int prePasteCount = 0;
    std::vector<YXDiagramObject*> exported;
    // Filled before an object is loaded and read by the relation repair, which compares these
    // names with the current ones.
    std::map<YXDiagramModelObject*, YXModelObjectCopyPasteInfo> infos;
    std::set<YXDiagramObject*> removal;
    // List position and replacement, for objects that turned into another one while loading.
    std::vector<std::pair<int, YXDiagramObject*>> converted;
    bool partlyFailed = false;
    std::vector<YXDiagramObject*> newObjects;
    // Union of the new objects' rectangles before they are moved; the shift is measured from its
    // origin.
    RJRect united = RJRect(0, 0, 0, 0);
    RJRect target;
    Closure boxUndo;
    Closure boxRedo;
    Closure pageUndo;
    Closure pageRedo;
};

void YXDiagram::pasteDiagramObject(std::string payload, bool atClickedPoint)
{
    // The steps share this one record and depend on their order: references are resolved by the
    // old identifiers before new ones are given, and the place is chosen only when the final set
    // of new objects is known.
    PasteRun run;
    if (!receivePastedDiagram(run, payload))
        return;
    indexPastedDiagram(run);
    exportWantedObjects(run);
    loadPastedObjects(run);
    removeFailedAndReplacedObjects(run);
    // No object survived loading, so there is nothing to place or to undo; only the temporary
    // diagram has to go.
    if (!renewPastedIdentifiers(run))
    {
        freeTemporaryDiagram(run);
        return;
    }
    choosePasteTarget(run, payload, atClickedPoint);
    placeAndSelectPastedObjects(run);
    completePastedRelationsAndPages(run);
    registerPasteStep(run);
    freeTemporaryDiagram(run);
}

bool YXDiagram::receivePastedDiagram(PasteRun& run, const std::string& payload)
{
    if (!m_dataProvider)
        return false;
    settleBeforeStep();
    Closure hostUndo;
    Closure hostRedo;
    IBKJsonForwardCompatible* answer = m_dataProvider->pasteModelObjects(
        payload, run.hostInfos, run.identifiers, hostUndo, hostRedo, run.subjects);
    // An answer that is no diagram (nothing readable on the clipboard) ends the paste here: nothing was
    // changed, nothing is registered.
    auto* temporary = dynamic_cast<YXDiagram*>(answer);
    // This diagram itself is refused as an answer, because the run strips the temporary diagram of
    // its objects and frees it at the end.
    if (!temporary || temporary == this)
        return false;
    run.temporary = temporary;
    appendClosure(run.undoList, hostUndo);
    appendClosure(run.redoList, hostRedo);
    return true;
}

void YXDiagram::indexPastedDiagram(PasteRun& run)
{
    for (const auto& [identifier, info] : run.hostInfos)
        run.modelHandles[identifier] = info.m_modelObject;
    // Taken before the export, since exported objects leave the temporary diagram's records and
    // could no longer be found there.
    run.lookup = run.temporary->m_objects->byUUID();
}

void YXDiagram::exportWantedObjects(PasteRun& run)
{
    // Both the set and the count must be taken before loading starts, because they tell old
    // objects from pasted ones and give the position of the first pasted one.
    run.before = std::set<YXDiagramObject*>(m_objects->list().begin(), m_objects->list().end());
    run.prePasteCount = static_cast<int>(m_objects->list().size());
    const std::set<std::string> wanted(run.identifiers.begin(), run.identifiers.end());
    // The last argument clears the object lock on what is taken over.
    run.temporary->exportChildren(
        run.exported,
        [&wanted](YXDiagramObject* object) { return wanted.count(object->getObjectUUID()) != 0; }, true);
    // What the filter did not take was deleted with the temporary diagram's rest: a reference to it must
    // find nothing.
    std::unordered_set<const RJObject*> alive;
    // A std::function and not a plain lambda, because it has to call itself for the children.
    std::function<void(const RJObject*)> keep = [&alive, &keep](const RJObject* object)
    {
        alive.insert(object);
        for (const RJObject* child : object->getChildren())
            keep(child);
    };
    for (const YXDiagramObject* object : run.exported)
        keep(object);
    // Entries are judged by pointer alone, as those not in the set refer to objects that may
    // already be freed.
    std::erase_if(run.lookup, [&alive](const auto& entry) { return !alive.count(entry.second); });
}

void YXDiagram::loadPastedObjects(PasteRun& run)
{
    for (size_t i = 0; i < run.exported.size(); ++i)
    {
        YXDiagramObject* object = run.exported[i];
        // Recorded before the object is loaded, while its boxes still carry the stored identifiers
        // that the host's records are keyed by.
        recordCopyPasteInfos(object, m_dataProvider, run.hostInfos, run.infos);
        loadDiagramObject(object);
        YXDiagramObjectLoadInfo info;
        // The load info borrows the maps of the run, so objects that refer to each other are
        // matched across the whole paste and not just within one object.
        info.modelHandleByUUID = &run.modelHandles;
        info.objectByUUID = &run.lookup;
        info.setLoadKind(1);
        const bool ok = object->onLoadCompleted(&info);
        // Collected even when loading failed, so that what the object did up to then is still part
        // of the step.
        appendClosure(run.undoList, info.undoAction);
        appendClosure(run.redoList, info.redoAction);
        run.subjects.insert(info.subjects.begin(), info.subjects.end());
        // Three outcomes: a failed object is removed, a replaced one is removed and its successor
        // noted, and an accepted one may still name other objects to drop. A failure does not stop
        // the loop.
        if (!ok)
        {
            run.removal.insert(object);
            run.partlyFailed = true;
        }
        else if (info.replacement && info.replacement != object)
        {
            // With 5 objects before the paste, the third exported one (i = 2) is noted at position
            // 7.
            run.converted.emplace_back(run.prePasteCount + static_cast<int>(i), info.replacement);
            run.removal.insert(object);
        }
        else
            run.removal.insert(info.objectsToDrop.begin(), info.objectsToDrop.end());
    }
}

void YXDiagram::removeFailedAndReplacedObjects(PasteRun& run)
{
    // One beep for the whole paste, however many objects failed.
    if (run.partlyFailed)
        if (RJControl* control = obtainDefaultControl())
            control->beep();
    placeReplacementsAndRemove(*this, run.converted, run.removal);
}

bool YXDiagram::renewPastedIdentifiers(PasteRun& run)
{
    // The objects this paste added are collected first, so that only they get fresh identifiers (the
    // originals keep theirs, and the map of identifiers in use follows).
    for (YXDiagramObject* object : m_objects->list())
        if (!run.before.count(object))
            run.newObjects.push_back(object);
    renewObjectUUIDs(run.newObjects);
    return !run.newObjects.empty();
}

void YXDiagram::choosePasteTarget(PasteRun& run, const std::string& payload, bool atClickedPoint)
{
    for (YXDiagramObject* object : run.newObjects)
        run.united = rjUnionRect(run.united, object->getRect());
    RJRect target = run.united;
    // A clicked point becomes the top left corner of the group. The hash and the last paste
    // rectangle stay untouched, so a later ordinary paste goes on from where the previous one left
    // off.
    if (atClickedPoint)
        target = RJRect(m_adding->pasteInfo().m_pastePoint.x, m_adding->pasteInfo().m_pastePoint.y,
                        run.united.width, run.united.height);
    else
    {
        const int32_t hash = bhHash(payload.data(), payload.size());
        // Repeated pastes of one payload step away from each other: objects copied at (100, 100)
        // go to (110, 120), then to (120, 140). A payload with another hash is pasted at its own
        // place first, and its next paste is offset from there.
        if (hash == m_adding->pasteInfo().m_copyHash)
        {
            target = m_adding->pasteInfo().m_hasPasteRect ? m_adding->pasteInfo().m_lastPasteRect : run.united;
            target.x += 10;
            target.y += 20;
            const RJRect content = getContentRect();
            // Each axis wraps on its own: with the content's right edge at 800, a group 100 wide
            // at x = 710 would end at 810, so x restarts at 10 while y keeps its value.
            if (rjMaxX(target) > rjMaxX(content))
                target.x = 10;
            if (rjMaxY(target) > rjMaxY(content))
                target.y = 10;
        }
        else
            m_adding->pasteInfo().m_copyHash = hash;
        // Remembered before adjustObjectRect has its say, so the next offset is counted from the
        // chosen target and not from the adjusted one.
        m_adding->pasteInfo().m_lastPasteRect = target;
        m_adding->pasteInfo().m_hasPasteRect = true;
    }
    run.target = target;
}

void YXDiagram::placeAndSelectPastedObjects(PasteRun& run)
{
    const RJRect adjusted = adjustObjectRect(run.target, nullptr, {});
    // One shift for all objects keeps their arrangement: a union at (100, 100) adjusted to (110,
    // 120) moves each by 10 and 20.
    const int dx = adjusted.x - run.united.x;
    const int dy = adjusted.y - run.united.y;
    deselectAllObjects(false);
    for (YXDiagramObject* object : run.newObjects)
    {
        RJRect rect = object->getRect();
        rect.x += dx;
        rect.y += dy;
        // The event is off only around setRect, so that this move is not handled like an ordinary
        // change of the rectangle; the selection frame is then refreshed explicitly.
        object->disableRectChangedEvent();
        object->setRect(rect);
        object->enableRectChangedEvent();
        object->refreshSelectionFrameRect();
        selectDiagramObject(object, false, true, false);
    }
    // One notification after the loop covers the deselection and all the new selections.
    handleSelectionChanged();
}

void YXDiagram::completePastedRelationsAndPages(PasteRun& run)
{
    Closure relationUndo;
    Closure relationRedo;
    // The infos are passed by value, so the repair may look up and add entries without changing
    // those of the run. It goes first because it can bind drawn relations to other foreign keys,
    // which the next call should then see.
    manageModelRelationsAfterDiagramObjectPasted(run.newObjects, run.infos, relationUndo, relationRedo,
                                                 run.subjects);
    manageRelationsFromDiagramObjects(run.newObjects, run.boxUndo, run.boxRedo, run.subjects);
    // Members a payload placed outside their pasted container come inside too; the pages then grow as
    // one recorded step for what lies beyond.
    bringObjectsInside(run.newObjects, false);
    adjustDiagramSizeToContainAllDiagramObjects(run.pageUndo, run.pageRedo, run.subjects);
}

void YXDiagram::registerPasteStep(PasteRun& run)
{
    // Without a delegate the objects stay pasted but no undo step is handed on.
    if (!m_delegate)
        return;
    objectListChanged();
    modelObjectListChanged();
    run.subjects.insert(static_cast<YXDiagram*>(this));
    if (YXWorkspace* workspace = getWorkspace())
        run.subjects.insert(workspace);
    // The closures run long after this paste, when its record is gone, so they capture copies of
    // the lists and not the record.
    auto undo = [this, newObjects = run.newObjects, undoList = run.undoList, boxUndo = run.boxUndo,
                 pageUndo = run.pageUndo]()
    {
        // The relation boxes first: their undo puts back a pasted relation box that the model did
        // not back, which must then leave with the other pasted objects.
        if (boxUndo)
            boxUndo();
        YXWorkspace* workspace = getWorkspace();
        for (YXDiagramObject* object : newObjects)
        {
            // Undo does not delete the objects: they are parked in the workspace's garbage bin,
            // because redo adds these same pointers back.
            removeDiagramObject(object, true, true, true);
            if (workspace)
                workspace->addToGarbageBin(object);
        }
        handleSelectionChanged();
        repaintDirtyRect(getBoundingRect());
        modelObjectListChanged();
        for (const Closure& closure : undoList)
            closure();
        if (pageUndo)
            pageUndo();
    };
    auto redo = [this, newObjects = run.newObjects, redoList = run.redoList, boxRedo = run.boxRedo,
                 pageRedo = run.pageRedo]()
    {
        // The host's and the load steps' closures come before the objects return, so that model
        // changes are in place again when the boxes are added.
        for (const Closure& closure : redoList)
            closure();
        YXWorkspace* workspace = getWorkspace();
        for (YXDiagramObject* object : newObjects)
        {
            // The object must leave the bin before the diagram takes it back, or it would be held
            // in both places.
            if (workspace)
                workspace->removeFromGarbageBin(object);
            addDiagramObject(object, true, true);
        }
        handleSelectionChanged();
        repaintDirtyRect(getBoundingRect());
        modelObjectListChanged();
        if (boxRedo)
            boxRedo();
        if (pageRedo)
            pageRedo();
    };
    handOnUndoAction(undo, redo, "Paste Diagram Objects", run.subjects);
}

void YXDiagram::freeTemporaryDiagram(PasteRun& run)
{
    // Runs last, on success as well as after an empty paste. The pasted objects have left this
    // diagram by then, so they are not freed with it.
    if (YXWorkspace* workspace = getWorkspace())
        workspace->freeDiagram(run.temporary);
}

// Fills this diagram from a converted payload. Unlike pasteDiagramObject it takes over all objects
// of known type, keeps their locks, moves and selects nothing, and registers no undo step. Returns
// whether the diagram holds any object at the end, so a partly failed load can still give true.
bool YXDiagram::pasteDiagramObjectsForConvert(const std::string& payload, std::map<std::string, void*>& modelObjects)
{
    if (!m_dataProvider)
        return false;
    Closure undo;
    Closure redo;
    std::unordered_set<void*> subjects;
    auto* temporary =
        dynamic_cast<YXDiagram*>(m_dataProvider->pasteModelObjectsForConvert(payload, modelObjects, undo, redo, subjects));
    if (!temporary || temporary == this)
        return false;
    YXObjectsByUUID lookup = temporary->m_objects->byUUID();
    std::vector<YXDiagramObject*> exported;
    // An empty filter means all top-level objects are taken, with their containers left as they
    // are.
    temporary->exportChildren(exported, {}, false);

    // Objects of the Unknown type are left out before anything completes: a line that names one finds
    // nothing, and one that holds it already lets go.
    std::vector<YXDiagramObject*> unknown;
    for (YXDiagramObject* object : exported)
        if (object->getObjectType() == YXDiagramObjectType::Unknown)
            unknown.push_back(object);
    std::unordered_set<const RJObject*> leftOut;
    for (YXDiagramObject* object : unknown)
    {
        leftOut.insert(object);
        // Members go with their container, so a reference to something inside an unknown object
        // finds nothing either.
        object->forEachRawChildren([&leftOut](YXDiagramObject* member) { leftOut.insert(member); }, true);
    }
    // Must come before the objects are discarded, or the lookup would hand out pointers to freed
    // ones.
    std::erase_if(lookup, [&leftOut](const auto& entry) { return leftOut.count(entry.second) != 0; });
    discardObjects(unknown);

    std::set<YXDiagramObject*> removal;
    std::vector<std::pair<int, YXDiagramObject*>> converted;
    for (size_t i = 0; i < exported.size(); ++i)
    {
        YXDiagramObject* object = exported[i];
        // The discarded pointers are still in the exported list; this test compares the address
        // and skips them before anything is read through it.
        if (leftOut.count(object))
            continue;
        loadDiagramObject(object);
        YXDiagramObjectLoadInfo info;
        info.modelHandleByUUID = &modelObjects;
        info.objectByUUID = &lookup;
        info.setLoadKind(2);
        // Same three outcomes as in loadPastedObjects, but a failed object disappears without a
        // beep.
        if (!object->onLoadCompleted(&info))
            removal.insert(object);
        else if (info.replacement && info.replacement != object)
        {
            converted.emplace_back(static_cast<int>(i), info.replacement);
            removal.insert(object);
        }
        else
            removal.insert(info.objectsToDrop.begin(), info.objectsToDrop.end());
    }
    placeReplacementsAndRemove(*this, converted, removal);
    // Only now, as the load steps above resolve references by the identifiers from the payload.
    resetChildrenUUIDs();

    // A reference into the temporary diagram, so the settings have to be copied before that
    // diagram is freed below.
    const YXDiagramSetting& from = *temporary->m_setting;
    m_setting->m_notation = from.m_notation;
    m_setting->m_isBlackWhite = from.m_isBlackWhite;
    m_setting->m_databaseObjectFontName = from.m_databaseObjectFontName;
    m_setting->m_databaseObjectFontSize = from.m_databaseObjectFontSize;
    m_setting->m_showDatabaseObjectComments = from.m_showDatabaseObjectComments;
    m_setting->m_showTableFieldComments = from.m_showTableFieldComments;
    m_setting->m_showTableFieldNotNull = from.m_showTableFieldNotNull;
    m_setting->m_showDatabaseName = from.m_showDatabaseName;
    m_print->pagesSize() = temporary->m_print->pagesSize();
    // Follows the page size just taken over, as the diagram's rectangle is derived from it.
    setRectByPaperAndPages();

    if (YXWorkspace* workspace = getWorkspace())
        workspace->freeDiagram(temporary);
    modelObjectListChanged();
    return !m_objects->list().empty();
}

void YXDiagram::exportChildren(std::vector<YXDiagramObject*>& out, std::function<bool(YXDiagramObject*)> filter,
                               bool unlock)
{
    std::vector<YXDiagramObject*> collected;
    if (filter)
    {
        // Container and member are tested separately, so both can be accepted; the member is then
        // lifted out and exported beside its container.
        for (YXDiagramObject* object : m_objects->list())
        {
            if (filter(object))
                collected.push_back(object);
            object->forEachRawChildren(
                [&collected, &filter](YXDiagramObject* descendant)
                {
                    if (filter(descendant))
                        collected.push_back(descendant);
                },
                true);
        }
        // Accepted members leave the containers that hold them.
        Closure undo;
        Closure redo;
        std::unordered_set<void*> scratch;
        // The lift happens inside a diagram that is being emptied, so its undo and redo closures
        // are dropped.
        reorderDiagramObjects(collected, this, -1, true, undo, redo, scratch);
    }
    else
        collected = m_objects->list();

    // Done while the objects still belong to this diagram; without a filter the collected ones are
    // just its top-level list.
    if (unlock)
        for (YXDiagramObject* object : collected)
            object->setPropertyValueBool(YXProperty::ObjectLock, false, false, false);

    // The kept objects leave this diagram's records; the others are freed for good, and no kept object
    // is left attached to one of them.
    const std::set<YXDiagramObject*> kept(collected.begin(), collected.end());
    // A copy, since removing objects changes the list being walked, and taken after the reordering
    // so that lifted members are in it.
    const std::vector<YXDiagramObject*> all = m_objects->list();
    std::vector<YXDiagramObject*> dropped;
    for (YXDiagramObject* object : all)
    {
        if (!kept.count(object))
        {
            dropped.push_back(object);
            continue;
        }
        // The members are gathered before the removal, so that the records of the whole subtree
        // are forgotten and not just those of its top object.
        std::vector<YXDiagramObject*> leaving{object};
        object->forEachRawChildren([&leaving](YXDiagramObject* member) { leaving.push_back(member); }, true);
        removeDiagramObject(object, true, false, true);
        forgetObjects(leaving);
    }
    discardObjects(dropped);
    // Only top-level objects can be kept: a collected object still inside a container was not lifted.
    out.clear();
    for (YXDiagramObject* object : collected)
        if (!object->getParent() && std::find(all.begin(), all.end(), object) != all.end())
            out.push_back(object);
}

void YXDiagram::renewObjectUUIDs(const std::vector<YXDiagramObject*>& objects)
{
    YXWorkspace* workspace = getWorkspace();
    // A record kept for a kind without a handler is saved under its own UUID: no object may take one.
    // The workspace's record and those it keeps (a payload loaded into it may have left some) go out in
    // the same document, and so does the diagram's own.
    std::unordered_set<std::string> kept{getObjectUUID()};
    if (workspace)
    {
        kept.insert(workspace->getObjectUUID());
        collectKeptRecordUUIDs(workspace->getForwardCompatibleData(), kept);
    }
    // The diagram's own objects and the given ones may overlap; the set takes an identifier twice
    // without harm.
    for (YXDiagramObject* object : m_objects->list())
        collectKeptRecordUUIDs(object, kept);
    for (YXDiagramObject* object : objects)
        collectKeptRecordUUIDs(object, kept);
    auto inUse = [this, &kept](const std::string& candidate)
    { return m_objects->isUUIDTaken(candidate) || kept.count(candidate) != 0; };
    auto renew = [&](YXDiagramObject* object)
    {
        m_objects->releaseUUIDOf(object->getObjectUUID(), object);
        // The workspace is asked first. With no workspace, an empty answer or one already in use,
        // random identifiers are drawn until one is free.
        std::string uuid = workspace ? workspace->obtainNewUUID(inUse) : std::string();
        while (uuid.empty() || inUse(uuid))
            uuid = yxMakeRandomUUID();
        object->setObjectUUID(uuid);
        // Registered at once, so the next object in this loop already sees the identifier as
        // taken.
        m_objects->setUUID(uuid, object);
    };
    for (YXDiagramObject* object : objects)
    {
        renew(object);
        object->forEachRawChildren(renew, true);
    }
}

void YXDiagram::resetChildrenUUIDs()
{
    renewObjectUUIDs(m_objects->list());
}

void YXDiagram::pasteTextToDiagram(const char* text, bool atClickedPoint)
{
    // Empty text is dropped here; pasteTextAsDiagramObject itself rejects only null.
    if (text && text[0] != '\0')
        pasteTextAsDiagramObject(text, atClickedPoint);
}

void YXDiagram::pasteTextAsDiagramObject(const char* text, bool atClickedPoint)
{
    if (!text)
        return;
    auto* label = new YXDiagramLabel();
    label->assignText(text);
    // Measured after the text is assigned, because the size has to fit it.
    const RJSize size = label->obtainFitSize();
    RJPoint position = label->getRect().getOrigin();
    RJContext* context = getContext();
    std::vector<RJControl*> controls = context ? context->getControlsWithDiagram(this, 0) : std::vector<RJControl*>{};
    // A clicked point becomes the label's top left corner. Otherwise the label is centred in the
    // first control that shows this diagram, and with no such control it keeps its default origin.
    if (atClickedPoint)
        position = m_adding->pasteInfo().m_pastePoint;
    else if (!controls.empty() && controls.front())
    {
        const RJControlRect bounds = controls.front()->getControlRect();
        const RJPoint centre = controls.front()->controlSpaceToDiagramSpace(
            RJControlPoint(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2));
        // With the centre at (400, 300) and a label of 100 x 40, the corner is (350, 280).
        position = RJPoint(centre.x - size.width / 2, centre.y - size.height / 2);
    }
    label->setRect(RJRect(position.x, position.y, size.width, size.height));
    setupDiagramObject(label, true);
    addDiagramObject(label, true, true);
    selectDiagramObject(label, true, true, true);
    registerUndoForAddDiagramObject(label);
}

std::string YXDiagram::obtainPasteImagePath(std::string extension)
{
    // The extension comes without a dot: "png" gives "Image.png". Without a provider the path is
    // empty.
    return m_dataProvider ? m_dataProvider->obtainPasteImagePath("Image." + extension) : std::string();
}
