// Private to the canvas. A move of the selection by mouse: the objects follow the pointer, may leave the
// layer the drag began in and may be dropped onto another layer, which the diagram's drop menu decides.
#pragma once

#include <libyx/canvas/interaction/yx_geometry_edit.h>
#include <rj/rj_geometry.h>

class YXMoveByMouseEdit : public YXGeometryEdit
{
public:
    /// What a finished move over another layer hands to the drop menu: the move's closures, those to
    /// replay it within the add to the layer, and the layer it ended over.
    struct Drop
    {
        std::vector<YXDiagramObject*> moved;
        std::vector<std::function<void()>> undoList;
        std::vector<std::function<void()>> addRedoList;
        std::function<void()> addExtraUndo;
        std::function<void()> extraRedo;
        YXDiagramLayer* target = nullptr;
    };

    using YXGeometryEdit::YXGeometryEdit;

    /// Begins the move of `objects`. The first unselected top-level object under `pressPoint` in `list`
    /// (back to front) is the source layer when it is one; the list's layers are the drop targets.
    void start(std::vector<YXDiagramObject*> objects, RJPoint pressPoint,
               const std::vector<YXDiagramObject*>& list);
    /// One step by `offset` with the pointer at `point`.
    void step(RJPoint point, RJPoint offset);

    /// The drop target of the move under way (the drop menu's layer while it is built).
    YXDiagramLayer* dropTargetLayer() const { return m_dropTargetLayer; }
    void setDropTargetLayer(YXDiagramLayer* layer) { m_dropTargetLayer = layer; }
    /// After a finish that registers: what a drop on another layer needs.
    const Drop& drop() const { return m_drop; }
    void clearDrop() { m_drop = Drop(); }
    void clearLeftSourceLayer() { YXGeometryEdit::clearLeftSourceLayer(); }

    void forget(YXDiagramObject* object) override;

private:
    void willFinish() override;
    void finishObject(YXDiagramObject* object, std::function<void()>& undo, std::function<void()>& redo,
                      std::unordered_set<void*>& subjects) override;
    void didFinishObjects() override;
    Result conclude(bool cancel, Ending ending) override;

    bool m_canAddToLayer = false;
    bool m_canRemoveFromLayer = false;
    RJRect m_sourceLayerRect;
    std::vector<YXDiagramObject*> m_parentChangingObjects;
    YXDiagramLayer* m_dropTargetLayer = nullptr;
    // The top-level layers, front to back, that the move under way may drop onto.
    std::vector<YXDiagramLayer*> m_dropCandidateLayers;
    // The drop target the finish took, and what its menu needs.
    Drop m_drop;
};
