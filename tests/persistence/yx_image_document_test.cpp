// Pictures through a saved document: the loaded image shows its picture from the loading host's image
// folder, and a stored name that is not a plain file name shows nothing and is saved again as it came;
// the pictures of a newer record stay in the document.

#include "yx_persistence_test_support.h"
#include "yx_test_diagram_objects.h"
#include "yx_test_pictures.h"

#include <bh/bh_json.h>

#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <rj/rj_image.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ImageDocument, ALoadedImageShowsItsPictureOnlyFromTheImageFolder)
{
    YXPersistenceHost host(false);
    YXTestPictures pictures(host);
    YXDiagram* diagram = host.createDiagram("d1");
    const std::string source = pictures.writeSource("photo.png", 40, 20);
    YXDiagramImage* image = diagram->createImageFromPath(source, false, RJPoint(30, 30));
    image->m_opacity = 0.35;
    image->m_url = "https://example.org";
    pictures.writeInRoot("escape.png", 9, 9);
    YXDiagramImage* hostile = diagram->createImageFromPath(source, true, RJPoint(100, 30));
    hostile->m_hashImageName = "../escape.png";
    const std::string text = host.save({diagram});

    YXPersistenceHost other(false);
    YXTestPictures otherPictures(other);
    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(other.load(text, loaded));
    ASSERT_EQ(loaded.size(), 1u);
    // What the host does with a loaded diagram, then the load's completion.
    other.registerLoadedDiagram(loaded[0]);
    loaded[0]->onLoadCompleted(false);
    const std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(loaded[0]);
    ASSERT_EQ(objects.size(), 2u);
    auto* restored = dynamic_cast<YXDiagramImage*>(objects[0]);
    auto* restoredHostile = dynamic_cast<YXDiagramImage*>(objects[1]);
    ASSERT_NE(restored, nullptr);
    ASSERT_NE(restoredHostile, nullptr);
    EXPECT_EQ(restored->m_hashImageName, "photo.png");
    EXPECT_EQ(restored->m_opacity, 0.35);
    EXPECT_EQ(restored->m_url, "https://example.org");
    EXPECT_EQ(restored->getImagePath(), otherPictures.imageFolder() + "photo.png");
    ASSERT_NE(restored->getImage(), nullptr) << "the picture travelled with the document";
    EXPECT_EQ(restored->getImage()->getSize(), RJSize(40, 20));

    EXPECT_EQ(restoredHostile->m_hashImageName, "../escape.png");
    EXPECT_EQ(restoredHostile->getImage(), nullptr);
    EXPECT_EQ(restoredHostile->getImagePath(), "");
    EXPECT_NE(other.save(loaded).find("\"../escape.png\""), std::string::npos) << "written back";
}

namespace
{
IBLJsonValue* findRecord(IBLJsonValue* records, const std::string& typeID)
{
    for (size_t i = 0; records && i < records->getSize(); ++i)
    {
        IBLJsonValue* record = records->getElement(i);
        if (record->getString("TypeID", std::string()) == typeID)
            return record;
        if (IBLJsonValue* found = findRecord(record->findMember("Children"), typeID))
            return found;
    }
    return nullptr;
}
} // namespace

// A record of a newer version comes back as the "Incompatible Item" placeholder wrapping what was read:
// the pictures of what it wraps stay listed and embedded, at the top level and inside a newer container.
TEST(ImageDocument, ThePicturesOfANewerRecordStayInTheDocument)
{
    struct Row
    {
        const char* label;
        const char* container; // none, "YXDiagramLayer" or "YXDiagramGroup"
        const char* newer;     // the type of the record made newer
    };
    const Row rows[] = {
        {"newer image", nullptr, "YXDiagramImage"},
        {"image in a newer layer", "YXDiagramLayer", "YXDiagramLayer"},
        {"image in a newer group", "YXDiagramGroup", "YXDiagramGroup"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXPersistenceHost host(false);
        YXTestPictures pictures(host);
        YXDiagram* diagram = host.createDiagram("d1");
        YXDiagramImage* image =
            diagram->createImageFromPath(pictures.writeSource("photo.png", 8, 6), false, RJPoint(30, 30));
        ASSERT_NE(image, nullptr);
        if (row.container && std::string(row.container) == "YXDiagramLayer")
            yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(10, 10, 300, 200), {image});
        else if (row.container)
        {
            YXDiagramObject* other = yxTestAddObject(diagram, "other", RJRect(200, 100, 40, 40));
            yxTestAddContainer<YXDiagramGroup>(diagram, "group", RJRect(10, 10, 300, 200), {image, other});
        }
        BLJson document(host.save({diagram}));
        IBLJsonValue* record = findRecord(document.findMember("Roots"), row.newer);
        ASSERT_NE(record, nullptr);
        record->findMember("Meta")->findMember("_VERSION_")->setString("18.0.0000");
        record->findMember("Meta")->findMember("ObjectVersion")->setString("18.0.0000");

        // Another host, whose image folder gets the picture from the document.
        YXPersistenceHost other(false);
        YXTestPictures otherPictures(other);
        std::vector<YXDiagram*> loaded;
        ASSERT_TRUE(other.load(document.toString(), loaded));
        ASSERT_EQ(loaded.size(), 1u);
        other.registerLoadedDiagram(loaded[0]);
        loaded[0]->onLoadCompleted(false);
        ASSERT_NE(dynamic_cast<YXDiagramUnknownObject*>(yxTestObjectsBottomUp(loaded[0]).back()), nullptr);
        BLJson saved(other.save(loaded));
        IBLJsonValue* names = yxTestRoot(saved, 0)->findMember("17.0.0000")->findMember("ImageFileNames");
        ASSERT_NE(names, nullptr);
        ASSERT_EQ(names->getSize(), 1u);
        EXPECT_EQ(names->getElement(0)->asString(), "photo.png");
        IBLJsonValue* resources = saved.findMember("Resources");
        ASSERT_NE(resources, nullptr);
        EXPECT_EQ(resources->getSize(), 1u) << "the picture is embedded";
    }
}
