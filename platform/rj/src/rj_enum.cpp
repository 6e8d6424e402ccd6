/*
 * Maps names to integer values and back, where a name's value is its position in the list.
 * Splitting keeps empty entries, so they use up a value without being found by name: "A,,C" gives
 * A the value 0 and C the value 2.
 */
#include <rj/rj_enum.h>

#include <bh/bh_string.h>

std::vector<std::string> RJEnum::splitString(const std::string& text)
{
    std::vector<std::string> names;
    // Blank text means no names at all, not one empty name.
    if (bhTrimAsString(text).empty())
        return names;
    size_t start = 0;
    while (true)
    {
        const size_t comma = text.find(',', start);
        names.push_back(bhTrimAsString(std::string_view(text).substr(
            start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        // After a trailing comma the next round adds one empty name.
        start = comma + 1;
    }
    return names;
}

RJEnum::RJEnumMap::RJEnumMap(const std::string& names) : RJEnumMap(RJEnum::splitString(names)) {}

RJEnum::RJEnumMap::RJEnumMap(const std::vector<std::string>& names) : m_names(names)
{
    // A repeated name keeps its first value, so that name -> value -> name is stable.
    for (size_t i = 0; i < m_names.size(); ++i)
        if (!m_names[i].empty())
            m_values.emplace(m_names[i], static_cast<int>(i));
}

std::string RJEnum::RJEnumMap::getName(int value) const
{
    // Out of range gives an empty string, the same as an unnamed position; containsValue tells
    // them apart.
    if (value < 0 || static_cast<size_t>(value) >= m_names.size())
        return std::string();
    return m_names[static_cast<size_t>(value)];
}

// On failure value is left untouched.
bool RJEnum::RJEnumMap::getValue(const std::string& name, int& value) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return false;
    value = it->second;
    return true;
}

int RJEnum::RJEnumMap::getValueOr(const std::string& name, int fallback) const
{
    auto it = m_values.find(name);
    return it == m_values.end() ? fallback : it->second;
}

bool RJEnum::RJEnumMap::containsName(const std::string& name) const
{
    return m_values.count(name) != 0;
}

bool RJEnum::RJEnumMap::containsValue(int value) const
{
    return value >= 0 && static_cast<size_t>(value) < m_names.size();
}
