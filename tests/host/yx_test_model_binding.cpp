/*
 * Installs load and conversion callbacks on model boxes, both forwarding to the diagram. Callbacks
 * already present are kept, so binding a second time changes nothing.
 */
#include "yx_test_model_binding.h"

#include <libyx/canvas/yx_diagram.h>
#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/model/yx_diagram_model_object.h>

void yxTestBindModelBoxes(YXDiagram* diagram, YXDiagramObject* object)
{
    auto bind = [diagram](YXDiagramObject* candidate)
    {
        auto* box = dynamic_cast<YXDiagramModelObject*>(candidate);
        if (!box)
            return;
        // The closures hold plain pointers to the diagram and the box, so both must still exist
        // whenever one is called.
        if (!box->m_loadCallback)
            box->m_loadCallback = [diagram, box](YXDiagramObjectLoadInfo* info)
            { return diagram->loadModelObject(box, info); };
        if (!box->m_convertModelObjectCallback)
            box->m_convertModelObjectCallback = [diagram, box]() { return diagram->convertModelObject(box); };
    };
    bind(object);
    object->forEachRawChildren(bind, true);
}

void yxTestBindModelBoxes(YXDiagram* diagram)
{
    for (YXDiagramObject* object : diagram->getRawChildren())
        yxTestBindModelBoxes(diagram, object);
}
