/*
 * Converts premultiplied ARGB32 rows one at a time in a single reused buffer and feeds them to
 * libpng or libjpeg. The constructor starts the encoder, writeRows converts and passes on each
 * band, and finish hands over the file once exactly the picture's height has been written. PNG
 * output collects in bytes through a callback while rows arrive; JPEG output stays in a buffer of
 * libjpeg's until finishJpeg copies it. The failed flag is never reset, so after one failure the
 * later calls return false.
 */
#include "rj_raster_band_writer.h"

#include "rj_image_codec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

// Both libraries report a fatal error by jumping back to the setjmp of the call that is running: every
// member below that calls into them sets its own, and its frame holds only trivially destructible values.

struct RJRasterBandWriter::Encoder
{
    RJRenderFormat format = RJRenderFormat::PNG;
    int width = 0;
    int height = 0;
    int written = 0;
    bool failed = false;
    // One converted row, 4 bytes a pixel for PNG and 3 for JPEG; sized by the constructor before
    // the encoder starts.
    std::vector<unsigned char> row;
    std::vector<unsigned char> bytes;

    png_structp png = nullptr;
    png_infop pngInfo = nullptr;

    jpeg_compress_struct jpeg{};
    RJJpegError jpegError{};
    // Set only after jpeg_create_compress returned, so that the destructor does not destroy a
    // struct that was never set up.
    bool jpegCreated = false;
    unsigned char* jpegBuffer = nullptr;
    unsigned long jpegLength = 0;

    // Also runs after a start that failed half-way, hence the test of each part. The buffer made
    // through jpeg_mem_dest is not released by jpeg_destroy_compress and has to be freed here.
    ~Encoder()
    {
        if (png)
            png_destroy_write_struct(&png, pngInfo ? &pngInfo : nullptr);
        if (jpegCreated)
            jpeg_destroy_compress(&jpeg);
        std::free(jpegBuffer);
    }

    // The io pointer is the Encoder that startPng registered. libpng keeps that raw address, as
    // libjpeg does those of jpegError and jpegBuffer, so an Encoder must not move once started.
    static void appendPng(png_structp png, png_bytep data, png_size_t length)
    {
        auto* self = static_cast<Encoder*>(png_get_io_ptr(png));
        self->bytes.insert(self->bytes.end(), data, data + length);
    }
    // Has to exist although there is nothing to flush: given null, libpng would use its own flush,
    // which takes the io pointer for a FILE.
    static void flushPng(png_structp) {}
    // libpng does not allow this callback to return. The jump makes the running member's setjmp
    // yield 1, and that member returns false.
    static void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void pngWarning(png_structp, png_const_charp) {}

    bool startPng()
    {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
        if (!png)
            return false;
        pngInfo = png_create_info_struct(png);
        if (!pngInfo)
            return false;
        // The two create calls above report failure by returning null; the calls from here on do
        // it by jumping.
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_set_write_fn(png, this, appendPng, flushPng);
        png_set_IHDR(png, pngInfo, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        // Two cheap row filters instead of libpng's trial of all five: diagrams are large flat areas, and
        // four bytes a pixel make the full trial the slowest part of a large export.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
        png_write_info(png, pngInfo);
        return true;
    }

    bool startJpeg(int quality)
    {
        // The error manager comes before jpeg_create_compress, which can already report an error
        // through it.
        jpeg.err = jpeg_std_error(&jpegError.manager);
        jpegError.manager.error_exit = rjJpegErrorExit;
        jpegError.manager.emit_message = rjJpegSilentMessage;
        if (setjmp(jpegError.jump))
            return false;
        jpeg_create_compress(&jpeg);
        jpegCreated = true;
        // With a null buffer libjpeg allocates and grows one itself; pointer and length are final
        // only after jpeg_finish_compress.
        jpeg_mem_dest(&jpeg, &jpegBuffer, &jpegLength);
        jpeg.image_width = static_cast<JDIMENSION>(width);
        jpeg.image_height = static_cast<JDIMENSION>(height);
        jpeg.input_components = 3;
        jpeg.in_color_space = JCS_RGB;
        // The defaults depend on in_color_space and also set the quality tables, so the order is
        // colour space, defaults, quality.
        jpeg_set_defaults(&jpeg);
        jpeg_set_quality(&jpeg, std::clamp(quality, 1, 100), TRUE);
        jpeg_start_compress(&jpeg, TRUE);
        return true;
    }

    // cairo's own PNG writer un-premultiplies the same way, so a banded PNG decodes to the pixels a
    // whole-surface one does.
    void toStraightRgba(const uint32_t* in)
    {
        for (int x = 0; x < width; ++x)
        {
            // ARGB32 is a 32-bit value in native byte order, so shifting finds the channels on any
            // machine.
            const uint32_t p = in[x];
            const unsigned a = p >> 24;
            unsigned char* out = row.data() + 4 * x;
            // A fully transparent pixel has no colour to recover, and dividing by its alpha would
            // be a division by zero.
            if (a == 0)
            {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Division by alpha, rounded to nearest: a stored 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128. A premultiplied channel is at most alpha, which keeps the result within
            // 255.
            out[0] = static_cast<unsigned char>((((p >> 16) & 0xFF) * 255 + a / 2) / a);
            out[1] = static_cast<unsigned char>((((p >> 8) & 0xFF) * 255 + a / 2) / a);
            out[2] = static_cast<unsigned char>(((p & 0xFF) * 255 + a / 2) / a);
            out[3] = static_cast<unsigned char>(a);
        }
    }

    // JPEG has no alpha: the picture is composed over white.
    void toRgbOverWhite(const uint32_t* in)
    {
        for (int x = 0; x < width; ++x)
        {
            const uint32_t p = in[x];
            const unsigned a = p >> 24;
            const unsigned channels[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
            // The channel is already multiplied by alpha, so only white's share is added: 64 at
            // alpha 128 gives 64 + 127 = 191. The minimum catches a channel larger than its alpha,
            // which would otherwise wrap.
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = static_cast<unsigned char>(std::min(255u, channels[c] + (255u - a)));
        }
    }

    bool writePngRows(const unsigned char* pixels, int stride, int rows)
    {
        if (setjmp(png_jmpbuf(png)))
            return false;
        for (int y = 0; y < rows; ++y)
        {
            // The offset is computed as ptrdiff_t because row times stride can exceed the int
            // range in a tall band.
            toStraightRgba(reinterpret_cast<const uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride));
            png_write_row(png, row.data());
        }
        return true;
    }

    bool writeJpegRows(const unsigned char* pixels, int stride, int rows)
    {
        if (setjmp(jpegError.jump))
            return false;
        for (int y = 0; y < rows; ++y)
        {
            toRgbOverWhite(reinterpret_cast<const uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride));
            JSAMPROW rowPointers[1] = {row.data()};
            jpeg_write_scanlines(&jpeg, rowPointers, 1);
        }
        return true;
    }

    bool finishPng()
    {
        if (setjmp(png_jmpbuf(png)))
            return false;
        // The closing chunks also arrive through appendPng, so bytes is complete only after this
        // call.
        png_write_end(png, nullptr);
        return true;
    }

    bool finishJpeg()
    {
        if (setjmp(jpegError.jump))
            return false;
        jpeg_finish_compress(&jpeg);
        bytes.assign(jpegBuffer, jpegBuffer + jpegLength);
        return true;
    }
};

RJRasterBandWriter::RJRasterBandWriter(RJRenderFormat format, int width, int height, int jpegQuality)
    : m_encoder(std::make_unique<Encoder>())
{
    Encoder& e = *m_encoder;
    e.format = format == RJRenderFormat::JPEG ? RJRenderFormat::JPEG : RJRenderFormat::PNG;
    e.width = width;
    e.height = height;
    // Checked before anything is sized: a negative side would become a huge unsigned number in the
    // casts below and in those of the start methods.
    if (width <= 0 || height <= 0 || width > kRJMaxRasterSide || height > kRJMaxRasterSide)
    {
        e.failed = true;
        return;
    }
    e.row.resize(static_cast<std::size_t>(width) * (e.format == RJRenderFormat::JPEG ? 3 : 4));
    e.failed = !(e.format == RJRenderFormat::JPEG ? e.startJpeg(jpegQuality) : e.startPng());
}

// Defined here because the header only declares Encoder, and unique_ptr needs the complete type to
// delete it.
RJRasterBandWriter::~RJRasterBandWriter() = default;

bool RJRasterBandWriter::writeRows(const unsigned char* pixels, int stride, int rows)
{
    Encoder& e = *m_encoder;
    // Subtracting from the height avoids the overflow that adding rows to written could cause. A
    // band that goes past the end is refused whole: with 96 of 100 rows written, a band of 8 fails
    // and none of its rows is encoded.
    if (e.failed || !pixels || rows < 0 || rows > e.height - e.written)
    {
        e.failed = true;
        return false;
    }
    e.failed = !(e.format == RJRenderFormat::JPEG ? e.writeJpegRows(pixels, stride, rows)
                                                  : e.writePngRows(pixels, stride, rows));
    e.written += rows;
    return !e.failed;
}

bool RJRasterBandWriter::finish(std::vector<unsigned char>& bytes)
{
    bytes.clear();
    Encoder& e = *m_encoder;
    // Too few rows is not recorded as a failure, so the caller may still write the rest and call
    // finish again.
    if (e.failed || e.written != e.height)
        return false;
    e.failed = !(e.format == RJRenderFormat::JPEG ? e.finishJpeg() : e.finishPng());
    if (e.failed || e.bytes.empty())
        return false;
    bytes.swap(e.bytes);
    return true;
}
