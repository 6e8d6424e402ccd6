/*
 * Turns each delegate callback into data that a test can read afterwards. A callback first appends
 * its own name to m_calls, then stores the arguments of interest, either replacing the value of
 * the previous call or appending to a list. Undo steps stay in m_steps, while two private stacks
 * hold indices into that list and decide which closure undo() and redo() run next. Some public
 * fields work the other way round: a test sets them beforehand to choose what updateModelField,
 * obtainModelObjectCopyText, the two removal callbacks and presentationEnded do.
 */
#include "yx_test_diagram_delegate.h"

#include <algorithm>

// Stores the step once and puts only its index on the undo stack. With A and B registered, undoing
// B leaves index 0 to undo and 1 to redo; registering C then gives it index 2, so the undo stack
// holds 0, 2 and the redo stack is empty. B remains in m_steps, but redo() can no longer reach it.
void YXTestDiagramDelegate::registerUndoAction(std::function<void()> undo, std::function<void()> redo,
                                               const std::string& actionName,
                                               const std::unordered_set<void*>& subjects)
{
    m_calls.push_back("registerUndoAction");
    m_steps.push_back({actionName, subjects, std::move(undo), std::move(redo)});
    // The index is taken after the push, so the first step gets 0. It stays valid because no
    // method here removes or reorders entries of m_steps.
    m_undoStack.push_back(m_steps.size() - 1);
    m_redoStack.clear();
}

bool YXTestDiagramDelegate::undo()
{
    if (m_undoStack.empty())
        return false;
    size_t index = m_undoStack.back();
    m_undoStack.pop_back();
    // The index changes stacks before the closure runs, and whether or not there is one: a step
    // registered with an empty function is still consumed and the call returns true.
    m_redoStack.push_back(index);
    if (m_steps[index].undo)
        m_steps[index].undo();
    return true;
}

// Mirrors undo(). After undoing B and then A the redo stack holds 1, 0, so A is at the back and
// the steps return in the order they were first done.
bool YXTestDiagramDelegate::redo()
{
    if (m_redoStack.empty())
        return false;
    size_t index = m_redoStack.back();
    m_redoStack.pop_back();
    m_undoStack.push_back(index);
    if (m_steps[index].redo)
        m_steps[index].redo();
    return true;
}

// Reads m_steps rather than the stacks, so undone steps and steps dropped from the redo stack are
// listed too.
std::vector<std::string> YXTestDiagramDelegate::stepNames() const
{
    std::vector<std::string> names;
    for (const YXTestUndoStep& step : m_steps)
        names.push_back(step.name);
    return names;
}

// Compares whole strings, case included, with the literals the callbacks push, so a misspelt name
// gives 0 rather than an error.
int YXTestDiagramDelegate::callCount(const std::string& operation) const
{
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), operation));
}

void YXTestDiagramDelegate::showMessage(const std::string& key, const std::string& text)
{
    m_calls.push_back("showMessage");
    m_messages.emplace_back(key, text);
}

void YXTestDiagramDelegate::propertyChanged()
{
    m_calls.push_back("propertyChanged");
}

void YXTestDiagramDelegate::selectionChanged(int selectedObjects, int allObjects, int selectedGroups,
                                             int allGroups, const std::string& singleName,
                                             void* singleModelHandle)
{
    m_calls.push_back("selectionChanged");
    // Index 0 is the selected objects, 1 all objects, 2 the selected groups, 3 all groups. The
    // vector is empty until the first call, so a test must not index it before then.
    m_lastSelectionCounts = {selectedObjects, allObjects, selectedGroups, allGroups};
    m_lastSelectionName = singleName;
    m_lastSelectionHandle = singleModelHandle;
}

void YXTestDiagramDelegate::objectListChanged()
{
    m_calls.push_back("objectListChanged");
}

void YXTestDiagramDelegate::lockStatusChanged()
{
    m_calls.push_back("lockStatusChanged");
}

void YXTestDiagramDelegate::visibilityChanged()
{
    m_calls.push_back("visibilityChanged");
}

void YXTestDiagramDelegate::modelObjectListChanged(const std::vector<void*>& modelHandles)
{
    m_calls.push_back("modelObjectListChanged");
    m_lastModelHandles = modelHandles;
}

void YXTestDiagramDelegate::designModelObject(void* modelHandle)
{
    m_calls.push_back("designModelObject");
    m_designedHandles.push_back(modelHandle);
}

void YXTestDiagramDelegate::renameModelObject(void* modelHandle, const std::string& name,
                                              const std::string& schema)
{
    m_calls.push_back("renameModelObject");
    // Both rename callbacks share m_renames, which keeps their relative order; the last value,
    // false here and true for the ER diagram variant, tells them apart.
    m_renames.push_back({modelHandle, name, schema, false});
}

void YXTestDiagramDelegate::renameModelObjectInERDiagram(void* modelHandle, const std::string& name)
{
    m_calls.push_back("renameModelObjectInERDiagram");
    m_renames.push_back({modelHandle, name, "", true});
}

namespace
{
// The closures a host that deletes model objects hands back: each logs what it replays.
void answerWithLog(std::vector<std::string>& log, const std::string& operation, std::function<void()>& undo,
                   std::function<void()>& redo)
{
    // The log is captured by reference, so the delegate that owns it must outlive the closures.
    // The operation name is copied because the caller's temporary string is gone once this
    // function returns.
    undo = [&log, operation]() { log.push_back("undo " + operation); };
    redo = [&log, operation]() { log.push_back("redo " + operation); };
}
} // namespace

// The unnamed last parameter is left as passed. Without m_answerModelRemovals, undo and redo are
// untouched as well, so the caller keeps whatever it had put there.
void YXTestDiagramDelegate::removeModelObjects(const std::vector<void*>& modelHandles, std::function<void()>& undo,
                                               std::function<void()>& redo, std::unordered_set<void*>&)
{
    m_calls.push_back("removeModelObjects");
    m_lastRemovedModelObjects = modelHandles;
    if (m_answerModelRemovals)
        answerWithLog(m_modelEditLog, "removeModelObjects", undo, redo);
}

void YXTestDiagramDelegate::deleteForeignKeys(const std::vector<void*>& relationHandles,
                                              const std::vector<void*>& tableHandles)
{
    m_calls.push_back("deleteForeignKeys");
    m_lastDeletedForeignKeys = {relationHandles, tableHandles};
}

void YXTestDiagramDelegate::setDimensionalRole(const std::vector<void*>& tableHandles, int role)
{
    m_calls.push_back("setDimensionalRole");
    m_lastRoleHandles = tableHandles;
    // Stored without a range check. The field starts at -1, which lets a test tell that no role
    // has arrived yet.
    m_lastRole = role;
}

void YXTestDiagramDelegate::setDataVaultComponent(const std::vector<void*>& tableHandles, int component)
{
    m_calls.push_back("setDataVaultComponent");
    m_lastComponentHandles = tableHandles;
    m_lastComponent = component;
}

void YXTestDiagramDelegate::modelObjectsChanged()
{
    m_calls.push_back("modelObjectsChanged");
}

void YXTestDiagramDelegate::moveModelField(void* field, int newIndex)
{
    m_calls.push_back("moveModelField");
    m_movedFields.emplace_back(field, newIndex);
}

void YXTestDiagramDelegate::removeModelField(void* field)
{
    m_calls.push_back("removeModelField");
    m_removedFields.push_back(field);
}

bool YXTestDiagramDelegate::updateModelField(void* field, const std::string& name, const std::string& typeText,
                                             bool primaryKey, bool standalone)
{
    m_calls.push_back("updateModelField");
    // Recorded before the answer is given, so an edit refused through m_acceptFieldUpdates still
    // appears in the list.
    m_fieldUpdates.push_back({field, name, typeText, primaryKey, standalone});
    return m_acceptFieldUpdates;
}

void YXTestDiagramDelegate::createForeignKeyInERDiagram(void* referencingTable, const std::string& referencingField,
                                                        const std::string& referencedTableName,
                                                        const std::string& referencedField)
{
    m_calls.push_back("createForeignKeyInERDiagram");
    m_erForeignKeys.emplace_back(referencingTable, referencingField, referencedTableName, referencedField);
}

void YXTestDiagramDelegate::removeForeignKeys(const std::vector<void*>& relationHandles,
                                              std::function<void()>& undo, std::function<void()>& redo,
                                              std::unordered_set<void*>&)
{
    m_calls.push_back("removeForeignKeys");
    m_lastRemovedForeignKeys = relationHandles;
    if (m_answerModelRemovals)
        answerWithLog(m_modelEditLog, "removeForeignKeys", undo, redo);
}

// Keeps none of its arguments; a test can only see that the call happened and how often.
void YXTestDiagramDelegate::renameForeignKey(void*, const std::string&, bool)
{
    m_calls.push_back("renameForeignKey");
}

void YXTestDiagramDelegate::setRelationCardinality(const std::vector<void*>& relationHandles,
                                                   bool referencingEnd, int cardinality, bool)
{
    m_calls.push_back("setRelationCardinality");
    m_lastCardinalityHandles = relationHandles;
    m_lastCardinalityReferencingEnd = referencingEnd;
    m_lastCardinality = cardinality;
}

// Unlike the removal callbacks, this leaves undo and redo untouched even when
// m_answerModelRemovals is set; only the handle and a copy of the change list are kept.
void YXTestDiagramDelegate::pasteModelRelations(
    void* modelHandle, const std::vector<std::pair<void*, std::map<std::string, std::vector<std::string>>>>& changes,
    std::function<void()>&, std::function<void()>&, std::unordered_set<void*>&)
{
    m_calls.push_back("pasteModelRelations");
    m_pastedRelations.emplace_back(modelHandle, changes);
}

void YXTestDiagramDelegate::activateFind()
{
    m_calls.push_back("activateFind");
}

void YXTestDiagramDelegate::setClipboardData(const std::string& payload, const std::string& text,
                                             const std::vector<std::string>& picturePaths)
{
    m_calls.push_back("setClipboardData");
    // All three parts are replaced together, so an empty argument clears what an earlier call
    // left.
    m_clipboardPayload = payload;
    m_clipboardText = text;
    m_clipboardPictures = picturePaths;
}

void YXTestDiagramDelegate::pasteFromClipboard(bool atClickedPoint)
{
    m_calls.push_back("pasteFromClipboard");
    // Only the request is noted: the stored clipboard fields are not read and nothing is pasted.
    m_pastesAtClickedPoint.push_back(atClickedPoint);
}

std::string YXTestDiagramDelegate::obtainModelObjectCopyText(void*)
{
    m_calls.push_back("obtainModelObjectCopyText");
    return m_copyText;
}

void YXTestDiagramDelegate::presentationEnded()
{
    // Recorded before the hook runs, so a hook that asks callCount() already finds this call
    // included.
    m_calls.push_back("presentationEnded");
    if (m_onPresentationEnded)
        m_onPresentationEnded();
}

void YXTestDiagramDelegate::refreshERDiagram()
{
    m_calls.push_back("refreshERDiagram");
}
