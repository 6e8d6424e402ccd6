#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <bh/bh_json.h>

#include <gtest/gtest.h>

namespace
{
using Names = std::vector<std::string>;
} // namespace

TEST(LayerTitlePosition, OnlyBandPositionsAreStored)
{
    struct Row
    {
        int value;
        YXPosition stored;
    };
    const Row table[] = {
        {0, YXPosition::TopLeft},     {1, YXPosition::TopCenter},    {2, YXPosition::TopRight},
        {3, YXPosition::TopLeft},     {4, YXPosition::TopLeft},      {5, YXPosition::TopLeft},
        {6, YXPosition::BottomLeft},  {7, YXPosition::BottomCenter}, {8, YXPosition::BottomRight},
        {9, YXPosition::TopLeft},     {-1, YXPosition::TopLeft},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.value);
        YXDiagramLayer layer;
        layer.setTitlePosition(YXPosition::BottomCenter);
        layer.setPropertyValueInt(YXProperty::LayerTitlePosition, row.value, false, false);
        EXPECT_EQ(layer.getTitlePosition(), row.stored);
        EXPECT_EQ(layer.getPropertyValueInt(YXProperty::LayerTitlePosition), static_cast<int>(row.stored));
    }
}

TEST(LayerTitlePosition, MemberWiseReadMapsAndRefuses)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXDiagramObject* a = yxTestAddObject(diagram, "A", RJRect(20, 20, 40, 30));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "L", RJRect(0, 0, 400, 300), {a});
    layer->setTitlePosition(YXPosition::TopRight);
    BLJson json(layer->obtainJsonString());
    EXPECT_EQ(json.getString("m_titlePosition", ""), "TopRight");
    YXJsonObjectFactory factory;
    struct Row
    {
        const char* name;
        bool ok;
        YXPosition read;
    };
    const Row table[] = {
        {"BottomCenter", true, YXPosition::BottomCenter},
        {"Center", true, YXPosition::TopLeft},
        {"Middle", false, YXPosition::TopRight},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.name);
        layer->setTitlePosition(YXPosition::TopRight);
        json.setString("m_titlePosition", row.name);
        EXPECT_EQ(layer->loadJsonString(json.toString(), &factory), row.ok);
        EXPECT_EQ(layer->getTitlePosition(), row.read);
        EXPECT_EQ(yxTestMemberNames(layer), (Names{"A"}));
    }
}
