/*
 * Holds the JSON schema texts of the record kinds and the reusable templates they name. A record's
 * schema is an array that begins with the meta block, followed by one block per version. Names
 * starting with _REUSE_ stand for definitions kept outside the record's schema, names starting
 * with _TYPE_ for definitions inside the same block. The texts are put together on the first call,
 * kept in function-local statics and returned by reference, so later calls parse nothing.
 */
#include <libyx/persistence/yx_json_forward_compatible_schema.h>

#include <bh/bh_json.h>

namespace
{
// Written readably here and kept compact: the texts travel into every save and load.
std::string compact(const char* text)
{
    // Parsing and printing again drops the line breaks and indentation, so the raw strings below
    // may be laid out freely.
    return BLJson(text).toString();
}

// Kept as raw text, since the schemas paste it after their opening bracket and compact the whole
// afterwards. It has to stay one complete object without a trailing comma: the text that follows
// it brings the comma.
const char kMetaBlock[] = R"({"_META_": true, "_VERSION_": "", "ObjectVersion": "", "ObjectName": "",
    "ObjectTypeID": "", "ObjectTypeDisplayName": "", "ResourceUUIDs": [""], "ChildObjectUUIDs": [""]})";
} // namespace

const std::string& yxObtainJsonForwardCompatibleMetaBlock()
{
    // A static inside the function is initialised once even when threads meet here, and in time
    // for other statics whose initialisers call the function. The getters below rely on the same.
    static const std::string text = compact(kMetaBlock);
    return text;
}

const std::string& yxObtainJsonForwardCompatibleSharedTemplates()
{
    // RJPosition and YXPosition are separate lists: Top is only in the first and TopLeft only in
    // the second, so a shape's name position and a layer's title position do not take the same
    // values. YXThemeColor is RJColor plus UsingThemeColor.
    static const std::string text = compact(R"([{"_VERSION_": "17.0.0000", "_INTERNAL_": {
        "_TYPE_DEFINITION_": {
            "_REUSE_TYPE_RJPosition": ["Top", "Bottom", "Left", "Right", "Center", "TopRight", "BottomRight"],
            "_REUSE_TYPE_RJTextAlign": ["Left", "Center", "Right"],
            "_REUSE_TYPE_YXPosition": ["TopLeft", "TopCenter", "TopRight", "BottomLeft", "BottomCenter",
                                       "BottomRight"],
            "_REUSE_TYPE_DiagramPaperType": ["A5_Landscape", "A4_Landscape", "A3_Landscape", "B5_Landscape",
                                             "B4_Landscape", "B3_Landscape", "Letter_Landscape", "A5", "A4", "A3",
                                             "B5", "B4", "B3", "Letter", "Custom"]},
        "_TEMPLATE_DEFINITION_": {
            "_REUSE_TEMPLATE_RJColor": {"R": 0, "G": 0, "B": 0, "A": "_REUSE_TEMPLATE_Double"},
            "_REUSE_TEMPLATE_RJPoint": {"X": 0, "Y": 0},
            "_REUSE_TEMPLATE_RJSize": {"Width": 0, "Height": 0},
            "_REUSE_TEMPLATE_RJRect": {"X": 0, "Y": 0, "Width": 0, "Height": 0},
            "_REUSE_TEMPLATE_RJPadding": {"Left": 0, "Right": 0, "Top": 0, "Bottom": 0},
            "_REUSE_TEMPLATE_YXThemeColor": {"R": 0, "G": 0, "B": 0, "A": "_REUSE_TEMPLATE_Double",
                                             "UsingThemeColor": true}}}}])");
    return text;
}

const std::string& yxObtainJsonForwardCompatibleObjectReferenceTemplate()
{
    // Names _REUSE_TEMPLATE_RJRect, which the shared templates define, so this text depends on
    // them. Diagrams, layers and groups describe their DiagramObjects entries by it.
    static const std::string text = compact(R"([{"_VERSION_": "17.0.0000", "_INTERNAL_": {
        "_TEMPLATE_DEFINITION_": {"_REUSE_TEMPLATE_YXDiagramObject": {"Name": "", "Rect": "_REUSE_TEMPLATE_RJRect",
            "InProportions": true, "IsLocked": true, "RefUUID": ""}}}}])");
    return text;
}

const std::string& yxObtainDiagramJsonSchema()
{
    // The 17.0.0001 block lists only the two properties it adds and does not restate the earlier
    // ones. The notation names are defined inside the block that uses them, while paper type and
    // sizes come from the shared templates.
    static const std::string text = compact((std::string("[") + kMetaBlock + R"(,
        {"_VERSION_": "17.0.0000", "Notation": "_TYPE_DiagramNotation", "PaperType": "_REUSE_TYPE_DiagramPaperType",
         "PaperSize": "_REUSE_TEMPLATE_RJSize", "PagesSize": "_REUSE_TEMPLATE_RJSize", "BlackAndWhite": true,
         "DatabaseObjectFontName": "", "DatabaseObjectFontSize": 0, "ShowDatabaseObjectComments": true,
         "ShowTableFieldComments": true, "ShowDatabaseName": true,
         "DiagramObjects": ["_REUSE_TEMPLATE_YXDiagramObject"],
         "_INTERNAL_": {"_TYPE_DEFINITION_": {
             "_TYPE_DiagramNotation": ["Default", "Simple", "IDEF1X", "UML", "CrowsFoot", "Classic"]}}},
        {"_VERSION_": "17.0.0001", "ShowTableFieldNotNull": true, "ShowTableSubfields": true}])")
                                                .c_str());
    return text;
}

const std::vector<std::string>& yxObtainDiagramReusableJsonSchemas()
{
    // The getters build their texts first if needed, and the list holds copies. The shared
    // templates stand ahead of the reference template, which names one of them.
    static const std::vector<std::string> schemas = {yxObtainJsonForwardCompatibleSharedTemplates(),
                                                     yxObtainJsonForwardCompatibleObjectReferenceTemplate()};
    return schemas;
}

const std::string& yxObtainWorkspaceJsonSchema()
{
    // The paper properties name shared definitions and there are no member references, so the list
    // of shared templates is enough for this schema.
    static const std::string text = compact((std::string("[") + kMetaBlock + R"(,
        {"_VERSION_": "17.0.0000", "DiagramDefaultPaperType": "_REUSE_TYPE_DiagramPaperType",
         "DiagramDefaultPaperSize": "_REUSE_TEMPLATE_RJSize", "ImageFileNames": [""], "_RESOURCES_": {},
         "_INTERNAL_": {"_TYPE_DEFINITION_": {}}}])")
                                                .c_str());
    return text;
}

const std::vector<std::string>& yxObtainWorkspaceReusableJsonSchemas()
{
    return yxObtainSharedReusableJsonSchemas();
}

const std::vector<std::string>& yxObtainSharedReusableJsonSchemas()
{
    static const std::vector<std::string> schemas = {yxObtainJsonForwardCompatibleSharedTemplates()};
    return schemas;
}

const std::string& yxObtainModelObjectJsonSchema()
{
    // Unlike the diagram's, this 17.0.0001 block restates the whole property set: ThemeColor takes
    // the place of Color, and RefUUID, DisplayMode and IsBold are repeated. Each block also
    // defines the display mode names for itself, so the two lists must be changed together to stay
    // alike.
    static const std::string text = compact((std::string("[") + kMetaBlock + R"(,
        {"_VERSION_": "17.0.0000", "RefUUID": "", "DisplayMode": "_TYPE_DiagramModelObjectDisplayMode",
         "Color": "_REUSE_TEMPLATE_RJColor", "IsBold": true,
         "_INTERNAL_": {"_TYPE_DEFINITION_": {"_TYPE_DiagramModelObjectDisplayMode": ["Auto", "Standard", "Compact"]}}},
        {"_VERSION_": "17.0.0001", "RefUUID": "", "DisplayMode": "_TYPE_DiagramModelObjectDisplayMode",
         "ThemeColor": "_REUSE_TEMPLATE_YXThemeColor", "IsBold": true,
         "_INTERNAL_": {"_TYPE_DEFINITION_": {"_TYPE_DiagramModelObjectDisplayMode": ["Auto", "Standard", "Compact"]}}}])")
                                                .c_str());
    return text;
}

namespace
{
// One group's reusable template: its enum types and its own template under its name.
std::string groupTemplate(const char* types, const char* templates)
{
    // Both arguments are pasted in as complete JSON objects, so a group without enum types passes
    // {}; an empty string would leave a name without a value. For the curve, the types are {} and
    // the templates hold YXCurveCommon with its CurveType; the last three characters then close
    // _INTERNAL_, the block and the array.
    return compact((std::string(R"([{"_VERSION_": "17.0.0000", "_INTERNAL_": {"_TYPE_DEFINITION_": )") + types +
                    R"(, "_TEMPLATE_DEFINITION_": )" + templates + "}}]")
                       .c_str());
}
} // namespace

const std::string& yxObtainShapeJsonSchema()
{
    // Seven property groups, only named here; their contents are the groupTemplate texts in
    // yxObtainShapeReusableJsonSchemas. A new property goes into its group there, a new group
    // needs an entry in both places.
    static const std::string text = compact((std::string("[") + kMetaBlock + R"(,
        {"_VERSION_": "17.0.0000", "ShapeCommon": "_REUSE_TEMPLATE_YXShapeCommon",
         "LineCommon": "_REUSE_TEMPLATE_YXLineCommon", "ArrowCommon": "_REUSE_TEMPLATE_YXArrowCommon",
         "CurveCommon": "_REUSE_TEMPLATE_YXCurveCommon",
         "ConnectorCommon": "_REUSE_TEMPLATE_YXConnectorCommon", "RelationCommon": "_REUSE_TEMPLATE_YXRelationCommon",
         "ViewRelationCommon": "_REUSE_TEMPLATE_YXViewRelationCommon",
         "_INTERNAL_": {"_TYPE_DEFINITION_": {}, "_TEMPLATE_DEFINITION_": {}}}])")
                                                .c_str());
    return text;
}

const std::vector<std::string>& yxObtainShapeReusableJsonSchemas()
{
    // Definitions stand ahead of their use: the shared templates, the seven groups, then the shape
    // schema that names the groups. ConnectInfo sits in the same text as YXLineCommon, which uses
    // it. Unlike the other lists, this one ends with a full record schema, meta block included.
    static const std::vector<std::string> schemas = {
        yxObtainJsonForwardCompatibleSharedTemplates(),
        groupTemplate(R"({"_REUSE_TYPE_ShapeStyle": ["Version1", "Version2", "Version3"]})",
                      R"({"_REUSE_TEMPLATE_YXShapeCommon": {"Style": "_REUSE_TYPE_ShapeStyle", "ShowName": true,
                          "FontName": "", "FontSize": 0, "FontColor": "_REUSE_TEMPLATE_YXThemeColor",
                          "FontIsBold": true, "FontIsItalic": true, "NamePosition": "_REUSE_TYPE_RJPosition",
                          "Color": "_REUSE_TEMPLATE_RJColor", "BorderColor": "_REUSE_TEMPLATE_YXThemeColor",
                          "ShowBorder": true, "LineWidth": 0}})"),
        groupTemplate(R"({"_REUSE_TYPE_LineCapStyle": ["Butt", "Round", "Square"],
                          "_REUSE_TYPE_LineDashStyle": ["None", "Dot", "Dash"],
                          "_REUSE_TYPE_LineJoinStyle": ["Miter", "Round", "Bevel"],
                          "_REUSE_TYPE_LineNamePosition": ["Begin", "Center", "End"]})",
                      R"({"_REUSE_TEMPLATE_ConnectInfo": {"Index": 0, "RefUUID": ""},
                          "_REUSE_TEMPLATE_YXLineCommon": {"Vertices": ["_REUSE_TEMPLATE_RJPoint"],
                          "Color": "_REUSE_TEMPLATE_YXThemeColor", "LineWidth": 0, "BeginOffset": 0, "EndOffset": 0,
                          "CapStyle": "_REUSE_TYPE_LineCapStyle", "DashStyle": "_REUSE_TYPE_LineDashStyle",
                          "JoinStyle": "_REUSE_TYPE_LineJoinStyle", "AsConnector": true, "ShowName": true,
                          "NamePosition": "_REUSE_TYPE_LineNamePosition",
                          "ConnectInfos": ["_REUSE_TEMPLATE_ConnectInfo"]}})"),
        groupTemplate(R"({"_REUSE_TYPE_ArrowStyle": ["None", "Normal", "Open", "Stealth", "Diamond", "Oval"]})",
                      R"({"_REUSE_TEMPLATE_YXArrowCommon": {"BeginStyle": "_REUSE_TYPE_ArrowStyle",
                          "EndStyle": "_REUSE_TYPE_ArrowStyle"}})"),
        groupTemplate("{}", R"({"_REUSE_TEMPLATE_YXCurveCommon": {"CurveType": 0}})"),
        groupTemplate(R"({"_REUSE_TYPE_ConnectorType": ["Elbow", "Curved"],
                          "_REUSE_TYPE_ConnectorVertexMode": ["AutoArrange", "FixControl"],
                          "_REUSE_TYPE_ConnectorStartAxis": ["Unknown", "Vertical", "Horizontal"]})",
                      R"({"_REUSE_TEMPLATE_YXConnectorCommon": {"Type": "_REUSE_TYPE_ConnectorType",
                          "VertexMode": "_REUSE_TYPE_ConnectorVertexMode", "StartAxis": "_REUSE_TYPE_ConnectorStartAxis"}})"),
        groupTemplate("{}", R"({"_REUSE_TEMPLATE_YXRelationCommon": {"OldVersion": false, "Visible": true, "RefUUID": ""}})"),
        groupTemplate("{}", R"({"_REUSE_TEMPLATE_YXViewRelationCommon": {"OldVersion": false, "Visible": true}})"),
        yxObtainShapeJsonSchema()};
    return schemas;
}

const std::string& yxObtainImageJsonSchema()
{
    static const std::string text = compact((std::string("[") + kMetaBlock + R"(,
        {"_VERSION_": "17.0.0000", "ImageFileName": "", "Opacity": "_REUSE_TEMPLATE_Double", "URL": ""}])")
                                                .c_str());
    return text;
}

const std::string& yxObtainNoteJsonSchema()
{
    // Both colours are RJColor, so a note has no place for the UsingThemeColor flag that a label's
    // font colour carries.
    static const std::string text = compact((std::string("[") + kMetaBlock + R"(,
        {"_VERSION_": "17.0.0000", "Text": "", "FontSize": 0, "FontName": "", "FontColor": "_REUSE_TEMPLATE_RJColor",
         "FontIsBold": true, "FontIsItalic": true, "Color": "_REUSE_TEMPLATE_RJColor"}])")
                                                .c_str());
    return text;
}

const std::string& yxObtainLabelJsonSchema()
{
    static const std::string text = compact((std::string("[") + kMetaBlock + R"(,
        {"_VERSION_": "17.0.0000", "Text": "", "URL": "", "FontSize": 0, "FontName": "",
         "FontColor": "_REUSE_TEMPLATE_YXThemeColor", "FontIsBold": true, "FontIsItalic": true}])")
                                                .c_str());
    return text;
}

const std::string& yxObtainLayerJsonSchema()
{
    // Needs the reference template for its members besides the shared ones for its colours and
    // title position; yxObtainDiagramReusableJsonSchemas lists these two texts.
    static const std::string text = compact((std::string("[") + kMetaBlock + R"(,
        {"_VERSION_": "17.0.0000", "Color": "_REUSE_TEMPLATE_RJColor", "FontSize": 0, "FontName": "",
         "FontColor": "_REUSE_TEMPLATE_RJColor", "TitlePosition": "_REUSE_TYPE_YXPosition",
         "DiagramObjects": ["_REUSE_TEMPLATE_YXDiagramObject"]}])")
                                                .c_str());
    return text;
}

const std::string& yxObtainGroupJsonSchema()
{
    // Names no shared template directly, yet the reference template it uses names RJRect, so the
    // shared templates are needed all the same.
    static const std::string text = compact((std::string("[") + kMetaBlock + R"(,
        {"_VERSION_": "17.0.0000", "DiagramObjects": ["_REUSE_TEMPLATE_YXDiagramObject"]}])")
                                                .c_str());
    return text;
}
