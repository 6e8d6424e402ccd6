/*
 * Stands in for a real layout by replaying a script chosen by layout kind. The factory makes one
 * layout object per request; its run records the arguments, moves objects, then lines, and ends as
 * the script says. Scripts, records and the live count belong to YXTestScriptedLayouts, which must
 * outlive its factory and the layouts made by it.
 */
#include "yx_test_scripted_layout.h"

#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_line.h>

#include <stdexcept>

namespace
{
class ScriptedLayout : public YXAutoLayout
{
public:
    ScriptedLayout(YXDiagram* diagram, YXAutoLayoutKind kind, YXTestScriptedLayouts& owner)
        : YXAutoLayout(diagram), m_kind(kind), m_owner(owner)
    {
        ++m_owner.m_alive;
    }
    ~ScriptedLayout() override { --m_owner.m_alive; }

    bool autoLayout(bool resizeDiagram, bool resetObjectSizes, int spacing, int level,
                    bool objectsSelected) override
    {
        YXAutoLayout::autoLayout(resizeDiagram, resetObjectSizes, spacing, level, objectsSelected);
        // Recorded before the script is applied, so failing and throwing runs are listed too.
        m_owner.m_runs.push_back({m_kind, resizeDiagram, resetObjectSizes, spacing, level, objectsSelected});
        const YXTestLayoutScript& script = m_owner.m_scripts.at(m_kind);
        for (const auto& [object, rect] : script.moves)
        {
            // Invalidated before and after the change, to cover both the old and the new
            // rectangle.
            object->invalidate();
            object->setRect(rect);
            object->invalidate();
        }
        for (const YXTestLayoutScript::LineMove& move : script.lines)
        {
            // Lines come after the boxes, so the scripted vertices replace whatever the moves did
            // to attached lines.
            auto* line = dynamic_cast<YXDiagramLine*>(move.line);
            if (auto* connector = dynamic_cast<YXDiagramConnector*>(line))
            {
                if (move.startAxis >= 0)
                    connector->m_startAxis = static_cast<YXAxis>(move.startAxis);
                if (move.vertexMode >= 0)
                    connector->m_vertexMode = static_cast<YXConnectorVertexMode>(move.vertexMode);
            }
            line->assignVertices(line->getObjectPointsByGlobalPoints(move.vertices, false), false);
        }
        // The changes above are already made when a run throws or fails.
        if (script.outcome == YXTestLayoutScript::Outcome::Throw)
            throw std::runtime_error("scripted layout failure");
        return script.outcome == YXTestLayoutScript::Outcome::Succeed;
    }

private:
    YXAutoLayoutKind m_kind;
    YXTestScriptedLayouts& m_owner;
};
} // namespace

YXDiagram::AutoLayoutFactory YXTestScriptedLayouts::factory()
{
    return [this](YXDiagram* diagram, YXAutoLayoutKind kind) -> std::unique_ptr<YXAutoLayout>
    {
        if (!m_scripts.count(kind))
            return nullptr;
        return std::make_unique<ScriptedLayout>(diagram, kind, *this);
    };
}
