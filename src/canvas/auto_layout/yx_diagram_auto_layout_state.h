// Private to the canvas. What the diagram holds for its automatic layout: the spacing and level of the
// last recorded layout (the next placement of model boxes uses them) and how layout objects are made
// (empty: the library's own layouts).
#pragma once

#include <cstdint>
#include <utility>

#include <libyx/canvas/yx_diagram.h>

class YXDiagramAutoLayoutState
{
public:
    int spacing() const { return m_spacing; }
    int level() const { return m_level; }
    void setSpacingAndLevel(int spacing, int level)
    {
        m_spacing = spacing;
        m_level = level;
    }

    const YXDiagram::AutoLayoutFactory& factory() const { return m_factory; }
    void setFactory(YXDiagram::AutoLayoutFactory factory) { m_factory = std::move(factory); }

private:
    int32_t m_spacing = 1;
    int32_t m_level = 3;
    YXDiagram::AutoLayoutFactory m_factory;
};
