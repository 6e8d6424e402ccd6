// The two interfaces a host implements per diagram, as a host with an empty database model would: the
// delegate keeps the undo steps and the clipboard, the data provider knows no model object.
#pragma once

#include <libyx/libyx.h>

#include <string>
#include <vector>

// Keeps just enough for a session to check its effects: step names, the last clipboard payload and
// two counters. The remaining callbacks do nothing or return an empty answer. One instance can
// serve several diagrams, as hostSession does, and then their records mix in the same fields.
class HostDiagramDelegate : public IYXDiagramDelegate
{
public:
    // Step names in the order they were registered, newest last. The session compares the size
    // before and after "Send to Back" and reads back() after the automatic layout.
    std::vector<std::string> steps;
    // Holds only the latest payload; each copy overwrites the one before.
    std::string clipboard;
    // Counts calls, not payloads, so a copy whose payload is empty still shows up here.
    int copies = 0;
    int presentationsEnded = 0;

    // Both closures and the subject set are dropped, so a step can be counted and named but not
    // undone or redone through this delegate.
    void registerUndoAction(std::function<void()>, std::function<void()>, const std::string& name,
                            const std::unordered_set<void*>&) override
    {
        steps.push_back(name);
    }
    void showMessage(const std::string&, const std::string&) override {}
    void propertyChanged() override {}
    void selectionChanged(int, int, int, int, const std::string&, void*) override {}
    void objectListChanged() override {}
    void lockStatusChanged() override {}
    void visibilityChanged() override {}
    void modelObjectListChanged(const std::vector<void*>&) override {}
    void designModelObject(void*) override {}
    void renameModelObject(void*, const std::string&, const std::string&) override {}
    void renameModelObjectInERDiagram(void*, const std::string&) override {}
    // The closures and the set are non-const references that an implementation may fill. Left
    // untouched, they keep whatever the caller put in them, and no model change is reported
    // through them.
    void removeModelObjects(const std::vector<void*>&, std::function<void()>&, std::function<void()>&,
                            std::unordered_set<void*>&) override {}
    void deleteForeignKeys(const std::vector<void*>&, const std::vector<void*>&) override {}
    void setDimensionalRole(const std::vector<void*>&, int) override {}
    void setDataVaultComponent(const std::vector<void*>&, int) override {}
    void modelObjectsChanged() override {}
    void moveModelField(void*, int) override {}
    void removeModelField(void*) override {}
    // Answers false whatever the new values are, since no field was changed.
    bool updateModelField(void*, const std::string&, const std::string&, bool, bool) override { return false; }
    void createForeignKeyInERDiagram(void*, const std::string&, const std::string&, const std::string&) override {}
    void removeForeignKeys(const std::vector<void*>&, std::function<void()>&, std::function<void()>&,
                           std::unordered_set<void*>&) override {}
    void renameForeignKey(void*, const std::string&, bool) override {}
    void setRelationCardinality(const std::vector<void*>&, bool, int, bool) override {}
    // Like the removal callbacks, leaves the caller's closures and subject set as they came in.
    void pasteModelRelations(void*, const std::vector<std::pair<void*, std::map<std::string, std::vector<std::string>>>>&,
                             std::function<void()>&, std::function<void()>&, std::unordered_set<void*>&) override {}
    void activateFind() override {}
    // Stores the first argument alone; the second string and the list are ignored.
    void setClipboardData(const std::string& payload, const std::string&, const std::vector<std::string>&) override
    {
        clipboard = payload;
        ++copies;
    }
    // Does not read the clipboard member back: a payload stored by setClipboardData stays there
    // for inspection. The session pastes by passing its text to the C interface directly.
    void pasteFromClipboard(bool) override {}
    std::string obtainModelObjectCopyText(void*) override { return {}; }
    // Counting rather than setting a flag lets the session tell one notification from a repeated
    // one; it expects exactly 1.
    void presentationEnded() override { ++presentationsEnded; }
    void refreshERDiagram() override {}
};

// Apart from the folder answers and obtainNewFieldName, replies are constants: null, false, zero
// or empty. Pointer arguments are never dereferenced, so any value, null included, gives the same
// reply. No override changes a member, so diagrams can share one instance without affecting each
// other's answers.
class HostDataProvider : public IYXDataProvider
{
public:
    // Takes the folder by value and moves it in, so a temporary such as folder.string() is not
    // copied. Pass it without a trailing separator, because obtainPasteImagePath adds one.
    explicit HostDataProvider(std::string folder) : m_folder(std::move(folder)) {}

    // The copy payload is empty whatever the filter or the objects are; the session therefore
    // checks that a copy arrived by the delegate's counter, not by its content.
    std::string obtainCopyData(CopyFilter, const std::vector<void*>&, const std::vector<std::string>&) override { return {}; }
    // Null says that nothing was pasted, and the map, the list, the closures and the subjects stay
    // as the caller passed them.
    IBKJsonForwardCompatible* pasteModelObjects(const std::string&, std::map<std::string, YXModelObjectCopyPasteInfo>&,
                                                std::vector<std::string>&, UndoClosure&, UndoClosure&, Subjects&) override
    {
        return nullptr;
    }
    IBKJsonForwardCompatible* pasteModelObjectsForConvert(const std::string&, std::map<std::string, void*>&, UndoClosure&,
                                                          UndoClosure&, Subjects&) override
    {
        return nullptr;
    }
    // This and the create calls below return null and leave their undo and redo closures unset by
    // this class, so there is no model change to reverse.
    void* duplicateModelObject(void*, UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelTable(UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelDimensionalTable(int, UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelDataVaultTable(int, UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelField(void*, long, bool, bool, bool, UndoClosure&, UndoClosure&) override { return nullptr; }
    // The name strings and field lists are non-const references too; they come back unchanged
    // along with the null result.
    void* createModelRelation(void*, std::vector<std::string>&, std::string&, std::string&, std::vector<std::string>&,
                              UndoClosure&, UndoClosure&, Subjects&) override
    {
        return nullptr;
    }
    void* createModelView(UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelFunctionForMode43(UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelFunctionForMode42(UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    std::vector<void*> obtainNewModelObjects() override { return {}; }
    std::vector<void*> obtainModelAssistantItems(void*) override { return {}; }
    std::set<void*> obtainRelatedModelObjectsInSet(const std::set<void*>&, void*) override { return {}; }
    std::string obtainModelAssistantItemLabel(void*) override { return {}; }
    std::string obtainModelAssistantItemValue(void*) override { return {}; }
    std::string obtainModelObjectUUID(void*) override { return {}; }
    // Matches obtainModelObjectUUID, which gives "" for any object: no UUID, not even "", leads
    // back to an object.
    void* obtainModelObjectByUUID(const std::string&) override { return nullptr; }
    std::string obtainModelObjectName(void*) override { return {}; }
    std::string obtainModelObjectSchemaName(void*) override { return {}; }
    bool isEditWithSchemaName(void*) override { return false; }
    // The kind checks, here and further down for tables, views and functions, all say no, so a
    // pointer is never claimed to be two kinds at once.
    bool isEntityModelObject(void*) override { return false; }
    bool isSimpleEntityModelObject(void*) override { return false; }
    bool isCollectionModelObject(void*) override { return false; }
    bool isTable(void*) override { return false; }
    bool isDimensionalModeling(void*) override { return false; }
    bool isDataVaultModeling(void*) override { return false; }
    int obtainDimensionalRole(void*) override { return 0; }
    int obtainDataVaultComponent(void*) override { return 0; }
    std::string obtainModelObjectComment(void*) override { return {}; }
    // An empty list means there is no field to pass to the obtainField and isField calls below;
    // their replies are only placeholders that satisfy the interface.
    std::vector<void*> obtainModelFields(void*) override { return {}; }
    bool isFieldsHighlightDisabled(void*) override { return false; }
    std::vector<void*> obtainRelatedModelObjectsOfTable(void*) override { return {}; }
    std::string obtainFieldLinkName(void*) override { return {}; }
    std::string obtainFieldTypeText(void*) override { return {}; }
    std::string obtainFieldComment(void*) override { return {}; }
    int obtainFieldPrimaryKeyPosition(void*) override { return 0; }
    std::vector<int> obtainFieldAlternateKeys(void*) override { return {}; }
    bool isFieldNullable(void*) override { return false; }
    bool isFieldArray(void*) override { return false; }
    bool isFieldForeignKey(void*) override { return false; }
    bool isFieldStructured(void*) override { return false; }
    int obtainFieldDepth(void*) override { return 0; }
    void* obtainFieldContainer(void*) override { return nullptr; }
    // Goes with the null container above: the 0 is not a position in anything.
    int obtainFieldContainerIndex(void*) override { return 0; }
    std::vector<void*> obtainDocumentsToRefresh(void*) override { return {}; }
    void* obtainTableByName(const std::string&, const std::string&) override { return nullptr; }
    void* obtainViewByName(const std::string&, const std::string&) override { return nullptr; }
    // The three strings are passed by non-const reference and are left as given.
    void* obtainRelationByName(std::string&, std::string&, std::string&, void*) override { return nullptr; }
    // Echoes the proposal: "id" gives "id", however often it is asked. No number is appended, as
    // this model has no fields a name could clash with.
    std::string obtainNewFieldName(void*, const std::string& base) override { return base; }
    bool isForeignKey(void*) override { return false; }
    std::vector<void*> obtainRelationsByName(void*, const std::string&) override { return {}; }
    std::vector<void*> obtainRelationsOfTable(void*) override { return {}; }
    bool isReferencedModelObject(void*, void*) override { return false; }
    std::vector<std::string> obtainReferencingFieldNames(void*) override { return {}; }
    std::vector<std::string> obtainReferencedFieldNames(void*) override { return {}; }
    int obtainRelationCardinality(void*, bool) override { return 0; }
    // Agrees with createModelRelation, which would return null for any pair.
    bool isRelationCreatable(void*, void*) override { return false; }
    void* obtainReferencingModelObject(void*) override { return nullptr; }
    // Empty braces make a pair of two empty strings, not a missing value.
    std::pair<std::string, std::string> obtainReferencedTableName(void*) override { return {}; }
    bool isReplacingRelation(void*, void*) override { return false; }
    bool isView(void*) override { return false; }
    std::string obtainViewComment(void*) override { return {}; }
    std::vector<std::pair<std::string, std::string>> obtainViewColumns(void*) override { return {}; }
    bool hasViewColumnMarkers(void*) override { return false; }
    std::vector<void*> obtainRelatedModelObjectsOfView(void*) override { return {}; }
    bool hasRelationBetween(void*, void*) override { return false; }
    int obtainFunctionType(void*) override { return 0; }
    std::string obtainFunctionComment(void*) override { return {}; }
    std::string obtainFunctionDataType(void*) override { return {}; }
    std::vector<std::vector<std::string>> obtainFunctionParameters(void*) override { return {}; }
    bool isFunction(void*) override { return false; }
    // Empty braces value-initialise the State, so the reply is the same default for any object.
    BH::JsonForwardCompatible::State obtainModelObjectCompatibleState(void*) override { return {}; }
    // Returned without a trailing separator, so a caller cannot simply append a file name to it.
    std::string obtainImageFolder() override { return m_folder; }
    std::string obtainCopyImagePath() override { return m_folder; }
    // Joins with one slash: folder "/tmp/h" and name "a.png" give "/tmp/h/a.png", while an empty
    // name gives "/tmp/h/". The file is neither created nor checked for.
    std::string obtainPasteImagePath(std::string name) override { return m_folder + "/" + name; }

private:
    // Set once by the constructor. In the session it is the temporary folder that main creates
    // beforehand and removes, with its contents, afterwards.
    std::string m_folder;
};
