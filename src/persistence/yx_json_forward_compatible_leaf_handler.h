#pragma once

// The frame of the handlers whose objects have no children in the file (model boxes, shapes and lines,
// images, labels, notes): what their save and load handlers do alike, so that each kind writes only its
// schema and its property collections.
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <bh/bh_app.h>
#include <bh/bh_json_forward_compatible_handler.h>

class YXDiagramObject;
class YXWorkspace;

/// Meta (the object's name, then the kind's type identifier as identifier and display name), the object,
/// no children, the workspace delegate's modification answer. Writes colours with the shared converter.
class YX_EXPORT YXLeafObjectJsonForwardCompatibleSaveHandler : public IBPJsonForwardCompatibleSaveHandler
{
public:
    YXLeafObjectJsonForwardCompatibleSaveHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                                 YXDiagramObject* object);
    ~YXLeafObjectJsonForwardCompatibleSaveHandler() override;

    STJsonForwardCompatibleObjectMeta obtainObjectMeta() override;
    IBKJsonForwardCompatible* obtainObject() override;
    std::vector<BHJsonForwardCompatibleChildPair> obtainChildObjectPairs() override { return {}; }
    IBPJsonForwardCompatibleSaveHandler* createChildObjectSaveHandler(BHJsonForwardCompatibleChildPair) override
    {
        return nullptr;
    }
    std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*> obtainAllChildHandlers() override
    {
        return {};
    }
    /// The workspace delegate's answer (true without a delegate).
    bool isObjectModified() override;
    void onDone(const IBLJsonValue*) override {}
    void onRootDone(const std::vector<IBKJsonForwardCompatible*>&) override {}

protected:
    /// The record's type identifier ("" without an object).
    virtual std::string obtainTypeID() = 0;

    YXWorkspace* m_workspace;
    STJsonForwardCompatibleContext* m_context;
    YXDiagramObject* m_object;
    // The shared converter: one per record would cost an allocation each.
    IBHJsonDoubleConverter* m_converter;
};

/// The existing object given, no default values, no children. Reads colours with the shared converter.
class YX_EXPORT YXLeafObjectJsonForwardCompatibleLoadHandler : public IBPJsonForwardCompatibleLoadHandler
{
public:
    YXLeafObjectJsonForwardCompatibleLoadHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                                                 IBKJsonForwardCompatible* object);
    ~YXLeafObjectJsonForwardCompatibleLoadHandler() override;

    IBKJsonForwardCompatible* obtainExistingObject() override { return m_object; }
    void setupDefaultValues(IBKJsonForwardCompatible*, const std::string&) override {}
    IBPJsonForwardCompatibleLoadHandler* createChildObjectLoadHandler(const std::string&) override { return nullptr; }
    void onDone(IBKJsonForwardCompatible*, const BHJsonForwardCompatibleChildren&) override {}
    void onRootDone(IBKJsonForwardCompatible*, const BHJsonForwardCompatibleChildren&) override {}

protected:
    YXWorkspace* m_workspace;
    STJsonForwardCompatibleContext* m_context;
    IBKJsonForwardCompatible* m_object;
    // The shared converter: one per record would cost an allocation each.
    IBHJsonDoubleConverter* m_converter;
};
