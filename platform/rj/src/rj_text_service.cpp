#include <rj/rj_text_service.h>

#include "rj_text_pango_service.h"

#include <bh/bh_app.h>
#include <bh/bh_string.h>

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

std::string rjResolveFontFamily(const std::string& fontName)
{
    if (fontName.empty() || bhEqualStringsCI(fontName, "Default"))
    {
        std::vector<std::string> families = bhObtainApplicationFontFamilyInfo("Default");
        if (!families.empty() && !families.front().empty())
            return families.front();
        return "DejaVu Sans";
    }
    return fontName;
}
