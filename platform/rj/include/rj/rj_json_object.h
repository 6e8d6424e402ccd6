#pragma once

#include <rj/rj_types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class IBLJsonValue;
class RJJsonObjectFactory;
struct RJJsonWriteState;
struct RJJsonReadState;

/// Member-wise JSON of framework objects.
///
/// obtainJsonString() writes one JSON object: "typeID" (customSerializeTypeID), "objectID" (the object's
/// serialisation identifier, made on first use), then whatever customSerialize writes through the
/// serialize* calls. loadJsonString(text, factory) reads it back in place through customDeserialize and the
/// deserialize* calls; objects held by the text are created by type identifier through the factory.
///
/// The serialize* and deserialize* calls only work inside customSerialize / customDeserialize (or inside a
/// serialize/deserialize run of an enclosing object); elsewhere they do nothing and return false.
///
/// Keys: a non-empty key names a member of the JSON object being written or read. The empty key means the
/// current array element: inside serializeArrayBegin/End it appends an element, inside
/// deserializeArrayBegin/End it reads the element that deserializeArrayElement moved to.
///
/// Reading: every deserialize* call returns false and leaves its output unchanged when the key is absent
/// or holds a value of another kind. Numbers: an int reads an integer in 32-bit range, an int64 any
/// integer, a double any number.
///
/// Weak references name another object of the same text by its identifier. They are resolved when the
/// target has already been read, else after the whole text is read; a reference that stays unresolved
/// makes loadJsonString fail.
///
/// Encodings (this framework's choice): RJRect {"x","y","width","height"}, RJSize {"width","height"},
/// RJPoint {"x","y"}, RJColor {"r","g","b","a"} (a double), RJPadding {"top","bottom","left","right"},
/// RJFont {"fontName","fontSize","bold","italic","degree"}, RJTextProperty {"font","textColor",
/// "horizontalAlignment","verticalAlignment"}, RJPosition an integer, object reference {"ref": id}.
class RJJsonObject
{
public:
    RJJsonObject();
    virtual ~RJJsonObject();
    RJJsonObject(const RJJsonObject&) = delete;
    RJJsonObject& operator=(const RJJsonObject&) = delete;

    /// The whole object as compact JSON text.
    std::string obtainJsonString();
    /// Restores the object in place from text. Children and other held objects are created through
    /// factory (a null factory knows only the framework's own types). False when the text is not a JSON
    /// object, its "typeID" differs from this object's, a value has the wrong kind, a type is unknown or a
    /// weak reference does not resolve; then no object created by this load stays attached to the tree
    /// (members already read may have changed).
    bool loadJsonString(const std::string& text, RJJsonObjectFactory* factory);

    /// Type identifier used by the factory; subclasses return their class name.
    virtual std::string customSerializeTypeID();
    /// Writes the object's members. Subclasses call the base first.
    virtual bool customSerialize();
    /// Reads the object's members; false when a read failed. Subclasses call the base first.
    virtual bool customDeserialize();

    /// Identifier of this object inside member-wise JSON (weak references name it). Made unique within
    /// the process on first serialisation when empty; a load gives the object the stored one.
    const std::string& getJsonObjectID();
    /// An identifier of the made form ("rj" and a number) also moves the numbering past it, so that an
    /// identifier made later never repeats one that a load brought in.
    void setJsonObjectID(const std::string& id);
    /// True once the object carries an identifier (it was written or read, or one was set).
    bool hasJsonObjectID() const { return !m_jsonObjectID.empty(); }
    /// Whether this object may take the stored element (typeID, objectID) when a list is read again: the
    /// same identifier, or, when this object or the element carries none, the same type.
    bool matchesStoredObject(const std::string& typeID, const std::string& objectID);

    // ---- Writing (inside customSerialize) ----
    bool serializeString(const std::string& key, const std::string& value);
    bool serializeBool(const std::string& key, bool value);
    bool serializeInt(const std::string& key, int value);
    bool serializeInt64(const std::string& key, int64_t value);
    bool serializeDouble(const std::string& key, double value);
    bool serializeNull(const std::string& key);
    bool serializeRJRect(const std::string& key, const RJRect& value);
    bool serializeRJSize(const std::string& key, const RJSize& value);
    bool serializeRJPoint(const std::string& key, const RJPoint& value);
    bool serializeRJDoubleRect(const std::string& key, const RJDoubleRect& value);
    bool serializeRJColor(const std::string& key, const RJColor& value);
    bool serializeRJPadding(const std::string& key, const RJPadding& value);
    bool serializeRJFont(const std::string& key, const RJFont& value);
    bool serializeRJTextProperty(const std::string& key, const RJTextProperty& value);
    bool serializeRJPosition(const std::string& key, RJPosition value);
    bool serializeStringList(const std::string& key, const std::vector<std::string>& values);
    /// The object's whole member-wise JSON (with its type identifier); null writes JSON null.
    bool serializeObject(const std::string& key, RJJsonObject* object);
    /// A reference to an object written in full elsewhere in the same text; null writes JSON null.
    bool serializeObjectWeakRef(const std::string& key, RJJsonObject* object);
    /// Each object in full, as an array.
    template <typename T> bool serializeObjectList(const std::string& key, const std::vector<T*>& objects);

    /// Array protocol: serializeCheckInit(key) says whether writing is possible and names the member the
    /// next serializeArrayBegin / serializeObjectBegin creates; the empty-key writes between Begin and End
    /// append elements; serializeCheckFinalize ends the protocol.
    bool serializeCheckInit(const std::string& key);
    bool serializeArrayBegin();
    bool serializeArrayEnd();
    bool serializeObjectBegin();
    bool serializeObjectEnd();
    bool serializeCheckFinalize();

    // ---- Reading (inside customDeserialize) ----
    bool deserializeString(const std::string& key, std::string& out);
    bool deserializeBool(const std::string& key, bool& out);
    bool deserializeInt(const std::string& key, int& out);
    bool deserializeInt64(const std::string& key, int64_t& out);
    /// Into a 32-bit member: fails for integers outside its range.
    bool deserializeInt64(const std::string& key, int& out);
    bool deserializeDouble(const std::string& key, double& out);
    bool deserializeRJRect(const std::string& key, RJRect& out);
    bool deserializeRJSize(const std::string& key, RJSize& out);
    bool deserializeRJPoint(const std::string& key, RJPoint& out);
    bool deserializeRJDoubleRect(const std::string& key, RJDoubleRect& out);
    bool deserializeRJColor(const std::string& key, RJColor& out);
    bool deserializeRJPadding(const std::string& key, RJPadding& out);
    bool deserializeRJFont(const std::string& key, RJFont& out);
    bool deserializeRJTextProperty(const std::string& key, RJTextProperty& out);
    /// Fails for integers outside 0-6.
    bool deserializeRJPosition(const std::string& key, RJPosition& out);
    bool deserializeStringList(const std::string& key, std::vector<std::string>& out);
    /// True when the member exists and is JSON null.
    bool deserializeIsNull(const std::string& key);
    /// True when the member exists (of any kind).
    bool deserializeHasKey(const std::string& key);

    /// A new object of the stored type (owned by the caller) with its members read; a stored null gives
    /// true and out = null. False (out unchanged, nothing leaked) on an unknown type or a failed read.
    bool deserializeObject(const std::string& key, RJJsonObject*& out);
    /// Reads the members of an existing object from the stored object (its type must match).
    bool deserializeExistingObject(const std::string& key, RJJsonObject* object);

    /// For each element of the stored object array, its type identifier and object identifier.
    bool deserializePeekObjectList(const std::string& key,
                                   std::vector<std::pair<std::string, std::string>>& out);
    /// Reads element i of the stored array into objects[i]; the sizes must agree. Each object gets the
    /// stored identifier and is registered with the factory first, so references among them resolve.
    bool deserializeExistingObjectList(const std::string& key, const std::vector<RJJsonObject*>& objects);
    /// Reuses the objects of list that match a stored element (matchesStoredObject), creates the others
    /// through the factory, reads them all and sets list to the stored order. Objects of list that match
    /// no stored element are deleted. On failure list is unchanged and the objects created are deleted.
    template <typename T> bool deserializeObjectList(const std::string& key, std::vector<T*>& list);

    /// A weak reference. assign runs with the target once it resolves (at once when the target was read
    /// already); a stored null runs assign(nullptr) at once. False when the value is not a reference.
    bool genericDeserializeObjectWeakRef(const std::string& key, std::function<void(RJJsonObject*)> assign);
    /// Typed form; a target of another type counts as unresolved (out stays unchanged).
    template <typename T> bool deserializeObjectWeakRef(const std::string& key, T*& out);

    /// Array protocol for reading: enter the stored array (key), then deserializeArrayElement moves to the
    /// next element (false after the last); the empty-key reads read that element; deserializeArrayEnd
    /// leaves the array.
    bool deserializeArrayBegin(const std::string& key);
    bool deserializeArrayElement();
    bool deserializeArrayEnd();
    /// Number of elements of the stored array (0 when absent or not an array).
    size_t deserializeArraySize(const std::string& key);

    /// The factory of the running load (null outside one).
    RJJsonObjectFactory* getDeserializeFactory() const;
    /// True while this object is being written / read.
    bool isSerializing() const { return m_writeState != nullptr; }
    bool isDeserializing() const { return m_readState != nullptr; }

protected:
    /// Called on the object after a successful loadJsonString (weak references resolved).
    virtual void didLoadJsonString() {}
    /// Inside a load: work that undoes a change of this load when the load fails (run last-added first),
    /// and work that runs only when the whole load succeeds. Outside a load commit runs at once and
    /// rollback is dropped.
    void addLoadRollback(std::function<void()> rollback);
    void addLoadCommit(std::function<void()> commit);
    /// The matching and reading of deserializeObjectList without its last step: result gets the objects in
    /// the stored order (reused ones of existing, or new), created the new ones and used marks the objects
    /// of existing that were reused. Nothing of existing is deleted. On failure the objects created are
    /// deleted again and result and created are left empty.
    template <typename T>
    bool readStoredObjectList(const std::string& key, const std::vector<T*>& existing,
                              std::vector<T*>& result, std::vector<T*>& created, std::vector<bool>& used);

private:
    friend struct RJJsonAccess;
    bool createObjectFromList(const std::pair<std::string, std::string>& entry, RJJsonObject*& out);
    void deleteCreatedObject(RJJsonObject* object);

    std::string m_jsonObjectID;
    RJJsonWriteState* m_writeState = nullptr;
    RJJsonReadState* m_readState = nullptr;
};

template <typename T>
bool RJJsonObject::serializeObjectList(const std::string& key, const std::vector<T*>& objects)
{
    if (!serializeCheckInit(key))
        return false;
    bool ok = serializeArrayBegin();
    for (T* object : objects)
        ok = serializeObject("", object) && ok;
    ok = serializeArrayEnd() && ok;
    return serializeCheckFinalize() && ok;
}

template <typename T>
bool RJJsonObject::readStoredObjectList(const std::string& key, const std::vector<T*>& existing,
                                        std::vector<T*>& result, std::vector<T*>& created,
                                        std::vector<bool>& used)
{
    result.clear();
    created.clear();
    used.assign(existing.size(), false);
    std::vector<std::pair<std::string, std::string>> stored;
    if (!deserializePeekObjectList(key, stored))
        return false;
    bool ok = true;
    for (const auto& entry : stored)
    {
        T* match = nullptr;
        for (size_t i = 0; i < existing.size() && !match; ++i)
        {
            if (used[i] || !existing[i])
                continue;
            RJJsonObject* candidate = existing[i];
            if (candidate->matchesStoredObject(entry.first, entry.second))
            {
                match = existing[i];
                used[i] = true;
            }
        }
        if (!match)
        {
            RJJsonObject* object = nullptr;
            if (!createObjectFromList(entry, object))
            {
                ok = false;
                break;
            }
            match = dynamic_cast<T*>(object);
            if (!match)
            {
                deleteCreatedObject(object);
                ok = false;
                break;
            }
            created.push_back(match);
        }
        result.push_back(match);
    }
    if (ok)
    {
        std::vector<RJJsonObject*> generic(result.begin(), result.end());
        ok = deserializeExistingObjectList(key, generic);
    }
    if (!ok)
    {
        for (T* object : created)
            deleteCreatedObject(object);
        result.clear();
        created.clear();
    }
    return ok;
}

template <typename T> bool RJJsonObject::deserializeObjectList(const std::string& key, std::vector<T*>& list)
{
    std::vector<T*> result;
    std::vector<T*> created;
    std::vector<bool> used;
    if (!readStoredObjectList(key, list, result, created, used))
        return false;
    for (size_t i = 0; i < list.size(); ++i)
        if (!used[i] && list[i])
            delete list[i];
    list = std::move(result);
    return true;
}

template <typename T> bool RJJsonObject::deserializeObjectWeakRef(const std::string& key, T*& out)
{
    T** target = &out;
    return genericDeserializeObjectWeakRef(key,
                                           [target](RJJsonObject* object)
                                           {
                                               if (!object)
                                                   *target = nullptr;
                                               else if (T* typed = dynamic_cast<T*>(object))
                                                   *target = typed;
                                           });
}
