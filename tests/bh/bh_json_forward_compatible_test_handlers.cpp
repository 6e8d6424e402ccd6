/*
 * Supplies savable test objects and the handlers that take them through a save or a load. One
 * property table per kind feeds both directions, filtered by block version and by whether the
 * factory is the newer one. The save and load helpers pass the factory to the engine, root
 * handlers come from the factory, and those handlers make the ones for children. Handlers append
 * to the factory's log as they are asked, and they keep a reference to it, so the factory must
 * outlive the run.
 */
#include "bh_json_forward_compatible_test_handlers.h"

#include "bh/bh_string.h"

#include <gtest/gtest.h>

namespace bhtest
{
// Raised in the constructor and lowered in the destructor, so an object leaked by a failed load
// shows up as a count that does not return to its earlier value.
int TestObject::s_alive = 0;

TestObject::TestObject(std::string objectKind) : kind(std::move(objectKind))
{
    ++s_alive;
}

TestObject::~TestObject()
{
    --s_alive;
}

// The parent owns the child and the returned pointer only borrows it. It stays valid while more
// children are added, because a growing vector moves the unique_ptrs and not the objects.
TestObject* TestObject::addChild(const std::string& childKind, const std::string& uuid,
                                 const std::string& childName)
{
    children.push_back(std::make_unique<TestObject>(childKind));
    children.back()->setObjectUUID(uuid);
    children.back()->name = childName;
    return children.back().get();
}

namespace
{
// The first element of every schema array. schemaOf puts "[" before it and ", {...}]" after it, so
// it must stay a complete object without a trailing comma.
const char kMeta[] =
    R"({"_META_": true, "_VERSION_": "", "ObjectVersion": "", "ObjectName": "", "ObjectTypeID": "",
    "ObjectTypeDisplayName": "", "ResourceUUIDs": [""], "ChildObjectUUIDs": [""]})";

// Writers and readers of one property of a test object.
struct Property
{
    // Compared as exact text with the block version asked for; a property belongs to one block
    // only.
    const char* version;
    const char* key;
    // Plain function pointers suffice because the lambdas in the tables capture nothing, and they
    // let one table reuse the entries of another.
    void (*write)(IBLJsonValue*, const TestObject&);
    void (*read)(IBLJsonValue*, TestObject&);
    // True keeps the property out of both saving and loading unless the factory is the newer one.
    bool newerOnly;
};

// The tables are built once and returned by reference. Any kind other than "Root" and "Gadget"
// gets the item table.
const std::vector<Property>& propertiesOf(const std::string& kind)
{
    // Must be built before the two tables below, which copy entries 0 and 1 from it. Moving Name
    // or Count away from those places would silently give items the wrong accessors.
    static const std::vector<Property> root = {
        {"1.0", "Name", [](IBLJsonValue* v, const TestObject& o) { v->setString(o.name); },
         [](IBLJsonValue* v, TestObject& o) { o.name = v->asString(); }, false},
        {"1.0", "Count", [](IBLJsonValue* v, const TestObject& o) { v->setInt(o.count); },
         [](IBLJsonValue* v, TestObject& o) { o.count = v->asInt(); }, false},
        {"1.0", "Flag", [](IBLJsonValue* v, const TestObject& o) { v->setBool(o.flag); },
         [](IBLJsonValue* v, TestObject& o) { o.flag = v->asBool(); }, false},
        {"1.0", "Ratio", [](IBLJsonValue* v, const TestObject& o) { v->setDouble(o.ratio); },
         [](IBLJsonValue* v, TestObject& o) { o.ratio = v->asDouble(); }, false},
        {"1.0", "Tags",
         [](IBLJsonValue* v, const TestObject& o)
         {
             // Makes the value an array before the loop, so an object without tags is written as
             // [] and not as null.
             v->setArray();
             for (const std::string& tag : o.tags)
                 v->appendElement()->setString(tag);
         },
         [](IBLJsonValue* v, TestObject& o)
         {
             // Loading into an existing object must replace its tags, not add to them.
             o.tags.clear();
             for (size_t i = 0; i < v->getSize(); ++i)
                 o.tags.push_back(v->getElement(i)->asString());
         },
         false},
        {"1.1", "Size",
         [](IBLJsonValue* v, const TestObject& o)
         {
             v->setObject();
             v->setInt("Width", o.width);
             v->setInt("Height", o.height);
         },
         [](IBLJsonValue* v, TestObject& o)
         {
             // A missing or non-integer key leaves the field as it was, since this form of getInt
             // writes its target only on success.
             v->getInt("Width", o.width);
             v->getInt("Height", o.height);
         },
         false},
    };
    static const std::vector<Property> item = {
        {"1.0", "Name", root[0].write, root[0].read, false},
        {"1.0", "Count", root[1].write, root[1].read, false},
        {"1.0", "Colour", [](IBLJsonValue* v, const TestObject& o) { v->setString(o.colour); },
         [](IBLJsonValue* v, TestObject& o) { o.colour = v->asString(); }, true},
        {"1.2", "Weight", [](IBLJsonValue* v, const TestObject& o) { v->setInt(o.weight); },
         [](IBLJsonValue* v, TestObject& o) { o.weight = v->asInt(); }, true},
    };
    static const std::vector<Property> gadget = {{"1.0", "Name", root[0].write, root[0].read, false}};
    if (kind == "Root")
        return root;
    return kind == "Gadget" ? gadget : item;
}

// Saves one object, which it borrows. It writes no JSON itself but hands out callbacks that do.
class TestSaveHandler : public IBPJsonForwardCompatibleSaveHandler
{
public:
    TestSaveHandler(TestFactory& factory, STJsonForwardCompatibleContext* context, TestObject* object)
        : m_factory(factory), m_context(context), m_object(object)
    {
    }

    STJsonForwardCompatibleObjectMeta obtainObjectMeta() override
    {
        return {m_object->name, m_object->kind, m_object->kind + " object"};
    }
    IBKJsonForwardCompatible* obtainObject() override { return m_object; }
    const std::string& obtainJsonSchema() override
    {
        // The method returns a reference, so the text is kept in a member; a reference to the
        // temporary from schemaOf would dangle.
        m_schema = m_factory.schemaOf(m_object->kind);
        return m_schema;
    }
    std::vector<std::string> obtainReusableJsonSchemas() override { return {}; }

    // Makes a new collection on each call. A version that matches no property gives an empty
    // collection, not null.
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string& version) override
    {
        m_factory.log.push_back("save " + m_object->kind + " " + version);
        auto* collection = new BKPropertyHandlerCollection;
        for (const Property& property : propertiesOf(m_object->kind))
            if (version == property.version && (m_factory.isNewer() || !property.newerOnly))
            {
                // The callback captures copies of the two pointers instead of the handler, so it
                // needs the object to be alive when it runs, but not this handler.
                TestObject* object = m_object;
                auto write = property.write;
                collection->addSavePropertyHandler(property.key,
                                                   [object, write](IBLJsonValue* v) { write(v, *object); });
            }
        if (m_object->kind == "Root" && version == "1.0" && !m_factory.resources.empty())
        {
            TestFactory* factory = &m_factory;
            // The map is read when the callback runs, so later changes to the factory's resources
            // are still seen.
            collection->setResourceFilesCallback([factory] { return factory->resources; });
        }
        return collection;
    }

    std::vector<BHJsonForwardCompatibleChildPair> obtainChildObjectPairs() override
    {
        std::vector<BHJsonForwardCompatibleChildPair> pairs;
        for (const auto& child : m_object->children)
        {
            // A child that carries a kept record type is listed under that type; an empty answer
            // falls back to the child's own kind.
            std::string keptKind = bhJsonForwardCompatibleKeptRecordTypeID(child.get());
            pairs.emplace_back(child.get(), keptKind.empty() ? child->kind : keptKind);
        }
        return pairs;
    }

    IBPJsonForwardCompatibleSaveHandler*
    createChildObjectSaveHandler(BHJsonForwardCompatibleChildPair child) override
    {
        // The cast relies on obtainChildObjectPairs listing nothing but TestObjects. The type text
        // in the pair is not used here: the new handler goes by the object's kind.
        return new TestSaveHandler(m_factory, m_context, static_cast<TestObject*>(child.first));
    }
    std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*> obtainAllChildHandlers() override
    {
        return {};
    }
    bool isObjectModified() override { return true; }
    void onDone(const IBLJsonValue*) override { m_factory.log.push_back("saved " + m_object->kind); }
    void onRootDone(const std::vector<IBKJsonForwardCompatible*>& objects) override
    {
        m_factory.log.push_back("root saved " + bhToString(objects.size()));
    }

private:
    TestFactory& m_factory;
    STJsonForwardCompatibleContext* m_context;
    TestObject* m_object;
    std::string m_schema;
};

// Loads objects of one kind. It is made from the kind alone, because the object may not exist
// until createObject runs.
class TestLoadHandler : public IBPJsonForwardCompatibleLoadHandler
{
public:
    TestLoadHandler(TestFactory& factory, STJsonForwardCompatibleContext* context, std::string kind)
        : m_factory(factory), m_context(context), m_kind(std::move(kind))
    {
    }

    const std::string& obtainJsonSchema() override
    {
        m_schema = m_factory.schemaOf(m_kind);
        return m_schema;
    }
    std::vector<std::string> obtainReusableJsonSchemas() override { return {}; }
    IBKJsonForwardCompatible* obtainExistingObject() override
    {
        // Only a root can be loaded into an object the test already has; null is also the answer
        // when the test set none.
        return m_kind == "Root" ? m_factory.existingRoot : nullptr;
    }
    IBKJsonForwardCompatible* createObject() override
    {
        // With a budget of 2, two calls make objects and the third returns null, which lets a test
        // fail a load partway. A negative budget is never counted down, so it sets no limit.
        if (m_factory.createBudget == 0)
            return nullptr;
        if (m_factory.createBudget > 0)
            --m_factory.createBudget;
        return new TestObject(m_kind);
    }
    void setupDefaultValues(IBKJsonForwardCompatible*, const std::string& version) override
    {
        // Only the request is logged. The object keeps its member initialisers, such as 0.5 for
        // ratio.
        m_factory.log.push_back("default " + m_kind + " " + version);
    }

    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                     const std::string& version) override
    {
        m_factory.log.push_back("load " + m_kind + " " + version);
        auto* target = dynamic_cast<TestObject*>(object);
        auto* collection = new BKPropertyHandlerCollection;
        for (const Property& property : propertiesOf(m_kind))
            if (version == property.version && (m_factory.isNewer() || !property.newerOnly))
            {
                auto read = property.read;
                // Built now, while the handler is at hand, because the callback does not capture
                // it. For the count of an item the entry is "read Item Count".
                std::string entry = "read " + m_kind + " " + property.key;
                TestFactory* factory = &m_factory;
                collection->addLoadPropertyHandler(property.key,
                                                   [target, read, entry, factory](IBLJsonValue* v)
                                                   {
                                                       // Logged before the read, so the log shows the order
                                                       // in which the callbacks ran.
                                                       factory->log.push_back(entry);
                                                       read(v, *target);
                                                       return true;
                                                   });
            }
        // The same condition as in the save handler, so both directions offer resources for the
        // same block.
        if (m_kind == "Root" && version == "1.0" && !m_factory.resources.empty())
        {
            TestFactory* factory = &m_factory;
            collection->setResourceFilesCallback([factory] { return factory->resources; });
        }
        return collection;
    }

    IBPJsonForwardCompatibleLoadHandler* createChildObjectLoadHandler(const std::string& typeID) override
    {
        // Null marks a kind this factory does not know: "Gadget" has type 0 in an older factory
        // and type 3 in a newer one.
        if (m_factory.typeOf(typeID) == 0)
            return nullptr;
        return new TestLoadHandler(m_factory, m_context, typeID);
    }

    // Adopts the children sorted by UUID, whatever order the engine lists them in.
    void onDone(IBKJsonForwardCompatible* object, const BHJsonForwardCompatibleChildren& children) override
    {
        m_factory.log.push_back("done " + m_kind);
        auto* parent = dynamic_cast<TestObject*>(object);
        std::vector<TestObject*> adopted;
        for (const auto& [typeID, child] : children)
            adopted.push_back(static_cast<TestObject*>(child));
        // UUIDs compare as text. Children with equal UUIDs may come out in either order, as
        // std::sort is not stable.
        std::sort(adopted.begin(), adopted.end(),
                  [](TestObject* a, TestObject* b) { return a->getObjectUUID() < b->getObjectUUID(); });
        // Ownership of each raw child passes to the parent here. Children the parent already had
        // are kept, in front of the new ones.
        for (TestObject* child : adopted)
            parent->children.emplace_back(child);
    }
    void onRootDone(IBKJsonForwardCompatible*, const BHJsonForwardCompatibleChildren&) override
    {
        m_factory.log.push_back("root done " + m_kind);
    }

private:
    TestFactory& m_factory;
    STJsonForwardCompatibleContext* m_context;
    std::string m_kind;
    std::string m_schema;
};
} // namespace

// Zero means unknown. The other numbers must agree with the positions in kindOf.
int TestFactory::typeOf(const std::string& kind) const
{
    if (kind == "Root")
        return 1;
    if (kind == "Item")
        return 2;
    return kind == "Gadget" && m_newer ? 3 : 0;
}

std::string TestFactory::kindOf(int type)
{
    static const char* kinds[] = {"", "Root", "Item", "Gadget"};
    // The range is checked before the table is indexed; numbers outside 1 to 3 give an empty text,
    // which both create methods take as a refusal.
    return type >= 1 && type <= 3 ? kinds[type] : "";
}

// Builds a JSON array: the meta object, then one object per block version. Keys and versions here
// mirror the tables in propertiesOf, so a property added in one place needs its counterpart in the
// other.
std::string TestFactory::schemaOf(const std::string& kind) const
{
    if (kind == "Root")
        return std::string("[") + kMeta +
               R"(, {"_VERSION_": "1.0", "Name": "", "Count": 0, "Flag": true, "Ratio": "_REUSE_TEMPLATE_Double",
                     "Tags": [""], "_INTERNAL_": {"_TYPE_DEFINITION_": {}}},
                    {"_VERSION_": "1.1", "Size": "_REUSE_TEMPLATE_Size"}])";
    if (kind == "Gadget")
        return std::string("[") + kMeta + R"(, {"_VERSION_": "1.0", "Name": ""}])";
    // Adds what the item table marks as newerOnly: "Colour" inside block "1.0" and the whole block
    // "1.2".
    if (m_newer)
        return std::string("[") + kMeta +
               R"(, {"_VERSION_": "1.0", "Name": "", "Count": 0, "Colour": ""}, {"_VERSION_": "1.2", "Weight": 0}])";
    return std::string("[") + kMeta + R"(, {"_VERSION_": "1.0", "Name": "", "Count": 0}])";
}

void TestFactory::noteHeldUUIDs(const STJsonForwardCompatibleContext* context)
{
    // Cleared first so that the list describes the latest request only. Hits keep the order of
    // probedUUIDs.
    lastHeldUUIDs.clear();
    for (const std::string& uuid : probedUUIDs)
        if (BH::JsonForwardCompatible::isUUIDOfLoadedDocument(context, uuid))
            lastHeldUUIDs.push_back(uuid);
}

IBPJsonForwardCompatibleSaveHandler* TestFactory::createSaveHandler(int type,
                                                                    STJsonForwardCompatibleContext* context,
                                                                    IBKJsonForwardCompatible* object)
{
    // Recorded before the type is checked, so a refused request leaves its trace too.
    lastUserData = BH::JsonForwardCompatible::obtainContextUserData(context);
    lastWasLoad = BH::JsonForwardCompatible::isLoadContext(context);
    noteHeldUUIDs(context);
    if (kindOf(type).empty())
        return nullptr;
    return new TestSaveHandler(*this, context, dynamic_cast<TestObject*>(object));
}

// The object parameter is unnamed because it is not used; an existing root reaches the handler
// through existingRoot.
IBPJsonForwardCompatibleLoadHandler*
TestFactory::createLoadHandler(int type, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible*)
{
    lastUserData = BH::JsonForwardCompatible::obtainContextUserData(context);
    lastWasLoad = BH::JsonForwardCompatible::isLoadContext(context);
    noteHeldUUIDs(context);
    if (kindOf(type).empty())
        return nullptr;
    return new TestLoadHandler(*this, context, kindOf(type));
}

std::string save(TestFactory& factory, const std::vector<TestObject*>& roots)
{
    std::vector<BH::JsonForwardCompatible::SaveRoot> list;
    for (TestObject* root : roots)
        list.push_back({factory.typeOf(root->kind), root});
    std::string text;
    std::string error;
    // EXPECT lets the function go on and return its text after a refusal; the ASSERT macros cannot
    // be used in a function that returns a value.
    EXPECT_TRUE(BH::JsonForwardCompatible::saveDocument(&factory, list, text, &error)) << error;
    return text;
}

bool load(TestFactory& factory, const std::string& text, std::vector<std::unique_ptr<TestObject>>& roots,
          std::string* error)
{
    std::vector<BH::JsonForwardCompatible::LoadedRoot> loaded;
    bool ok = BH::JsonForwardCompatible::loadDocument(
        &factory, text, [&factory](const std::string& kind) { return factory.typeOf(kind); }, loaded, error);
    // Only roots the load created become owned. One loaded into existingRoot still belongs to the
    // test, and wrapping it here would delete it twice. The loop runs whatever ok says, and adds
    // to roots without clearing it.
    for (const auto& root : loaded)
        if (root.created)
            roots.emplace_back(static_cast<TestObject*>(root.object));
    return ok;
}
} // namespace bhtest
