// The simple layout's cluster tree: which layers move as one box, which are re-packed inside, which
// objects each level may move, and where the objects lie that stay in place.

#include <libyx/layout/yx_auto_layout_simple.h>

#include "yx_auto_layout_simple_support.h"

#include <deque>
#include <map>
#include <memory>
#include <unordered_set>

using namespace yx_simple_layout;

// Builds a tree whose root holds the top level and whose children are the layers to be re-packed
// inside. A layer that is locked, empty or tied by a line to another layer gets no cluster of its
// own: it joins m_wholeLayers and is packed as one object of the root. Each cluster then receives
// the objects its level may move, while the rectangles of the objects that must stay go to
// m_lockedObjectRects, one list shared by all levels. The tree must exist before layoutCluster and
// setInputEdges, which both walk it.
bool YXAutoLayoutSimple::constructClusterTree()
{
    m_clusterRoot.clear();
    std::vector<bool> visited(m_layoutObjects.size(), false);
    int id = 0;
    constructCluster(nullptr, visited, id);
    return !m_clusterRoot.m_children.empty();
}

void YXAutoLayoutSimple::obtainTopLevelLayers(YXDiagramLayer* layer, std::vector<YXDiagramObject*>& out)
{
    out.clear();
    // The empty result for a layer ends the recursion of constructCluster, so the tree is at most
    // two levels deep: the root and its re-packed layers.
    if (layer)
        return;
    for (YXDiagramObject* object : m_layoutObjects)
    {
        if (dynamic_cast<YXDiagramLayer*>(object))
            out.push_back(object);
    }
}

// The root is the member m_clusterRoot; a layer's cluster is allocated here and held by `owned`
// until it is complete, so an exception on the way frees it. The release hands it to the caller,
// which stores it among the children. Ids follow the order of creation: 0 for the root, 1 for its
// first child.
YXOGDFCluster* YXAutoLayoutSimple::constructCluster(YXDiagramLayer* layer, std::vector<bool>& visited, int& id)
{
    std::unique_ptr<YXOGDFCluster> owned;
    YXOGDFCluster* cluster = &m_clusterRoot;
    if (layer)
    {
        owned = std::make_unique<YXOGDFCluster>();
        cluster = owned.get();
    }
    cluster->m_id = id++;
    cluster->m_object = layer;

    std::vector<YXDiagramObject*> layers;
    obtainTopLevelLayers(layer, layers);
    // keepWholeLayers has to run before takeClusterObjects: it removes the re-packed layers from
    // `whole`, and by their absence the root knows not to take them as objects too. Otherwise such
    // a layer would be packed twice.
    std::map<YXDiagramObject*, bool> whole = findWholeLayers(layers);
    for (YXDiagramLayer* child : keepWholeLayers(layers, whole))
        cluster->m_children.push_back(constructCluster(child, visited, id));
    takeClusterObjects(cluster, layer, visited, whole);
    owned.release();
    return cluster;
}

std::map<YXDiagramObject*, bool>
YXAutoLayoutSimple::findWholeLayers(const std::vector<YXDiagramObject*>& layers)
{
    std::map<YXDiagramObject*, bool> whole;
    for (YXDiagramObject* candidate : layers)
        whole[candidate] = false;
    std::unordered_set<YXDiagramObject*> finished;
    std::unordered_set<YXDiagramObject*> seen;
    // Accepts null because an end of a line may lie outside layers. A marked layer counts as
    // finished and is not walked itself.
    auto mark = [&](YXDiagramLayer* marked)
    {
        if (!marked)
            return;
        whole[marked] = true;
        finished.insert(marked);
    };

    for (YXDiagramObject* object : layers)
    {
        auto* lay = static_cast<YXDiagramLayer*>(object);
        if (finished.count(lay))
            continue;
        // Members are read from the layer's member list: the framework children also hold frames.
        const size_t memberCount = lay->obtainObjectListChildrenCount();
        // A layer the collection already made whole is never re-packed inside.
        if (memberCount == 0 || lay->isLocked() || m_wholeLayers.count(lay))
            whole[lay] = true;
        else if (YXDiagramObject* only = memberCount == 1 ? lay->obtainObjectListChild(0) : nullptr;
                 only && isEmptyConnection(only))
        {
            whole[lay] = true;
            seen.insert(only);
        }
        if (whole[lay])
        {
            finished.insert(lay);
            continue;
        }
        std::deque<YXDiagramObject*> queue;
        lay->forEachRawChildren(
            [&](YXDiagramObject* member)
            {
                if (member && !seen.count(member))
                    queue.push_back(member);
            },
            false);
        // Both callbacks mark the layers they are given, which may include layers earlier in the
        // list that were already walked. That is why keepWholeLayers reads `whole` only after the
        // whole loop has ended.
        walkLayerConnections(
            queue, seen,
            [&](YXDiagramObject* line, YXDiagramObject* attached)
            {
                mark(layerOf(line));
                mark(layerOf(attached));
            },
            [&](YXDiagramLayer* own, YXDiagramLayer* beginLayer, YXDiagramLayer* endLayer)
            {
                mark(own);
                mark(beginLayer);
                mark(endLayer);
            });
        finished.insert(lay);
    }
    return whole;
}

std::vector<YXDiagramLayer*> YXAutoLayoutSimple::keepWholeLayers(const std::vector<YXDiagramObject*>& layers,
                                                                 std::map<YXDiagramObject*, bool>& whole)
{
    std::vector<YXDiagramLayer*> repacked;
    for (YXDiagramObject* object : layers)
    {
        auto* lay = static_cast<YXDiagramLayer*>(object);
        if (whole[lay])
            m_wholeLayers.insert(lay);
        else
        {
            repacked.push_back(lay);
            whole.erase(lay);
        }
    }
    return repacked;
}

void YXAutoLayoutSimple::takeClusterObjects(YXOGDFCluster* cluster, YXDiagramLayer* layer,
                                            const std::vector<bool>& visited,
                                            const std::map<YXDiagramObject*, bool>& whole)
{
    std::vector<YXDiagramObject*> candidates;
    // `visited` has the length of m_layoutObjects, so the root considers all units; a layer's
    // cluster considers its direct members.
    if (!layer)
        candidates.assign(m_layoutObjects.begin(), m_layoutObjects.begin() + visited.size());
    else
        for (size_t i = 0; i < layer->obtainObjectListChildrenCount(); ++i)
            candidates.push_back(layer->obtainObjectListChild(i));
    std::unordered_set<YXDiagramObject*> taken;
    for (YXDiagramObject* o : candidates)
    {
        if (!o)
            continue;
        YXDiagramLine* line = asLine(o);
        const bool connectorLine = line && line->m_asConnector;
        if (o->requestMoveInConnection(nullptr))
        {
            // A connector with even one attached end is not packed as an object. Those attached at
            // both ends get new paths in setLinesLayout.
            if (connectorLine && (beginOf(line) || endOf(line)))
                continue;
            if (o->getObjectType() == YXDiagramObjectType::Layer && layer)
            {
                // A layer inside a repacked one moves as one box of it, its members with it.
                m_wholeLayers.insert(static_cast<YXDiagramLayer*>(o));
            }
            else if (o->getObjectType() == YXDiagramObjectType::Layer)
            {
                // At the top level only a layer marked whole is taken; a re-packed one has its own
                // cluster and gets its box from addSubClusterBoxes.
                auto found = whole.find(o);
                if (found == whole.end() || !found->second)
                    continue;
            }
            // The set keeps the objects in the order they were met (any fixed order will do).
            if (taken.insert(o).second)
                cluster->m_objects.push_back(o);
        }
        else
        {
            if (connectorLine && !o->isLocked() && beginOf(line) && endOf(line))
                continue;
            // Global coordinates let rectangles from different levels share one list;
            // placeNodeObjects uses it to start the top level beside what stays in place.
            m_lockedObjectRects.push_back(o->getGlobalRect(false));
        }
    }
}
