#include <libyx/shapes/yx_diagram_shape_database.h>

#include <rj/rj_localize.h>

YXDiagramShapeDatabase::YXDiagramShapeDatabase()
    : YXDiagramShapeFigure(YXDiagramObjectType::Database, RJSize(50, 50), RJSize(100, 100), true)
{
}

YXDiagramShapeDatabase::~YXDiagramShapeDatabase() = default;

std::string YXDiagramShapeDatabase::customSerializeTypeID()
{
    return "YXDiagramShapeDatabase";
}

std::string YXDiagramShapeDatabase::obtainDisplayTypeName()
{
    return rjLocalizeString("Database");
}
