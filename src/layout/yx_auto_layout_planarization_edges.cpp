// The planarization layout's edges: every line attached at both ends lands in exactly one place (an
// edge's list, a self-loop list or a side list); self-loops never become edges.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include "yx_auto_layout_simple_support.h"

#include <algorithm>

using namespace yx_simple_layout;

namespace
{
using Lines = std::vector<YXDiagramObject*>;

/// The lines split per unordered pair of end objects, pairs in the order first met: one direction's
/// lines, then the other's, each in its previous order.
std::vector<Lines> splitByEndPairs(const Lines& lines)
{
    // The key is the ordered pair, so lines from A to B and lines from B to A are collected apart
    // and joined further down.
    std::map<std::pair<YXDiagramObject*, YXDiagramObject*>, Lines> byPair;
    std::vector<std::pair<YXDiagramObject*, YXDiagramObject*>> order;
    for (YXDiagramObject* object : lines)
    {
        YXDiagramLine* line = asLine(object);
        const std::pair<YXDiagramObject*, YXDiagramObject*> pair(beginOf(line), endOf(line));
        Lines& entry = byPair[pair];
        // An entry is empty just when its pair is new, so each ordered pair enters the order once.
        if (entry.empty())
            order.push_back(pair);
        entry.push_back(object);
    }
    std::set<std::pair<YXDiagramObject*, YXDiagramObject*>> taken;
    std::vector<Lines> result;
    for (const auto& pair : order)
    {
        Lines joined;
        const std::pair<YXDiagramObject*, YXDiagramObject*> reverse(pair.second, pair.first);
        for (const auto& direction : {pair, reverse})
        {
            auto found = byPair.find(direction);
            if (found != byPair.end() && taken.insert(direction).second)
                joined.insert(joined.end(), found->second.begin(), found->second.end());
        }
        if (!joined.empty())
            result.push_back(std::move(joined));
    }
    return result;
}

Lines flatten(const std::vector<Lines>& lists)
{
    Lines all;
    for (const Lines& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

/// One list per begin object, objects in the order first met.
void groupPerBeginObject(std::vector<Lines>& lists)
{
    const Lines all = flatten(lists);
    lists.clear();
    std::map<YXDiagramObject*, size_t> slot;
    for (YXDiagramObject* object : all)
    {
        YXDiagramObject* begin = beginOf(asLine(object));
        // The slot number is the list count before the append, so a new object's number points at
        // the list added right after it.
        auto [it, added] = slot.emplace(begin, lists.size());
        if (added)
            lists.emplace_back();
        lists[it->second].push_back(object);
    }
}
} // namespace

void YXAutoLayoutPlanarization::groupLinesByEndObjects(std::vector<std::vector<YXDiagramObject*>>& lists)
{
    lists = splitByEndPairs(flatten(lists));
}

// Sorts one line into its list; the order of the tests decides where it lands. Objects that are
// not lines, locked lines and lines missing an end are ignored, so callers can pass mixed object
// lists. The nodes must be complete, because the ends are looked up by node index.
void YXAutoLayoutPlanarization::setOGDFInputEdge(YXDiagramObject* object)
{
    YXDiagramLine* line = asLine(object);
    if (!object || object->isLocked() || !line)
        return;
    YXDiagramObject* begin = beginOf(line);
    YXDiagramObject* end = endOf(line);
    if (!begin || !end)
        return;
    // A line between two objects of one group moves with the group. A loop on a grouped object is
    // let through to the self-loop test.
    if (groupOf(begin) && groupOf(begin) == groupOf(end) && begin != end)
    {
        m_innerLines.push_back({object});
        return;
    }
    if (begin == end)
    {
        bool excluded = begin->isLocked();
        // A loop that is itself in no group or layer can sit on an object inside a layer. If that
        // layer has a member list and the object is not in it, the loop is set aside. A layer
        // without a list excludes nothing.
        if (!excluded && !groupOf(object) && !layerOf(object))
        {
            YXDiagramLayer* layer = layerOf(begin);
            auto entry = layer ? m_layerObjects.find(layer) : m_layerObjects.end();
            excluded = entry != m_layerObjects.end() &&
                       std::find(entry->second.begin(), entry->second.end(), begin) == entry->second.end();
        }
        if (excluded)
        {
            m_excludedSelfLoopLines.push_back({object});
            return;
        }
        // Loops are first gathered per node, so loops on different objects of one node can share a
        // list until finishEdgeTables splits them per object.
        const int k = edgeLinesIndex(begin, begin, true);
        if (k < 0)
            m_selfLoopLines.push_back({object});
        else
            m_selfLoopLines[k].push_back(object);
        return;
    }
    const int ib = objectNodeIndex(begin);
    const int ie = objectNodeIndex(end);
    // An end without a node belongs to an object that is not being moved;
    // constructGWithLockedObject later tries to tie these lines to the fixed objects.
    if (ib < 0 || ie < 0)
    {
        m_outsideLines.push_back({object});
        return;
    }
    // Different objects can share one node, for example two members of a whole layer; an edge here
    // would be a loop in the graph.
    if (ib == ie)
    {
        m_innerLines.push_back({object});
        return;
    }
    const int k = edgeLinesIndex(begin, end, false);
    if (k >= 0)
    {
        m_edgeLines[k].push_back(object);
        return;
    }
    // The list and the OGDF edge are added together, so list k belongs to edge k. Parallel lines
    // join an existing list above and must not add an edge.
    m_edgeLines.push_back({object});
    addOGDFEdge(ib, ie);
}

// Returns the list for the two ends' nodes, or -1. The key puts the smaller node first, so 5 to 2
// and 2 to 5 both look up (2, 5).
int YXAutoLayoutPlanarization::edgeLinesIndex(YXDiagramObject* begin, YXDiagramObject* end, bool selfLoop)
{
    // The lists are matched by the nodes of their first line, in either direction, first list first;
    // each unordered pair of nodes is looked up once instead of scanning every list per line.
    const std::vector<Lines>& lists = selfLoop ? m_selfLoopLines : m_edgeLines;
    ListIndex& index = selfLoop ? m_selfLoopListIndex : m_edgeListIndex;
    auto key = [](int a, int b) { return std::make_pair(std::min(a, b), std::max(a, b)); };
    // Catches up with the lists appended since the last call. This holds as long as lists are just
    // appended; regrouping them makes the stored numbers stale. emplace keeps the earlier list
    // when two have the same key.
    for (; index.known < lists.size(); ++index.known)
    {
        const Lines& list = lists[index.known];
        YXDiagramLine* first = list.empty() ? nullptr : asLine(list.front());
        if (first)
            index.byNodes.emplace(key(objectNodeIndex(beginOf(first)), objectNodeIndex(endOf(first))),
                                  static_cast<int>(index.known));
    }
    auto found = index.byNodes.find(key(objectNodeIndex(begin), objectNodeIndex(end)));
    return found == index.byNodes.end() ? -1 : found->second;
}

void YXAutoLayoutPlanarization::addEdgeLine(YXDiagramObject* object,
                                            std::unordered_set<YXDiagramObject*>& visitedLines,
                                            std::vector<YXDiagramObject*>& order)
{
    YXDiagramLine* line = asLine(object);
    if (!line || visitedLines.count(object))
        return;
    YXDiagramObject* begin = beginOf(line);
    YXDiagramObject* end = endOf(line);
    // One end with a node is enough, so lines from a moved object to one that stays are taken too.
    if (objectNodeIndex(begin) < 0 && objectNodeIndex(end) < 0)
        return;
    YXDiagramLayer* own = layerOf(object);
    // A grouped line travels with its group. A line inside a layer is taken when both ends are in
    // that same layer.
    if (groupOf(object) || (own && (layerOf(begin) != own || layerOf(end) != own)))
        return;
    visitedLines.insert(object);
    order.push_back(object);
}

bool YXAutoLayoutPlanarization::setOGDFInputEdges()
{
    if (m_objectsSelected)
    {
        // Seeding the set with the chosen objects keeps a line that was itself selected from being
        // appended, and so laid out, twice.
        std::unordered_set<YXDiagramObject*> visited(m_layoutObjects.begin(), m_layoutObjects.end());
        for (YXDiagramObject* line : m_allLines)
            addEdgeLine(line, visited, m_layoutObjects);
    }
    else
    {
        // Without a selection the list holds the top level, so lines kept inside the clusters'
        // layers are read from each cluster's own children.
        for (YXOGDFCluster* cluster : m_clusterRoot.m_children)
        {
            for (size_t i = 0; i < cluster->m_object->obtainObjectListChildrenCount(); ++i)
                setOGDFInputEdge(cluster->m_object->obtainObjectListChild(i));
        }
    }
    for (YXDiagramObject* object : m_layoutObjects)
        setOGDFInputEdge(object);
    finishEdgeTables();
    return true;
}

bool YXAutoLayoutPlanarization::setOGDFLayerInputEdges(YXDiagramLayer* layer)
{
    // Works on a copy: the lines appended below must not enter the layer's member list, which the
    // self-loop test in setOGDFInputEdge searches.
    std::vector<YXDiagramObject*> visits = m_layerObjects[layer];
    std::unordered_set<YXDiagramObject*> visited(visits.begin(), visits.end());
    for (YXDiagramObject* line : m_allLines)
        addEdgeLine(line, visited, visits);
    for (YXDiagramObject* object : visits)
        setOGDFInputEdge(object);
    finishEdgeTables();
    return true;
}

// Final grouping once every line is placed. m_edgeLines keeps its order because its positions are
// the OGDF edge numbers; the other lists carry no such tie and are rebuilt.
void YXAutoLayoutPlanarization::finishEdgeTables()
{
    m_edgeLinesByEnds.assign(m_edgeLines.size(), {});
    for (size_t k = 0; k < m_edgeLines.size(); ++k)
    {
        YXDiagramLine* first = asLine(m_edgeLines[k].front());
        // Just edges with a grouped end get lists per pair of end objects, since one group node
        // can stand for several end objects. The other edges keep an empty entry so that the
        // indexes still match.
        if (!groupOf(beginOf(first)) && !groupOf(endOf(first)))
            continue;
        m_groupEdgeIndexes.insert(static_cast<int>(k));
        m_edgeLinesByEnds[k] = splitByEndPairs(m_edgeLines[k]);
    }
    groupPerBeginObject(m_selfLoopLines);
    // The regrouping renumbered the self-loop lists, so the index is dropped and would be rebuilt
    // on the next lookup.
    m_selfLoopListIndex = ListIndex();
    groupLinesByEndObjects(m_outsideLines);
    groupLinesByEndObjects(m_innerLines);
    groupPerBeginObject(m_excludedSelfLoopLines);
}
