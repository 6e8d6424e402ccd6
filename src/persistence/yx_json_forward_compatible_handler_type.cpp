#include <libyx/persistence/yx_json_forward_compatible_handler_type.h>

#include <array>
#include <unordered_map>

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
    static const std::unordered_map<std::string, YXJsonForwardCompatibleHandlerType> table = []
    {
        std::unordered_map<std::string, YXJsonForwardCompatibleHandlerType> map;
        map.max_load_factor(1.0f);
        for (size_t type = 1; type < kTypeIDs.size(); ++type)
            map.emplace(kTypeIDs[type], static_cast<YXJsonForwardCompatibleHandlerType>(type));
        return map;
    }();
    auto found = table.find(typeID);
    return found == table.end() ? YXJsonForwardCompatibleHandlerType::Unknown : found->second;
}

std::string yxObtainJsonForwardCompatibleTypeID(YXJsonForwardCompatibleHandlerType type)
{
    auto index = static_cast<size_t>(type);
    return index < kTypeIDs.size() ? kTypeIDs[index] : "";
}
