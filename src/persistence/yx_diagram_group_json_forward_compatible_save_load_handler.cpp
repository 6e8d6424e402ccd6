/*
 * Saves and loads a group whose members are stored as references under "DiagramObjects". Saving
 * writes the references from the container; loading first creates an empty group, then reads the
 * references, and only onDone turns them into objects and hands each resolved member to the group.
 * The load side therefore carries state in m_references between reading the property and finishing
 * the object. Both directions share one schema and one set of reusable schemas.
 */
#include <libyx/persistence/yx_diagram_group_json_forward_compatible_save_load_handler.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_string.h>

#include <libyx/persistence/yx_json_forward_compatible_schema.h>
#include <libyx/shapes/yx_diagram_group.h>

namespace
{
// Groups hold groups: a nested group loads as a member, not as an "Unknown item" (its contents would be
// lost on the next save otherwise).
constexpr std::initializer_list<const char*> kAcceptedChildTypeIDs = {"YXDiagramLabel", "YXDiagramNote",
                                                                      "YXDiagramImage", "YXDiagramGroup"};
} // namespace

YXDiagramGroupJsonForwardCompatibleSaveHandler::YXDiagramGroupJsonForwardCompatibleSaveHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, YXDiagramGroup* group)
    : YXMemberContainerJsonForwardCompatibleSaveHandler(workspace, context, group, "YXDiagramGroup",
                                                        {"YXDiagramLabel", "YXDiagramNote", "YXDiagramImage",
                                                         "YXDiagramGroup", "YXDiagramShape_Line",
                                                         "YXDiagramModelObject_Table"})
{
}

const std::string& YXDiagramGroupJsonForwardCompatibleSaveHandler::obtainJsonSchema()
{
    return yxObtainGroupJsonSchema();
}

std::vector<std::string> YXDiagramGroupJsonForwardCompatibleSaveHandler::obtainReusableJsonSchemas()
{
    return yxObtainDiagramReusableJsonSchemas();
}

BKPropertyHandlerCollection*
YXDiagramGroupJsonForwardCompatibleSaveHandler::obtainSavePropertyHandlerCollection(const std::string& version)
{
    // The property below is laid out for this one version; another version string trips the
    // assertion, here and in the load handler.
    bhAssert(bhEqualStringsCS(version, "17.0.0000"));
    auto* collection = new BKPropertyHandlerCollection;
    // Without a container the collection is returned empty, so no member references are registered
    // for writing. The lambda captures this, so the handler must still exist when the collection
    // is used.
    if (m_container)
        collection->addSavePropertyHandler("DiagramObjects", [this](IBLJsonValue* value)
                                           { addReferencesToJson(value); });
    return collection;
}

YXDiagramGroupJsonForwardCompatibleLoadHandler::YXDiagramGroupJsonForwardCompatibleLoadHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object)
    : YXMemberContainerJsonForwardCompatibleLoadHandler(workspace, context, object, kAcceptedChildTypeIDs)
{
}

const std::string& YXDiagramGroupJsonForwardCompatibleLoadHandler::obtainJsonSchema()
{
    return yxObtainGroupJsonSchema();
}

std::vector<std::string> YXDiagramGroupJsonForwardCompatibleLoadHandler::obtainReusableJsonSchemas()
{
    return yxObtainDiagramReusableJsonSchemas();
}

IBKJsonForwardCompatible* YXDiagramGroupJsonForwardCompatibleLoadHandler::createObject()
{
    // The group starts without members. The cast selects the BKJsonForwardCompatible base as the
    // path to the returned interface, and later steps get back to the group with dynamic_cast.
    return static_cast<BKJsonForwardCompatible*>(new YXDiagramGroup());
}

BKPropertyHandlerCollection* YXDiagramGroupJsonForwardCompatibleLoadHandler::obtainLoadPropertyHandlerCollection(
    IBKJsonForwardCompatible* object, const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, "17.0.0000"));
    bhAssert(dynamic_cast<YXDiagramGroup*>(object));
    auto* collection = new BKPropertyHandlerCollection;
    // Only the references are read at this point; the members they name are looked up in onDone,
    // when the loaded children are passed in. The result of the read is handed back to the
    // collection's caller.
    collection->addLoadPropertyHandler("DiagramObjects", [this](IBLJsonValue* value)
                                       { return m_references.readReferences(value); });
    return collection;
}

void YXDiagramGroupJsonForwardCompatibleLoadHandler::onDone(IBKJsonForwardCompatible* object,
                                                            const BHJsonForwardCompatibleChildren& children)
{
    // The object arrives as the general interface, so the concrete type is recovered and asserted
    // before the lambda below uses the pointer.
    auto* group = dynamic_cast<YXDiagramGroup*>(object);
    bhAssert(group);
    resolveMembers(object, children, [group](YXDiagramObject* member) { group->loadDiagramObject(member); });
}
