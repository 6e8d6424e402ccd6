#pragma once

#include <rj/rj_text_service.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

/// A text service with exact, font-independent metrics: every character (UTF-8 code point) is
/// 0.5 × font size wide, every line font size high; wrapping is greedy at spaces (a longer word is cut at
/// maxWidth); maxLines drops the rest. Drawing fills one rectangle per non-space character, so pixels show
/// where the text went. Counts how often it measures.
class FixedMetricTextService : public RJTextService
{
public:
    RJDoubleSize measureText(const RJTextLayoutRequest& request) override;
    void drawText(cairo_t* cr, const RJTextLayoutRequest& request, RJDoublePoint origin) override;

    /// The lines the request lays out into.
    static std::vector<std::string> layoutLines(const RJTextLayoutRequest& request);
    static double charWidth(const RJFont& font) { return 0.5 * font.fontSize; }

    int measureCount = 0;
};

/// Installs a FixedMetricTextService for the scope of a test and restores the previous service.
class ScopedFixedMetricText
{
public:
    ScopedFixedMetricText();
    ~ScopedFixedMetricText();
    FixedMetricTextService* service() const { return m_service; }

private:
    FixedMetricTextService* m_service;
    std::unique_ptr<RJTextService> m_previous;
};

/// A fresh folder under the system temp folder, removed with everything in it at the end of the scope.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    std::filesystem::path path(const std::string& name) const { return m_path / name; }
    /// The names of the files in the folder, sorted.
    std::vector<std::string> fileNames() const;

private:
    std::filesystem::path m_path;
};

/// A decoded RGBA pixel (straight alpha).
struct Pixel
{
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

/// A PNG file read back through cairo (independent of the code under test's own decoder).
class PngReadBack
{
public:
    explicit PngReadBack(const std::string& path);
    ~PngReadBack();
    bool ok() const { return m_surface != nullptr; }
    int width() const;
    int height() const;
    Pixel at(int x, int y) const;

private:
    cairo_surface_t* m_surface = nullptr;
};

/// Reads a pixel of an ARGB32 cairo image surface (straight alpha).
Pixel pixelAt(cairo_surface_t* surface, int x, int y);
/// True when each channel is within tolerance of the expected colour (alpha included).
bool near(const Pixel& p, int r, int g, int b, int a = 255, int tolerance = 8);

std::vector<unsigned char> readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);
/// A small PNG (width x height of one opaque colour) encoded by cairo.
std::vector<unsigned char> makePng(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
/// A small baseline JPEG of one colour encoded by libjpeg.
std::vector<unsigned char> makeJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b);
/// Decodes a JPEG with libjpeg; false when libjpeg rejects it. Fills the size and the RGB of pixel (x, y).
bool decodeJpeg(const std::vector<unsigned char>& bytes, int& width, int& height, int x, int y, Pixel& pixel);
