#pragma once

// Private to the simple layout's source files: the terms its stages share (enclosing layer and group,
// a line's begin and end objects, an object's connection).

#include <set>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/layout/yx_auto_layout.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

namespace yx_simple_layout
{
inline YXDiagramLayer* layerOf(YXDiagramObject* object)
{
    return yxObtainParentOfType<YXDiagramLayer>(object);
}

inline YXDiagramGroup* groupOf(YXDiagramObject* object)
{
    return yxObtainParentOfType<YXDiagramGroup>(object);
}

inline YXDiagramLine* asLine(YXDiagramObject* object)
{
    return dynamic_cast<YXDiagramLine*>(object);
}

inline YXDiagramObject* beginOf(YXDiagramLine* line)
{
    return line->obtainConnectedObject(0);
}

inline YXDiagramObject* endOf(YXDiagramLine* line)
{
    return line->obtainConnectedObject(line->obtainConnectorLastIndex());
}

inline bool isAttachedAtBothEnds(YXDiagramObject* object)
{
    YXDiagramLine* line = asLine(object);
    return line && beginOf(line) && endOf(line);
}

/// The objects an object is joined to, and the object itself, in ascending pointer order: for a line
/// the objects at its ends (an object in a group stands as the group when the line lies outside every
/// group); for any other object its lines (a group: its members' lines from outside the group).
inline std::set<YXDiagramObject*> connectionPlus(YXDiagramObject* object)
{
    std::set<YXDiagramObject*> connection;
    object->obtainAllObjectsWithTargetGroupInConnection(nullptr, connection);
    connection.insert(object);
    return connection;
}

inline bool isEmptyConnection(YXDiagramObject* object)
{
    std::set<YXDiagramObject*> connection;
    object->obtainAllObjectsWithTargetGroupInConnection(nullptr, connection);
    return connection.empty();
}
} // namespace yx_simple_layout
