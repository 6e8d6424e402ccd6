#pragma once

// Private to the library's automatic layout: one node of the tree of containers a layout builds before
// a run; the root stands for the whole diagram, every other node for one layer.

#include <vector>

class YXDiagramObject;

/// A node of the cluster tree: its number, the layer it stands for (null for the root), the members the
/// layout places in it, and its sub-clusters, which it owns.
class YXOGDFCluster
{
public:
    YXOGDFCluster() = default;
    YXOGDFCluster(const YXOGDFCluster&) = delete;
    YXOGDFCluster& operator=(const YXOGDFCluster&) = delete;
    ~YXOGDFCluster() { clear(); }

    /// Back to a new node: id -1, no layer, no members; every sub-cluster is freed, recursively.
    void clear();

    int m_id = -1;
    YXDiagramObject* m_object = nullptr;
    std::vector<YXDiagramObject*> m_objects;
    std::vector<YXOGDFCluster*> m_children;
};
