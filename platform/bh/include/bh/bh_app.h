#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IBLJsonValue;

/// The family names of the application's font for a font name. For "Default" (any case) it is the
/// application font family, "DejaVu Sans" unless bhSetApplicationFontFamily set another; for any other name
/// the list is empty (the name is a family of its own). Thread-safe.
std::vector<std::string> bhObtainApplicationFontFamilyInfo(std::string_view name);
/// Sets the application font family that "Default" stands for. An empty family restores "DejaVu Sans".
void bhSetApplicationFontFamily(std::string_view family);
/// The application font family that "Default" stands for.
std::string bhGetApplicationFontFamily();
/// A count that moves with every bhSetApplicationFontFamily: a caller that keeps the family it read needs
/// to read it again only when the count differs from the one it read first. Thread-safe, lock-free.
std::uint64_t bhApplicationFontFamilyGeneration();

/// Writes and reads a double-valued JSON member (a colour's alpha, a picture's opacity) so that it reads
/// back exactly.
class IBHJsonDoubleConverter
{
public:
    virtual ~IBHJsonDoubleConverter() = default;
    /// Makes value a JSON number holding d (non-finite numbers become null). Nothing for a null value.
    virtual void writeDouble(IBLJsonValue* value, double d) = 0;
    /// The number held by value (a double, or an integer converted); 1.0 when value is null (the member is
    /// absent) or holds no number, so a colour or picture without a stored alpha stays opaque.
    virtual double readDouble(const IBLJsonValue* value) = 0;
};

/// Makers of the library's service objects.
class IBHAppFactory
{
public:
    virtual ~IBHAppFactory() = default;
    /// A new converter; the caller owns it and deletes it.
    virtual IBHJsonDoubleConverter* createJsonDoubleConverter() = 0;
};

namespace BH
{
/// The process-wide application factory (never null, never deleted by callers).
IBHAppFactory* obtainAppFactory();
/// One converter of the application factory's kind for every caller: it holds no state, so it is
/// thread-safe. Never null, never deleted by callers.
IBHJsonDoubleConverter* obtainSharedJsonDoubleConverter();
} // namespace BH
