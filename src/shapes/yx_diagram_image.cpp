/*
 * Shows a picture in a diagram, with an opacity and a link that a left click opens in a
 * presentation. What gets saved is m_hashImageName; m_imagePath and m_image are derived from it
 * and rebuilt by setupImage() after loading, while setupImageFromRawPath() fills all three from a
 * newly chosen file. Both routes rely on callbacks from the host, which have to be set before the
 * load completes. Property changes store the value and repaint where needed, and a reset to the
 * original size first asks the connections for permission and updates them afterwards.
 */
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/geometry/yx_number_bounds.h>

#include <cmath>

#include <bh/bh_json.h>
#include <bh/bh_json_forward_compatible_engine.h>
#include <rj/rj_image.h>
#include <rj/rj_localize.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

namespace
{
constexpr int kLinkCursor = 3;
constexpr int kDefaultCursor = 0;
const RJColor kNavigatorVeil(255, 255, 255, 0.2);
} // namespace

YXDiagramImage::YXDiagramImage() : YXDiagramObject(YXDiagramObjectType::Image)
{
    m_inProportions = true;
}

// The picture belongs to the workspace's cache.
YXDiagramImage::~YXDiagramImage() = default;

std::string YXDiagramImage::customSerializeTypeID()
{
    return "YXDiagramImage";
}

bool YXDiagramImage::customSerialize()
{
    bool ok = YXDiagramObject::customSerialize();
    // The call stands before "&& ok", so every field is still written after an earlier one has
    // failed. The other way round, the first failure would skip the rest.
    ok = serializeString("m_hashImageName", m_hashImageName) && ok;
    ok = serializeString("m_url", m_url) && ok;
    ok = serializeDouble("m_opacity", m_opacity) && ok;
    return ok;
}

bool YXDiagramImage::customDeserialize()
{
    bool ok = YXDiagramObject::customDeserialize();
    // The keys must match those in customSerialize(). As there, a failed field does not keep the
    // following ones from being read.
    ok = deserializeString("m_hashImageName", m_hashImageName) && ok;
    ok = deserializeString("m_url", m_url) && ok;
    ok = deserializeDouble("m_opacity", m_opacity) && ok;
    // An image of a diagram read again from a snapshot follows the name it now has; one that is not set
    // up yet gets its picture when its load completes.
    if (m_obtainImageFolderCallback)
        setupImage();
    else
    {
        // Drops the picture of the former name, so that it is not shown under the new one until
        // onLoadCompleted() runs.
        m_image = nullptr;
        m_imagePath.clear();
    }
    return ok;
}

// ---- Properties ----------------------------------------------------------------------------------------

int YXDiagramImage::imageOpacityPercent(double opacity)
{
    // value / 100.0 does not always multiply back to the value (0.29 * 100 is 28.999...): the small
    // allowance gives back what was set without rounding a true fraction such as 0.335 up.
    return static_cast<int>(std::trunc(opacity * 100.0 + std::copysign(1e-9, opacity)));
}

YXPropertyType YXDiagramImage::obtainPropertyType(YXProperty property)
{
    switch (property)
    {
    case YXProperty::ObjectURL:
    case YXProperty::ImageBrowse:
        return YXPropertyType::String;
    case YXProperty::ImageOpacity:
        return YXPropertyType::Int;
    case YXProperty::ImageOriginalSize:
        return YXPropertyType::Size;
    default:
        return YXDiagramObject::obtainPropertyType(property);
    }
}

std::string YXDiagramImage::getPropertyValueStringInternal(YXProperty property)
{
    if (property == YXProperty::ObjectURL)
        return m_url;
    // Reading gives the resolved path, while setting takes a source path that the load callback
    // turns into one. The value read back can therefore differ from the one set.
    if (property == YXProperty::ImageBrowse)
        return m_imagePath;
    return YXDiagramObject::getPropertyValueStringInternal(property);
}

int YXDiagramImage::getPropertyValueIntInternal(YXProperty property)
{
    if (property == YXProperty::ImageOpacity)
        return imageOpacityPercent(m_opacity);
    return YXDiagramObject::getPropertyValueIntInternal(property);
}

RJSize YXDiagramImage::getPropertyValueSizeInternal(YXProperty property)
{
    // This is the size the object has now. The size of the picture file comes from
    // obtainOriginalSize().
    if (property == YXProperty::ImageOriginalSize)
        return getRect().getSize();
    return YXDiagramObject::getPropertyValueSizeInternal(property);
}

void YXDiagramImage::setPropertyValueDefaultInternal(YXProperty property)
{
    // Setting this property to its default is what performs the reset; the setters below have no
    // case for it.
    if (property == YXProperty::ImageOriginalSize)
        resetToOriginalSize();
    YXDiagramObject::setPropertyValueDefaultInternal(property);
}

void YXDiagramImage::resetToOriginalSize()
{
    // If a connection refuses the resize, nothing changes at all. The null set means that the
    // blocking objects are not wanted.
    if (!requestResizeInConnection(nullptr))
        return;
    RJRect rect = getGlobalRect(false);
    const RJSize size = obtainOriginalSize();
    rect.width = size.width;
    rect.height = size.height;
    rect = adjustRect(rect, nullptr);
    // Repaints the old area while the rect still describes it; the second call covers the new one.
    // With only the later call a shrunken image would leave its former edges on screen.
    invalidate();
    setGlobalRect(rect, false);
    invalidate();
}

void YXDiagramImage::setPropertyValueStringInternal(YXProperty property, const std::string& value)
{
    if (property == YXProperty::ObjectURL)
    {
        // The link is not painted, so no repaint is needed, unlike for the picture and the
        // opacity.
        m_url = value;
        return;
    }
    if (property == YXProperty::ImageBrowse)
    {
        setupImageFromRawPath(value);
        invalidate();
        return;
    }
    YXDiagramObject::setPropertyValueStringInternal(property, value);
}

void YXDiagramImage::setPropertyValueIntInternal(YXProperty property, int value)
{
    if (property == YXProperty::ImageOpacity)
    {
        // Percent becomes a fraction: 35 is stored as 0.35, and getPropertyValueIntInternal()
        // gives 35 again through imageOpacityPercent().
        m_opacity = value / 100.0;
        invalidate();
        return;
    }
    YXDiagramObject::setPropertyValueIntInternal(property, value);
}

void YXDiagramImage::obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                            std::set<YXProperty>& properties)
{
    YXDiagramObject::obtainPropertiesToSave(useCase, property, properties);
    // The reset works by changing the rect, so undo needs the former ObjectRect to bring it back.
    if (property == YXProperty::ImageOriginalSize)
        properties.insert(YXProperty::ObjectRect);
}

void YXDiagramImage::obtainSubjectsToSaveForPropertyUseCase(YXProperty property, Subjects& subjects)
{
    YXDiagramObject::obtainSubjectsToSaveForPropertyUseCase(property, subjects);
    if (property != YXProperty::ImageBrowse)
        return;
    // Pictures live in the workspace's cache, so choosing another one concerns the workspace as
    // well as the image. Without a workspace only the image is recorded.
    if (void* workspace = obtainSaveLoadResourceSubject())
        subjects.insert(workspace);
    subjects.insert(static_cast<YXDiagramObject*>(this));
}

void YXDiagramImage::beforeSetPropertyValue(YXProperty property)
{
    // Shown before the change and hidden again by the completion built in
    // afterCompleteSetPropertyValue(); the two have to stay paired.
    if (property == YXProperty::ImageOriginalSize)
        showRequestSetRectEffect(false, true);
    YXDiagramObject::beforeSetPropertyValue(property);
}

void YXDiagramImage::afterSetPropertyValue(YXProperty property)
{
    // Connections are updated only here, once the new rect is in place.
    if (property == YXProperty::ImageOriginalSize)
        updatePositionInConnection();
    YXDiagramObject::afterSetPropertyValue(property);
}

void YXDiagramImage::afterCompleteSetPropertyValue(YXProperty property, std::function<void()>& action)
{
    YXDiagramObject::afterCompleteSetPropertyValue(property, action);
    if (property != YXProperty::ImageOriginalSize)
        return;
    // The completion runs later from a timer: the image may be gone by then.
    action = [this, alive = obtainLifeToken(), baseAction = action]()
    {
        if (baseAction)
            baseAction();
        // Checked after the base action, so that an image removed during that action is noticed
        // too.
        if (*alive)
            hideRequestSetRectEffect();
    };
}

void YXDiagramImage::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramObject::obtainSupportedProperties(properties);
    properties.insert({YXProperty::ImageBrowse, YXProperty::ImageOpacity, YXProperty::ImageOriginalSize,
                       YXProperty::ObjectURL});
}

void YXDiagramImage::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramObject::obtainSupportedActions(actions);
    actions.insert(YXDiagramObjectAction::SelectAllImages);
}

std::set<void*> YXDiagramImage::obtainSubjectsToSaveForRemove()
{
    // Removing an image concerns the workspace that holds its picture. Without one there is
    // nothing further to save.
    void* workspace = obtainSaveLoadResourceSubject();
    if (!workspace)
        return {};
    return {workspace};
}

// ---- Events ---------------------------------------------------------------------------------------------

void YXDiagramImage::updateLinkCursor(const RJEvent& event, int cursor)
{
    // The cursor changes only in a presentation and only over an image with a link, so editing
    // never shows it.
    if (isDiagramInPresentMode(event) && !m_url.empty())
        changeCursor(cursor, event.getControl());
}

bool YXDiagramImage::customMouseMoveResponder(RJEvent event)
{
    updateLinkCursor(event, kLinkCursor);
    return YXDiagramObject::customMouseMoveResponder(event);
}

bool YXDiagramImage::customMouseEnterResponder(RJEvent event)
{
    updateLinkCursor(event, kLinkCursor);
    return YXDiagramObject::customMouseEnterResponder(event);
}

bool YXDiagramImage::customMouseLeaveResponder(RJEvent event)
{
    updateLinkCursor(event, kDefaultCursor);
    return YXDiagramObject::customMouseLeaveResponder(event);
}

bool YXDiagramImage::onPresentDiagramMouseDown(RJEvent event, bool& handled)
{
    const bool passOn = YXDiagramObject::onPresentDiagramMouseDown(event, handled);
    // The link opens only if the base returned false, the left button is pressed and a link is
    // set. The return value remains the base's in every case; only handled is changed.
    if (!passOn && event.containsEventKey(RJEventKeyLeftMouse) && !m_url.empty())
    {
        openURL(m_url);
        handled = false;
    }
    return passOn;
}

// ---- Sizes ----------------------------------------------------------------------------------------------

std::string YXDiagramImage::obtainDisplayTypeName()
{
    return rjLocalizeString("Image");
}

RJSize YXDiagramImage::obtainFitSize()
{
    return obtainOriginalSize();
}

// ---- Painting -------------------------------------------------------------------------------------------

void YXDiagramImage::paintPicture(RJPainter* painter)
{
    // The picture is stretched to the content rect, whatever its own proportions are.
    painter->drawImage(m_image, RJDoubleRect(getContentRect()), m_opacity);
}

void YXDiagramImage::paintInDefault(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    paintPicture(painter);
    // Painted after the picture, so that the highlight lies on top of it.
    if (shouldPaintHighlight(config))
        paintHighlight(painter);
    rjDestroyPainter(painter);
}

void YXDiagramImage::paintInNavigator(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    paintPicture(painter);
    // The veil goes over the picture, unlike a group's tint, which lies behind its members. White
    // at 0.2 lifts a black pixel to 51 of 255 in each channel. Saving the state keeps the veil's
    // colour from outlasting it.
    if (allowNavigatorEffects())
    {
        painter->saveState();
        painter->addRect(RJDoubleRect(getContentRect()));
        painter->setColor(kNavigatorVeil);
        painter->fill();
        painter->restoreState();
    }
    rjDestroyPainter(painter);
}

// ---- Loading --------------------------------------------------------------------------------------------

void YXDiagramImage::obtainUsingImageFileNames(std::set<std::string>& names,
                                               const std::function<bool(IBKJsonForwardCompatible*)>&)
{
    // The filter is not consulted: the caller has to apply it, as YXDiagramGroup does before
    // asking a member.
    if (!m_hashImageName.empty())
        names.insert(m_hashImageName);
}

bool YXDiagramImage::onLoadCompleted(YXDiagramObjectLoadInfo* info)
{
    const bool answer = YXDiagramObject::onLoadCompleted(info);
    // The host's callbacks may have been missing when the fields were read, so the picture is
    // looked up now. The base's answer is returned whether or not one is found.
    setupImage();
    return answer;
}

bool YXDiagramImage::loadOldModelFileFromJson(IBLJsonValue* value)
{
    YXDiagramObject::loadOldModelFileFromJson(value);
    std::string buffer;
    if (value != nullptr)
    {
        // Only a number is accepted; a missing entry or another type leaves the opacity as it was.
        // A null value skips this block, and the mapping below then gets an empty buffer.
        if (const IBLJsonValue* opacity = value->findMember("opacity");
            opacity && (opacity->isDouble() || opacity->isInt64()))
            m_opacity = yx_bounds::unit(opacity->asDouble());
        value->getString("buffer", buffer);
    }
    // The old buffer value is never stored as a file name itself. Without a mapping callback the
    // name becomes empty.
    m_hashImageName = m_mapImagePathCallback ? m_mapImagePathCallback(buffer) : std::string();
    setupImage();
    return true;
}

// The path is taken by value on purpose of safety in use: a reference to m_imagePath would be
// emptied by the clearing below before the callback could read it.
void YXDiagramImage::setupImageFromRawPath(std::string sourcePath)
{
    // All three fields are cleared first, so that without a callback no part of the former picture
    // remains. The callback returns the picture and is handed the path and name fields to fill.
    m_image = nullptr;
    m_imagePath.clear();
    m_hashImageName.clear();
    if (m_loadImageCallback)
        m_image = m_loadImageCallback(sourcePath, m_imagePath, m_hashImageName);
}

void YXDiagramImage::setupImage()
{
    // Cleared before the checks, so a name that is turned down does not leave the former picture
    // showing.
    m_image = nullptr;
    m_imagePath.clear();
    // The name comes from a document, a paste or the host's mapping: it may only name a file inside the
    // image folder. Anything else keeps no picture (the name stays and is saved again).
    if (!bhIsPlainFileName(m_hashImageName) || !m_obtainImageFolderCallback)
        return;
    const std::string folder = m_obtainImageFolderCallback();
    if (folder.empty())
        return;
    // Plain joining: the folder has to end with its separator. The path is set even without a load
    // callback, so obtainOriginalSize() can still use it.
    m_imagePath = folder + m_hashImageName;
    // The empty source tells this call apart from a newly chosen file, where the source path is
    // passed and the path and name start out empty.
    if (m_loadImageCallback)
        m_image = m_loadImageCallback("", m_imagePath, m_hashImageName);
}

RJSize YXDiagramImage::obtainOriginalSize()
{
    if (m_imagePath.empty())
        return RJSize(0, 0);
    // The size is read from the file at the path, not from m_image, and each call opens the image
    // anew. Without a path the answer is 0 by 0.
    return RJImage(m_imagePath).getSize();
}
