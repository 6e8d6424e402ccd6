#include <libyx/model/yx_diagram_function.h>

#include <rj/rj_localize.h>

YXDiagramFunction::YXDiagramFunction() : YXDiagramModelObject(YXDiagramObjectType::Function) {}

YXDiagramFunction::~YXDiagramFunction() = default;

std::string YXDiagramFunction::customSerializeTypeID()
{
    return "YXDiagramFunction";
}

std::string YXDiagramFunction::obtainDisplayTypeName()
{
    return rjLocalizeString(m_functionType == YXFunctionType::Procedure ? "Procedure" : "Function");
}
