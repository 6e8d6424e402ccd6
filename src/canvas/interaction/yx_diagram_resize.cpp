// Resizing one object by a handle drag: connected lines follow, a line whose end is dragged out of its
// layer leaves the layer, and the finished resize is one undo step.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>
#include <libyx/canvas/interaction/yx_move_by_mouse_edit.h>
#include <libyx/canvas/interaction/yx_resize_by_mouse_edit.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/iyx_diagram_delegate.h>

#include <libyx/foundation/yx_attached_line_states.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>

void YXDiagram::prepareResizeObjectByMouse(YXDiagramObject* object)
{
    if (!object)
        return;
    // A resize or move whose release never arrived ends where it stands before the next one begins.
    if (YXDiagramObject* resizing = m_interaction->resizeEdit().object())
        finalizeResizeObjectByMouse(resizing, false);
    if (m_interaction->moveEdit().isUnderWay())
        finalizeMoveObjectsByMouse(false, nullptr);
    settleBeforeStep();
    stopKeyDownObjectsSetRect(false);
    m_interaction->setDragFinishedEarly(false);
    m_interaction->resizeEdit().start(object);
}

void YXDiagram::resizeObjectByMouse(YXDiagramObject* object, bool keepProportions)
{
    if (!object || object != m_interaction->resizeEdit().object())
        return;
    m_interaction->resizeEdit().step(m_interaction->currentMousePoint(), m_interaction->dragOffset(),
                                     keepProportions);
}

void YXDiagram::finalizeResizeObjectByMouse(YXDiagramObject* object, bool cancel)
{
    // A resize the keyboard already cancelled is followed by its mouse-up, which must do nothing.
    if (m_interaction->resizeEdit().isReleaseAfterEarlyFinish(cancel))
        return;
    if (!object || object != m_interaction->resizeEdit().object())
        return;
    const YXGeometryEdit::Result end = m_interaction->resizeEdit().finish(cancel);
    if (!end.changed)
        return;
    if (end.undo)
        handOnUndoAction(end.undo, end.redo, "Resize By Mouse", end.subjects);
    afterObjectsMoved({}, true);
    m_interaction->resizeEdit().noteFinished(cancel);
}

int YXDiagram::obtainObjectListChildIndex(YXDiagramObject* object)
{
    auto it = std::find(m_objects->list().begin(), m_objects->list().end(), object);
    return it == m_objects->list().end() ? -1 : static_cast<int>(it - m_objects->list().begin());
}
