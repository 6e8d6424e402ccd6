#include <rj/rj_localize.h>

#include <rj/rj_lock.h>

namespace
{
std::map<std::string, std::string>& table()
{
    static std::map<std::string, std::string> t;
    return t;
}
} // namespace

std::string rjLocalizeString(const std::string& text)
{
    RJLockGuard guard;
    auto it = table().find(text);
    return it == table().end() ? text : it->second;
}

void rjSetLocalizationTable(std::map<std::string, std::string> newTable)
{
    RJLockGuard guard;
    table() = std::move(newTable);
}

bool rjEqualStringsCS(const std::string& a, const std::string& b)
{
    return a == b;
}
