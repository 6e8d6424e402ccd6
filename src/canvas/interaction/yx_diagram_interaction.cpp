/*
 * Sets up the geometry edits and the timer that serve one diagram's mouse and keyboard input, and
 * keeps their object pointers from outliving the objects. The edits are all built with the same
 * early-finish flag. Abandoned drawings are parked here and deleted together later.
 */
#include <libyx/canvas/interaction/yx_diagram_interaction.h>

#include <rj/rj_timer.h>

#include <libyx/foundation/yx_diagram_object.h>

#include <libyx/canvas/interaction/yx_key_down_set_rect_edit.h>
#include <libyx/canvas/interaction/yx_move_by_mouse_edit.h>
#include <libyx/canvas/interaction/yx_resize_by_mouse_edit.h>

YXDiagramInteraction::YXDiagramInteraction(YXDiagram& diagram)
{
    m_autoScrollTimer.reset(rjCreateTimer());
    m_keyEdit = std::make_unique<YXKeyDownSetRectEdit>(diagram, m_isDragFinishedEarly);
    m_move = std::make_unique<YXMoveByMouseEdit>(diagram, m_isDragFinishedEarly);
    m_resize = std::make_unique<YXResizeByMouseEdit>(diagram, m_isDragFinishedEarly);
}

// Defined here, where the edit and timer types are complete, as their unique_ptr members need for
// deletion.
YXDiagramInteraction::~YXDiagramInteraction() = default;

void YXDiagramInteraction::forget(YXDiagramObject* object)
{
    m_move->forget(object);
    m_keyEdit->forget(object);
    m_resize->forget(object);
    for (LockHighlight& highlight : m_lockHighlights)
        highlight.objects.erase(object);
    // The same object may fill several of these roles, so the loop does not stop at the first
    // match.
    for (YXDiagramObject** gesture :
         {&m_creatingObject, &m_connectOverObject, &m_inplaceEditedObject, &m_freshInplaceObject})
        if (*gesture == object)
            *gesture = nullptr;
}

void YXDiagramInteraction::abandonDrawing(YXDiagramObject* object)
{
    // Ownership passes to the list, so an object must be handed over only once.
    m_abandonedDrawings.emplace_back(object);
}

void YXDiagramInteraction::releaseAbandonedDrawings()
{
    m_abandonedDrawings.clear();
}

void YXDiagramInteraction::startAutoScroll(std::function<void(RJTimer*)> tick, int milliseconds,
                                           RJControl* control)
{
    m_autoScrollTimer->setTimerFunc(std::move(tick));
    m_autoScrollTimer->start(milliseconds, control);
    m_isAutoScrolling = true;
}

void YXDiagramInteraction::stopAutoScroll()
{
    m_autoScrollTimer->stop();
    m_isAutoScrolling = false;
}
