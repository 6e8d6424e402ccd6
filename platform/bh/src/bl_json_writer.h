#pragma once

#include <cstddef>
#include <memory>
#include <string>

class BLJsonNode;

/// node as JSON text (compact, or indented by four spaces when pretty), without recursion.
std::string blJsonWrite(const BLJsonNode& node, bool pretty);

/// Compact JSON text built piece by piece: one tree written in steps as it is built, with the text of
/// other trees put into its arrays. The same bytes blJsonWrite makes of the tree the pieces make up.
class BLJsonCompactText
{
public:
    BLJsonCompactText();
    ~BLJsonCompactText();
    BLJsonCompactText(const BLJsonCompactText&) = delete;
    BLJsonCompactText& operator=(const BLJsonCompactText&) = delete;

    /// Starts the tree written in steps; nothing is written yet.
    void beginTree(const BLJsonNode& root);
    /// Writes the tree on from where the last step stopped, up to and including the '[' of array, one of
    /// its arrays (true), or to the tree's end when array is null or not met (false). What a step passes
    /// must be complete: a container is read when the writer reaches it, and one it has closed is not
    /// looked at again.
    bool writeTreeUntil(const BLJsonNode* array);
    /// Appends node's whole text: an element of the array the last step stopped at.
    void append(const BLJsonNode& node);
    void appendByte(char c);
    /// The text so far.
    std::string take() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
