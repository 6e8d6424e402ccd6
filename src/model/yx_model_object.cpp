/*
 * Ties an element to a host model object in two directions. Name, schema and kind flags are read
 * from the data provider, while edited text becomes a rename request that goes out through a
 * callback and leaves the stored name and schema alone. Building and splitting the "schema.name"
 * text depend on the same applicability test, so what is shown and what is parsed agree as long as
 * both get the same withSchema.
 */
#include <libyx/model/yx_model_object.h>

#include <libyx/iyx_data_provider.h>

bool YXModelObject::showSchemaNameApplicable()
{
    return m_modelObject != nullptr && !m_isEntity && !m_isSimpleEntity;
}

bool YXModelObject::editWithSchemaName()
{
    return m_editWithSchemaNameCallback ? m_editWithSchemaNameCallback() : false;
}

void YXModelObject::updateModelObjectName(std::string) {}

std::string YXModelObject::obtainModelObjectName()
{
    return {};
}

void YXModelObject::modelObjectInit(IYXDataProvider* provider)
{
    // Without a provider the earlier name, schema and flags stay as they are.
    if (!provider)
        return;
    updateModelObjectName(provider->obtainModelObjectName(m_modelObject));
    setSchemaName(provider->obtainModelObjectSchemaName(m_modelObject));
    m_isEntity = provider->isEntityModelObject(m_modelObject);
    m_isSimpleEntity = provider->isSimpleEntityModelObject(m_modelObject);
    m_isCollection = provider->isCollectionModelObject(m_modelObject);
}

void YXModelObject::modelObjectReplaced(IYXDataProvider*) {}

std::string YXModelObject::getModelObjectTypeName()
{
    return {};
}

std::string YXModelObject::getDesignModelObjectActionStr()
{
    return {};
}

void YXModelObject::designModelObject()
{
    if (m_designCallback)
        m_designCallback();
}

void YXModelObject::renameModelObject(std::string name, std::string schema)
{
    // Both parts must match to skip the request; a change of schema alone still reaches the host.
    if (name == obtainModelObjectName() && schema == m_schemaName)
        return;
    // The host renames its model object; the new name comes back through modelObjectRenamed.
    if (m_renameCallback)
        m_renameCallback(std::move(name), std::move(schema));
}

void YXModelObject::setSchemaName(std::string schema)
{
    m_schemaName = std::move(schema);
}

std::string YXModelObject::obtainDisplayNameWithSchema(std::string name, bool withSchema)
{
    if (withSchema && showSchemaNameApplicable())
        return m_schemaName + "." + name;
    return name;
}

void YXModelObject::setDisplayNameWithSchema(std::string text, bool withSchema)
{
    if (withSchema && showSchemaNameApplicable())
    {
        // The first dot splits: "sales.orders.old" asks for schema "sales" and name "orders.old".
        // Text without a dot, such as "orders", falls through and keeps the current schema.
        const size_t dot = text.find('.');
        if (dot != std::string::npos)
        {
            renameModelObject(text.substr(dot + 1), text.substr(0, dot));
            return;
        }
    }
    renameModelObject(std::move(text), m_schemaName);
}

std::string YXModelObject::obtainModelObjectSchemaName(IYXDataProvider* provider)
{
    return provider ? provider->obtainModelObjectSchemaName(m_modelObject) : std::string();
}

std::string YXModelObject::obtainModelObjectName(IYXDataProvider* provider)
{
    return provider ? provider->obtainModelObjectName(m_modelObject) : std::string();
}
