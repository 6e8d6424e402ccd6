#pragma once

#include <rj/rj_types.h>

#include <string>

/// Raster limits: at most 64 megapixels (about 256 MB at 4 bytes a pixel) and at most 32767 pixels a side
/// (cairo's limit). A picture above them decodes as an empty image, and a snapshot or control rendering above
/// them returns false and writes nothing. The PNG and JPEG exports of a diagram are painted in bands, so they
/// hold no more than one band of pixels: any size is written, one wider or taller than the side limit
/// scaled down evenly to fit it.
inline constexpr long long kRJMaxRasterPixels = 64LL * 1024 * 1024;
inline constexpr int kRJMaxRasterSide = 32767;

class RJControl;
class RJLabel;
class RJObject;
class RJPaintConfig;
class RJUseCaseDiagram;

/// Painting a tree (the framework's object paint).
///
/// A paint pass calls paint(config, dirty) on its top-most object with the dirty rectangle in that object's
/// own space. RJObject's base paint calls rjPaintChildren, so a plain tree paints each object, children
/// after their parent, in child order (back to front); an object that overrides paint decides itself
/// whether and when its children paint (most call the base, or rjPaintChildren, after their own drawing).

/// Paints the visible children of object whose area meets dirtyRect (object's own space), in child order:
/// each child's paint gets the dirty rectangle translated into the child's own space. An empty dirty
/// rectangle paints nothing.
void rjPaintChildren(RJPaintConfig* config, RJObject* object, RJRect dirtyRect);

/// Paints the source diagram of a use-case diagram through the use case (the base paint of
/// RJUseCaseDiagram): a copy of config whose map first applies the use case's conversion from source
/// diagram space to use-case space, clipped to dirtyRect (use-case space), then the source's paint with the
/// dirty rectangle converted into source space. Nothing without a source.
void rjPaintUseCaseSource(RJPaintConfig* config, RJUseCaseDiagram* diagram, RJRect dirtyRect);

/// One whole pass over object's tree: clips to dirtyRect (object's own space), records it as the pass's
/// dirty rectangle and calls object's paint. The config's transform must map object's own space.
void rjPaintObject(RJPaintConfig* config, RJObject* object, RJRect dirtyRect);

/// The paint of RJLabel: its text in its text property inside its content rectangle (clipped to it), then
/// its children.
void rjPaintLabel(RJPaintConfig* config, RJLabel* label, RJRect dirtyRect);

/// Renders what control shows into a PNG at path, as a window would: a raster of the control's size, the
/// active diagram painted with the control's zoom ratio z and diagram origin o (diagram point d at pixel
/// z (d + o)) and the control in the configuration (so its use cases apply); then, above it and in the same
/// space, the global event diagrams registered on it and, when it is a use-case diagram, those registered on
/// its source (each overlay's own paint decides what it shows for the control). False without a control, an
/// active diagram or a path, for an empty or too large control, or when the file cannot be written (then no
/// file is left).
bool rjRenderControlToPNG(RJControl* control, const std::string& path);
