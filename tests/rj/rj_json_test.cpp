#include <rj/rj.h>

#include <gtest/gtest.h>

namespace
{
/// A custom type with scalar members and a weak reference to another object of the same text.
class Note : public RJObject
{
public:
    std::string customSerializeTypeID() override { return "Note"; }
    bool customSerialize() override
    {
        bool ok = RJObject::customSerialize();
        ok = serializeString("text", text) && ok;
        ok = serializeInt64("count", count) && ok;
        ok = serializeDouble("ratio", ratio) && ok;
        ok = serializeRJTextProperty("font", font) && ok;
        ok = serializeRJPosition("pos", position) && ok;
        return serializeObjectWeakRef("target", target) && ok;
    }
    bool customDeserialize() override
    {
        bool ok = RJObject::customDeserialize();
        ok = deserializeString("text", text) && ok;
        ok = deserializeInt64("count", count) && ok;
        ok = deserializeDouble("ratio", ratio) && ok;
        ok = deserializeRJTextProperty("font", font) && ok;
        ok = deserializeRJPosition("pos", position) && ok;
        return deserializeObjectWeakRef("target", target) && ok;
    }

    std::string text;
    int64_t count = 0;
    double ratio = 0.0;
    RJTextProperty font;
    RJPosition position = RJPosition::Top;
    RJObject* target = nullptr;
};

RJJsonObjectFactory& noteFactory()
{
    static RJJsonObjectFactory factory;
    static bool once = []
    {
        factory.registerCreator("Note", [] { return new Note(); });
        return true;
    }();
    (void)once;
    return factory;
}

/// root > [first (Note, points at last), middle (RJObject) > [inner], last (Note, points at middle's child)]
std::unique_ptr<RJObject> makeTree()
{
    auto root = std::make_unique<RJObject>();
    root->setRect(RJRect(1, 2, 300, 400));
    root->setName("root");
    root->setPadding(RJPadding(1, 2, 3, 4));
    auto* first = new Note();
    first->text = "héllo \"quoted\"";
    first->count = 5000000000LL;
    first->ratio = 1.0;
    first->font.font = RJFont{"Default", 14, true, false, 30.0};
    first->font.textColor = RJColor(1, 2, 3, 0.5);
    first->font.horizontalAlignment = 1;
    first->font.verticalAlignment = 4;
    first->position = RJPosition::Center;
    first->setColor(RJColor(10, 20, 30, 0.25));
    first->setShowBorder(true);
    auto* middle = new RJObject();
    middle->setVisible(false);
    auto* inner = new RJObject();
    inner->setName("inner");
    middle->addChild(inner);
    auto* last = new Note();
    last->text = "last";
    last->target = inner;
    first->target = last; // forward reference: resolved after the whole text
    root->addChild(first);
    root->addChild(middle);
    root->addChild(last);
    return root;
}

TEST(RJJson, RoundTripRestoresTreeMembersAndWeakReferences)
{
    auto original = makeTree();
    const std::string text = original->obtainJsonString();

    RJObject copy;
    ASSERT_TRUE(copy.loadJsonString(text, &noteFactory()));
    EXPECT_EQ(copy.getRect(), RJRect(1, 2, 300, 400));
    EXPECT_EQ(copy.getName(), "root");
    EXPECT_EQ(copy.getPadding(), RJPadding(1, 2, 3, 4));
    ASSERT_EQ(copy.getChildrenCount(), 3u);
    auto* first = dynamic_cast<Note*>(copy.getChild(0));
    auto* last = dynamic_cast<Note*>(copy.getChild(2));
    ASSERT_TRUE(first && last);
    RJObject* middle = copy.getChild(1);
    ASSERT_EQ(middle->getChildrenCount(), 1u);
    EXPECT_FALSE(middle->getVisible());
    EXPECT_EQ(middle->getChild(0)->getName(), "inner");
    EXPECT_EQ(first->text, "héllo \"quoted\"");
    EXPECT_EQ(first->count, 5000000000LL);
    EXPECT_EQ(first->ratio, 1.0);
    EXPECT_EQ(first->font, static_cast<Note*>(original->getChild(0))->font);
    EXPECT_EQ(first->position, RJPosition::Center);
    EXPECT_EQ(first->getColor(), RJColor(10, 20, 30, 0.25));
    EXPECT_TRUE(first->getShowBorder());
    EXPECT_EQ(first->target, last);               // forward reference
    EXPECT_EQ(last->target, middle->getChild(0)); // reference into another branch
    EXPECT_EQ(copy.obtainJsonString(), text);     // byte for byte
}

TEST(RJJson, ReloadInPlaceReusesChildrenByIdentifierThenByType)
{
    auto tree = makeTree();
    RJObject* firstBefore = tree->getChild(0);
    const std::string snapshot = tree->obtainJsonString();
    static_cast<Note*>(firstBefore)->text = "edited";
    std::unique_ptr<RJObject> removed(tree->getChild(1));
    tree->removeChild(removed.get());
    auto* fresh = new RJObject(); // never written: it carries no identifier
    tree->addChild(fresh);
    auto* stray = new Note(); // an identifier the snapshot does not know
    stray->setJsonObjectID("stray");
    tree->addChild(stray);

    ASSERT_TRUE(tree->loadJsonString(snapshot, &noteFactory()));
    ASSERT_EQ(tree->getChildrenCount(), 3u);
    EXPECT_EQ(tree->getChild(0), firstBefore); // same identifier: the same object, restored
    EXPECT_EQ(static_cast<Note*>(firstBefore)->text, "héllo \"quoted\"");
    EXPECT_EQ(tree->getChild(1), fresh); // no identifier: taken for the stored object of its type
    EXPECT_FALSE(fresh->getVisible());
    EXPECT_EQ(tree->getChildIndex(stray), -1); // not in the snapshot: deleted
    EXPECT_EQ(tree->obtainJsonString(), snapshot);
}

TEST(RJJson, BadInputFailsAndLeavesNoHalfBuiltChild)
{
    auto tree = makeTree();
    const std::string good = tree->obtainJsonString();
    auto replace = [&](const std::string& from, const std::string& to)
    {
        std::string s = good;
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    struct Case
    {
        const char* label;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", good.substr(0, good.size() / 2)},
        {"not an object", "[1, 2]"},
        {"other type of root", replace("\"typeID\":\"RJObject\"", "\"typeID\":\"Note\"")},
        {"unknown child type", replace("\"typeID\":\"Note\"", "\"typeID\":\"Mystery\"")},
        {"string where a number belongs", replace("\"count\":5000000000", "\"count\":\"many\"")},
        {"rect of the wrong shape", replace("\"m_rect\":{\"x\":1", "\"m_rect\":{\"x\":true")},
        {"dangling weak reference", replace("{\"ref\":", "{\"ref\":\"nobody\",\"x\":")},
        {"children not a list", replace("\"m_children\":[", "\"m_children\":7,\"other\":[")},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.label);
        RJObject target;
        auto* survivor = new RJObject();
        survivor->setName("survivor");
        target.addChild(survivor);
        EXPECT_FALSE(target.loadJsonString(row.text, &noteFactory()));
        ASSERT_EQ(target.getChildrenCount(), 1u);
        EXPECT_EQ(target.getChild(0), survivor);
        EXPECT_EQ(survivor->getParent(), &target);
    }
}

TEST(RJJson, FailedReloadInPlacePutsTheWholeOldTreeBack)
{
    auto tree = makeTree();
    const std::string snapshot = tree->obtainJsonString();
    // Edit after the snapshot: middle's child replaced, one more top-level child.
    RJObject* first = tree->getChild(0);
    RJObject* middle = tree->getChild(1);
    RJObject* last = tree->getChild(2);
    delete middle->getChild(0);
    auto* grandchild = new RJObject();
    grandchild->setName("new inner");
    middle->addChild(grandchild);
    auto* extra = new RJObject();
    tree->addChild(extra);

    // The stored text of the last child is broken, so the load fails after first and middle (with its own
    // children) were read in place.
    std::string broken = snapshot;
    const size_t at = broken.find("\"text\":\"last\"");
    ASSERT_NE(at, std::string::npos);
    broken.replace(at, 13, "\"text\":7");
    EXPECT_FALSE(tree->loadJsonString(broken, &noteFactory()));

    EXPECT_EQ(tree->getChildren(), (std::vector<RJObject*>{first, middle, last, extra}));
    for (RJObject* child : tree->getChildren())
        EXPECT_EQ(child->getParent(), tree.get());
    ASSERT_EQ(middle->getChildrenCount(), 1u);
    EXPECT_EQ(middle->getChild(0), grandchild);
    EXPECT_EQ(grandchild->getParent(), middle);

    // The intact text still loads over the restored tree.
    ASSERT_TRUE(tree->loadJsonString(snapshot, &noteFactory()));
    EXPECT_EQ(tree->getChildrenCount(), 3u);
    EXPECT_EQ(tree->obtainJsonString(), snapshot);
}

TEST(RJJson, UnknownTypeWithoutFactoryFails)
{
    auto tree = makeTree();
    RJObject copy;
    EXPECT_FALSE(copy.loadJsonString(tree->obtainJsonString(), nullptr));
    EXPECT_EQ(copy.getChildrenCount(), 0u);
    // The framework's own types need no factory.
    RJObject plain;
    plain.addChild(new RJLabel("caption"));
    RJObject plainCopy;
    ASSERT_TRUE(plainCopy.loadJsonString(plain.obtainJsonString(), nullptr));
    auto* label = dynamic_cast<RJLabel*>(plainCopy.getChild(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getText(), "caption");
}

/// A container that keeps a list of objects outside the tree, as copy buffers do.
class Bag : public RJJsonObject
{
public:
    ~Bag() override
    {
        for (auto* o : items)
            delete o;
    }
    std::string customSerializeTypeID() override { return "Bag"; }
    bool customSerialize() override { return serializeObjectList("items", items); }
    bool customDeserialize() override { return deserializeObjectList("items", items); }
    std::vector<RJObject*> items;
};

TEST(RJJson, ObjectListsCreateThroughTheFactory)
{
    Bag bag;
    bag.items = {new Note(), new RJObject()};
    static_cast<Note*>(bag.items[0])->target = bag.items[1];
    const std::string text = bag.obtainJsonString();

    Bag copy;
    ASSERT_TRUE(copy.loadJsonString(text, &noteFactory()));
    ASSERT_EQ(copy.items.size(), 2u);
    EXPECT_EQ(static_cast<Note*>(copy.items[0])->target, copy.items[1]);

    // An unknown element type fails the list and leaves it as it was.
    Bag broken;
    std::string bad = text;
    bad.replace(bad.find("\"Note\""), 6, "\"Gone\"");
    EXPECT_FALSE(broken.loadJsonString(bad, &noteFactory()));
    EXPECT_TRUE(broken.items.empty());
}
} // namespace

// Identifiers read from text written by another process are of the made form too: one made later must not
// repeat them, or two objects of the next snapshot would share an identifier.
TEST(RJJson, MadeIdentifiersNeverRepeatLoadedOnes)
{
    RJObject loaded;
    ASSERT_TRUE(loaded.loadJsonString(R"({"typeID":"RJObject","objectID":"rj900000"})", nullptr));
    RJObject named;
    named.setJsonObjectID("rj18446744073709551615999"); // beyond any counter: taken, numbering unchanged
    RJObject fresh;
    const std::string made = fresh.getJsonObjectID();
    ASSERT_EQ(made.rfind("rj", 0), 0u);
    EXPECT_GT(std::stoull(made.substr(2)), 900000u);
    EXPECT_NE(RJObject().getJsonObjectID(), made);
}
