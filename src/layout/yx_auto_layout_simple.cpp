// The simple layout's entry, the collection of its units and the size reset.

#include <libyx/layout/yx_auto_layout_simple.h>

#include <libyx/canvas/yx_diagram.h>

#include "yx_auto_layout_simple_support.h"

#include <deque>
#include <map>
#include <unordered_set>

using namespace yx_simple_layout;

// Runs the simple layout from start to end: it empties what an earlier run collected, gathers the
// units, resets their sizes on request, then builds the cluster tree, packs it and redraws the
// lines. The steps hand their results on through members, chiefly m_layoutObjects and
// m_wholeLayers, so their order is fixed. Sizes are reset before packing because the boxes are
// built from the objects' current rectangles.
bool YXAutoLayoutSimple::autoLayout(bool resizeDiagram, bool resetSizes, int spacing, int level,
                                    bool objectsSelected)
{
    YXAutoLayout::autoLayout(resizeDiagram, resetSizes, spacing, level, objectsSelected);
    m_objectsSelected = objectsSelected;
    m_selectedObjects.clear();
    m_allLines.clear();
    m_layoutObjects.clear();
    m_layerObjects.clear();
    m_wholeLayers.clear();
    collectLayoutObjects();
    if (m_objectsSelected)
        collectAllLines(nullptr, m_allLines);
    if (resetSizes)
        resetObjectSizes();
    runLayout(resizeDiagram);
    return true;
}

// The lines come last since their paths are computed from the rectangles the packing has just set,
// and layoutCluster needs the finished tree.
bool YXAutoLayoutSimple::runLayout(bool)
{
    constructClusterTree();
    layoutCluster(false, &m_clusterRoot);
    setInputEdges();
    setLinesLayout();
    return true;
}

void YXAutoLayoutSimple::collectLayoutObjects()
{
    if (!m_objectsSelected)
    {
        for (int i = 0; i < m_diagram->obtainObjectListCount(nullptr, false); ++i)
            m_layoutObjects.push_back(m_diagram->obtainObjectListObject(nullptr, i, false));
        return;
    }

    m_selectedObjects = m_diagram->getOrderedSelectedDiagramObjects(true);
    // The units in the order they are first met (any fixed order will do).
    std::vector<YXDiagramObject*> units;
    std::unordered_set<YXDiagramObject*> unitSet;
    auto addUnit = [&](YXDiagramObject* unit)
    {
        if (unitSet.insert(unit).second)
            units.push_back(unit);
    };
    YXLayoutObjectSet<YXDiagramLayer> layers;
    for (YXDiagramObject* object : m_selectedObjects)
    {
        YXDiagramGroup* group = groupOf(object);
        // An object in a layer is represented by that layer; its group or the object itself is
        // only noted as a member. An ungrouped line brings in the layer but is not noted.
        if (YXDiagramLayer* layer = layerOf(object))
        {
            layers.insert(layer);
            if (group)
                m_layerObjects[layer].push_back(group);
            else if (!asLine(object))
                m_layerObjects[layer].push_back(object);
            continue;
        }
        if (asLine(object) && !isAttachedAtBothEnds(object))
            continue;
        addUnit(group ? static_cast<YXDiagramObject*>(group) : object);
    }

    // A layer whose selected members are tied by a line to something outside it moves as one box.
    YXLayoutObjectMap<YXDiagramLayer, bool> whole;
    for (YXDiagramLayer* layer : layers)
        whole[layer] = false;
    std::unordered_set<YXDiagramLayer*> finished;
    std::unordered_set<YXDiagramObject*> seen;
    // Turns a layer into one box. Marking it finished makes the loop below skip it when its own
    // turn comes after another layer's walk has merged it.
    auto merge = [&](YXDiagramLayer* layer)
    {
        if (!layer)
            return;
        m_wholeLayers.insert(layer);
        m_layerObjects.erase(layer);
        whole[layer] = true;
        finished.insert(layer);
    };
    for (YXDiagramLayer* layer : layers)
    {
        if (finished.count(layer))
            continue;
        if (whole[layer])
        {
            finished.insert(layer);
            continue;
        }
        std::vector<YXDiagramObject*> members = layerRunMembers(layer, m_layerObjects[layer], seen, merge);
        // The walk may have merged this very layer; writing its members back then would undo the
        // erase done by merge.
        if (!whole[layer])
            m_layerObjects[layer] = std::move(members);
        finished.insert(layer);
    }
    for (YXDiagramLayer* layer : m_wholeLayers)
        addUnit(layer);
    for (const auto& entry : m_layerObjects)
        addUnit(entry.first);
    m_layoutObjects = units;
}

void YXAutoLayoutSimple::resetObjectSizes()
{
    resetSizesOf(m_layoutObjects);
}
