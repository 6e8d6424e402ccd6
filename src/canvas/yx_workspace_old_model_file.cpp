/*
 * Takes the default paper of a workspace from old model JSON. The stored paper name is looked up
 * in a fixed table of portrait sizes, and the match sets the default paper type and the drawable
 * size together. Without a paper entry, or with a name the table lacks, both members stay as they
 * were, and the result is still true.
 */
#include <libyx/canvas/yx_workspace.h>

#include <array>

#include <bh/bh_json.h>

#include <libyx/canvas/yx_canvas_enum_names.h>
#include <libyx/foundation/yx_enum_map.h>
#include <libyx/geometry/libyx_tools.h>

namespace
{
struct OldPaper
{
    const char* name;
    double width;  // portrait, centimetres
    double height;
    bool hasType;  // false: the paper has no type of its own ("Custom")
};

constexpr std::array<OldPaper, 12> kOldPapers = {{
    {"Letter", 21.6, 27.9, true}, {"A0", 84.1, 118.9, false}, {"A1", 59.4, 84.1, false},
    {"A2", 42.0, 59.4, false},    {"A3", 29.7, 42.0, true},   {"A4", 21.0, 29.7, true},
    {"A5", 14.8, 21.0, true},     {"B1", 70.7, 100.0, false}, {"B2", 50.0, 70.7, false},
    {"B3", 35.3, 50.0, true},     {"B4", 25.0, 35.3, true},   {"B5", 17.6, 25.0, true},
}};
} // namespace

bool YXWorkspace::loadOldModelFileFromJson(IBLJsonValue* value)
{
    const IBLJsonValue* paper = value ? value->findMember("paper") : nullptr;
    if (!paper)
        return true;
    const std::string name = paper->getString("name", std::string());
    // The stored files spell the key so.
    const bool portrait = paper->getBool("isPortriat", true);
    for (const OldPaper& old : kOldPapers)
    {
        if (name != old.name)
            continue;
        std::string typeName = old.hasType ? old.name : "Custom";
        RJSize size = yxObtainPaperDrawableSize(old.width, old.height);
        if (!portrait)
        {
            typeName += "_Landscape";
            // The table is portrait, so landscape swaps the converted size: a result of 500 by 700
            // becomes 700 by 500.
            size = RJSize(size.height, size.width);
        }
        // Custom stands whenever the lookup writes no other value.
        YXDiagramPaperType type = YXDiagramPaperType::Custom;
        yxObtainEnumValue(typeName, type);
        m_defaultPaperType = type;
        m_defaultPaperSize = size;
        break;
    }
    return true;
}
