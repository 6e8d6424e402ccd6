#include <libyx/lines/yx_diagram_curve.h>

#include <rj/rj_localize.h>

YXDiagramCurve::YXDiagramCurve() : YXDiagramArrow(YXDiagramObjectType::Curve)
{
    // Only a plain arrow starts with a head.
    m_endStyle = static_cast<int>(YXArrowStyle::None);
}

YXDiagramCurve::~YXDiagramCurve() = default;

std::string YXDiagramCurve::customSerializeTypeID()
{
    return "YXDiagramCurve";
}

std::string YXDiagramCurve::obtainDisplayTypeName()
{
    return rjLocalizeString("Curve");
}
