#include <libyx/lines/yx_diagram_view_relation.h>

#include <rj/rj_localize.h>

YXDiagramViewRelation::YXDiagramViewRelation() : YXDiagramViewRelation(nullptr, nullptr) {}

YXDiagramViewRelation::YXDiagramViewRelation(YXDiagramModelObject* referencing,
                                             YXDiagramModelObject* referenced)
    : YXDiagramConnector(YXDiagramObjectType::ViewRelation, kElbowCode),
      m_referencingModelObject(referencing), m_referencedModelObject(referenced)
{
}

YXDiagramViewRelation::~YXDiagramViewRelation() = default;

std::string YXDiagramViewRelation::customSerializeTypeID()
{
    return "YXDiagramViewRelation";
}

std::string YXDiagramViewRelation::obtainDisplayTypeName()
{
    return rjLocalizeString("View Relation");
}

bool YXDiagramViewRelation::obtainRemovalInfo(bool, std::set<YXDiagramObject*>&, std::set<YXDiagramObject*>&)
{
    return false;
}

bool YXDiagramViewRelation::compareReferencingAndReferencedModelObject(YXDiagramModelObject* a,
                                                                       YXDiagramModelObject* b) const
{
    return m_referencingModelObject == a && m_referencedModelObject == b;
}
