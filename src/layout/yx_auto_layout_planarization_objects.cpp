// The planarization layout's choice of objects: the whole top level, or the selection with a run of its
// own for each layer that holds selected objects; and the reset of the model boxes' sizes.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include <libyx/canvas/yx_diagram.h>

#include "yx_auto_layout_simple_support.h"

#include <algorithm>
#include <deque>

using namespace yx_simple_layout;

// Without a selection, all top-level objects are taken. With one, objects in layers go to a member
// list per layer, the rest to the top level, and each layer is then either moved whole or given
// its own run.
void YXAutoLayoutPlanarization::collectLayoutObjects()
{
    if (!m_objectsSelected)
    {
        for (int i = 0; i < m_diagram->obtainObjectListCount(nullptr, false); ++i)
        {
            if (YXDiagramObject* object = m_diagram->obtainObjectListObject(nullptr, i, false))
                m_layoutObjects.push_back(object);
        }
        return;
    }

    m_selectedObjects = m_diagram->getOrderedSelectedDiagramObjects(true);
    std::vector<YXDiagramObject*> topLevel;
    std::unordered_set<YXDiagramObject*> topLevelSet;
    auto addTopLevel = [&](YXDiagramObject* object)
    {
        if (topLevelSet.insert(object).second)
            topLevel.push_back(object);
    };
    for (YXDiagramObject* object : m_selectedObjects)
    {
        if (!object)
            continue;
        YXDiagramGroup* group = groupOf(object);
        if (YXDiagramLayer* layer = layerOf(object))
        {
            m_selectedLayers.insert(layer);
            std::vector<YXDiagramObject*>& members = m_layerObjects[layer];
            // A grouped object is represented by its group. A loose line in a layer is no member,
            // but its layer still gets a list, possibly an empty one; the lines themselves are
            // added when the edges are set up.
            YXDiagramObject* member = group ? group : (asLine(object) ? nullptr : object);
            if (member && std::find(members.begin(), members.end(), member) == members.end())
                members.push_back(member);
            continue;
        }
        // A top-level line that is not attached at both ends is left out, even when it is in a
        // group.
        if (asLine(object) && !isAttachedAtBothEnds(object))
            continue;
        addTopLevel(group ? group : object);
    }

    YXLayoutObjectMap<YXDiagramLayer, bool> whole;
    for (YXDiagramLayer* layer : m_selectedLayers)
        whole[layer] = false;
    YXLayoutObjectSet<YXDiagramLayer> processed;
    std::unordered_set<YXDiagramObject*> visited;
    // Handling one layer can turn others whole and mark them processed, so the check has to be
    // made again for each layer.
    for (YXDiagramLayer* layer : m_selectedLayers)
    {
        if (!processed.count(layer))
            collectLayerMembers(layer, processed, whole, visited);
    }
    for (YXDiagramLayer* layer : m_wholeLayers)
        addTopLevel(layer);
    // Layers that became whole were erased from this map, so what is left are the layers with a
    // run of their own. They join the top level as boxes too.
    for (const auto& entry : m_layerObjects)
        addTopLevel(entry.first);
    m_layoutObjects = topLevel;
}

void YXAutoLayoutPlanarization::collectLayerMembers(YXDiagramLayer* layer,
                                                    YXLayoutObjectSet<YXDiagramLayer>& processed,
                                                    YXLayoutObjectMap<YXDiagramLayer, bool>& whole,
                                                    std::unordered_set<YXDiagramObject*>& visited)
{
    if (whole[layer])
    {
        processed.insert(layer);
        return;
    }
    // Moves a layer from the partly selected to the whole ones. The steps belong together: a
    // member list left behind would give the layer a run of its own as well.
    auto makeWhole = [&](YXDiagramLayer* tied)
    {
        if (!tied)
            return;
        m_wholeLayers.insert(tied);
        // Remembered past the per-run reset: the cluster tree lays such a layer out as one movable box.
        m_selectionWholeLayers.insert(tied);
        m_layerObjects.erase(tied);
        whole[tied] = true;
        processed.insert(tied);
    };
    std::vector<YXDiagramObject*> members = layerRunMembers(layer, m_layerObjects[layer], visited, makeWhole);
    // The call above may have made this very layer whole. Storing the members then would bring
    // back the entry that makeWhole erased.
    if (!whole[layer])
        m_layerObjects[layer] = std::move(members);
    processed.insert(layer);
}

void YXAutoLayoutPlanarization::resetObjectSizes()
{
    resetSizesOf(m_layoutObjects);
}
