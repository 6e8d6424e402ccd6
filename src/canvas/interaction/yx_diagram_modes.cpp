// The diagram's modes: switching them with the host's messages, the objects of the new-object codes, the
// cursor of the active modes, and the host's switches for creating its model objects.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/adding/yx_diagram_adding_state.h>

#include <bh/bh_assert.h>
#include <rj/rj_context.h>

#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/lines/yx_diagram_arrow.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_curve.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/shapes/yx_diagram_shape_cloud.h>
#include <libyx/shapes/yx_diagram_shape_database.h>
#include <libyx/shapes/yx_diagram_shape_desktop.h>
#include <libyx/shapes/yx_diagram_shape_ellipse.h>
#include <libyx/shapes/yx_diagram_shape_laptop.h>
#include <libyx/shapes/yx_diagram_shape_mobile.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/shapes/yx_diagram_shape_server.h>
#include <libyx/shapes/yx_diagram_shape_trigger.h>
#include <libyx/shapes/yx_diagram_shape_user.h>

namespace
{
constexpr int kDefaultCursor = 0;
constexpr int kModelObjectCursor = 38;

// The cursor of a listed mode, -1 for a mode the table does not list.
int cursorOfMode(int mode)
{
    switch (mode)
    {
    case YXDiagramModeHand:
    case YXDiagramModeTemporaryPan:
        return 32;
    case YXDiagramModeRelation:
        return 46;
    case YXDiagramModeLabel:
        return 44;
    case YXDiagramModeNote:
        return 43;
    case YXDiagramModeImage:
        return 45;
    case YXDiagramModeLayer:
        return 42;
    case YXDiagramModeTable:
        return kModelObjectCursor;
    case YXDiagramModeView:
        return 39;
    case YXDiagramModeFunctionA:
        return 41;
    case YXDiagramModeFunctionB:
        return 40;
    default:
        break;
    }
    if (mode >= YXDiagramModeDimensionTable && mode <= YXDiagramModeReferenceTable)
        return kModelObjectCursor;
    // The drawing modes show their own number.
    if (yxIsCreationMode(mode) && mode >= YXNewObjectTypeLine)
        return mode;
    return -1;
}
} // namespace

bool YXDiagram::switchMode(int mode)
{
    if (containDiagramMode(mode))
        return true;
    if (containDiagramMode(YXDiagramModeTemporaryPan) &&
        (mode == YXDiagramModeHand || yxIsCreationMode(mode)))
        return false;
    if (!isNewModelObjectEnabled(mode))
        return false;
    YXWorkspace* workspace = getWorkspace();
    // At most one creation mode is active; the hand may stay beside it.
    for (int active : getDiagramModes())
    {
        if (!yxIsCreationMode(active))
            continue;
        deactivateDiagramMode(active);
        if (workspace)
            workspace->doYXCallback(YXMessage::ExitDiagramMode, static_cast<unsigned long>(active), 0);
        break;
    }
    activateDiagramMode(mode);
    if (workspace)
        workspace->doYXCallback(YXMessage::EnterDiagramMode, static_cast<unsigned long>(mode), 0);
    return true;
}

YXDiagramObject* YXDiagram::fetchObjectByNewObjectType(int code)
{
    switch (code)
    {
    case YXNewObjectTypeLine:
        return new YXDiagramLine();
    case YXNewObjectTypeArrow:
        return new YXDiagramArrow();
    case YXNewObjectTypeCurve:
        return new YXDiagramCurve();
    case YXNewObjectTypeElbowConnector:
    case YXNewObjectTypeCurvedConnector:
        return new YXDiagramConnector(YXDiagramObjectType::Connector, code);
    case YXNewObjectTypeRelation:
        return new YXDiagramRelation();
    case YXNewObjectTypeRectangle:
        return new YXDiagramShapeRectangle();
    case YXNewObjectTypeEllipse:
        return new YXDiagramShapeEllipse();
    case YXNewObjectTypeDatabase:
        return new YXDiagramShapeDatabase();
    case YXNewObjectTypeCloud:
        return new YXDiagramShapeCloud();
    case YXNewObjectTypeUser:
    case YXNewObjectTypeMan:
    case YXNewObjectTypeWoman:
        return new YXDiagramShapeUser(code);
    case YXNewObjectTypeTrigger:
        return new YXDiagramShapeTrigger();
    case YXNewObjectTypeServer:
        return new YXDiagramShapeServer();
    case YXNewObjectTypeDesktop:
        return new YXDiagramShapeDesktop();
    case YXNewObjectTypeLaptop:
        return new YXDiagramShapeLaptop();
    case YXNewObjectTypeMobile:
        return new YXDiagramShapeMobile();
    default:
        break;
    }
    bhAssert(false);
    return nullptr;
}

void YXDiagram::refreshCursorByCurrentMode(RJControl* control)
{
    if (isDefaultDiagramMode())
    {
        changeCursor(kDefaultCursor, control);
        return;
    }
    if (containDiagramMode(YXDiagramModePlaceModelObjects))
    {
        changeCursor(m_adding->isAddModelObjectEnabled() ? kModelObjectCursor : kDefaultCursor, control);
        return;
    }
    // Ascending: the hand wins over a creation mode active beside it.
    for (int mode : getDiagramModes())
    {
        const int cursor = cursorOfMode(mode);
        if (cursor >= 0)
        {
            changeCursor(cursor, control);
            return;
        }
    }
}

void YXDiagram::changeCursor(int cursor, RJControl* control)
{
    RJContext* context = getContext();
    if (!context)
        return;
    if (control)
        context->notifyCursorChange(control, cursor);
    else
        context->notifyCursorChange(static_cast<RJDiagram*>(this), cursor);
}

void YXDiagram::setNewModelObjectEnabled(int mode, bool enabled)
{
    m_adding->setNewModelObjectEnabled(mode, enabled);
    if (!enabled && containDiagramMode(mode))
        deactivateDiagramMode(mode);
}

void YXDiagram::setNewModelTableEnabled(bool enabled)
{
    setNewModelObjectEnabled(YXDiagramModeTable, enabled);
}

void YXDiagram::setNewModelViewEnabled(bool enabled)
{
    setNewModelObjectEnabled(YXDiagramModeView, enabled);
}

void YXDiagram::setNewModelProcedureEnabled(bool enabled)
{
    setNewModelObjectEnabled(YXDiagramModeFunctionA, enabled);
}

void YXDiagram::setNewModelFunctionEnabled(bool enabled)
{
    setNewModelObjectEnabled(YXDiagramModeFunctionB, enabled);
}

bool YXDiagram::isNewModelObjectEnabled(int mode) const
{
    return m_adding->isNewModelObjectEnabled(mode);
}
