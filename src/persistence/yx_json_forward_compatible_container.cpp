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
#include <libyx/foundation/yx_cached_cast.h>

#include <array>
#include <set>
#include <string_view>
#include <unordered_set>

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

void yxAddDiagramObjectReferencesToJson(IBLJsonValue* value, const std::vector<YXDiagramObject*>& objects)
{
    value->setArray();
    for (size_t i = 0; i < objects.size(); ++i)
    {
        YXDiagramObject* object = objects[i];
        // Objects lie apart and each costs a few cache misses here: asking early for the first lines of
        // one a few places on (its table pointer and name) overlaps them with the work on this one.
        if (i + 4 < objects.size())
            for (int line = 0; line < 4; ++line)
                __builtin_prefetch(reinterpret_cast<const char*>(objects[i + 4]) + 64 * line);
        IBLJsonValue* entry = value->appendElement();
        entry->setObject();
        entry->appendMember("Name")->setString(object->getName());
        addRJRectToJson_17_0_0000(entry->appendMember("Rect"), object->getRect());
        entry->appendMember("InProportions")->setBool(object->isInProportions());
        entry->appendMember("IsLocked")->setBool(object->isLocked());
        entry->appendMember("RefUUID")->setString(object->getObjectUUID());
    }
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

IBPJsonForwardCompatibleLoadHandler* yxCreateChildObjectLoadHandler(YXWorkspace* workspace,
                                                                    STJsonForwardCompatibleContext* context,
                                                                    const std::string& typeID)
{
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

YXContainerReferenceLoader::YXContainerReferenceLoader() = default;
YXContainerReferenceLoader::~YXContainerReferenceLoader() = default;

bool YXContainerReferenceLoader::readReferences(const IBLJsonValue* value)
{
    m_pending.clear();
    // What a placeholder holds when its entry leaves a member out.
    const YXDiagramUnknownObject defaults;
    // Views into the document being read, which outlives this call.
    std::unordered_set<std::string_view> seen;
    if (value)
    {
        seen.reserve(value->getSize());
        m_pending.reserve(value->getSize());
    }
    for (size_t i = 0; value && i < value->getSize(); ++i)
    {
        const IBLJsonValue* entry = value->getElement(i);
        const IBLJsonValue* uuidValue = entry->findMember("RefUUID");
        const std::string_view uuid =
            uuidValue && uuidValue->isString() ? uuidValue->asStringView() : std::string_view();
        // Without a UUID an entry names nothing; a repeated one would place one object twice.
        if (uuid.empty() || !seen.insert(uuid).second)
            continue;
        Reference reference{std::string(uuid), defaults.getName(), defaults.getRect(),
                            defaults.isInProportions(), defaults.isLocked()};
        // The out-parameter getters: a member the entry lacks keeps the placeholder's value.
        entry->getString("Name", reference.name);
        if (const IBLJsonValue* rect = entry->findMember("Rect"))
            reference.rect = obtainRJRectFromJson_17_0_0000(rect);
        entry->getBool("InProportions", reference.inProportions);
        entry->getBool("IsLocked", reference.locked);
        m_pending.push_back(std::move(reference));
    }
    return true;
}

void YXContainerReferenceLoader::resolve(IBKJsonForwardCompatible* container,
                                         const BHJsonForwardCompatibleChildren& children,
                                         std::initializer_list<const char*> exactTypeIDs,
                                         const std::function<void(YXDiagramObject*)>& place)
{
    // 1. The accepted children by UUID; the first of a UUID keeps it. Each entry remembers its child's
    // place in the list, whose placed flag step 3 reads in the same order. The keys view the children's
    // own UUIDs (no copies): a child leaves the map before anything may change its UUID.
    std::unordered_map<std::string_view, std::pair<YXDiagramObject*, size_t>> byUUID;
    byUUID.reserve(children.size());
    size_t index = 0;
    for (const auto& [typeID, child] : children)
    {
        auto* object = yxCachedCast<YXDiagramObject>(child);
        bool accepted = bhFindStringInSet(typeID, exactTypeIDs, true) ||
                        bhPrefixStringCI(typeID, "YXDiagramShape") ||
                        bhPrefixStringCI(typeID, "YXDiagramModelObject");
        if (object && accepted)
            byUUID.emplace(object->getObjectUUID(), std::make_pair(object, index));
        ++index;
    }

    // 2. One object per reference, in the references' order.
    std::vector<char> placed(children.size(), 0);
    std::unordered_map<std::string, YXDiagramUnknownObject*> unknownItems;
    std::vector<Reference> pending = std::move(m_pending);
    m_pending.clear();
    for (const Reference& reference : pending)
    {
        const std::string& uuid = reference.uuid;
        auto found = byUUID.find(uuid);
        if (found == byUUID.end())
        {
            // An "Unknown item"; a record of a kind this version lacks goes with it (below).
            auto* placeholder = new YXDiagramUnknownObject();
            placeholder->setName(reference.name);
            placeholder->setRect(reference.rect);
            placeholder->setInProportionsFlag(reference.inProportions);
            placeholder->setLockedFlag(reference.locked);
            placeholder->setObjectUUID(uuid);
            unknownItems.emplace(uuid, placeholder);
            place(placeholder);
            continue;
        }
        YXDiagramObject* child = found->second.first;
        placed[found->second.second] = 1;
        // Placing may give the child another UUID (one some object holds already), which its key views:
        // the entry, done with, goes first.
        byUUID.erase(found);
        YXDiagramObject* toPlace = child;
        if (child->getCompatibleState() == BH::JsonForwardCompatible::Incompatible)
        {
            auto* wrapper = new YXDiagramUnknownObject();
            wrapper->setOriginalObject(child);
            wrapper->setObjectUUID(uuid);
            wrapper->setTitle(rjLocalizeString("Incompatible Item"));
            toPlace = wrapper;
        }
        // The wrapped object takes the entry too: it writes its own record back, under the entry's name.
        for (YXDiagramObject* target : {child, toPlace})
        {
            target->setName(reference.name);
            target->setRect(reference.rect);
            target->setLockedFlag(reference.locked);
            target->setInProportionsFlag(reference.inProportions);
        }
        place(toPlace);
    }

    // 3. The container adopted every child: what no reference names is deleted. The records kept for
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
