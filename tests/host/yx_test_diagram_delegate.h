#pragma once

#include <libyx/iyx_diagram_delegate.h>

#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <tuple>
#include <vector>

/// One undo step as the host received it.
struct YXTestUndoStep
{
    std::string name;
    std::unordered_set<void*> subjects;
    std::function<void()> undo;
    std::function<void()> redo;
};

/// A rename the host was asked for (renameModelObject, or renameModelObjectInERDiagram without schema).
struct YXTestRename
{
    void* handle = nullptr;
    std::string name;
    std::string schema;
    bool inERDiagram = false;
};

/// A field edit the host was asked for (updateModelField).
struct YXTestFieldUpdate
{
    void* field = nullptr;
    std::string name;
    std::string typeText;
    bool primaryKey = false;
    bool standalone = false;
};

/// The test host's diagram delegate. It keeps every undo step and runs them as an undo manager
/// does (undo pops the undo stack onto the redo stack; a new step clears the redo stack), and it
/// records every other call by operation name with the arguments tests look at.
class YXTestDiagramDelegate : public IYXDiagramDelegate
{
public:
    void registerUndoAction(std::function<void()> undo, std::function<void()> redo,
                            const std::string& actionName,
                            const std::unordered_set<void*>& subjects) override;
    void showMessage(const std::string& key, const std::string& text) override;
    void propertyChanged() override;
    void selectionChanged(int selectedObjects, int allObjects, int selectedGroups, int allGroups,
                          const std::string& singleName, void* singleModelHandle) override;
    void objectListChanged() override;
    void lockStatusChanged() override;
    void visibilityChanged() override;
    void modelObjectListChanged(const std::vector<void*>& modelHandles) override;
    void designModelObject(void* modelHandle) override;
    void renameModelObject(void* modelHandle, const std::string& name, const std::string& schema) override;
    void renameModelObjectInERDiagram(void* modelHandle, const std::string& name) override;
    void removeModelObjects(const std::vector<void*>& modelHandles, std::function<void()>& undo,
                            std::function<void()>& redo, std::unordered_set<void*>& subjects) override;
    void deleteForeignKeys(const std::vector<void*>& relationHandles,
                           const std::vector<void*>& tableHandles) override;
    void setDimensionalRole(const std::vector<void*>& tableHandles, int role) override;
    void setDataVaultComponent(const std::vector<void*>& tableHandles, int component) override;
    void modelObjectsChanged() override;
    void moveModelField(void* field, int newIndex) override;
    void removeModelField(void* field) override;
    bool updateModelField(void* field, const std::string& name, const std::string& typeText, bool primaryKey,
                          bool standalone) override;
    void createForeignKeyInERDiagram(void* referencingTable, const std::string& referencingField,
                                     const std::string& referencedTableName,
                                     const std::string& referencedField) override;
    void removeForeignKeys(const std::vector<void*>& relationHandles, std::function<void()>& undo,
                           std::function<void()>& redo, std::unordered_set<void*>& subjects) override;
    void renameForeignKey(void* relationHandle, const std::string& name, bool standalone) override;
    void setRelationCardinality(const std::vector<void*>& relationHandles, bool referencingEnd,
                                int cardinality, bool standalone) override;
    void pasteModelRelations(
        void* modelHandle,
        const std::vector<std::pair<void*, std::map<std::string, std::vector<std::string>>>>& changes,
        std::function<void()>& undo, std::function<void()>& redo,
        std::unordered_set<void*>& subjects) override;
    void activateFind() override;
    void setClipboardData(const std::string& payload, const std::string& text,
                          const std::vector<std::string>& picturePaths) override;
    void pasteFromClipboard(bool atClickedPoint) override;
    std::string obtainModelObjectCopyText(void* modelHandle) override;
    void presentationEnded() override;
    void refreshERDiagram() override;

    /// Runs the undo function of the newest step not yet undone; false when there is none.
    bool undo();
    /// Runs the redo function of the newest undone step; false when there is none.
    bool redo();
    /// The names of all registered steps, oldest first.
    std::vector<std::string> stepNames() const;
    /// How many times the named operation was called.
    int callCount(const std::string& operation) const;

    std::vector<YXTestUndoStep> m_steps;
    std::vector<std::string> m_calls;
    /// Every createForeignKeyInERDiagram call: referencing table, its field, referenced table name and field.
    std::vector<std::tuple<void*, std::string, std::string, std::string>> m_erForeignKeys;
    /// The last setClipboardData, and every pasteModelRelations (handle, change list) in call order.
    std::string m_clipboardPayload;
    std::string m_clipboardText;
    std::vector<std::string> m_clipboardPictures;
    std::vector<std::pair<void*, std::vector<std::pair<void*, std::map<std::string, std::vector<std::string>>>>>>
        m_pastedRelations;
    /// The argument of every pasteFromClipboard call.
    std::vector<bool> m_pastesAtClickedPoint;
    /// Every showMessage call as (key, text).
    std::vector<std::pair<std::string, std::string>> m_messages;
    /// Arguments of the latest selectionChanged: the four counts.
    std::vector<int> m_lastSelectionCounts;
    std::string m_lastSelectionName;
    void* m_lastSelectionHandle = nullptr;
    /// Argument of the latest modelObjectListChanged.
    std::vector<void*> m_lastModelHandles;
    /// Answer of updateModelField.
    bool m_acceptFieldUpdates = true;
    /// Answer of obtainModelObjectCopyText.
    std::string m_copyText;
    /// Arguments of the model edits, in call order.
    std::vector<YXTestRename> m_renames;
    std::vector<void*> m_designedHandles;
    std::vector<std::pair<void*, int>> m_movedFields;
    std::vector<void*> m_removedFields;
    std::vector<YXTestFieldUpdate> m_fieldUpdates;
    /// Handles of the latest removeModelObjects and removeForeignKeys calls.
    std::vector<void*> m_lastRemovedModelObjects;
    std::vector<void*> m_lastRemovedForeignKeys;
    /// When set, removeForeignKeys and removeModelObjects answer with closures that append
    /// "undo <operation>" or "redo <operation>" to m_modelEditLog, as a host that deletes the objects.
    bool m_answerModelRemovals = false;
    std::vector<std::string> m_modelEditLog;
    /// Arguments of the latest deleteForeignKeys: the relation handles and the table handles.
    std::pair<std::vector<void*>, std::vector<void*>> m_lastDeletedForeignKeys;
    /// Arguments of the latest setRelationCardinality, setDimensionalRole and setDataVaultComponent.
    std::vector<void*> m_lastCardinalityHandles;
    bool m_lastCardinalityReferencingEnd = false;
    int m_lastCardinality = -1;
    std::vector<void*> m_lastRoleHandles;
    int m_lastRole = -1;
    std::vector<void*> m_lastComponentHandles;
    int m_lastComponent = -1;
    /// Run inside presentationEnded when set: what the host would do on hearing it (look at the controls).
    std::function<void()> m_onPresentationEnded;

private:
    std::vector<size_t> m_undoStack;
    std::vector<size_t> m_redoStack;
};
