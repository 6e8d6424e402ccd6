// The planarization layout's write-back around objects held in place. Placing the result around them
// (free cells, areas, rows) is not part of this build yet: the write-back answers false, so that the
// diagram falls back to the simple layout, which keeps fixed objects where they are.

#include <libyx/layout/yx_auto_layout_planarization.h>

bool YXAutoLayoutPlanarization::setObjectsLayoutAroundLockedObjects(const YXLayoutEntryFlags&)
{
    return false;
}
