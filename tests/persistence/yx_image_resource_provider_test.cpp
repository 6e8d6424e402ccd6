// The host's named icons: names mapped case-sensitively to the host's image names, PNG bytes read from
// the folder the host registered into a buffer the caller frees, nothing on every failure.

#include <libyx/yx_image_resource_provider.h>

#include <rj/rj_image.h>
#include <rj/rj_image_helper.h>

#include "yx_test_host.h"
#include "yx_test_pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Registers the folder for the test and forgets it afterwards.
class ImageResourceProviderTest : public ::testing::Test
{
protected:
    // Members are initialised before this body runs, so the image folder path already exists when
    // it is registered.
    ImageResourceProviderTest() { yxRegisterImageResourceFolder(m_pictures.imageFolder()); }
    // The registration outlives the fixture object, so it is cleared here. Otherwise a later test
    // would still find a folder registered that belongs to this one. The destructor body runs
    // before m_pictures is destroyed.
    ~ImageResourceProviderTest() override { yxRegisterImageResourceFolder(""); }

    // Must stay declared above m_pictures, whose initialiser takes the host; members are built in
    // declaration order.
    YXTestHost m_host;
    YXTestPictures m_pictures{m_host};
};
} // namespace

TEST(ImageResourceProvider, TheBaseHasNoImages)
{
    YXImageResourceProvider base;
    // The buffer pointer starts at a local character instead of null, so a load that reset it to
    // null on failure would be noticed as well as one that stored something.
    char sentinel = 'x';
    char* buffer = &sentinel;
    for (const char* name : {"YX_TABLE_FIELD_PRIMARY_KEY", "YX_FUNCTION_OUT", ""})
    {
        EXPECT_EQ(base.loadImageBufferFromResource(name, &buffer), 0u) << name;
        EXPECT_EQ(buffer, &sentinel);
    }
}

TEST(ImageResourceProvider, IconNamesMapToTheHostsImageNames)
{
    // The first five rows are the known icons. The rest show that the match is exact: other case,
    // a trailing space, a name that is already a host image name, and the empty name all map to an
    // empty string.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"YX_TABLE_FIELD_PRIMARY_KEY", "JT_8_Primary_Key"},
        {"YX_TABLE_FIELD_PRIMARY_KEY_BW", "JT_8_Primary_Key_BW"},
        {"YX_TABLE_FIELD_INDEX", "JT_8_Diagram_Index"},
        {"YX_TABLE_FIELD_INDEX_BW", "JT_8_Diagram_Index_BW"},
        {"YX_FUNCTION_OUT", "JT_Output"},
        {"yx_table_field_index_bw", ""},
        {"YX_TABLE_FIELD_INDEX_BW ", ""},
        {"JT_Output", ""},
        {"", ""},
    };
    for (const auto& [icon, host] : rows)
        EXPECT_EQ(YXImageResourceProvider_Folder::obtainResourceID(icon), host) << icon;
}

TEST_F(ImageResourceProviderTest, KnownIconsComeFromTheRegisteredFolder)
{
    // Files carry the mapped host name plus ".png", not the icon name that is asked for below. The
    // two sizes differ, so loading the wrong icon would show.
    m_pictures.writeInImageFolder("JT_8_Diagram_Index_BW.png", 8, 6);
    m_pictures.writeInImageFolder("JT_Output.png", 5, 4);
    std::unique_ptr<YXImageResourceProvider> provider(yxCreateImageResourceProvider());
    const std::uintmax_t expected =
        std::filesystem::file_size(m_pictures.imageFolder() + "JT_8_Diagram_Index_BW.png");

    char* buffer = nullptr;
    const std::size_t size = provider->loadImageBufferFromResource("YX_TABLE_FIELD_INDEX_BW", &buffer);
    ASSERT_EQ(size, expected);
    ASSERT_NE(buffer, nullptr);
    // Decoding the returned bytes checks their content, which the size comparison alone does not.
    const RJImage decoded(buffer, size);
    EXPECT_EQ(decoded.getSize(), RJSize(8, 6));
    // The caller owns the buffer and releases it with std::free, so a provider has to allocate it
    // with the matching C allocator, not with new[].
    std::free(buffer);

    // The framework's loader takes and frees the buffer itself.
    std::unique_ptr<RJImage> icon(RJImageHelper::loadImageFromResource(provider.get(), "YX_FUNCTION_OUT"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getSize(), RJSize(5, 4));
}

TEST_F(ImageResourceProviderTest, EveryFailureGivesNothingAndLeavesTheBuffer)
{
    // This icon is valid, so the null buffer and the missing folder further down are the only
    // reasons for those loads to fail.
    m_pictures.writeInImageFolder("JT_8_Diagram_Index_BW.png", 8, 6);
    {
        // The inner block closes the stream, which puts the text on disk before the provider reads
        // the file.
        std::ofstream notPng(m_pictures.imageFolder() + "JT_8_Primary_Key.png");
        notPng << "not a picture";
    }
    // A directory with the name of an icon file: the path exists, yet there are no bytes to read
    // from it.
    std::filesystem::create_directories(m_pictures.imageFolder() + "JT_8_Primary_Key_BW.png");
    std::unique_ptr<YXImageResourceProvider> provider(yxCreateImageResourceProvider());
    struct Row
    {
        const char* label;
        const char* name;
    };
    const std::vector<Row> rows = {
        {"lower case", "yx_table_field_index_bw"},     {"unknown name", "YX_SOMETHING"},
        {"no file", "YX_TABLE_FIELD_INDEX"},           {"not a PNG", "YX_TABLE_FIELD_PRIMARY_KEY"},
        {"a folder", "YX_TABLE_FIELD_PRIMARY_KEY_BW"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        char sentinel = 'x';
        char* buffer = &sentinel;
        EXPECT_EQ(provider->loadImageBufferFromResource(row.name, &buffer), 0u);
        EXPECT_EQ(buffer, &sentinel);
    }
    // With nowhere to store the result, the load has to return 0 for an icon that could otherwise
    // be read.
    EXPECT_EQ(provider->loadImageBufferFromResource("YX_TABLE_FIELD_INDEX_BW", nullptr), 0u);

    // The provider was created while the folder was registered and the icon is still on disk. The
    // load must fail all the same, so the folder has to be looked up at each load and not kept
    // from creation.
    yxRegisterImageResourceFolder("");
    char sentinel = 'x';
    char* buffer = &sentinel;
    EXPECT_EQ(provider->loadImageBufferFromResource("YX_TABLE_FIELD_INDEX_BW", &buffer), 0u)
        << "no folder registered";
    EXPECT_EQ(buffer, &sentinel);
}

TEST(ImageResourceProvider, OneSharedInstanceAndANewOneForEachCreate)
{
    // Held as a plain pointer because the shared instance is not the caller's to delete; the
    // created ones below go into unique_ptr.
    YXImageResourceProvider* shared = yxObtainImageResourceProvider();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(yxObtainImageResourceProvider(), shared);
    std::unique_ptr<YXImageResourceProvider> first(yxCreateImageResourceProvider());
    std::unique_ptr<YXImageResourceProvider> second(yxCreateImageResourceProvider());
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first.get(), shared);
    EXPECT_NE(dynamic_cast<YXImageResourceProvider_Folder*>(shared), nullptr);
}
