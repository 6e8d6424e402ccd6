#pragma once

#include "bh/bh_json.h"
#include "bh/bh_json_forward_compatible_engine.h"

#include <memory>
#include <string>
#include <vector>

// Savable test objects and their handlers. Kinds: "Root" (type 1; blocks "1.0" and "1.1"), "Item"
// (type 2; block "1.0"). A factory made as the newer version also knows "Gadget" (type 3), an "Item" key
// "Colour" and an "Item" block "1.2" with "Weight", as a later release of a program would.
namespace bhtest
{
struct TestObject : BKJsonForwardCompatible
{
    explicit TestObject(std::string objectKind = "Item");
    ~TestObject() override;

    std::string kind;
    std::string name;
    int count = 0;
    bool flag = false;
    double ratio = 0.5;
    std::vector<std::string> tags;
    int width = 0;
    int height = 0;
    std::string colour;
    int weight = 0;
    std::vector<std::unique_ptr<TestObject>> children;

    TestObject* addChild(const std::string& childKind, const std::string& uuid, const std::string& childName);

    /// Objects alive right now (every load failure must bring it back).
    static int s_alive;
};

class TestFactory : public IBPJsonForwardCompatibleSaveLoadHandlerFactory
{
public:
    explicit TestFactory(bool newer = false) : m_newer(newer) {}

    IBPJsonForwardCompatibleSaveHandler* createSaveHandler(int type, STJsonForwardCompatibleContext* context,
                                                           IBKJsonForwardCompatible* object) override;
    IBPJsonForwardCompatibleLoadHandler* createLoadHandler(int type, STJsonForwardCompatibleContext* context,
                                                           IBKJsonForwardCompatible* object) override;

    bool isNewer() const { return m_newer; }
    int typeOf(const std::string& kind) const;
    static std::string kindOf(int type);
    std::string schemaOf(const std::string& kind) const;

    /// When set, the "Root" load handler loads into this object instead of making one.
    TestObject* existingRoot = nullptr;
    /// How many more objects load handlers make (negative: no limit); at 0 createObject answers null.
    int createBudget = -1;
    /// Resource callbacks: name -> path, given by the "Root" collections of "1.0".
    std::unordered_map<std::string, std::string> resources;
    /// What the handlers were asked, in order ("save Root 1.0", "read Item Count", "done Root", ...).
    std::vector<std::string> log;
    /// What the context of the last handler request said (the context lives only as long as its run).
    void* lastUserData = nullptr;
    bool lastWasLoad = false;
    /// The UUIDs asked about at each handler request, and those of them the last request's context said the
    /// loaded document holds.
    std::vector<std::string> probedUUIDs;
    std::vector<std::string> lastHeldUUIDs;

private:
    void noteHeldUUIDs(const STJsonForwardCompatibleContext* context);

    bool m_newer;
};

/// Saves the roots; fails the test on a refusal.
std::string save(TestFactory& factory, const std::vector<TestObject*>& roots);
/// Loads; the roots made are returned as owned objects.
bool load(TestFactory& factory, const std::string& text, std::vector<std::unique_ptr<TestObject>>& roots,
          std::string* error = nullptr);
} // namespace bhtest
