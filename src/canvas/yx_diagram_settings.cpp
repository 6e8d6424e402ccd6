// Settings that the host switches directly on the diagram, and the compatibility queries over the
// selection.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/iyx_diagram_delegate.h>

#include <libyx/foundation/yx_diagram_object.h>

// Makes the change without telling the delegate or registering a step, so the setter and its
// replays can share it; a replay through setShowDatabaseName would register a further step.
void YXDiagram::applyShowDatabaseName(bool show)
{
    m_setting->m_showDatabaseName = show;
    requireLayoutOfAllObjects();
}

void YXDiagram::setShowDatabaseName(bool show)
{
    applyShowDatabaseName(show);
    // Without a delegate the setting still changes, but no step is registered for it.
    if (!m_delegate)
        return;
    m_delegate->visibilityChanged();
    objectListChanged();
    auto apply = [this](bool value)
    {
        applyShowDatabaseName(value);
        // A replay can run long after the setter returned, so the delegate is checked again rather
        // than assumed present.
        if (m_delegate)
            m_delegate->visibilityChanged();
    };
    handOnUndoAction([apply, show]() { apply(!show); }, [apply, show]() { apply(show); },
                     "Show Database Name", {static_cast<YXDiagram*>(this)});
}

BH::JsonForwardCompatible::State YXDiagram::obtainYXDiagramObjectCompatibleState(YXDiagramObject* object)
{
    // The null test must come first; a null object or one of unknown type yields Unknown without
    // being asked for its state.
    if (!object || object->getObjectType() == YXDiagramObjectType::Unknown)
        return BH::JsonForwardCompatible::Unknown;
    return object->getCompatibleState();
}

BH::JsonForwardCompatible::State
YXDiagram::obtainYXDiagramObjectContainedObjectCompatibleState(YXDiagramObject* object)
{
    if (!object || object->getObjectType() == YXDiagramObjectType::Unknown)
        return BH::JsonForwardCompatible::Unknown;
    return object->obtainContainedObjectCompatibleState();
}

bool YXDiagram::isSelectedObjectsContainFullyIncompatibleOrUnknownObject()
{
    for (YXDiagramObject* object : m_selection->objects())
    {
        // Unknown also covers objects whose type is unknown. The first hit ends the search, and an
        // empty selection gives false.
        const BH::JsonForwardCompatible::State state = obtainYXDiagramObjectCompatibleState(object);
        if (state == BH::JsonForwardCompatible::Incompatible || state == BH::JsonForwardCompatible::Unknown)
            return true;
    }
    return false;
}

std::vector<BH::JsonForwardCompatible::State> YXDiagram::obtainSelectedObjectsCompatibleStates()
{
    std::vector<BH::JsonForwardCompatible::State> states;
    for (YXDiagramObject* object : m_selection->objects())
        states.push_back(obtainYXDiagramObjectCompatibleState(object));
    return states;
}

std::vector<std::pair<YXDiagramObjectType, BH::JsonForwardCompatible::State>>
YXDiagram::obtainSelectedObjectsContainedObjectCompatibleStates()
{
    std::vector<std::pair<YXDiagramObjectType, BH::JsonForwardCompatible::State>> states;
    // Adds one pair per selected object, in selection order and with duplicates kept: three
    // objects of one type give three pairs, so the type is no unique key.
    for (YXDiagramObject* object : m_selection->objects())
        states.emplace_back(object->getObjectType(),
                            obtainYXDiagramObjectContainedObjectCompatibleState(object));
    return states;
}
