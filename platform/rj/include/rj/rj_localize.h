#pragma once

#include <map>
#include <string>

/// The localised form of an English text, which is its own key: the entry of the installed table, or the
/// text itself when the table has none (the default: no table).
std::string rjLocalizeString(const std::string& text);
/// Installs the host's table (replacing the previous one; an empty table restores identity).
void rjSetLocalizationTable(std::map<std::string, std::string> table);
/// True when two strings are equal, case-sensitively.
bool rjEqualStringsCS(const std::string& a, const std::string& b);
