#pragma once

#include <functional>
#include <map>
#include <string>

class RJJsonObject;

/// Makes objects by type identifier while member-wise JSON is read, and keeps the objects read so far by
/// their identifier so that weak references resolve.
///
/// create asks customCreate, which by default knows the framework's own types ("RJObject", "RJLabel") and
/// the types given to registerCreator. Subclasses override customCreate, call the base first and return
/// its object when it makes one. The objects made are owned by the caller.
class RJJsonObjectFactory
{
public:
    RJJsonObjectFactory() = default;
    virtual ~RJJsonObjectFactory();
    RJJsonObjectFactory(const RJJsonObjectFactory&) = delete;
    RJJsonObjectFactory& operator=(const RJJsonObjectFactory&) = delete;

    /// A new object of the type, or null when the type is unknown.
    RJJsonObject* create(const std::string& typeID);
    virtual RJJsonObject* customCreate(const std::string& typeID);

    /// Adds a type (replacing an earlier creator of the same identifier).
    void registerCreator(const std::string& typeID, std::function<RJJsonObject*()> creator);

    /// Records an object read under its identifier (an empty identifier is ignored).
    void registerDeserializedObject(const std::string& objectID, RJJsonObject* object);
    /// The object recorded under the identifier, or null.
    RJJsonObject* findDeserializedObject(const std::string& objectID) const;
    /// Forgets every recorded object (a load does this when it starts and when it ends).
    void clearDeserializedObjects();

private:
    std::map<std::string, std::function<RJJsonObject*()>> m_creators;
    std::map<std::string, RJJsonObject*> m_deserializedObjects;
};
