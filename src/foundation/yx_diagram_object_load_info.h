#pragma once

// The record handed down the object tree when loaded or pasted objects finish themselves against the
// diagram and the host's model (onLoadCompleted).

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class YXDiagramObject;

/// Object UUID -> object: a diagram's objects by identifier (a hash map: a load places every object in it
/// and every line looks its ends up in it).
using YXObjectsByUUID = std::unordered_map<std::string, YXDiagramObject*>;

/// The record passed down the object tree when loaded or pasted objects finish themselves against the
/// rest of the diagram and the host's model (`YXDiagramObject::onLoadCompleted`). It lives on the stack of
/// whoever drives the completion and owns its containers and functions; the two maps are not owned.
struct YXDiagramObjectLoadInfo
{
    /// Model-object UUID -> host model handle to use instead of a lookup; null when a file is loaded, set by
    /// the paste paths.
    std::map<std::string, void*>* modelHandleByUUID = nullptr;
    /// Object UUID -> loaded object (the diagram's own map of its objects).
    YXObjectsByUUID* objectByUUID = nullptr;
    /// Written by an object whose load produced a converted object that is to take its place.
    YXDiagramObject* replacement = nullptr;
    /// Objects that the load asks to remove.
    std::set<YXDiagramObject*> objectsToDrop;
    /// Composite undo and redo of what the load did in the host's model, and the objects they affect.
    std::function<void()> undoAction;
    std::function<void()> redoAction;
    std::unordered_set<void*> subjects;
    /// Where the objects come from: 0 a load, 1 a paste, 2 a paste that converts the objects.
    int32_t loadKind = 0;
    /// True when the objects come from a paste (either kind): loadKind != 0. Set both through
    /// setLoadKind.
    bool isPaste = false;
    /// The host's foreign keys that relations of the same load or paste have already taken.
    std::vector<void*> reservedObjects;

    void setLoadKind(int32_t kind)
    {
        loadKind = kind;
        isPaste = kind != 0;
    }
};
