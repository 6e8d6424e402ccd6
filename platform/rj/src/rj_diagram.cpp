/*
 * Routes input events to a tree of objects and to the diagram that owns it. dispatchEvent picks an
 * entry such as mouseDown by event type, and the entries pass the event to deliverEvent, which
 * asks the hook first, then the objects, and turns to the diagram's own responder in the cases
 * described there. A Gesture per control carries the press, hover and drag state from one event to
 * the next. Responders may delete objects or change the tree, so objects are held as life tokens
 * and looked up again after a call. The rest keeps the context link, modes, registered global
 * event diagrams and the dirty region.
 */
#include <rj/rj_diagram.h>

#include <rj/rj_context.h>
#include <rj/rj_global_event_diagram.h>

#include <algorithm>

namespace
{
using Token = std::shared_ptr<RJObject*>;

// Must run while the pointers are still valid, that is, before the first responder is called. The
// token of a deleted object reads as null, which the loops in this code test for.
std::vector<Token> tokensOf(const std::vector<RJObject*>& objects)
{
    std::vector<Token> tokens;
    for (RJObject* o : objects)
        tokens.push_back(o->obtainLifeToken());
    return tokens;
}

// The token of a deleted object holds null, so it cannot match a live object.
bool containsToken(const std::vector<Token>& tokens, const RJObject* object)
{
    return std::any_of(tokens.begin(), tokens.end(), [object](const Token& t) { return *t == object; });
}

// The objects of tokens that are still alive, in order.
std::vector<RJObject*> liveObjects(const std::vector<Token>& tokens)
{
    std::vector<RJObject*> objects;
    for (const Token& t : tokens)
        if (*t)
            objects.push_back(*t);
    return objects;
}

// event with its pointer in object's own space.
RJEvent localEvent(const RJObject* object, const RJEvent& event)
{
    // Works on a copy because the next object in line needs the untranslated point again.
    RJEvent local = event;
    local.setMousePoint(object->getTranslatedPointFromEvent(event));
    return local;
}

bool isDrag(int type)
{
    return type == RJEventTypeLeftMouseDragged || type == RJEventTypeRightMouseDragged;
}
} // namespace

// State of one control's pointer between events. A press fills it, drags and the release read it,
// and end() resets all of it except hovered, since the pointer still rests on those objects after
// the release.
struct RJDiagram::Gesture
{
    bool active = false;
    // True when the diagram itself takes part in the press, because no object was hit or the hook
    // kept the objects out.
    bool diagramCaptured = false;
    // The objects the press was offered to. They get the drags and the release wherever the
    // pointer is by then.
    std::vector<Token> captured;
    std::vector<Token> hovered;
    // Objects under the pointer that accepted the drag-enter. The release offers them the drop.
    std::vector<Token> dragHovered;

    /// The press is over: nothing stays captured or drag-hovered.
    void end()
    {
        active = false;
        diagramCaptured = false;
        captured.clear();
        dragHovered.clear();
    }
};

RJDiagram::RJDiagram(RJContext* context)
{
    m_isDiagram = true;
    attachContext(context);
}

void RJDiagram::attachContext(RJContext* context)
{
    // Setting the same context again must not detach and attach the diagram once more.
    if (context == m_context)
        return;
    // The old context is told while m_context still points to it.
    if (m_context)
        m_context->detachDiagram(this);
    m_context = context;
    if (m_context)
        m_context->attachDiagram(this);
}

void RJDiagram::setContext(RJContext* context)
{
    attachContext(context);
}

RJDiagram::~RJDiagram()
{
    // A diagram deleted without removeDiagram must not stay in its context's lists.
    if (m_context)
        m_context->diagramDestroyed(this);
    // A global event diagram that has since been given another target keeps it.
    for (RJGlobalEventDiagram* g : m_globalEventDiagrams)
        if (g->getTargetDiagram() == this)
            g->setTargetDiagram(nullptr);
}

void RJDiagram::setZoomRatioBounds(double minimum, double maximum)
{
    // The negated comparisons also refuse NaN. A refused pair leaves both bounds as they were, so
    // 0 < minimum <= maximum holds for what is stored here.
    if (!(minimum > 0.0) || !(maximum >= minimum))
        return;
    m_minimumZoomRatio = minimum;
    m_maximumZoomRatio = maximum;
}

// ---- Modes ----

void RJDiagram::activateDiagramMode(int mode)
{
    m_modes.insert(mode);
}
void RJDiagram::deactivateDiagramMode(int mode)
{
    m_modes.erase(mode);
}
bool RJDiagram::containDiagramMode(int mode) const
{
    return m_modes.count(mode) != 0;
}

// Replaces the whole set with one mode. Zero or a negative value leaves no mode active, whereas
// activateDiagramMode adds to the set without such a check.
void RJDiagram::setDiagramMode(int mode)
{
    m_modes.clear();
    if (mode > 0)
        m_modes.insert(mode);
}

std::vector<int> RJDiagram::getDiagramModes() const
{
    return std::vector<int>(m_modes.begin(), m_modes.end());
}

// ---- Global event diagrams ----

void RJDiagram::registerGlobalEventDiagram(RJGlobalEventDiagram* diagram)
{
    // Refusing duplicates keeps one entry per diagram, so the single erase in
    // unregisterGlobalEventDiagram removes it completely.
    if (!diagram || diagram == this || isGlobalEventDiagramRegistered(diagram))
        return;
    m_globalEventDiagrams.push_back(diagram);
    diagram->setTargetDiagram(this);
}

void RJDiagram::unregisterGlobalEventDiagram(RJGlobalEventDiagram* diagram)
{
    auto it = std::find(m_globalEventDiagrams.begin(), m_globalEventDiagrams.end(), diagram);
    if (it == m_globalEventDiagrams.end())
        return;
    m_globalEventDiagrams.erase(it);
    // The target may have been changed to another diagram in the meantime, and that link must
    // survive.
    if (diagram->getTargetDiagram() == this)
        diagram->setTargetDiagram(nullptr);
}

bool RJDiagram::isGlobalEventDiagramRegistered(const RJGlobalEventDiagram* diagram) const
{
    return std::find(m_globalEventDiagrams.begin(), m_globalEventDiagrams.end(), diagram) !=
           m_globalEventDiagrams.end();
}

void RJDiagram::endGlobalEventDiagramActions()
{
    // Iterates over a copy, because endActions may register or unregister diagrams. The check in
    // the loop skips those that were dropped meanwhile, and it compares pointers without touching
    // the diagram.
    const std::vector<RJGlobalEventDiagram*> diagrams = m_globalEventDiagrams;
    for (RJGlobalEventDiagram* g : diagrams)
        if (isGlobalEventDiagramRegistered(g))
            g->endActions();
}

// ---- Dirty region ----

void RJDiagram::addDirtyRect(const RJRect& rect)
{
    // Collects one bounding rectangle, so two small distant rectangles also mark the space between
    // them. Empty rectangles are left out.
    if (!rjIsEmptyRect(rect))
        m_dirtyRect = rjUnionRect(m_dirtyRect, rect);
}

void RJDiagram::flushDirtyRect()
{
    // Layout runs before the emptiness test, so that whatever it marks dirty is part of this
    // flush.
    verifyLayout();
    if (rjIsEmptyRect(m_dirtyRect))
        return;
    const RJRect rect = m_dirtyRect;
    // Reset before the repaint, so that areas marked dirty while it runs are kept for the next
    // flush.
    m_dirtyRect = RJRect();
    if (RJContext* context = getContext())
        context->repaint(this, rect);
}

void RJDiagram::controlSize(RJEvent event)
{
    (void)event;
}

// ---- Events ----

std::shared_ptr<RJDiagram::Gesture> RJDiagram::gestureFor(RJControl* control)
{
    // Shared: a responder may make the diagram forget the control while the gesture is being updated.
    std::shared_ptr<Gesture>& g = m_gestures[control];
    // The lookup has just added a null entry for a control seen for the first time.
    if (!g)
        g = std::make_shared<Gesture>();
    return g;
}

void RJDiagram::forgetControl(RJControl* control)
{
    // Drops the map's reference only. A deliverEvent or updateHover still running for this control
    // holds its own and finishes on that gesture.
    m_gestures.erase(control);
}

void RJDiagram::transferCapture(RJObject* from, RJObject* to)
{
    if (!from || !to || from == to)
        return;
    // Goes through the gestures of all controls, as the same object may be captured in more than
    // one. Hover and drag-hover lists are not changed.
    for (auto& [control, gesture] : m_gestures)
        if (gesture)
            for (Token& token : gesture->captured)
                if (*token == from)
                    token = to->obtainLifeToken();
}

// Takes a point in the root's space and returns the hit objects, frontmost first. Objects covered
// by others are included, so that an event can be forwarded to them.
std::vector<RJObject*> RJDiagram::obtainObjectsAtPoint(const RJPoint& point)
{
    std::vector<RJObject*> result;
    RJObject* root = obtainEventObjectsRoot();
    // Front to back; an object's children lie in front of it. Children may stick out of their parent, so
    // the walk looks at them whether or not the parent is hit.
    std::function<void(RJObject*, RJPoint)> collect = [&](RJObject* object, RJPoint local)
    {
        // An invisible object hides its whole subtree.
        if (!object->getVisible())
            return;
        const std::vector<RJObject*>& children = object->getChildren();
        // Later children lie in front of earlier ones, hence the reverse order.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
        {
            // Moves the point into the child's space: local (50, 30) with a child at (20, 10)
            // becomes (30, 20).
            const RJRect r = (*it)->getRect();
            collect(*it, RJPoint(rjSubtractSaturated(local.x, r.x), rjSubtractSaturated(local.y, r.y)));
        }
        // The root is not reported, so an empty result means that the pointer is over bare
        // background. deliverEvent relies on this to choose the diagram.
        if (object != root && object->ptInRect(local))
            result.push_back(object);
    };
    collect(root, point);
    return result;
}

// Returns the frontmost hit and its ancestors, outermost first, without the root. Unlike
// obtainObjectsAtPoint it leaves out covered siblings, and it includes ancestors that the pointer
// itself misses.
std::vector<RJObject*> RJDiagram::hitChain(const RJPoint& point)
{
    std::vector<RJObject*> chain;
    const std::vector<RJObject*> hits = obtainObjectsAtPoint(point);
    if (hits.empty())
        return chain;
    const RJObject* root = obtainEventObjectsRoot();
    for (RJObject* o = hits.front(); o && o != root; o = o->getParent())
        chain.insert(chain.begin(), o);
    return chain;
}

// Offers the event to the targets in order and returns true as soon as one consumes it. With
// stopWhenNotForwarded an object can also end the walk without consuming, which returns false.
bool RJDiagram::deliverToObjects(RJEventResponderType type, const RJEvent& event,
                                 const std::vector<RJObject*>& targets, bool stopWhenNotForwarded)
{
    const std::vector<Token> tokens = tokensOf(targets);
    RJObject* root = obtainEventObjectsRoot();
    for (const Token& token : tokens)
    {
        RJObject* object = *token;
        // An earlier responder may have deleted this object or moved it out of the tree.
        if (!object || object->getRoot() != root)
            continue;
        const RJEvent local = localEvent(object, event);
        if (object->callEventResponder(type, local))
            return true;
        // Read again, because the responder may have deleted its own object.
        object = *token;
        if (stopWhenNotForwarded && object && !object->shouldForwardEventToNeighbors(local))
            return false;
    }
    return false;
}

// Compares the objects now under the pointer with those of the last move and sends the leave and
// enter calls, then does the same for drags. If the chain goes from A, B to A, C, then B gets a
// leave, C an enter and A neither.
void RJDiagram::updateHover(const RJEvent& event, bool dragging)
{
    const std::shared_ptr<Gesture> held = gestureFor(event.getControl());
    Gesture& g = *held;
    // Tokens throughout: any responder below may delete objects that are still waiting for their call.
    const std::vector<Token> now = tokensOf(hitChain(event.getMousePoint()));
    const std::vector<Token> before = g.hovered;
    // Stored before any responder runs, so an event handled from inside one compares against the
    // new state.
    g.hovered = now;
    std::vector<Token> left;
    // Leaves go from the innermost object outwards, enters from the outermost inwards.
    for (auto it = before.rbegin(); it != before.rend(); ++it)
        if (RJObject* o = **it; o && !containsToken(now, o))
            left.push_back(*it);
    std::vector<Token> entered;
    for (const Token& t : now)
        if (RJObject* o = *t; o && !containsToken(before, o))
            entered.push_back(t);
    for (const Token& t : left)
        if (RJObject* o = *t)
            deliverToObjects(RJEventResponderTypeMouseLeave, event, {o}, false);
    for (const Token& t : entered)
        if (RJObject* o = *t)
            deliverToObjects(RJEventResponderTypeMouseEnter, event, {o}, false);

    if (!dragging)
        return;
    // Drag-over bookkeeping for the objects under the pointer that are not part of the gesture. An object
    // that refuses the drag-enter takes no part in this drag over it (no over, leave or drop).
    const std::vector<Token> overBefore = g.dragHovered;
    std::vector<Token> over;
    std::vector<Token> entering;
    for (const Token& t : now)
    {
        RJObject* o = *t;
        // Captured objects are the ones being dragged, so they are not offered a drag-over or a
        // drop.
        if (!o || containsToken(g.captured, o))
            continue;
        // An object that accepted earlier is not asked again. One that refused is not in this
        // list, so it is asked anew on each drag move over it.
        if (containsToken(overBefore, o))
        {
            over.push_back(t);
            continue;
        }
        if (o->shouldTriggerMouseDragEnter(localEvent(o, event)))
        {
            over.push_back(t);
            entering.push_back(t);
        }
    }
    g.dragHovered = over;
    for (auto it = overBefore.rbegin(); it != overBefore.rend(); ++it)
    {
        RJObject* o = **it;
        // The root test is repeated here because the object is questioned before any delivery,
        // outside deliverToObjects.
        if (o && !containsToken(over, o) && o->getRoot() == obtainEventObjectsRoot())
        {
            const RJEvent local = localEvent(o, event);
            // The token is read once more after this question, since answering it may delete the
            // object.
            if (o->shouldTriggerMouseDragLeave(local))
                if (RJObject* still = **it)
                    still->callEventResponder(RJEventResponderTypeMouseDragLeave, local);
        }
    }
    for (const Token& t : entering)
        if (RJObject* o = *t)
            deliverToObjects(RJEventResponderTypeMouseDragEnter, event, {o}, false);
    // Includes the objects just entered, so they get enter and over from the same move.
    for (const Token& t : over)
        if (RJObject* o = *t)
            deliverToObjects(RJEventResponderTypeMouseDragOver, event, {o}, false);
}

// Returns true if the hook, an object or the diagram consumed the event. Who is asked depends on
// the type: presses and wheel go by what is under the pointer, drags and releases first to what
// the press captured.
bool RJDiagram::deliverEvent(RJEventResponderType type, const RJEvent& event)
{
    // The hook can consume the event, or clear this flag to keep it from the objects while the
    // diagram still gets it.
    bool forward = true;
    if (callHook(type, event, forward))
        return true;
    const std::shared_ptr<Gesture> held = gestureFor(event.getControl());
    Gesture& g = *held;
    const int kind = event.getType();

    if (!forward)
    {
        // The objects stay out; a gesture the diagram did not own is over for them.
        if (type == RJEventResponderTypeMouseDown || type == RJEventResponderTypeMouseDoubleClick)
        {
            // The press becomes the diagram's alone. Later drags and the release then find no
            // captured object, even if the hook lets those through.
            g.active = true;
            g.diagramCaptured = true;
            g.captured.clear();
        }
        const bool consumed = callDiagramResponder(type, event);
        if (type == RJEventResponderTypeMouseUp)
            g.end();
        return consumed;
    }

    switch (type)
    {
    case RJEventResponderTypeMouseDown:
    case RJEventResponderTypeMouseDoubleClick:
    {
        const std::vector<RJObject*> targets = obtainObjectsAtPoint(event.getMousePoint());
        g.active = true;
        g.captured.clear();
        g.dragHovered.clear();
        g.diagramCaptured = targets.empty();
        if (targets.empty())
            return callDiagramResponder(type, event);
        // Capture what the press reaches (up to the object that consumed it or stopped the forwarding).
        std::vector<RJObject*> reached;
        bool consumed = false;
        RJObject* root = obtainEventObjectsRoot();
        // Same walk as deliverToObjects, but it records the objects visited. With hits C, B, A
        // where C forwards and B consumes, C and B are captured and A is not.
        for (const Token& token : tokensOf(targets))
        {
            RJObject* object = *token;
            if (!object || object->getRoot() != root)
                continue;
            reached.push_back(object);
            const RJEvent local = localEvent(object, event);
            if (object->callEventResponder(type, local))
            {
                consumed = true;
                break;
            }
            object = *token;
            if (!object || !object->shouldForwardEventToNeighbors(local))
                break;
        }
        g.captured = tokensOf(reached);
        return consumed;
    }
    case RJEventResponderTypeMouseMove:
    case RJEventResponderTypeMouseDragging:
    {
        // A dragged event type counts as a drag even when it came in through mouseMove.
        const bool dragging = isDrag(kind) || type == RJEventResponderTypeMouseDragging;
        // Held as tokens: the dragging responders below may delete objects that were under the pointer.
        const std::vector<Token> targetTokens = tokensOf(obtainObjectsAtPoint(event.getMousePoint()));
        bool consumed = false;
        if (dragging && g.active)
        {
            consumed =
                deliverToObjects(RJEventResponderTypeMouseDragging, event, liveObjects(g.captured), false);
            if (!consumed && g.diagramCaptured)
                consumed = callDiagramResponder(RJEventResponderTypeMouseDragging, event);
        }
        // A drag nobody took is offered as a plain move to the objects under the pointer.
        if (!consumed)
        {
            consumed =
                deliverToObjects(RJEventResponderTypeMouseMove, event, liveObjects(targetTokens), true);
            // Tests the original hits, not the live ones, so deleting the hit objects on the way
            // does not turn the event into a background move.
            if (!consumed && targetTokens.empty() && !dragging)
                consumed = callDiagramResponder(RJEventResponderTypeMouseMove, event);
        }
        // Done last and even for a consumed event, so hover follows the tree as the responders
        // left it.
        updateHover(event, dragging && g.active);
        return consumed;
    }
    case RJEventResponderTypeMouseUp:
    {
        bool consumed = false;
        if (g.active)
        {
            consumed = deliverToObjects(RJEventResponderTypeMouseUp, event, liveObjects(g.captured), false);
            // A copy of the tokens: a drop responder may delete the other objects it is offered to.
            const std::vector<Token> over = g.dragHovered;
            // Drops are offered even when a captured object consumed the release, and one target's
            // answer does not stop the others.
            for (const Token& t : over)
                if (RJObject* o = *t)
                    deliverToObjects(RJEventResponderTypeMouseDrop, event, {o}, false);
            if (!consumed && g.diagramCaptured)
                consumed = callDiagramResponder(RJEventResponderTypeMouseUp, event);
        }
        else
        {
            // A release without a known press goes to whatever lies under the pointer.
            const std::vector<RJObject*> targets = obtainObjectsAtPoint(event.getMousePoint());
            consumed = deliverToObjects(RJEventResponderTypeMouseUp, event, targets, true);
            if (!consumed && targets.empty())
                consumed = callDiagramResponder(RJEventResponderTypeMouseUp, event);
        }
        g.end();
        return consumed;
    }
    case RJEventResponderTypeMouseWheel:
    case RJEventResponderTypeMouseDrop:
    {
        const std::vector<RJObject*> targets = obtainObjectsAtPoint(event.getMousePoint());
        if (deliverToObjects(type, event, targets, true))
            return true;
        // The diagram gets its turn only over bare background. Objects that were hit but did not
        // consume the event still keep it from the diagram.
        return targets.empty() ? callDiagramResponder(type, event) : false;
    }
    case RJEventResponderTypeKeyDown:
    case RJEventResponderTypeKeyUp:
    {
        // While a button is held, keys go to the captured objects first.
        if (g.active)
        {
            if (deliverToObjects(type, event, liveObjects(g.captured), false))
                return true;
        }
        return callDiagramResponder(type, event);
    }
    case RJEventResponderTypeMouseEnter:
        return callDiagramResponder(type, event);
    case RJEventResponderTypeMouseLeave:
    {
        // The pointer left the control: whatever it hovered is left too.
        std::vector<Token> hovered = g.hovered;
        // Emptied before the calls, so that the next move over the same objects sends them an
        // enter again.
        g.hovered.clear();
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            if (RJObject* o = **it)
                deliverToObjects(RJEventResponderTypeMouseLeave, event, {o}, false);
        return callDiagramResponder(type, event);
    }
    default:
        return callDiagramResponder(type, event);
    }
}

bool RJDiagram::mouseDown(RJEvent event)
{
    return deliverEvent(RJEventResponderTypeMouseDown, event);
}
bool RJDiagram::mouseMove(RJEvent event)
{
    return deliverEvent(RJEventResponderTypeMouseMove, event);
}
bool RJDiagram::mouseUp(RJEvent event)
{
    return deliverEvent(RJEventResponderTypeMouseUp, event);
}
bool RJDiagram::mouseEnter(RJEvent event)
{
    return deliverEvent(RJEventResponderTypeMouseEnter, event);
}
bool RJDiagram::mouseLeave(RJEvent event)
{
    return deliverEvent(RJEventResponderTypeMouseLeave, event);
}
bool RJDiagram::mouseWheel(RJEvent event)
{
    return deliverEvent(RJEventResponderTypeMouseWheel, event);
}
bool RJDiagram::mouseDoubleClick(RJEvent event)
{
    return deliverEvent(RJEventResponderTypeMouseDoubleClick, event);
}
bool RJDiagram::mouseDragging(RJEvent event)
{
    return deliverEvent(RJEventResponderTypeMouseDragging, event);
}
bool RJDiagram::mouseDrop(RJEvent event)
{
    return deliverEvent(RJEventResponderTypeMouseDrop, event);
}
bool RJDiagram::keyDown(RJEvent event)
{
    return deliverEvent(RJEventResponderTypeKeyDown, event);
}
bool RJDiagram::keyUp(RJEvent event)
{
    return deliverEvent(RJEventResponderTypeKeyUp, event);
}

// Left and right buttons share one entry, so a responder has to tell them apart by the event's
// type. Types not listed return false, as not consumed. No type leads to mouseDrop: drops here
// come out of the release of a drag.
bool RJDiagram::dispatchEvent(const RJEvent& event)
{
    switch (event.getType())
    {
    case RJEventTypeLeftMouseDown:
    case RJEventTypeRightMouseDown:
        return mouseDown(event);
    case RJEventTypeMouseMoved:
        return mouseMove(event);
    case RJEventTypeLeftMouseUp:
    case RJEventTypeRightMouseUp:
        return mouseUp(event);
    case RJEventTypeLeftMouseDragged:
    case RJEventTypeRightMouseDragged:
        return mouseDragging(event);
    case RJEventTypeMouseEntered:
        return mouseEnter(event);
    case RJEventTypeMouseExited:
        return mouseLeave(event);
    case RJEventTypeKeyDown:
        return keyDown(event);
    case RJEventTypeKeyUp:
        return keyUp(event);
    case RJEventTypeScrollWheel:
        return mouseWheel(event);
    case RJEventTypeDoubleClick:
        return mouseDoubleClick(event);
    default:
        return false;
    }
}

// Hit tests start at this object, and delivery skips objects whose root is a different one.
RJObject* RJDiagram::obtainEventObjectsRoot()
{
    return this;
}

bool RJDiagram::callDiagramResponder(RJEventResponderType type, const RJEvent& event)
{
    return callEventResponder(type, event);
}

// ---- JSON ----

bool RJDiagram::customSerialize()
{
    bool ok = RJObject::customSerialize();
    // The call stands before ok, so m_align is written even if the base class failed.
    return serializeInt("m_align", m_align) && ok;
}

bool RJDiagram::customDeserialize()
{
    bool ok = RJObject::customDeserialize();
    // A missing key is no error and leaves m_align at its present value.
    if (deserializeHasKey("m_align") && !deserializeInt("m_align", m_align))
        ok = false;
    return ok;
}
