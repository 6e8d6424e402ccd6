#include <libyx/shapes/yx_diagram_label.h>

#include <rj/rj_localize.h>

YXDiagramLabel::YXDiagramLabel() : YXDiagramObject(YXDiagramObjectType::Label) {}

YXDiagramLabel::~YXDiagramLabel() = default;

std::string YXDiagramLabel::customSerializeTypeID()
{
    return "YXDiagramLabel";
}

std::string YXDiagramLabel::obtainDisplayTypeName()
{
    return rjLocalizeString("Label");
}

RJSize YXDiagramLabel::obtainDefaultSize()
{
    return {200, 25};
}
