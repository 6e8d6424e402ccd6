// Pictures on the canvas: the image's services, new images from files the host chose (the image mode,
// the C interface, a paste of picture files), sized to the picture within the diagram's limits and
// added as one step.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/adding/yx_diagram_adding_state.h>

#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/iyx_workspace_delegate.h>

#include <libyx/canvas/yx_diagram_paste_info.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_property_undo_object.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/foundation/yx_cached_cast.h>

#include <bh/bh_string.h>
#include <rj/rj_control.h>
#include <rj/rj_image.h>

#include <cmath>

namespace
{
constexpr int kCascadeStep = 20;

// The longer side follows the shorter one that the correction imposed: the height is derived from the
// width when the width was the limit, else the width from the height.
RJSize keepAspectRatio(RJSize natural, RJSize corrected)
{
    const int heightForWidth = natural.width == 0
                                   ? 0
                                   : static_cast<int>(std::floor(static_cast<double>(natural.height) /
                                                                 natural.width * corrected.width));
    const int widthForHeight = natural.height == 0
                                   ? 0
                                   : static_cast<int>(std::floor(static_cast<double>(natural.width) /
                                                                 natural.height * corrected.height));
    if (widthForHeight > corrected.width)
        corrected.height = heightForWidth;
    else if (heightForWidth > corrected.height)
        corrected.width = widthForHeight;
    return corrected;
}
} // namespace

void YXDiagram::setupImageCallbacks(YXDiagramObject* object)
{
    auto* image = yxCachedCast<YXDiagramImage>(object);
    if (!image)
        return;
    image->m_obtainImageFolderCallback = [this]()
    { return m_dataProvider ? m_dataProvider->obtainImageFolder() : std::string(); };
    image->m_loadImageCallback = [this](std::string source, std::string& path,
                                        std::string& hashName) -> RJImage*
    {
        YXWorkspace* workspace = getWorkspace();
        if (!workspace)
            return nullptr;
        if (IYXWorkspaceDelegate* delegate = workspace->getWorkspaceDelegate(); delegate && !source.empty())
            delegate->loadImage(source, path, hashName);
        return workspace->findHashImageMap(path);
    };
    // Without a delegate the record is taken as the file name itself; the image still opens only plain
    // names inside its folder.
    image->m_mapImagePathCallback = [this](std::string record)
    {
        YXWorkspace* workspace = getWorkspace();
        IYXWorkspaceDelegate* delegate = workspace ? workspace->getWorkspaceDelegate() : nullptr;
        return delegate ? delegate->mapImagePath(record) : record;
    };
    // An image that already names its picture (read from a snapshot or a file) shows it from now on.
    if (!image->m_hashImageName.empty())
        image->setupImage();
}

YXDiagramImage* YXDiagram::createImageFromPath(std::string path, bool autoName, RJPoint origin)
{
    auto* image = new YXDiagramImage();
    if (autoName)
    {
        image->setName(obtainAvailableDiagramObjectName(image));
    }
    else
    {
        std::string name;
        std::string extension;
        bhSplitFilename(path, name, extension);
        image->setName(name);
    }
    setupDiagramObject(image, false);
    image->setupImageFromRawPath(path);

    const RJSize natural = image->obtainOriginalSize();
    RJRect rect = adjustObjectRect(RJRect(origin, natural), nullptr, nullptr);
    const RJSize size = keepAspectRatio(natural, rect.getSize());
    rect.width = size.width;
    rect.height = size.height;
    image->setRect(rect);
    addDiagramObject(image, true, true);
    return image;
}

void YXDiagram::createDiagramImage(std::vector<const char*>* paths, RJPoint origin, RJControl* control,
                                   bool autoName)
{
    if (!paths)
        return;
    // The host's strings are copied at once: they need not outlive this call's first step.
    std::vector<std::string> sources;
    for (const char* path : *paths)
        if (path)
            sources.emplace_back(path);
    if (sources.empty())
        return;
    YXPropertyUndoObject::closeAllOpenMergedSteps();

    if (control)
    {
        const RJRect shown = control->controlSpaceToDiagramSpace(control->getDisplayRect());
        const RJSize size = RJImage(sources.front()).getSize();
        const RJPoint centre(shown.x + shown.width / 2, shown.y + shown.height / 2);
        origin =
            adjustObjectRect(RJRect(RJPoint(centre.x - size.width / 2, centre.y - size.height / 2), size),
                             nullptr, nullptr)
                .getOrigin();
    }

    std::vector<YXDiagramObject*> pictures;
    for (const std::string& source : sources)
    {
        pictures.push_back(createImageFromPath(source, autoName, origin));
        origin.x += kCascadeStep;
        origin.y += kCascadeStep;
    }
    selectDiagramObjects(pictures, true, true);
    flushDirtyRect();

    if (!m_delegate)
        return;
    YXWorkspace* workspace = getWorkspace();
    auto undo = [this, pictures]()
    {
        for (YXDiagramObject* picture : pictures)
        {
            removeDiagramObject(picture, true, true, true);
            if (YXWorkspace* bin = getWorkspace())
                bin->addToGarbageBin(picture);
        }
        handleSelectionChanged();
        flushDirtyRect();
    };
    auto redo = [this, pictures]()
    {
        for (YXDiagramObject* picture : pictures)
        {
            if (YXWorkspace* bin = getWorkspace())
                bin->removeFromGarbageBin(picture);
            addDiagramObject(picture, true, true);
        }
        handleSelectionChanged();
        flushDirtyRect();
    };
    std::unordered_set<void*> subjects = {static_cast<YXDiagram*>(this)};
    if (workspace)
        subjects.insert(static_cast<YXWorkspace*>(workspace));
    handOnUndoAction(undo, redo, "Add Diagram Object", subjects);
}

void YXDiagram::pasteImagesToDiagram(std::vector<const char*>* paths, bool atPastePoint)
{
    if (atPastePoint)
    {
        createDiagramImage(paths, m_adding->pasteInfo().m_pastePoint, nullptr, true);
        return;
    }
    const std::vector<RJControl*> controls =
        getContext() ? getContext()->getControlsWithDiagram(this, 0) : std::vector<RJControl*>();
    if (controls.empty())
        return;
    createDiagramImage(paths, RJPoint(0, 0), controls.front(), true);
}
