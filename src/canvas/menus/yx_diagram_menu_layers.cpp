// Taking objects into layers and out of them through menus: the layer section of the right-click menu,
// the size a layer needs for objects, and the menu for a drop in the host's object list.

#include "yx_diagram_menu_builder.h"

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <rj/rj_localize.h>

#include <libyx/commands/yx_menu_context.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

// Width and height are settled separately, each as the larger of the layer's own value and that of
// the objects' joined bounds, so the result is never smaller than the layer. A layer of 300 by 200
// and objects spanning 400 by 150 give 400 by 200. Only sizes count, not positions, and an empty
// set leaves the layer's size as it is.
RJSize YXDiagram::obtainSuggestedLayerSize(YXDiagramLayer* layer, const std::set<YXDiagramObject*>& objects)
{
    RJRect united(0, 0, 0, 0);
    for (YXDiagramObject* object : objects)
        united = rjUnionRect(united, object->getGlobalRect(false));
    const RJRect own = layer->getRect();
    return RJSize(std::max(own.width, united.width), std::max(own.height, united.height));
}

// A menu comes back only if the drop raises a question of size. Null means that the drop is
// refused, that the target is in no layer, or that the layer is already large enough. The returned
// pointer is borrowed: m_menuContext keeps ownership.
YXMenuContext* YXDiagram::obtainReorderMenuContext(YXDiagramObject* target, int index)
{
    // A drop the host may not make (onto an object without rows of its own, ...) gets no menu either.
    if (!target || !selectedObjectsObtainIsReorderable(target, index))
        return nullptr;
    YXDiagramLayer* layer = nullptr;
    // The walk starts at the target itself, so a drop on a layer finds that layer, and a drop on
    // something nested finds the nearest layer around it. Reaching the diagram ends the search
    // with null.
    for (RJObject* object = target; object && object != this && !layer; object = object->getParent())
        layer = dynamic_cast<YXDiagramLayer*>(object);
    if (!layer)
        return nullptr;
    const RJRect own = layer->getRect();
    // This is a copy, so adding the target below leaves the selection alone, and a target that is
    // also selected counts once.
    std::set<YXDiagramObject*> objects = m_selection->objects();
    if (target != layer)
        objects.insert(target);
    const RJSize suggested = obtainSuggestedLayerSize(layer, objects);
    if (suggested.width <= own.width && suggested.height <= own.height)
        return nullptr;
    auto add = [this, target, index](RJSize size)
    {
        // The selection is read now: it may have changed since the menu was built.
        if (!selectedObjectsObtainIsReorderable(target, index))
            return;
        // The host's row counts from the front, the list from the back: the same drop on a layer large
        // enough (no menu) lands at the same row.
        addObjectsToLayer(getOrderedDiagramObjects(m_selection->objects(), true), target,
                          listPositionOfHostRow(target, index), size, nullptr, nullptr);
    };
    constructAddSelectedObjectsToLayerMenu(layer, suggested, nullptr, add, nullptr, []() {});
    return m_menuContext.get();
}

void YXRightClickMenuBuilder::addLayerSection()
{
    // The actions capture this pointer by value instead of the builder's own, so they do not need
    // the builder to exist when an entry is picked.
    YXDiagram* diagram = &m_diagram;
    std::vector<YXDiagramLayer*> layers;
    for (YXDiagramObject* object : m_diagram.getRawChildren())
        if (auto* layer = dynamic_cast<YXDiagramLayer*>(object))
            layers.push_back(layer);
    const bool addPart = !layers.empty() && all(Action::AddToLayer);
    const bool removePart = some(Action::RemoveFromLayer);
    if (!addPart && !removePart)
        return;
    separator(0);
    if (addPart)
    {
        add(rjLocalizeString("Add to Layer"), 0, m_noSelectedObjectLocked, nullptr);
        // Layers with the same name keep the order they have among the diagram's children.
        std::stable_sort(layers.begin(), layers.end(), compareDiagramObjectNames);
        for (YXDiagramLayer* layer : layers)
        {
            // One locked selected object, a locked layer or one object that refuses the move is
            // enough to grey the layer out.
            bool enabled = m_noSelectedObjectLocked && !layer->isLocked();
            for (YXDiagramObject* object : m_diagram.getSelectedObjects())
                enabled = enabled && object->requestReorderInConnection(layer, nullptr);
            const RJSize size = layer->getGlobalRect(false).getSize();
            const RJSize suggested =
                m_diagram.obtainSuggestedLayerSize(layer, m_diagram.getSelectedObjects());
            // This works in two stages: calling it while the menu is built fixes the size, and the
            // function it returns reads the selection only when the entry is picked.
            auto addAtSize = [diagram, layer](RJSize layerSize)
            {
                return [diagram, layer, layerSize]()
                {
                    std::vector<YXDiagramObject*> objects;
                    // Objects whose direct parent is already this layer are left out, so they are
                    // not added a second time.
                    for (YXDiagramObject* object :
                         diagram->getOrderedDiagramObjects(diagram->getSelectedObjects(), true))
                        if (object->getParent() != layer)
                            objects.push_back(object);
                    diagram->addObjectsToLayer(objects, layer, -1, layerSize, nullptr, nullptr);
                };
            };
            // With nothing to enlarge, the layer's name is itself the command. Otherwise it
            // becomes a heading with two size choices beneath it, which carry no lock check of
            // their own because the heading has it.
            if (suggested == size)
            {
                add(layer->getName(), 1, enabled, addAtSize(size));
                continue;
            }
            add(layer->getName(), 1, enabled, nullptr);
            add(rjLocalizeString("Keep Layer Size"), 2, true, addAtSize(size));
            add(rjLocalizeString("Enlarge Layer Size"), 2, true, addAtSize(suggested));
        }
    }
    if (removePart)
        add(rjLocalizeString("Remove from Layer"), 0, true,
            [diagram]()
            {
                std::function<void()> undo;
                std::function<void()> redo;
                std::unordered_set<void*> subjects;
                // The move happens here, and the call fills in undo, redo and subjects for the
                // step registered below.
                diagram->moveOrderedObjectsOutOfLayer(
                    diagram->getOrderedDiagramObjects(diagram->getSelectedObjects(), true), undo, redo,
                    subjects);
                // The closure is shared by the first run, undo and redo, so each repaints and
                // tells the host alike. It asks for the delegate on each run instead of keeping an
                // old pointer.
                auto refresh = [diagram]()
                {
                    diagram->flushDirtyRect();
                    if (IYXDiagramDelegate* delegate = diagram->getDelegate())
                    {
                        diagram->objectListChanged();
                        delegate->propertyChanged();
                    }
                };
                refresh();
                // Nothing moved (no object sat in a layer): no step to offer.
                IYXDiagramDelegate* delegate = diagram->getDelegate();
                if (!delegate || !undo || !redo)
                    return;
                delegate->registerUndoAction(
                    [undo, refresh]()
                    {
                        undo();
                        refresh();
                    },
                    [redo, refresh]()
                    {
                        redo();
                        refresh();
                    },
                    "Move Selected Objects Out Of Layer", subjects);
            });
}
