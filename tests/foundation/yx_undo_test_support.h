/*
 * Gives tests a box that implements the undo and property hooks, and a recorder that catches the
 * steps it produces. A plain bracket goes through customSerialize() and customDeserialize() for
 * the whole box, while a custom use case writes and reads a small document through the helper pair
 * for JSON. Finished steps reach the recorder through the handler that setUp() installs, together
 * with the workspace as store. setUp() must run before a box opens its first bracket. The tests
 * then run the stored closures and look at the public fields.
 */
#pragma once

// A small editable object and a recording undo handler for the undo, property and theme tests.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <bh/bh_assert.h>
#include <rj/rj_object.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_property_undo_object.h>
#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>

namespace yx_test
{
/// One step as the host received it.
struct RecordedStep
{
    // The recorder never runs the closures itself. A test calls them in whatever order it wants to
    // try.
    std::function<void()> undo;
    std::function<void()> redo;
    std::string name;
    // Compared by address only, so a test must build the expected pointer through the same base
    // class as the code that inserted it.
    std::unordered_set<void*> subjects;
};

/// Stands in for the host's undo manager: keeps the steps it accepts, in order.
struct StepRecorder
{
    // The oldest step comes first, so index 0 is the first step accepted since the list was last
    // cleared.
    std::vector<RecordedStep> steps;
    /// False: behaves as a diagram without a delegate (the step is not handed on).
    bool accept = true;

    // The returned function keeps a pointer to this recorder, so the recorder must stay in place
    // while a box holds the handler. The accept flag is read at each call, so changing it also
    // affects handlers already installed.
    YXUndoHandler handler()
    {
        return [this](std::function<void()> undo, std::function<void()> redo, const std::string& name,
                      const std::unordered_set<void*>& subjects)
        {
            if (!accept)
            {
                // The closures were passed by value and end with this call, so a refused step
                // leaves nothing behind here.
                return false;
            }
            steps.push_back({std::move(undo), std::move(redo), name, subjects});
            return true;
        };
    }
};

/// An editable box: a framework object with whole-object JSON, typed properties and, as a container, its
/// child boxes as index-path children. ObjectName is a string, ObjectBorderWidth an int, ObjectBold a
/// bool, ObjectColor a colour, ObjectRect the rectangle, ImageOriginalSize a size. A change of the border
/// width also snapshots the rectangle (the border grows the box). Use case ObjectState snapshots the
/// rectangle as "rect", use case GroupMember the rectangles of the children as "members".
class EditableBox : public RJObject, public YXPropertyUndoObject
{
public:
    std::string m_label;
    // Also the base from which setPropertyValueIntInternal() works out how far the rectangle
    // grows.
    int m_borderWidth = 1;
    bool m_bold = false;
    RJColor m_fill{255, 255, 255, 1.0};
    // Not written by customSerialize(), just like the two lists below, so a whole-object step does
    // not bring back a change to it.
    RJSize m_originalSize{10, 10};
    std::set<int> m_intList;
    std::vector<std::pair<std::string, int>> m_pairList;
    /// When not empty, the objects a change addresses (as a diagram's selection).
    std::vector<YXPropertyUndoObject*> m_propertyTargets;
    /// Other objects a change of this box also snapshots (as the objects connected to it).
    std::map<YXUndoCustomUseCase, std::set<YXPropertyUndoObject*>> m_relatedObjects;
    /// Hook calls, "before:<property>" and "after:<property>".
    std::vector<std::string> m_hookLog;
    /// Handed out by the complete hooks.
    std::function<void()> m_beforeCompleteAction;
    // Empty unless a test sets it, in which case the hook hands out an empty function.
    std::function<void()> m_afterCompleteAction;

    EditableBox() = default;
    explicit EditableBox(std::string label) : m_label(std::move(label)) {}

    // The new box gets no store and no handler here. Changes to it are recorded through a bracket
    // of its parent, unless a test sets it up separately.
    EditableBox* addBox(const std::string& label)
    {
        auto* box = new EditableBox(label);
        addChild(box);
        return box;
    }

    // Whole-object JSON.
    std::string customSerializeTypeID() override { return "EditableBox"; }
    // In each line the call stands before "&& ok", so every field is still written after an
    // earlier one failed, and the result is false if any failed.
    bool customSerialize() override
    {
        bool ok = RJObject::customSerialize();
        ok = serializeString("m_label", m_label) && ok;
        ok = serializeInt("m_borderWidth", m_borderWidth) && ok;
        ok = serializeBool("m_bold", m_bold) && ok;
        ok = serializeRJColor("m_fill", m_fill) && ok;
        return ok;
    }
    // Reads the same keys that customSerialize() writes. A field added to one must be added to the
    // other, or undo would silently keep its current value.
    bool customDeserialize() override
    {
        bool ok = RJObject::customDeserialize();
        ok = deserializeString("m_label", m_label) && ok;
        ok = deserializeInt("m_borderWidth", m_borderWidth) && ok;
        ok = deserializeBool("m_bold", m_bold) && ok;
        ok = deserializeRJColor("m_fill", m_fill) && ok;
        return ok;
    }

    // Undo bracket.
    RJDiagram* obtainUndoDiagram() override { return getDiagram(); }
    // One object here means one JSON string per snapshot, which the action below asserts. A
    // subclass that returns more objects has to override both methods together.
    std::vector<RJObject*> obtainUndoObjects() override { return {this}; }
    UndoJsonStringAction obtainUndoJsonStringAction() override
    {
        // The event is ignored: undo, redo and cancel all load the string they are given, and the
        // caller has already picked the old or the new state.
        return [this](YXUndoEvent, const std::vector<std::string*>& jsonStrings)
        {
            bhAssert(jsonStrings.size() == 1);
            reloadObjectJsonStrings({this}, jsonStrings);
        };
    }
    UndoCustomUseCaseAction obtainUndoCustomUseCaseAction() override
    {
        return [this](YXUndoEvent event, YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader)
        {
            // A cancelled property bracket loads nothing, so the box keeps the values it has at
            // that moment. Cancel of the other custom use cases does load the old document.
            if (event == YXUndoEvent::Cancel && useCase == YXUndoCustomUseCase::Property)
            {
                return;
            }
            loadFromUndoObjectJson(useCase, reader);
        };
    }
    void constructUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer) override
    {
        switch (useCase)
        {
        case YXUndoCustomUseCase::ObjectState:
            writer.writeObjectJsonRJRect("rect", getRect());
            break;
        case YXUndoCustomUseCase::GroupMember:
            writer.writeObjectJsonArrayBegin("members");
            // The rectangles are written without a key, in child order. The position in the array
            // is all that links a rectangle to its child.
            for (RJObject* child : getChildren())
            {
                writer.writeObjectJsonRJRect({}, child->getRect());
            }
            writer.writeObjectJsonArrayEnd();
            break;
        default:
            // Use cases the box has no format of its own for, such as Property, are left to the
            // base class. The load helper below divides them in the same way.
            YXPropertyUndoObject::constructUndoObjectJsonHelper(useCase, writer);
        }
    }
    void loadFromUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader,
                                      BLJsonValue* value) override
    {
        if (useCase == YXUndoCustomUseCase::GroupMember)
        {
            // Counts the children restored so far, so element 0 goes to child 0 and so on. It
            // moves on only after a rectangle was read.
            std::size_t index = 0;
            YXUndoObjectJsonReader::readVector(value, "members",
                                               [this, &index](BLJsonValue* element)
                                               {
                                                   RJRect rect;
                                                   // The bound is tested first, so getChild() is never
                                                   // asked for a missing child. With two stored
                                                   // rectangles and one child left, the second element
                                                   // returns false and changes nothing.
                                                   if (index >= getChildrenCount() ||
                                                       !YXUndoObjectJsonReader::readRJRect(element, {}, rect))
                                                   {
                                                       return false;
                                                   }
                                                   getChild(index++)->setRect(rect);
                                                   return true;
                                               });
            return;
        }
        if (useCase != YXUndoCustomUseCase::ObjectState)
        {
            YXPropertyUndoObject::loadFromUndoObjectJsonHelper(useCase, reader, value);
            return;
        }
        RJRect rect;
        // If the rectangle can't be read, the box stays where it is instead of taking the empty
        // local one.
        if (YXUndoObjectJsonReader::readRJRect(value, "rect", rect))
        {
            setRect(rect);
        }
    }
    void obtainSubjectsToSaveForPropertyUseCase(YXProperty, std::unordered_set<void*>& subjects) override
    {
        // Goes through RJObject because a box has two bases and their addresses can differ. Both
        // subject methods use the same cast, so a box counts as one subject.
        subjects.insert(static_cast<RJObject*>(this));
    }
    void obtainSubjectsToSaveForOtherUseCase(YXUndoCustomUseCase,
                                             std::unordered_set<void*>& subjects) override
    {
        subjects.insert(static_cast<RJObject*>(this));
    }

    // Properties.
    void obtainPropertyUndoObjects(std::vector<YXPropertyUndoObject*>& objects) override
    {
        if (m_propertyTargets.empty())
        {
            YXPropertyUndoObject::obtainPropertyUndoObjects(objects);
            return;
        }
        // Replaces the list instead of adding to it. The box itself is then not addressed unless a
        // test put it among the targets.
        objects = m_propertyTargets;
    }
    YXPropertyUndoObject* obtainPropertyUndoObjectByIndex(int index) override
    {
        // A box without children answers for itself, whatever the index. Otherwise the index picks
        // a child, and the result is null if that child is no property object.
        if (getChildrenCount() == 0)
        {
            return this;
        }
        return dynamic_cast<YXPropertyUndoObject*>(getChild(static_cast<size_t>(index)));
    }
    int obtainIndexOfPropertyUndoObject(YXPropertyUndoObject* object) override
    {
        // The argument is seen through one base class and the child list needs the other, so the
        // cast crosses over by way of the complete object.
        return getChildIndex(dynamic_cast<RJObject*>(object));
    }
    YXPropertyUndoObject* obtainPropertyUndoObjectParent() override
    {
        // Null for a box without a parent, and also when the parent is not a property object.
        return dynamic_cast<YXPropertyUndoObject*>(getParent());
    }
    // Maps one property to each type. That is why the typed getters and setters below can ignore
    // their property argument: the type alone tells which field is meant.
    YXPropertyType obtainPropertyType(YXProperty property) override
    {
        switch (property)
        {
        case YXProperty::ObjectName:
            return YXPropertyType::String;
        case YXProperty::ObjectBorderWidth:
            return YXPropertyType::Int;
        case YXProperty::ObjectBold:
            return YXPropertyType::Bool;
        case YXProperty::ObjectColor:
            return YXPropertyType::Color;
        case YXProperty::ObjectRect:
            return YXPropertyType::Rect;
        case YXProperty::ImageOriginalSize:
            return YXPropertyType::Size;
        default:
            return YXPropertyType::None;
        }
    }
    void obtainPropertiesToSave(YXUndoCustomUseCase, YXProperty property,
                                std::set<YXProperty>& properties) override
    {
        // Starts from an empty set, so only the extra properties are reported. The rectangle goes
        // along with the border width because setting the width changes both.
        properties.clear();
        if (property == YXProperty::ObjectBorderWidth)
        {
            properties.insert(YXProperty::ObjectRect);
        }
    }
    void obtainRelatedObjectsToSave(
        YXProperty, std::map<YXUndoCustomUseCase, std::set<YXPropertyUndoObject*>>& objects) override
    {
        // The same related objects are reported whichever property changes, and earlier content of
        // the map is replaced.
        objects = m_relatedObjects;
    }
    std::string getPropertyValueStringInternal(YXProperty) override { return m_label; }
    int getPropertyValueIntInternal(YXProperty) override { return m_borderWidth; }
    bool getPropertyValueBoolInternal(YXProperty) override { return m_bold; }
    RJColor getPropertyValueColorInternal(YXProperty) override { return m_fill; }
    RJRect getPropertyValueRectInternal(YXProperty) override { return getRect(); }
    RJSize getPropertyValueSizeInternal(YXProperty) override { return m_originalSize; }
    std::set<int> getListValueIntInternal(YXProperty) override { return m_intList; }
    std::vector<std::pair<std::string, int>> getListValueStringIntPairInternal(YXProperty) override
    {
        return m_pairList;
    }
    void setPropertyValueStringInternal(YXProperty, const std::string& value) override { m_label = value; }
    void setPropertyValueIntInternal(YXProperty, int value) override
    {
        // A wider border grows the box by the difference on each side.
        RJRect rect = getRect();
        // Must be worked out before the new width is stored. Going from 1 to 4 gives 3, so (10,
        // 10, 100, 50) becomes (7, 7, 106, 56). Going back to 1 gives -3 and restores the first
        // rectangle.
        int grow = value - m_borderWidth;
        setRect(RJRect(rect.x - grow, rect.y - grow, rect.width + 2 * grow, rect.height + 2 * grow));
        m_borderWidth = value;
    }
    void setPropertyValueBoolInternal(YXProperty, bool value) override { m_bold = value; }
    void setPropertyValueColorInternal(YXProperty, const RJColor& value) override { m_fill = value; }
    void setPropertyValueRectInternal(YXProperty, const RJRect& value) override { setRect(value); }
    void setPropertyValueSizeInternal(YXProperty, const RJSize& value) override { m_originalSize = value; }
    void setPropertyValueDefaultInternal(YXProperty property) override
    {
        // Only the colour has a default here, the same white that the field starts with. For other
        // properties the call changes nothing.
        if (property == YXProperty::ObjectColor)
        {
            m_fill = RJColor(255, 255, 255, 1.0);
        }
    }
    void beforeSetPropertyValue(YXProperty property) override
    {
        // The property is logged as the number of its enum value, so a test has to build the
        // expected text in the same way.
        m_hookLog.push_back("before:" + std::to_string(static_cast<int>(property)));
    }
    void afterSetPropertyValue(YXProperty property) override
    {
        m_hookLog.push_back("after:" + std::to_string(static_cast<int>(property)));
    }
    void beforeCompleteSetPropertyValue(YXProperty, std::function<void()>& action) override
    {
        // Overwrites what the caller passed in, with an empty function if the test set none.
        action = m_beforeCompleteAction;
    }
    void afterCompleteSetPropertyValue(YXProperty, std::function<void()>& action) override
    {
        action = m_afterCompleteAction;
    }
};

/// A workspace with one recorder installed on each box it sets up.
struct UndoFixtureBase
{
    // Serves as the store for every object set up here, so their steps share one undo and one redo
    // side.
    YXWorkspace workspace;
    StepRecorder recorder;

    // Needed once per object, before its first bracket. All objects report to the same recorder,
    // which keeps their steps in one common order.
    void setUp(YXUndoObject& object)
    {
        object.setUndoStore(&workspace);
        object.setUndoHandler(recorder.handler());
    }
};
} // namespace yx_test
