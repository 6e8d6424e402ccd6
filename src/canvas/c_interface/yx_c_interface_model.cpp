// The C interface of model boxes: each function tests its object and answers from the box. An object
// that is not a table box answers false or 0 for the table's modelling data. The diagram's functions for
// the host's model objects check the diagram and the control first.

#include <libyx/yx_c_interface.h>

#include <rj/rj_control.h>

#include <libyx/canvas/c_interface/yx_c_interface_checks.h>
#include <libyx/canvas/yx_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/model/yx_diagram_table.h>

namespace
{
YXDiagramTable* asTable(YXDiagramObject* object)
{
    return object ? dynamic_cast<YXDiagramTable*>(object) : nullptr;
}
} // namespace

extern "C" bool yx_diagramObjectObtainIsModelObjectValid(YXDiagramObject* object)
{
    return object && object->isModelObjectValid();
}

extern "C" bool yx_diagramObjectSupportDimensional(YXDiagramObject* object)
{
    YXDiagramTable* table = asTable(object);
    return table && table->m_isDimensionalModeling;
}

extern "C" bool yx_diagramObjectSupportDataVault(YXDiagramObject* object)
{
    YXDiagramTable* table = asTable(object);
    return table && table->m_isDataVaultModeling;
}

extern "C" int32_t yx_diagramObjectDimensionalRole(YXDiagramObject* object)
{
    YXDiagramTable* table = asTable(object);
    return table ? static_cast<int32_t>(table->m_dimensionalRole) : 0;
}

extern "C" int32_t yx_diagramObjectDataVaultComponent(YXDiagramObject* object)
{
    YXDiagramTable* table = asTable(object);
    return table ? static_cast<int32_t>(table->m_dataVaultComponent) : 0;
}

// ---- The diagram's model objects ----

namespace
{
bool isPlacingControl(YXDiagram* diagram, RJControl* control)
{
    return diagram && control && yx_c_checks::isControlOfWorkspace(diagram->getWorkspace(), control);
}
} // namespace

extern "C" void yx_diagramAddNewModelObjects(YXDiagram* diagram, RJControl* control, int32_t x, int32_t y)
{
    if (!isPlacingControl(diagram, control))
        return;
    diagram->addNewModelObjectsWithOrigin(control->controlSpaceToDiagramSpace(RJControlPoint(x, y)));
}

extern "C" void yx_diagramAddNewModelObjectsWithAutoPosition(YXDiagram* diagram, RJControl* control)
{
    if (!isPlacingControl(diagram, control))
        return;
    diagram->addNewModelObjectsWithAutoPosition(control);
}

extern "C" bool yx_diagramIsUsingModelObject(YXDiagram* diagram, void* modelHandle)
{
    return diagram && modelHandle && diagram->isUsingModelObject(modelHandle);
}
