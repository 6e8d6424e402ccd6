#pragma once

#include <string>
#include <utility>
#include <vector>

/// The content of a hint pop-up: a free text and rows of label and value, with placement settings.
struct RJHintInfo
{
    /// Where the pop-up stands relative to the point, as an RJPosition value (6: below right).
    int placement = 0;
    /// Extra offset of the pop-up from the point, in control units.
    int offsetX = 0;
    int offsetY = 0;
    std::string text;
    std::vector<std::pair<std::string, std::string>> rows;

    void addRow(const std::string& label, const std::string& value) { rows.emplace_back(label, value); }
    bool isEmpty() const { return text.empty() && rows.empty(); }
};
