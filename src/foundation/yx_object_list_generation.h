#pragma once

// A count that moves on at every change of any object list (a diagram's top level, a group's or a layer's
// members): what is built from the lists' contents keeps the count it was built at and knows it is out of
// date without walking the lists again.
// Private to the library.

#include <cstdint>

/// The library's one object-list count (all diagrams share it: a container does not know its diagram).
class YXObjectListGeneration
{
public:
    /// The count now; never 0, so 0 can stand for "never built".
    static uint64_t current();
    /// Called by whatever adds an entry to an object list or takes one out of it.
    static void advance();
};
