/*
 * Answers questions about paper types: a fixed table gives centimetres, and a temporary RJPaper
 * turns centimetres into a drawable size. The lookup of a drawable size by type chains the two and
 * passes a failed table lookup on as false.
 */
#include <libyx/geometry/libyx_tools.h>

#include <rj/rj_paper.h>

#include <map>

namespace
{
// Landscape forms as the page is laid; the portrait forms are the same sheets turned.
const std::map<YXDiagramPaperType, RJDoubleSize>& paperSizesInCM()
{
    // Built on the first call and kept until the program ends, so a reference to it can be
    // returned.
    static const std::map<YXDiagramPaperType, RJDoubleSize> sizes = {
        {YXDiagramPaperType::A5_Landscape, {21.0, 14.8}},
        {YXDiagramPaperType::A4_Landscape, {29.7, 21.0}},
        {YXDiagramPaperType::A3_Landscape, {42.0, 29.7}},
        {YXDiagramPaperType::B5_Landscape, {25.0, 17.6}},
        {YXDiagramPaperType::B4_Landscape, {35.3, 25.0}},
        {YXDiagramPaperType::B3_Landscape, {50.0, 35.3}},
        {YXDiagramPaperType::Letter_Landscape, {27.9, 21.6}},
        {YXDiagramPaperType::A5, {14.8, 21.0}},
        {YXDiagramPaperType::A4, {21.0, 29.7}},
        {YXDiagramPaperType::A3, {29.7, 42.0}},
        {YXDiagramPaperType::B5, {17.6, 25.0}},
        {YXDiagramPaperType::B4, {25.0, 35.3}},
        {YXDiagramPaperType::B3, {35.3, 50.0}},
        {YXDiagramPaperType::Letter, {21.6, 27.9}},
    };
    return sizes;
}
} // namespace

bool yxObtainPaperSizeInCM(YXDiagramPaperType type, RJDoubleSize& size)
{
    const auto& sizes = paperSizesInCM();
    auto found = sizes.find(type);
    if (found == sizes.end())
        return false;
    size = found->second;
    return true;
}

RJSize yxObtainPaperDrawableSize(double width, double height)
{
    RJPaper paper;
    paper.setSizeInCM(width, height);
    return paper.getDrawableSize();
}

// The pointer is written without a null check once the type is found, so it must be valid for
// every type in the table.
bool yxObtainPaperDrawableSizeByType(YXDiagramPaperType type, RJSize* size)
{
    RJDoubleSize sizeInCM;
    if (!yxObtainPaperSizeInCM(type, sizeInCM))
        return false;
    *size = yxObtainPaperDrawableSize(sizeInCM.width, sizeInCM.height);
    return true;
}

bool yxIsLandscapePaperType(YXDiagramPaperType type)
{
    // Compares the number alone, without the table, so it relies on the landscape types keeping
    // the values 0 to 6.
    return static_cast<int32_t>(type) < 7;
}
