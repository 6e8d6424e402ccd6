#include <libyx/persistence/yx_json_forward_compatible_container.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_json_forward_compatible_engine.h>
#include <bh/bh_string.h>
#include <libyx/iyx_workspace_delegate.h>
#include <rj/rj_localize.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_type.h>
#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/foundation/yx_enum_map.h>
#include <libyx/persistence/yx_json_forward_compatible_handler_type.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>
#include <libyx/persistence/yx_json_member_cursor.h>
#include <libyx/foundation/yx_cached_cast.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string_view>

namespace
{
constexpr size_t kObjectTypeCount = static_cast<size_t>(YXDiagramObjectType::Group) + 1;
} // namespace

bool yxShouldSaveDiagramObject(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                               YXDiagramObject* object)
{
    if (!object || object->isCreating())
        return false;
    IYXWorkspaceDelegate* delegate = workspace ? workspace->getWorkspaceDelegate() : nullptr;
    return !delegate || delegate->shouldSaveObject(context, object);
}

bool yxIsObjectModified(YXWorkspace* workspace, IBKJsonForwardCompatible* object)
{
    IYXWorkspaceDelegate* delegate = workspace ? workspace->getWorkspaceDelegate() : nullptr;
    return !delegate || !object || delegate->isObjectModified(object, object->getObjectUUID());
}

void makeChildPairOfObjIntoList(YXDiagramObject* object, std::vector<BHJsonForwardCompatibleChildPair>& pairs)
{
    // A type-0 object that is no placeholder (a plain object an undo snapshot recreated) has nothing to
    // save: the cast decides, not the type.
    while (object && object->getObjectType() == YXDiagramObjectType::Unknown)
    {
        auto* placeholder = dynamic_cast<YXDiagramUnknownObject*>(object);
        if (!placeholder)
            return;
        if (!placeholder->getOriginalObject())
        {
            std::string keptTypeID = bhJsonForwardCompatibleKeptRecordTypeID(placeholder);
            if (!keptTypeID.empty())
                pairs.emplace_back(placeholder, keptTypeID);
            return;
        }
        object = placeholder->getOriginalObject();
    }
    if (!object)
        return;
    pairs.emplace_back(object, yxObtainChildRecordTypeID(object->getObjectType()));
}

const std::string& yxObtainChildRecordTypeID(YXDiagramObjectType type)
{
    // Made once per type: every object saved asks for its identifier.
    static const std::array<std::string, kObjectTypeCount> typeIDs = []
    {
        std::array<std::string, kObjectTypeCount> ids;
        for (size_t i = 1; i < kObjectTypeCount; ++i)
        {
            const auto each = static_cast<YXDiagramObjectType>(i);
            switch (each)
            {
            case YXDiagramObjectType::Table:
            case YXDiagramObjectType::View:
            case YXDiagramObjectType::Function:
                ids[i] = "YXDiagramModelObject_" + yxObtainEnumName(each);
                break;
            case YXDiagramObjectType::Label:
                ids[i] = "YXDiagramLabel";
                break;
            case YXDiagramObjectType::Note:
                ids[i] = "YXDiagramNote";
                break;
            case YXDiagramObjectType::Image:
                ids[i] = "YXDiagramImage";
                break;
            case YXDiagramObjectType::Layer:
                ids[i] = "YXDiagramLayer";
                break;
            case YXDiagramObjectType::Group:
                ids[i] = "YXDiagramGroup";
                break;
            default:
                ids[i] = "YXDiagramShape_" + yxObtainEnumName(each);
                break;
            }
        }
        return ids;
    }();
    const auto index = static_cast<size_t>(type);
    bhAssert(index > 0 && index < kObjectTypeCount);
    return typeIDs[index < kObjectTypeCount ? index : 0];
}

namespace
{
void addReferenceEntry(IBLJsonValue* value, const YXDiagramObject* object)
{
    IBLJsonValue* entry = value->appendElement();
    entry->setObject();
    entry->appendMember("Name")->setString(object->getName());
    addRJRectToJson_17_0_0000(entry->appendMember("Rect"), object->getRect());
    entry->appendMember("InProportions")->setBool(object->isInProportions());
    entry->appendMember("IsLocked")->setBool(object->isLocked());
    entry->appendMember("RefUUID")->setString(object->getObjectUUID());
}

// One step of a walk over objects that lie apart, each costing a few cache misses when first read: a
// reference entry is short work, so the walk asks a few places ahead, in three steps since each request
// needs what the one before brought (the object's lines hold its table pointer, which finds its UUID,
// whose text lies apart again). A null entry asks for nothing.
void prefetchWalk(const std::vector<YXDiagramObject*>& objects, size_t i)
{
    if (i + 6 < objects.size() && objects[i + 6])
        objects[i + 6]->prefetchSavedFields();
    if (i + 3 < objects.size() && objects[i + 3])
        __builtin_prefetch(&objects[i + 3]->getObjectUUID());
    if (i + 1 < objects.size() && objects[i + 1])
        __builtin_prefetch(objects[i + 1]->getObjectUUID().data());
}
} // namespace

void YXSavedObjectList::writeReferences(IBLJsonValue* value, const std::vector<YXDiagramObject*>& candidates,
                                        YXWorkspace* workspace, STJsonForwardCompatibleContext* context)
{
    // The test, the entry and the child pair of each object in one pass, while it is in the cache.
    value->setArray();
    m_pairs.clear();
    m_pairs.reserve(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i)
    {
        prefetchWalk(candidates, i);
        YXDiagramObject* object = candidates[i];
        if (!yxShouldSaveDiagramObject(workspace, context, object))
            continue;
        addReferenceEntry(value, object);
        makeChildPairOfObjIntoList(object, m_pairs);
    }
    m_listed = true;
}

std::vector<BHJsonForwardCompatibleChildPair>
YXSavedObjectList::takeChildPairs(const std::function<std::vector<YXDiagramObject*>()>& obtain)
{
    if (!m_listed)
    {
        m_pairs.clear();
        for (YXDiagramObject* object : obtain())
            makeChildPairOfObjIntoList(object, m_pairs);
    }
    m_listed = false;
    return std::move(m_pairs);
}

IBPJsonForwardCompatibleSaveHandler*
yxCreateChildObjectSaveHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                               const BHJsonForwardCompatibleChildPair& child)
{
    const auto type = yxObtainJsonForwardCompatibleHandlerType(child.second);
    bhAssert(type != YXJsonForwardCompatibleHandlerType::Unknown);
    IBPJsonForwardCompatibleSaveLoadHandlerFactory* factory =
        workspace ? workspace->getHandlerFactory() : nullptr;
    return factory ? factory->createSaveHandler(static_cast<int>(type), context, child.first) : nullptr;
}

bool yxContainerHoldsKind(std::string_view typeID, std::initializer_list<const char*> exactTypeIDs)
{
    return bhFindStringInSet(typeID, exactTypeIDs, true) || bhPrefixStringCI(typeID, "YXDiagramShape") ||
           bhPrefixStringCI(typeID, "YXDiagramModelObject");
}

IBPJsonForwardCompatibleLoadHandler* yxCreateChildObjectLoadHandler(YXWorkspace* workspace,
                                                                    STJsonForwardCompatibleContext* context,
                                                                    const std::string& typeID,
                                                                    std::initializer_list<const char*> exactTypeIDs)
{
    // A handler for another kind would load into an object the container cannot take (a root kind's
    // handler into the host's own workspace), which the container would then free.
    if (!yxContainerHoldsKind(typeID, exactTypeIDs))
        return nullptr;
    const auto type = yxObtainJsonForwardCompatibleHandlerType(typeID);
    IBPJsonForwardCompatibleSaveLoadHandlerFactory* factory =
        workspace ? workspace->getHandlerFactory() : nullptr;
    if (type == YXJsonForwardCompatibleHandlerType::Unknown || !factory)
        return nullptr;
    return factory->createLoadHandler(static_cast<int>(type), context, nullptr);
}

std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*>
yxObtainChildSaveHandlers(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                          std::initializer_list<const char*> typeIDs)
{
    std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*> handlers;
    handlers.max_load_factor(1.0f);
    for (const char* typeID : typeIDs)
        if (IBPJsonForwardCompatibleSaveHandler* handler =
                yxCreateChildObjectSaveHandler(workspace, context, {nullptr, typeID}))
            handlers.emplace(typeID, handler);
    return handlers;
}

namespace
{
// Views to indices for one container's references or children: open addressing over one array of
// 8-byte slots (a hash and an index), small enough for the cache with thousands of entries; a node-based
// table would cost an allocation per entry. The views are read only on equal hashes. A taken entry leaves
// a mark that keeps probing going past it, and its view is never read again (the text it viewed may
// change once its entry is done with).
class ViewIndex
{
public:
    static constexpr size_t npos = size_t(-1);

    /// For indices below count.
    explicit ViewIndex(size_t count)
        : m_slots(std::bit_ceil(std::max<size_t>(16, count * 2)), 0), m_views(count)
    {
    }

    /// The index stored for view; when there is none, index is stored for it and npos returned.
    size_t insert(std::string_view view, size_t index)
    {
        const uint64_t hash = bhHashShortText(view);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask)
        {
            uint64_t& slot = m_slots[i];
            if (slot == 0)
            {
                m_views[index] = view;
                slot = hash << 32 | (index + 1);
                return npos;
            }
            if (const size_t found = held(slot, hash, view); found != npos)
                return found;
        }
    }

    /// Takes the entry of view out and returns its index; npos when there is none.
    size_t take(std::string_view view)
    {
        const uint64_t hash = bhHashShortText(view);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask)
        {
            uint64_t& slot = m_slots[i];
            if (slot == 0)
                return npos;
            if (const size_t found = held(slot, hash, view); found != npos)
            {
                slot = hash << 32 | kTaken;
                return found;
            }
        }
    }

private:
    static constexpr uint64_t kTaken = 0xFFFFFFFF;

    // The index the slot holds for view, or npos.
    size_t held(uint64_t slot, uint64_t hash, std::string_view view) const
    {
        const uint64_t index = slot & 0xFFFFFFFF;
        if ((slot >> 32) != hash || index == kTaken || m_views[index - 1] != view)
            return npos;
        return index - 1;
    }

    // At most half full (taking frees nothing), so every probe meets a free slot.
    std::vector<uint64_t> m_slots;
    std::vector<std::string_view> m_views;
};

// The accepted child a reference names, found as a table of the accepted children's UUIDs made before any
// is placed would find it: the first child of a UUID keeps it, and a child is found once. In every
// document this library writes, the references name the children in the children's order: while they do,
// a reference is checked against the next accepted child alone, and the table is made only at the first
// reference that does not. Checking the next child alone finds what the table would: the children before
// it were all found, each by a reference under its own UUID, and the references' UUIDs differ (repeats are
// dropped when read), so no earlier child holds the UUID of a later reference.
class ChildFinder
{
public:
    /// accepted: per child, the child when it is of an accepted kind, else null. references: how many
    /// references will ask at most.
    ChildFinder(const std::vector<YXDiagramObject*>& accepted, size_t references)
        : m_accepted(accepted), m_next(nextAccepted(0))
    {
        m_found.reserve(references);
    }

    /// The index of the child named uuid, taken out; ViewIndex::npos when no child is (left).
    size_t take(std::string_view uuid)
    {
        if (!m_index)
        {
            if (m_next < m_accepted.size() && m_accepted[m_next]->getObjectUUID() == uuid)
            {
                const size_t found = m_next;
                m_found.push_back(uuid);
                m_next = nextAccepted(m_next + 1);
                return found;
            }
            makeIndex();
        }
        return m_index->take(uuid);
    }

private:
    size_t nextAccepted(size_t from) const
    {
        while (from < m_accepted.size() && !m_accepted[from])
            ++from;
        return from;
    }

    // The children found so far go in under the UUIDs they were found by (their own at the time, which
    // placing may have changed since), the others under their own, all in the children's order; then the
    // found ones are taken out again.
    void makeIndex()
    {
        m_index = std::make_unique<ViewIndex>(m_accepted.size());
        size_t found = 0;
        for (size_t i = 0; i < m_accepted.size(); ++i)
            if (m_accepted[i])
                m_index->insert(i < m_next ? m_found[found++] : std::string_view(m_accepted[i]->getObjectUUID()), i);
        for (std::string_view uuid : m_found)
            m_index->take(uuid);
    }

    const std::vector<YXDiagramObject*>& m_accepted;
    // The first accepted child not found yet while the references follow the children's order.
    size_t m_next;
    // The UUIDs the references found their children by while they followed that order.
    std::vector<std::string_view> m_found;
    std::unique_ptr<ViewIndex> m_index;
};
} // namespace

YXContainerReferenceLoader::YXContainerReferenceLoader() = default;
YXContainerReferenceLoader::~YXContainerReferenceLoader() = default;

bool YXContainerReferenceLoader::readReferences(const IBLJsonValue* value)
{
    m_pending.clear();
    // What a placeholder holds when its entry leaves a member out.
    const YXDiagramUnknownObject defaults;
    m_defaultName = defaults.getName();
    const size_t count = value ? value->getSize() : 0;
    ViewIndex seen(count);
    m_pending.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        const IBLJsonValue* entry = value->getElement(i);
        // The members in the order they are written, so that each is found where the last one was.
        Reference reference{std::string_view(), m_defaultName, defaults.getRect(), defaults.isInProportions(),
                            defaults.isLocked()};
        // A member the entry lacks (or of another kind) keeps the placeholder's value.
        YXJsonMemberCursor members(entry);
        if (const IBLJsonValue* name = members.find("Name"); name && name->isString())
            reference.name = name->asStringView();
        if (const IBLJsonValue* rect = members.find("Rect"))
            reference.rect = obtainRJRectFromJson_17_0_0000(rect);
        members.getBool("InProportions", reference.inProportions);
        members.getBool("IsLocked", reference.locked);
        if (const IBLJsonValue* uuid = members.find("RefUUID"); uuid && uuid->isString())
            reference.uuid = uuid->asStringView();
        // Without a UUID an entry names nothing; a repeated one would place one object twice.
        if (reference.uuid.empty() || seen.insert(reference.uuid, i) != ViewIndex::npos)
            continue;
        m_pending.push_back(reference);
    }
    return true;
}

void YXContainerReferenceLoader::resolve(IBKJsonForwardCompatible* container,
                                         const BHJsonForwardCompatibleChildren& children,
                                         std::initializer_list<const char*> exactTypeIDs,
                                         const std::function<void(YXDiagramObject*)>& place)
{
    // The accepted children, by their place in the list, whose placed flag the deletion of what no
    // reference names reads in the same order. They are found by UUID, the first of a UUID keeping it
    // (see ChildFinder), through views of their own UUIDs (no copies): a child is taken out before
    // anything may change its UUID.
    std::vector<YXDiagramObject*> accepted(children.size(), nullptr);
    size_t index = 0;
    // A container holds a few kinds, mixed: the answers for the kinds met last are kept.
    struct KindAnswer
    {
        std::string_view typeID;
        bool accepted = false;
    };
    std::array<KindAnswer, 8> kinds{};
    size_t kindCount = 0;
    size_t nextKindSlot = 0;
    auto isAccepted = [&](std::string_view typeID)
    {
        for (size_t k = 0; k < kindCount; ++k)
            if (kinds[k].typeID == typeID)
                return kinds[k].accepted;
        const bool answer = yxContainerHoldsKind(typeID, exactTypeIDs);
        kinds[nextKindSlot] = {typeID, answer};
        nextKindSlot = (nextKindSlot + 1) % kinds.size();
        kindCount = std::min(kindCount + 1, kinds.size());
        return answer;
    };
    for (const auto& [typeID, child] : children)
    {
        auto* object = isAccepted(typeID) ? yxCachedCast<YXDiagramObject>(child) : nullptr;
        if (object)
            accepted[index] = object;
        ++index;
    }

    // One object per reference, in the references' order.
    std::vector<char> placed(children.size(), 0);
    std::unordered_map<std::string, YXDiagramUnknownObject*> unknownItems;
    std::vector<Reference> pending = std::move(m_pending);
    m_pending.clear();
    ChildFinder finder(accepted, pending.size());
    for (const Reference& reference : pending)
    {
        // Placing may give the child another UUID (one some object holds already): it is taken out first.
        const size_t found = finder.take(reference.uuid);
        const std::string name(reference.name);
        if (found == ViewIndex::npos)
        {
            // An "Unknown item"; a record of a kind this version lacks goes with it (below).
            const std::string uuid(reference.uuid);
            auto* placeholder = new YXDiagramUnknownObject();
            placeholder->setName(name);
            placeholder->setRect(reference.rect);
            placeholder->setInProportionsFlag(reference.inProportions);
            placeholder->setLockedFlag(reference.locked);
            placeholder->setObjectUUID(uuid);
            unknownItems.emplace(uuid, placeholder);
            place(placeholder);
            continue;
        }
        YXDiagramObject* child = accepted[found];
        placed[found] = 1;
        YXDiagramObject* toPlace = child;
        if (child->getCompatibleState() == BH::JsonForwardCompatible::Incompatible)
        {
            auto* wrapper = new YXDiagramUnknownObject();
            wrapper->setOriginalObject(child);
            wrapper->setObjectUUID(std::string(reference.uuid));
            wrapper->setTitle(rjLocalizeString("Incompatible Item"));
            toPlace = wrapper;
        }
        auto takeEntry = [&](YXDiagramObject* target)
        {
            // The size first: naming lays a caption out in the size the object has then (a figure's rectangle
            // change does not lay it out again), and naming changes no object's rectangle.
            target->setRect(reference.rect);
            target->setName(name);
            target->setLockedFlag(reference.locked);
            target->setInProportionsFlag(reference.inProportions);
        };
        takeEntry(child);
        // A wrapped object takes the entry too: it writes its own record back, under the entry's name.
        if (toPlace != child)
            takeEntry(toPlace);
        place(toPlace);
    }

    // The container adopted every child: what no reference names is deleted. The records kept for
    // kinds this version lacks go to their "Unknown item", to be written back; the others are dropped.
    index = 0;
    for (const auto& [typeID, child] : children)
        if (!placed[index++])
            delete child;
    bhJsonForwardCompatibleDistributeKeptRecords(
        container,
        [&unknownItems](const std::string& uuid)
        {
            auto found = unknownItems.find(uuid);
            return found == unknownItems.end() ? nullptr
                                               : static_cast<IBKJsonForwardCompatible*>(found->second);
        });
}
