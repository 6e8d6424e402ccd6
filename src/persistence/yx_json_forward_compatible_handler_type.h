#pragma once

// The kinds of save and load handlers of the forward-compatible files, each with the type identifier
// under which its records travel.
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <cstdint>
#include <string>

/// The kinds of the save and load handlers, each named by the type identifier under which its records
/// travel. The shape kinds follow their own order, not that of YXDiagramObjectType.
enum class YXJsonForwardCompatibleHandlerType : int32_t
{
    Unknown = 0,
    Workspace = 1,
    Diagram = 2,
    ModelObjectTable = 3,
    ModelObjectView = 4,
    ModelObjectFunction = 5,
    ShapeLine = 6,
    ShapeArrow = 7,
    ShapeCurve = 8,
    ShapeConnector = 9,
    ShapeRelation = 10,
    ShapeViewRelation = 11,
    ShapeUser = 12,
    ShapeCloud = 13,
    ShapeServer = 14,
    ShapeMobile = 15,
    ShapeLaptop = 16,
    ShapeTrigger = 17,
    ShapeEllipse = 18,
    ShapeDesktop = 19,
    ShapeDatabase = 20,
    ShapeRectangle = 21,
    Layer = 22,
    Group = 23,
    Image = 24,
    Label = 25,
    Note = 26,
};

/// The handler type of a type identifier (exact, case-sensitive); Unknown (0) for any other string.
/// The table is built once, on first use, safely from any thread.
YX_EXPORT YXJsonForwardCompatibleHandlerType yxObtainJsonForwardCompatibleHandlerType(const std::string& typeID);
/// The type identifier of a handler type 1-26; "" for any other value.
YX_EXPORT std::string yxObtainJsonForwardCompatibleTypeID(YXJsonForwardCompatibleHandlerType type);
