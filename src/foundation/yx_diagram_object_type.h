#pragma once

// The kinds of diagram objects and the diagram's creation modes: the numbers the host sees through the
// C interface and the callback messages.

#include <cstdint>

#include <libyx/foundation/yx_enum_names.h>

/// The kind of a diagram object; fixed at construction. The unknown-object placeholder is Unknown.
enum class YXDiagramObjectType : int32_t
{
    Unknown = 0,
    Table = 1,
    View = 2,
    Function = 3,
    Label = 4,
    Note = 5,
    Image = 6,
    Line = 7,
    Arrow = 8,
    Curve = 9,
    Connector = 10,
    Relation = 11,
    ViewRelation = 12,
    Rectangle = 13,
    Ellipse = 14,
    User = 15,
    Database = 16,
    Cloud = 17,
    Trigger = 18,
    Server = 19,
    Desktop = 20,
    Laptop = 21,
    Mobile = 22,
    Layer = 23,
    Group = 24,
};

template <> struct YXEnumNames<YXDiagramObjectType>
{
    static constexpr const char* list =
        "Unknown, Table, View, Function, Label, Note, Image, Line, Arrow, Curve, Connector, Relation, "
        "ViewRelation, Rectangle, Ellipse, User, Database, Cloud, Trigger, Server, Desktop, Laptop, Mobile, "
        "Layer, Group";
};

/// The context-menu actions an object can support. The menu offers an item when the selected objects
/// support its action; the title of each item is given beside it. There is no name list.
enum class YXDiagramObjectAction : int32_t
{
    Cut = 0,                        ///< "Cut"
    Copy = 1,                       ///< "Copy"
    Paste = 2,                      ///< "Paste"
    DeleteFromDiagram = 3,          ///< "Delete from Diagram"
    BringToFront = 4,               ///< "Bring to Front"
    SendToBack = 5,                 ///< "Send to Back"
    AddToLayer = 6,                 ///< "Add to Layer"
    RemoveFromLayer = 7,            ///< "Remove from Layer"
    DeleteFromDiagramAndModel = 8,  ///< "Delete from Diagram and Model"
    Rename = 9,                     ///< "Rename"; also tested by the diagram's key handling
    Alignment = 10,                 ///< "Alignment" (two or more selected objects)
    Distribute = 11,                ///< "Distribute" (three or more selected objects)
    Color = 12,                     ///< "Color"
    SizeToFit = 13,                 ///< "Size to Fit"
    SelectAllConnectedObjects = 14, ///< "Select All Connected Objects"
    SelectAllLabels = 15,           ///< "Select All Labels"
    SelectAllNotes = 16,            ///< "Select All Notes"
    SelectAllImages = 17,           ///< "Select All Images"
    SelectAllShapes = 18,           ///< "Select All Shapes"
    SelectAllLayers = 19,           ///< "Select All Layers"
    SelectAllFunctions = 20,        ///< "Select All Functions"
    SelectAllTables = 21,           ///< "Select All Tables"
    SelectAllHubs = 22,             ///< "Select All Hubs"
    SelectAllLinks = 23,            ///< "Select All Links"
    SelectAllSatellites = 24,       ///< "Select All Satellites"
    SelectAllBridges = 25,          ///< "Select All Bridges"
    SelectAllPointInTime = 26,      ///< "Select All Point In Time"
    SelectAllReferences = 27,       ///< "Select All References"
    SelectAllDimensions = 28,       ///< "Select All Dimensions"
    SelectAllFacts = 29,            ///< "Select All Facts"
    SelectAllOutriggers = 30,       ///< "Select All Outriggers"
    SelectAllViews = 31,            ///< "Select All Views"
    SelectAllRelations = 32,        ///< "Select All Relations"
    SelectAllViewRelations = 33,    ///< "Select All View Relations"
    DesignModelObject = 34,         ///< the design item of one selected model object (title from the model)
    AddRelatedObjects = 35,         ///< "Add Related Objects"
    EditTableFields = 36,   ///< the table field items (add, insert, delete, primary key, rename field)
    SaveAsImage = 37,       ///< "Save as Image"
    RerouteConnectors = 38, ///< "Reroute Connectors"
    Group = 39,             ///< titled by the localisation key "rsVerbGroup" (two or more objects)
    Ungroup = 40,           ///< "Ungroup"
    Lock = 41,              ///< "Lock"
    Unlock = 42,            ///< "Unlock"
};
