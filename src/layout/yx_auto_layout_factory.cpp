/*
 * Turns a layout kind into a fresh object on each call, owned by the caller; a value matching no
 * case falls past the switch to null.
 */
#include <libyx/layout/yx_auto_layout.h>
#include <libyx/layout/yx_auto_layout_planarization.h>
#include <libyx/layout/yx_auto_layout_simple.h>

std::unique_ptr<YXAutoLayout> yxCreateAutoLayout(YXDiagram* diagram, YXAutoLayoutKind kind)
{
    switch (kind)
    {
    case YXAutoLayoutKind::Simple:
        return std::make_unique<YXAutoLayoutSimple>(diagram);
    case YXAutoLayoutKind::Planarization:
        return std::make_unique<YXAutoLayoutPlanarization>(diagram);
    }
    return nullptr;
}
