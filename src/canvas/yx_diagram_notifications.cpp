// The host's notifications about its model: the boxes and relation lines that show the changed model
// objects re-read what they show. Every object is found through the map of shown handles; a handle the
// diagram does not show, or one of the wrong kind, is skipped.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_model_object.h>

namespace
{
// Null covers a handle not in the map, a null entry and an object of another kind, so callers need
// a single test. Looking up with find never adds an entry.
template <class T> T* shownAs(const std::map<void*, YXModelObject*>& shown, void* handle)
{
    auto found = shown.find(handle);
    return found == shown.end() ? nullptr : dynamic_cast<T*>(found->second);
}
} // namespace

void YXDiagram::modelObjectSchemaChanged(const std::vector<void*>& modelHandles)
{
    for (void* handle : modelHandles)
        if (auto* box = shownAs<YXDiagramModelObject>(m_objects->shown(), handle))
            box->modelObjectSchemaChanged(m_dataProvider);
    // Flushed once after the loop, not per box. The steps from here on run even when none of the
    // handles is shown.
    flushDirtyRect();
    handleSelectionChanged();
    if (m_delegate)
        m_delegate->modelObjectsChanged();
}

void YXDiagram::modelObjectModelingMethodChanged(const std::vector<void*>& modelHandles)
{
    bool tableChanged = false;
    for (void* handle : modelHandles)
        if (auto* box = shownAs<YXDiagramModelObject>(m_objects->shown(), handle))
        {
            box->modelObjectModelingMethodChanged(m_dataProvider);
            // Once true it stays true, so a table followed by a view still counts.
            tableChanged = tableChanged || box->getObjectType() == YXDiagramObjectType::Table;
        }
    flushDirtyRect();
    handleSelectionChanged();
    if (!m_delegate)
        return;
    if (tableChanged)
        m_delegate->visibilityChanged();
    m_delegate->modelObjectsChanged();
}

void YXDiagram::modelObjectRenamed(void* modelHandle, std::unordered_set<void*>& subjects)
{
    auto found = m_objects->shown().find(modelHandle);
    if (found == m_objects->shown().end() || !found->second)
        return;
    YXModelObject* model = found->second;
    model->modelObjectRenamed(m_dataProvider);
    // One object can have different addresses through different base classes, so the parent is
    // converted to YXDiagram or YXDiagramObject before its type is dropped. addDiagramObjects
    // enters the diagram through the same cast, which makes the two entries equal.
    if (auto* object = dynamic_cast<YXDiagramObject*>(model))
        if (RJObject* parent = object->getParent())
            subjects.insert(parent == this ? static_cast<void*>(static_cast<YXDiagram*>(this))
                                           : static_cast<void*>(dynamic_cast<YXDiagramObject*>(parent)));
    flushDirtyRect();
    // Comes after the object's own update because, in a mode sorted by name or type, this rebuilds
    // the rows by getName.
    objectNameChanged();
    if (m_delegate)
        m_delegate->modelObjectsChanged();
}

void YXDiagram::modelObjectReplaced(std::vector<std::pair<void*, void*>> replacements)
{
    bool replaced = false;
    bool kindChanged = false;
    for (const auto& [oldHandle, newHandle] : replacements)
    {
        if (YXModelObject* model = m_objects->shownFor(oldHandle))
        {
            // The old key goes first, then the handle changes, and updateUsingModelObject enters
            // the object under whatever m_modelObject holds by then. A null new handle gets no
            // entry.
            m_objects->hide(oldHandle);
            model->m_modelObject = newHandle;
            updateUsingModelObject(model);
            model->modelObjectReplaced(m_dataProvider);
            if (auto* box = dynamic_cast<YXDiagramModelObject*>(model); box && m_dataProvider)
            {
                // A function counts only when its type differs between the two handles. A table
                // counts as soon as either handle is dimensional or data vault, even when both are
                // alike; plain replaced by plain leaves the flag alone.
                if (box->getObjectType() == YXDiagramObjectType::Function)
                    kindChanged = kindChanged || m_dataProvider->obtainFunctionType(oldHandle) !=
                                                     m_dataProvider->obtainFunctionType(newHandle);
                else if (box->getObjectType() == YXDiagramObjectType::Table)
                    kindChanged = kindChanged || m_dataProvider->isDimensionalModeling(oldHandle) ||
                                  m_dataProvider->isDataVaultModeling(oldHandle) ||
                                  m_dataProvider->isDimensionalModeling(newHandle) ||
                                  m_dataProvider->isDataVaultModeling(newHandle);
            }
            replaced = true;
            continue;
        }
        if (!m_dataProvider)
            continue;
        // Reached only when the old handle is not shown itself: tables shown for the documents the
        // provider names refresh their fields instead.
        for (void* document : m_dataProvider->obtainDocumentsToRefresh(oldHandle))
            if (auto* table = shownAs<YXDiagramTable>(m_objects->shown(), document))
            {
                table->refreshFieldsForDocument(m_dataProvider);
                replaced = true;
            }
    }
    if (!replaced)
        return;
    flushDirtyRect();
    handleSelectionChanged();
    if (!m_delegate)
        return;
    if (kindChanged)
        m_delegate->visibilityChanged();
    m_delegate->modelObjectsChanged();
}

void YXDiagram::modelObjectRemoved(const std::vector<void*>& modelHandles, std::function<void()>& undo,
                                   std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    // A set, so a handle listed twice, or two handles leading to one object, cause one removal.
    std::set<YXDiagramObject*> shown;
    for (void* handle : modelHandles)
    {
        auto found = m_objects->shown().find(handle);
        if (found != m_objects->shown().end() && found->second)
            if (auto* object = dynamic_cast<YXDiagramObject*>(found->second))
                shown.insert(object);
    }
    if (shown.empty())
        return;
    std::function<void()> removalUndo;
    std::function<void()> removalRedo;
    removeRelatedObjectsFromDiagram(shown, false, true, removalUndo, removalRedo, subjects);
    // The caller's undo and redo are assigned only past this point; on both early returns they
    // keep what they held.
    if (!removalUndo || !removalRedo)
        return;
    if (m_delegate)
        m_delegate->modelObjectsChanged();
    // The removal's closure is copied because the local ends with this call. m_delegate is read
    // when the step runs, so the delegate set at that time is told. The diagram is held by bare
    // pointer and must outlive the step.
    undo = [this, removalUndo]()
    {
        removalUndo();
        if (m_delegate)
            m_delegate->modelObjectsChanged();
    };
    redo = [this, removalRedo]()
    {
        removalRedo();
        if (m_delegate)
            m_delegate->modelObjectsChanged();
    };
}

void YXDiagram::modelRelationCardinalityChanged(const std::vector<void*>& relationHandles)
{
    for (void* handle : relationHandles)
        if (auto* relation = shownAs<YXDiagramRelation>(m_objects->shown(), handle))
        {
            // Set on each relation before the single flush that follows the loop.
            relation->setRequireToVerifyLayout(true);
            relation->modelRelationCardinalityChanged(m_dataProvider);
        }
    flushDirtyRect();
}
