#pragma once

#include <map>
#include <string>
#include <vector>

/// Name maps of enumerations: the value i has the i-th name of a comma-separated list.
class RJEnum
{
public:
    /// Cuts "A, B,C" into {"A", "B", "C"}: spaces and tabs around each name are dropped; empty pieces stay
    /// (so positions keep their values); an empty text gives an empty list.
    static std::vector<std::string> splitString(const std::string& text);

    /// Both directions of one enumeration's names.
    class RJEnumMap
    {
    public:
        RJEnumMap() = default;
        /// From a comma-separated list (value i = name i).
        explicit RJEnumMap(const std::string& names);
        explicit RJEnumMap(const std::vector<std::string>& names);

        /// The name of value, or "" when it has none.
        std::string getName(int value) const;
        /// True and value set when name is known (exact, case-sensitive); else false, value unchanged.
        bool getValue(const std::string& name, int& value) const;
        /// The value of name, or fallback.
        int getValueOr(const std::string& name, int fallback) const;
        bool containsName(const std::string& name) const;
        bool containsValue(int value) const;
        size_t size() const { return m_names.size(); }
        const std::vector<std::string>& getNames() const { return m_names; }

    private:
        std::vector<std::string> m_names;
        std::map<std::string, int> m_values;
    };
};
