// Private to the canvas. A resize of one object by a handle drag: the lines it carries follow, and a line
// whose end is dragged out of its layer leaves the layer.
#pragma once

#include <libyx/canvas/interaction/yx_geometry_edit.h>
#include <rj/rj_geometry.h>

class YXResizeByMouseEdit : public YXGeometryEdit
{
public:
    using YXGeometryEdit::YXGeometryEdit;

    /// The object of the resize under way; null when none runs.
    YXDiagramObject* object() const { return objects().empty() ? nullptr : objects().front(); }

    /// Begins the resize of `object`: a press on its handle.
    void start(YXDiagramObject* object);
    /// One step by `offset` with the pointer at `point`.
    void step(RJPoint point, RJPoint offset, bool keepProportions);

    /// The current press began a resize on a selection handle: the objects behind the handle, which the
    /// press reaches too, neither select themselves nor start a move.
    bool isPressTaken() const { return m_pressTaken; }
    /// The same until the next press, after the resize ended: the release that ended it reaches what lies
    /// behind the handle after the handle, and is no click there.
    bool didPressBeginResize() const { return m_pressBegan; }
    /// A new press: neither holds any longer.
    void releasePress()
    {
        m_pressTaken = false;
        m_pressBegan = false;
    }

    void forget(YXDiagramObject* object) override;

private:
    void willFinish() override { m_pressTaken = false; }
    void finishObject(YXDiagramObject* object, std::function<void()>& undo, std::function<void()>& redo,
                      std::unordered_set<void*>& subjects) override;
    Result conclude(bool cancel, Ending ending) override;

    bool m_pressTaken = false;
    bool m_pressBegan = false;
    bool m_isResizingLine = false;
    bool m_canLineLeaveLayer = false;
    YXDiagramLayer* m_currentLayer = nullptr;
};
