// Private to the canvas. What the diagram holds of its pages and their printing: the paper type, the
// paper's drawable size and the page columns and rows (saved with the diagram; together they make its
// rectangle), and, per printing control, the objects its page prints and whether it prints the
// selected objects only.
#pragma once

#include <map>
#include <set>

#include <libyx/yx_host_types.h>
#include <rj/rj_geometry.h>

class RJControl;
class RJObject;

class YXDiagramPrintState
{
public:
    // ---- The pages ----
    // Held by reference: the readers of a document and of a property set them in place.
    YXDiagramPaperType& paperType() { return m_paperType; }
    YXDiagramPaperType paperType() const { return m_paperType; }
    RJSize& paperSize() { return m_paperSize; }
    RJSize paperSize() const { return m_paperSize; }
    /// Page columns (width) and rows (height).
    RJSize& pagesSize() { return m_pagesSize; }
    RJSize pagesSize() const { return m_pagesSize; }

    // ---- Printing, per control ----
    std::map<RJControl*, std::set<RJObject*>>& objectConfigs() { return m_objectConfigs; }
    std::set<RJControl*>& selectedOnlyControls() { return m_selectedOnlyControls; }

private:
    YXDiagramPaperType m_paperType = YXDiagramPaperType::A4_Landscape;
    RJSize m_paperSize;
    RJSize m_pagesSize = RJSize(1, 1);
    std::map<RJControl*, std::set<RJObject*>> m_objectConfigs;
    std::set<RJControl*> m_selectedOnlyControls;
};
