// Keyboard input of the canvas: shortcuts, scrolling and zooming, the mode keys, panning while a key is
// held, Escape, and the arrow-key edit that becomes one undo step once the keys rest.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/zoom/yx_diagram_zoom_state.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>
#include <libyx/canvas/interaction/yx_key_down_set_rect_edit.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/iyx_diagram_delegate.h>
#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_timer.h>
#include <rj/rj_zoom_options.h>

#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/canvas/yx_global_model_assistant_event_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_attached_line_states.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>

#include <algorithm>

namespace
{
constexpr int kScrollMinimum = 100;
constexpr int kScrollOverlap = 50;

constexpr unsigned kMouseButtons = RJEventKeyLeftMouse | RJEventKeyRightMouse | RJEventKeyOtherMouse;

enum KeyCode : int
{
    kDelete = 1,
    kEscape = 3,
    kPan = 5,
    kPageUp = 6,
    kPageDown = 7,
    kEnd = 8,
    kHome = 9,
    kLeft = 10,
    kRight = 11,
    kUp = 12,
    kDown = 13,
    kForwardDelete = 15,
    kRename = 17,
    kResetZoom = 32,
    kZoomIn = 43,
    kZoomOut = 44,
    kA = 48,
    kC = 50,
    kF = 53,
    kH = 55,
    kL = 59,
    kN = 61,
    kP = 63,
    kR = 65,
    kT = 67,
    kV = 69,
    kX = 71,
    kResetZoomAlt = 74,
    kZoomInAlt = 85,
    kZoomOutAlt = 86,
};

bool has(const RJEvent& event, unsigned key)
{
    return event.containsEventKey(key);
}

// No event key at all, or the shift key alone.
bool noneOrShift(const RJEvent& event)
{
    return event.containsOnlyEventKeys({}) || event.containsOnlyEventKeys({RJEventKeyShift});
}

bool isArrow(int code)
{
    return code >= kLeft && code <= kDown;
}

// The step of an arrow key along its axis: 10, or 1 with the shift key; negative for left and up.
RJPoint arrowOffset(const RJEvent& event)
{
    const int step = has(event, RJEventKeyShift) ? 1 : 10;
    switch (event.getKeyCode())
    {
    case kLeft:
        return RJPoint(-step, 0);
    case kRight:
        return RJPoint(step, 0);
    case kUp:
        return RJPoint(0, -step);
    default:
        return RJPoint(0, step);
    }
}
} // namespace

bool YXDiagram::customKeyDownResponder(RJEvent event)
{
    const int code = event.getKeyCode();
    // While a mouse button is held only Escape acts.
    if ((event.getEventKeys() & kMouseButtons) != 0 && code != kEscape)
        return false;
    if (handleScrollKey(event) || handleZoomKey(event) || handleModeKey(event, false))
        return false;
    if (has(event, RJEventKeyCommand) && (code == kC || code == kV))
    {
        if (code == kC && !event.containUseCase(YXUseCaseERView))
            copyDiagramObject();
        else if (code == kC && m_delegate)
            m_delegate->setClipboardData("", "", {});
        else if (code == kV && m_delegate)
            m_delegate->pasteFromClipboard(false);
        return false;
    }
    if (!event.containUseCase(YXUseCaseERView) && handleModeKey(event, true))
        return false;
    if (isDefaultDiagramMode())
        handleDefaultModeKey(event);
    else
        handleOtherModeKey(event);
    return false;
}

bool YXDiagram::handleScrollKey(const RJEvent& event)
{
    const int code = event.getKeyCode();
    if (code < kPageUp || code > kHome || !noneOrShift(event))
        return false;
    RJControl* control = event.getControl();
    if (!control)
        return true;
    const bool horizontal = has(event, RJEventKeyShift);
    RJPoint origin = control->getDiagramOrigin();
    int& coordinate = horizontal ? origin.x : origin.y;
    if (code == kPageUp || code == kPageDown)
    {
        const RJSize visible = control->getControlSizeWithoutScalingFactor();
        const int amount =
            std::max(horizontal ? visible.width : visible.height, kScrollMinimum) - kScrollOverlap;
        coordinate += code == kPageUp ? amount : -amount;
    }
    else if (code == kEnd)
    {
        const RJSize visible = control->controlSpaceToDiagramSpace(control->getControlSize());
        coordinate = horizontal ? visible.width - getRect().width : visible.height - getRect().height;
    }
    else
    {
        coordinate = 0;
    }
    control->setDiagramOrigin(origin);
    return true;
}

bool YXDiagram::handleZoomKey(const RJEvent& event)
{
    if (!has(event, RJEventKeyCommand))
        return false;
    const int code = event.getKeyCode();
    if (code == kF)
    {
        if (m_delegate)
            m_delegate->activateFind();
        return true;
    }
    const bool zoomIn = code == kZoomIn || code == kZoomInAlt;
    const bool zoomOut = code == kZoomOut || code == kZoomOutAlt;
    const bool reset = code == kResetZoom || code == kResetZoomAlt;
    if (!zoomIn && !zoomOut && !reset)
        return false;
    RJControl* control = event.getControl();
    if (!control)
        return true;
    if (!m_zoom->isApplyingMode())
        m_zoom->setMode(YXDiagramZoomMode::Ratio);
    // The keyboard zooms with behaviour 1 for the duration of the call.
    setZoomBehavior(1);
    if (zoomIn)
        control->zoomIn(0, RJZoomOptions());
    else if (zoomOut)
        control->zoomOut(0, RJZoomOptions());
    else
        control->resetZoom();
    setZoomBehavior(2);
    return true;
}

bool YXDiagram::handleModeKey(const RJEvent& event, bool letterModes)
{
    const int code = event.getKeyCode();
    if (letterModes && code == kX && has(event, RJEventKeyCommand))
    {
        cutSelectedObjects();
        return true;
    }
    if (has(event, RJEventKeyCommand) || has(event, RJEventKeyShift))
        return false;
    int mode = 0;
    if (!letterModes)
    {
        mode = code == kH ? YXDiagramModeHand : code == kR ? YXDiagramModeRelation : 0;
    }
    else
    {
        switch (code)
        {
        case kT:
            mode = YXDiagramModeTable;
            break;
        case kV:
            mode = YXDiagramModeView;
            break;
        case kP:
            mode = YXDiagramModeFunctionA;
            break;
        case kF:
            mode = YXDiagramModeFunctionB;
            break;
        case kA:
            mode = YXDiagramModeLabel;
            break;
        case kN:
            mode = YXDiagramModeNote;
            break;
        case kL:
            mode = YXDiagramModeLayer;
            break;
        default:
            break;
        }
    }
    if (mode == 0)
        return false;
    if (switchMode(mode))
        refreshCursorByCurrentMode(event.getControl());
    return true;
}

bool YXDiagram::handleDefaultModeKey(const RJEvent& event)
{
    const int code = event.getKeyCode();
    RJControl* control = event.getControl();
    if (isArrow(code))
    {
        const RJPoint step = arrowOffset(event);
        // With the command key the size changes instead of the position.
        const RJRect delta =
            has(event, RJEventKeyCommand) ? RJRect(0, 0, step.x, step.y) : RJRect(step.x, step.y, 0, 0);
        keyDownObjectsSetRect(delta, control);
        return true;
    }
    if (code == kRename)
    {
        if (!m_interaction->inplaceEditedObject() && m_selection->size() == 1)
        {
            YXDiagramObject* object = *m_selection->objects().begin();
            if (object->isSupportAction(YXDiagramObjectAction::Rename))
                object->inplaceEditRename(control);
        }
        return true;
    }
    if (code == kA && has(event, RJEventKeyCommand))
    {
        selectAllDiagramObjects({});
        return true;
    }
    if (code == kDelete || code == kForwardDelete)
    {
        if (!event.containUseCase(YXUseCaseERView))
        {
            if (has(event, RJEventKeyShift))
                removeSelectedObjectsFromDiagramAndModel();
            else
                removeSelectedObjectsFromDiagramOnly();
        }
        else if (m_delegate)
        {
            std::vector<void*> relations;
            std::vector<void*> tables;
            for (YXDiagramObject* object : m_selection->objects())
            {
                if (auto* relation = dynamic_cast<YXDiagramRelation*>(object))
                    relations.push_back(relation->m_modelObject);
                else if (auto* table = dynamic_cast<YXDiagramTable*>(object))
                    tables.push_back(table->m_modelObject);
            }
            event.postAction(
                [this, relations, tables]()
                {
                    if (m_delegate)
                        m_delegate->deleteForeignKeys(relations, tables);
                });
        }
        return true;
    }
    if (code == kEscape)
    {
        if (m_interaction->isBandSelecting())
        {
            m_interaction->setDragFinishedEarly(true);
            m_interaction->setBandSelecting(false);
            addDirtyRect(m_interaction->bandRect());
        }
        stopKeyDownObjectsSetRect(true);
        deselectAllObjects(true);
        return true;
    }
    if (code == kPan && event.containsOnlyEventKeys({}))
    {
        activateDiagramMode(YXDiagramModeTemporaryPan);
        refreshCursorByCurrentMode(control);
        if (!event.containUseCase(YXUseCaseERView))
            showModelAssistantDiagram();
        return true;
    }
    return false;
}

bool YXDiagram::handleOtherModeKey(const RJEvent& event)
{
    const int code = event.getKeyCode();
    RJControl* control = event.getControl();
    if (code == kEscape)
    {
        abandonDrawing(control);
        releaseAbandonedDrawings();
        return true;
    }
    const bool panning =
        containDiagramMode(YXDiagramModeHand) || containDiagramMode(YXDiagramModeTemporaryPan);
    if (code == kPan && event.containsOnlyEventKeys({}))
    {
        if (!m_interaction->isCreating() && !panning)
        {
            activateDiagramMode(YXDiagramModeTemporaryPan);
            refreshCursorByCurrentMode(control);
        }
        return true;
    }
    if (isArrow(code) && panning)
    {
        // The view moves against the arrow: the content shifts the other way.
        const RJPoint step = arrowOffset(event);
        if (RJContext* context = getContext())
            context->notifyDiagramMove(this, control, RJPoint(-step.x, -step.y));
        return true;
    }
    return false;
}

void YXDiagram::leaveAllModes(RJControl*)
{
    YXWorkspace* workspace = getWorkspace();
    for (int mode : getDiagramModes())
    {
        deactivateDiagramMode(mode);
        if (workspace)
            workspace->doYXCallback(YXMessage::ExitDiagramMode, static_cast<unsigned long>(mode), 0);
    }
}

bool YXDiagram::customKeyUpResponder(RJEvent event)
{
    const int code = event.getKeyCode();
    if (!isDefaultDiagramMode() && !containDiagramMode(YXDiagramModeHand))
    {
        if (!containDiagramMode(YXDiagramModeTemporaryPan))
            return false;
        if (code == kPan)
        {
            deactivateDiagramMode(YXDiagramModeTemporaryPan);
            refreshCursorByCurrentMode(event.getControl());
        }
    }
    if (code == kPan)
        hideModelAssistantDiagram();
    return false;
}

bool YXDiagram::keyDownObjectsSetRect(const RJRect& delta, RJControl* control)
{
    if (!m_interaction->keyEdit().isUnderWay())
    {
        if (m_selection->ordered().empty())
            return false;
        settleBeforeStep();
        m_interaction->keyEdit().start(m_selection->ordered(), delta, control);
        return true;
    }
    m_interaction->keyEdit().step(delta, control);
    return true;
}

void YXDiagram::stopKeyDownObjectsSetRect(bool cancel)
{
    if (!m_interaction->keyEdit().isUnderWay())
        return;
    const YXGeometryEdit::Result end = m_interaction->keyEdit().finish(cancel);
    if (!end.changed)
        return;
    if (end.undo)
        handOnUndoAction(end.undo, end.redo, "Set Rect By Key Down", end.subjects);
    afterObjectsMoved({}, true);
}

bool YXDiagram::isKeyDownSetRectUnderWay() const
{
    return m_interaction->keyEdit().isUnderWay();
}

void YXDiagram::showModelAssistantDiagram()
{
    YXGlobalModelAssistantEventDiagram* overlay = m_modelAssistantEventDiagram.get();
    if (!overlay || isGlobalEventDiagramRegistered(overlay))
        return;
    registerGlobalEventDiagram(overlay);
    refreshModelAssistants();
    repaint();
}

void YXDiagram::hideModelAssistantDiagram()
{
    YXGlobalModelAssistantEventDiagram* overlay = m_modelAssistantEventDiagram.get();
    if (!overlay || !isGlobalEventDiagramRegistered(overlay))
        return;
    unregisterGlobalEventDiagram(overlay);
    m_setting->m_isModelAssistantShown = false;
    repaint();
}
