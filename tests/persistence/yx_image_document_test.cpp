// Pictures through a saved document: the loaded image shows its picture from the loading host's image
// folder, and a stored name that is not a plain file name shows nothing and is saved again as it came.

#include "yx_persistence_test_support.h"
#include "yx_test_pictures.h"

#include <libyx/shapes/yx_diagram_image.h>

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
