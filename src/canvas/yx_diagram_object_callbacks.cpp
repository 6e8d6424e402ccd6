// The per-object callbacks that the diagram installs when it adopts an object. The base members live in
// one table per diagram that every object points to (each function gets the object it serves): coordinates
// between the object and the diagram, notifications to the parent container and to the host, selection,
// presentation and links. Model parts, boxes, lines and relations point to a second record per diagram;
// the members of groups and layers are installed per object.

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_diagram_kind_callbacks.h>

#include <libyx/canvas/printing/yx_diagram_print_state.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>
#include <libyx/canvas/interaction/yx_resize_by_mouse_edit.h>

#include <libyx/iyx_diagram_delegate.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/commands/yx_print_diagram.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/foundation/yx_cached_cast.h>

#include <cmath>

namespace
{
// Null when the parent is no YXDiagramObject; the callbacks that use this test for it and then
// notify nobody.
YXDiagramObject* parentContainerOf(YXDiagramObject* object)
{
    return yxCachedCast<YXDiagramObject>(object->getParent());
}

// The integer part is converted, the fraction kept.
template <typename Convert> RJDoublePoint convertWholePart(RJDoublePoint point, Convert convert)
{
    // Rounding down keeps the fraction from 0 up to 1 for negative values too: -0.25 splits into
    // -1 and 0.75. If the conversion adds 10, the whole part becomes 9 and the result is 9.75.
    const RJPoint whole(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
    const RJPoint converted = convert(whole);
    return RJDoublePoint(point.x - whole.x + converted.x, point.y - whole.y + converted.y);
}
} // namespace

RJPoint YXDiagram::obtainOriginOnDiagram(const RJObject* object) const
{
    // The framework leaves the corner of a tree's root out; a removed object's root is no diagram, and
    // leaving its corner out would shift whatever it holds while it waits in the garbage bin.
    long long x = 0;
    // The sums are kept in long long and narrowed only at the end, so a large intermediate value
    // does no harm: 2,000,000,000 + 1,000,000,000 - 1,500,000,000 gives 1,500,000,000, although
    // the first sum does not fit a 32-bit int.
    long long y = 0;
    // Starts with the object's own corner and stops before the diagram's, so a direct child yields
    // just its own position. A null object, or the diagram itself, yields (0, 0).
    for (const RJObject* o = object; o && o != this; o = o->getParent())
    {
        const RJRect r = o->getRect();
        x += r.x;
        y += r.y;
    }
    return RJPoint(rjSaturate(x), rjSaturate(y));
}

void YXDiagram::fillCoordinateCallbacks(YXDiagramObjectCallbacks& table)
{
    // Reads the padding at each call, so a later change takes effect without a new table. The
    // callbacks below copy this closure, as the local is gone by the time they run.
    const auto padding = [this]() { return RJPoint(getPadding().left, getPadding().top); };

    // An object's rectangle is in its parent's coordinates; the flag measures from the content origin.
    table.m_getGlobalRectByObjectRectCallback =
        [this, padding](YXDiagramObject* object, RJRect rect, bool withoutPadding)
    {
        // The walk begins at the parent because the rectangle already holds the object's own
        // position. For an object at (10, 20) in a group at (100, 50) directly on the diagram, the
        // result is (110, 70); with a left padding of 5, the flag turns x into 105.
        const RJPoint origin = obtainOriginOnDiagram(object->getParent());
        rect.x = rjAddSaturated(rect.x, origin.x);
        rect.y = rjAddSaturated(rect.y, origin.y);
        if (withoutPadding)
        {
            rect.x -= padding().x;
            rect.y -= padding().y;
        }
        return rect;
    };
    table.m_getObjectRectByGlobalRectCallback =
        [this, padding](YXDiagramObject* object, RJRect rect, bool withoutPadding)
    {
        // Undoes the conversion above in reverse order, padding first and origin second: 105 + 5 -
        // 100 is 10 again.
        if (withoutPadding)
        {
            rect.x += padding().x;
            rect.y += padding().y;
        }
        const RJPoint origin = obtainOriginOnDiagram(object->getParent());
        rect.x = rjSubtractSaturated(rect.x, origin.x);
        rect.y = rjSubtractSaturated(rect.y, origin.y);
        return rect;
    };
    table.m_getGlobalPointByObjectPointCallback =
        [this, padding](YXDiagramObject* object, RJPoint point, bool withoutPadding)
    {
        // A point is measured from the object's own corner, so the walk includes the object. In
        // the same example, point (3, 4) inside it becomes (113, 74); starting at the parent would
        // lose the (10, 20).
        const RJPoint origin = obtainOriginOnDiagram(object);
        point = RJPoint(rjAddSaturated(point.x, origin.x), rjAddSaturated(point.y, origin.y));
        if (withoutPadding)
        {
            point.x -= padding().x;
            point.y -= padding().y;
        }
        return point;
    };
    table.m_getObjectPointByGlobalPointCallback =
        [this, padding](YXDiagramObject* object, RJPoint point, bool withoutPadding)
    {
        if (withoutPadding)
        {
            point.x += padding().x;
            point.y += padding().y;
        }
        const RJPoint origin = obtainOriginOnDiagram(object);
        return RJPoint(rjSubtractSaturated(point.x, origin.x), rjSubtractSaturated(point.y, origin.y));
    };
    table.m_getGlobalDoublePointByObjectPointCallback =
        [](YXDiagramObject* object, RJDoublePoint point, bool withoutPadding)
    {
        // Goes through the object's integer conversion instead of repeating the arithmetic, so the
        // origin and padding rules stay in one place.
        return convertWholePart(point, [object, withoutPadding](RJPoint whole)
                                { return object->getGlobalPointByObjectPoint(whole, withoutPadding); });
    };
    table.m_getObjectDoublePointByGlobalPointCallback =
        [](YXDiagramObject* object, RJDoublePoint point, bool withoutPadding)
    {
        return convertWholePart(point, [object, withoutPadding](RJPoint whole)
                                { return object->getObjectPointByGlobalPoint(whole, withoutPadding); });
    };
}

std::shared_ptr<YXDiagramObjectCallbacks> YXDiagram::makeObjectCallbacks()
{
    auto table = std::make_shared<YXDiagramObjectCallbacks>();

    table->m_obtainDefaultControlCallback = [this](YXDiagramObject*) { return obtainDefaultControl(); };
    table->m_nameChangedCallback = [this](YXDiagramObject*) { objectNameChanged(); };
    table->m_propertyChangedCallback = [this](YXDiagramObject*)
    {
        if (m_delegate)
            m_delegate->propertyChanged();
    };
    // Casting to void* with dynamic_cast gives the address of the complete object, so the subject
    // is the same pointer whichever base class the workspace is reached through. Without a
    // workspace the subject is null.
    table->m_obtainSaveLoadResourceSubjectCallback = [this](YXDiagramObject*) -> void*
    { return getWorkspace() ? dynamic_cast<void*>(getWorkspace()) : nullptr; };

    fillCoordinateCallbacks(*table);

    table->m_objectRectChangedCallback = [](YXDiagramObject* object)
    {
        if (YXDiagramObject* parent = parentContainerOf(object))
            parent->childObjectRectChanged(object);
    };
    table->m_defaultHighlightChangedCallback = [](YXDiagramObject* object)
    {
        if (YXDiagramObject* parent = parentContainerOf(object))
            parent->childHighlightChanged(object);
    };
    table->m_selectDiagramObjectCallback = [this](YXDiagramObject* object, bool exclusive, bool selected)
    {
        // While the resize edit has taken a press, selection requests are dropped unless they
        // concern the object being resized.
        if (!m_interaction->resizeEdit().isPressTaken() || object == m_interaction->resizeEdit().object())
            selectDiagramObject(object, exclusive, selected, true);
    };
    table->m_selectionChangedCallback = [](YXDiagramObject* object)
    {
        if (YXDiagramObject* parent = parentContainerOf(object))
            parent->childSelectionChanged(object);
    };
    table->m_selectionHandlesChangedCallback = [this](YXDiagramObject*)
    {
        setRequireToVerifyLayout(true);
        flushDirtyRect();
    };
    // Presentation mode is the event's: a press on a presentation view carries its use case.
    table->m_isDiagramInPresentModeCallback = [](YXDiagramObject*, RJEvent event)
    { return event.getControl() != nullptr && event.containUseCase(YXUseCasePresentation); };
    // The link goes to the host as stored; the host decides whether and how to open it.
    table->m_openURLCallback = [this](YXDiagramObject*, std::string url)
    {
        if (YXWorkspace* workspace = getWorkspace())
            workspace->doYXCallback(YXMessage::OpenURL, reinterpret_cast<unsigned long>(url.c_str()), 0);
    };
    fillInteractionCallbacks(*table);
    fillInplaceEditCallbacks(*table);
    fillConnectionCallbacks(*table);

    // Building the table also sets this member. The table gets its pointer to the record before it
    // is returned, so the copy made later for groups refers to the same record.
    m_kindCallbacks = std::make_shared<YXDiagramKindCallbacks>();
    fillModelObjectCallbacks(*m_kindCallbacks);
    fillLineCallbacks(*m_kindCallbacks);
    fillRelationCallbacks(*m_kindCallbacks);
    table->m_kindCallbacks = m_kindCallbacks;
    return table;
}

void YXDiagram::setupDiagramObjectCallback(YXDiagramObject* object)
{
    if (!object)
        return;
    // Made at the first adoption and shared from then on. It must exist before the group branch,
    // which copies it.
    if (!m_objectCallbacks)
        m_objectCallbacks = makeObjectCallbacks();
    if (yxCachedCast<YXDiagramGroup>(object))
    {
        // A group's highlight reaches its members, not its parent.
        if (!m_groupObjectCallbacks)
        {
            // Copied once, so a member changed in the base table afterwards does not reach groups.
            // Only the highlight callback differs.
            m_groupObjectCallbacks = std::make_shared<YXDiagramObjectCallbacks>(*m_objectCallbacks);
            m_groupObjectCallbacks->m_defaultHighlightChangedCallback = [](YXDiagramObject* group)
            {
                // The static cast holds because this table is installed only on objects that
                // passed the group cast above.
                auto* container = static_cast<YXDiagramGroup*>(group);
                for (size_t i = 0; i < container->obtainObjectListChildrenCount(); ++i)
                {
                    if (YXDiagramObject* member = container->obtainObjectListChild(i))
                        member->groupHighlightChanged(group);
                }
            };
        }
        object->setCallbacks(m_groupObjectCallbacks);
    }
    else
    {
        object->setCallbacks(m_objectCallbacks);
    }
    setupModelObjectCallbacks(object);
    setupRelationCallbacks(object);
    setupImageCallbacks(object);
    setupLineCallbacks(object);
    setupContainerCallbacks(object);
}

void YXDiagram::setupContainerCallbacks(YXDiagramObject* object)
{
    if (auto* group = yxCachedCast<YXDiagramGroup>(object))
    {
        // Passes the caller's notify flag on, while the shared selection callback always passes
        // true and also checks for a resize under way.
        group->m_selectChildObjectCallback =
            [this](YXDiagramObject* member, bool exclusive, bool selected, bool notify)
        { selectDiagramObject(member, exclusive, selected, notify); };
        group->m_includeInPrintCallback = [this](YXDiagramObject* member, RJControl* control)
        { return includeInPrint(member, control); };
    }
    if (auto* layer = yxCachedCast<YXDiagramLayer>(object))
    {
        layer->m_includeInPrintCallback = [this](YXDiagramObject* member, RJControl* control)
        { return includeInPrint(member, control); };
        // Only layers get this query; groups are given the per-object test alone.
        layer->m_printSelectedObjectsOnlyCallback = [this](RJControl* control)
        { return printSelectedObjectsOnly(control); };
    }
}

bool YXDiagram::includeInPrint(RJObject* object, RJControl* control)
{
    // An empty set means no restriction. With {A} stored for a control, A is printed and B is not;
    // for a control without an entry both are. The index operator adds an empty entry in that
    // case, which is why this method is not const.
    const std::set<RJObject*>& objects = m_print->objectConfigs()[control];
    return objects.empty() || objects.count(object) != 0;
}

bool YXDiagram::printSelectedObjectsOnly(RJControl* control) const
{
    return m_print->selectedOnlyControls().count(control) != 0;
}

void YXDiagram::updatePrintObjectConfig(YXPrintDiagram* page, RJControl* control)
{
    if (!page)
        return;
    // Replaces the control's earlier set instead of merging with it. An empty set from the page
    // therefore lets includeInPrint accept every object.
    m_print->objectConfigs()[control] = page->m_printObjects;
    if (page->m_printSelectedObjectsOnly)
        m_print->selectedOnlyControls().insert(control);
}

void YXDiagram::removePrintObjectConfig(RJControl* control)
{
    // Both records are keyed by the control and go together. Afterwards includeInPrint accepts
    // every object for it and printSelectedObjectsOnly answers false; a control that was never
    // entered is simply ignored.
    m_print->objectConfigs().erase(control);
    m_print->selectedOnlyControls().erase(control);
}
