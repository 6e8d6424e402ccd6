/*
 * Runs the part of a geometry edit that is common to its kinds. A kind sets the objects and has
 * their carried state taken at the start; finish then moves that state into an Ending, gathers the
 * closures of each object and lets conclude make the Result. In between, the edit tracks whether
 * the pointer has left the source layer and keeps a closure that puts the objects back. Closures
 * that may outlive the edit hold the diagram, not the edit.
 */
#include <libyx/canvas/interaction/yx_geometry_edit.h>

#include <libyx/foundation/yx_attached_line_states.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <utility>

// The flag is held by reference and shared between edits, so its owner must outlive them.
YXGeometryEdit::YXGeometryEdit(YXDiagram& diagram, bool& finishedEarly)
    : m_diagram(diagram), m_finishedEarly(finishedEarly)
{
}

YXGeometryEdit::~YXGeometryEdit() = default;

bool YXGeometryEdit::isReleaseAfterEarlyFinish(bool cancel)
{
    if (!m_finishedEarly)
        return false;
    // A cancel keeps the record, because the mouse-up is still to come. The release itself, with
    // cancel false, uses it up, so the next finish takes effect again.
    m_finishedEarly = cancel;
    return true;
}

YXGeometryEdit::Result YXGeometryEdit::finish(bool cancel)
{
    m_isUnderWay = false;
    willFinish();
    Ending ending;
    // The exchanges leave the members empty, so the next edit starts with nothing from this one.
    ending.objects = std::exchange(m_objects, {});
    ending.lines = std::exchange(m_lines, nullptr);
    ending.held = std::exchange(m_heldRects, {});
    for (YXDiagramObject* object : ending.objects)
    {
        std::function<void()> undo;
        std::function<void()> redo;
        finishObject(object, undo, redo, ending.subjects);
        // Either closure may be missing, so the two lists can differ in length and must not be
        // paired by index.
        if (undo)
            ending.undoList.push_back(std::move(undo));
        if (redo)
            ending.redoList.push_back(std::move(redo));
    }
    // The layer is null if the edit began outside one or if the layer was deleted meanwhile. The
    // pointer is not reset here, as the end of a mouse move still compares it with the drop
    // target.
    if (m_sourceLayer)
        m_sourceLayer->enableHighlight();
    didFinishObjects();
    ending.restore = std::exchange(m_sourceLayerRestore, nullptr);
    return conclude(cancel, std::move(ending));
}

void YXGeometryEdit::forget(YXDiagramObject* object)
{
    std::erase(m_objects, object);
    if (m_sourceLayer == object)
        m_sourceLayer = nullptr;
}

// Reads the objects already set, so setObjects has to come first.
void YXGeometryEdit::takeCarriedState(bool withHeld)
{
    m_lines = std::make_shared<YXAttachedLineStates>(m_objects);
    if (withHeld)
        m_heldRects = YXDiagram::obtainHeldObjectRects(m_objects);
}

void YXGeometryEdit::resetSourceLayer(YXDiagramLayer* layer)
{
    m_sourceLayer = layer;
    m_isLeftSourceLayer = false;
    // Dropped without being run, since it belongs to the previous edit.
    m_sourceLayerRestore = nullptr;
}

void YXGeometryEdit::followPointerOverSourceLayer(bool inside, const std::vector<YXDiagramObject*>& leaving)
{
    // Acts only when the pointer crosses the border; repeated calls on the same side do nothing. A
    // source layer must be set before the first crossing.
    if (!m_isLeftSourceLayer && !inside)
    {
        // The objects now take their maximum rectangle from the diagram and can follow the pointer.
        m_isLeftSourceLayer = true;
        std::vector<std::function<void()>> restores;
        for (YXDiagramObject* object : leaving)
        {
            std::function<void()> undo;
            std::function<void()> redo;
            object->notifyParentChanging(undo, redo);
            if (undo)
                restores.push_back(std::move(undo));
        }
        // The closure captures this local copy, so a later change of m_sourceLayer does not
        // redirect it.
        YXDiagramLayer* layer = m_sourceLayer;
        layer->disableHighlight();
        m_sourceLayerRestore = [restores = std::move(restores), layer]()
        {
            runAll(restores);
            layer->enableHighlight();
        };
    }
    else if (m_isLeftSourceLayer && inside)
    {
        m_isLeftSourceLayer = false;
        // Emptied before it runs, so one departure is restored at most once.
        if (auto restore = std::exchange(m_sourceLayerRestore, nullptr))
            restore();
    }
}

void YXGeometryEdit::takeOutOfLayers(const std::vector<YXDiagramObject*>& objects,
                                     std::unordered_set<void*>& subjects, std::function<void()>& extraUndo,
                                     std::function<void()>& extraRedo)
{
    YXDiagram* diagram = &m_diagram;
    std::function<void()> undo;
    std::function<void()> redo;
    diagram->moveOrderedObjectsOutOfLayer(objects, undo, redo, subjects);
    diagram->objectListChanged();
    // Without both closures the extra ones stay as the caller passed them, although the list
    // change has been reported.
    if (!undo || !redo)
        return;
    extraUndo = [diagram, undo]()
    {
        undo();
        diagram->objectListChanged();
    };
    extraRedo = [diagram, redo]()
    {
        redo();
        diagram->objectListChanged();
    };
}

// Static, so that a closure can call it without holding the edit.
void YXGeometryEdit::afterObjectsMoved(YXDiagram* diagram, const std::vector<YXDiagramObject*>& objects,
                                       bool resized)
{
    diagram->afterObjectsMoved(objects, resized);
}

void YXGeometryEdit::runAll(const std::vector<std::function<void()>>& functions)
{
    for (const auto& function : functions)
        function();
}
