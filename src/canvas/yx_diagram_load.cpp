#include <libyx/canvas/yx_diagram.h>

#include <libyx/foundation/yx_diagram_object.h>

void YXDiagram::loadDiagramObject(YXDiagramObject* object)
{
    if (!object)
        return;
    setupLoadedObject(object);
    addDiagramObject(object, false, true);
}

void YXDiagram::setupLoadedObject(YXDiagramObject* object)
{
    setupDiagramObject(object, false);
    object->forEachRawChildren(
        [this](YXDiagramObject* descendant)
        {
            setupDiagramObject(descendant, false);
            modifyDiagramObject(descendant, true);
        },
        true);
}
