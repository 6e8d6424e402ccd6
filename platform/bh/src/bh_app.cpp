#include "bh/bh_app.h"

#include "bh/bh_json.h"
#include "bh/bh_string.h"

#include <mutex>

namespace
{
const char kDefaultFontFamily[] = "DejaVu Sans";

std::mutex& fontFamilyMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string& fontFamily()
{
    static std::string family = kDefaultFontFamily;
    return family;
}

class BHJsonDoubleConverter final : public IBHJsonDoubleConverter
{
public:
    void writeDouble(IBLJsonValue* value, double d) override
    {
        if (value)
            value->setDouble(d);
    }

    double readDouble(const IBLJsonValue* value) override
    {
        if (!value || !(value->isDouble() || value->isInt64()))
            return 1.0;
        return value->asDouble();
    }
};

class BHAppFactory final : public IBHAppFactory
{
public:
    IBHJsonDoubleConverter* createJsonDoubleConverter() override { return new BHJsonDoubleConverter(); }
};
} // namespace

std::vector<std::string> bhObtainApplicationFontFamilyInfo(std::string_view name)
{
    if (!bhEqualStringsCI(name, "Default"))
        return {};
    std::lock_guard<std::mutex> lock(fontFamilyMutex());
    return {fontFamily()};
}

void bhSetApplicationFontFamily(std::string_view family)
{
    std::lock_guard<std::mutex> lock(fontFamilyMutex());
    fontFamily() = family.empty() ? std::string(kDefaultFontFamily) : std::string(family);
}

std::string bhGetApplicationFontFamily()
{
    std::lock_guard<std::mutex> lock(fontFamilyMutex());
    return fontFamily();
}

namespace BH
{
IBHAppFactory* obtainAppFactory()
{
    static BHAppFactory factory;
    return &factory;
}
} // namespace BH
