#pragma once

// Private to src/shapes: what labels and notes share of fitting, editing and undoing their text.

#include <string>

#include <rj/rj_event.h>
#include <rj/rj_types.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/yx_show_inplace_edit_info.h>

namespace yx_text_object
{
/// Above this width a text to fit is wrapped, at half its width but at most this wide.
inline constexpr double kFitWrapWidth = 800.0;

/// The size a text needs: one line per explicit break, or, when that is wider than kFitWrapWidth,
/// wrapped at min(ceil(width / 2), kFitWrapWidth).
RJDoubleSize measureFitSize(const std::string& text, const RJTextProperty& property);
/// The whole-unit height of the text wrapped at maxWidth (no limit when maxWidth <= 0).
int measureWrappedHeight(const std::string& text, const RJTextProperty& property, int maxWidth);

/// The editor record of a multi-line text in the object's font (the strings must outlive the record).
YXShowInplaceEditInfo makeTextEditInfo(const std::string& text, const RJTextProperty& property);

/// Once the event is handled, opens the object's editor on the event's control (unless the object is
/// gone by then).
void postInitEdit(YXDiagramObject& object, const RJEvent& event);

/// Ends an edit of `text` (the object's text member, changed through `property`): closes the editor;
/// unless cancelled or blank, registers one "Edit Text" step (when registerUndo is set) restoring text and
/// rectangle, then applies the text as typed and tells the host.
void finishTextEdit(YXDiagramObject& object, std::string& text, const RJRect& editRect, YXProperty property,
                    const std::string& typed, YXInplaceEditUpdateTextActionType action, bool registerUndo);
} // namespace yx_text_object
