#include <libyx/canvas/yx_diagram.h>

#include <bh/bh_assert.h>
#include <libyx/iyx_diagram_delegate.h>

#include <memory>
#include <utility>

std::vector<RJObject*> YXDiagram::obtainUndoObjects()
{
    return {this};
}

YXUndoObject::UndoJsonStringAction YXDiagram::obtainUndoJsonStringAction()
{
    return [this](YXUndoEvent, const std::vector<std::string*>& jsonStrings)
    {
        bhAssert(jsonStrings.size() == 1);
        reloadObjectJsonStrings({this}, jsonStrings);
        flushDirtyRect();
        if (m_delegate)
            m_delegate->propertyChanged();
    };
}

YXUndoObject::UndoCustomUseCaseAction YXDiagram::obtainUndoCustomUseCaseAction()
{
    return [this](YXUndoEvent event, YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader)
    {
        if (event == YXUndoEvent::Cancel && useCase == YXUndoCustomUseCase::Property)
            return;
        loadFromUndoObjectJson(useCase, reader);
        flushDirtyRect();
        handleSelectionChanged();
    };
}

void YXDiagram::settleBeforeStep()
{
    dismissPendingMenu();
    cancelDrawingUnderWay();
    // A key edit under way is finished as its timer would: the edit about to begin may remove or change
    // the objects and lines it carries, and its step comes first.
    stopKeyDownObjectsSetRect(false);
    YXPropertyUndoObject::closeAllOpenMergedSteps();
}

void YXDiagram::cancelDrawingUnderWay()
{
    if (m_isCreating && m_creatingObject)
        abandonDrawing(obtainDefaultControl());
}

void YXDiagram::markUndoBegin(YXUndoCustomUseCase useCase)
{
    if (!isUndoBracketOpen())
        settleBeforeStep();
    YXPropertyUndoObject::markUndoBegin(useCase);
}

bool YXDiagram::handOnUndoAction(std::function<void()> undo, std::function<void()> redo,
                                 const std::string& actionName, const std::unordered_set<void*>& subjects)
{
    bhAssert(undo);
    bhAssert(redo);
    if (!m_delegate)
        return false;
    // A replay changes what a waiting drop menu would act on: the menu is cancelled first, as before any
    // other edit. The host may keep the step longer than the diagram lives.
    auto settled = [alive = std::weak_ptr<RJObject*>(obtainLifeToken()), this](std::function<void()> replay)
    {
        return [alive, this, replay = std::move(replay)]()
        {
            if (const auto token = alive.lock(); token && *token)
            {
                dismissPendingMenu();
                cancelDrawingUnderWay();
            }
            replay();
        };
    };
    m_delegate->registerUndoAction(settled(std::move(undo)), settled(std::move(redo)), actionName, subjects);
    return true;
}
