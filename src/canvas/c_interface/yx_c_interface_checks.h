#pragma once

// Private to the C interface: the argument checks every yx_* function makes before it acts. Pointers
// a host hands in after the first are only compared with the library's own, never read, so a stale
// or foreign pointer is refused without touching it.

#include <libyx/yx_host_types.h>

#include <type_traits>

class RJControl;
class RJDiagram;
class YXDiagram;
class YXDiagramObject;
class YXWorkspace;

namespace yx_c_checks
{
/// Whether `object` is one of the diagram's objects, at any depth of the object list. False for null.
bool isObjectOfDiagram(YXDiagram* diagram, const YXDiagramObject* object);
/// Null (the top level) or an object of the diagram.
inline bool isTopLevelOrObjectOfDiagram(YXDiagram* diagram, const YXDiagramObject* object)
{
    return !object || isObjectOfDiagram(diagram, object);
}
/// Whether `diagram` is one of the workspace's editing canvases (a YXDiagram of its context).
bool isDiagramOfWorkspace(YXWorkspace* workspace, const RJDiagram* diagram);
/// Whether `control` may show the workspace's diagrams: one of its context's controls, or a control
/// of no context yet (showing a diagram joins it). A control is the host's own object, so it is read.
bool isControlOfWorkspace(YXWorkspace* workspace, const RJControl* control);

/// Whether the value lies in [first, last] (enums whose values run without gaps).
template <typename E> bool isInRange(E value, E first, E last)
{
    using U = std::underlying_type_t<E>;
    return static_cast<U>(value) >= static_cast<U>(first) && static_cast<U>(value) <= static_cast<U>(last);
}
} // namespace yx_c_checks
