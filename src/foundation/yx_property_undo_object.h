#pragma once

// The property model of diagrams and diagram objects: typed property reads and writes over one object
// or a selection, each write an undoable step, rapid changes merged.

#include <libyx/yx_export.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <bh/bh_json.h>
#include <rj/rj_types.h>

#include <libyx/foundation/yx_property.h>
#include <libyx/foundation/yx_undo_object.h>

class RJControl;
class RJTimer;

/// The typed property interface of diagrams and diagram objects, on top of the undo bracket.
///
/// A property is read and written by `YXProperty` with the value kind `obtainPropertyType` reports. A
/// change addresses the targets of `obtainPropertyUndoObjects` (the diagram hands its selected objects)
/// and, with undo, is one step of use case Property whose snapshot holds per target its index path from
/// this object ("path") and the values of the properties concerned ("props": [{"key", "val"}]). A change
/// that alters nothing is cancelled and leaves no step. With `merge`, rapid changes of one property
/// form one step that closes 200 ms after the last of them on the framework clock, or earlier: at the
/// next undo call that does not merge that property or addresses other targets, when another object
/// opens a merged step, and before any structural edit (closeAllOpenMergedSteps). Actions that objects hand
/// in through the before- and after-complete hooks run once, 800 ms after the step opened or closed.
///
/// Targets whose `obtainPropertyType` is None for the property are left unchanged by a write; the
/// others change.
class YX_EXPORT YXPropertyUndoObject : public YXUndoObject
{
public:
    YXPropertyUndoObject();
    ~YXPropertyUndoObject() override;

    /// Use case Property: the union over the targets of `obtainSubjectsToSaveForPropertyUseCase`; other
    /// use cases: `obtainSubjectsToSaveForOtherUseCase` of this object.
    std::unordered_set<void*> obtainUndoSubjects(YXUndoCustomUseCase useCase) override;
    /// Use case Property: one document per target (then per related object with properties to save);
    /// other use cases: one document written by `constructUndoObjectJsonHelper`.
    void constructUndoObjectJson(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer) override;

    /// Applies a snapshot (undo and redo alike: it carries the values to restore). Use case Property:
    /// every document's "path" names the object, whose "props" are written through the typed hooks
    /// between the before- and after-hooks; unreadable paths, unknown keys and mistyped values are
    /// skipped. Other use cases: exactly one document, for `loadFromUndoObjectJsonHelper`.
    virtual void loadFromUndoObjectJson(YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader);

    /// The control that owns the timers; null here.
    virtual RJControl* obtainTimerOwner() { return nullptr; }
    /// Further properties of this object to snapshot with a change of `property`; clears the set here.
    virtual void obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                        std::set<YXProperty>& properties);
    /// Other objects to snapshot with a change of `property`, per use case; clears the map here.
    virtual void
    obtainRelatedObjectsToSave(YXProperty property,
                               std::map<YXUndoCustomUseCase, std::set<YXPropertyUndoObject*>>& objects);
    /// The affected objects reported to the host; both clear the set here.
    virtual void obtainSubjectsToSaveForPropertyUseCase(YXProperty property,
                                                        std::unordered_set<void*>& subjects);
    virtual void obtainSubjectsToSaveForOtherUseCase(YXUndoCustomUseCase useCase,
                                                     std::unordered_set<void*>& subjects);
    /// The objects a change addresses; this object alone here.
    virtual void obtainPropertyUndoObjects(std::vector<YXPropertyUndoObject*>& objects);

    /// Index paths: the child at `index` (a leaf returns itself for any index), the index of a child
    /// (-1 here) and the parent (null here). Containers override the first two.
    virtual YXPropertyUndoObject* obtainPropertyUndoObjectByIndex(int index)
    {
        (void)index;
        return this;
    }
    virtual int obtainIndexOfPropertyUndoObject(YXPropertyUndoObject* object)
    {
        (void)object;
        return -1;
    }
    virtual YXPropertyUndoObject* obtainPropertyUndoObjectParent() { return nullptr; }

    /// The value kind of a property on this object; None here (the object lacks it).
    virtual YXPropertyType obtainPropertyType(YXProperty property)
    {
        (void)property;
        return YXPropertyType::None;
    }

    // Typed read hooks; the defaults are "", 0, false, (0, 0, 0, 1.0), (0, 0, 0, 0) and a default size.
    virtual std::string getPropertyValueStringInternal(YXProperty property);
    virtual int getPropertyValueIntInternal(YXProperty property);
    virtual bool getPropertyValueBoolInternal(YXProperty property);
    virtual RJColor getPropertyValueColorInternal(YXProperty property);
    virtual RJRect getPropertyValueRectInternal(YXProperty property);
    virtual RJSize getPropertyValueSizeInternal(YXProperty property);
    virtual std::set<int> getListValueIntInternal(YXProperty property);
    virtual std::vector<std::pair<std::string, int>> getListValueStringIntPairInternal(YXProperty property);

    // Typed write hooks; they do nothing here.
    virtual void setPropertyValueDefaultInternal(YXProperty property);
    virtual void setPropertyValueStringInternal(YXProperty property, const std::string& value);
    virtual void setPropertyValueIntInternal(YXProperty property, int value);
    virtual void setPropertyValueBoolInternal(YXProperty property, bool value);
    virtual void setPropertyValueColorInternal(YXProperty property, const RJColor& value);
    virtual void setPropertyValueRectInternal(YXProperty property, const RJRect& value);
    virtual void setPropertyValueSizeInternal(YXProperty property, const RJSize& value);

    /// The object may fill `action` with work to run 800 ms after the step opens (before) or closes
    /// (after); during an undo or redo it runs at once. Empty here.
    virtual void beforeCompleteSetPropertyValue(YXProperty property, std::function<void()>& action);
    virtual void afterCompleteSetPropertyValue(YXProperty property, std::function<void()>& action);
    /// Called on each target around a write; nothing here.
    virtual void beforeSetPropertyValue(YXProperty property);
    virtual void afterSetPropertyValue(YXProperty property);

    /// The object at `path` below this object (this object for an empty path); null when a step finds none.
    virtual YXPropertyUndoObject* obtainPropertyUndoObject(const std::vector<int>& path);
    /// The path from `ancestor` down to this object; empty when this object is the ancestor.
    virtual std::vector<int> obtainIndexPath(YXPropertyUndoObject* ancestor);

    /// The custom documents of use cases other than Property; both assert here.
    virtual void constructUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer);
    virtual void loadFromUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader,
                                              BLJsonValue* value);

    /// The properties the object offers; clears the set here.
    virtual void obtainSupportedProperties(std::set<YXProperty>& properties);

    /// Public reads over the targets: the last target's value; `differs` is set when two neighbouring
    /// targets disagree (the caller shows a mixed state).
    virtual std::string getPropertyValueString(YXProperty property, bool& differs);
    virtual int getPropertyValueInt(YXProperty property, bool& differs);
    virtual bool getPropertyValueBool(YXProperty property, bool& differs);
    virtual RJColor getPropertyValueColor(YXProperty property, bool& differs);
    virtual RJRect getPropertyValueRect(YXProperty property, bool& differs);
    virtual std::string getPropertyValueString(YXProperty property);
    virtual int getPropertyValueInt(YXProperty property);
    virtual bool getPropertyValueBool(YXProperty property);
    virtual RJColor getPropertyValueColor(YXProperty property);
    virtual RJRect getPropertyValueRect(YXProperty property);
    /// The integers every target holds.
    virtual std::set<int> getListValueInt(YXProperty property);
    /// The pairs every target holds, ordered by string and then by integer.
    virtual std::vector<std::pair<std::string, int>> getListValueStringIntPair(YXProperty property);

    /// Public writes over the targets. With `undo` the change is a step (see the class comment); with
    /// `merge` too it joins the open merged step of the same property.
    virtual void setPropertyValueDefault(YXProperty property, bool undo);
    virtual void setPropertyValueString(YXProperty property, std::string value, bool undo, bool merge);
    virtual void setPropertyValueInt(YXProperty property, int value, bool undo, bool merge);
    virtual void setPropertyValueBool(YXProperty property, bool value, bool undo, bool merge);
    virtual void setPropertyValueColor(YXProperty property, RJColor value, bool undo, bool merge);
    virtual void setPropertyValueRect(YXProperty property, RJRect value, bool undo, bool merge);

    /// What setPropertyValueColor(property, value, false, false) does, without its setter chain: every
    /// target that has the property takes the colour, then each is told after the write. No step opens,
    /// and a step of this object still open keeps its property and targets. A theme applied to every
    /// object of a loaded diagram writes its colours through here.
    void setPropertyValueColorWithoutUndo(YXProperty property, const RJColor& value);
    /// Runs `setter` on every target (it answers whether it changed the target) inside the merge and
    /// bracket logic; nothing for an empty setter.
    void setPropertyValue(YXProperty property, const std::function<bool(YXPropertyUndoObject*)>& setter,
                          bool undo, bool merge);
    /// Runs `change` and answers whether it altered the value of `property` on `object`. False, without
    /// running it, for a null object, an empty change or an object that lacks the property.
    bool comparePropertyValue(YXPropertyUndoObject* object, YXProperty property,
                              const std::function<void()>& change);
    /// Opens a property step over the current targets; with `keep` they and the property are saved for a
    /// merged step.
    void setPropertyValueMarkUndoBegin(bool keep);
    /// Closes the property step (with `restore`, the saved merged one), or cancels it.
    void setPropertyValueMarkUndoEnd(bool restore, bool cancel);
    /// Appends {"key", "val"} for `property` of `object` to the open array; nothing when the object lacks
    /// the property.
    void writeObjectPropertyJson(YXPropertyUndoObject* object, YXProperty property,
                                 YXUndoObjectJsonWriter& writer);

    /// Whether a merged step is open.
    bool isMergingPropertyValue() const { return m_merging; }
    /// Closes this object's merged step now when one is open (it reaches the host at once).
    void closeOpenMergedStep();
    /// Closes every open merged step of every object, oldest first. A structural edit (add, remove,
    /// reorder, group, layer) calls it before it changes anything: the merged steps' snapshots name their
    /// objects by index paths, which stay valid only while the lists are as they were, and the host gets
    /// the steps in the order the edits began.
    static void closeAllOpenMergedSteps();
    /// The property of the change under way.
    YXProperty getCurrentProperty() const { return m_currentProperty; }

private:
    // Runs `write` on every target through comparePropertyValue inside setPropertyValue.
    void writeTargets(YXProperty property, const std::function<void(YXPropertyUndoObject*)>& write, bool undo,
                      bool merge);
    // Collects the completion actions of the targets and runs them once, 800 ms from now, on `timer`.
    void scheduleCompleteActions(RJTimer* timer, bool before);
    RJTimer* obtainMergeTimer();
    RJTimer* obtainCompleteTimer(std::unique_ptr<RJTimer>& timer);
    void closeMergedStep();

    YXProperty m_currentProperty = YXProperty::Unknown;
    std::vector<YXPropertyUndoObject*> m_targets;
    YXProperty m_savedProperty = YXProperty::Unknown;
    std::vector<YXPropertyUndoObject*> m_savedTargets;
    std::unique_ptr<RJTimer> m_mergeTimer;
    bool m_merging = false;
    std::unique_ptr<RJTimer> m_beforeCompleteTimer;
    std::unique_ptr<RJTimer> m_afterCompleteTimer;
};
