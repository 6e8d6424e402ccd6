/*
 * Shared steps for text that is edited in place: measuring it, describing the editor, opening it
 * after an event, and ending the edit with one undo step. postInitEdit leads to the object's own
 * initEdit, and finishTextEdit closes that editor again. Work that runs later, such as the posted
 * action and the undo closures, holds a raw pointer together with the object's life token and
 * checks the token first.
 */
#include <libyx/shapes/yx_text_object_support.h>

#include <algorithm>
#include <cmath>

#include <bh/bh_string.h>
#include <rj/rj_layout_helper.h>

#include <libyx/yx_show_inplace_edit_info.h>

namespace yx_text_object
{
RJDoubleSize measureFitSize(const std::string& text, const RJTextProperty& property)
{
    const RJLayoutHelper helper;
    RJDoubleSize size = helper.getTextSize(text, property);
    if (size.width > kFitWrapWidth)
    {
        // A width of 1000 wraps at 500 and one of 2000 at 800, since half of it exceeds the cap.
        // The second measurement replaces the first entirely, so the result has the wrapped
        // height.
        const int limit =
            std::min(static_cast<int>(std::ceil(size.width * 0.5)), static_cast<int>(kFitWrapWidth));
        size = helper.getTextSize(text, property, static_cast<double>(limit));
    }
    return size;
}

int measureWrappedHeight(const std::string& text, const RJTextProperty& property, int maxWidth)
{
    const RJLayoutHelper helper;
    const RJDoubleSize size = helper.getTextSize(text, property, static_cast<double>(maxWidth));
    return static_cast<int>(std::ceil(size.height));
}

YXShowInplaceEditInfo makeTextEditInfo(const std::string& text, const RJTextProperty& property)
{
    YXShowInplaceEditInfo info;
    info.text = text.c_str();
    info.fontName = property.font.fontName.c_str();
    info.fontSize = property.font.fontSize;
    info.isMultiLine = true;
    return info;
}

void postInitEdit(YXDiagramObject& object, const RJEvent& event)
{
    RJControl* control = event.getControl();
    event.postAction(
        [target = &object, control, alive = object.obtainLifeToken()]
        {
            // The token is read before target, because the object may have been destroyed between
            // the event and the action.
            if (*alive)
                target->initEdit(control);
        });
}

namespace
{
// Puts text and rectangle (diagram coordinates) back as they were at one end of the edit.
std::function<void()> textStateClosure(YXDiagramObject& object, std::string& member, std::string text,
                                       RJRect rect)
{
    return
        [target = &object, member = &member, text = std::move(text), rect, alive = object.obtainLifeToken()]
    {
        // This guards member as well as target, since the text is a member of the object.
        if (!*alive)
            return;
        target->invalidate();
        *member = text;
        target->setGlobalRect(rect, false);
        target->setRequireToVerifyLayout(true);
        target->repaint();
        target->propertyChanged();
    };
}
} // namespace

void finishTextEdit(YXDiagramObject& object, std::string& text, const RJRect& editRect, YXProperty property,
                    const std::string& typed, YXInplaceEditUpdateTextActionType action, bool registerUndo)
{
    object.hideInplaceEdit(false);
    // Cancelled or blank: the text stays, and so does any height the object grew to while typing.
    if (action == YXInplaceEditUpdateTextActionType::Cancel || bhTrimAsString(typed).empty())
        return;
    if (registerUndo)
    {
        // The step must be registered before the property changes: `text` is the live member, and
        // its old value is copied here. Undo restores editRect, redo the rectangle the object has
        // now.
        object.registerUndoRedo(textStateClosure(object, text, text, editRect),
                                textStateClosure(object, text, typed, object.getGlobalRect(false)),
                                "Edit Text", {static_cast<void*>(&object)});
    }
    // The typed text is applied untrimmed; trimming served only to detect blank input.
    object.setPropertyValueString(property, typed, false, false);
    object.propertyChanged();
}
} // namespace yx_text_object
