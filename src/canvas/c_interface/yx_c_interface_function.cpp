// The C interface of function boxes.

#include <libyx/yx_c_interface.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/model/yx_diagram_function.h>

extern "C" int32_t yx_diagramObjectFunctionObtainFunctionType(YXDiagramObject* object)
{
    // A host asks before it knows the kind of object: anything but a function box reads as a function.
    auto* function = object ? dynamic_cast<YXDiagramFunction*>(object) : nullptr;
    return function ? static_cast<int32_t>(function->m_functionType) : 1;
}
