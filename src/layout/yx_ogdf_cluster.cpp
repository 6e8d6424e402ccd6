#include <libyx/layout/yx_ogdf_cluster.h>

void YXOGDFCluster::clear()
{
    for (YXOGDFCluster* child : m_children)
        delete child; // its destructor clears its own sub-clusters first
    m_children.clear();
    m_objects.clear();
    m_object = nullptr;
    m_id = -1;
}
