#include <libyx/persistence/yx_json_forward_compatible_schema.h>

#include <bh/bh_json.h>

namespace
{
// Written readably here and kept compact: the texts travel into every save and load.
std::string compact(const char* text)
{
    return BLJson(text).toString();
}

const char kMetaBlock[] = R"({"_META_": true, "_VERSION_": "", "ObjectVersion": "", "ObjectName": "",
    "ObjectTypeID": "", "ObjectTypeDisplayName": "", "ResourceUUIDs": [""], "ChildObjectUUIDs": [""]})";
} // namespace

const std::string& yxObtainJsonForwardCompatibleMetaBlock()
{
    static const std::string text = compact(kMetaBlock);
    return text;
}

const std::string& yxObtainJsonForwardCompatibleSharedTemplates()
{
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
    static const std::string text = compact(R"([{"_VERSION_": "17.0.0000", "_INTERNAL_": {
        "_TEMPLATE_DEFINITION_": {"_REUSE_TEMPLATE_YXDiagramObject": {"Name": "", "Rect": "_REUSE_TEMPLATE_RJRect",
            "InProportions": true, "IsLocked": true, "RefUUID": ""}}}}])");
    return text;
}

const std::string& yxObtainDiagramJsonSchema()
{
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
    static const std::vector<std::string> schemas = {yxObtainJsonForwardCompatibleSharedTemplates(),
                                                     yxObtainJsonForwardCompatibleObjectReferenceTemplate()};
    return schemas;
}

const std::string& yxObtainWorkspaceJsonSchema()
{
    static const std::string text = compact((std::string("[") + kMetaBlock + R"(,
        {"_VERSION_": "17.0.0000", "DiagramDefaultPaperType": "_REUSE_TYPE_DiagramPaperType",
         "DiagramDefaultPaperSize": "_REUSE_TEMPLATE_RJSize", "ImageFileNames": [""], "_RESOURCES_": {},
         "_INTERNAL_": {"_TYPE_DEFINITION_": {}}}])")
                                                .c_str());
    return text;
}

const std::vector<std::string>& yxObtainWorkspaceReusableJsonSchemas()
{
    static const std::vector<std::string> schemas = {yxObtainJsonForwardCompatibleSharedTemplates()};
    return schemas;
}
