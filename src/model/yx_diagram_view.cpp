#include <libyx/model/yx_diagram_view.h>

#include <rj/rj_localize.h>

#include <libyx/lines/yx_diagram_view_relation.h>

YXDiagramView::YXDiagramView() : YXDiagramModelObject(YXDiagramObjectType::View) {}

YXDiagramView::~YXDiagramView() = default;

std::string YXDiagramView::customSerializeTypeID()
{
    return "YXDiagramView";
}

std::string YXDiagramView::obtainDisplayTypeName()
{
    return rjLocalizeString("View");
}

bool YXDiagramView::obtainRemovalInfo(bool, std::set<YXDiagramObject*>& removeWith,
                                      std::set<YXDiagramObject*>&)
{
    removeWith.insert(m_referencingViewRelations.begin(), m_referencingViewRelations.end());
    removeWith.insert(m_referencedViewRelations.begin(), m_referencedViewRelations.end());
    return true;
}
