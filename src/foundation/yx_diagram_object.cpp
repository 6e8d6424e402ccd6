/*
 * Supplies the base behaviour of diagram objects: default answers for subclasses to override, and
 * calls to the canvas through a shared callback table. Questions such as coordinate conversion or
 * snapping carry a fallback value, so an object without a table still gets a defined answer. Mouse
 * and key events arrive through one static responder table and are dispatched virtually. A
 * rectangle change passes from setRect to objectRectChanged, which places the selection frame and
 * then notifies the diagram. The frame, timers and hint events are made on demand, so code that
 * touches them has to allow for their absence.
 */
#include <libyx/foundation/yx_diagram_object.h>

#include <libyx/foundation/yx_diagram_object_callbacks.h>

#include <cmath>
#include <utility>

#include <bh/bh_assert.h>
#include <rj/rj_control.h>
#include <rj/rj_diagram.h>
#include <rj/rj_localize.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>

// Sets the state that the member initialisers leave open. A hint handle index of -1 means that no
// handle hint is pending.
YXDiagramObject::YXDiagramObject(YXDiagramObjectType type) : RJHintDelegate(this), m_objectType(type)
{
    setHighlightable(true);
    setSelectable(true);
    m_textProperty = RJTextProperty();
    m_textProperty.font.fontName = "Default";
    m_textProperty.font.fontSize = 14;

    // The timers are made when first started (obtainHintTimer and the like): most objects never are. The
    // two hint events start out empty as constructed.
    m_hintSelectionHandleIndex = -1;

    // Registering from the base constructor still reaches subclass overrides: the table holds
    // member pointers, and the override is looked up when an event arrives, not here.
    registerResponders();
}

// The timer's function is set once, at creation, so a caller just starts or restarts it. The
// object keeps ownership; the returned pointer must not be deleted or kept beyond the object's
// life.
RJTimer* YXDiagramObject::obtainHintTimer()
{
    if (!m_hintTimer)
    {
        m_hintTimer.reset(rjCreateTimer());
        m_hintTimer->setTimerFunc([this](RJTimer*) { showObjectHint(); });
    }
    return m_hintTimer.get();
}

// Separate from the object hint's timer, so a handle hint and an object hint can each be pending
// with a delay of their own.
RJTimer* YXDiagramObject::obtainSelectionHandleHintTimer()
{
    if (!m_selectionHandleHintTimer)
    {
        m_selectionHandleHintTimer.reset(rjCreateTimer());
        m_selectionHandleHintTimer->setTimerFunc([this](RJTimer*) { showSelectionHandleHint(); });
    }
    return m_selectionHandleHintTimer.get();
}

// The first call makes both events in their default state, so a record obtained here holds no real
// event until a caller has stored one.
YXDiagramObject::HintEvents& YXDiagramObject::obtainHintEvents()
{
    if (!m_hintEvents)
        m_hintEvents = std::make_unique<HintEvents>();
    return *m_hintEvents;
}

RJTimer* YXDiagramObject::obtainClickTimer()
{
    // The click timer gets its function from the click that starts it.
    if (!m_clickTimer)
        m_clickTimer.reset(rjCreateTimer());
    return m_clickTimer.get();
}

// As smart pointers the timers would be released anyway, but after this body and in reverse order
// of declaration, when members declared after them, such as the hint events and the callback
// table, are already gone. Resetting them here ends the timers while those members still exist.
YXDiagramObject::~YXDiagramObject()
{
    // The timers go first: their functions refer to this object.
    m_hintTimer.reset();
    m_selectionHandleHintTimer.reset();
    m_clickTimer.reset();
    // The frame belongs to the diagram's tree. A frame that is in no tree (never registered, or taken out
    // when the object left its diagram) has no other owner than this object.
    if (m_selectionFrame && m_selectionFrame->getParent() == nullptr)
        delete m_selectionFrame;
}

namespace
{
// One entry of the class responder table: the object's own responder of that slot, dispatched virtually.
template <bool (YXDiagramObject::*Responder)(RJEvent)>
bool objectResponder(RJObject* self, const RJEvent& event)
{
    // The downcast relies on the table being installed on diagram objects alone, which
    // registerResponders ensures by being a member of this class. The responder takes its event by
    // value, so changes it makes to the event do not reach the caller.
    return (static_cast<YXDiagramObject*>(self)->*Responder)(event);
}
} // namespace

void YXDiagramObject::registerResponders()
{
    // One table for every diagram object: member pointers dispatch virtually, so a subclass's override
    // answers, and no object carries closures of its own.
    static const RJObject::ResponderTable kTable = []
    {
        // Fills the slots for the twelve mouse events and the two key events. The lambda runs
        // once, when the first diagram object is constructed; later objects reuse the finished
        // table.
        RJObject::ResponderTable table;
        table.slots[RJEventResponderTypeMouseMove] =
            &objectResponder<&YXDiagramObject::customMouseMoveResponder>;
        table.slots[RJEventResponderTypeMouseEnter] =
            &objectResponder<&YXDiagramObject::customMouseEnterResponder>;
        table.slots[RJEventResponderTypeMouseLeave] =
            &objectResponder<&YXDiagramObject::customMouseLeaveResponder>;
        table.slots[RJEventResponderTypeMouseDown] =
            &objectResponder<&YXDiagramObject::customMouseDownResponder>;
        table.slots[RJEventResponderTypeMouseDragging] =
            &objectResponder<&YXDiagramObject::customMouseDraggingResponder>;
        table.slots[RJEventResponderTypeMouseUp] = &objectResponder<&YXDiagramObject::customMouseUpResponder>;
        table.slots[RJEventResponderTypeMouseDoubleClick] =
            &objectResponder<&YXDiagramObject::customMouseDoubleClickResponder>;
        table.slots[RJEventResponderTypeMouseWheel] =
            &objectResponder<&YXDiagramObject::customMouseWheelResponder>;
        table.slots[RJEventResponderTypeMouseDrop] =
            &objectResponder<&YXDiagramObject::customMouseDropResponder>;
        table.slots[RJEventResponderTypeMouseDragEnter] =
            &objectResponder<&YXDiagramObject::customMouseDragEnterResponder>;
        table.slots[RJEventResponderTypeMouseDragOver] =
            &objectResponder<&YXDiagramObject::customMouseDragOverResponder>;
        table.slots[RJEventResponderTypeMouseDragLeave] =
            &objectResponder<&YXDiagramObject::customMouseDragLeaveResponder>;
        table.slots[RJEventResponderTypeKeyDown] = &objectResponder<&YXDiagramObject::customKeyDownResponder>;
        table.slots[RJEventResponderTypeKeyUp] = &objectResponder<&YXDiagramObject::customKeyUpResponder>;
        return table;
    }();
    // The table is handed over by address, so it needs static storage: a local table would be gone
    // as soon as this method returned.
    setResponderTable(&kTable);
}

// ---- Framework overrides -----------------------------------------------------------------------------

void YXDiagramObject::setRect(const RJRect& rect)
{
    // The framework has to store the new rectangle first, because objectRectChanged places the
    // frame from getRect.
    RJObject::setRect(rect);
    objectRectChanged();
}

// The frame hangs in the diagram's tree and not below this object, so repainting the object does
// not cover it and it needs its own call. With the frame put off, the layout runs instead, to keep
// the highlight widths current.
void YXDiagramObject::invalidate()
{
    RJObject::invalidate();
    if (m_selectionFrame)
        m_selectionFrame->invalidate();
    else if (m_selectionFramePutOff)
        layoutPutOffSelectionFrame();
}

// While the layout is held, requests collapse into one flag: three repaints during a hold leave a
// single layout to run. Whoever sets the hold must afterwards check the flag and run that layout.
void YXDiagramObject::layoutPutOffSelectionFrame()
{
    if (m_putOffFrameLayoutHeld)
        m_putOffFrameLayoutAsked = true;
    else
        layoutSelectionFrame();
}

bool YXDiagramObject::inSelectionRect(RJRect rect)
{
    return inRect(rect);
}

// While rectangle events are disabled a change is dropped, not queued: neither the frame nor the
// diagram hears of it. Code that disables them around several changes has to bring both up to date
// itself after enabling them again.
void YXDiagramObject::objectRectChanged()
{
    if (skipRectChanged())
        return;
    // Goes before the callback, so that the diagram finds the frame already at the new place.
    refreshSelectionFrameRect();
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_objectRectChangedCallback);
}

// ---- Capabilities ------------------------------------------------------------------------------------

bool YXDiagramObject::isSupportSetSize()
{
    return true;
}

bool YXDiagramObject::isSupportSizeToFit()
{
    return isSupportSetSize();
}

bool YXDiagramObject::isSupportSaveAsImage()
{
    return true;
}

bool YXDiagramObject::isSupportMoveSnapToGrid()
{
    return true;
}

// Passing null instead of a blocker set asks for a plain yes or no: the first refusal settles the
// answer and no refusing objects are collected.
bool YXDiagramObject::supportAddToLayer()
{
    return requestMoveInConnection(nullptr);
}

// An object outside any layer has nothing to leave, so the walk up its ancestors answers first and
// the connected objects are asked only when a layer was found.
bool YXDiagramObject::supportRemoveFromLayer()
{
    if (!yxObtainAncestorOfObjectType(this, YXDiagramObjectType::Layer))
        return false;
    return requestMoveInConnection(nullptr);
}

bool YXDiagramObject::isRenamable()
{
    if (m_isLocked)
        return false;
    return !isUnknown();
}

bool YXDiagramObject::isModelObjectValid()
{
    return false;
}

bool YXDiagramObject::isGroupable()
{
    return true;
}

// An object inside a group or layer has that container as its parent, not the diagram, and so gets
// false. The test for a null parent is needed: an object in no tree has neither parent nor
// diagram, and comparing two nulls would answer true.
bool YXDiagramObject::isLockable()
{
    RJObject* parent = getParent();
    return parent && parent == static_cast<RJObject*>(obtainUndoDiagram());
}

// An override should call this and add its own actions to the set. The order matters at the end:
// for a group member the method returns before the layer actions, so an action added below that
// test is withheld from group members too.
void YXDiagramObject::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    using A = YXDiagramObjectAction;
    actions.insert({A::Cut, A::Copy, A::Paste, A::DeleteFromDiagram, A::BringToFront, A::SendToBack,
                    A::Alignment, A::Distribute});
    if (!isUnknown())
        actions.insert({A::Group, A::Ungroup, A::Lock, A::Unlock});
    if (isConnectingInConnection())
        actions.insert(A::SelectAllConnectedObjects);
    if (isSupportSaveAsImage())
        actions.insert(A::SaveAsImage);
    if (isSupportSizeToFit())
        actions.insert(A::SizeToFit);
    // Members of a group can neither enter nor leave a layer on their own.
    if (yxObtainAncestorOfObjectType(this, YXDiagramObjectType::Group))
        return;
    if (supportAddToLayer())
        actions.insert(A::AddToLayer);
    if (supportRemoveFromLayer())
        actions.insert(A::RemoveFromLayer);
}

// Derives its answer from obtainSupportedActions, so overriding that method is enough to change
// both. The whole set is built for each question; code testing several actions does better to
// fetch the set once.
bool YXDiagramObject::isSupportAction(YXDiagramObjectAction action)
{
    std::set<YXDiagramObjectAction> actions;
    obtainSupportedActions(actions);
    return actions.count(action) > 0;
}

std::set<void*> YXDiagramObject::obtainSubjectsToSaveForRemove()
{
    return {};
}

// ---- Identity and sizes ------------------------------------------------------------------------------

bool YXDiagramObject::isUnknown()
{
    return false;
}

bool YXDiagramObject::containsUnknownChildren()
{
    return false;
}

BH::JsonForwardCompatible::State YXDiagramObject::obtainContainedObjectCompatibleState()
{
    return BH::JsonForwardCompatible::Compatible;
}

std::string YXDiagramObject::obtainDisplayName()
{
    return getName();
}

// Writing the ObjectName property instead of the stored name makes the rename an undo step and
// lets nameChanged run when the step completes.
void YXDiagramObject::setDisplayName(std::string name)
{
    setPropertyValueString(YXProperty::ObjectName, std::move(name), true, false);
}

std::string YXDiagramObject::obtainDisplayTypeName()
{
    return rjLocalizeString("Object");
}

void YXDiagramObject::obtainSnapshotPts(std::vector<RJPoint>& points)
{
    const RJRect rect = getGlobalRectByObjectRect(getRect(), true);
    points.emplace_back(rect.x, rect.y);
}

RJSize YXDiagramObject::obtainMinimumSize()
{
    return {30, 30};
}

RJSize YXDiagramObject::obtainDefaultSize()
{
    return {30, 30};
}

// The sizes form a chain: auto size asks for the fit size, which asks for the default size. A
// subclass that overrides just obtainDefaultSize with 80 x 40 therefore gets 80 x 40 from all
// three.
RJSize YXDiagramObject::obtainFitSize()
{
    return obtainDefaultSize();
}

RJSize YXDiagramObject::obtainAutoSize()
{
    return obtainFitSize();
}

// ---- Wrappers of the callable members ----------------------------------------------------------------

void YXDiagramObject::setCallbacks(std::shared_ptr<YXDiagramObjectCallbacks> callbacks)
{
    m_callbacks = std::move(callbacks);
}

YXDiagramObjectCallbacks& YXDiagramObject::obtainOwnCallbacks()
{
    // Copy on write: a table that another holder (the diagram, other objects) still sees stays as it is.
    if (!m_callbacks)
        m_callbacks = std::make_shared<YXDiagramObjectCallbacks>();
    else if (m_callbacks.use_count() > 1)
        m_callbacks = std::make_shared<YXDiagramObjectCallbacks>(*m_callbacks);
    // A private copy is cut off from the diagram's table: members changed there later do not reach
    // this object. The reference goes stale when setCallbacks replaces the table, so fetch it anew
    // after that.
    return *m_callbacks;
}

RJControl* YXDiagramObject::obtainDefaultControl()
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_obtainDefaultControlCallback, nullptr);
}

void* YXDiagramObject::obtainSaveLoadResourceSubject()
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_obtainSaveLoadResourceSubjectCallback,
                               nullptr);
}

void YXDiagramObject::nameChanged()
{
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_nameChangedCallback);
}

void YXDiagramObject::propertyChanged()
{
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_propertyChangedCallback);
}

void YXDiagramObject::changeCursor(int cursor, RJControl* control)
{
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_changeCursorCallback, cursor, control);
}

bool YXDiagramObject::isDiagramInPresentMode(RJEvent event)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_isDiagramInPresentModeCallback, false,
                               event);
}

void YXDiagramObject::openURL(std::string url)
{
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_openURLCallback, std::move(url));
}

bool YXDiagramObject::isDiagramDebugPropertyExist(YXDebugProperty property)
{
    const auto* debugProperties =
        yxObjectCallback(this, &YXDiagramObjectCallbacks::m_obtainDiagramDebugPropertiesCallback);
    // The null test comes first, so without the callable no debug switch counts as set.
    return debugProperties && (*debugProperties)(this).count(property) > 0;
}

bool YXDiagramObject::obtainIsObjectNameRectOccupied()
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_obtainIsObjectNameRectOccupiedCallback,
                               false);
}

bool YXDiagramObject::obtainOccupySpaceToOccupyForNameRect(RJRect rect, RJRect& found, bool force)
{
    return yxAskObjectCallback(this,
                               &YXDiagramObjectCallbacks::m_obtainOccupySpaceToOccupyForNameRectCallback,
                               false, rect, found, force);
}

void YXDiagramObject::releaseSpaceToOccupyForNameRect()
{
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_releaseSpaceToOccupyForNameRectCallback);
}

bool YXDiagramObject::supportOccupyNameRect()
{
    return false;
}

RJRect YXDiagramObject::obtainParentBoundaryRect()
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_obtainParentBoundaryRectCallback, RJRect());
}

// Keeps reordering within one layer. For an object in layer A, accepted targets are A itself,
// null, an object in A and an object in no layer; layer B and objects in B are refused. An object
// in no layer accepts any target.
bool YXDiagramObject::checkReorderTarget(RJObject* target)
{
    const auto isLayer = [](const RJObject* object)
    {
        auto* diagramObject = dynamic_cast<const YXDiagramObject*>(object);
        return diagramObject && diagramObject->getObjectType() == YXDiagramObjectType::Layer;
    };
    // The ancestor search starts at the parent and would miss this object itself, so a layer has
    // to be recognised separately; it then counts as its own layer.
    const YXDiagramObject* layer =
        isLayer(this) ? this : yxObtainAncestorOfObjectType(this, YXDiagramObjectType::Layer);
    if (!layer)
        return true;
    // A null target gets past this test, since dynamic_cast of null gives null, and is accepted by
    // the next one.
    if (isLayer(target))
        return target == layer;
    if (!target)
        return true;
    const YXDiagramObject* targetEnclosing = yxObtainAncestorOfObjectType(target, YXDiagramObjectType::Layer);
    return !targetEnclosing || targetEnclosing == layer;
}

// ---- Coordinate conversions --------------------------------------------------------------------------

RJRect YXDiagramObject::getGlobalRect(bool withoutPadding)
{
    return getGlobalRectByObjectRect(getRect(), withoutPadding);
}

// The rectangle is passed twice: first as the answer when the callback is empty, then as the
// callback's argument. The other conversions and the snapping methods follow the same pattern, so
// swapping the two would go unnoticed by the compiler.
RJRect YXDiagramObject::getGlobalRectByObjectRect(RJRect rect, bool withoutPadding)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_getGlobalRectByObjectRectCallback, rect,
                               rect, withoutPadding);
}

RJRect YXDiagramObject::getObjectRectByGlobalRect(RJRect rect, bool withoutPadding)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_getObjectRectByGlobalRectCallback, rect,
                               rect, withoutPadding);
}

// The flag must name the system the rectangle was taken in: one obtained from getGlobalRect(true)
// has to be set with true, or the object shifts by the padding. Going through setRect keeps the
// frame and the diagram informed.
void YXDiagramObject::setGlobalRect(RJRect rect, bool withoutPadding)
{
    setRect(getObjectRectByGlobalRect(rect, withoutPadding));
}

RJPoint YXDiagramObject::getGlobalPointByObjectPoint(RJPoint point, bool withoutPadding)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_getGlobalPointByObjectPointCallback, point,
                               point, withoutPadding);
}

RJPoint YXDiagramObject::getObjectPointByGlobalPoint(RJPoint point, bool withoutPadding)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_getObjectPointByGlobalPointCallback, point,
                               point, withoutPadding);
}

// The double versions have callbacks of their own instead of going through the int versions, which
// would cut the coordinates to whole numbers.
RJDoublePoint YXDiagramObject::getGlobalPointByObjectPoint(RJDoublePoint point, bool withoutPadding)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_getGlobalDoublePointByObjectPointCallback,
                               point, point, withoutPadding);
}

RJDoublePoint YXDiagramObject::getObjectPointByGlobalPoint(RJDoublePoint point, bool withoutPadding)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_getObjectDoublePointByGlobalPointCallback,
                               point, point, withoutPadding);
}

// The list is taken by value and converted in place, so the caller's list stays as it was. Order
// and count are kept, and an empty list comes back empty.
std::vector<RJPoint> YXDiagramObject::getGlobalPointsByObjectPoints(std::vector<RJPoint> points,
                                                                    bool withoutPadding)
{
    for (RJPoint& p : points)
        p = getGlobalPointByObjectPoint(p, withoutPadding);
    return points;
}

std::vector<RJPoint> YXDiagramObject::getObjectPointsByGlobalPoints(std::vector<RJPoint> points,
                                                                    bool withoutPadding)
{
    for (RJPoint& p : points)
        p = getObjectPointByGlobalPoint(p, withoutPadding);
    return points;
}

std::vector<RJDoublePoint> YXDiagramObject::getGlobalPointsByObjectPoints(std::vector<RJDoublePoint> points,
                                                                          bool withoutPadding)
{
    for (RJDoublePoint& p : points)
        p = getGlobalPointByObjectPoint(p, withoutPadding);
    return points;
}

std::vector<RJDoublePoint> YXDiagramObject::getObjectPointsByGlobalPoints(std::vector<RJDoublePoint> points,
                                                                          bool withoutPadding)
{
    for (RJDoublePoint& p : points)
        p = getObjectPointByGlobalPoint(p, withoutPadding);
    return points;
}

void YXDiagramObject::applyGlobalRect(const RJRect& rect)
{
    // Has to run while the object still has its old rectangle; after setRect the area it is
    // leaving would no longer be marked for repainting.
    invalidate();
    setRect(getObjectRectByGlobalRect(rect, false));
    invalidate();
}

// ---- Adjusting and snapping --------------------------------------------------------------------------

RJRect YXDiagramObject::adjustRect(RJRect rect, ConstraintCallback constraints)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_adjustRectCallback, rect, rect,
                               constraints);
}

RJPoint YXDiagramObject::adjustPoint(RJPoint point)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_adjustPointCallback, point, point);
}

RJPoint YXDiagramObject::resizeLocalPointHelper(RJPoint point, RJSize oldSize, RJSize newSize)
{
    // The cast avoids integer division, which would turn 150 / 100 into 1. Scaling the point (15,
    // 10) from 100 x 40 to 150 x 20 gives factors 1.5 and 0.5, so 22.5 rounds to 23 and y becomes
    // 5. An old width of 0 gives factor 0 instead of a division by zero.
    const double rx = oldSize.width < 1 ? 0.0 : static_cast<double>(newSize.width) / oldSize.width;
    const double ry = oldSize.height < 1 ? 0.0 : static_cast<double>(newSize.height) / oldSize.height;
    // std::round takes halves away from zero.
    return {static_cast<int>(std::round(point.x * rx)), static_cast<int>(std::round(point.y * ry))};
}

RJPoint YXDiagramObject::snapLocalPointToGrid(RJPoint point)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_snapLocalPointToGridCallback, point, point);
}

RJPoint YXDiagramObject::snapGlobalPointToGrid(RJPoint point)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_snapGlobalPointToGridCallback, point,
                               point);
}

RJRect YXDiagramObject::snapLocalRectToGrid(RJRect rect)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_snapLocalRectToGridCallback, rect, rect);
}

RJRect YXDiagramObject::snapGlobalRectToGrid(RJRect rect)
{
    return yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_snapGlobalRectToGridCallback, rect, rect);
}

bool YXDiagramObject::skipRectChanged()
{
    return m_rectChangedEventDisableCount != 0;
}

// ---- Gesture state and origin updates ----------------------------------------------------------------

void YXDiagramObject::updateIsCreating(bool creating)
{
    m_isCreating = creating;
    // An object being created counts as default highlighted, so the flag must be stored before
    // those who depend on the highlight are told. The notification goes out even when the flag
    // keeps its value.
    defaultHighlightChanged();
}

void YXDiagramObject::updateIsMoving(bool moving)
{
    m_isMoving = moving;
    // Called after the flag is stored, so an override that asks isMoving sees the new state.
    isMovingChanged();
}

void YXDiagramObject::isMovingChanged() {}

bool YXDiagramObject::isMoving()
{
    return m_isMoving;
}

bool YXDiagramObject::isConnectorMoving()
{
    return !m_movingConnectors.empty();
}

bool YXDiagramObject::isResizing()
{
    return m_isResizing;
}

bool YXDiagramObject::isResized()
{
    return m_isResized;
}

// Refusing objects gather in one member set that is kept between calls, so
// hideRequestSetRectEffect can later reach the same objects. Each use has to be paired with that
// call, or the lock look stays on.
void YXDiagramObject::showRequestSetRectEffect(bool forMove, bool forResize)
{
    // Both checks run, so that each adds its blockers.
    const bool moveRefused = forMove && !requestMoveInConnection(&m_setRectBlockers.obtain());
    const bool resizeRefused = forResize && !requestResizeInConnection(&m_setRectBlockers.obtain());
    if (!moveRefused && !resizeRefused)
        return;
    for (YXDiagramObject* blocker : m_setRectBlockers)
        blocker->showHighlightLock();
}

void YXDiagramObject::hideRequestSetRectEffect()
{
    if (m_setRectBlockers.empty())
        return;
    for (YXDiagramObject* blocker : m_setRectBlockers)
        blocker->hideHighlightLock();
    m_setRectBlockers.clear();
}

void YXDiagramObject::skipUpdateObjectOrigin(YXDiagramObject* object)
{
    m_skipUpdateOriginObjects.insert(object);
}

void YXDiagramObject::resumeUpdateObjectOrigin(YXDiagramObject* object)
{
    m_skipUpdateOriginObjects.erase(object);
}

// The object places itself only while it is moving and no container has claimed the job. If two
// containers have entered the skip set, both must resume before this answers true again.
bool YXDiagramObject::shouldUpdateObjectOrigin()
{
    return isMoving() && m_skipUpdateOriginObjects.empty();
}

void YXDiagramObject::markUpdatedObjectOrigin()
{
    m_isOriginUpdated = true;
}

void YXDiagramObject::markUpdatedObjectSize()
{
    m_isResized = true;
}

// ---- Children and the object list --------------------------------------------------------------------

void YXDiagramObject::forEachRawChildren(const std::function<void(YXDiagramObject*)>&, bool) {}

bool YXDiagramObject::validateReorderChildren(UndoClosure&, UndoClosure&, Subjects&)
{
    return true;
}

void YXDiagramObject::correctChildrenRect(UndoClosure&, UndoClosure&, Subjects&) {}

void YXDiagramObject::childObjectRectChanged(YXDiagramObject*) {}

void YXDiagramObject::childHighlightChanged(YXDiagramObject*) {}

void YXDiagramObject::childSelectionChanged(YXDiagramObject*) {}

bool YXDiagramObject::isFocusable()
{
    return true;
}

RJPoint YXDiagramObject::obtainFocusPoint()
{
    const RJRect r = getRect();
    // Integer division truncates halves towards zero.
    const RJPoint centre(r.x + r.width / 2, r.y + r.height / 2);
    // The rectangle is in the parent's coordinates, so the centre is translated into the object's
    // own. With x 10 and width 35 the centre lies at 10 + 17 = 27 before translation. Without a
    // parent it is returned untranslated.
    RJObject* parent = getParent();
    return parent ? parent->translatePointToChild(centre, this) : centre;
}

// The base has no children. A container must override this together with obtainObjectListChild,
// because the index search and the flattened list walk from 0 to this count minus one and expect a
// child at each index.
size_t YXDiagramObject::obtainObjectListChildrenCount()
{
    return 0;
}

YXDiagramObject* YXDiagramObject::obtainObjectListChild(size_t)
{
    return nullptr;
}

size_t YXDiagramObject::obtainSortedObjectListChildrenCount()
{
    return 0;
}

YXDiagramObject* YXDiagramObject::obtainSortedObjectListChild(size_t)
{
    return nullptr;
}

void YXDiagramObject::insertObjectToChildren(YXDiagramObject*, int) {}

// The answer -1 says that nothing was removed, matching the not-found answer of
// obtainObjectListChildIndex.
int YXDiagramObject::removeObjectFromChildren(YXDiagramObject*)
{
    return -1;
}

int YXDiagramObject::obtainObjectListChildIndex(YXDiagramObject* object)
{
    const size_t count = obtainObjectListChildrenCount();
    for (size_t i = 0; i < count; ++i)
    {
        if (obtainObjectListChild(i) == object)
            return static_cast<int>(i);
    }
    return -1;
}

// With flatten, a container is replaced by its innermost members, while one without children
// stands for itself. For the children A, a group G holding B and C, and an empty group E, the
// result is A, B, C, E; without flatten it is A, G, E.
std::vector<YXDiagramObject*> YXDiagramObject::obtainAllObjectListChildren(bool flatten)
{
    std::vector<YXDiagramObject*> result;
    const size_t count = obtainObjectListChildrenCount();
    for (size_t i = 0; i < count; ++i)
    {
        YXDiagramObject* child = obtainObjectListChild(i);
        if (!child)
            bhAssert(false);
        if (flatten)
        {
            std::vector<YXDiagramObject*> inner = child->obtainAllObjectListChildren(true);
            if (!inner.empty())
            {
                result.insert(result.end(), inner.begin(), inner.end());
                continue;
            }
        }
        result.push_back(child);
    }
    return result;
}

void YXDiagramObject::prepareSortedChildrenList(
    const std::function<bool(YXDiagramObject*, YXDiagramObject*)>&)
{
}

bool YXDiagramObject::applyMaximumRectToChild(RJRect&)
{
    return false;
}

void YXDiagramObject::applyConstraintRect(ConstraintRects&) {}

void YXDiagramObject::prefetchSavedFields() const
{
    // The table pointer, the rectangle, name and colours lie in the first four lines; the text, flags and
    // type in two more; the drawing state apart.
    const char* bytes = reinterpret_cast<const char*>(this);
    // Covers the first 256 bytes of the object in steps of 64. This reach is fixed, while the
    // requests below follow their members, so moving the rectangle, name or colours further back
    // in the class would quietly lose the benefit. A prefetch is a mere hint and does not fault.
    for (int line = 0; line < 4; ++line)
        __builtin_prefetch(bytes + 64 * line);
    __builtin_prefetch(&m_textProperty);
    __builtin_prefetch(&m_objectType);
    __builtin_prefetch(&m_isCreating);
}

void YXDiagramObject::obtainUsingImageFileNames(std::set<std::string>&,
                                                const std::function<bool(IBKJsonForwardCompatible*)>&)
{
}

// An empty filter selects nothing, not everything. Accepted objects are added to the result
// without clearing it, so one set can collect across many objects.
void YXDiagramObject::selectAllObjects(std::function<bool(YXDiagramObject*)> filter,
                                       std::set<YXDiagramObject*>& result)
{
    if (!filter || !filter(this))
        return;
    setSelected(true);
    invalidate();
    result.insert(this);
}

// ---- Selection frame and colour ----------------------------------------------------------------------

void YXDiagramObject::obtainSelectionFrameOwners(std::vector<YXDiagramObject*>& owners)
{
    owners.push_back(this);
}


// The rectangle is in the coordinates of the object's parent, but the frame may hang elsewhere in
// the tree, so it is translated into those of the frame's parent.
void YXDiagramObject::refreshSelectionFrameRect()
{
    RJObject* parent = getParent();
    if (!m_selectionFrame || !parent)
        return;
    m_selectionFrame->setRect(parent->translateRectToParent(getRect(), m_selectionFrame->getParent()));
}

RJColor YXDiagramObject::obtainSelectionColor()
{
    return m_selectionColor;
}

void YXDiagramObject::updateSelectionColor(RJColor color, bool followsTheme)
{
    // Stored before the comparison below, so that setting the same colour can still switch between
    // following the theme and keeping an own colour.
    m_selectionColorFollowsTheme = followsTheme;
    if (color == m_selectionColor)
        return;
    m_selectionColor = color;
    // Every object of a loaded diagram derives its highlight from the same theme colour: the last
    // derivation is kept.
    thread_local RJColor lastSelection;
    thread_local RJColor lastHighlight;
    thread_local bool derived = false;
    // The flag tells an unused cache from one that holds a default colour. The cache is per
    // thread, so it needs no lock.
    if (!derived || !(lastSelection == color))
    {
        double hue = 0.0, saturation = 0.0, lightness = 0.0;
        rjColorToHSL(color, hue, saturation, lightness);
        // Gives a paler, more transparent shade. A lightness of 0.5 becomes about 0.784; 0.7 would
        // become about 1.098 and is capped at 0.96, which keeps very light colours from turning
        // fully white.
        lastHighlight =
            rjHSLToColor(hue, saturation * 0.848, std::min(lightness * 1.5689, 0.96), color.a * 0.8);
        lastSelection = color;
        derived = true;
    }
    m_highlightColor = lastHighlight;
    if (m_selectionFrame)
    {
        m_selectionFrame->setBorderColor(m_selectionColor);
        m_selectionFrame->setHighlightColor(m_highlightColor);
    }
    else if (m_selectionFramePutOff)
    {
        layoutPutOffSelectionFrame();
    }
}

// Passing true marks the colour as the theme's again, even when it equals the current one.
void YXDiagramObject::resetSelectionColor()
{
    updateSelectionColor(obtainDefaultColor(YXThemeColorType::Selection), true);
}

RJColor YXDiagramObject::getHighlightColor()
{
    return m_highlightColor;
}

// ---- Selection handles -------------------------------------------------------------------------------

void YXDiagramObject::refreshCursorBySelectionHandleIndex(const int& index, RJEvent& event)
{
    changeCursor(yxObtainSelectionHandleCursor(index), event.getControl());
}

void YXDiagramObject::selectionHandlesChanged()
{
    // Handles not built yet have nothing to show.
    if (!m_selectionHandlesPending)
        yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_selectionHandlesChangedCallback);
}

// ---- Clicks and text ---------------------------------------------------------------------------------

void YXDiagramObject::onClick(RJEvent) {}

// An override of onClick answers double clicks as well, unless the subclass overrides this method
// too.
void YXDiagramObject::onDoubleClick(RJEvent event)
{
    onClick(event);
}

void YXDiagramObject::textPropertyChanged() {}

// The search begins at the parent, so an object that is itself of the wanted type is not returned.
// A null object gives null.
YXDiagramObject* yxObtainAncestorOfObjectType(const RJObject* object, YXDiagramObjectType type)
{
    for (RJObject* parent = object ? object->getParent() : nullptr; parent; parent = parent->getParent())
    {
        // Tree nodes that are not diagram objects give null here and are stepped over, so they do
        // not end the search.
        auto* diagramObject = dynamic_cast<YXDiagramObject*>(parent);
        if (diagramObject && diagramObject->getObjectType() == type)
            return diagramObject;
    }
    return nullptr;
}
