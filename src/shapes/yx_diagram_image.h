#pragma once

// A picture on a diagram, kept as a file of the workspace's image folder under its hash name.
// One of the drawing objects a host adds to a diagram.

#include <libyx/yx_export.h>

#include <functional>
#include <set>
#include <string>

#include <libyx/foundation/yx_diagram_object.h>

class RJImage;

/// A picture on the diagram, kept as a file of the workspace's image folder under its hash name.
class YX_EXPORT YXDiagramImage : public YXDiagramObject
{
public:
    YXDiagramImage();
    ~YXDiagramImage() override;

    /// "YXDiagramImage".
    std::string customSerializeTypeID() override;
    /// "Image" (localised).
    std::string obtainDisplayTypeName() override;
    /// The workspace as well (it owns the picture files an undo must keep).
    std::set<void*> obtainSubjectsToSaveForRemove() override;
    /// Adds the picture's hash name when the filter accepts the object.
    void obtainUsingImageFileNames(std::set<std::string>& names,
                                   const std::function<bool(IBKJsonForwardCompatible*)>& filter) override;

    /// The picture's file name in the workspace's image folder.
    std::string m_hashImageName;
    /// 0 (transparent) to 1 (opaque).
    double m_opacity = 1.0;
    /// The link the host opens on a click.
    std::string m_url;

    // Installed by the diagram.
    std::function<std::string()> m_obtainImageFolderCallback;
    /// Loads a picture: from source when it is not empty (then path and hash name are filled), else from
    /// path.
    std::function<RJImage*(std::string source, std::string& path, std::string& hashName)> m_loadImageCallback;
    /// Maps a picture path of an older model file.
    std::function<std::string(std::string)> m_mapImagePathCallback;
};
