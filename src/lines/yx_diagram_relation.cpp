#include <libyx/lines/yx_diagram_relation.h>

#include <libyx/iyx_data_provider.h>
#include <rj/rj_localize.h>

YXDiagramRelation::YXDiagramRelation() : YXDiagramRelation(nullptr, nullptr) {}

YXDiagramRelation::YXDiagramRelation(YXDiagramModelObject* referencing, YXDiagramModelObject* referenced)
    : YXDiagramConnector(YXDiagramObjectType::Relation, kElbowCode), m_referencingModelObject(referencing),
      m_referencedModelObject(referenced)
{
    setColor(RJColor(0, 0, 0, 1.0));
}

YXDiagramRelation::~YXDiagramRelation() = default;

std::string YXDiagramRelation::customSerializeTypeID()
{
    return "YXDiagramRelation";
}

std::string YXDiagramRelation::obtainDisplayTypeName()
{
    return rjLocalizeString("Relation");
}

void YXDiagramRelation::updateModelObjectName(std::string name)
{
    invalidate();
    setName(name);
    setRequireToVerifyLayout(true);
    invalidate();
}

std::string YXDiagramRelation::obtainModelObjectName()
{
    return getName();
}

void YXDiagramRelation::modelObjectInit(IYXDataProvider* provider)
{
    YXModelObject::modelObjectInit(provider);
    if (!provider)
        return;
    m_referencingFieldNames = provider->obtainReferencingFieldNames(m_modelObject);
    m_referencedFieldNames = provider->obtainReferencedFieldNames(m_modelObject);
    m_referencingCardinality = provider->obtainRelationCardinality(m_modelObject, true);
    m_referencedCardinality = provider->obtainRelationCardinality(m_modelObject, false);
}

void YXDiagramRelation::modelObjectRenamed(IYXDataProvider* provider)
{
    if (provider)
        updateModelObjectName(provider->obtainModelObjectName(m_modelObject));
}

void YXDiagramRelation::modelRelationCardinalityChanged(IYXDataProvider* provider)
{
    if (!provider)
        return;
    m_referencingCardinality = provider->obtainRelationCardinality(m_modelObject, true);
    m_referencedCardinality = provider->obtainRelationCardinality(m_modelObject, false);
    setRequireToVerifyLayout(true);
    invalidate();
}

bool YXDiagramRelation::obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>&,
                                          std::set<YXDiagramObject*>&)
{
    return withModel;
}

void YXDiagramRelation::obtainRelatedModelObject(std::set<YXDiagramObject*>& result)
{
    if (isModelObjectValid())
        result.insert(this);
}

bool YXDiagramRelation::isModelObjectValid()
{
    return m_unknownIcon == nullptr;
}

bool YXDiagramRelation::isRenamable()
{
    return isModelObjectValid();
}

std::string YXDiagramRelation::getFieldCreatingForeignKey(int end) const
{
    return m_fieldCreatingForeignKey[end == 0 ? 0 : 1];
}

void YXDiagramRelation::setFieldCreatingForeignKey(std::string name, int end)
{
    m_fieldCreatingForeignKey[end == 0 ? 0 : 1] = std::move(name);
}
