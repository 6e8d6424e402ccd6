#include <rj/rj_text_service.h>

#include "rj_text_block.h"
#include "rj_text_pango_service.h"

#include <bh/bh_app.h>
#include <bh/bh_string.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
RJTextPangoService& defaultService()
{
    static RJTextPangoService service;
    return service;
}

std::unique_ptr<RJTextService>& installedService()
{
    static std::unique_ptr<RJTextService> service;
    return service;
}

// Every measurement asks: the usual spelling is matched as it is, and only a name of seven letters can be
// "Default" in another case.
bool isDefaultFontName(const std::string& name)
{
    return name.empty() || name == "Default" || (name.size() == 7 && bhEqualStringsCI(name, "Default"));
}
} // namespace

RJTextService* rjObtainTextService()
{
    if (installedService())
        return installedService().get();
    return &defaultService();
}

std::unique_ptr<RJTextService> rjSetTextService(std::unique_ptr<RJTextService> service)
{
    std::unique_ptr<RJTextService> previous = std::move(installedService());
    installedService() = std::move(service);
    return previous;
}

RJTextBlockCalls::RJTextBlockCalls(const RJTextBlockView& block)
    : m_block(block), m_installed(installedService().get())
{
}

const RJTextLayoutRequest& RJTextBlockCalls::request()
{
    if (!m_request)
        m_request = m_block.toRequest();
    return *m_request;
}

RJDoubleSize RJTextBlockCalls::measure()
{
    if (m_installed)
        return m_installed->measureText(request());
    return defaultService().measureBlock(m_block);
}

void RJTextBlockCalls::draw(cairo_t* cr, RJDoublePoint origin)
{
    if (m_installed)
        m_installed->drawText(cr, request(), origin);
    else
        defaultService().drawBlock(cr, m_block, origin);
}

const std::string& rjResolveFontFamilyInPlace(const std::string& fontName)
{
    if (!isDefaultFontName(fontName))
        return fontName;
    // Asking bh builds a new list each time, and every measurement needs the family: it is read again
    // only when bh reports a change.
    struct Kept
    {
        bool valid = false;
        std::uint64_t generation = 0;
        std::string family;
    };
    thread_local Kept kept;
    const std::uint64_t generation = bhApplicationFontFamilyGeneration();
    if (!kept.valid || kept.generation != generation)
    {
        std::vector<std::string> families = bhObtainApplicationFontFamilyInfo("Default");
        kept.family = !families.empty() && !families.front().empty() ? families.front() : "DejaVu Sans";
        kept.generation = generation;
        kept.valid = true;
    }
    return kept.family;
}

std::string rjResolveFontFamily(const std::string& fontName)
{
    return rjResolveFontFamilyInPlace(fontName);
}
