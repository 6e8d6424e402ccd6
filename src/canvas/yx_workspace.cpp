/*
 * Ties a document's diagrams to their views, undo handling, settings and host. The constructor
 * registers how views are made and set up for a control's use cases; createDiagram and initDiagram
 * prepare editing diagrams, and navigatorSetActiveDiagram links a navigator to what another
 * control shows. The garbage bin owns removed objects, so anything a diagram still shows must
 * leave the bin before either side deletes it. Document-wide setters store the value first and
 * then walk the context's diagrams to apply it or trigger an update.
 */
#include <libyx/canvas/yx_workspace.h>

#include <bh/bh_assert.h>
#include <libyx/iyx_workspace_delegate.h>
#include <rj/rj_control.h>
#include <rj/rj_image.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_random_uuid.h>
#include <libyx/commands/yx_er_diagram.h>
#include <libyx/commands/yx_navigator_diagram.h>
#include <libyx/commands/yx_present_diagram.h>
#include <libyx/commands/yx_print_diagram.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/persistence/yx_json_object_factory.h>

#include <algorithm>
#include <any>

namespace
{
bool containsUseCase(const std::vector<int>& useCases, int useCase)
{
    return std::find(useCases.begin(), useCases.end(), useCase) != useCases.end();
}
} // namespace

YXWorkspace::YXWorkspace()
{
    // Paper type and size are separate settings: changing the default type later does not
    // recompute this size, so both have to be set together.
    yxObtainPaperDrawableSizeByType(m_defaultPaperType, &m_defaultPaperSize);
    registerUseCaseDiagramActions();
}

YXWorkspace::~YXWorkspace()
{
    endGlobalEventDiagramActions();
    // Objects still shown belong to their diagrams, not to the bin.
    for (RJDiagram* diagram : getDiagrams())
    {
        if (!diagram)
            continue;
        for (RJObject* child : diagram->getChildren())
            m_garbageBin.erase(child);
        // A diagram still in the context is not deleted here, even if it was put into the bin.
        m_garbageBin.erase(diagram);
    }
    // The bin is emptied before the deletions, so a destructor that calls back into it cannot
    // change the set being walked.
    std::unordered_set<RJObject*> garbage;
    garbage.swap(m_garbageBin);
    for (RJObject* object : garbage)
        delete object;
    // Pictures go after the binned objects, which may still hold pointers handed out by
    // findHashImageMap.
    m_imageCache.clear();
}

void YXWorkspace::registerUseCaseDiagramActions()
{
    registerCreateUseCaseDiagramAction(
        [this](RJDiagram* source, const std::vector<int>& useCases) -> RJUseCaseDiagram*
        {
            // The navigator has to be tested first: its control also takes over the target
            // control's use cases, so a navigator for a presentation carries both, and a later
            // test would build a second presentation instead.
            if (containsUseCase(useCases, YXUseCaseNavigator))
                return new YXNavigatorDiagram(this, source);
            if (containsUseCase(useCases, YXUseCasePresentation))
                return new YXPresentDiagram(this, source);
            // A source that is not a YXDiagram has no printed page and falls through to the ER
            // test.
            if (containsUseCase(useCases, YXUseCasePrint))
                if (auto* diagram = dynamic_cast<YXDiagram*>(source))
                    return diagram->createPrintDiagram();
            if (containsUseCase(useCases, YXUseCaseERView))
                return new YXERDiagram(this, source);
            return nullptr;
        });

    registerActiveUseCaseDiagramAction(
        [this](RJDiagram* source, RJUseCaseDiagram* useCaseDiagram, const std::vector<int>& useCases)
        {
            // As in the factory, the navigator wins over use cases copied from its target;
            // navigatorSetActiveDiagram sets it up itself.
            if (containsUseCase(useCases, YXUseCaseNavigator))
                return;
            auto* diagram = dynamic_cast<YXDiagram*>(source);
            auto* presentation = dynamic_cast<YXPresentDiagram*>(useCaseDiagram);
            auto* erView = dynamic_cast<YXERDiagram*>(useCaseDiagram);
            // The use case and the view's actual type must both match before an action is
            // registered. The action keeps plain pointers to diagram and view, so both have to be
            // alive whenever it runs.
            if (containsUseCase(useCases, YXUseCasePresentation) && presentation && diagram)
                registerActiveDiagramAction(presentation, [diagram, presentation](RJControl*)
                                            { diagram->setupPresentDiagram(presentation); });
            else if (containsUseCase(useCases, YXUseCaseERView) && erView && diagram)
                registerActiveDiagramAction(erView, [diagram, erView](RJControl*)
                                            { diagram->setupERDiagram(erView); });
        });

    // Printing takes this form with an extra argument because a page view must know which page it
    // stands for.
    registerActiveUseCaseDiagramAction(
        [](RJDiagram* source, RJUseCaseDiagram* useCaseDiagram, const std::vector<int>& useCases,
           std::any argument)
        {
            if (!containsUseCase(useCases, YXUseCasePrint))
                return;
            auto* page = dynamic_cast<YXPrintDiagram*>(useCaseDiagram);
            auto* diagram = dynamic_cast<YXDiagram*>(source);
            if (!page || !diagram)
                return;
            // Page indices travel as int; any other argument is refused.
            if (const int* index = std::any_cast<int>(&argument))
                diagram->initPrintDiagram(page, *index);
        });
}

YXDiagram* YXWorkspace::createDiagram()
{
    auto* diagram = new YXDiagram(this);
    // The paper must be set before initDiagram, which computes the diagram's rectangle from it.
    diagram->setPaperType(m_defaultPaperType);
    diagram->setPaperSize(m_defaultPaperSize);
    initDiagram(diagram);
    addDiagram(diagram);
    return diagram;
}

void YXWorkspace::initDiagram(YXDiagram* diagram)
{
    if (!diagram)
        return;
    // Each activation of the diagram in a control starts with an empty selection and reports the
    // change.
    registerActiveDiagramAction(diagram,
                                [diagram](RJControl*)
                                {
                                    diagram->deselectAllObjects(false);
                                    diagram->handleSelectionChanged();
                                });
    diagram->applyThemeToUnthemedObjects(m_theme);

    diagram->setRect(RJRect(RJPoint(0, 0), diagram->obtainSizeByPaperAndPages()));
    diagram->setAlign(1);

    diagram->setUndoStore(this);
    // The handler holds the diagram by plain pointer and is stored on that same diagram, which
    // decides how each undo step is recorded.
    diagram->setUndoHandler(
        [diagram](std::function<void()> undo, std::function<void()> redo, const std::string& actionName,
                  const std::unordered_set<void*>& subjects)
        { return diagram->handOnUndoAction(std::move(undo), std::move(redo), actionName, subjects); });
}

void YXWorkspace::freeDiagram(RJDiagram* diagram)
{
    // The diagram leaves the context before it is deleted, so later walks over getDiagrams do not
    // meet a dangling pointer.
    removeDiagram(diagram);
    // Otherwise the workspace's destructor would delete the diagram a second time.
    m_garbageBin.erase(diagram);
    // The diagram deletes what it still shows; a bin entry for such an object would be a second owner.
    if (diagram)
        for (RJObject* child : diagram->getChildren())
            m_garbageBin.erase(child);
    delete diagram;
}

void YXWorkspace::navigatorSetActiveDiagram(RJControl* navigatorControl, RJDiagram* diagram,
                                            RJControl* targetControl)
{
    if (!navigatorControl || !targetControl)
        return;
    // The navigator control takes on the target's use cases so that it can mirror what is shown
    // there. They are activated before the diagram is set, since the view is chosen from them.
    for (int useCase : targetControl->getUseCases())
        navigatorControl->activateUseCase(useCase);
    // The ER use case is added as well when any control shows this diagram as an ER view, even if
    // the target control does not.
    for (RJControl* control : getControlsWithDiagram(diagram, YXUseCaseERView))
        if (control->containUseCase(YXUseCaseERView))
            navigatorControl->activateUseCase(YXUseCaseERView);
    navigatorControl->activateUseCase(YXUseCaseNavigator);
    navigatorControl->setRequireScroller(false);
    setActiveDiagram(navigatorControl, diagram);

    auto* navigator = dynamic_cast<YXNavigatorDiagram*>(navigatorControl->getActiveDiagram());
    bhAssert(navigator);
    navigator->setNavigatorControl(navigatorControl);
    navigator->setTargetControl(targetControl);

    // The link runs both ways: the navigator knows its target control, and the view shown there
    // gets the navigator. Other kinds of diagram get no link back.
    RJDiagram* shown = targetControl->getActiveDiagram();
    if (auto* canvas = dynamic_cast<YXDiagram*>(shown))
        canvas->setNavigator(navigator);
    else if (auto* presentation = dynamic_cast<YXPresentDiagram*>(shown))
        presentation->setNavigator(navigator);
    else if (auto* erView = dynamic_cast<YXERDiagram*>(shown))
        erView->setNavigator(navigator);

    // A view made just now has not seen earlier setTheme calls, so it takes the current theme
    // before its refresh.
    navigator->applyTheme(m_theme);
    navigator->refresh();
}

void YXWorkspace::registerYXCallback(void* context, YXMessageCallback callback)
{
    m_callbackContext = reinterpret_cast<unsigned long>(context);
    m_callback = callback;
}

void YXWorkspace::doYXCallback(YXMessage message, unsigned long argument1, unsigned long argument2)
{
    if (m_callback)
        m_callback(m_callbackContext, message, argument1, argument2);
}

std::string YXWorkspace::obtainNewUUID(const std::function<bool(const std::string&)>& isInUse)
{
    // Host answers and home-made UUIDs pass the same test: not empty, not in use according to the
    // caller, and not reserved. An unset check rejects nothing.
    auto acceptable = [this, &isInUse](const std::string& uuid)
    { return !uuid.empty() && !(isInUse && isInUse(uuid)) && !(m_reservedUUIDs && m_reservedUUIDs(uuid)); };
    // A host that answers nothing or repeats itself must not keep an object from being adopted.
    for (int attempt = 0; attempt < 3 && m_workspaceDelegate; ++attempt)
    {
        std::string uuid = m_workspaceDelegate->obtainNewUUID();
        if (acceptable(uuid))
            return uuid;
    }
    // This loop has no attempt limit, so the two checks must leave some UUIDs free.
    std::string uuid;
    do
        uuid = yxMakeRandomUUID();
    while (!acceptable(uuid));
    return uuid;
}

void YXWorkspace::addToGarbageBin(RJObject* object)
{
    // The bin is a set: adding an object twice still leads to one deletion.
    if (object)
        m_garbageBin.insert(object);
}

void YXWorkspace::removeFromGarbageBin(RJObject* object)
{
    m_garbageBin.erase(object);
}

RJImage* YXWorkspace::findHashImageMap(const std::string& name)
{
    // A miss inserts an empty entry, and the reference lets it be filled in place without a second
    // look-up. The returned pointer stays valid until the workspace is destroyed, so callers must
    // not delete it.
    std::unique_ptr<RJImage>& image = m_imageCache[name];
    if (!image)
        image = std::make_unique<RJImage>(name);
    return image.get();
}

void YXWorkspace::obtainUsingImageFileNames(std::set<std::string>& names,
                                            const std::function<bool(IBKJsonForwardCompatible*)>& filter)
{
    for (YXDiagram* diagram : obtainYXDiagrams())
        diagram->obtainUsingImageFileNames(names, filter);
}

std::vector<YXDiagram*> YXWorkspace::obtainYXDiagrams() const
{
    std::vector<YXDiagram*> diagrams;
    for (RJDiagram* diagram : getDiagrams())
        if (auto* canvas = dynamic_cast<YXDiagram*>(diagram))
            diagrams.push_back(canvas);
    return diagrams;
}

void YXWorkspace::setTheme(YXTheme theme)
{
    // Only the two themes have colours; any other value (a host's bad enum) changes nothing.
    if (theme != YXTheme::Light && theme != YXTheme::Dark)
        return;
    // Stored before the walk because initDiagram and navigatorSetActiveDiagram read it for
    // diagrams and navigators that come later.
    m_theme = theme;
    // The framework lists the views it made for the diagrams (the navigator among them) apart from the
    // diagrams themselves; a shown navigator follows the theme as well.
    for (RJDiagram* diagram : getDiagrams())
    {
        if (auto* themed = dynamic_cast<YXThemeObject*>(diagram))
            themed->applyTheme(theme);
        for (RJUseCaseDiagram* view : getUseCaseDiagrams(diagram))
            if (auto* themed = dynamic_cast<YXThemeObject*>(view))
                themed->applyTheme(theme);
    }
}

void YXWorkspace::setIsShowGridLine(bool show)
{
    m_isShowGridLine = show;
    for (YXDiagram* diagram : obtainYXDiagrams())
        diagram->repaint();
}

void YXWorkspace::setIsShowPageBorder(bool show)
{
    m_isShowPageBorder = show;
    for (YXDiagram* diagram : obtainYXDiagrams())
        diagram->repaint();
}

void YXWorkspace::setIsShowForeignKeyNames(bool show)
{
    m_isShowForeignKeyNames = show;
    for (YXDiagram* diagram : obtainYXDiagrams())
    {
        // This setting is copied into each diagram, so a repaint alone would not be enough.
        diagram->setShowForeignKeyNames(show);
        diagram->repaint();
    }
}

void YXWorkspace::setDiagramObjectListSortBy(YXDiagramObjectListSortBy sortBy)
{
    m_diagramObjectListSortBy = sortBy;
    for (YXDiagram* diagram : obtainYXDiagrams())
        diagram->objectListChanged();
}

void YXWorkspace::endGlobalEventDiagramActions()
{
    // Runs over all diagrams of the context, not just YXDiagram ones, and skips null entries.
    for (RJDiagram* diagram : getDiagrams())
        if (diagram)
            diagram->endGlobalEventDiagramActions();
}

void YXWorkspace::handleEventBeforeAction()
{
    endGlobalEventDiagramActions();
}

void YXWorkspace::handleEventAfterAction()
{
    endGlobalEventDiagramActions();
}

// Overlays end before the undo step is registered, so none is still active while it is recorded.
void YXWorkspace::handleBeforeUndoRegistration()
{
    endGlobalEventDiagramActions();
}

std::unique_ptr<RJJsonObjectFactory> YXWorkspace::createObjectFactory() const
{
    // Each call makes a new factory, which the caller owns.
    return std::make_unique<YXJsonObjectFactory>();
}
