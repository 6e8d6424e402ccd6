#pragma once

// The editable properties of diagrams and diagram objects, as property snapshots and the property
// functions name them.

#include <libyx/foundation/yx_enum_names.h>

/// The editable properties of diagrams and diagram objects. The value is the position of the name in
/// the name list below, which is also how property snapshots name them ("key").
enum class YXProperty : int
{
    Unknown = 0,
    // diagram settings
    DiagramNotation = 1,
    DiagramPaperType = 2,
    DiagramPaperWidth = 3,
    DiagramPaperHeight = 4,
    DiagramPagesWidth = 5,
    DiagramPagesHeight = 6,
    DiagramDatabaseObjectFontName = 7,
    DiagramDatabaseObjectFontSize = 8,
    DiagramBlackAndWhite = 9,
    DiagramShowDatabaseObjectComments = 10,
    DiagramShowTableFieldComments = 11,
    DiagramShowTableFieldNotNull = 12,
    DiagramShowTableIcons = 13,
    DiagramShowDatabaseNames = 14,
    DiagramShowTableSubfields = 15,
    // common object properties
    ObjectName = 16,
    ObjectShowName = 17,
    ObjectPositionX = 18,
    ObjectPositionY = 19,
    ObjectSizeWidth = 20,
    ObjectSizeHeight = 21,
    ObjectFitSize = 22,
    ObjectRect = 23,
    ObjectFontName = 24,
    ObjectFontSize = 25,
    ObjectFontColor = 26,
    ObjectFontBold = 27,
    ObjectFontItalic = 28,
    ObjectColor = 29,
    ObjectOpacity = 30,
    ObjectBorderColor = 31,
    ObjectBorderWidth = 32,
    ObjectBold = 33,
    ObjectGroup = 34,
    ObjectLock = 35,
    ObjectInProportions = 36,
    ObjectURL = 37,
    // shapes
    ShapeNamePosition = 38,
    ShapeMobileStyle = 39,
    ShapeServerStyle = 40,
    ShapeUserStyle = 41,
    // label
    LabelText = 42,
    // note
    NoteText = 43,
    // image
    ImageBrowse = 44,
    ImageOpacity = 45,
    ImageOriginalSize = 46,
    // layer
    LayerTitlePosition = 47,
    // lines
    LineNamePosition = 48,
    LineLineWidth = 49,
    LineBeginOffset = 50,
    LineEndOffset = 51,
    LineCapStyle = 52,
    LineDashStyle = 53,
    LineJoinStyle = 54,
    LineAsConnector = 55,
    // arrows
    ArrowBeginStyle = 56,
    ArrowEndStyle = 57,
    // curves
    CurveType = 58,
    // connectors
    ConnectorType = 59,
    ConnectorVertexMode = 60,
    // relations
    RelationReferencingModelObject = 61,
    RelationReferencingCardinality = 62,
    RelationReferencedModelObject = 63,
    RelationReferencedCardinality = 64,
    RelationVisibility = 65,
    // model tables
    ModelTableDimensionalRole = 66,
    ModelTableDataVaultComponent = 67,
    // model boxes
    ModelObjectDisplayMode = 68,
    // integer debug properties of the diagram; their decimal digits switch debugging aids on
    DebugProperty1 = 69,
    DebugProperty2 = 70,
    DebugProperty3 = 71,
    DebugProperty4 = 72,
    DebugProperty5 = 73,
};

/// The value kind of a property, as `YXPropertyUndoObject::obtainPropertyType` reports it. It selects
/// the typed hook used to read, write, compare and snapshot the value.
enum class YXPropertyType : int
{
    None = 0,
    String = 1,
    Int = 2,
    Bool = 3,
    Color = 4,
    Rect = 5,
    Size = 6,
};

template <> struct YXEnumNames<YXProperty>
{
    static constexpr const char* list =
        "Unknown, DiagramNotation, DiagramPaperType, DiagramPaperWidth, DiagramPaperHeight, "
        "DiagramPagesWidth, DiagramPagesHeight, DiagramDatabaseObjectFontName, "
        "DiagramDatabaseObjectFontSize, DiagramBlackAndWhite, DiagramShowDatabaseObjectComments, "
        "DiagramShowTableFieldComments, DiagramShowTableFieldNotNull, DiagramShowTableIcons, "
        "DiagramShowDatabaseNames, DiagramShowTableSubfields, ObjectName, ObjectShowName, "
        "ObjectPositionX, ObjectPositionY, ObjectSizeWidth, ObjectSizeHeight, ObjectFitSize, "
        "ObjectRect, ObjectFontName, ObjectFontSize, ObjectFontColor, ObjectFontBold, ObjectFontItalic, "
        "ObjectColor, ObjectOpacity, ObjectBorderColor, ObjectBorderWidth, ObjectBold, ObjectGroup, "
        "ObjectLock, ObjectInProportions, ObjectURL, ShapeNamePosition, ShapeMobileStyle, "
        "ShapeServerStyle, ShapeUserStyle, LabelText, NoteText, ImageBrowse, ImageOpacity, "
        "ImageOriginalSize, LayerTitlePosition, LineNamePosition, LineLineWidth, LineBeginOffset, "
        "LineEndOffset, LineCapStyle, LineDashStyle, LineJoinStyle, LineAsConnector, ArrowBeginStyle, "
        "ArrowEndStyle, CurveType, ConnectorType, ConnectorVertexMode, RelationReferencingModelObject, "
        "RelationReferencingCardinality, RelationReferencedModelObject, RelationReferencedCardinality, "
        "RelationVisibility, ModelTableDimensionalRole, ModelTableDataVaultComponent, "
        "ModelObjectDisplayMode, DebugProperty1, DebugProperty2, DebugProperty3, DebugProperty4, "
        "DebugProperty5";
};
