// Private to the canvas. What a geometry edit of some objects by the user holds while it runs: the
// objects it changes, the lines they carry, where the objects holding those lines' ends stood, and the
// layer the edit began in with what puts the objects back into it. Moving and resizing by mouse and the
// arrow-key edit are its kinds; each ends in `finish`, which gives the step its undo, redo and subjects.
#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include <libyx/canvas/yx_diagram.h>

class YXAttachedLineStates;
class YXDiagramLayer;
class YXDiagramObject;

class YXGeometryEdit
{
public:
    using ObjectRectList = YXDiagram::ObjectRectList;

    /// How an edit ended. Not `changed`: nothing moved and the edit left no trace. Changed without an
    /// undo: the edit was taken back at once (cancelled, or it could not be registered).
    struct Result
    {
        bool changed = false;
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
    };

    /// `finishedEarly` is the diagram's one record of a drag the keyboard ended before its release: every
    /// kind of edit reads and writes the same one.
    YXGeometryEdit(YXDiagram& diagram, bool& finishedEarly);
    virtual ~YXGeometryEdit();
    YXGeometryEdit(const YXGeometryEdit&) = delete;
    YXGeometryEdit& operator=(const YXGeometryEdit&) = delete;

    bool isUnderWay() const { return m_isUnderWay; }
    const std::vector<YXDiagramObject*>& objects() const { return m_objects; }
    YXDiagramLayer* sourceLayer() const { return m_sourceLayer; }
    bool hasLeftSourceLayer() const { return m_isLeftSourceLayer; }

    /// The release that follows a drag the keyboard already ended must do nothing: true for it (the
    /// record is then kept only for a cancel).
    bool isReleaseAfterEarlyFinish(bool cancel);
    /// Records how the edit just ended, for its release to come.
    void noteFinished(bool cancel) { m_finishedEarly = cancel; }
    void clearEarlyFinish() { m_finishedEarly = false; }

    /// Ends the edit: each object's own closures, then what the kind of edit adds around them. Cancelled,
    /// everything goes back at once.
    Result finish(bool cancel);

    /// An object deleted under the diagram: the edit keeps no address of it.
    virtual void forget(YXDiagramObject* object);

protected:
    /// What `finish` takes out of the edit for its kind to conclude with.
    struct Ending
    {
        std::vector<YXDiagramObject*> objects;
        std::shared_ptr<YXAttachedLineStates> lines;
        ObjectRectList held;
        std::vector<std::function<void()>> undoList;
        std::vector<std::function<void()>> redoList;
        std::unordered_set<void*> subjects;
        std::function<void()> restore;
    };

    // The edit's objects and whether it runs; the carried lines and, with `withHeld`, where the objects
    // holding their ends stand, are taken now.
    void setObjects(std::vector<YXDiagramObject*> objects) { m_objects = std::move(objects); }
    void setUnderWay(bool underWay) { m_isUnderWay = underWay; }
    void takeCarriedState(bool withHeld);
    void dropCarriedLines() { m_lines.reset(); }
    std::vector<YXDiagramObject*>& mutableObjects() { return m_objects; }

    // The layer the edit began in: a new edit's, with nothing left of the last one.
    void resetSourceLayer(YXDiagramLayer* layer);
    // The pointer is inside the source layer or not: leaving it, the objects changing their container are
    // told so (and the layer stops highlighting) until they come back or the edit ends.
    void followPointerOverSourceLayer(bool inside, const std::vector<YXDiagramObject*>& leaving);
    bool takeLeftSourceLayer() { return std::exchange(m_isLeftSourceLayer, false); }
    void clearLeftSourceLayer() { m_isLeftSourceLayer = false; }

    // The objects that left their layer go in front of it; the closures redo and undo that, with the
    // object list's change, when the moves gave both.
    void takeOutOfLayers(const std::vector<YXDiagramObject*>& objects, std::unordered_set<void*>& subjects,
                         std::function<void()>& extraUndo, std::function<void()>& extraRedo);

    // The kinds of edit.
    // Before the objects' closures are gathered.
    virtual void willFinish() {}
    // One object's closures.
    virtual void finishObject(YXDiagramObject* object, std::function<void()>& undo,
                              std::function<void()>& redo, std::unordered_set<void*>& subjects) = 0;
    // After the objects' closures and the source layer's highlight, before its restore is taken.
    virtual void didFinishObjects() {}
    virtual Result conclude(bool cancel, Ending ending) = 0;

    // The diagram's follow-ups of a geometry change, for the edits' closures.
    static void afterObjectsMoved(YXDiagram* diagram, const std::vector<YXDiagramObject*>& objects,
                                  bool resized);
    static void runAll(const std::vector<std::function<void()>>& functions);

    YXDiagram& m_diagram;

private:
    bool& m_finishedEarly;
    bool m_isUnderWay = false;
    std::vector<YXDiagramObject*> m_objects;
    // The lines the objects carry, taken when the edit begins.
    std::shared_ptr<YXAttachedLineStates> m_lines;
    // Where the objects holding the ends of the edit's lines stood when it began.
    ObjectRectList m_heldRects;
    YXDiagramLayer* m_sourceLayer = nullptr;
    bool m_isLeftSourceLayer = false;
    std::function<void()> m_sourceLayerRestore;
};
