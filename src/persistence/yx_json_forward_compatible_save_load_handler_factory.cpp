/*
 * Turns a record kind into a newly allocated save or load handler bound to the factory's
 * workspace. The int overloads only cast and forward to the typed ones, where the number is
 * checked and a switch picks the class. The sixteen shape kinds share one class for each direction
 * and are found by number range in the default branch. A workspace gets its factory on the first
 * call of yxObtainWorkspaceHandlerFactory and keeps it for later calls.
 */
#include <libyx/persistence/yx_json_forward_compatible_save_load_handler_factory.h>

#include <bh/bh_assert.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_cached_cast.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/persistence/yx_diagram_group_json_forward_compatible_save_load_handler.h>
#include <libyx/persistence/yx_diagram_image_json_forward_compatible_save_load_handler.h>
#include <libyx/persistence/yx_diagram_layer_json_forward_compatible_save_load_handler.h>
#include <libyx/persistence/yx_diagram_json_forward_compatible_save_load_handler.h>
#include <libyx/persistence/yx_diagram_label_json_forward_compatible_save_load_handler.h>
#include <libyx/persistence/yx_diagram_model_object_json_forward_compatible_save_load_handler.h>
#include <libyx/persistence/yx_diagram_note_json_forward_compatible_save_load_handler.h>
#include <libyx/persistence/yx_diagram_shape_json_forward_compatible_save_load_handler.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/persistence/yx_workspace_json_forward_compatible_save_load_handler.h>

YXJsonForwardCompatibleSaveLoadHandlerFactory::~YXJsonForwardCompatibleSaveLoadHandlerFactory() = default;

IBPJsonForwardCompatibleSaveHandler* YXJsonForwardCompatibleSaveLoadHandlerFactory::createSaveHandler(
    int type, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object)
{
    // The cast accepts any int, since the enum has a fixed underlying type; numbers such as 0 or
    // 27 are checked only in the typed overload.
    return createSaveHandler(static_cast<YXJsonForwardCompatibleHandlerType>(type), context, object);
}

IBPJsonForwardCompatibleLoadHandler* YXJsonForwardCompatibleSaveLoadHandlerFactory::createLoadHandler(
    int type, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible*)
{
    // With null passed here, only the type tells a load handler which of several kinds sharing its
    // class is meant.
    return createLoadHandler(static_cast<YXJsonForwardCompatibleHandlerType>(type), context, nullptr);
}

IBPJsonForwardCompatibleSaveHandler*
YXJsonForwardCompatibleSaveLoadHandlerFactory::createSaveHandler(YXJsonForwardCompatibleHandlerType type,
                                                                 STJsonForwardCompatibleContext* context,
                                                                 IBKJsonForwardCompatible* object)
{
    const int number = static_cast<int>(type);
    // The kinds run from 1 to 26 without gaps, 0 being Unknown. The upper bound is a literal, so a
    // kind numbered 27 would fail here, even with a case of its own, until the bound is raised. If
    // execution goes on after a failed check, 0 and 27 reach the default branch and give null.
    bhAssert(number >= 1 && number <= 26);
    switch (type)
    {
    case YXJsonForwardCompatibleHandlerType::Workspace:
        // The workspace handler is built from m_workspace; object is not used for this kind.
        return new YXWorkspaceJsonForwardCompatibleSaveHandler(m_workspace, context);
    case YXJsonForwardCompatibleHandlerType::Diagram:
        return new YXDiagramJsonForwardCompatibleSaveHandler(m_workspace, context,
                                                             yxCachedCast<YXDiagram>(object));
    case YXJsonForwardCompatibleHandlerType::ModelObjectTable:
    case YXJsonForwardCompatibleHandlerType::ModelObjectView:
    case YXJsonForwardCompatibleHandlerType::ModelObjectFunction:
        // Three kinds share this class, which is given the object but not which of the three was
        // asked for.
        return new YXDiagramModelObjectJsonForwardCompatibleSaveHandler(m_workspace, context,
                                                                        yxCachedCast<YXDiagramModelObject>(object));
    case YXJsonForwardCompatibleHandlerType::Layer:
        return new YXDiagramLayerJsonForwardCompatibleSaveHandler(m_workspace, context,
                                                                  yxCachedCast<YXDiagramLayer>(object));
    case YXJsonForwardCompatibleHandlerType::Group:
        return new YXDiagramGroupJsonForwardCompatibleSaveHandler(m_workspace, context,
                                                                  yxCachedCast<YXDiagramGroup>(object));
    case YXJsonForwardCompatibleHandlerType::Image:
        return new YXDiagramImageJsonForwardCompatibleSaveHandler(m_workspace, context,
                                                                  yxCachedCast<YXDiagramImage>(object));
    case YXJsonForwardCompatibleHandlerType::Label:
        return new YXDiagramLabelJsonForwardCompatibleSaveHandler(m_workspace, context,
                                                                  yxCachedCast<YXDiagramLabel>(object));
    case YXJsonForwardCompatibleHandlerType::Note:
        return new YXDiagramNoteJsonForwardCompatibleSaveHandler(m_workspace, context,
                                                                 yxCachedCast<YXDiagramNote>(object));
    default:
        // The shapes are numbered without a break from ShapeLine, 6, to ShapeRectangle, 21, so two
        // comparisons stand for sixteen cases. ShapeUser, 12, has no case and passes both; Layer,
        // 22, is taken by its own case. A new kind numbered inside this range without a case would
        // be treated as a shape.
        if (number >= static_cast<int>(YXJsonForwardCompatibleHandlerType::ShapeLine) &&
            number <= static_cast<int>(YXJsonForwardCompatibleHandlerType::ShapeRectangle))
            return new YXDiagramShapeJsonForwardCompatibleSaveHandler(m_workspace, context,
                                                                      yxCachedCast<YXDiagramObject>(object));
        return nullptr;
    }
}

// Has the same cases as the save switch, so a new kind needs an entry in both to be saved and
// loaded. Here object goes on uncast, and a null reaches the handler unchanged.
IBPJsonForwardCompatibleLoadHandler*
YXJsonForwardCompatibleSaveLoadHandlerFactory::createLoadHandler(YXJsonForwardCompatibleHandlerType type,
                                                                 STJsonForwardCompatibleContext* context,
                                                                 IBKJsonForwardCompatible* object)
{
    const int number = static_cast<int>(type);
    bhAssert(number >= 1 && number <= 26);
    switch (type)
    {
    case YXJsonForwardCompatibleHandlerType::Workspace:
        return new YXWorkspaceJsonForwardCompatibleLoadHandler(m_workspace, context, object);
    case YXJsonForwardCompatibleHandlerType::Diagram:
        return new YXDiagramJsonForwardCompatibleLoadHandler(m_workspace, context, object);
    case YXJsonForwardCompatibleHandlerType::ModelObjectTable:
    case YXJsonForwardCompatibleHandlerType::ModelObjectView:
    case YXJsonForwardCompatibleHandlerType::ModelObjectFunction:
        // The type goes along because one class serves tables, views and functions and object may
        // be null.
        return new YXDiagramModelObjectJsonForwardCompatibleLoadHandler(m_workspace, context, object, type);
    case YXJsonForwardCompatibleHandlerType::Layer:
        return new YXDiagramLayerJsonForwardCompatibleLoadHandler(m_workspace, context, object);
    case YXJsonForwardCompatibleHandlerType::Group:
        return new YXDiagramGroupJsonForwardCompatibleLoadHandler(m_workspace, context, object);
    case YXJsonForwardCompatibleHandlerType::Image:
        return new YXDiagramImageJsonForwardCompatibleLoadHandler(m_workspace, context, object);
    case YXJsonForwardCompatibleHandlerType::Label:
        return new YXDiagramLabelJsonForwardCompatibleLoadHandler(m_workspace, context, object);
    case YXJsonForwardCompatibleHandlerType::Note:
        return new YXDiagramNoteJsonForwardCompatibleLoadHandler(m_workspace, context, object);
    default:
        // The same range as for saving, but with the type passed on: 18 reaches the shared class
        // as ShapeEllipse.
        if (number >= static_cast<int>(YXJsonForwardCompatibleHandlerType::ShapeLine) &&
            number <= static_cast<int>(YXJsonForwardCompatibleHandlerType::ShapeRectangle))
            return new YXDiagramShapeJsonForwardCompatibleLoadHandler(m_workspace, context, object, type);
        return nullptr;
    }
}

IBPJsonForwardCompatibleSaveLoadHandlerFactory* yxObtainWorkspaceHandlerFactory(YXWorkspace* workspace)
{
    if (!workspace)
        return nullptr;
    // Asked first, so a factory already installed, of whatever class, is kept; the workspace takes
    // over the new one.
    if (!workspace->getHandlerFactory())
        workspace->adoptHandlerFactory(new YXJsonForwardCompatibleSaveLoadHandlerFactory(workspace));
    // Read back from the workspace, so first and later calls both return what is installed.
    return workspace->getHandlerFactory();
}
