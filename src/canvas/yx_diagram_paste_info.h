#pragma once

// Where consecutive pastes into one diagram go: the placement record a diagram keeps between a copy
// and the pastes that follow it.
// Private to src/canvas.

#include <rj/rj_geometry.h>

#include <cstdint>

/// Placement state of consecutive pastes into one diagram, owned by the diagram. Copying sets the
/// hash and clears the flag; pasting the same payload again starts from the last paste rectangle.
struct YXDiagramPasteInfo
{
    /// Hash of the payload of the last copy made in this diagram, or of the last foreign payload pasted here.
    int32_t m_copyHash = -1;
    /// Whether m_lastPasteRect is valid.
    bool m_hasPasteRect = false;
    RJRect m_lastPasteRect = RJRect(-1, -1, 0, 0);
    /// Diagram point of the last right-click "Paste".
    RJPoint m_pastePoint = RJPoint(-1, -1);
};
