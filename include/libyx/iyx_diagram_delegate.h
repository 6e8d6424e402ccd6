#pragma once

// The host's delegate of one diagram: the interface through which the library hands over undo steps,
// messages, change notifications and the model edits only the host can make.

#include <libyx/yx_export.h>

#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

/// The host's delegate of one diagram: the library hands it finished undo steps, messages, change
/// notifications and the model edits that only the host can make. The host writes the pointer into
/// its diagram; the library never sets it, and every call is skipped while it is null. All calls
/// come on the host's UI thread; the host must not free the diagram or its workspace during one.
///
/// The operations keep their slot order: the three reserved slots are not called by the library.
class YX_EXPORT IYXDiagramDelegate
{
public:
    virtual ~IYXDiagramDelegate() = default;

    /// Reserved slot; not called by the library.
    virtual void reservedDiagramDelegateOperation1() {}
    /// Reserved slot; not called by the library.
    virtual void reservedDiagramDelegateOperation2() {}
    /// Called once per finished editing step; the host keeps both functions and runs undo, then redo,
    /// in the order an undo manager does. A step without its own name arrives as "Object Action".
    virtual void registerUndoAction(std::function<void()> undo, std::function<void()> redo,
                                    const std::string& actionName,
                                    const std::unordered_set<void*>& subjects) = 0;
    /// Called when the user must see a message (key "KPAutoLayoutError", or an empty key with a
    /// localised text); the host shows it, nothing is expected back.
    virtual void showMessage(const std::string& key, const std::string& text) = 0;
    /// Reserved slot; not called by the library.
    virtual void reservedDiagramDelegateOperation5() {}
    /// Called after properties of the selection or of the diagram changed; the host refreshes its inspector.
    virtual void propertyChanged() = 0;
    /// Called after the selection changed (first change at once, later ones at most every 200 ms).
    /// Counts exclude groups in the first two; name and handle are ""/null unless exactly one object
    /// is selected.
    virtual void selectionChanged(int selectedObjects, int allObjects, int selectedGroups, int allGroups,
                                  const std::string& singleName, void* singleModelHandle) = 0;
    /// Called after the object list changed (added, removed, reordered, renamed); the host rebuilds its list.
    virtual void objectListChanged() = 0;
    /// Called after objects were locked or unlocked.
    virtual void lockStatusChanged() = 0;
    /// Called after what the diagram shows changed visibly (display settings, model roles).
    virtual void visibilityChanged() = 0;
    /// Called after the set of model objects shown in the diagram changed; passes all of them.
    virtual void modelObjectListChanged(const std::vector<void*>& modelHandles) = 0;
    /// Called when the user asks to design a model object; the host opens its designer.
    virtual void designModelObject(void* modelHandle) = 0;
    /// Called when a model object is renamed on a diagram without an ER view; the host renames it in the
    /// model.
    virtual void renameModelObject(void* modelHandle, const std::string& name, const std::string& schema) = 0;
    /// Called when a model object or foreign key is renamed while an ER view exists.
    virtual void renameModelObjectInERDiagram(void* modelHandle, const std::string& name) = 0;
    /// Called when objects are removed from diagram and model; the host deletes the (non-foreign-key)
    /// model objects and extends undo and redo with its own work.
    virtual void removeModelObjects(const std::vector<void*>& modelHandles, std::function<void()>& undo,
                                    std::function<void()>& redo, std::unordered_set<void*>& subjects) = 0;
    /// Called by the delete command of the ER view; the host deletes the foreign keys (the second
    /// list holds the selected tables' handles, or is empty from the ER menu).
    virtual void deleteForeignKeys(const std::vector<void*>& relationHandles,
                                   const std::vector<void*>& tableHandles) = 0;
    /// Called when the user sets the dimensional role of the selected tables; the host changes the model.
    virtual void setDimensionalRole(const std::vector<void*>& tableHandles, int role) = 0;
    /// Called when the user sets the Data Vault component of the selected tables.
    virtual void setDataVaultComponent(const std::vector<void*>& tableHandles, int component) = 0;
    /// Called after the diagram has applied the host's model notifications.
    virtual void modelObjectsChanged() = 0;
    /// Called when a field row is dragged to a new index; the host moves the field in the model.
    virtual void moveModelField(void* field, int newIndex) = 0;
    /// Called when a field row is removed; the host removes the field from the model.
    virtual void removeModelField(void* field) = 0;
    /// Called when a field is edited in place; answers whether the host accepted the change
    /// (false counts as refused). The last flag is false when the table registers the undo step itself.
    virtual bool updateModelField(void* field, const std::string& name, const std::string& typeText,
                                  bool primaryKey, bool standalone) = 0;
    /// Called when a relation is drawn in the ER view; the host creates the foreign key.
    virtual void createForeignKeyInERDiagram(void* referencingTable, const std::string& referencingField,
                                             const std::string& referencedTableName,
                                             const std::string& referencedField) = 0;
    /// As removeModelObjects, for foreign keys.
    virtual void removeForeignKeys(const std::vector<void*>& relationHandles, std::function<void()>& undo,
                                   std::function<void()>& redo, std::unordered_set<void*>& subjects) = 0;
    /// Called when a foreign key is renamed on a diagram without an ER view (the library passes true).
    virtual void renameForeignKey(void* relationHandle, const std::string& name, bool standalone) = 0;
    /// Called when the user sets a cardinality on the selected relations (the library passes true);
    /// the call is made even when no relation is selected.
    virtual void setRelationCardinality(const std::vector<void*>& relationHandles, bool referencingEnd,
                                        int cardinality, bool standalone) = 0;
    /// Called after pasting a table or view whose model object was created anew; the host applies the
    /// relation and name changes and may extend undo and redo.
    virtual void pasteModelRelations(
        void* modelHandle,
        const std::vector<std::pair<void*, std::map<std::string, std::vector<std::string>>>>& changes,
        std::function<void()>& undo, std::function<void()>& redo, std::unordered_set<void*>& subjects) = 0;
    /// Called by the find key; the host focuses its find field.
    virtual void activateFind() = 0;
    /// Called by copy; the host puts the payload, the plain text and the picture files on its clipboard.
    virtual void setClipboardData(const std::string& payload, const std::string& text,
                                  const std::vector<std::string>& picturePaths) = 0;
    /// Called by the paste key; the host answers with the paste functions of the C interface.
    virtual void pasteFromClipboard(bool atClickedPoint) = 0;
    /// Called when a model box is copied; answers the host's copy text of the model object.
    virtual std::string obtainModelObjectCopyText(void* modelHandle) = 0;
    /// Called when a presentation view of the diagram was closed.
    virtual void presentationEnded() = 0;
    /// Called when the ER view of the diagram must be rebuilt by the host.
    virtual void refreshERDiagram() = 0;
};
