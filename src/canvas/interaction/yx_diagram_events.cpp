// The canvas's mouse responders: what a press, a drag, a release, the wheel and a double click do on the
// canvas itself. With no mode active the objects handle their own gestures and the canvas only runs the
// rubber band; with a mode active the canvas alone takes the mouse: it pans, or creates one object of the
// mode's kind. Relations drawn by mouse are finished by the rules in yx_diagram_mouse_relation.cpp. The
// key responders are in yx_diagram_keys.cpp.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/zoom/yx_diagram_zoom_state.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <rj/rj_context.h>
#include <rj/rj_control.h>

#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>

#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/canvas/yx_global_model_assistant_event_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_figure.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace
{
// Cursor numbers of the framework.
constexpr int kCursorPanGrab = 33;
// The drag swaps between these two as the pointer moves. A press that finds no table to start from
// shows the second one.
constexpr int kCursorRelationAllowed = 2;
constexpr int kCursorRelationRefused = 46;
// A relation shows once the pointer leaves this ring around its start table (or reaches another table).
constexpr int kRelationStartRing = 40;

using ClosureList = std::vector<std::function<void()>>;

bool leftButton(const RJEvent& event)
{
    return event.containsEventKey(RJEventKeyLeftMouse);
}
} // namespace

// ---- Move -------------------------------------------------------------------------------------------------

YXDiagramObject* YXDiagram::findConnectTarget(RJPoint point)
{
    // Front-most first: the object the pointer is over on screen answers.
    for (auto it = m_objects->list().rbegin(); it != m_objects->list().rend(); ++it)
    {
        // The point arrives in the diagram's coordinates, but each child tests it in its own, so
        // it is translated anew for every child.
        YXDiagramObject* child = *it;
        RJPoint local = translatePointToChild(point, child);
        if (YXDiagramObject* target = child->connectorObtainConnectedObjectByPoint(nullptr, local, 0))
            return target;
    }
    return nullptr;
}

// Keeps track of the object under the pointer while a line or relation mode is active, moving the
// highlight from the old object to the new one. Every path returns false.
bool YXDiagram::customMouseMoveResponder(RJEvent event)
{
    const RJPoint point = event.getMousePoint();
    // Over a model-assistant panel the panel chose the cursor (the overlay sees the move first).
    if (YXGlobalModelAssistantEventDiagram* overlay = m_modelAssistantEventDiagram.get();
        overlay && isGlobalEventDiagramRegistered(overlay))
        for (RJObject* panel : overlay->getChildren())
            if (panel->isVisible() && rjPointInRect(point, panel->getRect()))
                return false;
    // The cursor is refreshed only after the panel loop has returned early where needed; done
    // before it, the refresh would overwrite the cursor the panel chose.
    refreshCursorByCurrentMode(event.getControl());
    bool drawsLine = false;
    // Walks the mode codes from the line to the curved connector, so it relies on the codes
    // between these two all being line kinds.
    for (int mode = YXNewObjectTypeLine; mode <= YXNewObjectTypeCurvedConnector; ++mode)
        drawsLine = drawsLine || containDiagramMode(mode);
    if (drawsLine)
    {
        YXDiagramObject* target = findConnectTarget(point);
        // Nothing changed since the last move, including the case of no object before and none
        // now. Returning here avoids hiding and showing the same highlight on every move.
        if (target == m_interaction->connectOverObject())
            return false;
        // The old highlight has to go before the new target is stored, because the clean-up works
        // on the stored object.
        cleanLastConnectOverObject();
        m_interaction->setConnectOverObject(target);
        if (target)
            target->showHighlightConnectOver();
        return false;
    }
    if (!containDiagramMode(YXDiagramModeRelation))
        return false;
    YXDiagramObject* target = findConnectTarget(point);
    if (!target)
    {
        cleanLastConnectOverObject();
        return false;
    }
    // Only a table the host lets a relation start from shows the highlight and the row under the pointer.
    auto* table = dynamic_cast<YXDiagramTable*>(target);
    // Only one end is known at this time, so the table's model object stands for both ends in the
    // question. Without a data provider no table is relatable.
    const bool relatable =
        table && m_dataProvider && m_dataProvider->isRelationCreatable(table->m_modelObject, table->m_modelObject);
    if (target == m_interaction->connectOverObject())
    {
        // The table is the same, but the pointer may have moved to another of its rows, so the row
        // highlight is still updated.
        if (relatable)
            table->highlightTableFieldWithPointInTable(translatePointToChild(point, table));
        return false;
    }
    cleanLastConnectOverObject();
    // The target is remembered even when it may not start a relation and shows no highlight.
    // Hiding can therefore reach an object that was never highlighted.
    m_interaction->setConnectOverObject(target);
    if (relatable)
    {
        target->showHighlightConnectOver();
        table->highlightTableFieldWithPointInTable(translatePointToChild(point, table));
    }
    return false;
}

void YXDiagram::cleanLastConnectOverObject()
{
    // With nothing remembered this does nothing, so callers need not test first.
    if (YXDiagramObject* object = m_interaction->takeConnectOverObject())
        object->hideHighlightConnectOver();
}

// ---- Press ------------------------------------------------------------------------------------------------

void YXDiagram::startDrawingByMouse(YXDiagramObject* object)
{
    const RJPoint start = adjustPoint(m_interaction->mouseDownPoint());
    object->prepareCreateByMouse();
    deselectAllObjects(true);
    // Start and end are the same point at the press; the drag calls this again with a moving end.
    object->createByMouse(start, start);
    // Part of the diagram while it is drawn, without an undo step yet.
    setupDiagramObject(object, true);
    addDiagramObject(object, false, true);
    // A line attaches its first vertex to the object under it; the point comes back in its coordinates.
    RJPoint point(0, 0);
    // The closures of this first attachment are kept apart from those of the end. If the drawing
    // is abandoned, cleanCreatingObject runs the undo; if it is completed, finishDrawingByMouse
    // puts both into the undo step.
    object->connect(0, point, m_interaction->startConnectionUndo(), m_interaction->startConnectionRedo());
    // The start is taken from the point that came back from the attachment, not from the press, so
    // that the drag keeps drawing from where the line is really attached.
    m_interaction->setCreationStartPoint(object->translatePointToParent(point, this));
}

void YXDiagram::postCreationEdit(YXDiagramObject* object, const RJEvent& event, bool freshBeforeEdit)
{
    RJControl* control = event.getControl();
    // The deferred action holds bare pointers, and these tokens tell it whether the diagram and
    // the object still exist when it finally runs.
    std::weak_ptr<RJObject*> diagramAlive = obtainLifeToken();
    std::weak_ptr<RJObject*> objectAlive = object->obtainLifeToken();
    // The edit runs after the event; by then the object may have been undone or the diagram freed.
    event.postAction(
        [this, object, control, diagramAlive, objectAlive, freshBeforeEdit]()
        {
            // Both tokens are tested before isObjectOnDiagram, since that is a call on the diagram
            // itself. The last test covers an object that is still alive but was taken off the
            // diagram by an undo.
            const auto diagramToken = diagramAlive.lock();
            const auto objectToken = objectAlive.lock();
            if (!diagramToken || !*diagramToken || !objectToken || !*objectToken || !isObjectOnDiagram(object))
                return;
            // Decides whether the object is marked as fresh before or after the editor opens.
            // Pictured shapes ask for before, with a repaint in between; text objects and model
            // boxes ask for after.
            if (freshBeforeEdit)
            {
                m_interaction->setFreshInplaceObject(object);
                invalidate();
                flushDirtyRect();
                object->initEdit(control);
                return;
            }
            object->initEdit(control);
            m_interaction->setFreshInplaceObject(object);
        });
}

// Creates the whole object at the press: it gets its default size, its undo step and its place in
// the selection at once. The creating flag is not set, so the drag and the release have nothing to
// finish.
void YXDiagram::createTextObjectByMouse(YXDiagramObject* object, int mode, const RJEvent& event)
{
    deselectAllObjects(true);
    const RJSize size = object->obtainDefaultSize();
    const RJPoint down = m_interaction->mouseDownPoint();
    // A press at (100, 50) with a default size of 80 by 20 proposes the rectangle (100, 50, 80,
    // 20), which adjustObjectRect may still change.
    const RJRect rect = adjustObjectRect(RJRect(down.x, down.y, size.width, size.height), nullptr, {});
    object->setRect(rect);
    object->setSelected(true);
    setupDiagramObject(object, true);
    addDiagramObject(object, true, true);
    takeIntoSelection(object);
    registerUndoForAddDiagramObject(object);
    // The mode is switched off before the cursor is refreshed, else the cursor would still be that
    // of the mode just ended. The host is told last, with the number of that mode.
    deactivateDiagramMode(mode);
    refreshCursorByCurrentMode(event.getControl());
    if (YXWorkspace* workspace = getWorkspace())
        workspace->doYXCallback(YXMessage::ExitDiagramMode, static_cast<unsigned long>(mode), 0);
    postCreationEdit(object, event, false);
}

// The result says whether a model box mode is active, not whether a box was made. True keeps the
// caller from trying the other modes with the same press.
bool YXDiagram::placeModelBoxByMouse(const RJEvent& event)
{
    int mode = 0;
    // The loop ends at the first active code, so the lowest one wins, and these special tables go
    // ahead of the plain kinds tested below.
    for (int table = YXDiagramModeDimensionTable; table <= YXDiagramModeReferenceTable && !mode; ++table)
        if (containDiagramMode(table))
            mode = table;
    if (!mode)
        for (int other : {YXDiagramModeTable, YXDiagramModeView, YXDiagramModeFunctionB, YXDiagramModeFunctionA})
            if (containDiagramMode(other))
            {
                mode = other;
                break;
            }
    if (!mode)
        return false;
    // Another button is swallowed without ending the mode, so the next left press can still place
    // the box.
    if (!leftButton(event))
        return true;
    deselectAllObjects(true);
    // The provider's creation fills these three and addDiagramModelObject receives them, so the
    // model object's undo data travels with the box that shows it.
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    subjects.max_load_factor(1.0f);
    void* handle = nullptr;
    if (IYXDataProvider* provider = m_dataProvider)
    {
        // The kinds given to the provider count from 1 within each group:
        // YXDiagramModeDimensionTable gives 1 and the code after it 2, and YXDiagramModeHubTable
        // starts at 1 again.
        if (mode >= YXDiagramModeDimensionTable && mode <= YXDiagramModeOutriggerTable)
            handle = provider->createModelDimensionalTable(mode - YXDiagramModeDimensionTable + 1, undo, redo,
                                                           subjects);
        else if (mode >= YXDiagramModeHubTable && mode <= YXDiagramModeReferenceTable)
            handle =
                provider->createModelDataVaultTable(mode - YXDiagramModeHubTable + 1, undo, redo, subjects);
        else if (mode == YXDiagramModeTable)
            handle = provider->createModelTable(undo, redo, subjects);
        else if (mode == YXDiagramModeView)
            handle = provider->createModelView(undo, redo, subjects);
        else if (mode == YXDiagramModeFunctionB)
            handle = provider->createModelFunctionForMode43(undo, redo, subjects);
        else
            handle = provider->createModelFunctionForMode42(undo, redo, subjects);
    }
    // Without a provider, or when it returns no model object, no box is made: a box is only
    // created for a handle.
    if (handle)
    {
        YXDiagramModelObject* box = nullptr;
        if (mode == YXDiagramModeView)
            box = new YXDiagramView();
        else if (mode == YXDiagramModeFunctionA || mode == YXDiagramModeFunctionB)
            box = new YXDiagramFunction();
        else
            box = new YXDiagramTable();
        addDiagramModelObject(box, handle, m_interaction->mouseDownPoint(), undo, redo, subjects);
        // This comes after the box was added, because the deferred edit gives up on an object that
        // is not on the diagram.
        postCreationEdit(box, event, false);
    }
    // With or without a box the mode ends.
    deactivateDiagramMode(mode);
    refreshCursorByCurrentMode(event.getControl());
    if (YXWorkspace* workspace = getWorkspace())
        workspace->doYXCallback(YXMessage::ExitDiagramMode, static_cast<unsigned long>(mode), 0);
    return true;
}

bool YXDiagram::customMouseDownResponder(RJEvent event)
{
    // The order of the tests is the order of precedence when several modes are active: panning
    // goes before creating, and model boxes go before labels, relations, notes and images. General
    // drawing comes last and takes what remains.
    if (isDefaultDiagramMode())
        return pressToStartBandSelection(event);
    if (containDiagramMode(YXDiagramModeTemporaryPan) || containDiagramMode(YXDiagramModeHand))
        return pressToStartPanning(event);
    if (placeModelBoxByMouse(event))
        return false;
    if (pressToAddModelObjects(event))
        return false;
    if (containDiagramMode(YXDiagramModeLabel))
        return pressToCreateLabel(event);
    if (containDiagramMode(YXDiagramModeRelation))
        return pressToStartRelation(event);
    if (containDiagramMode(YXDiagramModeNote))
        return pressToCreateNote(event);
    if (containDiagramMode(YXDiagramModeImage))
        return pressToInsertImages(event);
    return pressToStartDrawing(event);
}

bool YXDiagram::pressToStartBandSelection(RJEvent& event)
{
    deselectAllObjects(true);
    // The band starts empty because the first drag step marks the old band dirty before it
    // computes the new one; a leftover rectangle would be repainted for nothing.
    m_interaction->setBandRect(RJRect(0, 0, 0, 0));
    m_interaction->setBandSelecting(true);
    // A right press clears the selection too, so the menu is built for the diagram itself.
    if (event.containsEventKey(RJEventKeyRightMouse))
        constructRightClickMenu(this, &event, this);
    return false;
}

bool YXDiagram::pressToStartPanning(RJEvent& event)
{
    RJControl* control = event.getControl();
    changeCursor(kCursorPanGrab, control);
    m_interaction->setDragReferencePoint(m_interaction->mouseDownPoint());
    return false;
}

bool YXDiagram::pressToAddModelObjects(RJEvent& event)
{
    RJControl* control = event.getControl();
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    subjects.max_load_factor(1.0f);
    // False means there was nothing to add, and the press goes on to the remaining modes. An undo
    // step is handed over only when both closures were filled and a delegate is there to take it.
    if (autoAddNewModelObjects(m_interaction->mouseDownPoint(), false, &event, undo, redo, subjects))
    {
        if (undo && redo && m_delegate)
            handOnUndoAction(undo, redo, "Add model objects", subjects);
        refreshCursorByCurrentMode(control);
        return true;
    }
    return false;
}

bool YXDiagram::pressToCreateLabel(RJEvent& event)
{
    if (leftButton(event))
        createTextObjectByMouse(new YXDiagramLabel(), YXDiagramModeLabel, event);
    return false;
}

bool YXDiagram::pressToStartRelation(RJEvent& event)
{
    RJControl* control = event.getControl();
    // Set before the button is known. After a right press the flag stands without an object: the
    // drag then does nothing, and the release just clears it.
    m_interaction->setCreating(true);
    if (m_interaction->creatingObject())
    {
        // A relation left over from a release that never came is abandoned; the press draws nothing.
        if (dynamic_cast<YXDiagramRelation*>(m_interaction->creatingObject()))
        {
            changeCursor(kCursorRelationRefused, control);
            cleanCreatingObject();
            releaseAbandonedDrawings();
        }
        return false;
    }
    if (!leftButton(event))
        return false;
    m_interaction->setCreatingObject(fetchObjectByNewObjectType(YXNewObjectTypeRelation));
    startDrawingByMouse(m_interaction->creatingObject());
    // The relation is already on the diagram but stays hidden, so a plain click on a table does
    // not flash a line. The drag decides when it appears.
    m_interaction->creatingObject()->setVisible(false);
    // A relation starts only on a table it can attach to.
    if (!m_interaction->creatingObject()->obtainConnectedObject(0))
    {
        changeCursor(kCursorRelationRefused, control);
        // The first call takes the relation off the diagram and queues it, the second frees it, so
        // the relation must not be used after this pair.
        cleanCreatingObject();
        releaseAbandonedDrawings();
    }
    return false;
}

bool YXDiagram::pressToCreateNote(RJEvent& event)
{
    if (leftButton(event))
        createTextObjectByMouse(new YXDiagramNote(), YXDiagramModeNote, event);
    return false;
}

bool YXDiagram::pressToInsertImages(RJEvent& event)
{
    RJControl* control = event.getControl();
    YXWorkspace* workspace = getWorkspace();
    const auto endMode = [this, control, workspace](int mode)
    {
        deactivateDiagramMode(mode);
        refreshCursorByCurrentMode(control);
        if (workspace)
            workspace->doYXCallback(YXMessage::ExitDiagramMode, static_cast<unsigned long>(mode), 0);
    };
    if (!leftButton(event))
        return false;
    deselectAllObjects(true);
    // The host fills the list during the call; its strings are copied at once, so that nothing read
    // later points into the host's memory.
    std::vector<const char*> offered;
    if (workspace)
        workspace->doYXCallback(YXMessage::RequestInsertImagePaths,
                                reinterpret_cast<unsigned long>(&offered), 1);
    std::vector<std::string> paths;
    // Null entries are skipped, since a std::string cannot be built from a null pointer.
    for (const char* path : offered)
        if (path)
            paths.emplace_back(path);
    // The pointers are collected only once `paths` is complete. Adding a string can move the ones
    // already stored, and a pointer taken earlier would then dangle.
    std::vector<const char*> copies;
    for (const std::string& path : paths)
        copies.push_back(path.c_str());
    createDiagramImage(&copies, event.getMousePoint(), nullptr, false);
    // The mode ends even when the host offered no path and nothing was inserted.
    endMode(YXDiagramModeImage);
    return false;
}

bool YXDiagram::pressToStartDrawing(RJEvent& event)
{
    // Drawing modes: a layer, or the object of the first active new-object code.
    if (m_interaction->creatingObject())
    {
        // A press with both buttons belongs to the drawing under way.
        if (event.containsEventKey(RJEventKeyLeftMouse | RJEventKeyRightMouse))
            return false;
        // The release of the last drawing never came (focus lost, window switched): it is abandoned
        // before the next one starts.
        cleanCreatingObject();
    }
    // A layer goes ahead of the other kinds; among those, the first code in the order of the
    // active modes wins. The relation code is skipped because relations start in
    // pressToStartRelation.
    int drawingMode = 0;
    if (containDiagramMode(YXDiagramModeLayer))
        drawingMode = YXDiagramModeLayer;
    else
        for (int mode : getDiagramModes())
            if (mode >= YXNewObjectTypeLine && mode <= YXNewObjectTypeWoman && mode != YXNewObjectTypeRelation)
            {
                drawingMode = mode;
                break;
            }
    if (!drawingMode)
    {
        // Even with nothing to draw, a drawing abandoned a few lines above still waits in the
        // queue and is freed here.
        releaseAbandonedDrawings();
        return false;
    }
    m_interaction->setCreating(true);
    if (leftButton(event))
        m_interaction->setCreatingObject(drawingMode == YXDiagramModeLayer
                                             ? new YXDiagramLayer()
                                             : fetchObjectByNewObjectType(drawingMode));
    if (m_interaction->creatingObject())
        startDrawingByMouse(m_interaction->creatingObject());
    releaseAbandonedDrawings();
    return false;
}

// ---- Drag -------------------------------------------------------------------------------------------------

bool YXDiagram::customMouseDraggingResponder(RJEvent event)
{
    RJControl* control = event.getControl();
    if (isDefaultDiagramMode())
    {
        // The band must have been started by a press on the canvas. After a double click has ended
        // it, further drag steps do nothing.
        if (!leftButton(event) || !m_interaction->isBandSelecting())
            return false;
        // The old band is marked dirty before it is replaced and the new one afterwards, so both
        // the area it leaves and the area it covers are repainted.
        addDirtyRect(m_interaction->bandRect());
        const RJPoint down = m_interaction->mouseDownPoint();
        const RJPoint now = m_interaction->currentMousePoint();
        // The smaller coordinates and absolute distances let the band open in any direction: a
        // press at (50, 40) and a pointer at (20, 70) give the rectangle (20, 40, 30, 30). It is
        // then cut to the canvas.
        const RJRect spanned(std::min(down.x, now.x), std::min(down.y, now.y), std::abs(now.x - down.x),
                             std::abs(now.y - down.y));
        m_interaction->setBandRect(rjIntersectionRect(spanned, getRect()));
        addDirtyRect(m_interaction->bandRect());
        // The selection follows the band at every step, so the release has only the band itself to
        // remove.
        selectDiagramObjectsBySelectionRect();
        return false;
    }
    if (containDiagramMode(YXDiagramModeTemporaryPan) || containDiagramMode(YXDiagramModeHand))
    {
        // With the reference at (100, 100) and the pointer at (110, 95) the delta is (10, -5).
        // Subtracting it from the pointer below gives (100, 100) again: the same diagram point
        // stays under the pointer during the whole pan.
        const RJPoint delta(m_interaction->currentMousePoint().x - m_interaction->dragReferencePoint().x,
                            m_interaction->currentMousePoint().y - m_interaction->dragReferencePoint().y);
        if (RJContext* context = getContext())
            context->notifyDiagramMove(this, control, delta);
        // The view moved with the content: the pointer's diagram point shifted by the same delta.
        m_interaction->setDragReferencePoint(RJPoint(m_interaction->currentMousePoint().x - delta.x,
                                                     m_interaction->currentMousePoint().y - delta.y));
        return false;
    }
    if (!m_interaction->isCreating() || !m_interaction->creatingObject())
        return false;
    YXDiagramObject* object = m_interaction->creatingObject();
    // The pointer is snapped to the grid in diagram coordinates first and only then translated,
    // since connect works in the object's own coordinates.
    RJPoint point = translatePointToChild(snapToGrid(m_interaction->currentMousePoint()), object);
    const int last = object->obtainConnectorLastIndex();
    object->connect(last, point, m_interaction->endConnectionUndo(), m_interaction->endConnectionRedo());
    if (auto* relation = dynamic_cast<YXDiagramRelation*>(object))
    {
        YXDiagramObject* a = relation->obtainConnectedObject(0);
        YXDiagramObject* b = relation->obtainConnectedObject(last);
        // Outside the ring the relation is shown and remembers that it left. Back over the start
        // table it is shown only if it had left before. Between the table's edge and the ring it
        // is hidden, unless its end touches an object.
        if (a)
        {
            const RJRect r = a->getGlobalRect(false);
            const RJRect ring = rjInflateRect(r, kRelationStartRing, kRelationStartRing);
            bool shown = false;
            if (!rjPointInRect(m_interaction->currentMousePoint(), ring))
            {
                relation->m_leftStartObject = true;
                shown = true;
            }
            else if (rjPointInRect(m_interaction->currentMousePoint(), r))
                shown = relation->m_leftStartObject;
            relation->setVisible(b || shown);
        }
        // Two different tables are enough. A table related to itself, or an end on nothing, is
        // allowed only when one of the ends has fields for the foreign key. This only picks the
        // cursor; applyRelationRules decides at the release.
        const bool allowed = !relation->getFieldCreatingForeignKey(0).empty() ||
                             !relation->getFieldCreatingForeignKey(last).empty() || (a && b && a != b);
        changeCursor(allowed ? kCursorRelationAllowed : kCursorRelationRefused, control);
    }
    // Drawn after the attachment, with the point as connect left it, so the visible end lies where
    // the object is attached.
    object->createByMouse(m_interaction->creationStartPoint(), object->translatePointToParent(point, this));
    return false;
}

// ---- Release ----------------------------------------------------------------------------------------------

void YXDiagram::refuseDrawingByMouse(RJControl* control, ClosureList& undoList, ClosureList& redoList)
{
    // The pointer is fetched first because cleanCreatingObject takes the object out of the shared
    // state.
    YXDiagramObject* object = m_interaction->creatingObject();
    cleanCreatingObject();
    // The abandoned object is freed only when the responder ends, after this clean-up used it.
    if (object)
        object->cleanUpAfterRemoveDiagramObject(undoList, redoList);
    cleanLastConnectOverObject();
    // A refusal leaves all modes, while a completed drawing ends only the one it was made in.
    leaveAllModes(control);
    refreshCursorByCurrentMode(control);
}

// Turns the drawn object into a finished one: it settles the shape, gathers the connections into
// one undo step, selects the object, empties the drawing state and ends the mode. The caller must
// have dealt with layers and relation rules before.
void YXDiagram::finishDrawingByMouse(const RJEvent& event, ClosureList& undoList, ClosureList& redoList,
                                     std::unordered_set<void*>& subjects)
{
    YXDiagramObject* object = m_interaction->creatingObject();
    RJControl* control = event.getControl();
    auto* line = dynamic_cast<YXDiagramLine*>(object);
    // Noted before the shape is finalized, so that the comparison below can tell whether
    // finalizing moved the end.
    const RJPoint endBefore =
        line && !line->m_vertices.empty() ? line->getGlobalPointByObjectPoint(line->m_vertices.back(), false) : RJPoint();
    // False completes the object; cleanCreatingObject passes true to discard it.
    object->finalizeCreateByMouse(false);
    // A click gives a line its default shape, so its end no longer lies where the drag attached it: it
    // attaches to what lies under it now, as a dragged end would, else the map would name an object the
    // end is away from and the next move of that object would pull the end onto it.
    if (line && !line->m_vertices.empty() &&
        line->getGlobalPointByObjectPoint(line->m_vertices.back(), false) != endBefore)
    {
        RJPoint end = line->m_vertices.back();
        line->connect(line->obtainConnectorLastIndex(), end, m_interaction->endConnectionUndo(),
                      m_interaction->endConnectionRedo());
    }
    // An end that let go of what it touched during the drag keeps no connection: its closures would
    // connect it again on redo.
    if (!object->obtainConnectedObject(object->obtainConnectorLastIndex()))
    {
        m_interaction->endConnectionUndo() = nullptr;
        m_interaction->endConnectionRedo() = nullptr;
    }
    // The first vertex's connection is undone and redone as the end's: removing the line on undo lets go
    // of both, and redo would attach the end only.
    if (!object->obtainConnectedObject(0))
    {
        m_interaction->startConnectionUndo() = nullptr;
        m_interaction->startConnectionRedo() = nullptr;
    }
    // Both connection closures run between the before and after calls, for undo and redo alike,
    // and a missing one is left out. The closures hold the bare pointer, so the object must live
    // as long as its undo step.
    undoList.push_back([object]() { object->connectorVerticesBeforeUpdate(); });
    if (m_interaction->startConnectionUndo())
        undoList.push_back(m_interaction->startConnectionUndo());
    if (m_interaction->endConnectionUndo())
        undoList.push_back(m_interaction->endConnectionUndo());
    undoList.push_back([object]() { object->connectorVerticesAfterUpdate(); });
    redoList.push_back([object]() { object->connectorVerticesBeforeUpdate(); });
    if (m_interaction->startConnectionRedo())
        redoList.push_back(m_interaction->startConnectionRedo());
    if (m_interaction->endConnectionRedo())
        redoList.push_back(m_interaction->endConnectionRedo());
    redoList.push_back([object]() { object->connectorVerticesAfterUpdate(); });
    registerUndoForAddDiagramObject(object, undoList, redoList, subjects);
    if (m_delegate)
        objectListChanged();
    object->setSelected(true);
    takeIntoSelection(object);
    // From here on the object is no drawing any more; if it stayed stored, the next press would
    // take it for an abandoned one and remove it.
    m_interaction->setCreatingObject(nullptr);
    // The lists hold copies of these closures, so emptying them leaves the undo step whole and
    // keeps old connections out of the next drawing.
    m_interaction->startConnectionUndo() = nullptr;
    m_interaction->startConnectionRedo() = nullptr;
    m_interaction->endConnectionUndo() = nullptr;
    m_interaction->endConnectionRedo() = nullptr;
    cleanLastConnectOverObject();

    int mode = 0;
    if (containDiagramMode(YXDiagramModeLayer))
        mode = YXDiagramModeLayer;
    else if (containDiagramMode(YXDiagramModeRelation))
        mode = YXDiagramModeRelation;
    else
        for (int active : getDiagramModes())
            if (active >= YXNewObjectTypeLine && active <= YXNewObjectTypeWoman)
            {
                mode = active;
                break;
            }
    // With no drawing mode active any more there is none to end and nothing to report, and no name
    // is opened for editing either.
    if (!mode)
        return;
    deactivateDiagramMode(mode);
    refreshCursorByCurrentMode(control);
    if (YXWorkspace* workspace = getWorkspace())
        workspace->doYXCallback(YXMessage::ExitDiagramMode, static_cast<unsigned long>(mode), 0);
    // A pictured shape opens its name for editing at once.
    if (dynamic_cast<YXDiagramShapeFigure*>(object))
        postCreationEdit(object, event, true);
}

bool YXDiagram::customMouseUpResponder(RJEvent event)
{
    RJControl* control = event.getControl();
    if (isDefaultDiagramMode())
    {
        // abandonDrawing leaves all modes while the button is still down, so the release of that
        // drag arrives in this branch. The flag uses it up once.
        if (m_interaction->isDragFinishedEarly())
            m_interaction->setDragFinishedEarly(false);
        else if (m_interaction->isBandSelecting())
        {
            m_interaction->setBandSelecting(false);
            // Marked dirty one last time so that the band disappears from the screen.
            addDirtyRect(m_interaction->bandRect());
        }
        return false;
    }
    if (containDiagramMode(YXDiagramModeTemporaryPan) || containDiagramMode(YXDiagramModeHand))
    {
        refreshCursorByCurrentMode(control);
        return false;
    }
    if (!m_interaction->isCreating())
        return false;
    m_interaction->setCreating(false);
    // The press made no object, for example because it used another button or the relation found
    // no table to start from.
    if (!m_interaction->creatingObject())
    {
        releaseAbandonedDrawings();
        return false;
    }
    // What a layer or the relation rules add to these lists comes before the entries of
    // finishDrawingByMouse, and all of them go into one undo step.
    ClosureList undoList;
    ClosureList redoList;
    std::unordered_set<void*> subjects;
    subjects.max_load_factor(1.0f);

    if (auto* layer = dynamic_cast<YXDiagramLayer*>(m_interaction->creatingObject()))
    {
        // A new layer takes the free top-level objects it encloses.
        const RJRect area = layer->getRect();
        // The objects are collected first and moved afterwards, because moving them into the layer
        // may change the list being walked.
        std::vector<YXDiagramObject*> enclosed;
        for (YXDiagramObject* child : m_objects->list())
            if (child != layer && !child->isLocked() && child->supportAddToLayer() &&
                rjContainsRect(area, child->getRect()))
                enclosed.push_back(child);
        if (!enclosed.empty())
        {
            std::function<void()> undo;
            std::function<void()> redo;
            reorderDiagramObjects(enclosed, layer, -1, true, undo, redo, subjects);
            // An empty closure is not stored, since calling an empty std::function throws.
            if (undo)
                undoList.push_back(undo);
            if (redo)
                redoList.push_back(redo);
        }
    }
    if (auto* relation = dynamic_cast<YXDiagramRelation*>(m_interaction->creatingObject()))
    {
        // A refused relation does not reach finishDrawingByMouse; its lists serve the clean-up and
        // end with this call.
        if (!applyRelationRules(relation, event, undoList, redoList, subjects))
        {
            refuseDrawingByMouse(control, undoList, redoList);
            releaseAbandonedDrawings();
            return false;
        }
    }
    finishDrawingByMouse(event, undoList, redoList, subjects);
    releaseAbandonedDrawings();
    return false;
}

// ---- Wheel and double click -------------------------------------------------------------------------------

bool YXDiagram::customMouseWheelResponder(RJEvent event)
{
    // Turning the wheel with the command key ends the current zoom mode. This is the one responder
    // here that returns true.
    if (event.containsEventKey(RJEventKeyCommand))
        resetDiagramZoomMode(false);
    return true;
}

bool YXDiagram::customMouseDoubleClickResponder(RJEvent)
{
    // Called without testing for a drawing, since it does nothing more when there is none.
    cleanCreatingObject();
    if (m_interaction->isBandSelecting())
    {
        m_interaction->setBandSelecting(false);
        addDirtyRect(m_interaction->bandRect());
    }
    releaseAbandonedDrawings();
    return false;
}

// ---- Abandoning a drawing and the zoom mode ---------------------------------------------------------------

void YXDiagram::cleanCreatingObject()
{
    YXDiagramObject* object = m_interaction->takeCreatingObject();
    // The closures are moved out of the shared state before anything runs, so code called from
    // here on finds no connection left over and none can run twice. Without an object they are
    // simply dropped.
    std::function<void()> startUndo = std::exchange(m_interaction->startConnectionUndo(), nullptr);
    std::function<void()> endUndo = std::exchange(m_interaction->endConnectionUndo(), nullptr);
    m_interaction->startConnectionRedo() = nullptr;
    m_interaction->endConnectionRedo() = nullptr;
    if (!object)
        return;
    object->finalizeCreateByMouse(true);
    // The object is removed only if it is still directly on this diagram, where
    // startDrawingByMouse put it.
    if (object->getParent() == this)
        removeDiagramObject(object, true, true, true);
    // It lets go of what its ends attached to.
    object->connectorVerticesBeforeUpdate();
    // No undo step exists yet, so the undo closures are run directly, between the same before and
    // after calls that a real undo would use.
    if (startUndo)
        startUndo();
    if (endUndo)
        endUndo();
    object->connectorVerticesAfterUpdate();
    // The object is about to be freed, so the remembered pointer must not outlive it.
    if (m_interaction->connectOverObject() == object)
        m_interaction->setConnectOverObject(nullptr);
    // No undo step refers to it: it is freed once the current responder no longer uses it.
    m_interaction->abandonDrawing(object);
}

// Stops everything from outside the normal release: the drawing, the highlight and all modes. The
// modes end even when nothing was being drawn. The object is only queued here and is freed by a
// later responder.
void YXDiagram::abandonDrawing(RJControl* control)
{
    if (m_interaction->isCreating())
    {
        m_interaction->setCreating(false);
        // The button is still down, and this makes the release that follows count as already
        // handled.
        m_interaction->setDragFinishedEarly(true);
        cleanCreatingObject();
    }
    if (m_interaction->connectOverObject())
    {
        m_interaction->connectOverObject()->hideHighlightConnectOver();
        m_interaction->setConnectOverObject(nullptr);
    }
    leaveAllModes(control);
    refreshCursorByCurrentMode(control);
}

void YXDiagram::releaseAbandonedDrawings()
{
    // This is where queued objects are freed, so responders call it last, after their final use of
    // the drawn object.
    m_interaction->releaseAbandonedDrawings();
}

void YXDiagram::resetDiagramZoomMode(bool keep)
{
    // While the zoom state is applying a mode, the request is ignored; otherwise the mode being
    // applied would be replaced by the plain ratio.
    if (keep || m_zoom->isApplyingMode())
        return;
    m_zoom->setMode(YXDiagramZoomMode::Ratio);
}
