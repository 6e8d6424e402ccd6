/*
 * Supplies the paint tests with predictable text, temporary files, encoded pictures and pixel
 * readers. Text measuring and drawing both go through layoutLines, so measured sizes and drawn
 * rectangles agree. Pictures are encoded and decoded with cairo and libjpeg directly, and pixel
 * checks go through pixelAt, which undoes cairo's premultiplied alpha. The scoped types set up in
 * their constructor and undo it in their destructor, so they also clean up when a test returns
 * early.
 */
#include "rj_paint_test_support.h"

#include <cairo.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include <jpeglib.h>

namespace
{
// Splits UTF-8 into one string per code point, taking the length from the lead byte: 0xC3 shifted
// right by 5 is 6, so it starts a pair. Continuation bytes are not checked, so the text has to be
// valid UTF-8.
std::vector<std::string> codePoints(const std::string& text)
{
    std::vector<std::string> result;
    for (std::size_t i = 0; i < text.size();)
    {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        result.push_back(text.substr(i, n));
        i += n;
    }
    return result;
}
} // namespace

std::vector<std::string> FixedMetricTextService::layoutLines(const RJTextLayoutRequest& request)
{
    double cw = charWidth(request.font);
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::vector<std::string> paragraphs;
    // Runs at least once, so empty text gives one empty paragraph and later one empty line. A line
    // break at the very end likewise adds an empty line.
    while (true)
    {
        std::size_t end = request.text.find('\n', start);
        paragraphs.push_back(
            request.text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Characters per line, rounded down: with font size 10 a character is 5 wide, so a maxWidth of
    // 32 gives 6. At least 1 is kept so the loop below always advances; 0 stands for no wrapping.
    std::size_t perLine = request.maxWidth > 0.0
                              ? std::max<std::size_t>(1, static_cast<std::size_t>(request.maxWidth / cw))
                              : 0;
    for (const std::string& paragraph : paragraphs)
    {
        std::vector<std::string> chars = codePoints(paragraph);
        if (perLine == 0 || chars.size() <= perLine)
        {
            lines.push_back(paragraph);
            continue;
        }
        std::size_t i = 0;
        while (i < chars.size())
        {
            std::size_t take = std::min(perLine, chars.size() - i);
            if (i + take < chars.size())
            {
                // Break at the last space inside the line when there is one.
                for (std::size_t k = take; k > 0; --k)
                    if (chars[i + k] == " ")
                    {
                        take = k;
                        break;
                    }
            }
            std::string line;
            for (std::size_t k = 0; k < take; ++k)
                line += chars[i + k];
            lines.push_back(line);
            i += take;
            // Spaces at a break belong to neither line, so a wrapped line doesn't begin with one.
            // Spaces at the start of a paragraph are kept.
            while (i < chars.size() && chars[i] == " ")
                ++i;
        }
    }
    // A maxLines of 0 or less means no limit.
    if (request.maxLines > 0 && lines.size() > static_cast<std::size_t>(request.maxLines))
        lines.resize(static_cast<std::size_t>(request.maxLines));
    return lines;
}

RJDoubleSize FixedMetricTextService::measureText(const RJTextLayoutRequest& request)
{
    // Only measuring is counted; drawText lays the text out itself and leaves the counter alone.
    ++measureCount;
    std::vector<std::string> lines = layoutLines(request);
    std::size_t widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, codePoints(line).size());
    // The size is that of the text, not of maxWidth: "ab" above "abcd" at font size 10 is 4 * 5 =
    // 20 wide and 2 * 10 = 20 high.
    return RJDoubleSize(widest * charWidth(request.font), lines.size() * double(request.font.fontSize));
}

void FixedMetricTextService::drawText(cairo_t* cr, const RJTextLayoutRequest& request, RJDoublePoint origin)
{
    std::vector<std::string> lines = layoutLines(request);
    double cw = charWidth(request.font);
    std::size_t widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, codePoints(line).size());
    cairo_save(cr);
    // Drops any path the caller had begun, which would otherwise be filled too. cairo_restore does
    // not bring it back, since the path is not part of the saved state.
    cairo_new_path(cr);
    for (std::size_t row = 0; row < lines.size(); ++row)
    {
        std::vector<std::string> chars = codePoints(lines[row]);
        double lineWidth = chars.size() * cw;
        double x = origin.x;
        if (request.horizontalAlignment == RJTextAlignCenter)
            x += (widest * cw - lineWidth) / 2.0;
        else if (request.horizontalAlignment == RJTextAlignRight)
            x += widest * cw - lineWidth;
        for (std::size_t k = 0; k < chars.size(); ++k)
            if (chars[k] != " ")
                cairo_rectangle(cr, x + k * cw, origin.y + row * request.font.fontSize, cw,
                                request.font.fontSize);
    }
    // Uses whatever source colour the caller has set on cr.
    cairo_fill(cr);
    cairo_restore(cr);
}

ScopedFixedMetricText::ScopedFixedMetricText()
{
    auto service = std::make_unique<FixedMetricTextService>();
    // The plain pointer has to be taken before the move, which hands ownership to the installed
    // service slot. It is for use only while this object is in scope.
    m_service = service.get();
    m_previous = rjSetTextService(std::move(service));
}

ScopedFixedMetricText::~ScopedFixedMetricText()
{
    // Puts back what was installed when this object was made, so nested scopes have to end in
    // reverse order.
    rjSetTextService(std::move(m_previous));
}

TempFolder::TempFolder()
{
    std::random_device device;
    // The random number keeps test runs that share the system temp folder apart.
    m_path = std::filesystem::temp_directory_path() / ("rj_paint_test_" + std::to_string(device()));
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // A folder whose write permission a test removed could not be emptied, so the owner's rights
    // are added back first. Both calls take an error code because a destructor must not throw.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(m_path, error);
}

std::vector<std::string> TempFolder::fileNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no specified order, so sorting makes comparisons
    // stable.
    std::sort(names.begin(), names.end());
    return names;
}

PngReadBack::PngReadBack(const std::string& path)
{
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns an error surface rather than null, so the status has to be checked.
    // m_surface then stays null, which makes ok() false, the sizes 0 and at() a default pixel.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
        m_surface = surface;
    else
        cairo_surface_destroy(surface);
}

PngReadBack::~PngReadBack()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

int PngReadBack::width() const
{
    return m_surface ? cairo_image_surface_get_width(m_surface) : 0;
}
int PngReadBack::height() const
{
    return m_surface ? cairo_image_surface_get_height(m_surface) : 0;
}
Pixel PngReadBack::at(int x, int y) const
{
    return pixelAt(m_surface, x, y);
}

Pixel pixelAt(cairo_surface_t* surface, int x, int y)
{
    Pixel p;
    // A null surface or a point outside gives the default pixel, all zero, which looks the same as
    // a fully transparent one.
    if (!surface || x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) ||
        y >= cairo_image_surface_get_height(surface))
        return p;
    // Pending drawing has to reach memory before the pixel data is read directly.
    cairo_surface_flush(surface);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    // In this format the top byte is unused and may hold anything, so the pixel is made opaque.
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24)
        v |= 0xFF000000u;
    p.a = int(v >> 24);
    // cairo stores colours multiplied by alpha. A stored 64 at alpha 128 gives (64 * 255 + 64) /
    // 128 = 128; adding half of alpha rounds to nearest. Alpha 0 has no colour to recover and
    // would divide by zero.
    auto unpremultiply = [&](uint32_t c) { return p.a == 0 ? 0 : int((c * 255 + p.a / 2) / p.a); };
    p.r = unpremultiply((v >> 16) & 0xFF);
    p.g = unpremultiply((v >> 8) & 0xFF);
    p.b = unpremultiply(v & 0xFF);
    return p;
}

bool near(const Pixel& p, int r, int g, int b, int a, int tolerance)
{
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance && std::abs(p.a - a) <= tolerance;
}

std::vector<unsigned char> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened gives an empty vector, the same as an empty file.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    // Replaces existing content. The stream closes on return, so the file can be read right after
    // the call.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace
{
// cairo hands over the PNG in several pieces, so each one is appended to the vector that makePng
// passes as closure.
cairo_status_t collect(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

struct TestJpegError
{
    // Has to stay the first member: libjpeg only knows a pointer to the manager, and the error
    // handler casts it back to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void testJpegErrorExit(j_common_ptr info)
{
    // libjpeg requires that this handler doesn't return, and its default one ends the process.
    // Jumping back to decodeJpeg turns the error into a false result.
    std::longjmp(reinterpret_cast<TestJpegError*>(info->err)->jump, 1);
}
void testJpegSilent(j_common_ptr, int) {}
} // namespace

std::vector<unsigned char> makePng(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // SOURCE writes the colour together with its alpha instead of blending it over what is there.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::vector<unsigned char> bytes;
    cairo_surface_write_to_png_stream(surface, collect, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

std::vector<unsigned char> makeJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // libjpeg allocates the output itself and may replace it as it grows. buffer and length are
    // final only after jpeg_finish_compress, and the memory is ours to free.
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that has to be set first.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int x = 0; x < width; ++x)
    {
        row[3 * x] = r;
        row[3 * x + 1] = g;
        row[3 * x + 2] = b;
    }
    // jpeg_write_scanlines advances next_scanline, which ends the loop. The same row serves for
    // the whole picture.
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> bytes(buffer, buffer + length);
    std::free(buffer);
    return bytes;
}

bool decodeJpeg(const std::vector<unsigned char>& bytes, int& width, int& height, int x, int y, Pixel& pixel)
{
    jpeg_decompress_struct info;
    TestJpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = testJpegErrorExit;
    error.manager.emit_message = testJpegSilent;
    // Volatile because it is assigned after setjmp and read after a longjmp; otherwise the error
    // branch could see an old value. Null at first, so freeing it before the allocation does
    // nothing.
    unsigned char* volatile row = nullptr;
    // Has to come before the first libjpeg call that can fail. No local with a destructor is
    // created after it, as longjmp would skip that destructor.
    if (setjmp(error.jump))
    {
        jpeg_destroy_decompress(&info);
        std::free(row);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Has to follow jpeg_read_header, which sets the default output colour space.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // Written before the rows are decoded, so width and height may already be changed when a later
    // error returns false.
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    row = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(width) * 3));
    while (info.output_scanline < info.output_height)
    {
        // Taken before the read, because jpeg_read_scanlines moves output_scanline on.
        int line = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&info, rows, 1);
        // A point outside the picture leaves pixel as the caller passed it. The loop still reads
        // every row, since jpeg_finish_decompress reports an error when rows are left.
        if (line == y && x >= 0 && x < width)
        {
            pixel.r = row[3 * x];
            pixel.g = row[3 * x + 1];
            pixel.b = row[3 * x + 2];
            pixel.a = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::free(row);
    return true;
}
