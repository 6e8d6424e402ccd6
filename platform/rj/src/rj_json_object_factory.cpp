#include <rj/rj_json_object_factory.h>

#include <rj/rj_label.h>
#include <rj/rj_object.h>

RJJsonObjectFactory::~RJJsonObjectFactory() = default;

RJJsonObject* RJJsonObjectFactory::create(const std::string& typeID)
{
    return customCreate(typeID);
}

RJJsonObject* RJJsonObjectFactory::customCreate(const std::string& typeID)
{
    if (auto it = m_creators.find(typeID); it != m_creators.end() && it->second)
        return it->second();
    if (typeID == "RJObject")
        return new RJObject();
    if (typeID == "RJLabel")
        return new RJLabel();
    return nullptr;
}

void RJJsonObjectFactory::registerCreator(const std::string& typeID, std::function<RJJsonObject*()> creator)
{
    m_creators[typeID] = std::move(creator);
}

void RJJsonObjectFactory::registerDeserializedObject(const std::string& objectID, RJJsonObject* object)
{
    if (objectID.empty())
        return;
    if (object)
        m_deserializedObjects[objectID] = object;
    else
        m_deserializedObjects.erase(objectID);
}

RJJsonObject* RJJsonObjectFactory::findDeserializedObject(const std::string& objectID) const
{
    auto it = m_deserializedObjects.find(objectID);
    return it == m_deserializedObjects.end() ? nullptr : it->second;
}

void RJJsonObjectFactory::clearDeserializedObjects()
{
    m_deserializedObjects.clear();
}
