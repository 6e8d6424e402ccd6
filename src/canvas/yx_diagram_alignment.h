#pragma once

// The alignments and distribution axes that the right-click menu offers, as ready functions for
// YXDiagram::alignSelectedObjects and YXDiagram::distributeSelectedObjects, each with its menu title.
// Rectangles are in diagram coordinates; every halving truncates toward zero.

#include <array>
#include <functional>

#include <libyx/yx_export.h>
#include <rj/rj_types.h>

/// One item of the "Alignment" submenu: the new origin of an object's rectangle `o` given the union `u`
/// of the rectangles that take part.
struct YXAlignmentItem
{
    const char* title;
    RJPoint (*origin)(RJRect o, RJRect u);
};

/// One item of the "Distribute" submenu: the axis as the coordinate of an origin, the extent of a size
/// and an origin with its coordinate replaced.
struct YXDistributionItem
{
    const char* title;
    int (*coordinate)(RJPoint origin);
    int (*extent)(RJSize size);
    RJPoint (*replace)(RJPoint origin, int value);
};

/// "Align Left", "Align Center", "Align Right", "Align Top", "Align Middle", "Align Bottom", in this order.
YX_EXPORT const std::array<YXAlignmentItem, 6>& yxObtainAlignmentItems();
/// "Horizontal", "Vertical", in this order.
YX_EXPORT const std::array<YXDistributionItem, 2>& yxObtainDistributionItems();
