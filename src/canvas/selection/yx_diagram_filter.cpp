// The host's find filter over the table boxes, renaming the selected object, visibility notices, and
// the undo step of an object the user has just added (with its move into the group or layer it
// belongs to).

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/iyx_diagram_delegate.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>

namespace
{
// The nearest ancestor of type T; null when none.
template <typename T> T* nearestAncestor(const RJObject* object)
{
    // The search starts at the parent, so an object that is itself a T doesn't find itself.
    for (RJObject* current = object ? object->getParent() : nullptr; current; current = current->getParent())
        if (auto* typed = dynamic_cast<T*>(current))
            return typed;
    return nullptr;
}

// Objects with equal names keep the order in which they were collected, which is back to front.
void sortByName(std::vector<YXDiagramObject*>& objects)
{
    // std::string compares its bytes as unsigned char: the byte-wise order the host's find field uses.
    std::stable_sort(objects.begin(), objects.end(),
                     [](YXDiagramObject* a, YXDiagramObject* b) { return a->getName() < b->getName(); });
}
} // namespace

// ---- Filter ----

void YXDiagram::refreshFilteredObjects(const std::string& text)
{
    RJDiagram* erView = obtainUseCaseDiagramFromSourceDiagram(this, YXUseCaseERView);
    std::vector<YXDiagramObject*> matches;
    if (erView)
    {
        std::vector<YXDiagramObject*> prefixMatches;
        std::vector<YXDiagramObject*> otherMatches;
        // Walks the top-level list only; tables inside a group or layer aren't visited here.
        for (YXDiagramObject* object : m_objects->list())
        {
            if (!dynamic_cast<YXDiagramTable*>(object))
                continue;
            const std::string name = object->getName();
            // Names that begin with the text come before names that merely contain it, and case
            // counts. For "ord", the tables "customer_orders", "orders", "Orders" and "ord_items"
            // give "ord_items", "orders", "customer_orders"; "Orders" doesn't match. An empty text
            // puts each table in the first part.
            if (text.empty() || name.compare(0, text.size(), text) == 0)
                prefixMatches.push_back(object);
            else if (name.find(text) != std::string::npos)
                otherMatches.push_back(object);
        }
        sortByName(prefixMatches);
        sortByName(otherMatches);
        matches = std::move(prefixMatches);
        matches.insert(matches.end(), otherMatches.begin(), otherMatches.end());
    }
    // The filter has to be in place before anything is selected, because selectDiagramObject turns
    // down objects outside an active filter and would judge the new match by the old one. The
    // local list is moved away here, so the code below reads the matches back through filtered().
    m_selection->setFilter(!text.empty(), std::move(matches));
    deselectAllObjects(true);
    // Clearing the text leaves nothing selected, although the match list then holds the tables
    // visited.
    if (!m_selection->filtered().empty() && !text.empty())
    {
        focusOnObject(m_selection->filtered().front(), false);
        selectDiagramObject(m_selection->filtered().front(), true, true, true);
    }
    repaint();
}

void YXDiagram::gotoPreviousFilteredObject()
{
    gotoFilteredObject(false);
}

void YXDiagram::gotoNextFilteredObject()
{
    gotoFilteredObject(true);
}

void YXDiagram::gotoFilteredObject(bool forward)
{
    // The list is rebuilt only by a new filter text; a match removed since (it sits in the garbage bin)
    // must not be selected again.
    std::vector<YXDiagramObject*> matches;
    for (YXDiagramObject* object : m_selection->filtered())
        if (isObjectOnDiagram(object))
            matches.push_back(object);
    if (matches.empty())
        return;
    const long long count = static_cast<long long>(matches.size());
    long long position = forward ? 0 : count - 1;
    // Stepping starts from the selected object when it is the only one and a match. Otherwise
    // forward begins at the first match and backward at the last.
    if (m_selection->size() == 1)
    {
        auto found = std::find(matches.begin(), matches.end(), *m_selection->objects().begin());
        if (found != matches.end())
            position = (found - matches.begin()) + (forward ? 1 : -1);
    }
    // The remainder of a negative number is negative in C++, hence the added count. With 3
    // matches, stepping back from the first gives -1, then 2, the last; stepping on from the last
    // gives 3, then 0.
    position = (position % count + count) % count;
    YXDiagramObject* match = matches[static_cast<size_t>(position)];
    focusOnObject(match, false);
    selectDiagramObject(match, true, true, true);
    repaint();
}

// ---- Rename and visibility ----

void YXDiagram::renameSelectedObject()
{
    // Renaming in place needs one definite object, so nothing happens for an empty or multiple
    // selection.
    if (m_selection->size() == 1)
        (*m_selection->objects().begin())->inplaceEditRename(obtainDefaultControl());
}

void YXDiagram::notfiyVisibilityChanged()
{
    if (m_delegate)
        m_delegate->visibilityChanged();
}

// ---- Adding objects ----

void YXDiagram::registerUndoForAddDiagramObject(YXDiagramObject* object)
{
    // For callers with no steps of their own; the collected subjects are dropped once the undo
    // action has been handed on.
    std::unordered_set<void*> subjects;
    registerUndoForAddDiagramObject(object, {}, {}, subjects);
}

void YXDiagram::registerUndoForAddDiagramObject(YXDiagramObject* object,
                                                const std::vector<std::function<void()>>& extraUndo,
                                                const std::vector<std::function<void()>>& extraRedo,
                                                std::unordered_set<void*>& subjects)
{
    if (!object)
        return;
    std::function<void()> layerUndo;
    std::function<void()> layerRedo;
    // This runs before the delegate test, so the object joins its group or layer even when there
    // is no one to take an undo step. Both functions stay empty when no container takes it, which
    // is why undo and redo test them before calling.
    autoAddNewObjectToLayer(object, layerUndo, layerRedo, subjects);
    // The set holds bare addresses, so the diagram is entered under its YXDiagram pointer; a
    // pointer to one of its bases could differ in value and wouldn't be recognised as the same
    // subject.
    subjects.insert(static_cast<YXDiagram*>(this));
    if (!m_delegate)
        return;
    // Undo runs backwards through what redo does: it reverses the container move while the object
    // is still on the diagram, then runs the extra steps, and takes the object off last. Both
    // lambdas capture raw pointers, so the object has to outlive the undo action; after an undo it
    // sits in the workspace's garbage bin.
    auto undo = [this, object, layerUndo, extraUndo]()
    {
        if (layerUndo)
            layerUndo();
        for (const auto& fn : extraUndo)
            fn();
        removeDiagramObject(object, true, true, true);
        if (YXWorkspace* workspace = getWorkspace())
            workspace->addToGarbageBin(object);
        handleSelectionChanged();
        repaintDirtyRect(getBoundingRect());
    };
    auto redo = [this, object, layerRedo, extraRedo]()
    {
        // Taken out of the bin before it is added again, so the object isn't in the bin and on the
        // diagram at once.
        if (YXWorkspace* workspace = getWorkspace())
            workspace->removeFromGarbageBin(object);
        addDiagramObject(object, true, true);
        for (const auto& fn : extraRedo)
            fn();
        if (layerRedo)
            layerRedo();
        handleSelectionChanged();
        repaintDirtyRect(getBoundingRect());
    };
    handOnUndoAction(undo, redo, "Add Diagram Object", subjects);
}

void YXDiagram::autoAddNewObjectToLayer(YXDiagramObject* object, std::function<void()>& undo,
                                        std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    if (!object)
        return;
    const bool groupable = object->isGroupable();
    const bool layerable = object->supportAddToLayer();
    if (!groupable && !layerable)
        return;
    // Global coordinates, because the object and a possible container may have different parents,
    // which makes their local rectangles incomparable.
    const RJRect rect = object->getGlobalRect(false);
    auto holds = [&rect](YXDiagramObject* container)
    { return rjContainsRect(container->getGlobalRect(false), rect); };

    YXDiagramObject* target = nullptr;
    // What the object is connected to are its lines, and a relation line stands on the diagram's top level
    // whatever holds its boxes: a line with a box at its far end stands for that box.
    std::set<YXDiagramObject*> lines;
    object->obtainAllObjectsInConnection(lines);
    std::set<YXDiagramObject*> connected;
    for (YXDiagramObject* line : lines)
    {
        // If a line L joins the new box B to a box A, the ends are B and A; B is skipped and A
        // goes into the set instead of L. A line with nothing at its far end is entered itself.
        bool farEnd = false;
        for (YXDiagramObject* end : {line->obtainConnectedObject(0),
                                     line->obtainConnectedObject(line->obtainConnectorLastIndex())})
        {
            if (end && end != object)
            {
                connected.insert(end);
                farEnd = true;
            }
        }
        if (!farEnd)
            connected.insert(line);
    }
    if (!connected.empty())
    {
        // The containers of what the object is connected to decide, when they agree.
        std::set<YXDiagramLayer*> layers;
        std::set<YXDiagramGroup*> groups;
        for (YXDiagramObject* other : connected)
        {
            // Null is entered as well, so "in no layer" counts as a vote. One neighbour in layer Y
            // and one outside give {Y, null}, two entries, and no layer is chosen.
            layers.insert(nearestAncestor<YXDiagramLayer>(other));
            groups.insert(nearestAncestor<YXDiagramGroup>(other));
        }
        YXDiagramLayer* layer = layers.size() == 1 ? *layers.begin() : nullptr;
        YXDiagramGroup* group = groups.size() == 1 ? *groups.begin() : nullptr;
        // A shared group is preferred to a shared layer. The group needn't enclose the object, but
        // when the neighbours also share a layer, the object must lie inside that layer.
        if (groupable && group && !group->isLocked())
        {
            if (!layer || holds(layer))
                target = group;
        }
        else if (layerable && layer && !layer->isLocked() && holds(layer))
            target = layer;
    }
    else if (layerable)
    {
        // The front-most top-level layer under the object's top-left corner takes it, moved inside.
        for (auto it = m_objects->list().rbegin(); it != m_objects->list().rend(); ++it)
        {
            auto* layer = dynamic_cast<YXDiagramLayer*>(*it);
            if (!layer)
                continue;
            const RJRect layerRect = layer->getGlobalRect(false);
            if (!rjPointInRect(rect.getOrigin(), layerRect))
                continue;
            // A layer too small for the object doesn't take it: one of 200 by 100 refuses an
            // object of 250 by 50, which then stays where it is.
            if (!layer->isLocked() && layerRect.width >= rect.width && layerRect.height >= rect.height)
            {
                object->setGlobalRect(yxAdjustRectByMaximumRect(rect, layerRect, 0), false);
                target = layer;
            }
            // The first layer under the corner settles the matter even when it is locked or too
            // small; layers behind it aren't tried.
            break;
        }
    }
    if (target)
        reorderDiagramObjects({object}, target, -1, true, undo, redo, subjects);
}
