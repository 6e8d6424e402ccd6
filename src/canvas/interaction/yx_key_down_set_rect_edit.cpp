/*
 * Gathers a run of arrow-key presses into one undoable change of the selection. The first key
 * records the objects and their lines and applies its delta; further keys apply theirs and restart
 * the timer. When the timer fires, it asks the diagram to stop the edit, and conclude turns the
 * gathered closures into undo and redo, or plays the undo at once for a cancel.
 */
#include <libyx/canvas/interaction/yx_key_down_set_rect_edit.h>

#include <rj/rj_timer.h>

#include <libyx/foundation/yx_attached_line_states.h>
#include <libyx/foundation/yx_diagram_object.h>

namespace
{
constexpr int kFirstKeyMilliseconds = 800;
constexpr int kNextKeyMilliseconds = 400;
} // namespace

YXKeyDownSetRectEdit::YXKeyDownSetRectEdit(YXDiagram& diagram, bool& finishedEarly)
    : YXGeometryEdit(diagram, finishedEarly), m_timer(rjCreateTimer())
{
}

YXKeyDownSetRectEdit::~YXKeyDownSetRectEdit() = default;

void YXKeyDownSetRectEdit::start(std::vector<YXDiagramObject*> objects, const RJRect& delta,
                                 RJControl* control)
{
    setObjects(std::move(objects));
    // The holders' rectangles are not taken, as conclude makes no use of them.
    takeCarriedState(false);
    // The parameter hides the accessor of the same name and has been moved from, so this-> is
    // needed to reach the stored objects.
    for (YXDiagramObject* object : this->objects())
    {
        // Preparation precedes the first change, so that the object can still note where it
        // started.
        object->prepareSetRectByKeyDown();
        object->setRectByKeyDown(delta);
    }
    afterObjectsMoved(&m_diagram, this->objects(), true);
    YXDiagram* diagram = &m_diagram;
    m_timer->setTimerFunc([diagram](RJTimer*) { diagram->stopKeyDownObjectsSetRect(false); });
    m_timer->start(kFirstKeyMilliseconds, control);
    setUnderWay(true);
}

void YXKeyDownSetRectEdit::step(const RJRect& delta, RJControl* control)
{
    // Restarting the timer puts off the end: with keys 300 ms apart the edit stays open, and it
    // closes 400 ms after the last one.
    m_timer->start(kNextKeyMilliseconds, control);
    for (YXDiagramObject* object : objects())
        object->setRectByKeyDown(delta);
    afterObjectsMoved(&m_diagram, objects(), true);
}

void YXKeyDownSetRectEdit::willFinish()
{
    // Otherwise a pending timeout could end an edit begun later.
    m_timer->stop();
}

void YXKeyDownSetRectEdit::finishObject(YXDiagramObject* object, std::function<void()>& undo,
                                        std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    object->finalizeSetRectByKeyDown(undo, redo, subjects);
}

YXGeometryEdit::Result YXKeyDownSetRectEdit::conclude(bool cancel, Ending ending)
{
    // No closures means that no object changed, and the default Result reports just that.
    if (ending.undoList.empty() && ending.redoList.empty())
        return {};
    YXDiagram* diagram = &m_diagram;
    const std::vector<YXDiagramObject*> objects = std::move(ending.objects);
    const std::shared_ptr<YXAttachedLineStates> lines = std::move(ending.lines);
    // Must be taken while the lines still stand at the end of the edit, before a cancel replays
    // the undo. The pointer is null once the carried lines were forgotten; they then simply follow
    // the objects.
    if (lines)
        lines->takeAfter();
    // The carried lines take their own state last: following the objects anew, a line need not take the
    // route it had. They take it before the objects are followed too: a line still in its other state
    // may fail to follow an object and pull it back where the step did not leave it.
    auto replay = [diagram, objects, lines](const std::vector<std::function<void()>>& list, bool before)
    {
        for (const auto& function : list)
            function();
        if (lines)
            before ? lines->restoreBefore() : lines->restoreAfter();
        afterObjectsMoved(diagram, objects, true);
        if (lines)
            before ? lines->restoreBefore() : lines->restoreAfter();
        diagram->flushDirtyRect();
    };
    Result result;
    result.changed = true;
    // Returns changed but no undo, so the caller has nothing to register.
    if (cancel)
    {
        replay(ending.undoList, true);
        return result;
    }
    // Both closures own their lists and share the line states, so they can be replayed repeatedly
    // after the edit has moved on.
    result.undo = [replay, undoList = std::move(ending.undoList)]() { replay(undoList, true); };
    result.redo = [replay, redoList = std::move(ending.redoList)]() { replay(redoList, false); };
    result.subjects = std::move(ending.subjects);
    return result;
}
