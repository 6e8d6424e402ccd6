// Private to the canvas. What the diagram holds of its objects: the object list (top-level objects,
// back to front; the diagram owns them) and its sorted form for the host, the addresses listed at
// every depth for the ownership check, the objects by UUID, the model objects shown (by the host's
// model handle) and the spaces the name labels take. The only writer of these.
#pragma once

#include <rj/rj_geometry.h>

#include <libyx/foundation/yx_diagram_object_load_info.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class YXDiagramObject;
class YXModelObject;
class YXObjectListAddresses;
class YXSpaceIndex;

class YXDiagramObjectsState
{
public:
    YXDiagramObjectsState();
    ~YXDiagramObjectsState();
    YXDiagramObjectsState(const YXDiagramObjectsState&) = delete;
    YXDiagramObjectsState& operator=(const YXDiagramObjectsState&) = delete;

    // ---- The object list ----
    const std::vector<YXDiagramObject*>& list() const { return m_list; }
    // At `index` (-1: in front); the addresses follow when they were current.
    void insert(YXDiagramObject* object, int index);
    // Its index before, -1 when it was not listed.
    int remove(YXDiagramObject* object);
    // The list read from a document or a recorded state (the sorted form is stale).
    void assign(std::vector<YXDiagramObject*> objects);
    // The list as it was; it is left empty.
    std::vector<YXDiagramObject*> take();
    // Whether the object is listed at any depth; the pointer is never read.
    bool lists(const YXDiagramObject* object);

    // ---- The sorted form for the host ----
    bool isSortedStale() const { return m_isSortedStale; }
    void markSortedStale() { m_isSortedStale = true; }
    const std::vector<YXDiagramObject*>& sorted() const { return m_sorted; }
    // The list again, sorted by `less` when given.
    void resort(bool (*less)(YXDiagramObject*, YXDiagramObject*));
    void forgetSorted(YXDiagramObject* object);

    // ---- The objects by UUID ----
    const YXObjectsByUUID& byUUID() const { return m_byUUID; }
    // The readers of a load look their ends up in it; the load record's field is not const.
    YXObjectsByUUID* byUUIDForLoad() { return &m_byUUID; }
    YXDiagramObject* findByUUID(const std::string& uuid) const;
    bool isUUIDTaken(const std::string& uuid) const { return m_byUUID.count(uuid) != 0; }
    // Whether another object than `object` holds the UUID.
    bool isUUIDTakenByOther(const std::string& uuid, const YXDiagramObject* object) const;
    // Enters `object` under its own UUID unless another holds it; whether it holds it now.
    bool claimOwnUUID(const std::string& uuid, YXDiagramObject* object);
    void setUUID(const std::string& uuid, YXDiagramObject* object) { m_byUUID[uuid] = object; }
    void releaseUUID(const std::string& uuid) { m_byUUID.erase(uuid); }
    // The entry goes only when it is the object's.
    void releaseUUIDOf(const std::string& uuid, const YXDiagramObject* object);
    // Every entry naming the object.
    void forgetUUIDsOf(const YXDiagramObject* object);
    void reserveUUIDs(size_t count) { m_byUUID.reserve(count); }

    // ---- The model objects shown, by model handle ----
    const std::map<void*, YXModelObject*>& shown() const { return m_shown; }
    bool isShown(void* handle) const { return m_shown.count(handle) != 0; }
    // The object showing the handle; null when none.
    YXModelObject* shownFor(void* handle) const;
    void show(void* handle, YXModelObject* object) { m_shown[handle] = object; }
    void hide(void* handle) { m_shown.erase(handle); }
    // The handle is hidden only while `object` is the one showing it.
    void hideIfShownBy(void* handle, const YXModelObject* object);

    // ---- The spaces name labels take ----
    YXSpaceIndex& occupiedSpaces() { return *m_occupiedSpaces; }
    const YXSpaceIndex& occupiedSpaces() const { return *m_occupiedSpaces; }
    bool hasNameSpace(YXDiagramObject* object) const { return m_nameSpaces.count(object) != 0; }
    void setNameSpace(YXDiagramObject* object, const RJRect& rect) { m_nameSpaces[object] = rect; }
    // The object's space taken out of the record; false when it had none.
    bool takeNameSpace(YXDiagramObject* object, RJRect& rect);
    void forgetNameSpace(YXDiagramObject* object) { m_nameSpaces.erase(object); }

private:
    std::vector<YXDiagramObject*> m_list;
    std::unique_ptr<YXObjectListAddresses> m_addresses;
    std::vector<YXDiagramObject*> m_sorted;
    bool m_isSortedStale = true;
    YXObjectsByUUID m_byUUID;
    std::map<void*, YXModelObject*> m_shown;
    std::unique_ptr<YXSpaceIndex> m_occupiedSpaces;
    std::map<YXDiagramObject*, RJRect> m_nameSpaces;
};
