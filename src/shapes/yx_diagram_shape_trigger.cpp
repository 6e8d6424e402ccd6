#include <libyx/shapes/yx_diagram_shape_trigger.h>

#include <rj/rj_localize.h>

YXDiagramShapeTrigger::YXDiagramShapeTrigger()
    : YXDiagramShapeFigure(YXDiagramObjectType::Trigger, RJSize(30, 50), RJSize(60, 100), true)
{
}

YXDiagramShapeTrigger::~YXDiagramShapeTrigger() = default;

std::string YXDiagramShapeTrigger::customSerializeTypeID()
{
    return "YXDiagramShapeTrigger";
}

std::string YXDiagramShapeTrigger::obtainDisplayTypeName()
{
    return rjLocalizeString("Trigger");
}
