#pragma once

// A test diagram for diagram objects: a framework diagram with a padding of 10 on every side that
// installs the conversion, selection and gesture members into its objects the way the canvas does, and
// records what the objects ask of it.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <rj/rj_diagram.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include "yx_undo_test_support.h"

namespace yx_test
{
class TestDiagram : public RJDiagram
{
public:
    static constexpr int kPadding = 10;

    /// Calls of the gesture members, in order ("prepareMove", "move", "finalizeMove:<cancel>",
    /// "prepareResize", "resize:<keep>", "finalizeResize:<cancel>", "menu").
    std::vector<std::string> calls;
    int propertyChangedCount = 0;
    int nameChangedCount = 0;
    /// The constraint maps filled by the object's callback at the last `adjustRect`.
    YXDiagramObject::ConstraintRects lastRects;
    YXDiagramObject::ConstraintSizes lastSizes;
    YXDiagramObject::ConstraintPositions lastPositions;

    explicit TestDiagram(RJContext* context = nullptr) : RJDiagram(context)
    {
        setRect(RJRect(0, 0, 1000, 1000));
        setPadding(RJPadding{kPadding, kPadding, kPadding, kPadding});
    }

    /// Adopts the object as a child and installs the members a test relies on.
    template <typename T> T* adopt(T* object)
    {
        addChild(object);
        install(object);
        return object;
    }

    void install(YXDiagramObject* object)
    {
        object->obtainOwnCallbacks().m_propertyChangedCallback = [this](YXDiagramObject*)
        { ++propertyChangedCount; };
        object->obtainOwnCallbacks().m_nameChangedCallback = [this](YXDiagramObject*) { ++nameChangedCount; };
        object->obtainOwnCallbacks().m_getGlobalRectByObjectRectCallback =
            [this, object](YXDiagramObject*, RJRect rect, bool withoutPadding)
        {
            RJObject* parent = object->getParent();
            RJRect r = parent ? parent->translateRectToParent(rect, this) : rect;
            if (withoutPadding)
            {
                r.x -= kPadding;
                r.y -= kPadding;
            }
            return r;
        };
        object->obtainOwnCallbacks().m_getObjectRectByGlobalRectCallback =
            [this, object](YXDiagramObject*, RJRect rect, bool withoutPadding)
        {
            if (withoutPadding)
            {
                rect.x += kPadding;
                rect.y += kPadding;
            }
            RJObject* parent = object->getParent();
            return parent && parent != this ? translateRectToChild(rect, parent) : rect;
        };
        object->obtainOwnCallbacks().m_getGlobalPointByObjectPointCallback =
            [this, object](YXDiagramObject*, RJPoint point, bool withoutPadding)
        {
            RJPoint p = object->translatePointToParent(point, this);
            if (withoutPadding)
                p = RJPoint(p.x - kPadding, p.y - kPadding);
            return p;
        };
        object->obtainOwnCallbacks().m_getObjectPointByGlobalPointCallback =
            [this, object](YXDiagramObject*, RJPoint point, bool withoutPadding)
        {
            if (withoutPadding)
                point = RJPoint(point.x + kPadding, point.y + kPadding);
            return translatePointToChild(point, object);
        };
        object->obtainOwnCallbacks().m_adjustRectCallback =
            [this](YXDiagramObject*, RJRect rect, YXDiagramObject::ConstraintCallback constraints)
        {
            lastRects.clear();
            lastSizes.clear();
            lastPositions.clear();
            if (constraints)
                constraints(false, lastRects, lastSizes, lastPositions);
            // The minimum size is the one constraint these tests look at the effect of.
            if (auto it = lastSizes.find(YXConstraintSize::Minimum); it != lastSizes.end())
            {
                rect.width = std::max(rect.width, it->second.width);
                rect.height = std::max(rect.height, it->second.height);
            }
            return rect;
        };
        object->obtainOwnCallbacks().m_selectDiagramObjectCallback =
            [this, object](YXDiagramObject*, bool exclusive, bool selected)
        {
            if (exclusive)
            {
                for (RJObject* child : getChildren())
                {
                    if (child != object)
                        child->setSelected(false);
                }
            }
            object->setSelected(selected);
        };
        object->obtainOwnCallbacks().m_prepareMoveByMouseCallback = [this](YXDiagramObject*)
        { calls.push_back("prepareMove"); };
        object->obtainOwnCallbacks().m_moveByMouseCallback = [this](YXDiagramObject*)
        { calls.push_back("move"); };
        object->obtainOwnCallbacks().m_finalizeMoveByMouseCallback =
            [this](YXDiagramObject*, bool cancel, RJEvent*)
        { calls.push_back(std::string("finalizeMove:") + (cancel ? "cancel" : "done")); };
        object->obtainOwnCallbacks().m_prepareResizeByMouseCallback = [this](YXDiagramObject*)
        { calls.push_back("prepareResize"); };
        object->obtainOwnCallbacks().m_resizeByMouseCallback = [this](YXDiagramObject*, bool keep)
        { calls.push_back(std::string("resize:") + (keep ? "keep" : "free")); };
        object->obtainOwnCallbacks().m_finalizeResizeByMouseCallback = [this](YXDiagramObject*, bool cancel)
        { calls.push_back(std::string("finalizeResize:") + (cancel ? "cancel" : "done")); };
        object->obtainOwnCallbacks().m_constructRightClickMenuCallback =
            [this](YXDiagramObject*, RJEvent*, RJObject*) { calls.push_back("menu"); };
    }

    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
};

/// A workspace, a step recorder and a test diagram; `add` adopts an object into the diagram with the
/// workspace and the recorder installed.
struct DiagramFixture : UndoFixtureBase
{
    TestDiagram* diagram = new TestDiagram(&workspace);
    std::unique_ptr<TestDiagram> diagramOwner{diagram};

    template <typename T> T* add(T* object)
    {
        diagram->adopt(object);
        setUp(*object);
        return object;
    }
};
/// An object with a selection frame and eight handles in the diagram's tree, as the diagram gives every
/// object it adopts.
class FramedTestObject : public YXDiagramObject
{
public:
    explicit FramedTestObject(YXDiagramObjectType type) : YXDiagramObject(type) {}

    YXDiagramSelectionFrame* attachFrame(RJObject* diagram)
    {
        m_selectionFrame = new YXDiagramSelectionFrame();
        diagram->addChild(m_selectionFrame);
        for (int i = 0; i < 8; ++i)
        {
            auto* handle = new YXDiagramSelectionHandle();
            handle->setIndex(i);
            m_selectionFrame->addChild(handle);
            m_selectionHandles.push_back(handle);
        }
        return m_selectionFrame;
    }
};
} // namespace yx_test
