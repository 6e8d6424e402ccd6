#pragma once

// The container a host fills with copied diagram objects and writes as member-wise JSON, so that they
// can be pasted into any diagram of any workspace.

#include <libyx/yx_export.h>

#include <memory>
#include <string>
#include <vector>

#include <rj/rj_geometry.h>
#include <rj/rj_json_object.h>

class YXDiagramObject;
class YXJsonObjectFactory;

/// The host's container for copied diagram objects: the identifier of the workspace they come from, the
/// objects in the order added and the rectangle they cover, as member-wise JSON ("m_workspaceId",
/// "m_copiedObjects", "m_pasteRect").
///
/// The container never owns the objects: its destructor frees its list, not what the list points to.
/// Reading its JSON (loadJsonString with a YXJsonObjectFactory, the factory that knows the library's
/// classes) creates the stored objects, which then belong to whoever takes them (getCopiedObjectAtIndex).
/// A read that fails deletes the objects it created and leaves the list as it was.
class YX_EXPORT YXCopyObject : public RJJsonObject
{
public:
    YXCopyObject();
    ~YXCopyObject() override;

    /// "YXCopyObject".
    std::string customSerializeTypeID() override;
    bool customSerialize() override;
    /// True only when all three members were read (each is attempted).
    bool customDeserialize() override;

    /// Appends the objects in order; the paste rectangle grows by each one's rectangle.
    void addCopiedObjects(std::vector<YXDiagramObject*> objects);
    unsigned long getCopiedObjectsCount() const;
    /// The object at index, or null when the stored object is no diagram object; an index at or beyond
    /// the count throws std::out_of_range.
    YXDiagramObject* getCopiedObjectAtIndex(unsigned long index) const;

    /// The source workspace's identifier, written by the host (the library never sets it).
    std::string m_workspaceId;
    /// The union of the added objects' rectangles (starts as a default rectangle).
    RJRect m_pasteRect;

private:
    // Kept for the objects the container carries (the library's factory, one per container).
    std::unique_ptr<YXJsonObjectFactory> m_factory;
    std::vector<RJJsonObject*> m_copiedObjects;
};
