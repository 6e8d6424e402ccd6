#include "yx_test_diagram_objects.h"

YXDiagramObject* yxTestAddObject(YXDiagram* diagram, const std::string& name, RJRect rect,
                                 YXDiagramObjectType type)
{
    auto* object = new YXDiagramObject(type);
    object->setRect(rect);
    diagram->setupDiagramObject(object, false);
    object->setName(name);
    diagram->addDiagramObject(object, false, true);
    return object;
}

std::vector<std::string> yxTestNames(const std::vector<YXDiagramObject*>& objects)
{
    std::vector<std::string> names;
    for (YXDiagramObject* object : objects)
        names.push_back(object ? object->getName() : "<null>");
    return names;
}

std::vector<std::string> yxTestMemberNames(YXDiagramObject* container)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < container->obtainObjectListChildrenCount(); ++i)
        names.push_back(container->obtainObjectListChild(i)->getName());
    return names;
}
