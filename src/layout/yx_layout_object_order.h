#pragma once

// Private to the library's automatic layout. The order the layouts keep sets and maps of diagram
// objects in.

#include <libyx/foundation/yx_diagram_object.h>

#include <functional>
#include <map>
#include <set>
#include <utility>

/// Objects by their UUID, which the document saves: a layout then depends on the diagram only, not on
/// where its objects happen to lie in memory. Objects without a UUID (never adopted by a diagram) follow
/// by address.
struct YXLayoutObjectOrder
{
    bool operator()(const YXDiagramObject* a, const YXDiagramObject* b) const
    {
        if (a == b)
            return false;
        if (!a || !b)
            return !a;
        const int order = a->getObjectUUID().compare(b->getObjectUUID());
        return order != 0 ? order < 0 : std::less<const YXDiagramObject*>()(a, b);
    }
    /// Pairs (a line's two ends) by their first object, then by their second.
    template <class A, class B> bool operator()(const std::pair<A*, B*>& a, const std::pair<A*, B*>& b) const
    {
        if ((*this)(a.first, b.first))
            return true;
        if ((*this)(b.first, a.first))
            return false;
        return (*this)(a.second, b.second);
    }
};

/// Sets and maps of objects (or of one kind of them) in that order.
template <class T = YXDiagramObject> using YXLayoutObjectSet = std::set<T*, YXLayoutObjectOrder>;
template <class T, class Value> using YXLayoutObjectMap = std::map<T*, Value, YXLayoutObjectOrder>;
