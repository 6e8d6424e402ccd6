#pragma once

#include <rj/rj_geometry.h>

#include <functional>
#include <memory>
#include <vector>

class RJControl;

/// Kind of an event, in the framework's own numbering. Separate from RJEventResponderType, which names the
/// responder slot an event reaches.
enum RJEventType : int
{
    RJEventTypeNone = 0,
    RJEventTypeLeftMouseDown = 1,
    /// Moved with no button held.
    RJEventTypeMouseMoved = 2,
    RJEventTypeLeftMouseUp = 3,
    RJEventTypeRightMouseDown = 4,
    RJEventTypeRightMouseUp = 5,
    /// Moved with the left button held.
    RJEventTypeLeftMouseDragged = 6,
    /// Moved with the right button held.
    RJEventTypeRightMouseDragged = 7,
    /// The pointer entered the control.
    RJEventTypeMouseEntered = 8,
    /// The pointer left the control.
    RJEventTypeMouseExited = 9,
    RJEventTypeKeyDown = 10,
    RJEventTypeKeyUp = 11,
    RJEventTypeScrollWheel = 12,
    /// The second press of a double click (sent instead of a mouse down; a mouse up follows).
    RJEventTypeDoubleClick = 13,
};

/// Responder slots of an object (registerEventResponder), 1-14.
enum RJEventResponderType : int
{
    RJEventResponderTypeMouseDown = 1,
    RJEventResponderTypeMouseMove = 2,
    RJEventResponderTypeMouseUp = 3,
    RJEventResponderTypeMouseEnter = 4,
    RJEventResponderTypeMouseLeave = 5,
    RJEventResponderTypeMouseWheel = 6,
    RJEventResponderTypeMouseDoubleClick = 7,
    RJEventResponderTypeMouseDragging = 8,
    RJEventResponderTypeMouseDrop = 9,
    RJEventResponderTypeMouseDragEnter = 10,
    RJEventResponderTypeMouseDragOver = 11,
    RJEventResponderTypeMouseDragLeave = 12,
    RJEventResponderTypeKeyDown = 13,
    RJEventResponderTypeKeyUp = 14,
};

/// Modifier and button flags of an event (bits; an event carries any combination).
enum RJEventKey : unsigned
{
    RJEventKeyNone = 0,
    RJEventKeyControl = 1,
    /// Shift: keeps proportions, fine steps.
    RJEventKeyShift = 2,
    /// The command modifier: toggles selection, zoom shortcuts.
    RJEventKeyCommand = 4,
    RJEventKeyOption = 8,
    RJEventKeyLeftMouse = 16,
    RJEventKeyRightMouse = 32,
    RJEventKeyOtherMouse = 64,
};

/// Key codes of key events, in the framework's numbering. Letters A-Z are 48-73.
enum RJKeyCode : int
{
    RJKeyCodeNone = 0,
    RJKeyCodeDelete = 1,
    RJKeyCodeTab = 2,
    RJKeyCodeEscape = 3,
    RJKeyCodeReturn = 4,
    /// Held to pan.
    RJKeyCodeSpace = 5,
    RJKeyCodePageUp = 6,
    RJKeyCodePageDown = 7,
    RJKeyCodeEnd = 8,
    RJKeyCodeHome = 9,
    RJKeyCodeLeft = 10,
    RJKeyCodeRight = 11,
    RJKeyCodeUp = 12,
    RJKeyCodeDown = 13,
    RJKeyCodeForwardDelete = 15,
    /// Rename (F2).
    RJKeyCodeRename = 17,
    RJKeyCodeA = 48,
    RJKeyCodeZ = 73,
};

/// One input event as objects see it: a value type, copied freely.
///
/// The mouse point is in the coordinate space of whoever receives the event: the diagram's own space for
/// the diagram's hooks and responders, the object's own space (origin at its rectangle's top-left) for an
/// object's responders. While a control handles the event, postAction queues work shared by every copy of
/// the event; the queue runs once the control has finished, in posting order. An action posted at any
/// other time (on a stored copy, or on an event made by hand) runs through the event control's
/// postAction, or at once when the event has no control; it is dropped when the event's control has been
/// destroyed since.
class RJEvent
{
public:
    RJEvent();
    RJEvent(RJEventType type, RJPoint mousePoint, unsigned eventKeys = RJEventKeyNone, int keyCode = 0);

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }

    RJPoint getMousePoint() const { return m_mousePoint; }
    void setMousePoint(RJPoint point) { m_mousePoint = point; }

    unsigned getEventKeys() const { return m_eventKeys; }
    void setEventKeys(unsigned keys) { m_eventKeys = keys; }
    /// True when every bit of key is set.
    bool containsEventKey(unsigned key) const { return key != 0 && (m_eventKeys & key) == key; }
    /// True when the event carries exactly the listed keys: each of them and no other bit (an empty list:
    /// no key at all).
    bool containsOnlyEventKeys(const std::vector<unsigned>& keys) const;

    int getKeyCode() const { return m_keyCode; }
    void setKeyCode(int code) { m_keyCode = code; }

    /// Scroll amounts of a wheel event (positive y scrolls down).
    RJDoublePoint getWheelDelta() const { return m_wheelDelta; }
    void setWheelDelta(RJDoublePoint delta) { m_wheelDelta = delta; }

    /// The control the event came from (null for events made by hand).
    RJControl* getControl() const { return m_control; }
    void setControl(RJControl* control);

    /// The use cases the control carried when the event was made.
    const std::vector<int>& getUseCases() const { return m_useCases; }
    void setUseCases(std::vector<int> useCases) { m_useCases = std::move(useCases); }
    bool containUseCase(int useCase) const;

    /// Queues action to run once the current event is handled (see the class comment).
    void postAction(std::function<void()> action) const;
    /// Gives the event (and the copies made from now on) a fresh open queue. Called by the control before
    /// it hands the event on.
    void openActionQueue();
    /// Runs and clears the queued actions, in posting order, including those posted meanwhile; afterwards
    /// the queue is closed (see the class comment).
    void runPostedActions() const;
    /// Number of actions waiting.
    size_t getPostedActionCount() const;

    /// Back to an empty event (type 0, no control, a closed empty action queue).
    void clear();

private:
    struct ActionQueue
    {
        std::vector<std::function<void()>> actions;
        bool closed = true;
    };

    int m_type = RJEventTypeNone;
    RJPoint m_mousePoint;
    unsigned m_eventKeys = RJEventKeyNone;
    int m_keyCode = 0;
    RJDoublePoint m_wheelDelta;
    RJControl* m_control = nullptr;
    // Turns null when the control is destroyed: a late post on a copy of the event then does not run.
    std::weak_ptr<RJControl*> m_controlAlive;
    std::vector<int> m_useCases;
    // Null stands for a closed queue, which never holds an action: most events (every object keeps a few)
    // never open one, and need not allocate it.
    std::shared_ptr<ActionQueue> m_actions;
};
