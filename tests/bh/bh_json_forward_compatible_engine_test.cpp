/*
 * Tests saving object trees as versioned JSON and loading them back, including data from a newer
 * program that has to survive an older one. Most cases save the tree from makeRoot, change the
 * text through BLJson, load it and compare the objects, the handler log and the text of a second
 * save. A TestFactory made with true plays the newer program, a plain one the older.
 * TestObject::s_alive reveals objects that a failed load did not free.
 */
#include "bh/bh_json_forward_compatible_engine.h"

#include "bh_json_forward_compatible_test_handlers.h"

#include "bh/bh_json.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

using bhtest::TestFactory;
using bhtest::TestObject;
namespace FC = BH::JsonForwardCompatible;

namespace
{
// The values here are repeated in the expected texts and edits below: Root fills the blocks "1.0"
// and "1.1", and the children A, B and C have the UUIDs u1 to u3 and the counts 1 to 3. Changing
// one means changing those expectations too.
std::unique_ptr<TestObject> makeRoot()
{
    auto root = std::make_unique<TestObject>("Root");
    root->setObjectUUID("root-1");
    root->name = "Workspace";
    root->count = 7;
    root->flag = true;
    root->ratio = 0.35;
    root->tags = {"b", "a"};
    root->width = 842;
    root->height = 595;
    root->addChild("Item", "u1", "A")->count = 1;
    root->addChild("Item", "u2", "B")->count = 2;
    root->addChild("Item", "u3", "C")->count = 3;
    return root;
}

std::vector<std::string> childNames(const TestObject& object)
{
    std::vector<std::string> names;
    for (const auto& child : object.children)
        names.push_back(child->name);
    return names;
}

// Gives the names in stored order, which is what the order checks rely on. A null value yields an
// empty list, so a missing member shows up as a failed comparison and not as a crash.
std::vector<std::string> memberNames(const IBLJsonValue* value)
{
    std::vector<std::string> names;
    for (size_t i = 0; value && i < value->getSize(); ++i)
        names.emplace_back(value->getMemberName(i));
    return names;
}

// The result points into the document, which must stay alive while it is used.
const IBLJsonValue* firstRoot(const BLJson& document)
{
    return document.findMember("Roots")->getElement(0);
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed before the function returns. Binary mode keeps line-end bytes in the test
    // picture unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder per test, removed afterwards.
struct TempFolder
{
    TempFolder()
    {
        path = std::filesystem::temp_directory_path() /
               ("bh_fc_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left under the same name, so that old
        // files cannot satisfy a check.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};
} // namespace

TEST(BKPropertyHandlerCollection, FirstRegistrationWinsAndMissingNamesAreEmpty)
{
    BKPropertyHandlerCollection collection;
    std::string written;
    // Writers and readers are registered separately under the same name. The second registration
    // of each would give a different result, "second" or false, so the checks below show which one
    // was kept.
    collection.addSavePropertyHandler("Name", [&](IBLJsonValue*) { written = "first"; });
    collection.addSavePropertyHandler("Name", [&](IBLJsonValue*) { written = "second"; });
    collection.addLoadPropertyHandler("Name", [](IBLJsonValue*) { return true; });
    collection.addLoadPropertyHandler("Name", [](IBLJsonValue*) { return false; });

    collection.obtainSavePropertyHandler("Name")(nullptr);
    EXPECT_EQ(written, "first");
    EXPECT_TRUE(collection.obtainLoadPropertyHandler("Name")(nullptr));
    // Names are compared with their letter case, so "name" does not find "Name". A lookup that
    // finds nothing returns an empty function, which tests as false.
    EXPECT_FALSE(collection.obtainSavePropertyHandler("name"));
    EXPECT_FALSE(collection.obtainLoadPropertyHandler("Other"));
    EXPECT_FALSE(collection.getBeginCallback());
    EXPECT_FALSE(collection.getEndCallback());
    EXPECT_FALSE(collection.getResourceFilesCallback());
}

// The first names live in the collection itself, the rest in a list of their own: each name keeps its own
// writer and reader wherever it lives, and a repeat keeps the first one there too.
TEST(BKPropertyHandlerCollection, ManyNamesKeepTheirOwnHandlers)
{
    BKPropertyHandlerCollection collection;
    std::vector<std::string> written;
    constexpr int kNames = 20;
    for (int i = 0; i < kNames; ++i)
    {
        // The pattern repeats every six names: 0 has a reader only, 1 a writer only, 2 both, 3
        // neither, 4 both and 5 a writer only. The name with neither must give two empty handlers.
        const std::string name = "Property" + std::to_string(i);
        // Every third name has a reader only, every other a writer, some both.
        if (i % 3 != 0)
            collection.addSavePropertyHandler(name, [&written, i](IBLJsonValue*) { written.push_back(std::to_string(i)); });
        if (i % 2 == 0)
            collection.addLoadPropertyHandler(name, [i](IBLJsonValue*) { return i % 4 == 0; });
    }
    // Property19 already has a writer, because 19 % 3 is 1, and Property18 a reader that returns
    // false, because 18 % 4 is 2. If a repeat replaced the first handler, the loop below would see
    // "repeat" or true.
    collection.addSavePropertyHandler("Property19", [&written](IBLJsonValue*) { written.push_back("repeat"); });
    collection.addLoadPropertyHandler("Property18", [](IBLJsonValue*) { return true; });
    for (int i = 0; i < kNames; ++i)
    {
        SCOPED_TRACE(i);
        const std::string name = "Property" + std::to_string(i);
        const auto& writer = collection.obtainSavePropertyHandler(name);
        EXPECT_EQ(static_cast<bool>(writer), i % 3 != 0);
        if (writer)
        {
            // Clearing first makes the comparison show exactly what this one writer adds; a
            // handler stored under the wrong index would leave another number.
            written.clear();
            writer(nullptr);
            EXPECT_EQ(written, std::vector<std::string>{std::to_string(i)});
        }
        const auto& reader = collection.obtainLoadPropertyHandler(name);
        ASSERT_EQ(static_cast<bool>(reader), i % 2 == 0);
        if (reader)
        {
            EXPECT_EQ(reader(nullptr), i % 4 == 0);
        }
    }
    // An empty first registration still counts as the first.
    collection.addSavePropertyHandler("Empty", BKPropertyHandlerCollection::SaveHandler());
    // An empty function was registered before this one, so the lookup must stay empty even though
    // a usable writer follows.
    collection.addSavePropertyHandler("Empty", [](IBLJsonValue*) {});
    EXPECT_FALSE(collection.obtainSavePropertyHandler("Empty"));
    // A reader of a name that has only an (empty) writer so far is the name's first reader.
    collection.addLoadPropertyHandler("Empty", BKPropertyHandlerCollection::LoadHandler());
    collection.addLoadPropertyHandler("Empty", [](IBLJsonValue*) { return true; });
    EXPECT_FALSE(collection.obtainLoadPropertyHandler("Empty"));
    // Property1 has a writer but no reader (1 % 2 is not 0), so this reader is accepted although
    // the name is already known.
    collection.addLoadPropertyHandler("Property1", [](IBLJsonValue*) { return true; });
    ASSERT_TRUE(collection.obtainLoadPropertyHandler("Property1"));
    EXPECT_TRUE(collection.obtainLoadPropertyHandler("Property1")(nullptr));
    // "Property" is the beginning of every numbered name, and a prefix must not count as a match.
    EXPECT_FALSE(collection.obtainLoadPropertyHandler("Property"));
}

// Names of every length find their own handlers, whether the entry holds the text or an allocation does;
// a name that differs in its last byte only, or by one byte in length, finds none.
TEST(BKPropertyHandlerCollection, NamesOfAnyLengthFindOnlyTheirOwnHandlers)
{
    // The lengths 21, 22 and 23 differ by a single byte, and the two names of length 22 differ
    // only in their letter. Length 40 is the long case, and the empty name is valid too.
    const std::vector<std::string> names = {"", "A", std::string(21, 'n'), std::string(22, 'n'),
                                            std::string(23, 'n'), std::string(40, 'n'), std::string(22, 'm')};
    BKPropertyHandlerCollection collection;
    // Each reader recognises one made-up pointer value, its index plus one, which is compared and
    // never dereferenced. Adding one keeps the first value from being null.
    for (size_t i = 0; i < names.size(); ++i)
        collection.addLoadPropertyHandler(names[i], [i](IBLJsonValue* value)
                                          { return value == reinterpret_cast<IBLJsonValue*>(i + 1); });
    for (size_t i = 0; i < names.size(); ++i)
    {
        SCOPED_TRACE(names[i].size());
        const auto& reader = collection.obtainLoadPropertyHandler(names[i]);
        ASSERT_TRUE(reader);
        EXPECT_TRUE(reader(reinterpret_cast<IBLJsonValue*>(i + 1)));
        // An empty name has no last byte to change, and back() on it would be undefined.
        if (names[i].empty())
            continue;
        std::string other = names[i];
        other.back() = 'x';
        EXPECT_FALSE(collection.obtainLoadPropertyHandler(other));
        EXPECT_FALSE(collection.obtainSavePropertyHandler(names[i]));
    }
    // One byte shorter and one byte longer than the registered name of 40.
    EXPECT_FALSE(collection.obtainLoadPropertyHandler(std::string(39, 'n')));
    EXPECT_FALSE(collection.obtainLoadPropertyHandler(std::string(41, 'n')));
}

TEST(BHJsonForwardCompatibleEngine, SavesRecordsInSchemaOrderWithTheMetaBlock)
{
    TestFactory factory;
    auto root = makeRoot();
    BLJson document(bhtest::save(factory, {root.get()}));
    ASSERT_FALSE(document.hasParseError());

    // Member order is part of the format: the later tests compare whole documents as text, so a
    // member written in another place would break them.
    EXPECT_EQ(memberNames(&document),
              (std::vector<std::string>{"Format", "FormatVersion", "Roots", "Resources"}));
    EXPECT_EQ(document.getString("Format", ""), "BHJsonForwardCompatible");
    EXPECT_EQ(document.getInt("FormatVersion", 0), 1);
    const IBLJsonValue* record = firstRoot(document);
    EXPECT_EQ(memberNames(record),
              (std::vector<std::string>{"TypeID", "UUID", "Meta", "1.0", "1.1", "Children"}));
    EXPECT_EQ(record->getString("TypeID", ""), "Root");
    EXPECT_EQ(record->getString("UUID", ""), "root-1");
    // "_VERSION_" names the oldest version a reader must know and "ObjectVersion" the newest one
    // written. Root has blocks for 1.0 and 1.1, so the two differ here, while the Item record
    // further down has 1.0 in both.
    EXPECT_EQ(record->findMember("Meta")->toString(),
              R"({"_META_":true,"_VERSION_":"1.0","ObjectVersion":"1.1","ObjectName":"Workspace",)"
              R"("ObjectTypeID":"Root","ObjectTypeDisplayName":"Root object","ResourceUUIDs":[],)"
              R"("ChildObjectUUIDs":["u1","u2","u3"]})");
    EXPECT_EQ(record->findMember("1.0")->toString(),
              R"({"Name":"Workspace","Count":7,"Flag":true,"Ratio":0.35,"Tags":["b","a"]})");
    EXPECT_EQ(record->findMember("1.1")->toString(), R"({"Size":{"Width":842,"Height":595}})");
    const IBLJsonValue* children = record->findMember("Children");
    // An assertion that stops the test, because the next lines index into the array.
    ASSERT_EQ(children->getSize(), 3u);
    EXPECT_EQ(children->getElement(1)->toString(),
              R"({"TypeID":"Item","UUID":"u2","Meta":{"_META_":true,"_VERSION_":"1.0","ObjectVersion":"1.0",)"
              R"("ObjectName":"B","ObjectTypeID":"Item","ObjectTypeDisplayName":"Item object",)"
              R"("ResourceUUIDs":[],"ChildObjectUUIDs":[]},"1.0":{"Name":"B","Count":2},"Children":[]})");
    // Versions asked are exactly the schema's; children are done before their parent, the root last.
    EXPECT_EQ(factory.log,
              (std::vector<std::string>{"save Root 1.0", "save Root 1.1", "save Item 1.0", "saved Item",
                                        "save Item 1.0", "saved Item", "save Item 1.0", "saved Item",
                                        "saved Root", "root saved 4"}));
}

TEST(BHJsonForwardCompatibleEngine, SeveralRootsRoundTripIntoNewObjects)
{
    TestFactory factory;
    auto root = makeRoot();
    auto second = std::make_unique<TestObject>("Item");
    second->setObjectUUID("item-root");
    second->name = "Loose";
    std::string text = bhtest::save(factory, {root.get(), second.get()});

    // Drops the entries of the save, so that the positions checked below count from the first load
    // entry.
    factory.log.clear();
    std::vector<std::unique_ptr<TestObject>> loaded;
    std::string error;
    ASSERT_TRUE(bhtest::load(factory, text, loaded, &error)) << error;
    ASSERT_EQ(loaded.size(), 2u);
    const TestObject& copy = *loaded[0];
    EXPECT_EQ(copy.getObjectUUID(), "root-1");
    EXPECT_EQ(copy.getCompatibleState(), FC::Compatible);
    // Nothing in the document was unknown to the handlers, so nothing is kept for a later save.
    EXPECT_EQ(copy.getForwardCompatibleData(), "");
    EXPECT_EQ(copy.name, "Workspace");
    EXPECT_EQ(copy.count, 7);
    EXPECT_TRUE(copy.flag);
    EXPECT_EQ(copy.ratio, 0.35);
    EXPECT_EQ(copy.tags, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(copy.width, 842);
    EXPECT_EQ(copy.height, 595);
    EXPECT_EQ(childNames(copy), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(copy.children[2]->count, 3);
    EXPECT_EQ(loaded[1]->name, "Loose");
    // Readers follow the schema's key order; children finish before the parent's onDone.
    EXPECT_EQ(std::vector<std::string>(factory.log.begin(), factory.log.begin() + 9),
              (std::vector<std::string>{"load Root 1.0", "read Root Name", "read Root Count",
                                        "read Root Flag", "read Root Ratio", "read Root Tags",
                                        "load Root 1.1", "read Root Size", "load Item 1.0"}));
    // The first root is done, including its own "root done" call, before the second root's first
    // block is read. Roots are therefore loaded one after the other, not in parallel steps.
    EXPECT_EQ(std::vector<std::string>(factory.log.end() - 7, factory.log.end()),
              (std::vector<std::string>{"done Root", "root done Root", "load Item 1.0", "read Item Name",
                                        "read Item Count", "done Item", "root done Item"}));
    // Saving the loaded objects gives the same text.
    EXPECT_EQ(bhtest::save(factory, {loaded[0].get(), loaded[1].get()}), text);
}

// Each root's children are written out as they are saved, a few at a time from a small scratch tree:
// enough of them, with grandchildren and a root between, to reuse the scratch tree many times over.
TEST(BHJsonForwardCompatibleEngine, LargeDocumentsAreWrittenWholeAndInOrder)
{
    TestFactory factory;
    std::vector<std::unique_ptr<TestObject>> roots;
    std::vector<std::vector<std::string>> names;
    // Roots 0 and 2 get 1500 children each. With a filler of 120 characters in every child name,
    // the text is far larger than a small tree would need.
    for (int r = 0; r < 3; ++r)
    {
        roots.push_back(std::make_unique<TestObject>(r == 1 ? "Item" : "Root"));
        roots.back()->setObjectUUID("root-" + std::to_string(r));
        names.emplace_back();
        // The middle root is a leaf: its record sits between the others' streams of children.
        for (int i = 0; r != 1 && i < 1500; ++i)
        {
            // Zero-padded: loaded children come back in UUID order.
            char id[16];
            // Gives ids such as "0-0007" and "2-1499", six characters, which fit the buffer with
            // its terminator. Without the zeros "2-10" would sort before "2-9", and the loaded
            // order would differ from `names`.
            std::snprintf(id, sizeof id, "%d-%04d", r, i);
            names.back().push_back(std::string("child ") + id + std::string(120, 'x'));
            TestObject* child = roots.back()->addChild("Item", std::string("u") + id, names.back().back());
            child->count = i;
            // Children 7, 107 and so on up to 1407 get one grandchild, 15 for each large root, so
            // nested records turn up in the middle of the stream.
            if (i % 100 == 7)
                child->addChild("Item", std::string("g") + id, std::string("grandchild ") + id);
        }
    }
    const std::string text = bhtest::save(factory, {roots[0].get(), roots[1].get(), roots[2].get()});

    // The text is the one the whole tree gives.
    BLJson document(text);
    ASSERT_FALSE(document.hasParseError());
    // Parsing the text and writing it again gives the same bytes, so records written piece by
    // piece have the same separators and spacing as a document written in one go.
    EXPECT_EQ(document.toString(), text);
    const IBLJsonValue* list = document.findMember("Roots");
    ASSERT_EQ(list->getSize(), 3u);
    for (size_t r = 0; r < 3; ++r)
    {
        const IBLJsonValue* record = list->getElement(r);
        EXPECT_EQ(record->getString("UUID", ""), "root-" + std::to_string(r));
        const IBLJsonValue* children = record->findMember("Children");
        const IBLJsonValue* uuids = record->findMember("Meta")->findMember("ChildObjectUUIDs");
        // For the middle root the expected size is 0: its list must be there but empty.
        ASSERT_EQ(children->getSize(), names[r].size());
        ASSERT_EQ(uuids->getSize(), names[r].size());
        // The records and the UUID list in the meta block are compared by position, which would
        // uncover a child that was lost, doubled or moved.
        for (size_t i = 0; i < children->getSize(); ++i)
            EXPECT_EQ(children->getElement(i)->getString("UUID", ""), uuids->getElement(i)->asString());
    }
    EXPECT_EQ(memberNames(&document),
              (std::vector<std::string>{"Format", "FormatVersion", "Roots", "Resources"}));

    std::vector<std::unique_ptr<TestObject>> loaded;
    std::string error;
    ASSERT_TRUE(bhtest::load(factory, text, loaded, &error)) << error;
    ASSERT_EQ(loaded.size(), 3u);
    for (size_t r = 0; r < 3; ++r)
        EXPECT_EQ(childNames(*loaded[r]), names[r]);
    EXPECT_EQ(loaded[2]->children[1499]->count, 1499);
    // 1407 % 100 is 7, so this is the last child that was given a grandchild.
    EXPECT_EQ(childNames(*loaded[2]->children[1407]), (std::vector<std::string>{"grandchild 2-1407"}));
    EXPECT_EQ(bhtest::save(factory, {loaded[0].get(), loaded[1].get(), loaded[2].get()}), text);
}

// Children are built in a scratch tree emptied every so often while the keys they share stay: keys too
// long or too many to share go with each emptying, kept keys are read from a new parse per child (often at
// the address the last one had), and every key must still name its own member.
TEST(BHJsonForwardCompatibleEngine, KeysOfManyChildrenSurviveTheirScratchTreeBeingEmptied)
{
    // With 3000 children and two distinct keys for each, there are 6000 different keys, next to
    // one key of 60 characters that all the children have in common.
    TestFactory factory;
    TestObject root("Root");
    root.setObjectUUID("root");
    const std::string longKey(60, 'k');
    const int children = 3000;
    for (int i = 0; i < children; ++i)
    {
        // The kept data is in the form a load would leave behind. For child 5 it puts the long key
        // with the value 5, "a5" with "v5" and "b5" with [5] into block "1.0".
        const std::string id = std::to_string(i);
        TestObject* child = root.addChild("Item", "u" + id, "child " + id + std::string(100, 'x'));
        // Two keys of its own per child: thousands of keys in all, more than are shared.
        child->setForwardCompatibleData(R"({"Keys":{"1.0":{")" + longKey + R"(":)" + id + R"(,"a)" + id +
                                        R"(":"v)" + id + R"(","b)" + id + R"(":[)" + id + "]}}}");
    }
    const std::string text = bhtest::save(factory, {&root});

    BLJson document(text);
    ASSERT_FALSE(document.hasParseError());
    EXPECT_EQ(document.toString(), text);
    const IBLJsonValue* list = firstRoot(document)->findMember("Children");
    ASSERT_EQ(list->getSize(), size_t(children));
    for (int i = 0; i < children; ++i)
    {
        const std::string id = std::to_string(i);
        const IBLJsonValue* block = list->getElement(size_t(i))->findMember("1.0");
        ASSERT_NE(block, nullptr);
        // The handler's own keys come first and the kept keys follow in their stored order. A key
        // whose text was overwritten or freed would show up here under a wrong name.
        ASSERT_EQ(memberNames(block), (std::vector<std::string>{"Name", "Count", longKey, "a" + id, "b" + id}))
            << "child " << i;
        // The values carry the child's number as well, so a right name paired with another child's
        // value is also found.
        EXPECT_EQ(block->getInt(longKey, -1), i);
        EXPECT_EQ(block->getString("a" + id, ""), "v" + id);
        EXPECT_EQ(block->findMember("b" + id)->toString(), "[" + id + "]");
    }
    // A second save from the same objects writes the same bytes.
    EXPECT_EQ(bhtest::save(factory, {&root}), text);
}

TEST(BHJsonForwardCompatibleEngine, ExistingObjectIsLoadedIntoAndNotHandedOver)
{
    TestFactory factory;
    auto root = makeRoot();
    std::string text = bhtest::save(factory, {root.get()});
    TestObject target("Root");
    // The factory now offers this object for the root record, and the engine fills it instead of
    // making a new one.
    factory.existingRoot = &target;
    // loadDocument is called directly because the target lives on the stack: a list of unique_ptr,
    // as bhtest::load fills, would delete it.
    std::vector<FC::LoadedRoot> loaded;
    ASSERT_TRUE(FC::loadDocument(
        &factory, text, [&](const std::string& k) { return factory.typeOf(k); }, loaded));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].object, &target);
    // `created` tells the caller whether it has to take ownership. False means the object already
    // belongs to someone else.
    EXPECT_FALSE(loaded[0].created);
    EXPECT_EQ(loaded[0].typeID, "Root");
    // The number is what the callback returns for "Root", the same type under which the other
    // tests save it.
    EXPECT_EQ(loaded[0].handlerType, 1);
    EXPECT_EQ(target.name, "Workspace");
    EXPECT_EQ(childNames(target), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(BHJsonForwardCompatibleEngine, ContextCarriesTheRunsUserDataAndKind)
{
    TestFactory factory;
    auto root = makeRoot();
    // Only the addresses of the two integers matter. Save and load get different ones, so a
    // pointer left over from the save would be noticed in the load.
    int marker = 0;
    std::string text;
    ASSERT_TRUE(FC::saveDocument(&factory, {{1, root.get()}}, text, nullptr, &marker));
    EXPECT_EQ(factory.lastUserData, &marker);
    EXPECT_FALSE(factory.lastWasLoad);
    std::vector<FC::LoadedRoot> loaded;
    int other = 0;
    ASSERT_TRUE(FC::loadDocument(
        &factory, text, [&](const std::string& k) { return factory.typeOf(k); }, loaded, nullptr, &other));
    // A root the load has created is handed over as a raw pointer, and the caller has to free it.
    std::unique_ptr<IBKJsonForwardCompatible> owner(loaded[0].object);
    EXPECT_EQ(factory.lastUserData, &other);
    EXPECT_TRUE(factory.lastWasLoad);
    // Asking without a context is allowed and gives null.
    EXPECT_EQ(FC::obtainContextUserData(nullptr), nullptr);
}

// A load tells its handlers every UUID the document holds, those of records kept for a kind without a
// handler and of their children too (an object given a UUID anew must take none of them); a save, nothing.
TEST(BHJsonForwardCompatibleEngine, LoadContextKnowsEveryUUIDOfTheDocument)
{
    TestFactory newer(true);
    auto root = makeRoot();
    root->addChild("Gadget", "u4", "G")->addChild("Item", "u5", "inside the gadget");
    const std::string text = bhtest::save(newer, {root.get()});

    TestFactory older;
    // "u6" and "u" are not in the document, and "u" is the beginning of UUIDs that are, so the
    // answer has to depend on the whole UUID. The other four cover the root, a known child, a kept
    // record and the child inside it.
    older.probedUUIDs = {"root-1", "u2", "u4", "u5", "u6", "u"};
    std::vector<std::unique_ptr<TestObject>> loaded;
    ASSERT_TRUE(bhtest::load(older, text, loaded));
    // The gadget has become no object here, and yet its UUID and that of its child must be
    // reported as held.
    ASSERT_EQ(childNames(*loaded[0]), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(older.lastHeldUUIDs, (std::vector<std::string>{"root-1", "u2", "u4", "u5"}));

    // Saving runs the same probes, but there is no loaded document to answer for, so the list ends
    // up empty.
    bhtest::save(older, {loaded[0].get()});
    EXPECT_TRUE(older.lastHeldUUIDs.empty());
    EXPECT_FALSE(FC::isUUIDOfLoadedDocument(nullptr, "u1"));
}

// A newer program writes an extra key, an extra block and a kind this version lacks; this version loads,
// saves, and the newer program gets everything back.
TEST(BHJsonForwardCompatibleEngine, NewerDataIsKeptAndWrittenBack)
{
    // Only this factory knows the Gadget kind and the colour and weight of an Item; the older one
    // below has no handlers for them.
    TestFactory newer(true);
    auto root = makeRoot();
    root->children[0]->colour = "red";
    root->children[0]->weight = 12;
    TestObject* gadget = root->addChild("Gadget", "u4", "G");
    gadget->addChild("Item", "u5", "inside the gadget");
    std::string newerText = bhtest::save(newer, {root.get()});

    TestFactory older;
    std::vector<std::unique_ptr<TestObject>> loaded;
    ASSERT_TRUE(bhtest::load(older, newerText, loaded));
    TestObject& copy = *loaded[0];
    ASSERT_EQ(childNames(copy), (std::vector<std::string>{"A", "B", "C"}));
    // Partially compatible means that everything this version knows was read and the rest was
    // kept. The unknown key "Colour" is filed under its block and the unknown block "1.2" as a
    // whole, so each can go back to its place.
    EXPECT_EQ(copy.children[0]->getCompatibleState(), FC::PartiallyCompatible);
    EXPECT_EQ(copy.children[0]->colour, "");
    EXPECT_EQ(
        copy.children[0]->getForwardCompatibleData(),
        R"({"Meta":{"ObjectVersion":"1.2"},"Keys":{"1.0":{"Colour":"red"}},"Blocks":{"1.2":{"Weight":12}}})");
    // This child had no colour or weight set, but its record still carries parts this version does
    // not know.
    EXPECT_EQ(copy.children[1]->getCompatibleState(), FC::PartiallyCompatible);
    // The gadget's record waits in its parent; keeping a child record leaves the parent compatible.
    EXPECT_EQ(copy.getCompatibleState(), FC::Compatible);
    // The function reports a record kept in place of the object itself. Here the parent merely
    // holds a child's record, so the answer is empty.
    EXPECT_EQ(bhJsonForwardCompatibleKeptRecordTypeID(&copy), "");

    copy.children[0]->count = 100; // this version's own change survives as well
    std::string olderText = bhtest::save(older, {&copy});
    BLJson before(newerText);
    BLJson after(olderText);
    // The kept record follows the three children this version knows, which is where it stood
    // before, and its text must be unchanged.
    const IBLJsonValue* keptGadget = firstRoot(after)->findMember("Children")->getElement(3);
    EXPECT_EQ(keptGadget->toString(), firstRoot(before)->findMember("Children")->getElement(3)->toString());
    EXPECT_EQ(firstRoot(after)->findMember("Meta")->findMember("ChildObjectUUIDs")->toString(),
              R"(["u1","u2","u3","u4"])");

    std::vector<std::unique_ptr<TestObject>> back;
    ASSERT_TRUE(bhtest::load(newer, olderText, back));
    ASSERT_EQ(childNames(*back[0]), (std::vector<std::string>{"A", "B", "C", "G"}));
    EXPECT_EQ(back[0]->children[0]->colour, "red");
    EXPECT_EQ(back[0]->children[0]->weight, 12);
    EXPECT_EQ(back[0]->children[0]->count, 100);
    // The state depends on who reads: for the newer program nothing in the same data is unknown.
    EXPECT_EQ(back[0]->children[0]->getCompatibleState(), FC::Compatible);
    EXPECT_EQ(childNames(*back[0]->children[3]), (std::vector<std::string>{"inside the gadget"}));
}

// Records are found from the document's own structure, whatever comes before them: a kept record with
// children of its own between two known siblings, a second root after a deep first one, and members in
// an order this library does not write.
TEST(BHJsonForwardCompatibleEngine, RecordsLoadWhateverPrecedesThemAndHowTheirMembersAreOrdered)
{
    TestFactory newer(true);
    auto root = makeRoot();
    TestObject* gadget = root->addChild("Gadget", "u4", "G");
    // The kept record holds two further levels. Whoever finds the next sibling has to step over
    // all of u4 to reach u7.
    gadget->addChild("Item", "u5", "inside the gadget")->addChild("Item", "u6", "deeper");
    root->addChild("Item", "u7", "after the gadget")->count = 70;
    auto second = std::make_unique<TestObject>("Item");
    second->setObjectUUID("item-root");
    second->name = "Loose";
    second->count = 9;
    std::string text = bhtest::save(newer, {root.get(), second.get()});

    TestFactory older;
    std::vector<std::unique_ptr<TestObject>> loaded;
    ASSERT_TRUE(bhtest::load(older, text, loaded));
    ASSERT_EQ(loaded.size(), 2u);
    ASSERT_EQ(childNames(*loaded[0]), (std::vector<std::string>{"A", "B", "C", "after the gadget"}));
    // A wrong start position after the kept record would give this child another record's UUID or
    // count.
    EXPECT_EQ(loaded[0]->children[3]->getObjectUUID(), "u7");
    EXPECT_EQ(loaded[0]->children[3]->count, 70);
    EXPECT_EQ(loaded[1]->getObjectUUID(), "item-root");
    EXPECT_EQ(loaded[1]->name, "Loose");
    EXPECT_EQ(loaded[1]->count, 9);

    // The same root with its members reversed (children first, the newer block before the older, the
    // engine's keys last) loads the same values and saves back to the ordered text.
    TestFactory factory;
    auto plain = makeRoot();
    const std::string ordered = bhtest::save(factory, {plain.get()});
    BLJson source(ordered);
    const IBLJsonValue* record = firstRoot(source);
    BLJson reversed;
    // "Resources" is left out on purpose of the copy: the load below succeeds without it, and the
    // save at the end writes it again.
    reversed.obtainMember("Format")->copyFrom(*source.findMember("Format"));
    reversed.obtainMember("FormatVersion")->copyFrom(*source.findMember("FormatVersion"));
    IBLJsonValue* copy = reversed.obtainMember("Roots")->appendElement();
    ASSERT_EQ(memberNames(record),
              (std::vector<std::string>{"TypeID", "UUID", "Meta", "1.0", "1.1", "Children"}));
    // Counts down from 5 to 0. The test comes before the decrement, so the unsigned index is never
    // used after it wraps. "Children" is copied first and "TypeID" last.
    for (size_t i = record->getSize(); i-- > 0;)
        copy->obtainMember(record->getMemberName(i))->copyFrom(*record->getMemberValue(i));
    std::vector<std::unique_ptr<TestObject>> back;
    ASSERT_TRUE(bhtest::load(factory, reversed.toString(), back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->getObjectUUID(), "root-1");
    // Another member order is not treated as unknown data, so nothing is kept and the state stays
    // compatible.
    EXPECT_EQ(back[0]->getCompatibleState(), FC::Compatible);
    EXPECT_EQ(back[0]->count, 7);
    EXPECT_EQ(back[0]->width, 842);
    EXPECT_EQ(back[0]->height, 595);
    EXPECT_EQ(childNames(*back[0]), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(bhtest::save(factory, {back[0].get()}), ordered);
}

TEST(BHJsonForwardCompatibleEngine, KeptRecordMovesToThePlaceholderThatStandsForIt)
{
    TestFactory newer(true);
    auto root = makeRoot();
    root->addChild("Gadget", "u4", "G");
    root->addChild("Gadget", "u5", "nobody stands for me");
    std::string newerText = bhtest::save(newer, {root.get()});

    TestFactory older;
    std::vector<std::unique_ptr<TestObject>> loaded;
    ASSERT_TRUE(bhtest::load(older, newerText, loaded));
    TestObject& copy = *loaded[0];
    auto placeholder = std::make_unique<TestObject>("Item");
    placeholder->setObjectUUID("u4");
    TestObject* target = placeholder.get();
    std::vector<std::string> asked;
    // The callback notes each UUID it is asked for and returns null for u5, which means that no
    // object takes that record.
    auto targetOf = [&](const std::string& uuid) -> IBKJsonForwardCompatible*
    {
        asked.push_back(uuid);
        return uuid == "u4" ? target : nullptr;
    };
    // The result counts the records that found a target, 1 out of the 2 asked for.
    EXPECT_EQ(bhJsonForwardCompatibleDistributeKeptRecords(&copy, targetOf), 1u);
    EXPECT_EQ(asked, (std::vector<std::string>{"u4", "u5"}));
    // The record no placeholder took is gone with the parent's kept data.
    EXPECT_EQ(copy.getForwardCompatibleData(), "");
    EXPECT_EQ(bhJsonForwardCompatibleKeptRecordTypeID(placeholder.get()), "Gadget");
    // A second call has nothing left to hand out, so it returns 0.
    EXPECT_EQ(bhJsonForwardCompatibleDistributeKeptRecords(&copy, targetOf), 0u);

    // Placed first this time: the record is written in the placeholder's place, no handler asked for it.
    copy.children.insert(copy.children.begin(), std::move(placeholder));
    BLJson after(bhtest::save(older, {&copy}));
    BLJson before(newerText);
    const IBLJsonValue* children = firstRoot(after)->findMember("Children");
    // The placeholder and A, B and C make four; the record of u5 was dropped and must not come
    // back.
    ASSERT_EQ(children->getSize(), 4u);
    // The record was the fourth child in the newer document and is now the first, because it
    // follows its placeholder's position. Its text is the same in both places.
    EXPECT_EQ(children->getElement(0)->toString(),
              firstRoot(before)->findMember("Children")->getElement(3)->toString());
}

TEST(BHJsonForwardCompatibleEngine, NewerRequiredVersionMakesTheObjectIncompatible)
{
    TestFactory factory;
    auto root = makeRoot();
    BLJson document(bhtest::save(factory, {root.get()}));
    IBLJsonValue* item = document.findMember("Roots")->getElement(0)->findMember("Children")->getElement(0);
    // The first child now demands version 2.0, which this factory does not know, while the second
    // demands 0.9, older than its oldest. Only the first may be marked incompatible.
    item->findMember("Meta")->setString("_VERSION_", "2.0");
    item->findMember("Meta")->setString("ObjectVersion", "2.0");
    item->setObject("2.0")->setInt("Depth", 3);
    document.findMember("Roots")
        ->getElement(0)
        ->findMember("Children")
        ->getElement(1)
        ->findMember("Meta")
        ->setString("_VERSION_", "0.9");

    std::vector<std::unique_ptr<TestObject>> loaded;
    ASSERT_TRUE(bhtest::load(factory, document.toString(), loaded));
    EXPECT_EQ(loaded[0]->children[0]->getCompatibleState(), FC::Incompatible);
    // Incompatible does not mean unread: the blocks this version knows are still loaded into the
    // object.
    EXPECT_EQ(loaded[0]->children[0]->name, "A");
    // An older required version than this handler's oldest is no reason to refuse the object.
    EXPECT_EQ(loaded[0]->children[1]->getCompatibleState(), FC::Compatible);

    BLJson again(bhtest::save(factory, {loaded[0].get()}));
    const IBLJsonValue* written = firstRoot(again)->findMember("Children")->getElement(0);
    // A save must not lower the demand to this version's own 1.0. Otherwise an old program would
    // take the record for one it fully understands, although block "2.0" is still in it.
    EXPECT_EQ(written->findMember("Meta")->getString("_VERSION_", ""), "2.0");
    EXPECT_EQ(written->findMember("Meta")->getString("ObjectVersion", ""), "2.0");
    EXPECT_EQ(written->findMember("2.0")->toString(), R"({"Depth":3})");
}

TEST(BHJsonForwardCompatibleEngine, ValuesOfAnotherKindReachNoReader)
{
    struct Row
    {
        const char* label;
        const char* key;
        const char* stored;
    };
    // `stored` is JSON text and not a plain value, so R"("seven")" is a string while 7.5 is a
    // number.
    const Row rows[] = {
        {"string for an integer", "Count", R"("seven")"},
        {"double for an integer", "Count", "7.5"},
        {"number for a string", "Name", "12"},
        {"string for a boolean", "Flag", R"("true")"},
        {"string for a double", "Ratio", R"("0.5")"},
        {"object for an array", "Tags", R"({"a":1})"},
        {"array for a template", "Size", "[1,2]"},
    };
    TestFactory factory;
    auto root = makeRoot();
    // Without children the log holds the entries of Root alone and the damaged value is the only
    // unusual thing in the document.
    root->children.clear();
    const std::string text = bhtest::save(factory, {root.get()});
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        BLJson document(text);
        IBLJsonValue* record = document.findMember("Roots")->getElement(0);
        // "Size" is part of block 1.1; the other keys in the table belong to 1.0.
        std::string block = std::string(row.key) == "Size" ? "1.1" : "1.0";
        record->findMember(block)->obtainMember(row.key)->copyFrom(BLJson(row.stored));
        factory.log.clear();
        std::vector<std::unique_ptr<TestObject>> loaded;
        ASSERT_TRUE(bhtest::load(factory, document.toString(), loaded));
        // The reader is not called at all, so it never has to check the kind itself. 7.5 for the
        // integer is refused in the same way and not cut to 7.
        EXPECT_EQ(std::count(factory.log.begin(), factory.log.end(), std::string("read Root ") + row.key), 0);
        EXPECT_EQ(loaded[0]->getCompatibleState(), FC::PartiallyCompatible);
        // The handler writes its own value again; the stray one does not replace it.
        BLJson again(bhtest::save(factory, {loaded[0].get()}));
        // The mismatched value is not treated like an unknown key: the object's own value takes
        // its place at the next save.
        EXPECT_NE(firstRoot(again)->findMember(block)->findMember(row.key)->toString(), row.stored);
    }
    // A double accepts an integer.
    BLJson document(text);
    // The opposite direction is allowed, since the integer 1 converts to 1.0 without loss, and the
    // object stays fully compatible.
    document.findMember("Roots")->getElement(0)->findMember("1.0")->setInt("Ratio", 1);
    std::vector<std::unique_ptr<TestObject>> loaded;
    ASSERT_TRUE(bhtest::load(factory, document.toString(), loaded));
    EXPECT_EQ(loaded[0]->ratio, 1.0);
    EXPECT_EQ(loaded[0]->getCompatibleState(), FC::Compatible);
}

TEST(BHJsonForwardCompatibleEngine, MissingVersionBlockGetsDefaultsOnly)
{
    TestFactory factory;
    auto root = makeRoot();
    BLJson document(bhtest::save(factory, {root.get()}));
    // Takes away the block that holds "Size", as if the document had been written by a program
    // that knew only 1.0.
    document.findMember("Roots")->getElement(0)->removeMember("1.1");
    factory.log.clear();
    std::vector<std::unique_ptr<TestObject>> loaded;
    ASSERT_TRUE(bhtest::load(factory, document.toString(), loaded));
    // The width is 0 and not the 842 that was saved. The log shows that the handler was asked for
    // the defaults of 1.1 instead of for a load.
    EXPECT_EQ(loaded[0]->width, 0);
    EXPECT_NE(std::find(factory.log.begin(), factory.log.end(), "default Root 1.1"), factory.log.end());
    EXPECT_EQ(std::find(factory.log.begin(), factory.log.end(), "load Root 1.1"), factory.log.end());
}

TEST(BHJsonForwardCompatibleEngine, HostileDocumentsAreRefusedAndFreeEverything)
{
    TestFactory factory;
    auto root = makeRoot();
    const std::string good = bhtest::save(factory, {root.get()});
    // Parses the good text anew for each row, so the edits do not add up and every row differs
    // from a valid document in one respect.
    auto edited = [&](const std::function<void(BLJson&)>& edit)
    {
        BLJson document(good);
        edit(document);
        return document.toString();
    };
    auto firstChild = [](BLJson& d)
    { return d.findMember("Roots")->getElement(0)->findMember("Children")->getElement(0); };
    // Such depth would exhaust the stack of a recursive reader, so the limit of 512 has to apply
    // while the text is being parsed.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    struct Row
    {
        const char* label;
        std::string text;
        const char* message;
    };
    // `message` is a part of the expected error, and it shows that the document was refused for
    // the intended reason. "a*==" has a character outside the base64 alphabet, while "abc" has a
    // length that is not a multiple of four.
    const Row rows[] = {
        {"truncated", good.substr(0, good.size() / 2), "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"100,000 nested arrays", deep, "Nesting deeper than 512"},
        {"an array", "[]", "not a forward-compatible document"},
        {"another format", edited([](BLJson& d) { d.setString("Format", "Other"); }),
         "not a forward-compatible"},
        {"newer format", edited([](BLJson& d) { d.setInt("FormatVersion", 2); }), "newer"},
        {"format version text", edited([](BLJson& d) { d.setString("FormatVersion", "1"); }),
         "format version"},
        {"Roots not an array", edited([](BLJson& d) { d.setObject("Roots"); }), "\"Roots\" is not an array"},
        {"Roots missing", edited([](BLJson& d) { d.removeMember("Roots"); }), "\"Roots\" is not an array"},
        {"record not an object", edited([](BLJson& d) { d.findMember("Roots")->appendElement()->setInt(3); }),
         "not an object"},
        {"TypeID a number", edited([&](BLJson& d) { firstChild(d)->setInt("TypeID", 2); }),
         "no type identifier"},
        {"UUID missing", edited([&](BLJson& d) { firstChild(d)->removeMember("UUID"); }), "no UUID"},
        {"UUID empty", edited([&](BLJson& d) { firstChild(d)->setString("UUID", ""); }), "no UUID"},
        {"repeated UUID", edited([&](BLJson& d) { firstChild(d)->setString("UUID", "u3"); }), "occurs twice"},
        {"repeated root UUID", edited([&](BLJson& d) { firstChild(d)->setString("UUID", "root-1"); }),
         "occurs twice"},
        {"Children an object", edited([&](BLJson& d) { firstChild(d)->setObject("Children"); }),
         "not an array"},
        {"Meta a string", edited([&](BLJson& d) { firstChild(d)->setString("Meta", "x"); }), "meta block"},
        {"unknown root kind",
         edited([](BLJson& d) { d.findMember("Roots")->getElement(0)->setString("TypeID", "Hexagon"); }),
         "Unknown root kind \"Hexagon\""},
        {"Resources an array", edited([](BLJson& d) { d.setArray("Resources"); }),
         "\"Resources\" is not an object"},
        {"resource not base64",
         edited([](BLJson& d) { d.findMember("Resources")->setString("a.png", "a*=="); }), "not base64"},
        {"resource badly padded",
         edited([](BLJson& d) { d.findMember("Resources")->setString("a.png", "abc"); }), "not base64"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        TestObject existing("Root");
        existing.name = "untouched";
        // Offering an existing root makes partial work visible: a load that wrote before the whole
        // document was checked would change its name or add children.
        factory.existingRoot = &existing;
        factory.log.clear();
        std::vector<std::unique_ptr<TestObject>> loaded;
        std::string error;
        // Taken after `existing` and the source tree were made, so both are part of the number. An
        // equal count after the refusal means that every object made on the way was freed.
        const int alive = TestObject::s_alive;
        EXPECT_FALSE(bhtest::load(factory, row.text, loaded, &error));
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
        EXPECT_TRUE(loaded.empty());
        EXPECT_EQ(TestObject::s_alive, alive);
        // Refused before any handler was asked.
        EXPECT_EQ(existing.name, "untouched");
        EXPECT_TRUE(existing.children.empty());
        // No log entry may begin with "load", so the refusal comes before the handlers see any
        // block.
        EXPECT_TRUE(std::none_of(factory.log.begin(), factory.log.end(),
                                 [](const std::string& entry) { return entry.starts_with("load"); }));
    }
}

TEST(BHJsonForwardCompatibleEngine, HandlerWithoutObjectEndsTheLoadAndFreesWhatItMade)
{
    TestFactory factory;
    auto root = makeRoot();
    // The third item gets both a record that will only be kept and a nested root with a child, so
    // that the failure happens deep in a partly built tree.
    root->children[2]->addChild("Gadget", "g", "kept record");
    root->children[2]->addChild("Root", "nested-root", "nested")->addChild("Item", "deep", "deep");
    const std::string text = bhtest::save(factory, {root.get()});
    // The top root, the three items and the nested root under the third item (which keeps the gadget's
    // record) are made when the nested root's item makes no object.
    factory.createBudget = 5;
    std::vector<std::unique_ptr<TestObject>> loaded;
    std::string error;
    // The source tree is still alive and is counted here; the five objects made by the load must
    // be gone again afterwards.
    const int alive = TestObject::s_alive;
    factory.log.clear();
    EXPECT_FALSE(bhtest::load(factory, text, loaded, &error));
    EXPECT_NE(error.find("made no object"), std::string::npos) << error;
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(TestObject::s_alive, alive);
    // Two Root blocks (top and nested) and three Item blocks make the five objects of the budget.
    // The sixth object, the item inside the nested root, is the one that fails.
    EXPECT_EQ(std::count(factory.log.begin(), factory.log.end(), "load Root 1.0"), 2);
    EXPECT_EQ(std::count(factory.log.begin(), factory.log.end(), "load Item 1.0"), 3);
}

TEST(BHJsonForwardCompatibleEngine, SavesWithBadIdentitiesAreRefused)
{
    struct Row
    {
        const char* label;
        std::function<void(TestObject&)> edit;
        int rootType;
        const char* message;
    };
    // Each edit is applied to a new tree from makeRoot. The last row changes nothing in the tree
    // and uses 9, a type the factory has no save handler for.
    const Row rows[] = {
        {"empty root UUID", [](TestObject& r) { r.setObjectUUID(""); }, 1, "has no UUID"},
        {"empty child UUID", [](TestObject& r) { r.children[1]->setObjectUUID(""); }, 1, "has no UUID"},
        {"child repeats a sibling", [](TestObject& r) { r.children[2]->setObjectUUID("u1"); }, 1,
         "occurs twice"},
        {"child repeats the root", [](TestObject& r) { r.children[0]->setObjectUUID("root-1"); }, 1,
         "occurs twice"},
        {"no handler for the type", [](TestObject&) {}, 9, "No save handler"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        TestFactory factory;
        auto root = makeRoot();
        row.edit(*root);
        // The text serves as a marker: a refused save must leave the caller's string as it was,
        // not empty or half written.
        std::string text = "unchanged";
        std::string error;
        EXPECT_FALSE(FC::saveDocument(&factory, {{row.rootType, root.get()}}, text, &error));
        EXPECT_EQ(text, "unchanged");
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
    }
    TestFactory factory;
    std::string text;
    // A null root is refused as well, here without an error string to fill.
    EXPECT_FALSE(FC::saveDocument(&factory, {{1, nullptr}}, text));
    EXPECT_TRUE(text.empty());
    // The same object given as two roots is one UUID twice.
    auto root = makeRoot();
    EXPECT_FALSE(FC::saveDocument(&factory, {{1, root.get()}, {1, root.get()}}, text));
}

TEST(BHJsonForwardCompatibleEngine, ResourcesTravelInsideTheDocument)
{
    TempFolder source;
    TempFolder target;
    // The length is given because the data contains a zero byte, at which a plain literal would
    // end. The line-end bytes would reveal any text-mode conversion.
    const std::string picture("\x89PNG\r\n\x1a\n\0\x01\xff", 11);
    writeFile(source.path / "logo.png", picture);
    writeFile(source.path / "b.png", "b");
    writeFile(source.path / "secret", "do not embed");

    TestFactory saving;
    // The first three names are plain file names, the last three point elsewhere or name no file.
    // The latter have a readable file behind them, so only the check of the name keeps them out.
    saving.resources = {{"logo.png", (source.path / "logo.png").string()},
                        {"b.png", (source.path / "b.png").string()},
                        {"missing.png", (source.path / "missing.png").string()},
                        {"../secret", (source.path / "secret").string()},
                        {"sub/secret", (source.path / "secret").string()},
                        {"..", (source.path / "secret").string()}};
    auto root = makeRoot();
    BLJson document(bhtest::save(saving, {root.get()}));
    // The embedded files come in name order, and missing.png is absent because there are no bytes
    // to embed.
    EXPECT_EQ(memberNames(document.findMember("Resources")), (std::vector<std::string>{"b.png", "logo.png"}));
    // The single byte "b" is 0x62; its bits 011000 and 10 followed by zeros give "Yg", and two
    // padding signs complete the group of four.
    EXPECT_EQ(document.findMember("Resources")->getString("b.png", ""), "Yg==");
    // The meta block lists what the object refers to, so missing.png stays in it although the
    // document holds no content for it.
    EXPECT_EQ(firstRoot(document)->findMember("Meta")->findMember("ResourceUUIDs")->toString(),
              R"(["b.png","logo.png","missing.png"])");

    // Hostile names in a document are never written, wherever the handler would put them.
    document.findMember("Resources")->setString("../escape.png", "Yg==");
    // The document already holds "b" for this name. The check below shows that a load leaves a
    // file that is already there alone.
    writeFile(target.path / "b.png", "a different picture");
    TestFactory loading;
    // The factory supplies a path for "../escape.png" too, so a missing file proves that the
    // engine refused the name and not that it had nowhere to write.
    loading.resources = {{"logo.png", (target.path / "logo.png").string()},
                         {"b.png", (target.path / "b.png").string()},
                         {"../escape.png", (target.path / "escape.png").string()}};
    std::vector<std::unique_ptr<TestObject>> loaded;
    ASSERT_TRUE(bhtest::load(loading, document.toString(), loaded));
    EXPECT_EQ(readFile(target.path / "logo.png"), picture);
    EXPECT_EQ(readFile(target.path / "b.png"), "a different picture");
    EXPECT_FALSE(std::filesystem::exists(target.path / "escape.png"));
    EXPECT_FALSE(std::filesystem::exists(target.path.parent_path() / "escape.png"));
}

TEST(BHPlainFileName, RefusesEverythingThatLeavesTheFolder)
{
    // Two leading dots are harmless when more text follows; only the exact names "." and ".." are
    // refused.
    EXPECT_TRUE(bhIsPlainFileName("logo.png"));
    EXPECT_TRUE(bhIsPlainFileName("..png"));
    // The backslash is refused on every platform, even where it is no separator. The last view has
    // an explicit length of 3, so that the zero byte is part of the name and does not end it.
    for (std::string_view name :
         {std::string_view(""), std::string_view("."), std::string_view(".."), std::string_view("a/b"),
          std::string_view("/abs"), std::string_view("a\\b"), std::string_view("a\0b", 3)})
        EXPECT_FALSE(bhIsPlainFileName(name)) << name;
}

// Damaged copies of a document with kept data: refused or loaded, what loads saves again, nothing leaks.
TEST(BHJsonForwardCompatibleEngine, DamagedDocumentsAreRefusedOrLoadIntoSomethingSavable)
{
    // The newer factory writes the text and the older one reads it, so the damage can also hit the
    // colour and the gadget record, which the older one merely keeps.
    TestFactory newer(true);
    auto root = makeRoot();
    root->children[0]->colour = "red";
    root->addChild("Gadget", "u4", "G")->addChild("Item", "u5", "inner");
    const std::string good = bhtest::save(newer, {root.get()});
    const int alive = TestObject::s_alive;

    // The fixed start value makes each run produce the same damaged texts. The unsigned arithmetic
    // wraps by definition, and the shift drops the low bits, which repeat quickly in this kind of
    // generator.
    uint32_t state = 77;
    auto next = [&state]
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    // Mostly characters with a meaning in JSON, which change the structure and not just a letter
    // in some name.
    const char replacements[] = {'"', '{', '}', '[', ']', ',', ':', '1', '.', 'x'};
    TestFactory older;
    int loadedCount = 0;
    for (int round = 0; round < 400; ++round)
    {
        std::string damaged = good;
        // The bound is drawn again before each pass, so a round makes one to three replacements.
        // Any added or removed call of next() changes all the texts that follow.
        for (int hit = 0; hit < 1 + int(next() % 3); ++hit)
            damaged[next() % damaged.size()] = replacements[next() % sizeof(replacements)];
        SCOPED_TRACE(damaged);
        {
            // The inner block ends the life of the loaded objects before the count is compared, so
            // successful loads are checked for leaks too.
            std::vector<std::unique_ptr<TestObject>> loaded;
            if (!bhtest::load(older, damaged, loaded))
            {
                EXPECT_TRUE(loaded.empty());
            }
            else
            {
                ++loadedCount;
                std::vector<FC::SaveRoot> roots;
                for (const auto& object : loaded)
                    roots.push_back({older.typeOf(object->kind), object.get()});
                std::string text;
                std::string error;
                // What was accepted must also be savable: the load may not let through empty or
                // repeated UUIDs, which a save refuses.
                EXPECT_TRUE(FC::saveDocument(&older, roots, text, &error)) << error;
            }
        }
        EXPECT_EQ(TestObject::s_alive, alive);
    }
    // Makes sure that the branch with the save ran at least once; if every text were refused, that
    // check would pass without testing anything.
    EXPECT_GT(loadedCount, 0);
}
