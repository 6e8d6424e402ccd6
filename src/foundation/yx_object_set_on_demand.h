#pragma once

// A set of diagram objects made on first insertion, for the sets an object keeps only while it is
// dragged, resized or has connectors moving: most objects never do, and an empty std::set costs every
// one of them its tree header.

#include <cstddef>
#include <memory>
#include <set>

class YXDiagramObject;

/// The subset of std::set<YXDiagramObject*> those sets use, with the same meaning and order. Until an
/// object goes in, the set holds no storage at all; once made it stays (emptied by clear).
class YXObjectSetOnDemand
{
public:
    using Set = std::set<YXDiagramObject*>;

    /// The set itself, made now when it was not yet (for a callee that fills it).
    Set& obtain()
    {
        if (!m_set)
            m_set = std::make_unique<Set>();
        return *m_set;
    }
    /// The set as it is: an empty one while none was made.
    const Set& get() const { return m_set ? *m_set : none(); }

    bool empty() const { return !m_set || m_set->empty(); }
    Set::const_iterator begin() const { return get().begin(); }
    Set::const_iterator end() const { return get().end(); }
    void insert(YXDiagramObject* object) { obtain().insert(object); }
    std::size_t erase(YXDiagramObject* object) { return m_set ? m_set->erase(object) : 0; }
    void clear()
    {
        if (m_set)
            m_set->clear();
    }

private:
    static const Set& none()
    {
        static const Set empty;
        return empty;
    }

    std::unique_ptr<Set> m_set;
};
