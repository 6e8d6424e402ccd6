// The object list: add/insert/remove primitives, registration and model usage, adoption of objects,
// adding built objects as one undoable change, and the object list as the host sees it.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/adding/yx_diagram_adding_state.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <bh/bh_assert.h>
#include <bh/bh_string.h>
#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>

#include <libyx/canvas/yx_object_list_addresses.h>
#include <libyx/canvas/yx_random_uuid.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/commands/yx_menu_context.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/model/yx_model_object.h>
#include <libyx/shapes/yx_container_members.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/foundation/yx_cached_cast.h>

#include <algorithm>

namespace
{
// Rank of an object type in the host's Type order; Unknown ranks with the layers.
int typeRank(YXDiagramObjectType type)
{
    switch (type)
    {
    case YXDiagramObjectType::Unknown:
    case YXDiagramObjectType::Layer:
        return 0;
    case YXDiagramObjectType::Group:
        return 1;
    case YXDiagramObjectType::Table:
        return 2;
    case YXDiagramObjectType::View:
        return 3;
    case YXDiagramObjectType::Function:
        return 4;
    case YXDiagramObjectType::Relation:
        return 5;
    case YXDiagramObjectType::ViewRelation:
        return 6;
    case YXDiagramObjectType::Label:
        return 7;
    case YXDiagramObjectType::Note:
        return 8;
    case YXDiagramObjectType::Image:
        return 9;
    default:
        return 10;
    }
}

bool lessByName(YXDiagramObject* a, YXDiagramObject* b)
{
    return bhCompareStringsCI(a->getName(), b->getName()) < 0;
}

bool lessByType(YXDiagramObject* a, YXDiagramObject* b)
{
    const int rankA = typeRank(a->getObjectType());
    const int rankB = typeRank(b->getObjectType());
    if (rankA != rankB)
        return rankA < rankB;
    return lessByName(a, b);
}

bool isSortedMode(YXDiagramObjectListSortBy sortBy)
{
    return sortBy == YXDiagramObjectListSortBy::Name || sortBy == YXDiagramObjectListSortBy::Type;
}
} // namespace

// ---- Primitives ----

void YXDiagram::addDiagramObject(YXDiagramObject* object, bool notify, bool registerObject)
{
    insertDiagramObject(object, -1, notify, registerObject);
}

void YXDiagram::insertDiagramObject(YXDiagramObject* object, int index, bool notify, bool registerObject)
{
    if (!object)
        return;
    addChild(object);
    // The framework refuses some children (this diagram's ancestors); they are not listed, but
    // registration and notification still happen as asked.
    if (object->getParent() == this)
        insertObjectToChildren(object, index);
    if (registerObject)
        modifyDiagramObject(object, true);
    if (notify && m_delegate)
        objectListChanged();
}

void YXDiagram::removeDiagramObject(YXDiagramObject* object, bool deselect, bool notify,
                                    bool unregisterObject)
{
    if (!object)
        return;
    removeChild(object);
    while (removeObjectFromChildren(object) != -1)
    {
    }
    if (unregisterObject)
        modifyDiagramObject(object, false);
    releaseObjectNameRectSpaceHelper(object);
    if (deselect)
        deselectObjectAndMembers(object);
    if (notify && m_delegate)
        objectListChanged();
}

void YXDiagram::insertObjectToChildren(YXDiagramObject* object, int index)
{
    m_objects->insert(object, index);
    // The framework child order follows at the next layout (customLayout).
    setRequireToVerifyLayout(true);
}

int YXDiagram::removeObjectFromChildren(YXDiagramObject* object)
{
    const int index = m_objects->remove(object);
    if (index != -1)
        setRequireToVerifyLayout(true);
    return index;
}

int YXDiagram::indexOfObject(YXDiagramObject* object)
{
    if (!object || !object->getParent())
        return -1;
    RJObject* parent = object->getParent();
    if (parent == this)
    {
        auto found = std::find(m_objects->list().begin(), m_objects->list().end(), object);
        return found == m_objects->list().end() ? -1 : static_cast<int>(found - m_objects->list().begin());
    }
    auto* container = dynamic_cast<YXDiagramObject*>(parent);
    return container ? container->obtainObjectListChildIndex(object) : -1;
}

void YXDiagram::assignDiagramObjects(const std::vector<YXDiagramObject*>& objects, bool registerObjects)
{
    for (YXDiagramObject* object : objects)
        addDiagramObject(object, true, registerObjects);
}

void YXDiagram::addMenuSeparator(int level)
{
    if (m_menuContext && !m_menuContext->items.empty())
        m_menuContext->addSeparator(level);
}

// ---- Registration and model usage ----

void YXDiagram::modifyDiagramObject(YXDiagramObject* object, bool add)
{
    if (!object)
        return;
    auto forModelObjects = [object](const std::function<void(YXModelObject*)>& fn)
    {
        if (auto* modelObject = yxCachedCast<YXModelObject>(object))
        {
            fn(modelObject);
            return;
        }
        // A group's direct members count; layers and deeper members are not entered.
        if (yxCachedCast<YXDiagramGroup>(object))
            for (RJObject* child : std::vector<RJObject*>(object->getChildren()))
                if (auto* modelChild = yxCachedCast<YXModelObject>(child))
                    fn(modelChild);
    };
    // Containers answer their members as well, so a selected member shows its frame. Frames not made
    // yet join when they are. The list is taken out of the diagram while in use: a nested call finds
    // it empty and makes its own.
    std::vector<YXDiagramObject*> owners = std::move(m_frameOwnersScratch);
    owners.clear();
    object->obtainSelectionFrameOwners(owners);
    if (add)
    {
        forModelObjects([this](YXModelObject* modelObject) { updateUsingModelObject(modelObject); });
        object->refreshSelectionFrameRect();
        for (YXDiagramObject* owner : owners)
            owner->attachSelectionFrameTo(this);
        // Placed again now that the frames sit in the diagram's coordinates.
        object->refreshSelectionFrameRect();
    }
    else
    {
        forModelObjects([this](YXModelObject* modelObject) { removeUsingModelObject(modelObject); });
        closeInplaceEditOfLeavingObject(object);
        object->releaseSpaceForNameRect();
        for (YXDiagramObject* owner : owners)
            owner->detachSelectionFrameFrom(this);
    }
    m_frameOwnersScratch = std::move(owners);
    updateAddModelObjectEnabled();
}

void YXDiagram::updateUsingModelObject(YXModelObject* modelObject)
{
    if (modelObject && modelObject->m_modelObject)
        m_objects->show(modelObject->m_modelObject, modelObject);
}

void YXDiagram::removeUsingModelObject(YXModelObject* modelObject)
{
    if (!modelObject || !modelObject->m_modelObject)
        return;
    m_objects->hideIfShownBy(modelObject->m_modelObject, modelObject);
}

void YXDiagram::updateAddModelObjectEnabled()
{
    bool enabled = false;
    if (m_dataProvider)
        for (void* handle : m_dataProvider->obtainNewModelObjects())
            if (!m_objects->isShown(handle))
            {
                enabled = true;
                break;
            }
    m_adding->setAddModelObjectEnabled(enabled);
}

void YXDiagram::modelObjectListChanged()
{
    if (!m_delegate)
        return;
    std::vector<void*> handles;
    handles.reserve(m_objects->shown().size());
    for (const auto& entry : m_objects->shown())
        handles.push_back(entry.first);
    m_delegate->modelObjectListChanged(handles);
}

void YXDiagram::releaseObjectNameRectSpaceHelper(YXDiagramObject* object)
{
    RJRect rect;
    if (m_objects->takeNameSpace(object, rect))
        releaseSpace(rect);
}

// ---- Adoption and adding ----

void YXDiagram::setupDiagramObject(YXDiagramObject* object, bool isNew)
{
    if (!object)
        return;
    object->prepareSelectionFrame();
    if (isNew)
        object->setName(obtainAvailableDiagramObjectName(object));

    // The object's own entry does not count: an object set up again keeps its identifier.
    auto inUse = [this, object](const std::string& candidate)
    { return m_objects->isUUIDTakenByOther(candidate, object); };
    const std::string& own = object->getObjectUUID();
    // The usual case, a UUID no other object has, costs one search of the map.
    bool placed = false;
    if (!own.empty())
        placed = m_objects->claimOwnUUID(own, object);
    if (!placed)
    {
        // The workspace retries its delegate a few times and then makes a random UUID itself, so this
        // always ends; without a workspace the diagram makes one the same way.
        YXWorkspace* workspace = getWorkspace();
        std::string uuid = workspace ? workspace->obtainNewUUID(inUse) : std::string();
        while (uuid.empty() || inUse(uuid))
            uuid = yxMakeRandomUUID();
        object->setObjectUUID(uuid);
        m_objects->setUUID(uuid, object);
    }

    object->setDiagramSetting(m_setting.get());
    setupDiagramObjectCallback(object);
    object->applyTheme(getCurrentTheme());
    object->setUndoStore(getWorkspace());
    object->setUndoHandler(
        [this](std::function<void()> undo, std::function<void()> redo, const std::string& actionName,
               const std::unordered_set<void*>& subjects)
        { return handOnUndoAction(std::move(undo), std::move(redo), actionName, subjects); });
}

void YXDiagram::addDiagramObjects(const std::vector<YXDiagramObject*>& objects, std::function<void()>& undo,
                                  std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    // A structural edit: what waits (a menu, a drawing or key edit under way, an open merged property
    // step) is settled first (see settleBeforeStep).
    settleBeforeStep();
    using ClosureList = std::vector<std::function<void()>>;
    ClosureList removals;
    ClosureList readds;
    ClosureList ownUndo;
    ClosureList ownRedo;
    for (YXDiagramObject* object : objects)
    {
        if (!object)
            continue;
        setupDiagramObject(object, false);
        addDiagramObject(object, false, true);
        removals.push_back(
            [this, object]()
            {
                removeDiagramObject(object, true, true, true);
                if (YXWorkspace* workspace = getWorkspace())
                    workspace->addToGarbageBin(object);
            });
        readds.push_back(
            [this, object]()
            {
                if (YXWorkspace* workspace = getWorkspace())
                    workspace->removeFromGarbageBin(object);
                addDiagramObject(object, true, true);
            });
        object->followUpAfterAddDiagramObject(ownUndo, ownRedo);
    }
    auto refresh = [this]()
    {
        handleSelectionChanged();
        repaintDirtyRect(getBoundingRect());
        if (m_delegate)
            objectListChanged();
        modelObjectListChanged();
    };
    refresh();
    undo = [ownUndo, removals, refresh]()
    {
        for (const auto& fn : ownUndo)
            fn();
        for (const auto& fn : removals)
            fn();
        refresh();
    };
    redo = [readds, ownRedo, refresh]()
    {
        for (const auto& fn : readds)
            fn();
        for (const auto& fn : ownRedo)
            fn();
        refresh();
    };
    if (!objects.empty())
        subjects.insert(static_cast<YXDiagram*>(this));
}

std::string YXDiagram::obtainAvailableDiagramObjectName(YXDiagramObject* object)
{
    if (!object)
        return {};
    std::set<std::string> names;
    insertExistingNames(names, this, nullptr);
    const std::string base = object->obtainDisplayTypeName() + " ";
    for (int n = 1;; ++n)
    {
        std::string candidate = base + std::to_string(n);
        if (!names.count(candidate))
            return candidate;
    }
}

void YXDiagram::insertExistingNames(std::set<std::string>& names, RJObject* root, RJObject* skip)
{
    if (!root)
        return;
    for (RJObject* child : root->getChildren())
    {
        names.insert(child->getName());
        if (child != skip)
            insertExistingNames(names, child, nullptr);
    }
}

const std::vector<YXDiagramObject*>& YXDiagram::getRawChildren() const
{
    return m_objects->list();
}

bool YXDiagram::isUsingModelObject(void* handle) const
{
    return m_objects->isShown(handle);
}

YXDiagramObject* YXDiagram::findObjectByUUID(const std::string& uuid) const
{
    return m_objects->findByUUID(uuid);
}

// ---- The host's object list ----

void YXDiagram::objectListChanged()
{
    rebuildSortedLists();
    if (m_delegate)
        m_delegate->objectListChanged();
}

void YXDiagram::objectNameChanged()
{
    dispatchSelectionChangedEvent(false);
    if (m_nameChangedCallback)
        m_nameChangedCallback();
    // Only sorted rows can move when a name changes.
    if (isSortedMode(getObjectListSortBy()))
        objectListChanged();
}

void YXDiagram::refreshStaleSortedLists()
{
    if (m_objects->isSortedStale())
        rebuildSortedLists();
}

void YXDiagram::rebuildSortedLists()
{
    const YXDiagramObjectListSortBy sortBy = getObjectListSortBy();
    if (!isSortedMode(sortBy))
        m_objects->resort(nullptr);
    else
    {
        const auto less = sortBy == YXDiagramObjectListSortBy::Type ? &lessByType : &lessByName;
        m_objects->resort(less);
        const std::function<bool(YXDiagramObject*, YXDiagramObject*)> comparison = less;
        // Every container sorts only its own members, so nested ones (a group in a layer) are asked too.
        auto prepare = [&comparison](YXDiagramObject* object)
        { object->prepareSortedChildrenList(comparison); };
        for (YXDiagramObject* object : m_objects->list())
        {
            prepare(object);
            object->forEachRawChildren(prepare, true);
        }
    }
}

int YXDiagram::obtainObjectListCount(YXDiagramObject* parent, bool sorted)
{
    if (sorted && isSortedMode(getObjectListSortBy()))
    {
        refreshStaleSortedLists();
        return parent ? static_cast<int>(parent->obtainSortedObjectListChildrenCount())
                      : static_cast<int>(m_objects->sorted().size());
    }
    return parent ? static_cast<int>(parent->obtainObjectListChildrenCount())
                  : static_cast<int>(m_objects->list().size());
}

YXDiagramObject* YXDiagram::obtainObjectListObject(YXDiagramObject* parent, int index, bool sorted)
{
    if (sorted && isSortedMode(getObjectListSortBy()))
    {
        refreshStaleSortedLists();
        if (parent)
            return index < 0 ? nullptr : parent->obtainSortedObjectListChild(static_cast<size_t>(index));
        if (index < 0 || static_cast<size_t>(index) >= m_objects->sorted().size())
            return nullptr;
        return m_objects->sorted()[static_cast<size_t>(index)];
    }
    // Rows count from the front: row 0 is the last entry of the list.
    if (parent)
    {
        const long long position =
            static_cast<long long>(parent->obtainObjectListChildrenCount()) - 1 - index;
        return position < 0 ? nullptr : parent->obtainObjectListChild(static_cast<size_t>(position));
    }
    const long long position = static_cast<long long>(m_objects->list().size()) - 1 - index;
    if (position < 0 || position >= static_cast<long long>(m_objects->list().size()))
        return nullptr;
    return m_objects->list()[static_cast<size_t>(position)];
}

void YXDiagram::objectSetName(YXDiagramObject* object, const std::string& name)
{
    // A locked or unknown object offers no name to edit: its undo snapshot would leave the name out, and
    // the rename would happen without a step.
    if (object && object->isRenamable())
        object->setDisplayName(name);
}

void YXDiagram::objectSetSelected(YXDiagramObject* object, bool& selected, bool notify)
{
    if (!object)
        return;
    selectDiagramObject(object, false, selected, notify);
    if (notify)
        flushDirtyRect();
    selected = object->getSelected();
}

void YXDiagram::objectSetIsLocked(YXDiagramObject* object, bool locked)
{
    if (!object)
        return;
    if (object->isLocked())
    {
        // A locked object opens no undo bracket of its own, so its unlock would reach the host as no step
        // at all: the diagram's bracket, with the object as its only target, records it instead.
        m_selection->setPropertyTargetOverride(object);
        setPropertyValueBool(YXProperty::ObjectLock, locked, true, false);
        m_selection->setPropertyTargetOverride(nullptr);
    }
    else
        object->setPropertyValueBool(YXProperty::ObjectLock, locked, true, false);
    if (m_delegate)
    {
        m_delegate->lockStatusChanged();
        m_delegate->propertyChanged();
    }
}

void YXDiagram::notifyLockStatusChanged()
{
    if (m_delegate)
        m_delegate->lockStatusChanged();
}

// ---- Property targets ----

void YXDiagram::obtainPropertyUndoObjects(std::vector<YXPropertyUndoObject*>& objects)
{
    objects.clear();
    if (m_selection->propertyTargetOverride())
    {
        objects.push_back(m_selection->propertyTargetOverride());
        return;
    }
    for (YXDiagramObject* object : m_selection->ordered())
        objects.push_back(object);
    if (objects.empty())
        objects.push_back(this);
}

YXPropertyUndoObject* YXDiagram::obtainPropertyUndoObjectByIndex(int index)
{
    bhAssert(index < static_cast<int>(m_objects->list().size()));
    return yx_container::propertyUndoObjectAt(m_objects->list(), index);
}

int YXDiagram::obtainIndexOfPropertyUndoObject(YXPropertyUndoObject* object)
{
    return yx_container::indexOfPropertyUndoObject(m_objects->list(), object);
}

bool YXDiagram::isListedObject(const YXDiagramObject* object)
{
    return m_objects->lists(object);
}
