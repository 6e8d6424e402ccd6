#include <libyx/model/yx_diagram_model_object.h>

#include <libyx/iyx_data_provider.h>

YXDiagramModelObject::YXDiagramModelObject(YXDiagramObjectType type) : YXDiagramObject(type) {}

YXDiagramModelObject::~YXDiagramModelObject() = default;

void YXDiagramModelObject::updateModelObjectName(std::string name)
{
    invalidate();
    setName(name);
    setRequireToVerifyLayout(true);
    invalidate();
}

std::string YXDiagramModelObject::obtainModelObjectName()
{
    return getName();
}

void YXDiagramModelObject::modelObjectRenamed(IYXDataProvider* provider)
{
    if (provider)
        updateModelObjectName(provider->obtainModelObjectName(m_modelObject));
}

void YXDiagramModelObject::modelObjectSchemaChanged(IYXDataProvider* provider)
{
    invalidate();
    setSchemaName(obtainModelObjectSchemaName(provider));
    setRequireToVerifyLayout(true);
    invalidate();
}

void YXDiagramModelObject::modelObjectModelingMethodChanged(IYXDataProvider*) {}

std::string YXDiagramModelObject::modelObjectObtainUUID()
{
    if (m_modelObject)
        return m_obtainUUIDCallback ? m_obtainUUIDCallback() : std::string();
    return m_refUUID;
}

RJRect YXDiagramModelObject::obtainModelAssistantDisplayArea()
{
    return getBoundingRect();
}

bool YXDiagramModelObject::withUnknownModelObject()
{
    return m_unknownObject != nullptr;
}

void YXDiagramModelObject::obtainRelatedModelObject(std::set<YXDiagramObject*>& result)
{
    if (!withUnknownModelObject())
        result.insert(this);
}

void YXDiagramModelObject::nameChanged() {}

bool YXDiagramModelObject::isRenamable()
{
    return !withUnknownModelObject();
}

bool YXDiagramModelObject::isModelObjectValid()
{
    return !withUnknownModelObject();
}
