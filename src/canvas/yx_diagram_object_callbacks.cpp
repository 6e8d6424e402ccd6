// The per-object callbacks that the diagram installs when it adopts an object: coordinates between the
// object and the diagram, notifications to the parent container and to the host, and selection.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/iyx_diagram_delegate.h>

#include <libyx/canvas/yx_workspace.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/shapes/yx_diagram_group.h>

#include <cmath>

void YXDiagram::setupDiagramObjectCallback(YXDiagramObject* object)
{
    if (!object)
        return;
    const auto parentContainer = [object]() { return dynamic_cast<YXDiagramObject*>(object->getParent()); };
    const auto padding = [this]() { return RJPoint(getPadding().left, getPadding().top); };

    object->m_obtainDefaultControlCallback = [this]() { return obtainDefaultControl(); };
    object->m_nameChangedCallback = [this]() { objectNameChanged(); };
    object->m_propertyChangedCallback = [this]()
    {
        if (m_delegate)
            m_delegate->propertyChanged();
    };
    object->m_obtainSaveLoadResourceSubjectCallback = [this]() -> void*
    { return getWorkspace() ? dynamic_cast<void*>(getWorkspace()) : nullptr; };

    // An object's rectangle is in its parent's coordinates; the flag measures from the content origin.
    object->m_getGlobalRectByObjectRectCallback = [this, object, padding](RJRect rect, bool withoutPadding)
    {
        if (RJObject* parent = object->getParent())
            rect = parent == this ? rect : parent->translateRectToParent(rect, this);
        if (withoutPadding)
        {
            rect.x -= padding().x;
            rect.y -= padding().y;
        }
        return rect;
    };
    object->m_getObjectRectByGlobalRectCallback = [this, object, padding](RJRect rect, bool withoutPadding)
    {
        if (withoutPadding)
        {
            rect.x += padding().x;
            rect.y += padding().y;
        }
        if (RJObject* parent = object->getParent())
            rect = parent == this ? rect : translateRectToChild(rect, parent);
        return rect;
    };
    object->m_getGlobalPointByObjectPointCallback =
        [this, object, padding](RJPoint point, bool withoutPadding)
    {
        point = object->translatePointToParent(point, this);
        if (withoutPadding)
        {
            point.x -= padding().x;
            point.y -= padding().y;
        }
        return point;
    };
    object->m_getObjectPointByGlobalPointCallback =
        [this, object, padding](RJPoint point, bool withoutPadding)
    {
        if (withoutPadding)
        {
            point.x += padding().x;
            point.y += padding().y;
        }
        return translatePointToChild(point, object);
    };
    // The integer part is converted, the fraction kept.
    object->m_getGlobalDoublePointByObjectPointCallback = [object](RJDoublePoint point, bool withoutPadding)
    {
        const RJPoint whole(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
        const RJPoint converted = object->m_getGlobalPointByObjectPointCallback(whole, withoutPadding);
        return RJDoublePoint(point.x - whole.x + converted.x, point.y - whole.y + converted.y);
    };
    object->m_getObjectDoublePointByGlobalPointCallback = [object](RJDoublePoint point, bool withoutPadding)
    {
        const RJPoint whole(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
        const RJPoint converted = object->m_getObjectPointByGlobalPointCallback(whole, withoutPadding);
        return RJDoublePoint(point.x - whole.x + converted.x, point.y - whole.y + converted.y);
    };

    object->m_objectRectChangedCallback = [object, parentContainer]()
    {
        if (YXDiagramObject* parent = parentContainer())
            parent->childObjectRectChanged(object);
    };
    object->m_defaultHighlightChangedCallback = [object, parentContainer]()
    {
        if (YXDiagramObject* parent = parentContainer())
            parent->childHighlightChanged(object);
    };
    object->m_selectDiagramObjectCallback = [this, object](bool exclusive, bool selected)
    { selectDiagramObject(object, exclusive, selected, true); };
    object->m_selectionChangedCallback = [object, parentContainer]()
    {
        if (YXDiagramObject* parent = parentContainer())
            parent->childSelectionChanged(object);
    };
    object->m_selectionHandlesChangedCallback = [this]()
    {
        setRequireToVerifyLayout(true);
        flushDirtyRect();
    };
    setupConnectionCallbacks(object);
    setupInteractionCallbacks(object);
    if (auto* group = dynamic_cast<YXDiagramGroup*>(object))
        group->m_selectChildObjectCallback =
            [this](YXDiagramObject* member, bool exclusive, bool selected, bool notify)
        { selectDiagramObject(member, exclusive, selected, notify); };
    setupModelObjectCallbacks(object);
    setupRelationCallbacks(object);
    setupImageCallbacks(object);
}
