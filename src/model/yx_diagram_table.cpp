#include <libyx/model/yx_diagram_table.h>

#include <rj/rj_localize.h>

#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>

YXDiagramTable::YXDiagramTable() : YXDiagramModelObject(YXDiagramObjectType::Table) {}

YXDiagramTable::~YXDiagramTable() = default;

std::string YXDiagramTable::customSerializeTypeID()
{
    return "YXDiagramTable";
}

std::string YXDiagramTable::obtainDisplayTypeName()
{
    if (m_isCollection)
        return rjLocalizeString("Collection");
    if (m_isEntity || m_isSimpleEntity)
        return rjLocalizeString("Entity");
    return rjLocalizeString("Table");
}

bool YXDiagramTable::obtainRemovalInfo(bool, std::set<YXDiagramObject*>& removeWith,
                                       std::set<YXDiagramObject*>&)
{
    removeWith.insert(m_referencingRelations.begin(), m_referencingRelations.end());
    removeWith.insert(m_referencedRelations.begin(), m_referencedRelations.end());
    removeWith.insert(m_referencingViewRelations.begin(), m_referencingViewRelations.end());
    removeWith.insert(m_referencedViewRelations.begin(), m_referencedViewRelations.end());
    return true;
}
