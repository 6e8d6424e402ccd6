#pragma once

// The save and load handlers of a diagram in the forward-compatible files: its settings blocks and its
// top-level objects as references and children.
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <bh/bh_json_forward_compatible_handler.h>

#include <libyx/persistence/yx_json_forward_compatible_container.h>

#include <vector>

class YXDiagram;
class YXDiagramObject;
class YXWorkspace;

/// Saves one diagram ("YXDiagram"): its settings in the blocks "17.0.0000" and "17.0.0001", and its
/// top-level objects as references ("DiagramObjects", bottom-most first) and as children.
class YX_EXPORT YXDiagramJsonForwardCompatibleSaveHandler : public IBPJsonForwardCompatibleSaveHandler
{
public:
    YXDiagramJsonForwardCompatibleSaveHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                              YXDiagram* diagram);

    /// The diagram's name, "YXDiagram", "YXDiagram".
    STJsonForwardCompatibleObjectMeta obtainObjectMeta() override;
    IBKJsonForwardCompatible* obtainObject() override;
    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    /// "17.0.0000" or "17.0.0001"; another version is a broken invariant.
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string& version) override;
    std::vector<BHJsonForwardCompatibleChildPair> obtainChildObjectPairs() override;
    IBPJsonForwardCompatibleSaveHandler*
    createChildObjectSaveHandler(BHJsonForwardCompatibleChildPair child) override;
    std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*> obtainAllChildHandlers() override;
    /// The workspace delegate's answer (true without a delegate).
    bool isObjectModified() override;
    void onDone(const IBLJsonValue*) override {}
    void onRootDone(const std::vector<IBKJsonForwardCompatible*>&) override {}

    /// The direct objects saved, bottom-most first: not being drawn, accepted by the workspace delegate.
    std::vector<YXDiagramObject*> obtainDiagramObjectsToSave();

private:
    /// The direct objects, bottom-most first, saved or not.
    std::vector<YXDiagramObject*> obtainDiagramObjects();

    YXWorkspace* m_workspace;
    STJsonForwardCompatibleContext* m_context;
    YXDiagram* m_diagram;
    YXSavedObjectList m_savedObjects;
};

/// Loads one diagram into the given object or a new YXDiagram of the workspace (not added to the
/// workspace: the host does that, see yx_workspace_document.h). Readers store into the diagram's fields
/// directly: no setter, undo step or notification runs. Paper sides and page counts are clamped as the
/// diagram's setters clamp them.
class YX_EXPORT YXDiagramJsonForwardCompatibleLoadHandler : public IBPJsonForwardCompatibleLoadHandler
{
public:
    YXDiagramJsonForwardCompatibleLoadHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                              IBKJsonForwardCompatible* object);

    const std::string& obtainJsonSchema() override;
    std::vector<std::string> obtainReusableJsonSchemas() override;
    IBKJsonForwardCompatible* obtainExistingObject() override { return m_object; }
    IBKJsonForwardCompatible* createObject() override;
    void setupDefaultValues(IBKJsonForwardCompatible*, const std::string&) override {}
    /// The diagram's name lives in its record's meta only.
    void loadObjectName(IBKJsonForwardCompatible* object, std::string_view name) override;
    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                     const std::string& version) override;
    IBPJsonForwardCompatibleLoadHandler* createChildObjectLoadHandler(const std::string& typeID) override;
    /// Places the referenced children with YXDiagram::loadDiagramObject (see YXContainerReferenceLoader)
    /// and sets the diagram's rectangle from its paper and pages.
    void onDone(IBKJsonForwardCompatible* object, const BHJsonForwardCompatibleChildren& children) override;
    void onRootDone(IBKJsonForwardCompatible*, const BHJsonForwardCompatibleChildren&) override {}

private:
    /// A diagram this load made gets a new UUID when its record's is the workspace's.
    void giveNewUUIDIfTakenInWorkspace(YXWorkspace* workspace, YXDiagram* diagram);

    YXWorkspace* m_workspace;
    STJsonForwardCompatibleContext* m_context;
    IBKJsonForwardCompatible* m_object;
    YXContainerReferenceLoader m_references;
};
