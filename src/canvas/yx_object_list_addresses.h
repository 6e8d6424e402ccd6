#pragma once

// Private to the canvas and the C interface checks. The addresses of a diagram's objects at every depth of its object list (the top level, the members of
// its groups and layers, nested ones included), for the C interface's ownership check: a host's pointer
// is looked up by its value and never read, so a freed, foreign or removed one is refused safely.

#include <cstdint>
#include <unordered_set>
#include <vector>

class YXDiagramObject;

/// Kept in step by the diagram where its top level gains or loses an object; any other change of an
/// object list (YXObjectListGeneration moved on) makes the next look-up rebuild it from the lists.
class YXObjectListAddresses
{
public:
    /// Whether `object` is listed at any depth below `topLevel` (the diagram's own list). Never reads
    /// `object`. False for null.
    bool contains(const std::vector<YXDiagramObject*>& topLevel, const YXDiagramObject* object);
    /// Whether the set matches the lists as they are now; asked before a top-level change.
    bool isCurrent() const;
    /// After `object` was added to the top level, when the set was current before: it and its members
    /// (at every depth) join, and the set stays current.
    void joined(YXDiagramObject* object);
    /// After an entry of `object` was taken out of `topLevel`, when the set was current before: a plain
    /// object listed nowhere else leaves and the set stays current; anything else is left to a rebuild.
    void left(YXDiagramObject* object, const std::vector<YXDiagramObject*>& topLevel);

private:
    void rebuild(const std::vector<YXDiagramObject*>& topLevel);
    void addWithMembers(YXDiagramObject* object);

    std::unordered_set<const YXDiagramObject*> m_addresses;
    uint64_t m_generation = 0;
};
