// The diagram's side of in-place editing: the library draws no editor itself; it asks the host to show one
// over the edited object (message 2, the rectangle in control coordinates) and to hide it (message 3), and
// forwards what the host's editor asks and answers to the one object being edited.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>

#include <bh/bh_app.h>
#include <bh/bh_string.h>
#include <rj/rj_context.h>
#include <rj/rj_control.h>

#include <libyx/yx_show_inplace_edit_info.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>

#include <memory>
#include <utility>

void YXDiagram::fillInplaceEditCallbacks(YXDiagramObjectCallbacks& table)
{
    table.m_showInplaceEditCallback = [this](YXDiagramObject* object, YXShowInplaceEditInfo& info,
                                             RJControl* control, const RJRect& rect)
    { postShowInplaceEdit(object, info, control, rect); };
    table.m_hideInplaceEditCallback = [this](YXDiagramObject*, bool notifyHost) { hideInplaceEdit(notifyHost); };
}

void YXDiagram::postShowInplaceEdit(YXDiagramObject* object, YXShowInplaceEditInfo& info, RJControl* control,
                                    const RJRect& rect)
{
    if (!control)
        return;
    info.controlRect = control->diagramSpaceToControlSpace(object->translateRectToParent(rect, this));
    std::string text = info.text ? info.text : "";
    std::string fontName = info.fontName ? info.fontName : "";
    if (bhEqualStringsCI(fontName, "Default"))
    {
        const std::vector<std::string> families = bhObtainApplicationFontFamilyInfo(fontName);
        if (!families.empty())
            fontName = families.front();
    }
    // The caller may free its strings once it returns; the record keeps no pointer into them.
    info.text = "";
    info.fontName = "";
    std::weak_ptr<RJObject*> diagramAlive = obtainLifeToken();
    std::weak_ptr<RJObject*> objectAlive = object->obtainLifeToken();
    control->postAction(
        [this, object, copy = info, text = std::move(text), fontName = std::move(fontName), diagramAlive,
         objectAlive]() mutable
        {
            // By the time the show runs, the object may have been removed (an undo) or freed with its
            // diagram: an editor over it would edit nothing the user sees.
            const auto diagramToken = diagramAlive.lock();
            const auto objectToken = objectAlive.lock();
            if (!diagramToken || !*diagramToken || !objectToken || !*objectToken || !isObjectOnDiagram(object))
                return;
            copy.text = text.c_str();
            copy.fontName = fontName.c_str();
            showInplaceEdit(copy, object);
        });
}

void YXDiagram::showInplaceEdit(YXShowInplaceEditInfo& info, YXDiagramObject* object)
{
    if (YXWorkspace* workspace = getWorkspace())
        workspace->doYXCallback(YXMessage::ShowInplaceEdit, reinterpret_cast<unsigned long>(&info), 0);
    m_interaction->setInplaceEditedObject(object);
    if (object)
        object->setIsInplaceEditing(true);
    repaint();
}

void YXDiagram::hideInplaceEdit(bool notifyHost)
{
    if (notifyHost)
        if (YXWorkspace* workspace = getWorkspace())
            workspace->doYXCallback(YXMessage::HideInplaceEdit, 0, 0);
    if (YXDiagramObject* object = m_interaction->takeInplaceEditedObject())
        object->setIsInplaceEditing(false);
    invalidate();
}

void YXDiagram::closeInplaceEditOfLeavingObject(YXDiagramObject* object)
{
    YXDiagramObject* edited = m_interaction->inplaceEditedObject();
    bool leaves = false;
    for (const RJObject* current = edited; current && !leaves; current = current->getParent())
        leaves = current == object;
    if (!leaves)
        return;
    // Forgotten before the host hears message 3: a host that commits its text on hiding reaches nothing.
    m_interaction->setInplaceEditedObject(nullptr);
    if (m_interaction->freshInplaceObject() == edited)
        m_interaction->setFreshInplaceObject(nullptr);
    edited->setIsInplaceEditing(false);
    hideInplaceEdit(true);
}

void YXDiagram::inplaceEditObtainControlRect(std::string text, int& x, int& y, int& width, int& height)
{
    YXDiagramObject* object = m_interaction->inplaceEditedObject();
    if (!object)
        return;
    const RJRect given(x, y, width, height);
    RJRect rect = given;
    object->inplaceEditObtainRect(std::move(text), rect);
    if (rect == given)
        return;
    RJContext* context = getContext();
    if (!context)
        return;
    const std::vector<RJControl*> controls = context->getControlsWithDiagram(this, YXUseCaseDefault);
    if (controls.empty())
        return;
    const RJControlRect converted = controls.front()->diagramSpaceToControlSpace(object->translateRectToParent(rect, this));
    x = converted.x;
    y = converted.y;
    width = converted.width;
    height = converted.height;
}

void YXDiagram::inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action)
{
    YXDiagramObject* object = m_interaction->inplaceEditedObject();
    if (!object)
        return;
    // The first text of an object just created is part of its creation step, not a step of its own.
    if (object == m_interaction->freshInplaceObject())
    {
        m_interaction->setFreshInplaceObject(nullptr);
        object->inplaceEditUpdateText(std::move(text), action, false);
        return;
    }
    object->inplaceEditUpdateText(std::move(text), action, true);
}

void YXDiagram::inplaceEditNavigatePrevious()
{
    if (m_interaction->inplaceEditedObject())
        m_interaction->inplaceEditedObject()->inplaceEditNavigatePrevious();
}

void YXDiagram::inplaceEditNavigateNext()
{
    if (m_interaction->inplaceEditedObject())
        m_interaction->inplaceEditedObject()->inplaceEditNavigateNext();
}
