#include <libyx/shapes/yx_diagram_note.h>

#include <rj/rj_localize.h>

YXDiagramNote::YXDiagramNote() : YXDiagramObject(YXDiagramObjectType::Note) {}

YXDiagramNote::~YXDiagramNote() = default;

std::string YXDiagramNote::customSerializeTypeID()
{
    return "YXDiagramNote";
}

std::string YXDiagramNote::obtainDisplayTypeName()
{
    return rjLocalizeString("Note");
}

RJSize YXDiagramNote::obtainDefaultSize()
{
    return {150, 150};
}
