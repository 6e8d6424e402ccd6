#pragma once

// The model part of model boxes and relations: the host's model handle, its identifier as saved, and
// the notifications that re-read what the host's model says.

#include <libyx/yx_export.h>

#include <functional>
#include <string>

#include <bh/bh_json_forward_compatible.h>

#include <libyx/foundation/yx_shared_callback.h>

class IYXDataProvider;
struct YXDiagramObjectLoadInfo;

/// The mix-in that ties a diagram element (a table, view or function box, or a foreign-key relation) to
/// one model object of the host. The element keeps no database data of its own beyond a name, a schema
/// name and three kind flags; everything else it asks of `IYXDataProvider`.
///
/// The callbacks are installed by the diagram when the element joins it; the element never sets them,
/// and an empty callback is skipped.
class YX_EXPORT YXModelObject
{
public:
    YXModelObject() = default;
    virtual ~YXModelObject() = default;

    /// True when the element is bound and is neither an entity nor a simple entity.
    virtual bool showSchemaNameApplicable();
    /// Whether the in-place name edit shows and takes the schema; false without the callback.
    virtual bool editWithSchemaName();
    /// Stores a name the host reported; nothing here (boxes store it).
    virtual void updateModelObjectName(std::string name);
    /// The element's name; empty here (boxes answer their name).
    virtual std::string obtainModelObjectName();
    /// Reads name, schema and the entity, simple-entity and collection flags of the bound handle.
    virtual void modelObjectInit(IYXDataProvider* provider);
    /// The host renamed the model object.
    virtual void modelObjectRenamed(IYXDataProvider* provider) = 0;
    /// The element's handle was changed to another model object; nothing here.
    virtual void modelObjectReplaced(IYXDataProvider* provider);
    /// The kind word of the model object ("Table", "Entity" ...); empty here.
    virtual std::string getModelObjectTypeName();
    /// The title of the design menu item; empty here.
    virtual std::string getDesignModelObjectActionStr();
    /// Asks the host to open its designer.
    virtual void designModelObject();
    /// Asks the host to rename the model object unless name and schema are the current ones; the element
    /// changes nothing itself.
    virtual void renameModelObject(std::string name, std::string schema);
    virtual void setSchemaName(std::string schema);

    /// "schema.name" when withSchema and the schema applies, else the name.
    std::string obtainDisplayNameWithSchema(std::string name, bool withSchema);
    /// Turns an edited text into a rename request: with the schema (before the first '.') when withSchema
    /// and the schema applies, else the text is the name and the schema stays.
    void setDisplayNameWithSchema(std::string text, bool withSchema);
    std::string obtainModelObjectSchemaName(IYXDataProvider* provider);
    std::string obtainModelObjectName(IYXDataProvider* provider);

    /// The bound host model object; null until the diagram binds one. Not owned.
    void* m_modelObject = nullptr;
    bool m_isEntity = false;
    bool m_isSimpleEntity = false;
    bool m_isCollection = false;
    std::string m_schemaName;
    /// The stored reference (from the file) that stands for the model object until a handle is bound.
    std::string m_refUUID;

    /// The host's identifier of the bound model object.
    YXSharedCallback<YXModelObject, std::string()> m_obtainUUIDCallback;
    /// Resolves m_refUUID into a handle after a load or paste; false when none was found.
    YXSharedCallback<YXModelObject, bool(YXDiagramObjectLoadInfo*)> m_loadCallback;
    YXSharedCallback<YXModelObject, void()> m_designCallback;
    YXSharedCallback<YXModelObject, bool()> m_editWithSchemaNameCallback;
    YXSharedCallback<YXModelObject, void(std::string name, std::string schema)> m_renameCallback;
    /// Finds a model object by schema and name and binds the element to it (older model files).
    YXSharedCallback<YXModelObject, bool(std::string, std::string)> m_relinkByNameCallback;
    YXSharedCallback<YXModelObject, BH::JsonForwardCompatible::State()> m_compatibleStateCallback;
};
