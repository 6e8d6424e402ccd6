#pragma once

// Automatic layout of a diagram: one run of the planarization layout or the simple packing layout over
// the diagram's boxes and lines.

#include <rj/rj_object.h>

class YXDiagram;

/// One automatic layout run over a diagram: the planarization layout or the simple packing layout. A
/// layout object lives for one run and is destroyed completely afterwards.
///
/// `autoLayout` writes the new rectangles and vertices through the objects' ordinary setters, so that
/// the diagram's undo step covers the result; it answers false when the layout failed.
class YXAutoLayout
{
public:
    explicit YXAutoLayout(YXDiagram* diagram) : m_diagram(diagram) {}
    YXAutoLayout(const YXAutoLayout&) = delete;
    YXAutoLayout& operator=(const YXAutoLayout&) = delete;
    virtual ~YXAutoLayout() = default;

    /// Runs the layout over all objects, or over the selected ones with objectsSelected.
    virtual bool autoLayout(bool resizeDiagram, bool resetObjectSizes, int spacing, int level,
                            bool objectsSelected) = 0;

    YXDiagram* getDiagram() const { return m_diagram; }

protected:
    YXDiagram* m_diagram;
};

/// The nearest ancestor of object (starting with its parent, following getParent) that is a T; null
/// when there is none.
template <typename T> T* yxObtainParentOfType(const RJObject* object)
{
    for (RJObject* parent = object ? object->getParent() : nullptr; parent; parent = parent->getParent())
    {
        if (auto* found = dynamic_cast<T*>(parent))
            return found;
    }
    return nullptr;
}
