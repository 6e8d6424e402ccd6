/*
 * Reads and writes a property over a set of target objects and turns the writes into undo steps. A
 * typed setter passes through writeTargets to setPropertyValue, which gathers the targets, opens
 * or continues a step, calls the internal hooks, lets the targets settle and closes the step.
 * While a step runs, m_currentProperty and m_targets tell the snapshot code what to save. Merged
 * steps stay open between calls, so their property and targets are also kept in m_savedProperty
 * and m_savedTargets and put back before the step ends. Snapshots address objects by index path
 * and properties by name, and loading one calls the hooks directly, so it opens no step.
 */
#include <libyx/foundation/yx_property_undo_object.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>

#include <bh/bh_assert.h>
#include <rj/rj_diagram.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_enum_map.h>
#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>

namespace
{
// Milliseconds without a further merged write after which the open step closes. Writes at 0, 150
// and 300 restart the wait, so the step closes at about 500.
constexpr int kMergeInterval = 200;
// Wait in milliseconds before the actions returned by the complete hooks run after an edit.
// Loading a snapshot does not use it: there the actions run at once.
constexpr int kCompleteActionDelay = 800;

// Snapshots store this name and loading looks it up again with yxObtainEnumValue, so a name
// changed in the list no longer matches the entries written under the old one.
std::string propertyName(YXProperty property)
{
    return yxObtainEnumName(property);
}

// The objects with an open merged step, oldest first (everything runs on the host's UI thread).
std::vector<YXPropertyUndoObject*>& openMergedSteps()
{
    static std::vector<YXPropertyUndoObject*> objects;
    return objects;
}

// Does nothing when the object is not listed, which lets the destructor call it without checking
// m_merging.
void forgetOpenMergedStep(YXPropertyUndoObject* object)
{
    auto& objects = openMergedSteps();
    objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
}

// The targets of one read or write, collected into a list that outlives the call: a load reads and writes
// properties of every object, and a fresh list each time is an allocation each time. Calls nest (a target's
// hook may read or write another object), so every depth of nesting has a list of its own.
class TargetList
{
public:
    // The slot is taken before this body runs, so a nested TargetList made inside the owner's hook
    // already gets the next list and cannot clear this one.
    explicit TargetList(YXPropertyUndoObject* owner)
    {
        // Cleared here, so that an override that only appends does not add to the last call's targets.
        m_slot.list.clear();
        owner->obtainPropertyUndoObjects(m_slot.list);
    }
    const std::vector<YXPropertyUndoObject*>& get() const { return m_slot.list; }

private:
    // Ties a list to a scope: construction goes one level deeper and destruction comes back. The
    // levels are only right if the lists are released in reverse order of taking them, which holds
    // for local variables. Copying is deleted because a second destructor would lower the depth
    // twice.
    struct Slot
    {
        Slot() : list(take()) {}
        ~Slot() { --depth(); }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        std::vector<YXPropertyUndoObject*>& list;
    };
    // The number of lists in use on this thread, and so also the index of the next free one.
    static std::size_t& depth()
    {
        thread_local std::size_t value = 0;
        return value;
    }
    static std::vector<YXPropertyUndoObject*>& take()
    {
        // Each list on a heap of its own, so that growing the pool leaves the lists in use where they are.
        thread_local std::vector<std::unique_ptr<std::vector<YXPropertyUndoObject*>>> pool;
        std::size_t& d = depth();
        // Grows the pool only when this depth is reached for the first time. With an empty pool,
        // the outer call adds list 0 and moves the depth to 1; a nested call then finds 1 == 1 and
        // adds list 1. Later calls at these depths reuse both lists with the capacity they have
        // gained.
        if (d == pool.size())
            pool.push_back(std::make_unique<std::vector<YXPropertyUndoObject*>>());
        return *pool[d++];
    }
    Slot m_slot;
};
} // namespace

// The timers are made when first needed: most objects are never edited through an undo step, and a load
// makes thousands of objects.
YXPropertyUndoObject::YXPropertyUndoObject() = default;

// The callback is set once, here, and closes whichever merged step is open when the timer fires.
// setPropertyValue sets the timer owner and restarts the wait.
RJTimer* YXPropertyUndoObject::obtainMergeTimer()
{
    if (!m_mergeTimer)
    {
        m_mergeTimer.reset(rjCreateTimer());
        m_mergeTimer->setTimerFunc([this](RJTimer*) { closeMergedStep(); });
    }
    return m_mergeTimer.get();
}

// Leaves the callback unset, because scheduleCompleteActions installs a new one with each set of
// actions.
RJTimer* YXPropertyUndoObject::obtainCompleteTimer(std::unique_ptr<RJTimer>& timer)
{
    if (!timer)
        timer.reset(rjCreateTimer());
    return timer.get();
}

// The open-step list holds plain pointers, so an object left in it would be called after its death
// by closeAllOpenMergedSteps.
YXPropertyUndoObject::~YXPropertyUndoObject()
{
    // A step still open cannot be finished by an object that is going away.
    forgetOpenMergedStep(this);
}

// The check matters when walking the copy in closeAllOpenMergedSteps: a step that was closed in
// the meantime must not be ended a second time.
void YXPropertyUndoObject::closeOpenMergedStep()
{
    if (m_merging)
        closeMergedStep();
}

void YXPropertyUndoObject::closeAllOpenMergedSteps()
{
    // Closing hands a step to the host, which may run code that opens another: work from a copy.
    const std::vector<YXPropertyUndoObject*> objects = openMergedSteps();
    for (YXPropertyUndoObject* object : objects)
        object->closeOpenMergedStep();
}

// For a property step the result is the union over the current targets, so m_targets and
// m_currentProperty must already describe the step. Other use cases ask only this object.
std::unordered_set<void*> YXPropertyUndoObject::obtainUndoSubjects(YXUndoCustomUseCase useCase)
{
    std::unordered_set<void*> subjects;
    if (useCase == YXUndoCustomUseCase::Property)
    {
        for (YXPropertyUndoObject* target : m_targets)
        {
            // A fresh set for each target, because the hook may clear what it is given, as the
            // default does. With one shared set, a later target would wipe the subjects of the
            // earlier ones.
            std::unordered_set<void*> targetSubjects;
            target->obtainSubjectsToSaveForPropertyUseCase(m_currentProperty, targetSubjects);
            subjects.insert(targetSubjects.begin(), targetSubjects.end());
        }
    }
    else
    {
        obtainSubjectsToSaveForOtherUseCase(useCase, subjects);
    }
    return subjects;
}

// A property step writes one document per target and then one per related object that has
// something to save. Values come from the getter hooks at the time of the call, so the same code
// can record the state before or after a change.
void YXPropertyUndoObject::constructUndoObjectJson(YXUndoCustomUseCase useCase,
                                                   YXUndoObjectJsonWriter& writer)
{
    if (useCase != YXUndoCustomUseCase::Property)
    {
        writer.beginWriteObjectJson();
        constructUndoObjectJsonHelper(useCase, writer);
        writer.endWriteObjectJson();
        return;
    }

    // One document per object: its index path from this object and its properties, `first` ahead of the
    // set when given.
    auto writeDocument = [this, &writer](YXPropertyUndoObject* object, const std::optional<YXProperty>& first,
                                         const std::set<YXProperty>& properties)
    {
        writer.beginWriteObjectJson();
        writer.writeObjectJsonArrayBegin("path");
        // The path is relative to this object, so the snapshot must be loaded through the same
        // object. A target that is this object itself gets an empty array.
        for (int index : object->obtainIndexPath(this))
        {
            writer.writeObjectJsonInt({}, index);
        }
        writer.writeObjectJsonArrayEnd();
        writer.writeObjectJsonArrayBegin("props");
        if (first)
        {
            writeObjectPropertyJson(object, *first, writer);
        }
        for (YXProperty property : properties)
        {
            writeObjectPropertyJson(object, property, writer);
        }
        writer.writeObjectJsonArrayEnd();
        writer.endWriteObjectJson();
    };

    // Related objects are pooled by use case over the targets before anything is written. If two
    // targets both name the same object under one use case, it gets one document instead of two;
    // under two use cases it gets one for each.
    std::map<YXUndoCustomUseCase, std::set<YXPropertyUndoObject*>> relatedObjects;
    for (YXPropertyUndoObject* target : m_targets)
    {
        std::set<YXProperty> properties;
        target->obtainPropertiesToSave(YXUndoCustomUseCase::Property, m_currentProperty, properties);
        // A target gets its document even when the extra set is empty, since the edited property
        // itself is passed as the first entry.
        writeDocument(target, m_currentProperty, properties);

        // A separate map for each target, because the default hook clears its argument and would
        // drop what earlier targets reported.
        std::map<YXUndoCustomUseCase, std::set<YXPropertyUndoObject*>> targetRelated;
        target->obtainRelatedObjectsToSave(m_currentProperty, targetRelated);
        for (auto& [relatedUseCase, objects] : targetRelated)
        {
            relatedObjects[relatedUseCase].insert(objects.begin(), objects.end());
        }
    }

    for (auto& [relatedUseCase, objects] : relatedObjects)
    {
        for (YXPropertyUndoObject* related : objects)
        {
            std::set<YXProperty> properties;
            related->obtainPropertiesToSave(relatedUseCase, m_currentProperty, properties);
            // A related object with nothing to save would only add a path with an empty property
            // list.
            if (!properties.empty())
            {
                writeDocument(related, std::nullopt, properties);
            }
        }
    }
}

// Applies a snapshot in three passes: announce, write, settle. The split lets hooks in the first
// pass still see the old values and hooks in the last pass see the new values of the other objects
// too, whatever the order of the documents.
void YXPropertyUndoObject::loadFromUndoObjectJson(YXUndoCustomUseCase useCase,
                                                  YXUndoObjectJsonReader& objectJsonReader)
{
    if (useCase != YXUndoCustomUseCase::Property)
    {
        // The writing side makes exactly one document for these use cases, so a different count
        // means the snapshot does not belong to this use case.
        bhAssert(objectJsonReader.obtainObjectJsonsCount() == 1);
        loadFromUndoObjectJsonHelper(useCase, objectJsonReader, objectJsonReader.obtainObjectJson(0));
        return;
    }

    // One value still to be written. The entry points into the reader's document and is not owned,
    // so the list must not outlive the reader; here it ends with the call.
    struct PendingWrite
    {
        YXPropertyUndoObject* object;
        YXProperty property;
        BLJsonValue* entry;
    };
    std::vector<PendingWrite> writes;

    // Find each object and announce every change before any value is written.
    for (std::size_t documentIndex = 0; documentIndex < objectJsonReader.obtainObjectJsonsCount();
         ++documentIndex)
    {
        BLJsonValue* document = objectJsonReader.obtainObjectJson(documentIndex);
        std::vector<int> path;
        if (!YXUndoObjectJsonReader::readIntVector(document, "path", path))
        {
            continue;
        }
        // The path starts at this object, and an empty one gives this object itself. The objects
        // must stand in the same tree positions as when the snapshot was written, or the values go
        // elsewhere.
        YXPropertyUndoObject* propertyUndoObject = obtainPropertyUndoObject(path);
        bhAssert(propertyUndoObject);
        YXUndoObjectJsonReader::readVector(document, "props",
                                           [&](BLJsonValue* entry)
                                           {
                                               std::string key;
                                               YXProperty property;
                                               // An entry with no readable key or an unknown
                                               // property name is passed over: it is neither
                                               // announced nor queued.
                                               if (!YXUndoObjectJsonReader::readString(entry, "key", key) ||
                                                   !yxObtainEnumValue(key, property))
                                               {
                                                   return true;
                                               }
                                               std::function<void()> action;
                                               propertyUndoObject->beforeCompleteSetPropertyValue(property,
                                                                                                  action);
                                               if (action)
                                               {
                                                   // Run now and not through the timer, so that the
                                                   // action is finished before the first value is
                                                   // written.
                                                   action();
                                               }
                                               propertyUndoObject->beforeSetPropertyValue(property);
                                               writes.push_back({propertyUndoObject, property, entry});
                                               return true;
                                           });
    }

    // Write the values.
    for (const PendingWrite& write : writes)
    {
        YXPropertyUndoObject* object = write.object;
        // The kind comes from the object, not from the snapshot, and picks both the reader and the
        // hook. The internal hooks write this one object, without spreading to its targets and
        // without a new undo step. An entry whose value cannot be read as that kind leaves the
        // property as it is.
        switch (object->obtainPropertyType(write.property))
        {
        case YXPropertyType::String:
        {
            std::string value;
            if (YXUndoObjectJsonReader::readString(write.entry, "val", value))
            {
                object->setPropertyValueStringInternal(write.property, value);
            }
            break;
        }
        case YXPropertyType::Int:
        {
            int value = 0;
            if (YXUndoObjectJsonReader::readInt(write.entry, "val", value))
            {
                object->setPropertyValueIntInternal(write.property, value);
            }
            break;
        }
        case YXPropertyType::Bool:
        {
            bool value = false;
            if (YXUndoObjectJsonReader::readBool(write.entry, "val", value))
            {
                object->setPropertyValueBoolInternal(write.property, value);
            }
            break;
        }
        case YXPropertyType::Color:
        {
            RJColor value;
            if (YXUndoObjectJsonReader::readRJColor(write.entry, "val", value))
            {
                object->setPropertyValueColorInternal(write.property, value);
            }
            break;
        }
        case YXPropertyType::Rect:
        {
            RJRect value;
            if (YXUndoObjectJsonReader::readRJRect(write.entry, "val", value))
            {
                object->setPropertyValueRectInternal(write.property, value);
            }
            break;
        }
        case YXPropertyType::Size:
        {
            RJSize value;
            if (YXUndoObjectJsonReader::readRJSize(write.entry, "val", value))
            {
                object->setPropertyValueSizeInternal(write.property, value);
            }
            break;
        }
        // Kind None ends up here. writeObjectPropertyJson leaves out properties an object lacks,
        // so a snapshot should hold no such entry.
        default:
            bhAssert(false);
        }
    }

    // Let each object settle after all values are in.
    for (const PendingWrite& write : writes)
    {
        write.object->afterSetPropertyValue(write.property);
        std::function<void()> action;
        write.object->afterCompleteSetPropertyValue(write.property, action);
        if (action)
        {
            action();
        }
    }
}

// By default an object saves nothing beyond the edited property. An override gets a fresh set from
// constructUndoObjectJson and may just add to it.
void YXPropertyUndoObject::obtainPropertiesToSave(YXUndoCustomUseCase, YXProperty,
                                                  std::set<YXProperty>& properties)
{
    properties.clear();
}

void YXPropertyUndoObject::obtainRelatedObjectsToSave(
    YXProperty, std::map<YXUndoCustomUseCase, std::set<YXPropertyUndoObject*>>& objects)
{
    objects.clear();
}

void YXPropertyUndoObject::obtainSubjectsToSaveForPropertyUseCase(YXProperty,
                                                                  std::unordered_set<void*>& subjects)
{
    subjects.clear();
}

void YXPropertyUndoObject::obtainSubjectsToSaveForOtherUseCase(YXUndoCustomUseCase,
                                                               std::unordered_set<void*>& subjects)
{
    subjects.clear();
}

// By default an object is its own only target. An override can name several, and the public
// getters and setters then work on those instead.
void YXPropertyUndoObject::obtainPropertyUndoObjects(std::vector<YXPropertyUndoObject*>& objects)
{
    objects.clear();
    objects.push_back(this);
}

// The typed getter hooks return neutral values by default, so a class overrides only the kinds it
// has. The same hooks serve reading, change detection and snapshots, so an override must report
// what the matching setter hook stored.
std::string YXPropertyUndoObject::getPropertyValueStringInternal(YXProperty)
{
    return {};
}

int YXPropertyUndoObject::getPropertyValueIntInternal(YXProperty)
{
    return 0;
}

bool YXPropertyUndoObject::getPropertyValueBoolInternal(YXProperty)
{
    return false;
}

RJColor YXPropertyUndoObject::getPropertyValueColorInternal(YXProperty)
{
    return RJColor(0, 0, 0, 1.0);
}

RJRect YXPropertyUndoObject::getPropertyValueRectInternal(YXProperty)
{
    return RJRect(0, 0, 0, 0);
}

RJSize YXPropertyUndoObject::getPropertyValueSizeInternal(YXProperty)
{
    return RJSize();
}

std::set<int> YXPropertyUndoObject::getListValueIntInternal(YXProperty)
{
    return {};
}

std::vector<std::pair<std::string, int>> YXPropertyUndoObject::getListValueStringIntPairInternal(YXProperty)
{
    return {};
}

// The setter hooks ignore the write by default. comparePropertyValue then sees equal values before
// and after, so such a write does not count as a change.
void YXPropertyUndoObject::setPropertyValueDefaultInternal(YXProperty) {}
void YXPropertyUndoObject::setPropertyValueStringInternal(YXProperty, const std::string&) {}
void YXPropertyUndoObject::setPropertyValueIntInternal(YXProperty, int) {}
void YXPropertyUndoObject::setPropertyValueBoolInternal(YXProperty, bool) {}
void YXPropertyUndoObject::setPropertyValueColorInternal(YXProperty, const RJColor&) {}
void YXPropertyUndoObject::setPropertyValueRectInternal(YXProperty, const RJRect&) {}
void YXPropertyUndoObject::setPropertyValueSizeInternal(YXProperty, const RJSize&) {}

// Leaving the action empty means that nothing is scheduled or run for this object. The two hooks
// below get no action and do their work directly.
void YXPropertyUndoObject::beforeCompleteSetPropertyValue(YXProperty, std::function<void()>&) {}
void YXPropertyUndoObject::afterCompleteSetPropertyValue(YXProperty, std::function<void()>&) {}
void YXPropertyUndoObject::beforeSetPropertyValue(YXProperty) {}
void YXPropertyUndoObject::afterSetPropertyValue(YXProperty) {}

// Walks down one index per level: the path {2, 0} takes child 2 of this object and then child 0 of
// that one. Gives null as soon as an index leads to no object.
YXPropertyUndoObject* YXPropertyUndoObject::obtainPropertyUndoObject(const std::vector<int>& path)
{
    YXPropertyUndoObject* object = this;
    for (int index : path)
    {
        object = object->obtainPropertyUndoObjectByIndex(index);
        if (!object)
        {
            return nullptr;
        }
    }
    return object;
}

// The inverse of obtainPropertyUndoObject. Climbs from this object, noting its index in each
// parent, so the indexes come out innermost first: 0 and then 2 are reversed to {2, 0}. The path
// is empty when the ancestor is this object.
std::vector<int> YXPropertyUndoObject::obtainIndexPath(YXPropertyUndoObject* ancestor)
{
    std::vector<int> path;
    YXPropertyUndoObject* current = this;
    while (current != ancestor)
    {
        YXPropertyUndoObject* parent = current->obtainPropertyUndoObjectParent();
        // The top was reached without meeting the ancestor, so the path collected is relative to
        // the topmost object.
        if (!parent)
        {
            break;
        }
        path.push_back(parent->obtainIndexOfPropertyUndoObject(current));
        current = parent;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Reached only for use cases other than Property. A class that takes part in one must override
// this and the loading helper below as a pair.
void YXPropertyUndoObject::constructUndoObjectJsonHelper(YXUndoCustomUseCase, YXUndoObjectJsonWriter&)
{
    bhAssert(false);
}

void YXPropertyUndoObject::loadFromUndoObjectJsonHelper(YXUndoCustomUseCase, YXUndoObjectJsonReader&,
                                                        BLJsonValue*)
{
    bhAssert(false);
}

void YXPropertyUndoObject::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    properties.clear();
}

namespace
{
// The last target's value, with `differs` set when two neighbouring targets disagree.
template <typename T, typename Read>
T readOverTargets(YXPropertyUndoObject* owner, T result, bool& differs, Read read)
{
    const TargetList list(owner);
    const std::vector<YXPropertyUndoObject*>& targets = list.get();
    differs = false;
    bool first = true;
    for (YXPropertyUndoObject* target : targets)
    {
        T value = read(target);
        // The first target has no neighbour. Without this check it would be compared with the
        // caller's initial value, and a single target holding 12 would be reported as differing
        // from 0.
        if (!first && !(value == result))
        {
            differs = true;
        }
        result = value;
        first = false;
    }
    return result;
}

// The values that every target lists, in ascending order (counted per listing: a value a target lists
// twice counts twice).
template <typename T, typename Read>
std::vector<T> valuesOfEveryTarget(YXPropertyUndoObject* owner, Read read)
{
    const TargetList list(owner);
    const std::vector<YXPropertyUndoObject*>& targets = list.get();
    std::map<T, std::size_t> counts;
    for (YXPropertyUndoObject* target : targets)
    {
        for (const T& value : read(target))
        {
            ++counts[value];
        }
    }
    std::vector<T> result;
    for (const auto& [value, count] : counts)
    {
        if (count == targets.size())
        {
            result.push_back(value);
        }
    }
    return result;
}
} // namespace

std::string YXPropertyUndoObject::getPropertyValueString(YXProperty property, bool& differs)
{
    return readOverTargets(this, std::string(), differs,
                           [property](YXPropertyUndoObject* target)
                           { return target->getPropertyValueStringInternal(property); });
}

int YXPropertyUndoObject::getPropertyValueInt(YXProperty property, bool& differs)
{
    return readOverTargets(this, 0, differs,
                           [property](YXPropertyUndoObject* target)
                           { return target->getPropertyValueIntInternal(property); });
}

bool YXPropertyUndoObject::getPropertyValueBool(YXProperty property, bool& differs)
{
    return readOverTargets(this, false, differs,
                           [property](YXPropertyUndoObject* target)
                           { return target->getPropertyValueBoolInternal(property); });
}

RJColor YXPropertyUndoObject::getPropertyValueColor(YXProperty property, bool& differs)
{
    return readOverTargets(this, RJColor(0, 0, 0, 1.0), differs,
                           [property](YXPropertyUndoObject* target)
                           { return target->getPropertyValueColorInternal(property); });
}

RJRect YXPropertyUndoObject::getPropertyValueRect(YXProperty property, bool& differs)
{
    return readOverTargets(this, RJRect(0, 0, 0, 0), differs,
                           [property](YXPropertyUndoObject* target)
                           { return target->getPropertyValueRectInternal(property); });
}

// The overloads without the flag drop the information that the targets disagree and still return
// the last target's value.
std::string YXPropertyUndoObject::getPropertyValueString(YXProperty property)
{
    bool differs = false;
    return getPropertyValueString(property, differs);
}

int YXPropertyUndoObject::getPropertyValueInt(YXProperty property)
{
    bool differs = false;
    return getPropertyValueInt(property, differs);
}

bool YXPropertyUndoObject::getPropertyValueBool(YXProperty property)
{
    bool differs = false;
    return getPropertyValueBool(property, differs);
}

RJColor YXPropertyUndoObject::getPropertyValueColor(YXProperty property)
{
    bool differs = false;
    return getPropertyValueColor(property, differs);
}

RJRect YXPropertyUndoObject::getPropertyValueRect(YXProperty property)
{
    bool differs = false;
    return getPropertyValueRect(property, differs);
}

std::set<int> YXPropertyUndoObject::getListValueInt(YXProperty property)
{
    const std::vector<int> values = valuesOfEveryTarget<int>(
        this, [property](YXPropertyUndoObject* target) { return target->getListValueIntInternal(property); });
    return std::set<int>(values.begin(), values.end());
}

// A pair is common only if both text and number match. The result is ordered by text and then by
// number, not in the order the targets list them.
std::vector<std::pair<std::string, int>> YXPropertyUndoObject::getListValueStringIntPair(YXProperty property)
{
    return valuesOfEveryTarget<std::pair<std::string, int>>(
        this, [property](YXPropertyUndoObject* target)
        { return target->getListValueStringIntPairInternal(property); });
}

// Never merges, so with undo set it closes an open merged step of this object and makes a step of
// its own.
void YXPropertyUndoObject::setPropertyValueDefault(YXProperty property, bool undo)
{
    writeTargets(
        property,
        [property](YXPropertyUndoObject* target) { target->setPropertyValueDefaultInternal(property); }, undo,
        false);
}

void YXPropertyUndoObject::setPropertyValueString(YXProperty property, std::string value, bool undo,
                                                  bool merge)
{
    writeTargets(
        property,
        [property, &value](YXPropertyUndoObject* target)
        { target->setPropertyValueStringInternal(property, value); },
        undo, merge);
}

void YXPropertyUndoObject::setPropertyValueInt(YXProperty property, int value, bool undo, bool merge)
{
    writeTargets(
        property,
        [property, value](YXPropertyUndoObject* target)
        { target->setPropertyValueIntInternal(property, value); },
        undo, merge);
}

void YXPropertyUndoObject::setPropertyValueBool(YXProperty property, bool value, bool undo, bool merge)
{
    writeTargets(
        property,
        [property, value](YXPropertyUndoObject* target)
        { target->setPropertyValueBoolInternal(property, value); },
        undo, merge);
}

void YXPropertyUndoObject::setPropertyValueColor(YXProperty property, RJColor value, bool undo, bool merge)
{
    writeTargets(
        property,
        [property, &value](YXPropertyUndoObject* target)
        { target->setPropertyValueColorInternal(property, value); },
        undo, merge);
}

void YXPropertyUndoObject::setPropertyValueRect(YXProperty property, RJRect value, bool undo, bool merge)
{
    writeTargets(
        property,
        [property, &value](YXPropertyUndoObject* target)
        { target->setPropertyValueRectInternal(property, value); },
        undo, merge);
}

// Wraps the plain write in comparePropertyValue, which skips targets lacking the property and
// reports whether the value changed. The context lives on this stack frame, which is enough
// because setPropertyValue calls the setter only before it returns.
void YXPropertyUndoObject::writeTargets(YXProperty property,
                                        const std::function<void(YXPropertyUndoObject*)>& write, bool undo,
                                        bool merge)
{
    // The setter captures one reference, so that it fits std::function's own storage: every colour a
    // theme sets on every object comes through here.
    struct Write
    {
        YXPropertyUndoObject* self;
        YXProperty property;
        const std::function<void(YXPropertyUndoObject*)>& write;
    } context{this, property, write};
    setPropertyValue(
        property,
        [&context](YXPropertyUndoObject* target)
        {
            return context.self->comparePropertyValue(target, context.property,
                                                      [target, &context] { context.write(target); });
        },
        undo, merge);
}

// With undo and no merge, the step opens and closes within this call. With merge, the first call
// opens it, further calls for the same property and targets extend it, and the timer or a call
// that does not fit closes it. Without undo, the targets are written and settled with no
// announcement and no step, and an open merged step stays open.
void YXPropertyUndoObject::setPropertyValue(YXProperty property,
                                            const std::function<bool(YXPropertyUndoObject*)>& setter,
                                            bool undo, bool merge)
{
    if (!setter)
    {
        return;
    }
    const TargetList list(this);
    const std::vector<YXPropertyUndoObject*>& targets = list.get();

    // A call that does not continue the open merged step closes it first: another property, no
    // merge, or other targets (their writes would stay outside the step and could not be undone).
    if (undo && m_merging && (!merge || property != m_savedProperty || targets != m_savedTargets))
    {
        closeMergedStep();
    }
    // A merged step of another object closes before this one opens, so the host gets them in order.
    if (undo && merge && !m_merging)
    {
        closeAllOpenMergedSteps();
    }

    // Set after the closing above, because closing a merged step restores its saved property and
    // targets into these members. Set before the step begins, because the hooks called there are
    // chosen by them.
    m_currentProperty = property;
    m_targets = targets;

    // Open the step (or continue the merged one) and announce the change.
    if (undo)
    {
        bool wasMerging = m_merging;
        if (!wasMerging)
        {
            setPropertyValueMarkUndoBegin(merge);
        }
        if (merge)
        {
            if (!wasMerging)
            {
                m_merging = true;
                // Registered so that a merged step opened on another object can find this one and
                // close it first.
                openMergedSteps().push_back(this);
                obtainMergeTimer()->setTimerOwner(obtainTimerOwner());
            }
            // Each merged call announces the change again, not only the first. The saved targets
            // equal the current ones here, since a mismatch has already closed the old step.
            for (YXPropertyUndoObject* target : m_savedTargets)
            {
                target->beforeSetPropertyValue(m_savedProperty);
            }
            // Restarting keeps the step open until 200 ms after the last change.
            obtainMergeTimer()->start(kMergeInterval);
        }
        else
        {
            for (YXPropertyUndoObject* target : m_targets)
            {
                target->beforeSetPropertyValue(m_currentProperty);
            }
        }
    }

    // Change the targets.
    bool changed = false;
    for (YXPropertyUndoObject* target : targets)
    {
        // The setter stands on the left so that it runs for each target. The other way round, the
        // first change would short-circuit the expression and leave the remaining targets
        // unwritten.
        changed = setter(target) || changed;
    }
    // A second loop, so that the targets settle only once the values of the others are in as well.
    for (YXPropertyUndoObject* target : targets)
    {
        target->afterSetPropertyValue(m_currentProperty);
    }

    // A plain step closes at once; one that altered nothing leaves no step.
    if (undo && !merge)
    {
        setPropertyValueMarkUndoEnd(false, !changed);
    }

    if (RJDiagram* diagram = obtainUndoDiagram())
    {
        diagram->flushDirtyRect();
    }
}

void YXPropertyUndoObject::setPropertyValueColorWithoutUndo(YXProperty property, const RJColor& value)
{
    // No step: the targets go to a pooled list (every object of a load takes its theme colours through
    // here), and the property and targets of a step of this object stay as they are. A target told of
    // the write may write again; it gets a list of its own.
    const TargetList list(this);
    const std::vector<YXPropertyUndoObject*>& targets = list.get();
    // Only targets that have the property are written, but the loop after it tells all of them.
    // There is no comparison of old and new, because no step needs to know whether anything
    // changed.
    for (YXPropertyUndoObject* target : targets)
        if (target->obtainPropertyType(property) != YXPropertyType::None)
            target->setPropertyValueColorInternal(property, value);
    for (YXPropertyUndoObject* target : targets)
        target->afterSetPropertyValue(property);
    if (RJDiagram* diagram = obtainUndoDiagram())
        diagram->flushDirtyRect();
}

// Runs the change and reports whether the stored value is different afterwards. It compares what
// the object holds, not what was asked for: a hook that limits 150 to a maximum of 100 reports no
// change if the value was already 100.
bool YXPropertyUndoObject::comparePropertyValue(YXPropertyUndoObject* object, YXProperty property,
                                                const std::function<void()>& change)
{
    if (!object || !change)
    {
        return false;
    }
    // The value before is held as a copy and read again after the change. The reader is a
    // parameter so that one body serves each value kind.
    auto changes = [&change](auto read)
    {
        auto before = read();
        change();
        return !(before == read());
    };
    switch (object->obtainPropertyType(property))
    {
    case YXPropertyType::None:
        // The object lacks the property: a write to several objects leaves it alone.
        return false;
    case YXPropertyType::String:
        return changes([object, property] { return object->getPropertyValueStringInternal(property); });
    case YXPropertyType::Int:
        return changes([object, property] { return object->getPropertyValueIntInternal(property); });
    case YXPropertyType::Bool:
        return changes([object, property] { return object->getPropertyValueBoolInternal(property); });
    case YXPropertyType::Color:
        return changes([object, property] { return object->getPropertyValueColorInternal(property); });
    case YXPropertyType::Rect:
        return changes([object, property] { return object->getPropertyValueRectInternal(property); });
    case YXPropertyType::Size:
        return changes([object, property] { return object->getPropertyValueSizeInternal(property); });
    }
    bhAssert(false);
    return false;
}

// The before hooks are called ahead of markUndoBegin, while the targets still hold their old
// values; the actions they return run later. With keep set, the property and targets are saved for
// the end of a merged step, which may come many calls later.
void YXPropertyUndoObject::setPropertyValueMarkUndoBegin(bool keep)
{
    scheduleCompleteActions(obtainCompleteTimer(m_beforeCompleteTimer), true);
    markUndoBegin(YXUndoCustomUseCase::Property);
    if (keep)
    {
        m_savedProperty = m_currentProperty;
        m_savedTargets = m_targets;
    }
}

void YXPropertyUndoObject::setPropertyValueMarkUndoEnd(bool restore, bool cancel)
{
    // Writes without undo do not close a merged step but do replace the current property and
    // targets. If ObjectOpacity is written that way during a merged ObjectColor step, this puts
    // ObjectColor back, so the step ends with the property it began with.
    if (restore)
    {
        m_currentProperty = m_savedProperty;
        m_targets = m_savedTargets;
    }
    // The after hooks are called and their actions scheduled even when the step is then cancelled.
    scheduleCompleteActions(obtainCompleteTimer(m_afterCompleteTimer), false);
    if (cancel)
    {
        markUndoCancel();
    }
    else
    {
        markUndoEnd();
    }
}

void YXPropertyUndoObject::writeObjectPropertyJson(YXPropertyUndoObject* object, YXProperty property,
                                                   YXUndoObjectJsonWriter& writer)
{
    YXPropertyType type = object->obtainPropertyType(property);
    // Checked before the entry is opened, so a property the object lacks leaves no trace in the
    // list. Otherwise an entry is an object with the name under "key" and the value under "val",
    // the two fields that loading reads.
    if (type == YXPropertyType::None)
    {
        return;
    }
    writer.writeObjectJsonObjectBegin({});
    writer.writeObjectJsonString("key", propertyName(property));
    switch (type)
    {
    case YXPropertyType::String:
        writer.writeObjectJsonString("val", object->getPropertyValueStringInternal(property));
        break;
    case YXPropertyType::Int:
        writer.writeObjectJsonInt("val", object->getPropertyValueIntInternal(property));
        break;
    case YXPropertyType::Bool:
        writer.writeObjectJsonBoolean("val", object->getPropertyValueBoolInternal(property));
        break;
    case YXPropertyType::Color:
        writer.writeObjectJsonRJColor("val", object->getPropertyValueColorInternal(property));
        break;
    case YXPropertyType::Rect:
        writer.writeObjectJsonRJRect("val", object->getPropertyValueRectInternal(property));
        break;
    case YXPropertyType::Size:
        writer.writeObjectJsonRJSize("val", object->getPropertyValueSizeInternal(property));
        break;
    default:
        bhAssert(false);
    }
    writer.writeObjectJsonObjectEnd();
}

// Asks the current targets for their actions and runs them together after the delay. The before
// and after sets use separate timers: a plain step schedules both within one call, and on a shared
// timer the second would replace the first.
void YXPropertyUndoObject::scheduleCompleteActions(RJTimer* timer, bool before)
{
    std::vector<std::function<void()>> actions;
    for (YXPropertyUndoObject* target : m_targets)
    {
        std::function<void()> action;
        if (before)
        {
            target->beforeCompleteSetPropertyValue(m_currentProperty, action);
        }
        else
        {
            target->afterCompleteSetPropertyValue(m_currentProperty, action);
        }
        if (action)
        {
            actions.push_back(std::move(action));
        }
    }
    // Returns without touching the timer, so actions scheduled earlier still run at their time.
    if (actions.empty())
    {
        return;
    }
    // A newer set replaces one whose time has not come yet.
    timer->setTimerFunc(
        [actions = std::move(actions)](RJTimer* firing)
        {
            // An action may start a new step, which replaces this function: run from a copy.
            std::vector<std::function<void()>> running = actions;
            // Stopped before the actions run, so that they do not repeat. An action may schedule a
            // new set on this same timer, and stopping it afterwards would cancel that set.
            firing->stop();
            for (const auto& action : running)
            {
                action();
            }
        });
    timer->start(kCompleteActionDelay, obtainTimerOwner());
}

// Ends the step whether the timer fired or another edit forced it. The timer is stopped and the
// object marked as not merging before the step ends, so code run by the ending does not find it
// open and end it again. A merged step is not cancelled, even if its writes changed nothing.
void YXPropertyUndoObject::closeMergedStep()
{
    if (m_mergeTimer)
        m_mergeTimer->stop();
    m_merging = false;
    forgetOpenMergedStep(this);
    setPropertyValueMarkUndoEnd(true, false);
}
