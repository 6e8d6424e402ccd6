/*
 * Checks image loading from files, memory and a resource provider, and drawing through a painter
 * onto a cairo surface. Inputs are encoded on the spot by the support helpers, so expected sizes
 * and colours are known without picture files on disk. Bad input is expected to give an empty
 * image, or a null pointer from the helper, and results are judged by reading single pixels back.
 * Painter and config live in an inner block, so they end before the cairo context they were built
 * on is destroyed.
 */
#include "rj_paint_test_support.h"

#include <rj/rj_image.h>
#include <rj/rj_image_helper.h>
#include <rj/rj_image_resource_provider.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <memory>

TEST(RJImage, DecodesPngAndJpegFromFilesAndBytes)
{
    TempFolder folder;
    std::vector<unsigned char> png = makePng(30, 20, 10, 200, 30);
    std::vector<unsigned char> jpeg = makeJpeg(17, 9, 250, 120, 0);
    writeFile(folder.path("picture.png"), png);
    // The format comes from the bytes: a JPEG under a .png name still decodes.
    writeFile(folder.path("photo.png"), jpeg);

    RJImage fromPngFile(folder.path("picture.png").string());
    RJImage fromJpegFile(folder.path("photo.png").string());
    RJImage fromPngBytes(png.data(), png.size());
    RJImage fromJpegBytes(jpeg.data(), jpeg.size());
    EXPECT_EQ(fromPngFile.getSize(), RJSize(30, 20));
    EXPECT_EQ(fromPngBytes.getSize(), RJSize(30, 20));
    EXPECT_EQ(fromJpegFile.getSize(), RJSize(17, 9));
    EXPECT_EQ(fromJpegBytes.getSize(), RJSize(17, 9));
    EXPECT_TRUE(near(pixelAt(fromPngFile.getNativeSurface(), 5, 5), 10, 200, 30));
    // JPEG is lossy, so this allows a difference of 12 per channel instead of the default 8. The
    // 255 before it is the expected alpha.
    EXPECT_TRUE(near(pixelAt(fromJpegBytes.getNativeSurface(), 8, 4), 250, 120, 0, 255, 12));
    EXPECT_EQ(fromPngFile.getPath(), folder.path("picture.png").string());

    // Covers both copy construction and assignment over an image that was empty before.
    RJImage copy = fromPngFile;
    RJImage assigned;
    assigned = fromJpegFile;
    EXPECT_EQ(copy.getSize(), RJSize(30, 20));
    EXPECT_EQ(assigned.getSize(), RJSize(17, 9));
}

TEST(RJImage, BrokenInputGivesAnEmptyImage)
{
    TempFolder folder;
    std::vector<unsigned char> png = makePng(40, 40, 1, 2, 3);
    std::vector<unsigned char> jpeg = makeJpeg(40, 40, 1, 2, 3);
    struct Row
    {
        const char* label;
        std::vector<unsigned char> bytes;
    } rows[] = {
        {"empty file", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'}},
        {"png signature only", std::vector<unsigned char>(png.begin(), png.begin() + 8)},
        {"truncated png",
         std::vector<unsigned char>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"truncated jpeg", std::vector<unsigned char>(jpeg.begin(), jpeg.begin() + 40)},
        {"jpeg header only", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00}},
    };
    // A PNG that claims a size above the raster limit is refused before anything is allocated.
    std::vector<unsigned char> huge = png;
    // A PNG starts with an 8-byte signature, then the 4-byte length and 4-byte type of its first
    // chunk. Bytes 16 to 19 are therefore the big-endian width and 20 to 23 the height, and 0x7FFF
    // makes each 32767.
    huge[16] = 0x00, huge[17] = 0x00, huge[18] = 0x7F, huge[19] = 0xFF;
    huge[20] = 0x00, huge[21] = 0x00, huge[22] = 0x7F, huge[23] = 0xFF;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Each row overwrites the same file, and the same bytes are then also decoded from memory,
        // so both ways in have to refuse them.
        writeFile(folder.path("broken.png"), row.bytes);
        RJImage fromFile(folder.path("broken.png").string());
        RJImage fromBytes(row.bytes.data(), row.bytes.size());
        EXPECT_TRUE(fromFile.isEmpty());
        EXPECT_EQ(fromFile.getSize(), RJSize(0, 0));
        EXPECT_TRUE(fromBytes.isEmpty());
    }
    RJImage tooLarge(huge.data(), huge.size());
    EXPECT_TRUE(tooLarge.isEmpty());
    RJImage missing(folder.path("missing.png").string());
    EXPECT_TRUE(missing.isEmpty());
    // Joining an empty name gives the path of the folder itself, which exists but cannot be read
    // as a file.
    RJImage folderAsFile(folder.path("").string());
    EXPECT_TRUE(folderAsFile.isEmpty());
    RJImage nullBytes(nullptr, 100);
    EXPECT_TRUE(nullBytes.isEmpty());
    // A device that never ends and a pipe are not read (either would hang or fill memory).
    RJImage endless("/dev/zero");
    EXPECT_TRUE(endless.isEmpty());
    const std::string fifo = folder.path("pipe.png").string();
    // This has to be an ASSERT: without the pipe the load below would only repeat the missing file
    // case and still pass.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    RJImage pipe(fifo);
    EXPECT_TRUE(pipe.isEmpty());

    // Drawing an empty image draws nothing and leaves the painter working.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
    cairo_t* cr = cairo_create(surface);
    {
        RJPaintConfig config(cr);
        RJPainter painter(&config, nullptr, RJPainterTransform());
        painter.drawImage(&missing, RJDoubleRect(0, 0, 10, 10));
        painter.drawImage(nullptr, RJDoubleRect(0, 0, 10, 10));
        // The last argument is an expected alpha of 0, so the pixel is untouched. The check after
        // the fill leaves it at the default 255 and expects opaque black, as no colour was set on
        // the painter.
        EXPECT_TRUE(near(pixelAt(surface, 5, 5), 0, 0, 0, 0));
        painter.addRect(0, 0, 10, 10);
        painter.fill();
        EXPECT_TRUE(near(pixelAt(surface, 5, 5), 0, 0, 0));
    }
    // The context holds its own reference to the surface, so both have to be released.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

TEST(RJImage, DrawsStretchedWithOpacityAndKeepsThePath)
{
    std::vector<unsigned char> png = makePng(2, 2, 255, 0, 0);
    RJImage image(png.data(), png.size());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 60);
    cairo_t* cr = cairo_create(surface);
    {
        RJPaintConfig config(cr);
        RJPainter painter(&config, nullptr, RJPainterTransform());
        painter.setColor(RJColor(255, 255, 255));
        painter.addRect(0, 0, 100, 60);
        // The fill has to use up its rectangle. If it stayed in the path, the blue fill at the end
        // would cover the pictures too.
        painter.fill();
        // Left unfilled on purpose while both pictures are drawn; the blue fill below uses it.
        painter.addRect(60, 0, 40, 60);
        painter.drawImage(&image, RJDoubleRect(10, 10, 40, 20), 1.0);
        painter.drawImage(&image, RJDoubleRect(10, 40, 40, 10), 0.5);
        painter.setColor(RJColor(0, 0, 255));
        painter.fill();
    }
    // This pixel and the next lie close to opposite corners of the picture, which covers x 10 to
    // 50 and y 10 to 30. A source pixel is stretched to 20 by 10 here, so smoothing that mixed in
    // the transparent outside would show as a faded edge.
    EXPECT_TRUE(near(pixelAt(surface, 12, 12), 255, 0, 0));
    EXPECT_TRUE(near(pixelAt(surface, 48, 28), 255, 0, 0));
    EXPECT_TRUE(near(pixelAt(surface, 52, 20), 255, 255, 255));
    // Half red over white: red stays 255, while green and blue become 255 * 0.5, about 128.
    EXPECT_TRUE(near(pixelAt(surface, 30, 45), 255, 128, 128, 255, 3));
    // The path built before the pictures was still there for the fill.
    EXPECT_TRUE(near(pixelAt(surface, 80, 30), 0, 0, 255));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

namespace
{
// Serves one good picture, one buffer of undecodable bytes, and size 0 for other names, in which
// case the buffer pointer is not written. The buffer comes from malloc and the provider keeps no
// pointer to it, so it belongs to the caller.
class TestProvider : public RJImageResourceProvider
{
public:
    std::size_t loadImageBufferFromResource(const std::string& name, char** buffer) override
    {
        std::vector<unsigned char> bytes;
        if (name == "key")
            bytes = makePng(16, 16, 255, 190, 51);
        else if (name == "garbage")
            bytes = {'x', 'y', 'z', 'x', 'y', 'z', 'x', 'y', 'z'};
        else
            return 0;
        *buffer = static_cast<char*>(std::malloc(bytes.size()));
        std::memcpy(*buffer, bytes.data(), bytes.size());
        return bytes.size();
    }
};
} // namespace

TEST(RJImageHelper, LoadsNamedImagesThroughTheProvider)
{
    TestProvider provider;
    // The helper returns a bare pointer that the caller owns, hence the unique_ptr. The failing
    // calls below return null rather than an empty image.
    std::unique_ptr<RJImage> key(RJImageHelper::loadImageFromResource(&provider, "key"));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->getSize(), RJSize(16, 16));
    EXPECT_EQ(RJImageHelper::loadImageFromResource(&provider, "unknown"), nullptr);
    EXPECT_EQ(RJImageHelper::loadImageFromResource(&provider, "garbage"), nullptr);
    EXPECT_EQ(RJImageHelper::loadImageFromResource(nullptr, "key"), nullptr);
    // The base class can be used directly: its default finds nothing and leaves the buffer pointer
    // alone.
    RJImageResourceProvider base;
    char* untouched = nullptr;
    EXPECT_EQ(base.loadImageBufferFromResource("key", &untouched), 0u);
    EXPECT_EQ(untouched, nullptr);
}
