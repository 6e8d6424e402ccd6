/*
 * Saves workspaces and diagrams as forward-compatible JSON, edits or damages the text, loads it
 * elsewhere and checks both the objects and the next save. A saved document has the workspace as
 * root 0 and its diagrams after it. A container lists its objects twice: as reference entries in
 * DiagramObjects (name, rectangle, flags, order) and as full records in Children, joined by UUID.
 * Many tests change one side of that pair to see how the loader settles the difference; others
 * call the handlers and their factory directly.
 */
#include "yx_persistence_test_support.h"
#include "yx_test_diagram_objects.h"

#include <bh/bh_json.h>
#include <bh/bh_json_forward_compatible_engine.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/persistence/yx_diagram_json_forward_compatible_save_load_handler.h>
#include <libyx/persistence/yx_json_forward_compatible_handler_type.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/persistence/yx_workspace_json_forward_compatible_save_load_handler.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <fstream>

namespace
{
// The reference entries of one diagram; root counts from 0 with the workspace first, so the first
// diagram is 1. The pointer leads into the document, so entries appended through it are part of
// the next toString().
IBLJsonValue* diagramObjects(BLJson& document, size_t root)
{
    return yxTestRoot(document, root)->findMember("17.0.0000")->findMember("DiagramObjects");
}

// Direct children only, in document order. A record without a TypeID gives empty text instead of
// being skipped, so positions still match the records.
std::vector<std::string> childTypeIDs(const IBLJsonValue* record)
{
    std::vector<std::string> ids;
    const IBLJsonValue* children = record->findMember("Children");
    for (size_t i = 0; i < children->getSize(); ++i)
        ids.push_back(children->getElement(i)->getString("TypeID", ""));
    return ids;
}

// The UUIDs of the records, at any depth.
void collectRecordUUIDs(const IBLJsonValue* records, std::set<std::string>& uuids)
{
    // Each record must have a Children member, even an empty one, because the recursion follows it
    // unchecked. The result is a set: it tells which UUIDs occur, not how often.
    for (size_t i = 0; i < records->getSize(); ++i)
    {
        uuids.insert(records->getElement(i)->getString("UUID", ""));
        collectRecordUUIDs(records->getElement(i)->findMember("Children"), uuids);
    }
}

// The names in entry order, which is the stacking order from the bottom up.
std::vector<std::string> referenceNames(const IBLJsonValue* references)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < references->getSize(); ++i)
        names.push_back(references->getElement(i)->getString("Name", ""));
    return names;
}

// A reference entry and, when typeID is given, a child record for it, as a newer program writes them.
void addForeignObject(BLJson& document, size_t root, const std::string& uuid, const std::string& name,
                      const char* typeID, const char* version = "17.0.0000")
{
    // The entry is written in any case; with a null typeID the function stops after it, which
    // leaves a reference to an object that has no record.
    IBLJsonValue* entry = diagramObjects(document, root)->appendElement();
    entry->setString("Name", name);
    IBLJsonValue* rect = entry->setObject("Rect");
    rect->setInt("X", 5);
    rect->setInt("Y", 6);
    rect->setInt("Width", 70);
    rect->setInt("Height", 80);
    // Both flags are true, so a placeholder that reports them must have read them from this entry.
    entry->setBool("InProportions", true);
    entry->setBool("IsLocked", true);
    entry->setString("RefUUID", uuid);
    if (!typeID)
        return;
    IBLJsonValue* record = yxTestRoot(document, root)->findMember("Children")->appendElement();
    record->setString("TypeID", typeID);
    record->setString("UUID", uuid);
    IBLJsonValue* meta = record->setObject("Meta");
    meta->setBool("_META_", true);
    // For a known kind a newer number here makes the loaded object incompatible. The block below
    // keeps the name "17.0.0000" whatever number is passed.
    meta->setString("_VERSION_", version);
    meta->setString("ObjectVersion", version);
    IBLJsonValue* block = record->setObject("17.0.0000");
    // Differs from the entry's name, so a test can tell which of the two was used.
    block->setString("Name", "own name");
    block->setInt("Sides", 6);
    record->setArray("Children");
}
} // namespace

TEST(YXJsonForwardCompatibleHandlerType, TableMapsEveryIdentifierBothWays)
{
    // The identifiers are numbered from 1 to 26 without a gap. Going to the text and back also
    // shows that no two numbers share an identifier.
    for (int type = 1; type <= 26; ++type)
    {
        auto handlerType = static_cast<YXJsonForwardCompatibleHandlerType>(type);
        std::string typeID = yxObtainJsonForwardCompatibleTypeID(handlerType);
        SCOPED_TRACE(typeID);
        EXPECT_FALSE(typeID.empty());
        EXPECT_EQ(yxObtainJsonForwardCompatibleHandlerType(typeID), handlerType);
    }
    EXPECT_EQ(yxObtainJsonForwardCompatibleHandlerType("YXDiagramShape_Rectangle"),
              YXJsonForwardCompatibleHandlerType::ShapeRectangle);
    // Pins the numbers as well as the names, because the factory's interface form takes plain
    // integers: inserting a kind in the middle of the enumeration fails here.
    EXPECT_EQ(static_cast<int>(yxObtainJsonForwardCompatibleHandlerType("YXDiagramShape_Rectangle")), 21);
    EXPECT_EQ(static_cast<int>(yxObtainJsonForwardCompatibleHandlerType("YXDiagramShape_User")), 12);
    EXPECT_EQ(static_cast<int>(yxObtainJsonForwardCompatibleHandlerType("YXDiagramNote")), 26);
    // Unknown: another case, the length of a known identifier with other text, a known identifier cut
    // or extended, and texts longer than any identifier.
    for (const char* unknown : {"yxdiagramlabel", "", "YXDiagramNota", "YXDiagramShape_Rectanglf", "YXDiagramLaye",
                                "YXDiagramShape_Rectangles", "YXDiagramModelObject_Function_",
                                "YXDiagramShape_ViewRelation_and_more_text"})
    {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(yxObtainJsonForwardCompatibleHandlerType(unknown), YXJsonForwardCompatibleHandlerType::Unknown);
    }
    // 27 is the first number past the table and gives empty text instead of failing, unlike the
    // factory below.
    EXPECT_EQ(yxObtainJsonForwardCompatibleTypeID(static_cast<YXJsonForwardCompatibleHandlerType>(27)), "");
}

TEST(YXJsonForwardCompatibleSaveLoadHandlerFactory, InterfaceFormLoadsIntoNothingButTheWorkspace)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    YXJsonForwardCompatibleSaveLoadHandlerFactory factory(host.m_workspace.get());
    // The type of the first argument picks the overload. The integer form drops the object it is
    // given, so the handler starts without a target, while the enumeration form below keeps it.
    std::unique_ptr<IBPJsonForwardCompatibleLoadHandler> diagramHandler(
        factory.createLoadHandler(2, nullptr, static_cast<BKJsonForwardCompatible*>(diagram)));
    EXPECT_EQ(diagramHandler->obtainExistingObject(), nullptr);
    std::unique_ptr<IBPJsonForwardCompatibleLoadHandler> typed(
        factory.createLoadHandler(YXJsonForwardCompatibleHandlerType::Diagram, nullptr,
                                  static_cast<BKJsonForwardCompatible*>(diagram)));
    EXPECT_EQ(typed->obtainExistingObject(), static_cast<BKJsonForwardCompatible*>(diagram));
    // Given no object, the workspace's load handler falls back to the workspace the factory was
    // made for.
    std::unique_ptr<IBPJsonForwardCompatibleLoadHandler> workspaceHandler(
        factory.createLoadHandler(1, nullptr, nullptr));
    EXPECT_EQ(workspaceHandler->obtainExistingObject(),
              static_cast<BKJsonForwardCompatible*>(host.m_workspace.get()));
    // A save needs the object it writes, so here the integer form does pass it on.
    std::unique_ptr<IBPJsonForwardCompatibleSaveHandler> saveHandler(
        factory.createSaveHandler(2, nullptr, static_cast<BKJsonForwardCompatible*>(diagram)));
    EXPECT_EQ(saveHandler->obtainObject(), static_cast<BKJsonForwardCompatible*>(diagram));
}

TEST(YXJsonForwardCompatibleSaveLoadHandlerFactoryDeathTest, TypeOutsideTheTableIsABrokenInvariant)
{
    // This style runs the test program anew for the dying process instead of only forking it,
    // which matters once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    YXJsonForwardCompatibleSaveLoadHandlerFactory factory;
    // 27 and 0 lie just outside the two ends of the table. The pattern asks for the function's
    // name, so a crash somewhere else does not pass.
    EXPECT_DEATH(factory.createSaveHandler(27, nullptr, nullptr), "bhAssert failed.*createSaveHandler");
    EXPECT_DEATH(factory.createLoadHandler(0, nullptr, nullptr), "bhAssert failed.*createLoadHandler");
}

TEST(YXWorkspaceDocument, NewWorkspaceAndDiagramWriteTheirExactBlocks)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    BLJson document(host.save({diagram}));
    ASSERT_FALSE(document.hasParseError());

    const IBLJsonValue* workspace = yxTestRoot(document, 0);
    EXPECT_EQ(workspace->getString("TypeID", ""), "YXWorkspace");
    EXPECT_EQ(workspace->getString("UUID", ""), "workspace-uuid");
    EXPECT_EQ(workspace->findMember("Meta")->getString("ObjectName", ""), "YXWorkspace");
    EXPECT_EQ(workspace->findMember("Meta")->getString("ObjectTypeDisplayName", ""), "YXWorkspace");
    // Compared as text, so the order of the members and the way numbers are written count too.
    // Adding or moving a member changes the stored format and must be done here as well.
    EXPECT_EQ(
        workspace->findMember("17.0.0000")->toString(),
        R"({"DiagramDefaultPaperType":"A4_Landscape","DiagramDefaultPaperSize":{"Width":842,"Height":595},)"
        R"("ImageFileNames":[]})");
    // Diagrams are roots beside the workspace, not children of its record.
    EXPECT_EQ(workspace->findMember("Children")->getSize(), 0u);

    const IBLJsonValue* record = yxTestRoot(document, 1);
    EXPECT_EQ(record->getString("TypeID", ""), "YXDiagram");
    EXPECT_EQ(record->getString("UUID", ""), "d1");
    EXPECT_EQ(record->findMember("Meta")->getString("ObjectName", "?"), diagram->getName());
    EXPECT_EQ(record->findMember("Meta")->getString("ObjectTypeID", ""), "YXDiagram");
    // The two versions differ on purpose: "_VERSION_" names the base block, ObjectVersion the
    // newest block the record carries.
    EXPECT_EQ(record->findMember("Meta")->getString("_VERSION_", ""), "17.0.0000");
    EXPECT_EQ(record->findMember("Meta")->getString("ObjectVersion", ""), "17.0.0001");
    EXPECT_EQ(
        record->findMember("17.0.0000")->toString(),
        R"({"Notation":"Default","PaperType":"A4_Landscape","PaperSize":{"Width":842,"Height":595},)"
        R"("PagesSize":{"Width":1,"Height":1},"BlackAndWhite":false,"DatabaseObjectFontName":"Default",)"
        R"("DatabaseObjectFontSize":14,"ShowDatabaseObjectComments":false,"ShowTableFieldComments":false,)"
        R"("ShowDatabaseName":false,"DiagramObjects":[]})");
    // The newer members have a block of their own, so the "17.0.0000" block keeps its shape.
    EXPECT_EQ(record->findMember("17.0.0001")->toString(),
              R"({"ShowTableFieldNotNull":false,"ShowTableSubfields":true})");
    // Without pictures the member is still written, as an empty object.
    EXPECT_EQ(document.findMember("Resources")->toString(), "{}");
}

TEST(YXWorkspaceDocument, SettingsRoundTripIntoANewDiagram)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    // The values set below differ from those a new diagram writes, for example font size 11
    // instead of 14, so a setting lost on the way would show its default.
    YXDiagramSetting* setting = diagram->obtainDiagramSetting();
    setting->m_notation = YXDiagramNotation::CrowsFoot;
    setting->m_isBlackWhite = true;
    setting->m_databaseObjectFontName = "Serif";
    setting->m_databaseObjectFontSize = 11;
    setting->m_showDatabaseObjectComments = true;
    setting->m_showTableFieldComments = true;
    setting->m_showTableFieldNotNull = true;
    setting->m_showDatabaseName = true;
    setting->m_showTableSubfields = false;
    setting->m_showTableIcons = false;
    diagram->setPaperType(YXDiagramPaperType::Letter);
    diagram->setPaperSize(RJSize(612, 792));
    diagram->setPagesSize(RJSize(3, 2));
    host.m_workspace->setDefaultPaperType(YXDiagramPaperType::A3);
    host.m_workspace->setDefaultPaperSize(RJSize(842, 1191));
    const std::string text = host.save({diagram});

    YXPersistenceHost other;
    std::vector<YXDiagram*> loaded;
    std::string error;
    ASSERT_TRUE(other.load(text, loaded, &error)) << error;
    ASSERT_EQ(loaded.size(), 1u);
    YXDiagram* copy = loaded[0];
    const YXDiagramSetting* read = copy->obtainDiagramSetting();
    EXPECT_EQ(copy->getObjectUUID(), "d1");
    EXPECT_EQ(read->m_notation, YXDiagramNotation::CrowsFoot);
    EXPECT_TRUE(read->m_isBlackWhite);
    EXPECT_EQ(read->m_databaseObjectFontName, "Serif");
    EXPECT_EQ(read->m_databaseObjectFontSize, 11);
    EXPECT_TRUE(read->m_showDatabaseObjectComments);
    EXPECT_TRUE(read->m_showTableFieldComments);
    EXPECT_TRUE(read->m_showTableFieldNotNull);
    EXPECT_TRUE(read->m_showDatabaseName);
    EXPECT_FALSE(read->m_showTableSubfields);
    // Not saved: a loaded diagram shows table icons as a new one does.
    EXPECT_TRUE(read->m_showTableIcons);
    EXPECT_EQ(copy->getPaperType(), YXDiagramPaperType::Letter);
    EXPECT_EQ(copy->getPaperSize(), RJSize(612, 792));
    EXPECT_EQ(copy->getPagesSize(), RJSize(3, 2));
    // The record holds no rectangle for the diagram. Its size is worked out again from paper and
    // pages, so the two must agree after a load.
    EXPECT_EQ(copy->obtainSizeByPaperAndPages(), RJSize(copy->getRect().width, copy->getRect().height));
    EXPECT_EQ(other.m_workspace->getDefaultPaperType(), YXDiagramPaperType::A3);
    EXPECT_EQ(other.m_workspace->getDefaultPaperSize(), RJSize(842, 1191));
    EXPECT_EQ(other.m_workspace->getObjectUUID(), "workspace-uuid");
}

// The name is written only in the diagram record's meta block.
TEST(YXWorkspaceDocument, ADiagramsNameSurvivesALoadAndTheNextSave)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    diagram->setName("Sales");
    const std::string text = host.save({diagram});

    YXPersistenceHost other;
    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(other.load(text, loaded));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->getName(), "Sales");
    // The diagram is handed to the workspace first and told of the finished load afterwards;
    // neither step may change the name or anything else the next save writes.
    other.registerLoadedDiagram(loaded[0]);
    loaded[0]->onLoadCompleted(false);
    // Whole documents are compared, the workspace record included.
    EXPECT_EQ(other.save({loaded[0]}), text);
}

TEST(YXWorkspaceDocument, StoredValuesOutsideTheirRangesAreMappedOnRead)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    BLJson document(host.save({diagram}));
    IBLJsonValue* workspaceBlock = yxTestRoot(document, 0)->findMember("17.0.0000");
    workspaceBlock->setString("DiagramDefaultPaperType", "A4_Portrait");
    IBLJsonValue* block = yxTestRoot(document, 1)->findMember("17.0.0000");
    block->setString("Notation", "Chen");
    block->setString("PaperType", "Tabloid");
    // Paper sides are held to 100 to 10000 and page counts to 1 to 100. So 5 becomes 100, 2000000
    // becomes 10000, 0 pages become 1 and 5000 pages become 100.
    block->findMember("PaperSize")->setInt("Width", 5);
    block->findMember("PaperSize")->setInt("Height", 2000000);
    block->findMember("PagesSize")->setInt("Width", 0);
    block->findMember("PagesSize")->setInt("Height", 5000);
    // Stands for a document that has only the older block.
    yxTestRoot(document, 1)->removeMember("17.0.0001");

    YXPersistenceHost other;
    // Set to A5 before the load, so the "Custom" found below cannot be a value left over from
    // before.
    other.m_workspace->setDefaultPaperType(YXDiagramPaperType::A5);
    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(other.load(document.toString(), loaded));
    // The workspace falls back to "Custom"; the diagram keeps what a new diagram has.
    EXPECT_EQ(other.m_workspace->getDefaultPaperType(), YXDiagramPaperType::Custom);
    EXPECT_EQ(loaded[0]->obtainDiagramSetting()->m_notation, YXDiagramNotation::Default);
    EXPECT_EQ(loaded[0]->getPaperType(), YXDiagramPaperType::A4_Landscape);
    EXPECT_EQ(loaded[0]->getPaperSize(), RJSize(100, 10000));
    EXPECT_EQ(loaded[0]->getPagesSize(), RJSize(1, 100));
    // Without the "17.0.0001" block the two flags of a new diagram stay.
    EXPECT_FALSE(loaded[0]->obtainDiagramSetting()->m_showTableFieldNotNull);
    EXPECT_TRUE(loaded[0]->obtainDiagramSetting()->m_showTableSubfields);
}

TEST(YXWorkspaceDocument, StackedObjectsKeepTheirOrderAndTheEntriesWin)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    // The three boxes overlap, so their order decides what is seen on top. They are added from the
    // bottom up, and the entries must list them the same way.
    yxTestAddObject(diagram, "A", RJRect(10, 10, 50, 40));
    YXDiagramObject* b = yxTestAddObject(diagram, "B", RJRect(20, 20, 50, 40));
    yxTestAddObject(diagram, "C", RJRect(30, 30, 50, 40));
    b->setLockedFlag(true);
    BLJson document(host.save({diagram}));
    IBLJsonValue* references = diagramObjects(document, 1);
    EXPECT_EQ(referenceNames(references), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(
        references->getElement(1)->toString(),
        R"({"Name":"B","Rect":{"X":20,"Y":20,"Width":50,"Height":40},"InProportions":false,"IsLocked":true,)"
        R"("RefUUID":")" +
            b->getObjectUUID() + R"("})");
    // Records and entries are written in the same order, so entry i and record i carry the same
    // UUID.
    const IBLJsonValue* children = yxTestRoot(document, 1)->findMember("Children");
    ASSERT_EQ(children->getSize(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(children->getElement(i)->getString("TypeID", ""), "YXDiagramShape_Rectangle");
        EXPECT_EQ(children->getElement(i)->getString("UUID", ""),
                  references->getElement(i)->getString("RefUUID", "?"));
    }

    // The child's own block says otherwise; the entry decides name, rectangle and flags.
    IBLJsonValue* entry = references->getElement(0);
    // Only the entry is edited; the record still holds the old name, x = 10 and the old flag. The
    // two sides therefore disagree, and the load has to choose.
    entry->setString("Name", "A from the entry");
    entry->findMember("Rect")->setInt("X", 99);
    entry->setBool("InProportions", true);
    YXPersistenceHost other;
    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(other.load(document.toString(), loaded));
    std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(loaded[0]);
    EXPECT_EQ(yxTestNames(objects), (std::vector<std::string>{"A from the entry", "B", "C"}));
    // X comes from the edited entry, while Y, width and height are as they were saved.
    EXPECT_EQ(objects[0]->getRect(), RJRect(99, 10, 50, 40));
    EXPECT_TRUE(objects[0]->isInProportions());
    EXPECT_TRUE(objects[1]->isLocked());
    // The loaded objects must be reachable by UUID as well as through the stacking order.
    EXPECT_EQ(loaded[0]->findObjectByUUID(objects[2]->getObjectUUID()), objects[2]);
}

TEST(YXWorkspaceDocument, ObjectsLeftOutOfASave)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    yxTestAddObject(diagram, "kept", RJRect(0, 0, 40, 40));
    yxTestAddObject(diagram, "being drawn", RJRect(0, 0, 40, 40))->updateIsCreating(true);
    // Added by hand as a placeholder that stands for no loaded object, so there is no record the
    // save could write for it.
    auto* unknown = new YXDiagramUnknownObject();
    unknown->setRect(RJRect(1, 2, 30, 40));
    diagram->setupDiagramObject(unknown, false);
    unknown->setName("unknown");
    diagram->addDiagramObject(unknown, false, true);
    BLJson document(host.save({diagram}));
    // The drawn object is not saved; the unknown item keeps its entry but has no record.
    EXPECT_EQ(referenceNames(diagramObjects(document, 1)), (std::vector<std::string>{"kept", "unknown"}));
    EXPECT_EQ(childTypeIDs(yxTestRoot(document, 1)), (std::vector<std::string>{"YXDiagramShape_Rectangle"}));

    // The delegate now refuses each object. Entries and records go together, yet the diagram's own
    // record is still written.
    host.m_workspaceDelegate.m_saveObjects = false;
    BLJson refused(host.save({diagram}));
    EXPECT_EQ(diagramObjects(refused, 1)->getSize(), 0u);
    EXPECT_EQ(yxTestRoot(refused, 1)->findMember("Children")->getSize(), 0u);
}

TEST(YXWorkspaceDocument, ForeignAndIncompatibleObjectsComeBackAndAreWrittenBack)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    yxTestAddObject(diagram, "A", RJRect(10, 10, 50, 40));
    BLJson document(host.save({diagram}));
    // Four different cases follow: two kinds no handler knows, an entry without a record, and a
    // known kind of a newer version. The first three end as "Unknown item", the last as
    // "Incompatible Item".
    addForeignObject(document, 1, "hexagon-uuid", "Hexagon", "YXDiagramShape_Hexagon");
    addForeignObject(document, 1, "label-uuid", "Label", "YXDiagramShape_Octagon");
    addForeignObject(document, 1, "lost-uuid", "Lost", nullptr);
    addForeignObject(document, 1, "newer-uuid", "Newer", "YXDiagramShape_Rectangle", "18.0.0000");
    const std::string text = document.toString();

    YXPersistenceHost other;
    std::vector<YXDiagram*> loaded;
    std::string error;
    ASSERT_TRUE(other.load(text, loaded, &error)) << error;
    std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(loaded[0]);
    ASSERT_EQ(yxTestNames(objects), (std::vector<std::string>{"A", "Hexagon", "Label", "Lost", "Newer"}));
    for (size_t i = 1; i <= 3; ++i)
    {
        SCOPED_TRACE(objects[i]->getName());
        auto* placeholder = dynamic_cast<YXDiagramUnknownObject*>(objects[i]);
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->getTitle(), "Unknown item");
        // No handler could make an object of these kinds, so the placeholder has nothing behind it
        // and shows only what the entry says.
        EXPECT_EQ(placeholder->getOriginalObject(), nullptr);
        EXPECT_EQ(placeholder->getRect(), RJRect(5, 6, 70, 80));
        EXPECT_TRUE(placeholder->isLocked());
        EXPECT_TRUE(placeholder->isInProportions());
    }
    auto* incompatible = dynamic_cast<YXDiagramUnknownObject*>(objects[4]);
    ASSERT_NE(incompatible, nullptr);
    EXPECT_EQ(incompatible->getTitle(), "Incompatible Item");
    // The kind is known, so an object was made, and the placeholder keeps it so that the next save
    // can write it through its own handler.
    ASSERT_NE(incompatible->getOriginalObject(), nullptr);
    EXPECT_EQ(incompatible->getObjectUUID(), "newer-uuid");
    EXPECT_EQ(incompatible->getOriginalObject()->getCompatibleState(),
              BH::JsonForwardCompatible::Incompatible);

    // Saved again: every entry as it was, the unknown kinds' records unchanged, the incompatible object
    // by its own handler under its newer version; the lost object keeps only its entry.
    BLJson again(other.save(loaded));
    BLJson before(text);
    EXPECT_EQ(diagramObjects(again, 1)->toString(), diagramObjects(before, 1)->toString());
    // Five entries but four records: the lost object had none, and none is invented for it.
    EXPECT_EQ(childTypeIDs(yxTestRoot(again, 1)),
              (std::vector<std::string>{"YXDiagramShape_Rectangle", "YXDiagramShape_Hexagon",
                                        "YXDiagramShape_Octagon", "YXDiagramShape_Rectangle"}));
    const IBLJsonValue* oldChildren = yxTestRoot(before, 1)->findMember("Children");
    const IBLJsonValue* newChildren = yxTestRoot(again, 1)->findMember("Children");
    EXPECT_EQ(newChildren->getElement(1)->toString(), oldChildren->getElement(1)->toString());
    EXPECT_EQ(newChildren->getElement(2)->toString(), oldChildren->getElement(2)->toString());
    // This record is written anew rather than copied, so its parts are checked: the newer version
    // stays, and so does "Sides", which only the foreign record set.
    EXPECT_EQ(newChildren->getElement(3)->findMember("Meta")->getString("_VERSION_", ""), "18.0.0000");
    EXPECT_EQ(newChildren->getElement(3)->findMember("17.0.0000")->getInt("Sides", 0), 6);
}

// A root's record copied among the children of a container: the container makes no handler for a kind it
// cannot hold, so nothing loads into the host's workspace (or frees it with the unplaced children); the
// record waits as one of an unknown kind does and is written back as it was.
TEST(YXWorkspaceDocument, RootKindsAmongChildrenLoadIntoNothingAndAreWrittenBack)
{
    // root picks which root record is copied, inLayer where the copy goes, and referenced whether
    // an entry names it. A copy that no entry names must vanish at the next save.
    struct Row
    {
        const char* label;
        size_t root;  // the root record copied
        bool inLayer; // else among the diagram's own children
        bool referenced;
    };
    const Row rows[] = {
        {"workspace among the diagram's children", 0, false, true},
        {"workspace among a layer's members", 0, true, true},
        {"workspace no entry names", 0, true, false},
        {"diagram among a layer's members", 1, true, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXPersistenceHost host;
        YXDiagram* diagram = host.createDiagram("d1");
        YXDiagramObject* member = yxTestAddObject(diagram, "A", RJRect(30, 30, 50, 40));
        yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(10, 10, 300, 200), {member});
        BLJson document(host.save({diagram}));
        IBLJsonValue* holder = yxTestRoot(document, 1);
        if (row.inLayer)
            holder = holder->findMember("Children")->getElement(0);
        // A document of its own, so the record as it was inserted is still at hand for the
        // comparison at the end.
        BLJson hostile(yxTestRoot(document, row.root)->toString());
        // The copy needs a new UUID: under the old one the document would be refused for a repeat
        // before the question of its kind came up.
        hostile.setString("UUID", "hostile-uuid");
        if (row.root == 0)
        {
            // Acts as a marker: if this record were loaded into the host's workspace, the default
            // paper would change to B5.
            hostile.findMember("17.0.0000")->setString("DiagramDefaultPaperType", "B5");
        }
        else
        {
            // Without the copied diagram's objects, whose UUIDs the document holds already.
            hostile.setArray("Children");
            hostile.findMember("17.0.0000")->setArray("DiagramObjects");
            hostile.findMember("Meta")->setArray("ChildObjectUUIDs");
        }
        holder->findMember("Children")->appendElement()->copyFrom(hostile);
        if (row.referenced)
        {
            // The entry has no rectangle and no flags; that must not stop the load from placing a
            // placeholder.
            IBLJsonValue* entry = holder->findMember("17.0.0000")->findMember("DiagramObjects")->appendElement();
            entry->setString("Name", "hostile");
            entry->setString("RefUUID", "hostile-uuid");
        }

        YXPersistenceHost other;
        std::vector<YXDiagram*> loaded;
        std::string error;
        ASSERT_TRUE(other.load(document.toString(), loaded, &error)) << error;
        // The document's own root is the one record that loads into the host's workspace.
        EXPECT_EQ(other.m_workspace->getDefaultPaperType(), host.m_workspace->getDefaultPaperType());
        std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(loaded[0]);
        ASSERT_FALSE(objects.empty());
        // held becomes the objects of the container that got the copy: the diagram's own, or the
        // layer's members after the branch below.
        std::vector<YXDiagramObject*> held = objects;
        if (row.inLayer)
        {
            held.clear();
            objects[0]->forEachRawChildren([&held](YXDiagramObject* m) { held.push_back(m); }, false);
        }
        // The container started with one object, the layer on the diagram or "A" in the layer. A
        // named copy adds a placeholder, and one that no entry names adds nothing.
        ASSERT_EQ(held.size(), row.referenced ? 2u : 1u);
        if (row.referenced)
        {
            auto* placeholder = dynamic_cast<YXDiagramUnknownObject*>(held.back());
            ASSERT_NE(placeholder, nullptr);
            EXPECT_EQ(placeholder->getTitle(), "Unknown item");
            EXPECT_EQ(placeholder->getObjectUUID(), "hostile-uuid");
        }

        BLJson again(other.save(loaded));
        IBLJsonValue* savedHolder = yxTestRoot(again, 1);
        if (row.inLayer)
            savedHolder = savedHolder->findMember("Children")->getElement(0);
        const IBLJsonValue* children = savedHolder->findMember("Children");
        ASSERT_EQ(children->getSize(), row.referenced ? 2u : 1u);
        if (row.referenced)
        {
            // The kept record must come back letter for letter, its marker value included.
            EXPECT_EQ(children->getElement(1)->toString(), hostile.toString());
        }
    }
}

TEST(YXWorkspaceDocument, ReferencesThatNameNoObjectOnce)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    YXDiagramObject* a = yxTestAddObject(diagram, "A", RJRect(10, 10, 50, 40));
    yxTestAddObject(diagram, "B", RJRect(20, 20, 50, 40));
    BLJson document(host.save({diagram}));
    // The list grows from [A, B] to [A, B, A again, no UUID]. Entries 0, 2 and 3 are then kept,
    // which leaves B's record without an entry.
    IBLJsonValue* references = diagramObjects(document, 1);
    // A second entry for A, an entry without UUID; B's entry removed so that its record names nothing.
    IBLJsonValue* repeat = references->appendElement();
    repeat->copyFrom(*references->getElement(0));
    repeat->setString("Name", "A again");
    references->appendElement()->setString("Name", "no UUID");
    // Built apart, because the entries it is copied from belong to the array it replaces.
    BLJson trimmed("[]");
    trimmed.appendElement()->copyFrom(*references->getElement(0));
    trimmed.appendElement()->copyFrom(*references->getElement(2));
    trimmed.appendElement()->copyFrom(*references->getElement(3));
    references->copyFrom(trimmed);

    YXPersistenceHost other;
    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(other.load(document.toString(), loaded));
    std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(loaded[0]);
    // A is placed once; B, which no entry names, is not placed (and freed: the sanitizer run checks).
    EXPECT_EQ(yxTestNames(objects), (std::vector<std::string>{"A"}));
    EXPECT_EQ(objects[0]->getObjectUUID(), a->getObjectUUID());
    EXPECT_EQ(dynamic_cast<YXDiagramUnknownObject*>(objects[0]), nullptr);
}

// A diagram's entry that names a group's member becomes an "Unknown item" under the member's UUID, and the
// member, placed after it, is given another. That one must be new to the whole document: the test host's
// delegate answers the UUIDs the first objects of the document were given, and one that a record kept for
// an unknown kind (the child of a layer whose kind is mistyped) or another diagram's object holds went out
// twice, refusing the save.
TEST(YXWorkspaceDocument, AnObjectGivenAnotherUUIDAtLoadTakesNoneTheDocumentHolds)
{
    // holder names what already holds the UUIDs the loading host would answer first: a record kept
    // unread in the same diagram, or an object of a second diagram.
    struct Case
    {
        const char* holder;
        bool inAnotherDiagram;
    };
    for (const Case& c : {Case{"a kept record of an unknown kind", false}, Case{"another diagram", true}})
    {
        SCOPED_TRACE(c.holder);
        YXPersistenceHost host;
        YXDiagram* diagram = host.createDiagram("d1");
        std::vector<YXDiagram*> diagrams = {diagram};
        // Made first, so holding the first UUIDs the delegate answers.
        if (c.inAnotherDiagram)
        {
            diagrams.push_back(host.createDiagram("d2"));
            yxTestAddObject(diagrams.back(), "elsewhere", RJRect(0, 0, 50, 40));
        }
        else
        {
            YXDiagramObject* inner = yxTestAddObject(diagram, "inner", RJRect(20, 20, 50, 40));
            yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(0, 0, 300, 300), {inner});
        }
        YXDiagramObject* member = yxTestAddObject(diagram, "member", RJRect(400, 20, 50, 40));
        yxTestAddContainer<YXDiagramGroup>(diagram, "group", RJRect(400, 20, 50, 40), {member});
        // The stray entry will claim this UUID before the group's member is placed, so the member
        // is the one that must give way.
        const std::string taken = member->getObjectUUID();
        BLJson document(host.save(diagrams));
        IBLJsonValue* records = yxTestRoot(document, 1)->findMember("Children");
        if (!c.inAnotherDiagram)
        {
            ASSERT_EQ(records->getElement(0)->getString("TypeID", ""), "YXDiagramLayer");
            // One changed character makes the kind unknown. The layer's record is then kept as it
            // stands, with the inner object's UUID inside it where no loaded object shows it.
            records->getElement(0)->setString("TypeID", "YXDiagramLaye]");
        }
        // The stray entry goes first, below the group.
        IBLJsonValue* entries = diagramObjects(document, 1);
        // The entries are set aside first because setArray() empties the list; they are put back
        // after the stray one, which therefore lies at the bottom.
        BLJson others;
        others.copyFrom(*entries);
        entries->setArray();
        IBLJsonValue* stray = entries->appendElement();
        stray->setString("Name", "stray");
        stray->setString("RefUUID", taken);
        for (size_t i = 0; i < others.getSize(); ++i)
            entries->appendElement()->copyFrom(*others.getElement(i));
        const std::string text = document.toString();
        std::set<std::string> before;
        // Taken over all roots and depths, so it holds the UUIDs inside the layer's record and
        // those of the second diagram too.
        collectRecordUUIDs(document.findMember("Roots"), before);

        YXPersistenceHost other;
        std::vector<YXDiagram*> loaded;
        std::string error;
        ASSERT_TRUE(other.load(text, loaded, &error)) << error;
        std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(loaded[0]);
        // The layer keeps its place in the stack although its kind is unknown; only the second
        // diagram's case has no layer.
        ASSERT_EQ(yxTestNames(objects), c.inAnotherDiagram
                                            ? (std::vector<std::string>{"stray", "group"})
                                            : (std::vector<std::string>{"stray", "layer", "group"}));
        ASSERT_EQ(yxTestMemberNames(objects.back()), (std::vector<std::string>{"member"}));
        const std::string given = objects.back()->obtainObjectListChild(0)->getObjectUUID();
        // Two separate demands: the member may not keep the UUID the stray entry took, and the new
        // one may not occur in a record anywhere in the document.
        EXPECT_NE(given, taken);
        EXPECT_EQ(before.count(given), 0u) << given;

        // Saved: every record as it came but the member, under its new UUID; the kept record unchanged,
        // its child in it once.
        std::string saved;
        // Called directly rather than through the host helper, so that a refused save reports its
        // error text.
        ASSERT_TRUE(yxSaveWorkspaceDocument(other.m_workspace.get(), loaded, saved, &error)) << error;
        BLJson again(saved);
        std::set<std::string> after;
        collectRecordUUIDs(again.findMember("Roots"), after);
        // The stray entry has no record, so the taken UUID leaves the set of records altogether
        // and the member's new one takes its place. Anything else added or lost makes the sets
        // differ.
        std::set<std::string> expected = before;
        expected.erase(taken);
        expected.insert(given);
        EXPECT_EQ(after, expected);
        if (!c.inAnotherDiagram)
        {
            EXPECT_EQ(yxTestRoot(again, 1)->findMember("Children")->getElement(0)->toString(),
                      yxTestRoot(document, 1)->findMember("Children")->getElement(0)->toString());
        }

        // And it loads again into the same document.
        YXPersistenceHost third;
        std::vector<YXDiagram*> reloaded;
        ASSERT_TRUE(third.load(saved, reloaded, &error)) << error;
        // The result is stable: loading the repaired document gives out no further UUIDs, so the
        // next save is the same text.
        EXPECT_EQ(third.save(reloaded), saved);
    }
}

TEST(YXWorkspaceDocument, ARecordBelowTheRootsCarryingTheWorkspacesUUIDIsRefused)
{
    // Kept for a kind its container cannot hold, such a record would go out again beside the workspace's
    // own record, and the next save would be refused: the load is refused instead, changing nothing.
    for (bool inLayer : {false, true})
    {
        SCOPED_TRACE(inLayer ? "among a layer's members" : "among the diagram's children");
        YXPersistenceHost host;
        YXDiagram* diagram = host.createDiagram("d1");
        YXDiagramObject* member = yxTestAddObject(diagram, "A", RJRect(30, 30, 50, 40));
        yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(10, 10, 300, 200), {member});
        BLJson document(host.save({diagram}));
        IBLJsonValue* holder = yxTestRoot(document, 1);
        if (inLayer)
            holder = holder->findMember("Children")->getElement(0);
        // Unlike the test of root kinds above, the copy keeps the workspace's UUID, and that is
        // what refuses it.
        BLJson copy(yxTestRoot(document, 0)->toString());
        ASSERT_EQ(copy.getString("UUID", ""), host.m_workspace->getObjectUUID());
        holder->findMember("Children")->appendElement()->copyFrom(copy);
        // A document of the diagram alone: the workspace's UUID occurs once in it.
        BLJson diagramRecord(yxTestRoot(document, 1)->toString());
        // The diagram's record is copied out before this call, because replacing the list drops
        // the roots it held.
        IBLJsonValue* roots = document.setArray("Roots");
        roots->appendElement()->copyFrom(diagramRecord);

        const size_t diagramsBefore = host.m_workspace->getDiagrams().size();
        std::vector<YXDiagram*> loaded;
        std::string error;
        // Loaded into the same host, so the UUID in the text meets the workspace that is already
        // there.
        EXPECT_FALSE(host.load(document.toString(), loaded, &error));
        // The text holds this UUID once. It counts as a repeat because the workspace itself is the
        // other holder.
        EXPECT_EQ(error, "The UUID \"" + host.m_workspace->getObjectUUID() + "\" occurs twice.");
        EXPECT_TRUE(loaded.empty());
        // A refused load must leave no half-made diagram registered in the workspace.
        EXPECT_EQ(host.m_workspace->getDiagrams().size(), diagramsBefore);
    }
}

TEST(YXWorkspaceDocument, ADiagramRecordCarryingTheWorkspacesUUIDIsGivenItsOwn)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    yxTestAddObject(diagram, "box", RJRect(20, 20, 50, 40));
    BLJson document(host.save({diagram}));
    IBLJsonValue* workspaceRecord = yxTestRoot(document, 0);
    ASSERT_EQ(workspaceRecord->getString("TypeID", ""), "YXWorkspace");
    const std::string workspaceUUID = workspaceRecord->getString("UUID", "");
    ASSERT_EQ(workspaceUUID, host.m_workspace->getObjectUUID());
    // Only the kind changes, so the record turns into a diagram that claims the workspace's UUID.
    // That makes two diagram roots, hence two loaded diagrams.
    workspaceRecord->setString("TypeID", "YXDiagram");

    std::vector<YXDiagram*> loaded;
    std::string error;
    ASSERT_TRUE(host.load(document.toString(), loaded, &error)) << error;
    ASSERT_EQ(loaded.size(), 2u);
    // Starting with the workspace's UUID makes the insert below fail for a diagram that still
    // carries it, as well as for two diagrams with the same one.
    std::set<std::string> uuids = {host.m_workspace->getObjectUUID()};
    for (RJDiagram* shown : host.m_workspace->getDiagrams())
    {
        // The workspace lists its diagrams by their base class, and only a YXDiagram is asked for
        // its UUID here.
        if (auto* d = dynamic_cast<YXDiagram*>(shown))
        {
            EXPECT_TRUE(uuids.insert(d->getObjectUUID()).second) << d->getObjectUUID();
        }
    }
    std::string saved;
    // A save refuses repeated UUIDs, so its success confirms that the loaded set is consistent.
    EXPECT_TRUE(yxSaveWorkspaceDocument(host.m_workspace.get(), loaded, saved, &error)) << error;
}

// Hundreds of entries, the first ones in the records' order, the others not: each entry finds its own
// object, a repeat finds none, and an entry whose UUID no record has becomes an "Unknown item".
TEST(YXWorkspaceDocument, ManyReferencesInAnotherOrderEachFindTheirOwnObject)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    constexpr size_t kObjects = 300;
    std::vector<std::string> uuids;
    for (size_t i = 0; i < kObjects; ++i)
        uuids.push_back(
            yxTestAddObject(diagram, "O" + std::to_string(i), RJRect(int(i), int(i), 10, 10))->getObjectUUID());
    BLJson document(host.save({diagram}));
    IBLJsonValue* references = diagramObjects(document, 1);
    // Entry k names object order[k].
    std::vector<size_t> order;
    constexpr size_t kInOrder = 100;
    for (size_t i = 0; i < kInOrder; ++i)
        order.push_back(i);
    // The test runs before the decrement, so i goes from 299 down to 100 without wrapping below
    // zero. Entry 100 therefore names object 299, and entry 299 names object 100.
    for (size_t i = kObjects; i-- > kInOrder;)
        order.push_back(i);
    BLJson reordered("[]");
    for (size_t i : order)
        reordered.appendElement()->copyFrom(*references->getElement(i));
    // The 301st entry repeats the first one, long after its object has been placed.
    reordered.appendElement()->copyFrom(*reordered.getElement(0));
    IBLJsonValue* stray = reordered.appendElement();
    // Copied from a real entry, so the stray has a full set of members and only its UUID and name
    // differ.
    stray->copyFrom(*reordered.getElement(1));
    stray->setString("RefUUID", "no-such-record");
    stray->setString("Name", "stray");
    references->copyFrom(reordered);

    YXPersistenceHost other;
    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(other.load(document.toString(), loaded));
    std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(loaded[0]);
    // 302 entries give 301 objects: the 300 real ones and the stray's placeholder, while the
    // repeat adds none.
    ASSERT_EQ(objects.size(), kObjects + 1);
    for (size_t i = 0; i < kObjects; ++i)
    {
        // The stacking order follows the entries and not the records, so position i shows the
        // object that entry i names.
        EXPECT_EQ(objects[i]->getName(), "O" + std::to_string(order[i]));
        EXPECT_EQ(objects[i]->getObjectUUID(), uuids[order[i]]);
    }
    auto* placeholder = dynamic_cast<YXDiagramUnknownObject*>(objects.back());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->getName(), "stray");
    EXPECT_EQ(placeholder->getObjectUUID(), "no-such-record");
}

TEST(YXWorkspaceDocument, PictureNamesAreListedOnceAndOnlyPlainNamesTravel)
{
    // The folder has a fixed name, so files left by a run that broke off are removed before it is
    // filled.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "yx_persistence_pictures";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "logo.png", std::ios::binary) << "picture bytes";
    std::ofstream(folder / "b.png", std::ios::binary) << "b";

    YXPersistenceHost host;
    // The path needs its closing slash, because the file name is appended to it directly.
    host.m_workspaceDelegate.m_imageFolder = folder.string() + "/";
    YXDiagram* first = host.createDiagram("d1");
    YXDiagram* second = host.createDiagram("d2");
    // Adds an image that knows its picture by name only. The file itself is not opened here, so a
    // name without a file can be used as well.
    auto addImage = [](YXDiagram* diagram, const std::string& name)
    {
        auto* image = new YXDiagramImage();
        image->m_hashImageName = name;
        image->setRect(RJRect(0, 0, 20, 20));
        diagram->setupDiagramObject(image, true);
        diagram->addDiagramObject(image, false, true);
    };
    addImage(first, "logo.png");
    addImage(second, "logo.png");
    addImage(second, "b.png");
    // This name and "sub/escape.png" contain path parts. Such a name could read or write outside
    // the picture folder, so the save neither lists it nor carries a file for it.
    addImage(second, "../escape.png");
    addImage(first, "sub/escape.png");
    BLJson document(host.save({first, second}));
    // The names of both diagrams form one sorted list: "logo.png" is used twice and appears once,
    // and "b.png" comes first although it was added later.
    EXPECT_EQ(yxTestRoot(document, 0)->findMember("17.0.0000")->findMember("ImageFileNames")->toString(),
              R"(["b.png","logo.png"])");
    // The files' bytes travel inside the document as Base64 text under the same names.
    EXPECT_EQ(document.findMember("Resources")->toString(),
              R"({"b.png":"Yg==","logo.png":"cGljdHVyZSBieXRlcw=="})");

    // Loaded by another host with an empty folder: the pictures arrive there.
    const std::filesystem::path target = folder / "target";
    // Lies inside the test folder, so the one removal at the end clears it too.
    std::filesystem::create_directories(target);
    YXPersistenceHost other;
    other.m_workspaceDelegate.m_imageFolder = target.string() + "/";
    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(other.load(document.toString(), loaded));
    std::ifstream in(target / "logo.png", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "picture bytes");
    // The image whose picture was left out is still an object of the diagram; only its file does
    // not travel.
    EXPECT_EQ(yxTestObjectsBottomUp(loaded[1]).size(), 3u);
    std::filesystem::remove_all(folder);
}

TEST(YXWorkspaceDocument, HostileDocumentsAreRefusedAndChangeNothing)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    yxTestAddObject(diagram, "A", RJRect(10, 10, 50, 40));
    const std::string good = host.save({diagram});
    // Each row starts from a fresh copy of the good document, so one row's damage does not reach
    // the next.
    auto edited = [&](const std::function<void(BLJson&)>& edit)
    {
        BLJson document(good);
        edit(document);
        return document.toString();
    };
    auto diagramRecord = [](BLJson& d) { return d.findMember("Roots")->getElement(1); };
    struct Row
    {
        const char* label;
        std::string text;
    };
    // The rows break the document at different depths: the JSON itself, the outer frame, the kinds
    // of the roots, and the records. The nested arrays would exhaust the stack of a reader that
    // recurses without a limit. The repeated UUID gives the box the diagram's own "d1".
    const Row rows[] = {
        {"truncated", good.substr(0, good.size() - 10)},
        {"Roots not an array", edited([](BLJson& d) { d.setString("Roots", "x"); })},
        {"100,000 nested arrays", std::string(100000, '[') + std::string(100000, ']')},
        {"a root of another kind",
         edited([&](BLJson& d) { diagramRecord(d)->setString("TypeID", "YXDiagramLabel"); })},
        {"a root of an unknown kind",
         edited([&](BLJson& d) { diagramRecord(d)->setString("TypeID", "YXPlan"); })},
        {"children not an array", edited([&](BLJson& d) { diagramRecord(d)->setInt("Children", 1); })},
        {"repeated UUIDs",
         edited([&](BLJson& d)
                { diagramRecord(d)->findMember("Children")->getElement(0)->setString("UUID", "d1"); })},
        {"wrong format", edited([](BLJson& d) { d.setString("Format", "YXModel"); })},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXPersistenceHost other;
        // The good document stores A4_Landscape, so if the workspace record were applied before
        // the error was found, B5 would be overwritten.
        other.m_workspace->setDefaultPaperType(YXDiagramPaperType::B5);
        std::vector<YXDiagram*> loaded;
        std::string error;
        EXPECT_FALSE(other.load(row.text, loaded, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(loaded.empty());
        EXPECT_EQ(other.m_workspace->getDefaultPaperType(), YXDiagramPaperType::B5);
    }
}

TEST(YXWorkspaceDocument, SaveAndLoadWithoutDelegateOrIdentityAreRefused)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    // Two separate diagrams with one UUID: a load could not tell their records apart, so the save
    // is refused.
    YXDiagram* twin = host.createDiagram("d1");
    std::string text = "untouched";
    std::string error;
    EXPECT_FALSE(yxSaveWorkspaceDocument(host.m_workspace.get(), {diagram, twin}, text, &error));
    EXPECT_NE(error.find("occurs twice"), std::string::npos) << error;
    // Without a UUID a record could not be referred to, so empty text is refused as well, with a
    // message of its own.
    twin->setObjectUUID("");
    EXPECT_FALSE(yxSaveWorkspaceDocument(host.m_workspace.get(), {twin}, text, &error));
    EXPECT_NE(error.find("no UUID"), std::string::npos) << error;
    // A null diagram and a null workspace are answered with false instead of being dereferenced.
    EXPECT_FALSE(yxSaveWorkspaceDocument(host.m_workspace.get(), {nullptr}, text, &error));
    EXPECT_FALSE(yxSaveWorkspaceDocument(nullptr, {}, text, &error));
    // The output text is assigned only by a save that succeeds, so the caller's old content
    // outlives five refusals of different kinds.
    EXPECT_EQ(text, "untouched");

    // Saved while the delegate is still set, so the load below is refused for the lack of a
    // delegate and not for bad text.
    const std::string good = host.save({diagram});
    host.m_workspace->setWorkspaceDelegate(nullptr);
    EXPECT_FALSE(yxSaveWorkspaceDocument(host.m_workspace.get(), {diagram}, text, &error));
    EXPECT_EQ(error, "The workspace has no delegate.");
    std::vector<YXDiagram*> loaded;
    EXPECT_FALSE(yxLoadWorkspaceDocument(host.m_workspace.get(), good, loaded, &error));
    EXPECT_EQ(error, "The workspace has no delegate.");
    EXPECT_TRUE(loaded.empty());
}

TEST(YXWorkspaceJsonForwardCompatibleLoadHandler, PicturePathsComeFromTheWorkspaceTheContextBelongsTo)
{
    // The factory belongs to source while the object to fill belongs to target, so the two
    // possible picture folders can be told apart.
    YXPersistenceHost source;
    YXPersistenceHost target;
    source.m_workspaceDelegate.m_imageFolder = "/source/";
    target.m_workspaceDelegate.m_imageFolder = "/target/";
    struct Row
    {
        const char* label;
        bool contextOfSource;
        const char* folder;
    };
    const Row rows[] = {{"the run is the source workspace's", true, "/source/"},
                        {"the run belongs elsewhere", false, "/target/"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The source's delegate decides: if it recognises the context as its own, its folder is
        // used, otherwise that of the workspace being loaded.
        source.m_workspaceDelegate.m_isContextOfThisWorkspace = row.contextOfSource;
        YXJsonForwardCompatibleSaveLoadHandlerFactory factory(source.m_workspace.get());
        std::unique_ptr<IBPJsonForwardCompatibleLoadHandler> handler(
            factory.createLoadHandler(YXJsonForwardCompatibleHandlerType::Workspace, nullptr,
                                      static_cast<BKJsonForwardCompatible*>(target.m_workspace.get())));
        std::unique_ptr<BKPropertyHandlerCollection> collection(handler->obtainLoadPropertyHandlerCollection(
            static_cast<BKJsonForwardCompatible*>(target.m_workspace.get()), "17.0.0000"));
        // Six elements give two files: the repeat, the name with a path part, the empty one and
        // the number are passed over.
        BLJson names(R"(["b.png", "a.png", "b.png", "../up.png", "", 7])");
        // An unusable element is skipped without failing the property, so the handler still
        // answers true.
        EXPECT_TRUE(collection->obtainLoadPropertyHandler("ImageFileNames")(&names));
        auto files = collection->getResourceFilesCallback()();
        // The size is checked first, because operator[] below would add a name that is not there.
        EXPECT_EQ(files.size(), 2u);
        EXPECT_EQ(files["a.png"], std::string(row.folder) + "a.png");
        EXPECT_EQ(files["b.png"], std::string(row.folder) + "b.png");
    }
}

// The names of one block are gathered once for its list and its resources, which agree; the next block
// made by the same handler gathers them again and sees what changed in between.
TEST(YXWorkspaceJsonForwardCompatibleSaveHandler, EachBlockListsThePicturesInUseWhenItIsMade)
{
    YXPersistenceHost host;
    host.m_workspaceDelegate.m_imageFolder = "/pictures/";
    YXDiagram* diagram = host.createDiagram("d1");
    auto* image = new YXDiagramImage();
    image->m_hashImageName = "before.png";
    image->setRect(RJRect(0, 0, 20, 20));
    diagram->setupDiagramObject(image, true);
    diagram->addDiagramObject(image, false, true);
    // One handler serves both rounds: names it had kept from the first block would turn up again
    // in the second.
    YXWorkspaceJsonForwardCompatibleSaveHandler handler(host.m_workspace.get(), nullptr);
    for (const std::string name : {"before.png", "after.png"})
    {
        SCOPED_TRACE(name);
        // The picture changes between two blocks of the same handler, so the second round must
        // list "after.png" alone.
        image->m_hashImageName = name;
        std::unique_ptr<BKPropertyHandlerCollection> collection(
            handler.obtainSavePropertyHandlerCollection("17.0.0000"));
        BLJson names;
        collection->obtainSavePropertyHandler("ImageFileNames")(&names);
        EXPECT_EQ(names.toString(), "[\"" + name + "\"]");
        // The resources are asked for after the list and must name the same single file, or the
        // document would list a picture it does not carry.
        auto files = collection->getResourceFilesCallback()();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[name], "/pictures/" + name);
    }
}

TEST(YXJsonForwardCompatibleHandlersDeathTest, VersionsAndKindsTheHandlersDoNotServe)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    YXDiagramJsonForwardCompatibleSaveHandler diagramSaver(host.m_workspace.get(), nullptr, diagram);
    // A diagram writes the blocks "17.0.0000" and "17.0.0001", so this is the first version it
    // does not serve. The delete would free the result if the call did return.
    EXPECT_DEATH(delete diagramSaver.obtainSavePropertyHandlerCollection("17.0.0002"),
                 "bhAssert failed: false.*obtainSavePropertyHandlerCollection");
    YXWorkspaceJsonForwardCompatibleSaveHandler workspaceSaver(host.m_workspace.get(), nullptr);
    // The workspace has the base block only, so a version that is valid for a diagram already
    // breaks the rule here.
    EXPECT_DEATH(delete workspaceSaver.obtainSavePropertyHandlerCollection("17.0.0001"),
                 "bhAssert failed.*obtainSavePropertyHandlerCollection");
    YXWorkspaceJsonForwardCompatibleLoadHandler workspaceLoader(host.m_workspace.get(), nullptr, nullptr);
    // A load fills the workspace that is already there, so this handler has no way to make one.
    EXPECT_DEATH(workspaceLoader.createObject(), "bhAssert failed: false.*createObject");
    YXDiagramJsonForwardCompatibleLoadHandler diagramLoader(host.m_workspace.get(), nullptr, nullptr);
    // Finishing a diagram needs the diagram; a null here is a caller's error and not a state read
    // from a document.
    EXPECT_DEATH(diagramLoader.onDone(nullptr, {}), "bhAssert failed: diagram.*onDone");
}

TEST(YXWorkspaceDocument, HostSequenceAfterALoadKeepsPaperPagesAndObjects)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    // Paper and pages differ from the defaults of a new workspace, so attaching the diagram to one
    // would show if it reset them.
    diagram->setPaperType(YXDiagramPaperType::A3);
    diagram->setPaperSize(RJSize(1191, 842));
    diagram->setPagesSize(RJSize(2, 3));
    yxTestAddObject(diagram, "A", RJRect(10, 10, 50, 40));
    const std::string text = host.save({diagram});

    YXPersistenceHost other;
    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(other.load(text, loaded));
    YXDiagram* copy = loaded[0];
    other.registerLoadedDiagram(copy);
    EXPECT_EQ(copy->getWorkspace(), other.m_workspace.get());
    EXPECT_EQ(copy->getPaperType(), YXDiagramPaperType::A3);
    EXPECT_EQ(copy->getPaperSize(), RJSize(1191, 842));
    EXPECT_EQ(copy->getPagesSize(), RJSize(2, 3));
    // The width has to follow the loaded paper and its two pages across, also after the diagram
    // has been registered.
    EXPECT_EQ(copy->getRect().width, copy->obtainSizeByPaperAndPages().width);
    EXPECT_EQ(yxTestNames(yxTestObjectsBottomUp(copy)), (std::vector<std::string>{"A"}));
    // The loaded diagram saves again as the one it came from.
    other.m_workspace->setObjectUUID("workspace-uuid");
    BLJson before(text);
    BLJson after(other.save({copy}));
    // Only the diagram's record is compared, so this holds whatever the two workspaces themselves
    // contain.
    EXPECT_EQ(yxTestRoot(after, 1)->toString(), yxTestRoot(before, 1)->toString());
}

namespace
{
// A factory that lacks the note's handlers, as a build without that kind would.
class NoNoteFactory : public YXTestHandlerFactory
{
public:
    using YXTestHandlerFactory::YXTestHandlerFactory;
    // Overrides the save side only; other kinds go on to the base class, and loading stays as it
    // was.
    IBPJsonForwardCompatibleSaveHandler* createSaveHandler(int type, STJsonForwardCompatibleContext* context,
                                                           IBKJsonForwardCompatible* object) override
    {
        // The interface passes the kind as a plain integer, so the enumeration value has to be
        // converted before comparing.
        if (type == static_cast<int>(YXJsonForwardCompatibleHandlerType::Note))
            return nullptr;
        return YXTestHandlerFactory::createSaveHandler(type, context, object);
    }
};
} // namespace

TEST(YXWorkspaceDocument, AKindWithoutHandlerRefusesTheSaveInsteadOfEndingTheProgram)
{
    YXPersistenceHost host;
    // Put in place before the save, which gets its handlers from the workspace's factory. The
    // workspace takes over the new object, so the test does not delete it.
    host.m_workspace->adoptHandlerFactory(new NoNoteFactory(host.m_workspace.get()));
    YXDiagram* diagram = host.createDiagram("d1");
    yxTestAddObject(diagram, "note", RJRect(0, 0, 40, 40), YXDiagramObjectType::Note);
    std::string text = "untouched";
    std::string error;
    EXPECT_FALSE(yxSaveWorkspaceDocument(host.m_workspace.get(), {diagram}, text, &error));
    // A null handler for a child becomes a refusal that names the kind, unlike a number outside
    // the table, which ends the program.
    EXPECT_EQ(error, "No save handler for a child of kind \"YXDiagramNote\".");
    // The gap is found only when the save reaches the child, yet nothing of the unfinished
    // document gets out.
    EXPECT_EQ(text, "untouched");
}

// Damaged copies of a real document: each is refused or loads, and what loads can be saved again.
TEST(YXWorkspaceDocument, DamagedDocumentsAreRefusedOrLoadIntoSomethingSavable)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    yxTestAddObject(diagram, "A", RJRect(10, 10, 50, 40));
    yxTestAddObject(diagram, "B", RJRect(20, 20, 50, 40));
    BLJson document(host.save({diagram}));
    // The foreign records put placeholders and kept records within reach of the damage, not only
    // objects the library knows.
    addForeignObject(document, 1, "hexagon-uuid", "Hexagon", "YXDiagramShape_Hexagon");
    addForeignObject(document, 1, "newer-uuid", "Newer", "YXDiagramShape_Rectangle", "18.0.0000");
    const std::string good = document.toString();

    // The start value is fixed, so each run makes the same 300 documents and a failure can be
    // repeated.
    uint32_t state = 2024;
    auto next = [&state]
    {
        // Unsigned arithmetic wraps around by definition, so the overflow is intended. The lowest
        // 8 bits are dropped because they repeat after few steps in such a generator.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    // Mostly characters with a meaning in JSON, so a hit often breaks the structure; '0', 'x' and
    // the space can also fall inside a value unnoticed.
    const char replacements[] = {'"', '{', '}', '[', ']', ',', ':', '0', 'x', ' '};
    int loadedCount = 0;
    for (int round = 0; round < 300; ++round)
    {
        std::string damaged = good;
        // The limit is drawn anew before each pass. It is at least 1, so the first pass runs, and
        // at most 3, so a fourth cannot: one to three positions are hit.
        for (int hit = 0; hit < 1 + int(next() % 3); ++hit)
            damaged[next() % damaged.size()] = replacements[next() % sizeof(replacements)];
        // Prints the whole damaged text with a failure, so the case can be tried on its own.
        SCOPED_TRACE(damaged);
        // A new host for each round, so what one document left behind cannot affect the next.
        YXPersistenceHost other;
        std::vector<YXDiagram*> loaded;
        std::string error;
        if (!other.load(damaged, loaded, &error))
        {
            // A refusal has to give a reason and must hand out no diagrams.
            EXPECT_FALSE(error.empty());
            EXPECT_TRUE(loaded.empty());
            continue;
        }
        ++loadedCount;
        std::string text;
        // Whatever the loader accepts must also satisfy the save's rules, such as UUIDs that are
        // present and occur once.
        EXPECT_TRUE(yxSaveWorkspaceDocument(other.m_workspace.get(), loaded, text, &error)) << error;
    }
    // Some damage hits only values: those documents still load.
    EXPECT_GT(loadedCount, 0);
}
