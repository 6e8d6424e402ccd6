#pragma once

// The diagram's modes and the codes of the new drawing objects, as the host passes them to
// YXDiagram::switchMode and receives them with the mode messages.

#include <cstdint>

/// The diagram's modes: the tool that decides what the next press on the canvas does. More than one may
/// be active at a time (the framework's mode set); none active is the framework's default mode.
enum YXDiagramMode : int32_t
{
    YXDiagramModeHand = 32,
    /// Held only while its key is held.
    YXDiagramModeTemporaryPan = 33,
    YXDiagramModePlaceModelObjects = 34,
    YXDiagramModeRelation = 35,
    YXDiagramModeLabel = 36,
    YXDiagramModeNote = 37,
    YXDiagramModeImage = 38,
    YXDiagramModeLayer = 39,
    YXDiagramModeTable = 40,
    YXDiagramModeView = 41,
    /// A procedure.
    YXDiagramModeFunctionA = 42,
    /// A function.
    YXDiagramModeFunctionB = 43,
    YXDiagramModeDimensionTable = 44,
    YXDiagramModeFactTable = 45,
    YXDiagramModeOutriggerTable = 46,
    YXDiagramModeHubTable = 47,
    YXDiagramModeLinkTable = 48,
    YXDiagramModeSatelliteTable = 49,
    YXDiagramModeBridgeTable = 50,
    YXDiagramModePointInTimeTable = 51,
    YXDiagramModeReferenceTable = 52,
};

/// The codes of the new drawing objects; each (but Relation) is also a mode.
enum YXNewObjectType : int32_t
{
    YXNewObjectTypeLine = 64,
    YXNewObjectTypeArrow = 65,
    YXNewObjectTypeCurve = 66,
    YXNewObjectTypeElbowConnector = 67,
    YXNewObjectTypeCurvedConnector = 68,
    /// A relation without ends, drawn by the relation mode; not a mode of its own.
    YXNewObjectTypeRelation = 69,
    YXNewObjectTypeRectangle = 70,
    YXNewObjectTypeEllipse = 71,
    YXNewObjectTypeDatabase = 72,
    YXNewObjectTypeCloud = 73,
    YXNewObjectTypeUser = 74,
    YXNewObjectTypeTrigger = 75,
    YXNewObjectTypeServer = 76,
    YXNewObjectTypeDesktop = 77,
    YXNewObjectTypeLaptop = 78,
    YXNewObjectTypeMobile = 79,
    YXNewObjectTypeMan = 80,
    YXNewObjectTypeWoman = 81,
};

/// Whether the mode makes or places objects: 34-52, 64-68 and 70-81 (not the two pan modes, not 69).
constexpr bool yxIsCreationMode(int mode)
{
    return (mode >= YXDiagramModePlaceModelObjects && mode <= YXDiagramModeReferenceTable) ||
           (mode >= YXNewObjectTypeLine && mode <= YXNewObjectTypeCurvedConnector) ||
           (mode >= YXNewObjectTypeRectangle && mode <= YXNewObjectTypeWoman);
}
