#include <libyx/persistence/yx_json_forward_compatible_handler_type.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace
{
constexpr std::array<const char*, 27> kTypeIDs = {
    "",
    "YXWorkspace",
    "YXDiagram",
    "YXDiagramModelObject_Table",
    "YXDiagramModelObject_View",
    "YXDiagramModelObject_Function",
    "YXDiagramShape_Line",
    "YXDiagramShape_Arrow",
    "YXDiagramShape_Curve",
    "YXDiagramShape_Connector",
    "YXDiagramShape_Relation",
    "YXDiagramShape_ViewRelation",
    "YXDiagramShape_User",
    "YXDiagramShape_Cloud",
    "YXDiagramShape_Server",
    "YXDiagramShape_Mobile",
    "YXDiagramShape_Laptop",
    "YXDiagramShape_Trigger",
    "YXDiagramShape_Ellipse",
    "YXDiagramShape_Desktop",
    "YXDiagramShape_Database",
    "YXDiagramShape_Rectangle",
    "YXDiagramLayer",
    "YXDiagramGroup",
    "YXDiagramImage",
    "YXDiagramLabel",
    "YXDiagramNote",
};
} // namespace

YXJsonForwardCompatibleHandlerType yxObtainJsonForwardCompatibleHandlerType(const std::string& typeID)
{
    // Every record saved or loaded asks. The identifiers are told apart by their length first: no length
    // is shared by more than a few, which one comparison each then settles (no hash of the whole text).
    constexpr size_t kLongest = 32;
    constexpr size_t kPerLength = 6;
    struct Bucket
    {
        std::array<uint8_t, kPerLength> types{};
        size_t count = 0;
    };
    // Made while compiling: an identifier too long or a length too crowded stops the build.
    static constexpr std::array<Bucket, kLongest + 1> byLength = []
    {
        std::array<Bucket, kLongest + 1> buckets{};
        for (size_t type = 1; type < kTypeIDs.size(); ++type)
        {
            Bucket& bucket = buckets.at(std::string_view(kTypeIDs[type]).size());
            bucket.types.at(bucket.count++) = static_cast<uint8_t>(type);
        }
        return buckets;
    }();
    if (typeID.size() > kLongest)
        return YXJsonForwardCompatibleHandlerType::Unknown;
    const Bucket& bucket = byLength[typeID.size()];
    for (size_t i = 0; i < bucket.count; ++i)
        if (std::string_view(kTypeIDs[bucket.types[i]]) == typeID)
            return static_cast<YXJsonForwardCompatibleHandlerType>(bucket.types[i]);
    return YXJsonForwardCompatibleHandlerType::Unknown;
}

std::string yxObtainJsonForwardCompatibleTypeID(YXJsonForwardCompatibleHandlerType type)
{
    auto index = static_cast<size_t>(type);
    return index < kTypeIDs.size() ? kTypeIDs[index] : "";
}
