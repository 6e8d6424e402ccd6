// Model boxes coming into the diagram: one box made by a creation mode, batches of the host's model
// objects (placed from a point, centred, imported, related to boxes already shown), the binding of loaded
// boxes to the host's model and their conversion when the host's object changed kind.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>
#include <rj/rj_control.h>

#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/model/yx_model_object.h>

#include <unordered_set>

namespace
{
// Successive boxes of a batch start this far apart; a centred box that would cover an object moves on
// by the same step.
constexpr int kPlacementStep = 30;

RJPoint stepped(RJPoint point)
{
    return RJPoint(point.x + kPlacementStep, point.y + kPlacementStep);
}

// Runs the closures that are set, in order.
std::function<void()> inOrder(std::vector<std::function<void()>> closures)
{
    std::erase_if(closures, [](const std::function<void()>& fn) { return !fn; });
    return [closures]()
    {
        for (const auto& fn : closures)
            fn();
    };
}
} // namespace

// ---- Kinds ----

YXDiagramModelObject* YXDiagram::createModelBoxOfHandle(void* handle)
{
    if (!m_dataProvider || !handle)
        return nullptr;
    if (m_dataProvider->isTable(handle))
        return new YXDiagramTable();
    if (m_dataProvider->isView(handle))
        return new YXDiagramView();
    if (m_dataProvider->isFunction(handle))
        return new YXDiagramFunction();
    return nullptr;
}

bool YXDiagram::isModelBoxOfReportedKind(YXDiagramModelObject* box)
{
    void* handle = box->m_modelObject;
    if (m_dataProvider->isTable(handle))
        return dynamic_cast<YXDiagramTable*>(box) != nullptr;
    if (m_dataProvider->isView(handle))
        return dynamic_cast<YXDiagramView*>(box) != nullptr;
    if (m_dataProvider->isFunction(handle))
        return dynamic_cast<YXDiagramFunction*>(box) != nullptr;
    return true;
}

RJRect YXDiagram::adjustRect(RJRect rect)
{
    return adjustObjectRect(rect, nullptr, {});
}

// ---- One box from a creation mode ----

void YXDiagram::addDiagramModelObject(YXDiagramModelObject* box, void* modelHandle, RJPoint point,
                                      const std::function<void()>& extraUndo,
                                      const std::function<void()>& extraRedo,
                                      const std::unordered_set<void*>& extraSubjects)
{
    if (!box)
        return;
    std::unordered_set<void*> subjects = extraSubjects;
    setupDiagramObject(box, false);
    box->m_modelObject = modelHandle;
    if (m_dataProvider)
        box->modelObjectInit(m_dataProvider);
    box->setRect(adjustRect(RJRect(point, box->obtainDefaultSize())));

    box->setSelected(true);
    addDiagramObject(box, true, true);
    takeIntoSelection(box);
    modelObjectListChanged();

    std::function<void()> relationUndo;
    std::function<void()> relationRedo;
    manageRelationsFromDiagramObjects({box}, relationUndo, relationRedo, subjects);
    if (!m_delegate)
        return;

    std::function<void()> layerUndo;
    std::function<void()> layerRedo;
    autoAddNewObjectToLayer(box, layerUndo, layerRedo, subjects);
    subjects.insert(static_cast<YXDiagram*>(this));
    auto undo = [this, box, layerUndo, relationUndo, extraUndo]()
    {
        if (layerUndo)
            layerUndo();
        if (relationUndo)
            relationUndo();
        removeDiagramObject(box, true, true, true);
        if (YXWorkspace* workspace = getWorkspace())
            workspace->addToGarbageBin(box);
        if (extraUndo)
            extraUndo();
        handleSelectionChanged();
        repaintDirtyRect(getBoundingRect());
        modelObjectListChanged();
    };
    // The box comes back unselected.
    auto redo = [this, box, layerRedo, relationRedo, extraRedo]()
    {
        if (extraRedo)
            extraRedo();
        if (YXWorkspace* workspace = getWorkspace())
            workspace->removeFromGarbageBin(box);
        addDiagramObject(box, true, true);
        if (relationRedo)
            relationRedo();
        if (layerRedo)
            layerRedo();
        handleSelectionChanged();
        repaintDirtyRect(getBoundingRect());
        modelObjectListChanged();
    };
    handOnUndoAction(undo, redo, "Add Diagram Model Object", subjects);
}

// ---- Batches ----

void YXDiagram::addNewModelObjects(const std::vector<void*>& modelHandles, RJPoint origin, bool centre, bool layout,
                                   std::function<void()>& undo, std::function<void()>& redo,
                                   std::unordered_set<void*>& subjects)
{
    settleBeforeStep();
    if (!m_dataProvider)
        return;
    // 1. One box per handle not shown before the batch; a handle the host lists twice gets one box, as
    //    the map of shown handles holds one object per handle.
    std::vector<YXDiagramObject*> boxes;
    std::unordered_set<void*> batch;
    RJPoint start = origin;
    for (void* handle : modelHandles)
    {
        if (!handle || m_objects->isShown(handle) || batch.count(handle))
            continue;
        YXDiagramModelObject* box = createModelBoxOfHandle(handle);
        if (!box)
            continue;
        batch.insert(handle);
        setupDiagramObject(box, false);
        box->m_modelObject = handle;
        box->modelObjectInit(m_dataProvider);
        box->setRect(RJRect(box->getRect().getOrigin(), box->obtainDefaultSize()));
        box->layout();
        const RJSize size = box->obtainFitSize();
        RJRect proposed(start, size);
        if (centre)
        {
            proposed.x -= size.width / 2;
            proposed.y -= size.height / 2;
            // Moves on while it would hide an object completely; overlapping is fine. The rectangle only
            // moves right and down, so it ends once it passes the objects.
            for (size_t i = 0; i < m_objects->list().size();)
            {
                if (rjContainsRect(proposed, m_objects->list()[i]->getRect()))
                {
                    proposed.x += kPlacementStep;
                    proposed.y += kPlacementStep;
                    i = 0;
                }
                else
                    ++i;
            }
        }
        box->setRect(adjustRect(proposed));
        boxes.push_back(box);
        start = stepped(start);
    }
    // 2. Nothing made: the caller's closures stay as they were.
    if (boxes.empty())
        return;

    // 3-6. Added, related, in front, laid out.
    std::function<void()> addUndo, addRedo;
    addDiagramObjects(boxes, addUndo, addRedo, subjects);
    std::function<void()> relationUndo, relationRedo;
    manageRelationsFromDiagramObjects(boxes, relationUndo, relationRedo, subjects);
    std::function<void()> frontUndo, frontRedo;
    reorderDiagramObjects(boxes, this, -1, true, frontUndo, frontRedo, subjects);
    std::function<void()> layoutUndo, layoutRedo;
    if (layout)
        layoutPlacedModelObjects(boxes, layoutUndo, layoutRedo, subjects);

    // 7, 8.
    undo = inOrder({layoutUndo, frontUndo, relationUndo, addUndo});
    redo = inOrder({addRedo, relationRedo, frontRedo, layoutRedo});
    modelObjectListChanged();
}

bool YXDiagram::autoAddNewModelObjects(RJPoint origin, bool centred, RJEvent* event, std::function<void()>& undo,
                                       std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    if (!containDiagramMode(YXDiagramModePlaceModelObjects) || !m_dataProvider)
        return false;
    if (event && !event->containsEventKey(RJEventKeyLeftMouse))
        return false;
    const std::vector<void*> pending = m_dataProvider->obtainNewModelObjects();
    if (!pending.empty())
    {
        addNewModelObjects(pending, origin, centred, true, undo, redo, subjects);
        flushDirtyRect();
    }
    if (event)
    {
        deactivateDiagramMode(YXDiagramModePlaceModelObjects);
        if (YXWorkspace* workspace = getWorkspace())
            workspace->doYXCallback(YXMessage::ExitDiagramMode,
                                    static_cast<unsigned long>(YXDiagramModePlaceModelObjects), 0);
    }
    return true;
}

void YXDiagram::addNewModelObjectsWithOrigin(RJPoint point)
{
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    if (autoAddNewModelObjects(point, false, nullptr, undo, redo, subjects) && undo && redo && m_delegate)
        handOnUndoAction(undo, redo, "Add model objects", subjects);
}

void YXDiagram::addNewModelObjectsWithAutoPosition(RJControl* control)
{
    // A null control is the host's mistake; it changes nothing.
    if (!control)
        return;
    const RJRect shown = control->controlSpaceToDiagramSpace(control->getDisplayRect());
    const RJPoint centre(shown.x + shown.width / 2, shown.y + shown.height / 2);
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    if (autoAddNewModelObjects(centre, true, nullptr, undo, redo, subjects) && undo && redo && m_delegate)
        handOnUndoAction(undo, redo, "Add model objects", subjects);
}

void YXDiagram::importModelObjects(const std::vector<void*>& modelHandles, bool layoutImported,
                                   bool layoutWhenNotEmpty, std::function<void()>& undo,
                                   std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    const bool hadObjects = !m_objects->list().empty();
    const std::vector<void*> reversed(modelHandles.rbegin(), modelHandles.rend());
    addNewModelObjects(reversed, RJPoint(0, 0), true, layoutImported || (hadObjects && layoutWhenNotEmpty), undo,
                       redo, subjects);
    if (!hadObjects && !layoutImported)
        layoutWholeDiagramWithoutUndo();
    if (layoutWhenNotEmpty && !layoutImported)
        deselectAllObjects(true);
    flushDirtyRect();
}

void YXDiagram::addRelatedModelObjects(std::set<YXDiagramObject*> objects)
{
    if (!m_dataProvider)
        return;
    std::vector<std::function<void()>> undoList;
    std::vector<std::function<void()>> redoList;
    std::unordered_set<void*> subjects;
    for (YXDiagramObject* object : objects)
    {
        auto* box = dynamic_cast<YXDiagramModelObject*>(object);
        if (!box || !box->m_modelObject)
            continue;
        std::vector<void*> related;
        if (dynamic_cast<YXDiagramTable*>(box))
            related = m_dataProvider->obtainRelatedModelObjectsOfTable(box->m_modelObject);
        else if (dynamic_cast<YXDiagramView*>(box))
            related = m_dataProvider->obtainRelatedModelObjectsOfView(box->m_modelObject);
        else
            continue;
        std::function<void()> undo;
        std::function<void()> redo;
        addNewModelObjects(related, box->getGlobalRect(false).getOrigin(), true, false, undo, redo, subjects);
        flushDirtyRect();
        if (undo)
            undoList.push_back(undo);
        if (redo)
            redoList.push_back(redo);
    }
    if (undoList.empty() || redoList.empty() || !m_delegate)
        return;
    // Undo and redo both end with the command's objects selected, as they were when it ran.
    const std::vector<YXDiagramObject*> given(objects.begin(), objects.end());
    auto reselect = [this, given]() { selectDiagramObjects(given, true, true); };
    handOnUndoAction(inOrder({inOrder(undoList), reselect}), inOrder({inOrder(redoList), reselect}),
                     "Add related objects", subjects);
}

// ---- Binding and converting ----

bool YXDiagram::loadModelObject(YXModelObject* modelObject, YXDiagramObjectLoadInfo* loadInfo)
{
    if (!m_dataProvider || !modelObject)
        return false;
    const std::string& reference = modelObject->m_refUUID;
    // An element the diagram bound itself (added for a host model object, never saved) has no stored
    // reference: a completion run over the whole diagram keeps its binding.
    if (reference.empty() && modelObject->m_modelObject)
        return true;
    void* handle = nullptr;
    if (loadInfo && loadInfo->modelHandleByUUID)
    {
        auto found = loadInfo->modelHandleByUUID->find(reference);
        if (found != loadInfo->modelHandleByUUID->end())
            handle = found->second;
    }
    if (!handle && !reference.empty())
        handle = m_dataProvider->obtainModelObjectByUUID(reference);
    // A box never shares its model object with another box of the diagram: the host makes a copy.
    auto shown = handle ? m_objects->shown().find(handle) : m_objects->shown().end();
    if (shown != m_objects->shown().end() && shown->second != modelObject)
    {
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
        handle = loadInfo ? m_dataProvider->duplicateModelObject(handle, loadInfo->undoAction, loadInfo->redoAction,
                                                                  loadInfo->subjects)
                          : m_dataProvider->duplicateModelObject(handle, undo, redo, subjects);
    }
    if (!handle)
        return false;
    modelObject->m_modelObject = handle;
    updateUsingModelObject(modelObject);
    modelObject->modelObjectInit(m_dataProvider);
    return true;
}

YXDiagramModelObject* YXDiagram::convertModelObject(YXDiagramModelObject* box)
{
    if (!m_dataProvider || !box || !box->m_modelObject || isModelBoxOfReportedKind(box))
        return nullptr;
    YXDiagramModelObject* replacement = createModelBoxOfHandle(box->m_modelObject);
    if (!replacement)
        return nullptr;
    replacement->setName(box->getName());
    replacement->setRect(box->getRect());
    replacement->setLockedFlag(box->isLocked());
    replacement->setInProportionsFlag(box->isInProportions());
    replacement->m_modelObject = box->m_modelObject;
    replacement->m_displayMode = box->m_displayMode;
    replacement->setBoldFlag(box->isBold());
    // The replacement takes the box's identity, so that lines that name the box find the replacement
    // and a save writes it under the same identifier; the box itself is about to be dropped.
    const std::string uuid = box->getObjectUUID();
    setupDiagramObject(replacement, false);
    if (!uuid.empty())
    {
        m_objects->releaseUUID(replacement->getObjectUUID());
        replacement->setObjectUUID(uuid);
        m_objects->setUUID(uuid, replacement);
    }
    // After the set-up, which gives the replacement the theme's colours: the box's colour, and whether it
    // follows the theme, win.
    replacement->markUsingThemeColor(YXProperty::ObjectColor, box->isUsingThemeColor(YXProperty::ObjectColor));
    replacement->setColor(box->getColor());
    modifyDiagramObject(replacement, true);
    replacement->modelObjectInit(m_dataProvider);
    return replacement;
}

// ---- The host's requests ----

void YXDiagram::transferObjectBetweenDiagramAndGarbage(bool toGarbage, std::vector<void*> objects)
{
    YXWorkspace* workspace = getWorkspace();
    for (void* handle : objects)
    {
        auto* object = static_cast<YXDiagramObject*>(handle);
        if (!object)
            continue;
        if (toGarbage)
        {
            removeDiagramObject(object, true, true, true);
            if (workspace)
                workspace->addToGarbageBin(object);
        }
        else
        {
            if (workspace)
                workspace->removeFromGarbageBin(object);
            addDiagramObject(object, true, true);
        }
    }
    handleSelectionChanged();
    repaintDirtyRect(getBoundingRect());
}

void YXDiagram::modelObjectsToAddChanged()
{
    updateAddModelObjectEnabled();
}

std::set<void*> YXDiagram::obtainSelectedObjectsModelObject()
{
    std::set<void*> handles;
    for (YXDiagramObject* object : m_selection->objects())
    {
        auto* model = dynamic_cast<YXModelObject*>(object);
        handles.insert(model ? model->m_modelObject : nullptr);
    }
    return handles;
}

