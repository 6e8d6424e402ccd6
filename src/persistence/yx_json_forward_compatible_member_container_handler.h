#pragma once

// The frame of the layer's and the group's handlers: both save their members as references and children
// and place the loaded children through the references, and differ only in their own properties.
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <bh/bh_app.h>
#include <bh/bh_json_forward_compatible_handler.h>

#include <libyx/persistence/yx_json_forward_compatible_container.h>

class YXDiagramObject;
class YXWorkspace;

/// Meta (name, the kind's identifier twice), the object, one child pair per member saved, the children's
/// handlers from the workspace's factory. Writes colours with the shared converter.
class YX_EXPORT YXMemberContainerJsonForwardCompatibleSaveHandler : public IBPJsonForwardCompatibleSaveHandler
{
public:
    YXMemberContainerJsonForwardCompatibleSaveHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                                      YXDiagramObject* container, std::string typeID,
                                                      std::initializer_list<const char*> childTypeIDs);
    ~YXMemberContainerJsonForwardCompatibleSaveHandler() override;

    STJsonForwardCompatibleObjectMeta obtainObjectMeta() override;
    IBKJsonForwardCompatible* obtainObject() override;
    std::vector<BHJsonForwardCompatibleChildPair> obtainChildObjectPairs() override;
    IBPJsonForwardCompatibleSaveHandler* createChildObjectSaveHandler(BHJsonForwardCompatibleChildPair child) override;
    std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*> obtainAllChildHandlers() override;
    bool isObjectModified() override;
    void onDone(const IBLJsonValue*) override {}
    void onRootDone(const std::vector<IBKJsonForwardCompatible*>&) override {}

    /// The direct members saved, in member order: not being drawn, accepted by the workspace delegate.
    std::vector<YXDiagramObject*> obtainDiagramObjectsToSave();
    /// The "DiagramObjects" writer: the members saved as references, listed once for obtainChildObjectPairs.
    void addReferencesToJson(IBLJsonValue* value);

protected:
    YXWorkspace* m_workspace;
    STJsonForwardCompatibleContext* m_context;
    YXDiagramObject* m_container;
    // The shared converter: one per record would cost an allocation each.
    IBHJsonDoubleConverter* m_converter;

private:
    // The direct members, in member order, saved or not.
    std::vector<YXDiagramObject*> obtainMembers();

    std::string m_typeID;
    std::vector<const char*> m_childTypeIDs;
    YXSavedObjectList m_savedObjects;
};

/// The existing object given, children's handlers from the workspace's factory, the references read
/// from "DiagramObjects" and their resolution in onDone. Reads colours with the shared converter.
class YX_EXPORT YXMemberContainerJsonForwardCompatibleLoadHandler : public IBPJsonForwardCompatibleLoadHandler
{
public:
    YXMemberContainerJsonForwardCompatibleLoadHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                                      IBKJsonForwardCompatible* object,
                                                      std::initializer_list<const char*> acceptedTypeIDs);
    ~YXMemberContainerJsonForwardCompatibleLoadHandler() override;

    IBKJsonForwardCompatible* obtainExistingObject() override { return m_object; }
    void setupDefaultValues(IBKJsonForwardCompatible*, const std::string&) override {}
    IBPJsonForwardCompatibleLoadHandler* createChildObjectLoadHandler(const std::string& typeID) override;
    void onRootDone(IBKJsonForwardCompatible*, const BHJsonForwardCompatibleChildren&) override {}

protected:
    /// Places each referenced child (or its placeholder) through place, in reference order.
    void resolveMembers(IBKJsonForwardCompatible* object, const BHJsonForwardCompatibleChildren& children,
                        const std::function<void(YXDiagramObject*)>& place);

    YXWorkspace* m_workspace;
    STJsonForwardCompatibleContext* m_context;
    IBKJsonForwardCompatible* m_object;
    // The shared converter: one per record would cost an allocation each.
    IBHJsonDoubleConverter* m_converter;
    YXContainerReferenceLoader m_references;

private:
    // Points at the static list the kind passes (a namespace-scope constant).
    std::initializer_list<const char*> m_acceptedTypeIDs;
};
