// The object side of in-place editing. The base class edits nothing: editable kinds fill a
// YXShowInplaceEditInfo in initEdit and hand it on with showInplaceEdit; the diagram sends it to the host.

#include <libyx/foundation/yx_diagram_object.h>

#include <libyx/foundation/yx_diagram_object_callbacks.h>

#include <libyx/yx_show_inplace_edit_info.h>

void YXDiagramObject::initEdit(RJControl*) {}

void YXDiagramObject::inplaceEditRename(RJControl*) {}

void YXDiagramObject::inplaceEditObtainRect(std::string, RJRect&) {}

void YXDiagramObject::inplaceEditUpdateText(std::string, YXInplaceEditUpdateTextActionType, bool) {}

void YXDiagramObject::inplaceEditNavigatePrevious() {}

void YXDiagramObject::inplaceEditNavigateNext() {}

void YXDiagramObject::showInplaceEdit(YXShowInplaceEditInfo& info, RJControl* control, const RJRect& rect)
{
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_showInplaceEditCallback, info, control, rect);
}

void YXDiagramObject::hideInplaceEdit(bool flag)
{
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_hideInplaceEditCallback, flag);
}
