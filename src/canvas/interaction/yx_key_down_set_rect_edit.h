// Private to the canvas. The arrow-key edit of the selection: each key moves or resizes the objects, and
// the edit becomes one step once the keys rest (a timer after the first key and after each further one).
#pragma once

#include <libyx/canvas/interaction/yx_geometry_edit.h>
#include <rj/rj_geometry.h>

class RJControl;
class RJTimer;

class YXKeyDownSetRectEdit : public YXGeometryEdit
{
public:
    YXKeyDownSetRectEdit(YXDiagram& diagram, bool& finishedEarly);
    ~YXKeyDownSetRectEdit() override;

    /// The first key of an edit of `objects`; the timer on `control` ends the edit unless another key
    /// comes first.
    void start(std::vector<YXDiagramObject*> objects, const RJRect& delta, RJControl* control);
    /// A further key of the edit under way.
    void step(const RJRect& delta, RJControl* control);

    /// The carried lines name lines by address: after objects were deleted under the edit its lines follow
    /// their ends anew instead.
    void forgetCarriedLines() { dropCarriedLines(); }

private:
    void willFinish() override;
    void finishObject(YXDiagramObject* object, std::function<void()>& undo, std::function<void()>& redo,
                      std::unordered_set<void*>& subjects) override;
    Result conclude(bool cancel, Ending ending) override;

    std::unique_ptr<RJTimer> m_timer;
};
