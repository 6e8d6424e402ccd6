#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>

#include <bh/bh_assert.h>
#include <libyx/iyx_diagram_delegate.h>

#include <libyx/foundation/yx_attached_line_states.h>
#include <libyx/foundation/yx_diagram_object.h>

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
    if (m_interaction->isCreating() && m_interaction->creatingObject())
        abandonDrawing(obtainDefaultControl());
}

void YXDiagram::markUndoBegin(YXUndoCustomUseCase useCase)
{
    if (!isUndoBracketOpen())
    {
        settleBeforeStep();
        // A line follows its ends by routing again, and the route a replay gives it need not be the one
        // the writes left (a merged step's writes each route from the last): the lines take their state
        // before the first write, after settling.
        m_interaction->propertyLineStates() = nullptr;
        if (useCase == YXUndoCustomUseCase::Property && yxIsGeometricProperty(getCurrentProperty()))
        {
            std::vector<YXPropertyUndoObject*> targets;
            obtainPropertyUndoObjects(targets);
            std::vector<YXDiagramObject*> objects;
            for (YXPropertyUndoObject* target : targets)
                if (auto* object = dynamic_cast<YXDiagramObject*>(target))
                    objects.push_back(object);
            if (!objects.empty())
                m_interaction->propertyLineStates() = std::make_shared<YXAttachedLineStates>(objects);
        }
    }
    YXPropertyUndoObject::markUndoBegin(useCase);
}

std::pair<YXUndoObject::UndoReplayWrap, YXUndoObject::UndoReplayWrap>
YXDiagram::obtainUndoReplayWraps(YXUndoCustomUseCase useCase)
{
    const std::shared_ptr<YXAttachedLineStates> lines =
        std::exchange(m_interaction->propertyLineStates(), nullptr);
    if (useCase != YXUndoCustomUseCase::Property || !lines || lines->empty())
        return {};
    lines->takeAfter();
    // The lines attached from outside take their state before the replay too: an object put back would
    // otherwise meet a line still routed as the other state left it, and an object holding both ends of
    // a line pulls after an end that does not follow it. The lines inside the objects move with them.
    auto wrap = [this, lines](void (YXAttachedLineStates::*restore)(bool) const)
    {
        return [this, lines, restore](const std::function<void()>& replay)
        {
            ((*lines).*restore)(true);
            replay();
            ((*lines).*restore)(false);
            flushDirtyRect();
        };
    };
    return {wrap(&YXAttachedLineStates::restoreBefore), wrap(&YXAttachedLineStates::restoreAfter)};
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
