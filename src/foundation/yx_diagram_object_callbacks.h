#pragma once

// The callable members through which a diagram object reaches its diagram, kept in one table that the
// objects of a diagram share.
// Private to the library: the diagram installs the table; hosts never call it.

#include <libyx/yx_export.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <rj/rj_event.h>
#include <rj/rj_types.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_types.h>

class RJControl;
class RJObject;
struct YXShowInplaceEditInfo;

/// The 41 callable members of a diagram object. A diagram installs them once per diagram: every plain
/// object it adopts points to the same table (a group to a second one that differs in member 14), so an
/// object carries one pointer instead of forty closures. Each function therefore gets the object it
/// serves as its first argument, followed by the member's own arguments; the wrappers of
/// `YXDiagramObject` pass `this`.
///
/// An object without a table, or a member left empty, falls back to the wrapper's fixed answer (given per
/// member: its argument unchanged, null, false or nothing). Objects that need members of their own (an
/// object outside any diagram, a test) take a private copy through `YXDiagramObject::obtainOwnCallbacks`.
struct YX_EXPORT YXDiagramObjectCallbacks
{
    template <typename Signature> struct MemberOf;
    template <typename R, typename... Args> struct MemberOf<R(Args...)>
    {
        using Type = std::function<R(YXDiagramObject* object, Args...)>;
    };
    /// A member with the given signature behind the object it serves.
    template <typename Signature> using Member = typename MemberOf<Signature>::Type;

    /* 1 */ Member<RJControl*()> m_obtainDefaultControlCallback;                              ///< null
    /* 2 */ Member<void()> m_nameChangedCallback;                                             ///< nothing
    /* 3 */ Member<void()> m_propertyChangedCallback;                                         ///< nothing
    /* 4 */ Member<void*()> m_obtainSaveLoadResourceSubjectCallback;                          ///< null
    /* 5 */ Member<RJRect(RJRect, bool)> m_getGlobalRectByObjectRectCallback;                 ///< unchanged
    /* 6 */ Member<RJRect(RJRect, bool)> m_getObjectRectByGlobalRectCallback;                 ///< unchanged
    /* 7 */ Member<RJRect(RJRect, YXDiagramObject::ConstraintCallback)> m_adjustRectCallback; ///< unchanged
    /* 8 */ Member<void()> m_objectRectChangedCallback;                                       ///< nothing
    /* 9 */ Member<RJPoint(RJPoint, bool)> m_getGlobalPointByObjectPointCallback;             ///< unchanged
    /* 10 */ Member<RJPoint(RJPoint, bool)> m_getObjectPointByGlobalPointCallback;            ///< unchanged
    /* 11 */ Member<RJDoublePoint(RJDoublePoint, bool)>
        m_getGlobalDoublePointByObjectPointCallback; ///< unchanged
    /* 12 */ Member<RJDoublePoint(RJDoublePoint, bool)>
        m_getObjectDoublePointByGlobalPointCallback;                                    ///< unchanged
    /* 13 */ Member<RJPoint(RJPoint)> m_adjustPointCallback;                            ///< unchanged
    /* 14 */ Member<void()> m_defaultHighlightChangedCallback;                          ///< nothing
    /* 15 */ Member<void(bool exclusive, bool selected)> m_selectDiagramObjectCallback; ///< nothing
    /* 16 */ Member<void()> m_selectionChangedCallback;                                 ///< nothing
    /* 17 */ Member<void()> m_selectionHandlesChangedCallback;                          ///< nothing
    /* 18 */ Member<void(RJEvent*, RJObject*)> m_constructRightClickMenuCallback;       ///< nothing
    /* 19 */ Member<void(int, RJControl*)> m_changeCursorCallback;                      ///< nothing
    /* 20 */ Member<void()> m_prepareMoveByMouseCallback;                               ///< nothing
    /* 21 */ Member<void()> m_moveByMouseCallback;                                      ///< nothing
    /* 22 */ Member<void(bool, RJEvent*)> m_finalizeMoveByMouseCallback;                ///< nothing
    /* 23 */ Member<void()> m_prepareResizeByMouseCallback;                             ///< nothing
    /* 24 */ Member<void(bool)> m_resizeByMouseCallback;                                ///< nothing
    /* 25 */ Member<void(bool)> m_finalizeResizeByMouseCallback;                        ///< nothing
    /* 26 */ Member<void(YXShowInplaceEditInfo&, RJControl*, const RJRect&)>
        m_showInplaceEditCallback;                                   ///< nothing
    /* 27 */ Member<void(bool)> m_hideInplaceEditCallback;           ///< nothing
    /* 28 */ Member<bool(RJEvent)> m_isDiagramInPresentModeCallback; ///< false
    /* 29 */ Member<void(std::string)> m_openURLCallback;            ///< nothing
    // 30-33 snap the serving object's own points (30) or rectangles in its parent's coordinates (32), or
    // diagram-coordinate values (31, 33).
    /* 30 */ Member<RJPoint(RJPoint)> m_snapLocalPointToGridCallback;  ///< unchanged
    /* 31 */ Member<RJPoint(RJPoint)> m_snapGlobalPointToGridCallback; ///< unchanged
    /* 32 */ Member<RJRect(RJRect)> m_snapLocalRectToGridCallback;     ///< unchanged
    /* 33 */ Member<RJRect(RJRect)> m_snapGlobalRectToGridCallback;    ///< unchanged
    /* 34 */ Member<YXDiagramObject*(int, YXDiagramObject*, RJPoint&)> m_connectorPointMoveCallback; ///< null
    /* 35 */ Member<void(YXDiagramObject*, int, RJPoint&)>
        m_connectorAdjustConnectedObjectRectCallback; ///< nothing
    /* 36 */ Member<void(YXDiagramObject*, int, RJPoint&)>
        m_connectedObjectAdjustConnectorPointCallback;                                           ///< nothing
    /* 37 */ Member<bool()> m_obtainIsObjectNameRectOccupiedCallback;                            ///< false
    /* 38 */ Member<bool(RJRect, RJRect&, bool)> m_obtainOccupySpaceToOccupyForNameRectCallback; ///< false
    /* 39 */ Member<void()> m_releaseSpaceToOccupyForNameRectCallback;                           ///< nothing
    /* 40 */ Member<RJRect()> m_obtainParentBoundaryRectCallback;                        ///< empty rectangle
    /* 41 */ Member<std::set<YXDebugProperty>()> m_obtainDiagramDebugPropertiesCallback; ///< no switch

    /// The diagram's functions shared by objects of particular kinds (model boxes, lines, relations: see
    /// `YXSharedCallback`), kept alive with this table by every object that points to it.
    std::shared_ptr<const void> m_kindCallbacks;
};

/// The member of `object`'s table, or null when the object has no table or the member is empty.
template <typename F>
const F* yxObjectCallback(const YXDiagramObject* object, F YXDiagramObjectCallbacks::*member)
{
    const YXDiagramObjectCallbacks* table = object->obtainCallbacks();
    if (!table || !(table->*member))
        return nullptr;
    return &(table->*member);
}

/// Calls the member of `object`'s table for the object with `args` when it is set; whether it was.
template <typename F, typename... Args>
bool yxInvokeObjectCallback(YXDiagramObject* object, F YXDiagramObjectCallbacks::*member, Args&&... args)
{
    const F* callback = yxObjectCallback(object, member);
    if (!callback)
        return false;
    (*callback)(object, std::forward<Args>(args)...);
    return true;
}

/// The answer of the member of `object`'s table for the object with `args`, or `fallback` when the object
/// has no table or the member is empty.
template <typename F, typename... Args>
typename F::result_type yxAskObjectCallback(YXDiagramObject* object, F YXDiagramObjectCallbacks::*member,
                                            typename F::result_type fallback, Args&&... args)
{
    const F* callback = yxObjectCallback(object, member);
    return callback ? (*callback)(object, std::forward<Args>(args)...) : fallback;
}
