// The planarization layout's cluster tree: which top-level layers become OGDF clusters, which move as
// one box, and which objects stay in place (the fixed objects, non-lines first).

#include <libyx/layout/yx_auto_layout_planarization.h>

#include "yx_auto_layout_simple_support.h"

#include <deque>
#include <memory>

using namespace yx_simple_layout;

// Builds the tree from the root down, which also fills the list of objects held in place, then
// reorders that list. The result is true only when at least one layer became a cluster of its own;
// when every layer moves as one box it is false, though the root still holds the objects to place.
bool YXAutoLayoutPlanarization::constructClusterTree()
{
    m_clusterRoot.clear();
    // Only the length of this vector is read: it bounds the root's scan of m_layoutObjects in
    // takeClusterObjects.
    std::vector<bool> flags(m_layoutObjects.size(), false);
    int counter = 0;
    constructCluster(nullptr, flags, counter);

    m_lockedObjectCount = 0;
    m_lockedLineCount = 0;
    std::vector<YXDiagramObject*> objects;
    std::vector<RJRect> rects;
    // A stable split, non-lines in pass 0 and lines in pass 1. Held objects line A, box B, line C,
    // box D become B, D, A, C with both counts at 2, so index 2 is the first line. The rectangles
    // move in step because the two lists are paired by index.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (size_t i = 0; i < m_lockedObjects.size(); ++i)
        {
            if ((asLine(m_lockedObjects[i]) != nullptr) != (pass == 1))
                continue;
            objects.push_back(m_lockedObjects[i]);
            rects.push_back(m_lockedObjectRects[i]);
            ++(pass == 0 ? m_lockedObjectCount : m_lockedLineCount);
        }
    }
    m_lockedObjects = std::move(objects);
    m_lockedObjectRects = std::move(rects);
    return !m_clusterRoot.m_children.empty();
}

// Gives candidates only for the root (null layer). Any other layer gets an empty list, which ends
// the recursion in constructCluster one level below the root.
void YXAutoLayoutPlanarization::obtainTopLevelLayers(YXDiagramLayer* layer,
                                                     std::vector<YXDiagramLayer*>& layers)
{
    layers.clear();
    if (layer)
        return;
    for (YXDiagramObject* object : m_layoutObjects)
    {
        auto* candidate = dynamic_cast<YXDiagramLayer*>(object);
        // A layer of the selection had its own run; one the selection made whole still moves here.
        if (candidate && (!m_selectedLayers.count(candidate) || m_selectionWholeLayers.count(candidate)))
            layers.push_back(candidate);
    }
}

// For the root this returns the address of a member, which must not be deleted; for a layer it
// returns a new object that the caller has to keep, here in the parent's m_children.
YXOGDFCluster* YXAutoLayoutPlanarization::constructCluster(YXDiagramLayer* layer, std::vector<bool>& flags,
                                                           int& counter)
{
    std::unique_ptr<YXOGDFCluster> owned;
    YXOGDFCluster* cluster = &m_clusterRoot;
    if (layer)
    {
        owned = std::make_unique<YXOGDFCluster>();
        cluster = owned.get();
    }
    // Numbered before the children, so the root is 0 and its clusters follow as 1, 2 and so on in
    // candidate order.
    cluster->m_id = counter++;
    cluster->m_object = layer;

    std::vector<YXDiagramLayer*> candidates;
    obtainTopLevelLayers(layer, candidates);
    // The order matters: keepWholeLayers trims this map, and takeClusterObjects then reads the
    // trimmed one.
    std::map<YXDiagramObject*, bool> whole = findWholeLayers(candidates);
    for (YXDiagramLayer* child : keepWholeLayers(candidates, whole))
        cluster->m_children.push_back(constructCluster(child, flags, counter));
    takeClusterObjects(cluster, layer, flags, whole);
    owned.release();
    return cluster;
}

std::map<YXDiagramObject*, bool>
YXAutoLayoutPlanarization::findWholeLayers(const std::vector<YXDiagramLayer*>& candidates)
{
    std::map<YXDiagramObject*, bool> whole;
    for (YXDiagramLayer* candidate : candidates)
        whole[candidate] = false;
    std::unordered_set<YXDiagramObject*> done;
    std::unordered_set<YXDiagramObject*> visited;
    // May also reach a candidate that was already walked and found not whole, so no answer is
    // final until the loop over the candidates ends.
    auto markWhole = [&](YXDiagramLayer* marked)
    {
        if (!marked)
            return;
        whole[marked] = true;
        done.insert(marked);
    };
    for (YXDiagramLayer* candidate : candidates)
    {
        if (done.count(candidate))
            continue;
        // The member list, not the framework children: those also hold the selection frames.
        const size_t childCount = candidate->obtainObjectListChildrenCount();
        // An empty, locked or selection-made whole layer needs no walk over its connections.
        if (childCount == 0 || candidate->isLocked() || m_selectionWholeLayers.count(candidate))
            whole[candidate] = true;
        else if (childCount == 1)
        {
            YXDiagramObject* only = candidate->obtainObjectListChild(0);
            if (only && isEmptyConnection(only))
            {
                whole[candidate] = true;
                visited.insert(only);
            }
        }
        if (whole[candidate])
        {
            done.insert(candidate);
            continue;
        }
        std::deque<YXDiagramObject*> queue;
        candidate->forEachRawChildren(
            [&](YXDiagramObject* member)
            {
                if (member && !visited.count(member))
                    queue.push_back(member);
            },
            false);
        walkLayerConnections(
            queue, visited,
            [&](YXDiagramObject* line, YXDiagramObject* attached)
            {
                markWhole(layerOf(line));
                markWhole(layerOf(attached));
            },
            [&](YXDiagramLayer* own, YXDiagramLayer* beginLayer, YXDiagramLayer* endLayer)
            {
                markWhole(own);
                markWhole(beginLayer);
                markWhole(endLayer);
            });
        done.insert(candidate);
    }
    return whole;
}

// Splits the candidates and leaves only the whole ones in the map. With A whole and B not, B is
// returned, A enters m_wholeLayers and B's entry is erased.
std::vector<YXDiagramLayer*>
YXAutoLayoutPlanarization::keepWholeLayers(const std::vector<YXDiagramLayer*>& candidates,
                                           std::map<YXDiagramObject*, bool>& whole)
{
    std::vector<YXDiagramLayer*> clusterLayers;
    for (YXDiagramLayer* candidate : candidates)
    {
        if (whole[candidate])
            m_wholeLayers.insert(candidate);
        else
        {
            clusterLayers.push_back(candidate);
            whole.erase(candidate);
        }
    }
    return clusterLayers;
}

void YXAutoLayoutPlanarization::takeClusterObjects(YXOGDFCluster* cluster, YXDiagramLayer* layer,
                                                   const std::vector<bool>& flags,
                                                   const std::map<YXDiagramObject*, bool>& whole)
{
    std::vector<YXDiagramObject*> scanned;
    if (!layer)
        scanned.assign(m_layoutObjects.begin(), m_layoutObjects.begin() + flags.size());
    else
        for (size_t i = 0; i < layer->obtainObjectListChildrenCount(); ++i)
            scanned.push_back(layer->obtainObjectListChild(i));
    // Keeps an object listed twice from entering the cluster twice.
    std::unordered_set<YXDiagramObject*> taken;
    auto holdInPlace = [&](YXDiagramObject* object)
    {
        m_lockedObjects.push_back(object);
        m_lockedObjectRects.push_back(object->getGlobalRect(false));
    };
    for (YXDiagramObject* object : scanned)
    {
        if (!object)
            continue;
        YXDiagramLine* line = asLine(object);
        const bool connectorLine = line && line->m_asConnector;
        auto* objectLayer = dynamic_cast<YXDiagramLayer*>(object);
        if (object->requestMoveInConnection(nullptr))
        {
            // Held although it could move: its own run has already laid it out.
            if (objectLayer && m_selectedLayers.count(objectLayer) &&
                !m_selectionWholeLayers.count(objectLayer))
            {
                holdInPlace(object);
                continue;
            }
            // One attached end is enough to leave a movable connector out, as it follows its ends;
            // with neither end attached it is placed like a box.
            if (connectorLine && (beginOf(line) || endOf(line)))
                continue;
            if (objectLayer && layer)
            {
                // A layer inside a cluster moves as one box of it, its members with it: left out, it
                // would stay where it was while the cluster shrinks around the rest.
                m_wholeLayers.insert(objectLayer);
            }
            else if (objectLayer)
            {
                // A layer that became a cluster has no entry here, so the root does not take it a
                // second time as an object.
                auto found = whole.find(object);
                if (found == whole.end() || !found->second)
                    continue;
            }
            if (taken.insert(object).second)
                cluster->m_objects.push_back(object);
        }
        else
        {
            // Stricter than the movable case: a connector attached at one end only, or a locked
            // one, is held in place.
            if (connectorLine && !object->isLocked() && beginOf(line) && endOf(line))
                continue;
            holdInPlace(object);
        }
    }
    // The list is never left empty, so code reading m_objects must expect a null entry.
    if (cluster->m_objects.empty())
        cluster->m_objects.push_back(nullptr);
}
