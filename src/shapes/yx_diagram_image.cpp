#include <libyx/shapes/yx_diagram_image.h>

#include <rj/rj_localize.h>

YXDiagramImage::YXDiagramImage() : YXDiagramObject(YXDiagramObjectType::Image) {}

YXDiagramImage::~YXDiagramImage() = default;

std::string YXDiagramImage::customSerializeTypeID()
{
    return "YXDiagramImage";
}

std::string YXDiagramImage::obtainDisplayTypeName()
{
    return rjLocalizeString("Image");
}

std::set<void*> YXDiagramImage::obtainSubjectsToSaveForRemove()
{
    void* workspace = obtainSaveLoadResourceSubject();
    if (!workspace)
        return {};
    return {workspace};
}

void YXDiagramImage::obtainUsingImageFileNames(std::set<std::string>& names,
                                               const std::function<bool(IBKJsonForwardCompatible*)>& filter)
{
    if (m_hashImageName.empty())
        return;
    if (!filter || filter(this))
        names.insert(m_hashImageName);
}
