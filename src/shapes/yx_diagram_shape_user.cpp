#include <libyx/shapes/yx_diagram_shape_user.h>

#include <bh/bh_assert.h>
#include <rj/rj_localize.h>

YXDiagramShapeUser::YXDiagramShapeUser(int newObjectCode)
    : YXDiagramShapeFigure(YXDiagramObjectType::User, RJSize(30, 50), RJSize(70, 120), true)
{
    switch (newObjectCode)
    {
    case kWomanCode:
        m_shapeStyle = YXDiagramShapeStyle::Version2;
        break;
    case kManCode:
        m_shapeStyle = YXDiagramShapeStyle::Version3;
        break;
    case kUserCode:
        m_shapeStyle = YXDiagramShapeStyle::Version1;
        break;
    default:
        bhAssert(false);
    }
}

YXDiagramShapeUser::~YXDiagramShapeUser() = default;

std::string YXDiagramShapeUser::customSerializeTypeID()
{
    return "YXDiagramShapeUser";
}

std::string YXDiagramShapeUser::obtainDisplayTypeName()
{
    return rjLocalizeString("User");
}
