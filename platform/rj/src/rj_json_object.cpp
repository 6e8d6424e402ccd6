/*
 * Turns object trees into JSON text and back. obtainJsonString and loadJsonString each create a
 * state; while customSerialize or customDeserialize runs, the object points at it, and the
 * serialize and deserialize methods act on the innermost open container through RJJsonAccess. A
 * named key addresses an object member, an empty key an array element. Loading records objects
 * under their identifiers, settles open weak references at the end, then runs the commits, or
 * after a failure the rollbacks.
 */
#include <rj/rj_json_object.h>

#include <rj/rj_json_object_factory.h>

#include <bh/bh_json.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>

// Lives for one obtainJsonString call and is shared by the nested objects through their
// m_writeState.
struct RJJsonWriteState
{
    BLJson document;
    // Open containers, outermost first. The pointers lead into document, and the last one receives
    // the next value.
    std::vector<IBLJsonValue*> stack;
    // Key from serializeCheckInit, waiting for the next array or object to open; it counts only
    // while hasPendingKey is set.
    std::string pendingKey;
    bool hasPendingKey = false;
};

// One open object or array during reading. In an array, element is the value an empty key
// addresses, and nextIndex is the position to be read after it.
struct RJJsonReadFrame
{
    const IBLJsonValue* value = nullptr;
    bool isArray = false;
    size_t nextIndex = 0;
    const IBLJsonValue* element = nullptr;
};

// A weak reference whose target has not been read yet. owner is the object that asked for it; its
// destructor withdraws the entry so that assign does not reach into a dead object.
struct RJJsonPendingRef
{
    std::string id;
    std::function<void(RJJsonObject*)> assign;
    RJJsonObject* owner = nullptr;
};

// Bookkeeping of one loadJsonString call. Commits run in the order they were added, rollbacks in
// the reverse order.
struct RJJsonReadState
{
    // Borrowed: either the caller's factory or the local fallback of loadJsonString.
    RJJsonObjectFactory* factory = nullptr;
    std::vector<RJJsonReadFrame> stack;
    std::vector<RJJsonPendingRef> pendingRefs;
    std::vector<std::function<void()>> rollbacks;
    std::vector<std::function<void()>> commits;
};

namespace
{
// The load running on this thread: destructors of objects dropped mid-load forget their traces here.
thread_local RJJsonReadState* t_activeLoad = nullptr;
// Shared by all threads, hence atomic. setJsonObjectID moves it past the numbers of identifiers
// taken from loaded text, so that getJsonObjectID does not hand them out again.
std::atomic<unsigned long long> g_nextObjectID{1};

// A null or non-object parent gives null, which the readers below treat as a missing value, so
// lookups can be chained without checks in between.
const IBLJsonValue* member(const IBLJsonValue* object, const char* key)
{
    return object && object->isObject() ? object->findMember(key) : nullptr;
}

// Readers of one value of a kind: false, out untouched, when v is missing or of another kind.
bool readString(const IBLJsonValue* v, std::string& out)
{
    if (!v || !v->isString())
        return false;
    out = v->asString();
    return true;
}

bool readBool(const IBLJsonValue* v, bool& out)
{
    if (!v || !v->isBool())
        return false;
    out = v->asBool();
    return true;
}

bool readInt(const IBLJsonValue* v, int& out)
{
    if (!v || !v->isInt())
        return false;
    out = v->asInt();
    return true;
}

bool readInt64(const IBLJsonValue* v, int64_t& out)
{
    if (!v || !v->isInt64())
        return false;
    out = v->asInt64();
    return true;
}

// Any number: a whole value may have been written as an integer.
bool readNumber(const IBLJsonValue* v, double& out)
{
    if (!v || !(v->isDouble() || v->isInt64()))
        return false;
    out = v->asDouble();
    return true;
}

bool readIntMember(const IBLJsonValue* object, const char* key, int& out)
{
    return object && object->getInt(key, out);
}

bool readNumberMember(const IBLJsonValue* object, const char* key, double& out)
{
    return readNumber(member(object, key), out);
}

bool readBoolMember(const IBLJsonValue* object, const char* key, bool& out)
{
    return object && object->getBool(key, out);
}

void writeColor(IBLJsonValue* slot, const RJColor& c)
{
    slot->setObject();
    slot->setInt("r", c.r);
    slot->setInt("g", c.g);
    slot->setInt("b", c.b);
    slot->setDouble("a", c.a);
}

// Reads into a local and copies at the end, so a missing or mistyped channel leaves out as it was.
bool readColor(const IBLJsonValue* v, RJColor& out)
{
    RJColor c;
    if (!v || !v->isObject() || !readIntMember(v, "r", c.r) || !readIntMember(v, "g", c.g) ||
        !readIntMember(v, "b", c.b) || !readNumberMember(v, "a", c.a))
        return false;
    out = c;
    return true;
}

void writeFont(IBLJsonValue* slot, const RJFont& f)
{
    slot->setObject();
    slot->setString("fontName", f.fontName);
    slot->setInt("fontSize", f.fontSize);
    slot->setBool("bold", f.bold);
    slot->setBool("italic", f.italic);
    slot->setDouble("degree", f.degree);
}

// All five members are required; without degree, for instance, the whole font is refused and out
// keeps its value.
bool readFont(const IBLJsonValue* v, RJFont& out)
{
    RJFont f;
    if (!readString(member(v, "fontName"), f.fontName) || !readIntMember(v, "fontSize", f.fontSize) ||
        !readBoolMember(v, "bold", f.bold) || !readBoolMember(v, "italic", f.italic) ||
        !readNumberMember(v, "degree", f.degree))
        return false;
    out = f;
    return true;
}

void writeRect(IBLJsonValue* slot, const RJRect& value)
{
    slot->setObject();
    slot->setInt("x", value.x);
    slot->setInt("y", value.y);
    slot->setInt("width", value.width);
    slot->setInt("height", value.height);
}

void writeSize(IBLJsonValue* slot, const RJSize& value)
{
    slot->setObject();
    slot->setInt("width", value.width);
    slot->setInt("height", value.height);
}

void writePoint(IBLJsonValue* slot, const RJPoint& value)
{
    slot->setObject();
    slot->setInt("x", value.x);
    slot->setInt("y", value.y);
}

void writeDoubleRect(IBLJsonValue* slot, const RJDoubleRect& value)
{
    slot->setObject();
    slot->setDouble("x", value.x);
    slot->setDouble("y", value.y);
    slot->setDouble("width", value.width);
    slot->setDouble("height", value.height);
}

void writePadding(IBLJsonValue* slot, const RJPadding& value)
{
    slot->setObject();
    slot->setInt("top", value.top);
    slot->setInt("bottom", value.bottom);
    slot->setInt("left", value.left);
    slot->setInt("right", value.right);
}

// Font and colour become nested objects under their own keys, the shape deserializeRJTextProperty
// expects.
void writeTextProperty(IBLJsonValue* slot, const RJTextProperty& value)
{
    slot->setObject();
    writeFont(slot->obtainMember("font"), value.font);
    writeColor(slot->obtainMember("textColor"), value.textColor);
    slot->setInt("horizontalAlignment", value.horizontalAlignment);
    slot->setInt("verticalAlignment", value.verticalAlignment);
}

// An empty list becomes an empty array rather than null, so it reads back as an empty list.
void writeStringList(IBLJsonValue* slot, const std::vector<std::string>& values)
{
    slot->setArray();
    for (const std::string& v : values)
        slot->appendElement()->setString(v);
}
} // namespace

/// Internal access for the factory-free helpers of this file.
struct RJJsonAccess
{
    // Finds the place for a value and creates it: an empty key appends to the innermost array, a
    // name obtains that member of the innermost object. A mismatch, such as a name while an array
    // is open, gives null and adds nothing.
    static IBLJsonValue* slot(RJJsonWriteState* s, const std::string& key)
    {
        if (!s || s->stack.empty())
            return nullptr;
        IBLJsonValue* top = s->stack.back();
        if (key.empty())
            return top->isArray() ? top->appendElement() : nullptr;
        if (!top->isObject())
            return nullptr;
        return top->obtainMember(key);
    }

    /// Writes one value at key of the innermost open container; false when there is no place for it.
    template <class Write> static bool write(RJJsonWriteState* s, const std::string& key, Write writeValue)
    {
        IBLJsonValue* value = slot(s, key);
        if (!value)
            return false;
        writeValue(value);
        return true;
    }

    /// Opens an array or an object at the pending key (which is used up) as the innermost container.
    static bool openContainer(RJJsonWriteState* s, bool array)
    {
        if (!s)
            return false;
        // Without a pending key the lookup uses an empty one, which fits just an array as parent:
        // the new container becomes its next element.
        const std::string key = s->hasPendingKey ? s->pendingKey : std::string();
        // Used up even when opening fails, so that the key cannot name a later container.
        s->hasPendingKey = false;
        IBLJsonValue* value = slot(s, key);
        if (!value)
            return false;
        if (array)
            value->setArray();
        else
            value->setObject();
        s->stack.push_back(value);
        return true;
    }

    /// Closes the innermost container when it is of the kind named; the outermost object stays open.
    static bool closeContainer(RJJsonWriteState* s, bool array)
    {
        if (!s || s->stack.size() < 2 || (array ? !s->stack.back()->isArray() : !s->stack.back()->isObject()))
            return false;
        s->stack.pop_back();
        return true;
    }

    // The reading counterpart of slot, but it creates nothing. Null covers a missing member, a key
    // that does not suit the innermost frame, and an array whose first element has not been
    // fetched with deserializeArrayElement.
    static const IBLJsonValue* find(RJJsonReadState* s, const std::string& key)
    {
        if (!s || s->stack.empty())
            return nullptr;
        const RJJsonReadFrame& top = s->stack.back();
        if (key.empty())
            return top.isArray ? top.element : nullptr;
        if (top.isArray || !top.value || !top.value->isObject())
            return nullptr;
        return top.value->findMember(key);
    }

    // Writes typeID and objectID, then lets the object add its members with slot as the innermost
    // container. m_writeState doubles as the cycle mark: it is set just while customSerialize
    // runs, so one object may appear twice side by side but not inside itself.
    static bool writeObject(RJJsonWriteState* s, IBLJsonValue* slot, RJJsonObject* object)
    {
        if (object->m_writeState)
        {
            // An object inside its own serialisation: a cycle, written as null.
            slot->setNull();
            return false;
        }
        slot->setObject();
        slot->setString("typeID", object->customSerializeTypeID());
        slot->setString("objectID", object->getJsonObjectID());
        s->stack.push_back(slot);
        object->m_writeState = s;
        const bool ok = object->customSerialize();
        object->m_writeState = nullptr;
        // Removes this object's slot, provided that customSerialize closed the containers it
        // opened.
        s->stack.pop_back();
        return ok;
    }

    // An identifier the text repeats names the first object that bore it: a later one keeps its own (made
    // anew on write), or two objects would go out under one identifier and the next load would take one
    // for the other.
    static void takeStoredID(RJJsonReadState* s, RJJsonObject* object, const std::string& id)
    {
        RJJsonObject* bearer = s->factory ? s->factory->findDeserializedObject(id) : nullptr;
        // The same bearer is normal: deserializeExistingObjectList registers its elements first,
        // and readInto comes here again for them.
        if (bearer && bearer != object)
            return;
        object->setJsonObjectID(id);
        if (s->factory)
            s->factory->registerDeserializedObject(id, object);
    }

    // Fills an existing object from value. A typeID must match if present, but a missing typeID or
    // objectID is accepted. A set m_readState means the object is being read already, so reading
    // it again from inside is refused.
    static bool readInto(RJJsonReadState* s, const IBLJsonValue* value, RJJsonObject* object)
    {
        if (!value || !value->isObject() || !object || object->m_readState)
            return false;
        const IBLJsonValue* type = value->findMember("typeID");
        if (type && (!type->isString() || type->asString() != object->customSerializeTypeID()))
            return false;
        const IBLJsonValue* id = value->findMember("objectID");
        if (id)
        {
            if (!id->isString())
                return false;
            // Registered before customDeserialize runs, so weak references from nested objects
            // back to this one resolve at once.
            takeStoredID(s, object, id->asString());
        }
        RJJsonReadFrame frame;
        frame.value = value;
        s->stack.push_back(frame);
        object->m_readState = s;
        const bool ok = object->customDeserialize();
        object->m_readState = nullptr;
        s->stack.pop_back();
        return ok;
    }
};

RJJsonObject::RJJsonObject() = default;

// An object deleted during a load must leave no pointer behind: its waiting references are
// removed, and its entry in the factory is overwritten with null, unless that identifier is
// recorded for another object.
RJJsonObject::~RJJsonObject()
{
    if (RJJsonReadState* load = t_activeLoad)
    {
        std::erase_if(load->pendingRefs, [this](const RJJsonPendingRef& ref) { return ref.owner == this; });
        if (load->factory && !m_jsonObjectID.empty() &&
            load->factory->findDeserializedObject(m_jsonObjectID) == this)
            load->factory->registerDeserializedObject(m_jsonObjectID, nullptr);
    }
}

// Identifiers are made on first demand from the counter's old value: at 1 the result is rj1 and
// the counter moves to 2. Later calls return the same text until setJsonObjectID replaces it.
const std::string& RJJsonObject::getJsonObjectID()
{
    if (m_jsonObjectID.empty())
        m_jsonObjectID = "rj" + std::to_string(g_nextObjectID.fetch_add(1));
    return m_jsonObjectID;
}

// Any text is taken as identifier, but only the generated form, rj followed by 1 to 20 digits,
// also moves the counter. With the counter at 5, setting rj41 raises it to 42, so a new object
// cannot get rj41 as well.
void RJJsonObject::setJsonObjectID(const std::string& id)
{
    m_jsonObjectID = id;
    if (id.size() < 3 || id.size() > 22 || id.compare(0, 2, "rj") != 0 ||
        !std::all_of(id.begin() + 2, id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    unsigned long long number = 0;
    for (auto it = id.begin() + 2; it != id.end(); ++it)
    {
        const unsigned digit = static_cast<unsigned>(*it - '0');
        // Tested before multiplying, since unsigned overflow would wrap unnoticed. With a 64-bit
        // maximum of 18446744073709551615, a number that reached 1844674407370955161 can still
        // take a last digit up to 5.
        if (number > (std::numeric_limits<unsigned long long>::max() - digit) / 10)
            return; // beyond any number the counter reaches
        number = number * 10 + digit;
    }
    unsigned long long next = g_nextObjectID.load();
    // A failed exchange reloads next, so the loop ends once this thread or another has moved the
    // counter past number. The maximum is left out because number + 1 would wrap to 0.
    while (next <= number && number != std::numeric_limits<unsigned long long>::max() &&
           !g_nextObjectID.compare_exchange_weak(next, number + 1))
    {
    }
}

// Tells whether a stored entry can be loaded into this object. The type must match; identifiers
// are compared only when both sides have one, so an object that has none yet fits an entry of its
// type.
bool RJJsonObject::matchesStoredObject(const std::string& typeID, const std::string& objectID)
{
    if (customSerializeTypeID() != typeID)
        return false;
    if (objectID.empty() || !hasJsonObjectID())
        return true;
    return m_jsonObjectID == objectID;
}

// Written as typeID, compared on load and passed to the factory's create, so changing a type's
// value makes text saved under the old one fail to load.
std::string RJJsonObject::customSerializeTypeID()
{
    return "RJJsonObject";
}
bool RJJsonObject::customSerialize()
{
    return true;
}
bool RJJsonObject::customDeserialize()
{
    return true;
}

// An object already being written answers with null text, since starting over from inside its own
// customSerialize would recurse without end.
std::string RJJsonObject::obtainJsonString()
{
    if (m_writeState)
        return "null";
    RJJsonWriteState state;
    state.document.setObject();
    RJJsonAccess::writeObject(&state, &state.document, this);
    return state.document.toString();
}

// Works in stages: parse and check the type before anything changes, read the tree, settle
// references, then commit or roll back. It is refused while this object is itself being read or
// written. didLoadJsonString runs after success only.
bool RJJsonObject::loadJsonString(const std::string& text, RJJsonObjectFactory* factory)
{
    if (m_readState || m_writeState)
        return false;
    BLJson document(text);
    if (document.hasParseError() || !document.isObject())
        return false;
    const IBLJsonValue* type = document.findMember("typeID");
    // The outermost object must name its type, though readInto tolerates a missing typeID in
    // nested ones.
    if (!type || !type->isString() || type->asString() != customSerializeTypeID())
        return false;

    // Serves when the caller passes no factory; it must outlive state, which points at it.
    RJJsonObjectFactory fallback;
    RJJsonReadState state;
    state.factory = factory ? factory : &fallback;
    RJJsonReadState* outer = t_activeLoad;
    // A load nested in another one with the same factory shares its record of objects read so far.
    const bool sharesFactory = outer && outer->factory == state.factory;
    // Otherwise identifiers left from an earlier use of the factory could be taken for objects of
    // this text.
    if (!sharesFactory)
        state.factory->clearDeserializedObjects();
    t_activeLoad = &state;

    bool ok = RJJsonAccess::readInto(&state, &document, this);
    if (ok)
    {
        // Weak references whose targets came later in the text.
        std::vector<RJJsonPendingRef> pending = std::move(state.pendingRefs);
        state.pendingRefs.clear();
        // Every target is looked up before the first assign runs, so one missing target fails the
        // load without changing any of these late references.
        for (const RJJsonPendingRef& ref : pending)
            if (!state.factory->findDeserializedObject(ref.id))
                ok = false;
        if (ok)
            for (RJJsonPendingRef& ref : pending)
                ref.assign(state.factory->findDeserializedObject(ref.id));
    }
    if (ok)
    {
        for (auto& commit : state.commits)
            commit();
    }
    else
    {
        // Newest first, so that a rollback finds the state its own change left behind, even when
        // two steps touched the same member.
        for (auto it = state.rollbacks.rbegin(); it != state.rollbacks.rend(); ++it)
            (*it)();
    }
    // The entries point at objects that may be deleted after the load. A nested load leaves them,
    // because the outer one still needs them.
    if (!sharesFactory)
        state.factory->clearDeserializedObjects();
    // Restored before didLoadJsonString, so that objects destroyed from there no longer touch this
    // finished load.
    t_activeLoad = outer;
    if (ok)
        didLoadJsonString();
    return ok;
}

// Registers a step that undoes a change made during reading. Outside customDeserialize there is no
// load to fail, so the step is dropped.
void RJJsonObject::addLoadRollback(std::function<void()> rollback)
{
    if (m_readState && rollback)
        m_readState->rollbacks.push_back(std::move(rollback));
}

// For work that must wait until the whole text has been accepted, such as letting go of replaced
// objects. Outside customDeserialize there is nothing to wait for, so it runs at once.
void RJJsonObject::addLoadCommit(std::function<void()> commit)
{
    if (!commit)
        return;
    if (m_readState)
        m_readState->commits.push_back(std::move(commit));
    else
        commit();
}

// ---- Writing ----

bool RJJsonObject::serializeString(const std::string& key, const std::string& value)
{
    // False when nothing is being serialised, since m_writeState is null then, or when key does
    // not suit the innermost container. The value writers below share this path and differ in the
    // function they pass.
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { s->setString(value); });
}

bool RJJsonObject::serializeBool(const std::string& key, bool value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { s->setBool(value); });
}

bool RJJsonObject::serializeInt(const std::string& key, int value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { s->setInt(value); });
}

bool RJJsonObject::serializeInt64(const std::string& key, int64_t value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { s->setInt64(value); });
}

bool RJJsonObject::serializeDouble(const std::string& key, double value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { s->setDouble(value); });
}

bool RJJsonObject::serializeNull(const std::string& key)
{
    return RJJsonAccess::write(m_writeState, key, [](IBLJsonValue* s) { s->setNull(); });
}

bool RJJsonObject::serializeRJRect(const std::string& key, const RJRect& value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { writeRect(s, value); });
}

bool RJJsonObject::serializeRJSize(const std::string& key, const RJSize& value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { writeSize(s, value); });
}

bool RJJsonObject::serializeRJPoint(const std::string& key, const RJPoint& value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { writePoint(s, value); });
}

bool RJJsonObject::serializeRJDoubleRect(const std::string& key, const RJDoubleRect& value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { writeDoubleRect(s, value); });
}

bool RJJsonObject::serializeRJColor(const std::string& key, const RJColor& value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { writeColor(s, value); });
}

bool RJJsonObject::serializeRJPadding(const std::string& key, const RJPadding& value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { writePadding(s, value); });
}

bool RJJsonObject::serializeRJFont(const std::string& key, const RJFont& value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { writeFont(s, value); });
}

bool RJJsonObject::serializeRJTextProperty(const std::string& key, const RJTextProperty& value)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { writeTextProperty(s, value); });
}

bool RJJsonObject::serializeRJPosition(const std::string& key, RJPosition value)
{
    // Stored as the enumerator's number, so reordering RJPosition would change the meaning of
    // saved text.
    return serializeInt(key, static_cast<int>(value));
}

bool RJJsonObject::serializeStringList(const std::string& key, const std::vector<std::string>& values)
{
    return RJJsonAccess::write(m_writeState, key, [&](IBLJsonValue* s) { writeStringList(s, values); });
}

// A null object is a valid value and gives true, while an object nested inside itself also appears
// as null but gives false. The nested object borrows this one's write state for the duration of
// the call.
bool RJJsonObject::serializeObject(const std::string& key, RJJsonObject* object)
{
    IBLJsonValue* s = RJJsonAccess::slot(m_writeState, key);
    if (!s)
        return false;
    if (!object)
    {
        s->setNull();
        return true;
    }
    return RJJsonAccess::writeObject(m_writeState, s, object);
}

// Writes just the target's identifier, under ref, so a link back to a parent causes no cycle.
// Asking for the identifier creates it if needed; the target's own objectID then matches, whether
// it is written earlier or later.
bool RJJsonObject::serializeObjectWeakRef(const std::string& key, RJJsonObject* object)
{
    IBLJsonValue* s = RJJsonAccess::slot(m_writeState, key);
    if (!s)
        return false;
    if (!object)
    {
        s->setNull();
        return true;
    }
    s->setObject();
    s->setString("ref", object->getJsonObjectID());
    return true;
}

// First step of writing a container: give the key here, then call serializeArrayBegin or
// serializeObjectBegin, write the values, call the matching end and finish with
// serializeCheckFinalize. Values directly inside an array take an empty key.
bool RJJsonObject::serializeCheckInit(const std::string& key)
{
    if (!m_writeState)
        return false;
    m_writeState->pendingKey = key;
    m_writeState->hasPendingKey = true;
    return true;
}

bool RJJsonObject::serializeArrayBegin()
{
    return RJJsonAccess::openContainer(m_writeState, true);
}

// Fails and closes nothing when the innermost container is an object.
bool RJJsonObject::serializeArrayEnd()
{
    return RJJsonAccess::closeContainer(m_writeState, true);
}

bool RJJsonObject::serializeObjectBegin()
{
    return RJJsonAccess::openContainer(m_writeState, false);
}

bool RJJsonObject::serializeObjectEnd()
{
    return RJJsonAccess::closeContainer(m_writeState, false);
}

// Drops a key that no container has used up, so that it cannot name a later one by mistake.
bool RJJsonObject::serializeCheckFinalize()
{
    if (!m_writeState)
        return false;
    m_writeState->hasPendingKey = false;
    return true;
}

// ---- Reading ----

bool RJJsonObject::deserializeString(const std::string& key, std::string& out)
{
    // A missing key, a value of another kind or no load in progress gives false and leaves out
    // alone, so a caller can set a default beforehand.
    return readString(RJJsonAccess::find(m_readState, key), out);
}

bool RJJsonObject::deserializeBool(const std::string& key, bool& out)
{
    return readBool(RJJsonAccess::find(m_readState, key), out);
}

bool RJJsonObject::deserializeInt(const std::string& key, int& out)
{
    return readInt(RJJsonAccess::find(m_readState, key), out);
}

bool RJJsonObject::deserializeInt64(const std::string& key, int64_t& out)
{
    return readInt64(RJJsonAccess::find(m_readState, key), out);
}

// Overload for an int target: it goes through the int reader, not the 64-bit one, so no narrowing
// happens here.
bool RJJsonObject::deserializeInt64(const std::string& key, int& out)
{
    return deserializeInt(key, out);
}

// Whole numbers are accepted too: a stored 3 reads as 3.0.
bool RJJsonObject::deserializeDouble(const std::string& key, double& out)
{
    return readNumber(RJJsonAccess::find(m_readState, key), out);
}

bool RJJsonObject::deserializeRJRect(const std::string& key, RJRect& out)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    // Filled member by member and copied at the end, so a rectangle that lacks its height leaves
    // out wholly unchanged. The size, point, double rectangle and padding readers below work
    // alike.
    RJRect r;
    if (!v || !readIntMember(v, "x", r.x) || !readIntMember(v, "y", r.y) ||
        !readIntMember(v, "width", r.width) || !readIntMember(v, "height", r.height))
        return false;
    out = r;
    return true;
}

bool RJJsonObject::deserializeRJSize(const std::string& key, RJSize& out)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    RJSize s;
    if (!v || !readIntMember(v, "width", s.width) || !readIntMember(v, "height", s.height))
        return false;
    out = s;
    return true;
}

bool RJJsonObject::deserializeRJPoint(const std::string& key, RJPoint& out)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    RJPoint p;
    if (!v || !readIntMember(v, "x", p.x) || !readIntMember(v, "y", p.y))
        return false;
    out = p;
    return true;
}

bool RJJsonObject::deserializeRJDoubleRect(const std::string& key, RJDoubleRect& out)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    RJDoubleRect r;
    if (!v || !readNumberMember(v, "x", r.x) || !readNumberMember(v, "y", r.y) ||
        !readNumberMember(v, "width", r.width) || !readNumberMember(v, "height", r.height))
        return false;
    out = r;
    return true;
}

bool RJJsonObject::deserializeRJColor(const std::string& key, RJColor& out)
{
    return readColor(RJJsonAccess::find(m_readState, key), out);
}

bool RJJsonObject::deserializeRJPadding(const std::string& key, RJPadding& out)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    RJPadding p;
    if (!v || !readIntMember(v, "top", p.top) || !readIntMember(v, "bottom", p.bottom) ||
        !readIntMember(v, "left", p.left) || !readIntMember(v, "right", p.right))
        return false;
    out = p;
    return true;
}

bool RJJsonObject::deserializeRJFont(const std::string& key, RJFont& out)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    return v && v->isObject() && readFont(v, out);
}

bool RJJsonObject::deserializeRJTextProperty(const std::string& key, RJTextProperty& out)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    if (!v || !v->isObject())
        return false;
    // One bad part, even inside the nested font or colour, rejects the whole property and out
    // keeps its value.
    RJTextProperty t;
    if (!readFont(member(v, "font"), t.font) || !readColor(member(v, "textColor"), t.textColor) ||
        !readIntMember(v, "horizontalAlignment", t.horizontalAlignment) ||
        !readIntMember(v, "verticalAlignment", t.verticalAlignment))
        return false;
    out = t;
    return true;
}

// The range is checked before the cast, so a number beyond the enumerators does not become an
// RJPosition. BottomRight is taken as the highest value; an enumerator added after it would be
// refused here.
bool RJJsonObject::deserializeRJPosition(const std::string& key, RJPosition& out)
{
    int value = 0;
    if (!deserializeInt(key, value) || value < 0 || value > static_cast<int>(RJPosition::BottomRight))
        return false;
    out = static_cast<RJPosition>(value);
    return true;
}

bool RJJsonObject::deserializeStringList(const std::string& key, std::vector<std::string>& out)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    if (!v || !v->isArray())
        return false;
    // One element that is not a string rejects the list and drops the values gathered so far. An
    // empty array gives an empty list and true.
    std::vector<std::string> values;
    for (size_t i = 0; i < v->getSize(); ++i)
    {
        const IBLJsonValue* e = v->getElement(i);
        if (!e->isString())
            return false;
        values.push_back(e->asString());
    }
    out = std::move(values);
    return true;
}

// Tells an explicit null from an absent member: absent gives false here, while deserializeHasKey
// gives true for a null.
bool RJJsonObject::deserializeIsNull(const std::string& key)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    return v && v->isNull();
}

bool RJJsonObject::deserializeHasKey(const std::string& key)
{
    return RJJsonAccess::find(m_readState, key) != nullptr;
}

// Creates a new object and reads it; on success the caller receives the pointer and must see to
// its deletion. A stored null gives a null out and true. On failure out keeps its value.
bool RJJsonObject::deserializeObject(const std::string& key, RJJsonObject*& out)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    if (!v)
        return false;
    if (v->isNull())
    {
        out = nullptr;
        return true;
    }
    const IBLJsonValue* type = member(v, "typeID");
    if (!type || !type->isString())
        return false;
    // m_readState is set at this point, because find returns null without it.
    RJJsonObject* object = m_readState->factory->create(type->asString());
    if (!object)
        return false;
    if (!RJJsonAccess::readInto(m_readState, v, object))
    {
        // The destructor also clears the half-read object from the factory's record and withdraws
        // its waiting references.
        delete object;
        return false;
    }
    out = object;
    return true;
}

// Reads into an object the caller already holds, so pointers to it stay valid. Members may have
// changed before a failure; addLoadRollback is the means to restore them.
bool RJJsonObject::deserializeExistingObject(const std::string& key, RJJsonObject* object)
{
    return RJJsonAccess::readInto(m_readState, RJJsonAccess::find(m_readState, key), object);
}

// Reads just type and identifier of the elements, so that the caller can match them to present
// objects with matchesStoredObject or make new ones with createObjectFromList before
// deserializeExistingObjectList fills them. A missing objectID gives an empty string; a missing
// typeID fails the whole list.
bool RJJsonObject::deserializePeekObjectList(const std::string& key,
                                             std::vector<std::pair<std::string, std::string>>& out)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    if (!v || !v->isArray())
        return false;
    std::vector<std::pair<std::string, std::string>> entries;
    for (size_t i = 0; i < v->getSize(); ++i)
    {
        const IBLJsonValue* e = v->getElement(i);
        const IBLJsonValue* type = member(e, "typeID");
        const IBLJsonValue* id = member(e, "objectID");
        if (!type || !type->isString() || (id && !id->isString()))
            return false;
        entries.emplace_back(type->asString(), id ? id->asString() : std::string());
    }
    out = std::move(entries);
    return true;
}

// The objects must stand in the order of the elements and in equal number: three elements for two
// objects fail before anything is changed.
bool RJJsonObject::deserializeExistingObjectList(const std::string& key,
                                                 const std::vector<RJJsonObject*>& objects)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    if (!v || !v->isArray() || v->getSize() != objects.size())
        return false;
    // Register every element first so that references between siblings resolve in either direction.
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const IBLJsonValue* id = member(v->getElement(i), "objectID");
        if (objects[i] && id && id->isString())
            RJJsonAccess::takeStoredID(m_readState, objects[i], id->asString());
    }
    // Reading stops at the first failure, and a null entry in objects counts as one, since
    // readInto refuses it.
    bool ok = true;
    for (size_t i = 0; i < objects.size() && ok; ++i)
        ok = RJJsonAccess::readInto(m_readState, v->getElement(i), objects[i]);
    return ok;
}

// entry.first is the type, as deserializePeekObjectList delivers it. The identifier in
// entry.second is not applied here; the object takes it from the text when it is read.
bool RJJsonObject::createObjectFromList(const std::pair<std::string, std::string>& entry, RJJsonObject*& out)
{
    if (!m_readState)
        return false;
    out = m_readState->factory->create(entry.first);
    return out != nullptr;
}

// Counterpart of createObjectFromList; during a load the destructor also clears the object's
// traces.
void RJJsonObject::deleteCreatedObject(RJJsonObject* object)
{
    delete object;
}

// Runs assign at once when the target is registered already, otherwise queues it for the end of
// the load. True therefore means accepted, not resolved: a target that does not turn up makes
// loadJsonString fail later.
bool RJJsonObject::genericDeserializeObjectWeakRef(const std::string& key,
                                                   std::function<void(RJJsonObject*)> assign)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    if (!v || !assign)
        return false;
    if (v->isNull())
    {
        assign(nullptr);
        return true;
    }
    const IBLJsonValue* ref = member(v, "ref");
    if (!ref || !ref->isString())
        return false;
    const std::string id = ref->asString();
    if (RJJsonObject* target = m_readState->factory->findDeserializedObject(id))
    {
        assign(target);
        return true;
    }
    m_readState->pendingRefs.push_back({id, std::move(assign), this});
    return true;
}

// Makes the array the innermost frame, placed before its first element. Step with
// deserializeArrayElement, read values with an empty key, and finish with deserializeArrayEnd;
// until then the named members of the enclosing object cannot be found.
bool RJJsonObject::deserializeArrayBegin(const std::string& key)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    if (!v || !v->isArray())
        return false;
    RJJsonReadFrame frame;
    frame.value = v;
    frame.isArray = true;
    m_readState->stack.push_back(frame);
    return true;
}

// Moves to the next element. For an array of two the calls give true, true, false, and the last
// one clears element so that an empty key no longer finds the second value.
bool RJJsonObject::deserializeArrayElement()
{
    if (!m_readState || m_readState->stack.empty() || !m_readState->stack.back().isArray)
        return false;
    RJJsonReadFrame& top = m_readState->stack.back();
    if (top.nextIndex >= top.value->getSize())
    {
        top.element = nullptr;
        return false;
    }
    top.element = top.value->getElement(top.nextIndex++);
    return true;
}

bool RJJsonObject::deserializeArrayEnd()
{
    if (!m_readState || m_readState->stack.size() < 2 || !m_readState->stack.back().isArray)
        return false;
    m_readState->stack.pop_back();
    return true;
}

// Zero stands for a missing key or a value of another kind as well as for an empty array.
size_t RJJsonObject::deserializeArraySize(const std::string& key)
{
    const IBLJsonValue* v = RJJsonAccess::find(m_readState, key);
    return v && v->isArray() ? v->getSize() : 0;
}

// Null unless this object is being read. The pointer must not be kept: it may lead to the fallback
// factory, which ends with the load.
RJJsonObjectFactory* RJJsonObject::getDeserializeFactory() const
{
    return m_readState ? m_readState->factory : nullptr;
}
