#pragma once

// A picture on a diagram, kept as a file of the workspace's image folder under its hash name.
// One of the drawing objects a host adds to a diagram.

#include <libyx/yx_export.h>

#include <functional>
#include <set>
#include <string>

#include <libyx/foundation/yx_diagram_object.h>

class RJImage;

/// A picture on the diagram: the host keeps the file in its image folder under a name it chose
/// (`m_hashImageName`); the object keeps that name, the full path made from it and the workspace's
/// cached picture. It is drawn stretched over the content rectangle with an opacity, keeps its
/// proportions by default, can be reset to the picture's natural size, and carries a URL that a press in
/// the presentation view opens.
///
/// Names that come from a document, a paste, an undo snapshot or an older model file are only ever
/// opened as plain file names inside the image folder: an empty, absolute or relative-path name (or one
/// without a folder to put it in) gets no picture, and the name is kept so that the next save writes it
/// back. Paths that the host hands in (`setupImageFromRawPath`) are the host's and open as given.
class YX_EXPORT YXDiagramImage : public YXDiagramObject
{
public:
    YXDiagramImage();
    ~YXDiagramImage() override;

    /// "YXDiagramImage".
    std::string customSerializeTypeID() override;
    /// The base keys, then "m_hashImageName", "m_url" and "m_opacity".
    bool customSerialize() override;
    /// Reads the three back; the AND of the base's result and the three reads. The picture is fetched
    /// again by onLoadCompleted.
    bool customDeserialize() override;

    // ---- Properties ----
    /// ObjectURL and ImageBrowse are strings, ImageOpacity an int (percent), ImageOriginalSize a size.
    YXPropertyType obtainPropertyType(YXProperty property) override;
    std::string getPropertyValueStringInternal(YXProperty property) override;
    /// ImageOpacity: the percentage that was set (see imageOpacityPercent).
    int getPropertyValueIntInternal(YXProperty property) override;
    /// ImageOriginalSize: the current size of the rectangle.
    RJSize getPropertyValueSizeInternal(YXProperty property) override;
    /// ImageOriginalSize: back to the picture's natural size at the same top-left corner (nothing when
    /// the image may not be resized, a locked one for instance).
    void setPropertyValueDefaultInternal(YXProperty property) override;
    /// ObjectURL stores the link; ImageBrowse takes the picture of the source path given.
    void setPropertyValueStringInternal(YXProperty property, const std::string& value) override;
    /// ImageOpacity: value / 100, not range-checked.
    void setPropertyValueIntInternal(YXProperty property, int value) override;
    /// The reset of ImageOriginalSize snapshots ObjectRect too.
    void obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                std::set<YXProperty>& properties) override;
    /// ImageBrowse adds the workspace (it owns the picture files) and the image.
    void obtainSubjectsToSaveForPropertyUseCase(YXProperty property, Subjects& subjects) override;
    void beforeSetPropertyValue(YXProperty property) override;
    void afterSetPropertyValue(YXProperty property) override;
    void afterCompleteSetPropertyValue(YXProperty property, std::function<void()>& action) override;
    /// The base's, ImageBrowse, ImageOpacity, ImageOriginalSize and ObjectURL.
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    /// The base's and SelectAllImages.
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;
    /// The workspace (it owns the picture files an undo must keep).
    std::set<void*> obtainSubjectsToSaveForRemove() override;

    // ---- Events ----
    /// In the presentation view an image with a URL shows the link cursor.
    bool customMouseMoveResponder(RJEvent event) override;
    bool customMouseEnterResponder(RJEvent event) override;
    bool customMouseLeaveResponder(RJEvent event) override;
    /// A left press that the image takes opens its URL (handled becomes false).
    bool onPresentDiagramMouseDown(RJEvent event, bool& handled) override;

    // ---- Sizes ----
    /// "Image" (localised).
    std::string obtainDisplayTypeName() override;
    /// The picture's natural size.
    RJSize obtainFitSize() override;

    // ---- Painting ----
    /// The picture stretched over the content rectangle with the opacity, then the highlight.
    void paintInDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    /// The same picture, under a light veil while navigator effects are allowed.
    void paintInNavigator(RJPaintConfig* config, RJRect dirtyRect) override;

    // ---- Loading ----
    /// Adds the hash name (the caller has applied its filter to the image already); an empty name adds
    /// nothing.
    void obtainUsingImageFileNames(std::set<std::string>& names,
                                   const std::function<bool(IBKJsonForwardCompatible*)>& filter) override;
    /// The base's hook, then setupImage; the base's answer.
    bool onLoadCompleted(YXDiagramObjectLoadInfo* info) override;
    /// The common keys, "opacity" (unscaled), and the picture of "buffer" through the host's mapping.
    /// Always true.
    bool loadOldModelFileFromJson(IBLJsonValue* value) override;

    /// Takes a picture from a file the host chose: the host stores it in its image folder and names it
    /// (through m_loadImageCallback). Rectangle and opacity stay as they are.
    void setupImageFromRawPath(std::string sourcePath);
    /// Fetches the picture for the stored hash name from the image folder; a name that is not a plain
    /// file name, or an empty folder, leaves the image without a picture.
    void setupImage();
    /// The picture's natural size, read afresh from the file; (0, 0) without a readable picture.
    RJSize obtainOriginalSize();

    /// The percentage ImageOpacity reads for an opacity: what was set reads back (29 stays 29, where a
    /// plain truncation of 0.29 * 100 gives 28), and values between whole percents truncate (0.335 reads
    /// 33).
    static int imageOpacityPercent(double opacity);

    const std::string& getImagePath() const { return m_imagePath; }
    RJImage* getImage() const { return m_image; }

    /// The picture's file name in the workspace's image folder.
    std::string m_hashImageName;
    /// The link the presentation view opens.
    std::string m_url;
    /// 0 (transparent) to 1 (opaque).
    double m_opacity = 1.0;

    // Installed by the diagram.
    /// The host's image folder, ending with the path separator.
    std::function<std::string()> m_obtainImageFolderCallback;
    /// Loads a picture: from source when it is not empty (the host then fills path and hash name), and
    /// answers the workspace's cached picture for path.
    std::function<RJImage*(std::string source, std::string& path, std::string& hashName)> m_loadImageCallback;
    /// Maps the picture record of an older model file to a file name.
    std::function<std::string(std::string)> m_mapImagePathCallback;

private:
    void updateLinkCursor(const RJEvent& event, int cursor);
    void paintPicture(RJPainter* painter);
    void resetToOriginalSize();

    /// The image folder followed by the hash name; the workspace's cache key.
    std::string m_imagePath;
    /// Owned by the workspace's cache; null while no picture is available.
    RJImage* m_image = nullptr;
};
