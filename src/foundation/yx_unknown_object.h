#pragma once

// The question-mark icon of an object this version cannot show, carried by unknown-object placeholders
// and by model boxes whose model object is missing.

#include <libyx/yx_export.h>

#include <rj/rj_object.h>

/// The question-mark icon of an object this version cannot show: the placeholder of an unknown or
/// incompatible diagram object carries one, and model boxes whose model object is missing reuse it.
/// It has no state of its own; it is highlightable so that it follows its owner's highlight.
class YX_EXPORT YXUnknownObject : public RJObject
{
public:
    YXUnknownObject();
    ~YXUnknownObject() override = default;

    /// Within the bounding rectangle: a light grey-blue square with a dark question mark that keeps its
    /// round shape in a non-square rectangle, framed by a fine dashed line.
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;
};
