#pragma once

// The workspace: one per open document. It creates and frees diagrams, keeps the undo snapshot store,
// the garbage bin, pictures and document-wide settings, and the host's callback and delegate.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>

#include <bh/bh_json_forward_compatible.h>
#include <bh/bh_json_forward_compatible_handler.h>
#include <libyx/yx_export.h>
#include <libyx/yx_host_types.h>
#include <rj/rj_context.h>
#include <rj/rj_geometry.h>

#include <libyx/foundation/yx_theme_object.h>
#include <libyx/foundation/yx_undo_object_json_string_manager.h>

class IBLJsonValue;
class IYXWorkspaceDelegate;
class RJImage;
class RJObject;
class YXDiagram;

/// The document object the host constructs once per open document.
///
/// It is the framework context of all the document's diagrams and the store of their undo snapshots
/// (one undo and one redo stack for the whole document); it owns the garbage bin of objects removed from
/// diagrams (kept alive so that undo can bring them back), the picture cache, and the document-wide
/// settings, which it pushes to every existing diagram when they change. It creates, initialises and
/// frees diagrams, tells the framework how to make and activate the use-case views (printed page,
/// navigator, presentation, ER view), and keeps the host's callback and workspace delegate, which the
/// library never sets itself.
///
/// The workspace owns the diagrams it created in the sense that freeDiagram deletes them; the host
/// frees each diagram through freeDiagram before it destroys the workspace.
class YX_EXPORT YXWorkspace : public RJContext,
                              public YXUndoObjectJsonStringManager,
                              public BKJsonForwardCompatible
{
public:
    /// Default settings (light theme, snapping, grid, page borders, foreign-key names and automatic
    /// layout on, z-order list, A4 landscape paper) and the use-case view factory and activation actions.
    YXWorkspace();
    /// Ends the overlays of every diagram, deletes what the garbage bin still owns and the picture cache.
    ~YXWorkspace() override;
    YXWorkspace(const YXWorkspace&) = delete;
    YXWorkspace& operator=(const YXWorkspace&) = delete;

    // ---- Diagrams ----
    /// A new diagram on this workspace with the default paper, initialised and added to the context.
    YXDiagram* createDiagram();
    /// Initialises a diagram made elsewhere: selection reset on activation, theme, rectangle from paper,
    /// pages and padding, undo workspace and undo handler.
    void initDiagram(YXDiagram* diagram);
    /// Takes the diagram out of the context and the garbage bin and deletes it (null is ignored).
    /// Removed objects of the diagram that sit in the garbage bin stay there until the workspace goes;
    /// objects the diagram still shows leave the bin (the diagram deletes them).
    void freeDiagram(RJDiagram* diagram);
    /// Shows the navigator of `diagram` in the navigator control, following what the target control
    /// shows. Asserts that the framework made a navigator.
    void navigatorSetActiveDiagram(RJControl* navigatorControl, RJDiagram* diagram, RJControl* targetControl);

    // ---- Host callback and delegate ----
    /// Stores the callback and the context passed back as its first argument.
    void registerYXCallback(void* context, YXMessageCallback callback);
    /// Calls the callback with the stored context; nothing while none is stored.
    void doYXCallback(YXMessage message, unsigned long argument1, unsigned long argument2);
    IYXWorkspaceDelegate* getWorkspaceDelegate() const { return m_workspaceDelegate; }
    /// Written by the host only.
    void setWorkspaceDelegate(IYXWorkspaceDelegate* delegate) { m_workspaceDelegate = delegate; }
    /// A fresh object UUID from the workspace delegate. An empty answer, a missing delegate or a UUID
    /// that `isInUse` reports is retried up to three times; then the workspace makes a random
    /// version-4 UUID itself (also checked against `isInUse`), so the answer is never empty.
    std::string obtainNewUUID(const std::function<bool(const std::string&)>& isInUse = {});
    /// UUIDs `obtainNewUUID` never answers while set (empty: none), besides those its caller reports: a
    /// diagram's loader sets the ones the document holds while it places the diagram's objects.
    void setReservedUUIDs(std::function<bool(const std::string&)> isReserved)
    {
        m_reservedUUIDs = std::move(isReserved);
    }

    // ---- Garbage bin (objects removed from diagrams, kept for undo) ----
    void addToGarbageBin(RJObject* object);
    /// Erasing an object that is not in the bin does nothing.
    void removeFromGarbageBin(RJObject* object);
    bool isInGarbageBin(RJObject* object) const { return m_garbageBin.count(object) != 0; }

    // ---- Pictures ----
    /// The cached picture of that name; on a miss a picture is loaded from the name as a path and kept
    /// (entries are never removed; the workspace owns the pictures).
    RJImage* findHashImageMap(const std::string& name);

    /// The picture names used by the objects of every diagram, as the save handler collects them: each
    /// diagram's top-level objects that the filter accepts (an empty filter accepts all).
    void obtainUsingImageFileNames(std::set<std::string>& names,
                                   const std::function<bool(IBKJsonForwardCompatible*)>& filter);

    // ---- Settings ----
    YXTheme getTheme() const { return m_theme; }
    /// Applies the theme to every diagram of the context and to the views shown for them (the navigator);
    /// a value other than Light or Dark changes nothing.
    void setTheme(YXTheme theme);
    bool getIsSnapToGrid() const { return m_isSnapToGrid; }
    void setIsSnapToGrid(bool snap) { m_isSnapToGrid = snap; }
    bool getIsShowGridLine() const { return m_isShowGridLine; }
    /// Repaints every diagram.
    void setIsShowGridLine(bool show);
    bool getIsShowPageBorder() const { return m_isShowPageBorder; }
    /// Repaints every diagram.
    void setIsShowPageBorder(bool show);
    bool getIsShowForeignKeyNames() const { return m_isShowForeignKeyNames; }
    /// Every existing diagram's relations take the value (a diagram created later keeps its default).
    void setIsShowForeignKeyNames(bool show);
    bool getIsAutoLayoutEnabled() const { return m_isAutoLayoutEnabled; }
    void setIsAutoLayoutEnabled(bool enabled) { m_isAutoLayoutEnabled = enabled; }
    YXDiagramObjectListSortBy getDiagramObjectListSortBy() const { return m_diagramObjectListSortBy; }
    /// Every diagram reports its object list as changed.
    void setDiagramObjectListSortBy(YXDiagramObjectListSortBy sortBy);
    /// The paper new diagrams start with (read by createDiagram only).
    YXDiagramPaperType getDefaultPaperType() const { return m_defaultPaperType; }
    void setDefaultPaperType(YXDiagramPaperType type) { m_defaultPaperType = type; }
    RJSize getDefaultPaperSize() const { return m_defaultPaperSize; }
    void setDefaultPaperSize(RJSize size) { m_defaultPaperSize = size; }
    /// Takes the default paper from the workspace object of an older model file ("paper" with "name" and
    /// "isPortriat"); an unknown or missing paper changes nothing. Always true.
    bool loadOldModelFileFromJson(IBLJsonValue* value);

    /// The factory of the JSON save and load handlers (owned); null while none is installed (the
    /// persistence layer installs one before the workspace's first save or load).
    IBPJsonForwardCompatibleSaveLoadHandlerFactory* getHandlerFactory() const { return m_handlerFactory.get(); }
    /// Adopts the factory, deleting the previous one.
    void adoptHandlerFactory(IBPJsonForwardCompatibleSaveLoadHandlerFactory* factory)
    {
        m_handlerFactory.reset(factory);
    }

    /// Snapshots replay through a factory of every library class (YXJsonObjectFactory).
    std::unique_ptr<RJJsonObjectFactory> createObjectFactory() const override;

    // ---- Hooks for the host: each ends the overlays of every diagram ----
    void endGlobalEventDiagramActions();
    void handleEventBeforeAction();
    void handleEventAfterAction();
    void handleBeforeUndoRegistration();
    /// Does nothing.
    void handleAfterUndoRegistration() {}

private:
    // The factory and activation actions of the use-case views, registered by the constructor.
    void registerUseCaseDiagramActions();
    // Every diagram of the context that is a YXDiagram.
    std::vector<YXDiagram*> obtainYXDiagrams() const;

    std::unordered_set<RJObject*> m_garbageBin;
    YXTheme m_theme = YXTheme::Light;
    bool m_isSnapToGrid = true;
    bool m_isShowGridLine = true;
    bool m_isShowPageBorder = true;
    bool m_isShowForeignKeyNames = true;
    bool m_isAutoLayoutEnabled = true;
    YXDiagramObjectListSortBy m_diagramObjectListSortBy = YXDiagramObjectListSortBy::ZOrder;
    YXDiagramPaperType m_defaultPaperType = YXDiagramPaperType::A4_Landscape;
    RJSize m_defaultPaperSize;
    unsigned long m_callbackContext = 0;
    YXMessageCallback m_callback = nullptr;
    std::map<std::string, std::unique_ptr<RJImage>> m_imageCache;
    IYXWorkspaceDelegate* m_workspaceDelegate = nullptr;
    std::function<bool(const std::string&)> m_reservedUUIDs;
    std::unique_ptr<IBPJsonForwardCompatibleSaveLoadHandlerFactory> m_handlerFactory;
};
