/*
 * Gives the persistence tests a host that saves and loads workspace documents, with simple
 * stand-alone handlers for rectangles and images. The factory picks a handler by type number and
 * leaves other types to the library's factory; the handlers describe an object through one schema
 * and a set of per-property callbacks. Loaded diagrams belong to the host at first and pass to the
 * workspace once they are registered. Registration must therefore follow loading, and the host's
 * destructor frees the registered ones through the workspace.
 */
#include "yx_persistence_test_support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <bh/bh_json_forward_compatible_handler.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/persistence/yx_json_forward_compatible_handler_type.h>
#include <libyx/persistence/yx_json_forward_compatible_schema.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/shapes/yx_diagram_image.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The schema is an array holding the meta block first and then one version block with its default
// values. The property names in it have to match the names under which the handlers register their
// callbacks. It is static because obtainJsonSchema returns a reference that must stay valid after
// the call.
const std::string& testSchema()
{
    static const std::string schema = "[" + yxObtainJsonForwardCompatibleMetaBlock() +
                                      R"(,{"_VERSION_":"17.0.0000","Name":"","Rect":"_REUSE_TEMPLATE_RJRect","Count":0}])";
    return schema;
}

// Saves one object as a leaf with no children. The object is borrowed: the handler never deletes
// it.
class TestObjectSaveHandler : public IBPJsonForwardCompatibleSaveHandler
{
public:
    TestObjectSaveHandler(YXDiagramObject* object, std::string typeID) : m_object(object), m_typeID(std::move(typeID)) {}
    STJsonForwardCompatibleObjectMeta obtainObjectMeta() override
    {
        // The type ID fills two fields of the record. The name falls back to an empty string when
        // there is no object.
        return {m_object ? m_object->getName() : "", m_typeID, m_typeID};
    }
    IBKJsonForwardCompatible* obtainObject() override { return m_object; }
    const std::string& obtainJsonSchema() override { return testSchema(); }
    std::vector<std::string> obtainReusableJsonSchemas() override { return {}; }
    // Builds a new collection on each call and keeps no pointer to it. The version argument is
    // ignored since the schema has a single version block. The callbacks capture the object's
    // pointer, not the handler, so it is the object that must still be alive when they run.
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string&) override
    {
        auto* collection = new BKPropertyHandlerCollection;
        YXDiagramObject* object = m_object;
        collection->addSavePropertyHandler("Name", [object](IBLJsonValue* v) { v->setString(object->getName()); });
        collection->addSavePropertyHandler("Rect",
                                           [object](IBLJsonValue* v) { addRJRectToJson_17_0_0000(v, object->getRect()); });
        collection->addSavePropertyHandler("Count", [object](IBLJsonValue* v) { v->setInt(object->getBorderWidth()); });
        return collection;
    }
    std::vector<BHJsonForwardCompatibleChildPair> obtainChildObjectPairs() override { return {}; }
    IBPJsonForwardCompatibleSaveHandler* createChildObjectSaveHandler(BHJsonForwardCompatibleChildPair) override
    {
        return nullptr;
    }
    std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*> obtainAllChildHandlers() override
    {
        return {};
    }
    // True whatever the state of the object, since nothing here tracks changes.
    bool isObjectModified() override { return true; }
    void onDone(const IBLJsonValue*) override {}
    void onRootDone(const std::vector<IBKJsonForwardCompatible*>&) override {}

private:
    YXDiagramObject* m_object;
    std::string m_typeID;
};

// Creates the object for a record and fills it through callbacks. The flag chooses between the two
// classes, as the schema is the same for both.
class TestObjectLoadHandler : public IBPJsonForwardCompatibleLoadHandler
{
public:
    explicit TestObjectLoadHandler(bool image) : m_image(image) {}
    const std::string& obtainJsonSchema() override { return testSchema(); }
    std::vector<std::string> obtainReusableJsonSchemas() override { return {}; }
    // No object to reuse, so the target has to come from createObject.
    IBKJsonForwardCompatible* obtainExistingObject() override { return nullptr; }
    IBKJsonForwardCompatible* createObject() override
    {
        // The image is passed on as a YXDiagramObject, the class to which the property callbacks
        // cast the target back.
        if (m_image)
            return static_cast<YXDiagramObject*>(new YXDiagramImage());
        return new YXDiagramObject(YXDiagramObjectType::Rectangle);
    }
    void setupDefaultValues(IBKJsonForwardCompatible*, const std::string&) override {}
    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* target,
                                                                     const std::string&) override
    {
        auto* collection = new BKPropertyHandlerCollection;
        // The callbacks use the result of this cast unchecked, so the target must be a
        // YXDiagramObject. Both objects that createObject can make are.
        auto* object = dynamic_cast<YXDiagramObject*>(target);
        collection->addLoadPropertyHandler("Name", [object](IBLJsonValue* v) {
            object->setName(v->asString());
            return true;
        });
        // Reads the rectangle with the counterpart of the function that the save handler writes it
        // with; the two have to stay on the same format version.
        collection->addLoadPropertyHandler("Rect", [object](IBLJsonValue* v) {
            object->setRect(obtainRJRectFromJson_17_0_0000(v));
            return true;
        });
        return collection;
    }
    IBPJsonForwardCompatibleLoadHandler* createChildObjectLoadHandler(const std::string&) override { return nullptr; }
    void onDone(IBKJsonForwardCompatible*, const BHJsonForwardCompatibleChildren&) override {}
    void onRootDone(IBKJsonForwardCompatible*, const BHJsonForwardCompatibleChildren&) override {}

private:
    bool m_image;
};

// The factory methods receive the type as a plain int, so the enum values are converted once here
// for comparison.
constexpr int kRectangle = static_cast<int>(YXJsonForwardCompatibleHandlerType::ShapeRectangle);
constexpr int kImage = static_cast<int>(YXJsonForwardCompatibleHandlerType::Image);
} // namespace

// The type number is turned back into the enum to get the type ID that goes into the record. Types
// other than these two reach the library's factory with all arguments unchanged.
IBPJsonForwardCompatibleSaveHandler* YXTestHandlerFactory::createSaveHandler(int type,
                                                                             STJsonForwardCompatibleContext* context,
                                                                             IBKJsonForwardCompatible* object)
{
    if (type == kRectangle || type == kImage)
        return new TestObjectSaveHandler(dynamic_cast<YXDiagramObject*>(object),
                                         yxObtainJsonForwardCompatibleTypeID(
                                             static_cast<YXJsonForwardCompatibleHandlerType>(type)));
    return YXJsonForwardCompatibleSaveLoadHandlerFactory::createSaveHandler(type, context, object);
}

// Must claim the same two types as createSaveHandler, or an object would be written by one kind of
// handler and read by another. The context and the object passed in are not used for them.
IBPJsonForwardCompatibleLoadHandler* YXTestHandlerFactory::createLoadHandler(int type,
                                                                             STJsonForwardCompatibleContext* context,
                                                                             IBKJsonForwardCompatible* object)
{
    if (type == kRectangle || type == kImage)
        return new TestObjectLoadHandler(type == kImage);
    return YXJsonForwardCompatibleSaveLoadHandlerFactory::createLoadHandler(type, context, object);
}

// The base class has already made the workspace when this runs. With testHandlers false no factory
// is installed here, and the workspace keeps the one it has.
YXPersistenceHost::YXPersistenceHost(bool testHandlers)
{
    m_workspace->setObjectUUID("workspace-uuid");
    if (testHandlers)
        m_workspace->adoptHandlerFactory(new YXTestHandlerFactory(m_workspace.get()));
}

// The body runs before the members and the base go, so the delegates, the data provider and the
// workspace still exist while the diagrams are freed. Diagrams that were loaded but never
// registered are deleted by m_loaded.
YXPersistenceHost::~YXPersistenceHost()
{
    for (YXDiagram* diagram : m_registered)
        m_workspace->freeDiagram(diagram);
}

void YXPersistenceHost::registerLoadedDiagram(YXDiagram* diagram)
{
    auto owned = std::find_if(m_loaded.begin(), m_loaded.end(), [diagram](const auto& d) { return d.get() == diagram; });
    // Stops here for a diagram that load() did not produce or that is already registered.
    ASSERT_NE(owned, m_loaded.end());
    // Releasing must come before the erase, which would otherwise delete the diagram that the
    // workspace is about to receive.
    owned->release();
    m_loaded.erase(owned);
    m_workspace->addDiagram(diagram);
    m_registered.push_back(diagram);
    m_loadedDelegates.push_back(std::make_unique<YXTestDiagramDelegate>());
    // The delegate lives on the heap, so this pointer stays valid when the vector grows. Delegate
    // and data provider are set before initDiagram so that they are in place during
    // initialisation.
    diagram->setDelegate(m_loadedDelegates.back().get());
    diagram->setDataProvider(&m_dataProvider);
    m_workspace->initDiagram(diagram);
}

std::vector<YXDiagram*> YXPersistenceHost::loadAsAHostDoes(const std::string& text)
{
    std::vector<YXDiagram*> diagrams;
    std::string error;
    // Not fatal, as a fatal assertion cannot be used in a function that returns a value. After a
    // refusal the loop still handles whatever diagrams were made.
    EXPECT_TRUE(load(text, diagrams, &error)) << error;
    for (YXDiagram* diagram : diagrams)
    {
        registerLoadedDiagram(diagram);
        diagram->onLoadCompleted(false);
    }
    return diagrams;
}

YXDiagram* YXPersistenceHost::createDiagram(const std::string& uuid)
{
    // The qualified call is needed because this overload hides the one without arguments in the
    // base class.
    YXDiagram* diagram = YXTestHost::createDiagram();
    diagram->setObjectUUID(uuid);
    return diagram;
}

std::string YXPersistenceHost::save(const std::vector<YXDiagram*>& diagrams)
{
    std::string text;
    std::string error;
    EXPECT_TRUE(yxSaveWorkspaceDocument(m_workspace.get(), diagrams, text, &error)) << error;
    return text;
}

bool YXPersistenceHost::load(const std::string& text, std::vector<YXDiagram*>& diagrams, std::string* error)
{
    bool loaded = yxLoadWorkspaceDocument(m_workspace.get(), text, diagrams, error);
    // Takes ownership of everything in the vector, even after a failed load. A diagram that
    // already has an owner must not be in it, or it would be deleted twice.
    for (YXDiagram* diagram : diagrams)
        m_loaded.emplace_back(diagram);
    return loaded;
}

std::vector<YXDiagramObject*> yxTestObjectsBottomUp(YXDiagram* diagram)
{
    std::vector<YXDiagramObject*> objects;
    // Index 0 is the topmost object, so counting down yields the bottom one first: five objects
    // are visited as 4, 3, 2, 1, 0. The index is signed so that an empty diagram starts at -1 and
    // skips the loop.
    for (int index = diagram->obtainObjectListCount(nullptr, false) - 1; index >= 0; --index)
        objects.push_back(diagram->obtainObjectListObject(nullptr, index, false));
    return objects;
}

IBLJsonValue* yxTestRoot(BLJson& document, size_t index)
{
    // The document must have a "Roots" member, as the result of the lookup is used unchecked.
    return document.findMember("Roots")->getElement(index);
}

std::string yxTestReadFixture(const std::string& name)
{
    // Binary mode keeps the line endings as stored. A file that cannot be opened yields an empty
    // string, so a wrong name shows up only in the test that uses the text.
    std::ifstream in(std::filesystem::path(YX_DOCUMENT_FIXTURE_DIR) / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
