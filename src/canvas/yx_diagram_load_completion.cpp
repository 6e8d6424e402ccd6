// Load completion: after a diagram's objects were loaded or pasted, every top-level object finishes
// itself against the diagram and the host's model; replacements take their box's place and what asks to
// be dropped is freed.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/model/yx_model_object.h>
#include <libyx/foundation/yx_cached_cast.h>

#include <algorithm>

void YXDiagram::onLoadCompleted(bool isPaste)
{
    completeLoadWithKind(isPaste ? 1 : 0);
}

void YXDiagram::completeLoadWithKind(int32_t loadKind)
{
    // What the file placed outside the diagram comes inside before anything attaches to it.
    bringObjectsInside();

    // 1, 2.
    YXDiagramObjectLoadInfo info;
    info.objectByUUID = m_objects->byUUIDForLoad();
    info.setLoadKind(loadKind);
    std::set<YXDiagramObject*> removal;

    // 3. Lines complete after the other objects: a box replaced by a converted box hands its identity to
    //    the replacement first, so that the lines attach to the object that stays. Otherwise list order.
    const std::vector<YXDiagramObject*> objects = m_objects->list();
    std::vector<YXDiagramObject*> order;
    order.reserve(objects.size());
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(order),
                 [](YXDiagramObject* object) { return !yxCachedCast<YXDiagramLine>(object); });
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(order),
                 [](YXDiagramObject* object) { return yxCachedCast<YXDiagramLine>(object) != nullptr; });
    for (YXDiagramObject* object : order)
    {
        // Each object answers for itself: a replacement names the object it was written for.
        info.replacement = nullptr;
        if (!object->onLoadCompleted(&info))
        {
            removal.insert(object);
            continue;
        }
        removal.insert(info.objectsToDrop.begin(), info.objectsToDrop.end());
        info.objectsToDrop.clear();
        // A top-level box that changed kind: the replacement (set up and registered already) takes the
        // box's place in the list, and the box is dropped.
        if (YXDiagramObject* replacement = info.replacement; replacement && replacement != object)
        {
            const int index = obtainObjectListChildIndex(object);
            insertDiagramObject(replacement, index, false, false);
            removal.insert(object);
        }
    }

    // 4. The objects leave the diagram with what depends on them; the closures are not kept.
    {
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
        removeRelatedObjectsFromDiagram(removal, false, true, undo, redo, subjects);
        // Without a provider and a delegate the removal above does nothing: the objects still have to go
        // before they are freed.
        std::set<YXDiagramObject*> remaining;
        for (YXDiagramObject* object : removal)
            if (isObjectOnDiagram(object))
                remaining.insert(object);
        if (!remaining.empty())
            removeDiagramObjects(remaining, undo, redo, subjects);
    }

    // 5. Freed for good, members included (they leave the garbage bin).
    discardObjects(std::vector<YXDiagramObject*>(removal.begin(), removal.end()));

    // 6, 7.
    modelObjectListChanged();
}
