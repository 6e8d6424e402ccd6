#pragma once

// Helpers that put plain objects, groups and layers on a test diagram the way the library adopts them
// (setupDiagramObject, then the object list and registration), and read object lists back as names.

#include <libyx/canvas/yx_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>

class YXDiagramLine;
class YXDiagramRelation;
class YXDiagramTable;

#include <string>
#include <vector>

/// Adopts the object (any kind) into the diagram with the rectangle and name, appended front-most.
template <typename T> T* yxTestAdopt(YXDiagram* diagram, T* object, const std::string& name, RJRect rect)
{
    object->setRect(rect);
    diagram->setupDiagramObject(object, false);
    object->setName(name);
    diagram->addDiagramObject(object, false, true);
    return object;
}

/// A plain object of the given type, adopted and appended (front-most) to the diagram's object list.
YXDiagramObject* yxTestAddObject(YXDiagram* diagram, const std::string& name, RJRect rect,
                                 YXDiagramObjectType type = YXDiagramObjectType::Rectangle);

/// A table box bound to the model handle, adopted and appended to the diagram.
YXDiagramTable* yxTestAddTable(YXDiagram* diagram, const std::string& name, RJRect rect, void* modelHandle);
/// A relation line from `referencing` to `referenced` bound to the foreign-key handle, adopted and appended
/// to the diagram; both boxes list it, as the diagram's relation management records it.
YXDiagramRelation* yxTestAddRelation(YXDiagram* diagram, const std::string& name, YXDiagramTable* referencing,
                                     YXDiagramTable* referenced, void* foreignKeyHandle);

/// A plain line adopted and appended to the diagram, its two ends attached to `from` and `to` as a line
/// drawn between them is.
YXDiagramLine* yxTestAddLine(YXDiagram* diagram, const std::string& name, YXDiagramObject* from,
                             YXDiagramObject* to);

/// A container (group or layer) adopted and appended to the diagram, holding `members` (moved in through
/// the reorder engine, in their given order). The closures of that move are dropped.
template <class Container>
Container* yxTestAddContainer(YXDiagram* diagram, const std::string& name, RJRect rect,
                              const std::vector<YXDiagramObject*>& members)
{
    auto* container = new Container();
    container->setRect(rect);
    diagram->setupDiagramObject(container, false);
    container->setName(name);
    diagram->addDiagramObject(container, false, true);
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    diagram->reorderDiagramObjects(members, container, -1, false, undo, redo, subjects);
    return container;
}

/// A model box of class Box bound to the host's model object `model` the way the canvas binds a new
/// box: adopted (callbacks installed), handle set, initialised from the diagram's provider, appended and
/// registered, then laid out.
template <class Box>
Box* yxTestAddModelBox(YXDiagram* diagram, void* model, RJRect rect = RJRect(20, 20, 200, 200))
{
    auto* box = new Box();
    box->setRect(rect);
    diagram->setupDiagramObject(box, false);
    box->m_modelObject = model;
    if (diagram->getDataProvider())
        box->modelObjectInit(diagram->getDataProvider());
    diagram->addDiagramObject(box, false, true);
    box->layout();
    return box;
}

/// The names of the objects, in order.
std::vector<std::string> yxTestNames(const std::vector<YXDiagramObject*>& objects);
/// The names of a container's object-list members, back to front.
std::vector<std::string> yxTestMemberNames(YXDiagramObject* container);
