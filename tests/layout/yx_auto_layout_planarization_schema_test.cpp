// The planarization input of a large generated schema, handed to OGDF's layout modules as the runs
// configure them. Run under the sanitizers, this catches heap damage from attribute arrays that OGDF
// grows by moving their bytes (more than 16 nodes, more than 31 cluster layers).

#include "yx_test_layout_scene.h"

#include <libyx/layout/yx_auto_layout_planarization.h>
#include <libyx/lines/yx_diagram_line.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr int kTables = 200;
constexpr int kLayers = 40;
/// Layers 0 .. kTiedLayers - 1 each hold a connector to the next layer's first table.
constexpr int kTiedLayers = 4;

YXTestSchemaOptions schemaOptions()
{
    YXTestSchemaOptions options;
    options.tables = kTables;
    options.components = kLayers;
    options.seed = 7;
    options.groups = true;
    options.locks = true;
    options.selfRelations = true;
    return options;
}

/// The generated schema with each of its 40 components in a top-level layer of its own.
YXTestSchema layeredSchema(YXTestLayoutScene& scene)
{
    YXTestSchema schema = yxTestGenerateSchema(scene, schemaOptions());
    std::vector<std::vector<YXDiagramObject*>> members(kLayers);
    std::vector<YXDiagramTable*> firstTable(kLayers, nullptr);
    for (size_t i = 0; i < schema.tables.size(); ++i)
    {
        const int component = static_cast<int>(i) % kLayers;
        YXDiagramTable* table = schema.tables[i];
        // A grouped table enters its layer with its group.
        auto* unit = table->getParent() == scene.m_diagram
                         ? static_cast<YXDiagramObject*>(table)
                         : dynamic_cast<YXDiagramObject*>(table->getParent());
        auto& list = members[component];
        if (std::find(list.begin(), list.end(), unit) == list.end())
            list.push_back(unit);
        if (!firstTable[component])
            firstTable[component] = table;
    }
    for (int c = 0; c < kTiedLayers; ++c)
        members[c].push_back(scene.connector("tie" + std::to_string(c), firstTable[c], firstTable[c + 1]));
    for (int c = 0; c < kLayers; ++c)
    {
        RJRect united;
        for (YXDiagramObject* member : members[c])
            united = rjUnionRect(united, member->getGlobalRect(false));
        schema.layers.push_back(
            scene.layer("layer" + std::to_string(c), rjInflateRect(united, 20, 20), members[c]));
    }
    return schema;
}

void expectConsistentInput(YXAutoLayoutPlanarization& layout)
{
    EXPECT_TRUE(layout.isOGDFInputLoopFree());
    EXPECT_EQ(static_cast<int>(layout.getNodeObjects().size()), layout.ogdfNodeCount());
    EXPECT_EQ(layout.getEdgeLines().size(), layout.ogdfEdges().size());
    for (const auto& edge : layout.ogdfEdges())
        EXPECT_NE(edge.first, edge.second);
    EXPECT_GT(layout.ogdfNodeCount(), 16) << "past OGDF's first node table";
}
} // namespace

TEST(PlanarizationSchema, FortyLayersBecomeClustersAndTheClusterLayoutRunsClean)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    const YXTestSchema schema = layeredSchema(scene);
    YXAutoLayoutPlanarization layout(scene.m_diagram);
    layout.prepareLayout(false, 1, 1, false);
    bool hasClusters = false;
    ASSERT_TRUE(layout.setOGDFInput(hasClusters));
    ASSERT_TRUE(hasClusters);
    expectConsistentInput(layout);

    // The tied layers move as boxes; every other layer is a cluster, past OGDF's first cluster table.
    EXPECT_EQ(static_cast<int>(layout.getWholeLayers().size()), kTiedLayers + 1);
    EXPECT_EQ(layout.ogdfClusterCount(), 1 + kLayers - kTiedLayers - 1);
    EXPECT_GE(layout.ogdfClusterCount(), 33);
    EXPECT_TRUE(layout.hasOGDFClusterAttributes());
    EXPECT_FALSE(layout.getSelfLoopLines().empty());
    EXPECT_EQ(layout.getLockedObjectCount(), static_cast<int>(layout.getLockedObjects().size()));
    // A locked table stays in place, by itself in a cluster, with its layer when that moves as a box.
    const auto& fixed = layout.getLockedObjects();
    for (YXDiagramObject* locked : schema.locked)
    {
        auto* layer = dynamic_cast<YXDiagramObject*>(locked->getParent());
        const bool held = std::find(fixed.begin(), fixed.end(), locked) != fixed.end();
        const bool layerHeld = std::find(fixed.begin(), fixed.end(), layer) != fixed.end();
        EXPECT_TRUE(layerHeld) << "a layer with a locked member cannot move";
        EXPECT_EQ(held, !layout.getWholeLayers().count(static_cast<YXDiagramLayer*>(layer)));
    }
    EXPECT_GE(layout.ogdfLockedGraphNodeCount(),
              layout.ogdfNodeCount() + static_cast<int>(schema.locked.size()));

    std::vector<RJSize> sizes;
    for (int node = 0; node < layout.ogdfNodeCount(); ++node)
        sizes.push_back(layout.ogdfNodeBox(node).getSize());
    layout.callOGDFLayout();
    for (int node = 0; node < layout.ogdfNodeCount(); ++node)
        EXPECT_EQ(layout.ogdfNodeBox(node).getSize(), sizes[node]) << "node " << node;

    // A second input on the same object starts from fresh OGDF objects.
    ASSERT_TRUE(layout.setOGDFInput(hasClusters));
    expectConsistentInput(layout);
}

TEST(PlanarizationSchema, PlainLayoutRunsCleanOnTheSchemaWithoutLayers)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    yxTestGenerateSchema(scene, schemaOptions());
    YXAutoLayoutPlanarization layout(scene.m_diagram);
    layout.prepareLayout(false, 1, 1, false);
    bool hasClusters = true;
    ASSERT_TRUE(layout.setOGDFInput(hasClusters));
    EXPECT_FALSE(hasClusters);
    EXPECT_FALSE(layout.hasOGDFClusterAttributes());
    expectConsistentInput(layout);
    std::map<int, RJRect> before;
    for (int node = 0; node < layout.ogdfNodeCount(); ++node)
        before[node] = layout.ogdfNodeBox(node);

    layout.callOGDFLayout();
    // OGDF keeps the node sizes and moves the nodes apart.
    std::map<std::pair<int, int>, int> centres;
    for (int node = 0; node < layout.ogdfNodeCount(); ++node)
    {
        EXPECT_EQ(layout.ogdfNodeBox(node).getSize(), before[node].getSize());
        const RJPoint centre = layout.ogdfNodeCentre(node);
        EXPECT_EQ(++centres[std::make_pair(centre.x, centre.y)], 1) << "two nodes share a centre";
    }
}
