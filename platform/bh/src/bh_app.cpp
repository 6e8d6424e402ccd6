/*
 * Holds the process-wide default font family and hands out converters between doubles and JSON
 * values. The family is one string behind one mutex; an atomic count rises with each set, so a
 * caller can cache the family and poll the count without locking. The converters keep no state, so
 * the shared one and those the factory makes behave alike.
 */
#include "bh/bh_app.h"

#include "bh/bh_json.h"
#include "bh/bh_string.h"

#include <atomic>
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

std::atomic<std::uint64_t> fontFamilyGeneration{0};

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
        // Integers are let through as well; null or a value of another kind, such as a string,
        // reads as 1.0, not 0.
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
    // An empty family restores the built-in default, so the stored text is never empty.
    fontFamily() = family.empty() ? std::string(kDefaultFontFamily) : std::string(family);
    // Moved after the family is in place: a reader that sees the new count reads the new family.
    fontFamilyGeneration.fetch_add(1, std::memory_order_release);
}

std::string bhGetApplicationFontFamily()
{
    std::lock_guard<std::mutex> lock(fontFamilyMutex());
    return fontFamily();
}

// A caller that caches the family should read this count first: the other way round, a set in
// between pairs the old family with the new count.
std::uint64_t bhApplicationFontFamilyGeneration()
{
    return fontFamilyGeneration.load(std::memory_order_acquire);
}

namespace BH
{
IBHAppFactory* obtainAppFactory()
{
    static BHAppFactory factory;
    return &factory;
}

IBHJsonDoubleConverter* obtainSharedJsonDoubleConverter()
{
    static BHJsonDoubleConverter converter;
    return &converter;
}
} // namespace BH
