#include <libyx/lines/yx_diagram_arrow.h>

#include <rj/rj_localize.h>

YXDiagramArrow::YXDiagramArrow() : YXDiagramArrow(YXDiagramObjectType::Arrow) {}

YXDiagramArrow::YXDiagramArrow(YXDiagramObjectType type) : YXDiagramLine(type) {}

YXDiagramArrow::~YXDiagramArrow() = default;

std::string YXDiagramArrow::customSerializeTypeID()
{
    return "YXDiagramArrow";
}

std::string YXDiagramArrow::obtainDisplayTypeName()
{
    return rjLocalizeString("Arrow");
}
