#pragma once

// Private to the framework: the PNG and JPEG encoder that raster exports feed band by band, so that a
// picture of any size is written while only one band of its pixels is held.

#include "rj_render_target.h"

#include <memory>
#include <vector>

/// Encodes a width x height picture given as consecutive bands of premultiplied ARGB32 rows (cairo's image
/// layout), top to bottom: PNG through libpng (straight RGBA, as cairo's own writer gives it), JPEG through
/// libjpeg (composed over white). The encoded bytes grow in memory; the pixels never do.
class RJRasterBandWriter
{
public:
    /// format PNG or JPEG (any other is written as PNG); jpegQuality 1-100 (clamped).
    RJRasterBandWriter(RJRenderFormat format, int width, int height, int jpegQuality);
    ~RJRasterBandWriter();
    RJRasterBandWriter(const RJRasterBandWriter&) = delete;
    RJRasterBandWriter& operator=(const RJRasterBandWriter&) = delete;

    /// The next `rows` rows, `stride` bytes apart from `pixels` on. False once the encoder failed or more
    /// rows than the picture's height were given.
    bool writeRows(const unsigned char* pixels, int stride, int rows);
    /// The encoded file once every row was written; false (bytes empty) otherwise or on a failure.
    bool finish(std::vector<unsigned char>& bytes);

private:
    struct Encoder;
    std::unique_ptr<Encoder> m_encoder;
};
