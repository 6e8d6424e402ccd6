/*
 * Turns an edit into a step by writing the affected objects as JSON before and after it and giving
 * the undo handler two closures that look those strings up again. Opening a bracket leaves the old
 * strings pending in the store; closing it adds the new ones under a reserved item id, which is
 * what the closures carry. Cancelling replays the pending strings at once. A store has to be set
 * before the first bracket or prepare call, and the use case recorded there selects both the
 * serializer and the replay action.
 */
#include <libyx/foundation/yx_undo_object.h>

#include <bh/bh_assert.h>
#include <rj/rj_diagram.h>
#include <rj/rj_object.h>

#include <rj/rj_context.h>
#include <rj/rj_json_object_factory.h>
#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>

YXUndoObject::UndoCustomUseCaseAction YXUndoObject::obtainUndoCustomUseCaseAction()
{
    // An empty function is enough for objects that use only whole-object snapshots; for any other
    // use case replay and markUndoCancel assert that an action is set.
    return {};
}

void YXUndoObject::constructUndoObjectJson(YXUndoCustomUseCase, YXUndoObjectJsonWriter&)
{
    // A class that begins a custom bracket writes its own documents.
    bhAssert(false);
}

std::pair<YXUndoObject::UndoReplayWrap, YXUndoObject::UndoReplayWrap>
YXUndoObject::obtainUndoReplayWraps(YXUndoCustomUseCase)
{
    return {};
}

void YXUndoObject::markUndoBeginPrepare(YXUndoCustomUseCase useCase)
{
    // Recorded here so that a following markUndoBegin with the same use case finds it equal and
    // does not force a second snapshot.
    m_currentUseCase = useCase;
    markOldJsonStrings(true, useCase);
}

void YXUndoObject::markUndoBegin(YXUndoCustomUseCase useCase)
{
    // Keeps the level at 0 or 1: begin, begin, end brings it back to 0 and makes one step, and a
    // second end returns early.
    if (m_undoLevel.load(std::memory_order_acquire) > 0)
    {
        return;
    }
    m_undoLevel.fetch_add(1, std::memory_order_acq_rel);
    // Within one use case a snapshot taken by markUndoBeginPrepare is the old state of this step; a new
    // use case always takes its own.
    bool force = useCase != m_currentUseCase;
    // Assigned only after the comparison; the other way round, force would be false every time and
    // a snapshot left from earlier could pass for the old state of this step.
    m_currentUseCase = useCase;
    markOldJsonStrings(force, useCase);
    if (m_updateNotifyHandler.first)
    {
        m_updateNotifyHandler.first();
    }
}

void YXUndoObject::markUndoEnd()
{
    if (m_undoLevel.load(std::memory_order_acquire) == 0)
    {
        return;
    }
    // fetch_sub returns the value before the subtraction, so a level of 1 gives 1 - 1 = 0 and the
    // step is built.
    if (m_undoLevel.fetch_sub(1, std::memory_order_acq_rel) - 1 > 0)
    {
        return;
    }

    YXUndoCustomUseCase useCase = m_currentUseCase;
    std::vector<RJObject*> objects = obtainUndoObjects();
    // These raw strings belong to this function until the store receives them or the refusal
    // branch frees them.
    std::vector<std::string*> newJsonStrings = constructUndoJsonStrings(useCase, objects);
    // Both actions are fetched now and copied into the closures, so a later replay uses the ones
    // valid when the bracket closed.
    UndoJsonStringAction undoJsonStringAction = obtainUndoJsonStringAction();
    UndoCustomUseCaseAction undoCustomUseCaseAction = obtainUndoCustomUseCaseAction();
    std::unordered_set<void*> subjects = obtainUndoSubjects(useCase);
    const std::pair<UndoReplayWrap, UndoReplayWrap> wraps = obtainUndoReplayWraps(useCase);

    // The closures name the entry of this step, so that each replays its own snapshot; an entry that is
    // gone leaves its closure with nothing to do.
    YXUndoItemId id = obtainStore().reserveUndoItemId();
    // Called once per direction: the event picks the store lookup, and the wrap is bound to that
    // direction only.
    auto replayOwnEntry = [this, id, undoJsonStringAction, undoCustomUseCaseAction](YXUndoEvent event,
                                                                                 UndoReplayWrap wrap)
    {
        return [this, id, event, undoJsonStringAction, undoCustomUseCaseAction, wrap]()
        {
            YXUndoObjectJsonStringManager& store = obtainStore();
            YXUndoObjectJsonStringManager::UndoJsonStrings strings;
            bool found = event == YXUndoEvent::Undo ? store.obtainUndoJsonStrings(id, strings)
                                                    : store.obtainRedoJsonStrings(id, strings);
            if (found)
            {
                // Captures by reference, including the local strings, so a wrap has to call it
                // before returning and must not keep it.
                auto run = [&]() { replay(event, strings, undoJsonStringAction, undoCustomUseCaseAction); };
                if (wrap)
                {
                    wrap(run);
                }
                else
                {
                    run();
                }
            }
        };
    };
    std::function<void()> undo = replayOwnEntry(YXUndoEvent::Undo, wraps.first);
    std::function<void()> redo = replayOwnEntry(YXUndoEvent::Redo, wraps.second);

    // The handler is asked before the entry is stored, so a refused step never reaches the stacks.
    if (registerUndoRedo(undo, redo, std::string(), subjects))
    {
        obtainStore().registerUndoJsonStrings(useCase, objects, newJsonStrings, id);
    }
    else
    {
        // Nobody can run this step: keep the stacks as the host knows them.
        YXUndoObjectJsonStringManager::freeJsonStringStack(newJsonStrings);
        // Drops the pending old state too; otherwise the next bracket with the same use case and
        // objects would keep it as its own.
        obtainStore().clearOldJsonStrings(useCase, objects);
    }

    // Runs whether the step was registered or refused, so each opening notification gets its
    // closing one.
    if (m_updateNotifyHandler.second)
    {
        m_updateNotifyHandler.second();
    }
}

void YXUndoObject::markUndoCancel()
{
    if (m_undoLevel.load(std::memory_order_acquire) == 0)
    {
        return;
    }
    // The level drops before the replay, so code called during it already sees a closed bracket.
    m_undoLevel.store(0, std::memory_order_release);

    // The replay still reads these strings, which is why clearOldJsonStrings comes after it.
    std::vector<std::string*> pending = obtainPendingJsonStrings();
    if (m_currentUseCase != YXUndoCustomUseCase::None)
    {
        UndoCustomUseCaseAction undoCustomUseCaseAction = obtainUndoCustomUseCaseAction();
        bhAssert(undoCustomUseCaseAction);
        YXUndoObjectJsonReader reader(pending);
        undoCustomUseCaseAction(YXUndoEvent::Cancel, m_currentUseCase, reader);
    }
    else
    {
        UndoJsonStringAction undoJsonStringAction = obtainUndoJsonStringAction();
        bhAssert(undoJsonStringAction);
        undoJsonStringAction(YXUndoEvent::Cancel, pending);
    }
    clearOldJsonStrings();

    if (m_updateNotifyHandler.second)
    {
        m_updateNotifyHandler.second();
    }
}

void YXUndoObject::setUpdateNotifyHandler(UpdateNotifyHandler handler)
{
    m_updateNotifyHandler = std::move(handler);
    // Tests the member because the parameter has been moved from. Other methods rely on this
    // pairing and check only the callable they are about to call.
    bhAssert((!this->m_updateNotifyHandler.first) == (!this->m_updateNotifyHandler.second));
}

bool YXUndoObject::registerUndoRedo(std::function<void()> undoActionBlock,
                                    std::function<void()> redoActionBlock, const std::string& actionName,
                                    const std::unordered_set<void*>& subjects)
{
    bhAssert(undoActionBlock);
    bhAssert(redoActionBlock);
    if (!m_undoHandler)
    {
        return false;
    }
    const std::string name = actionName.empty() ? std::string("Object Action") : actionName;
    return m_undoHandler(std::move(undoActionBlock), std::move(redoActionBlock), name, subjects);
}

void YXUndoObject::reloadObjectJsonStrings(std::vector<RJObject*> objects,
                                           std::vector<std::string*> jsonStrings)
{
    bhAssert(this->m_undoStore);
    // Strings are matched by index, so they must come in the order of the objects.
    bhAssert(objects.size() == jsonStrings.size());
    // Child objects named in the JSON are recreated by class name, by the store's factory.
    const std::unique_ptr<RJJsonObjectFactory> factory = m_undoStore->createObjectFactory();
    for (std::size_t index = 0; index < objects.size(); ++index)
    {
        // Invalidating before and after repaints both the old and the new area.
        objects[index]->invalidate();
        objects[index]->loadJsonString(*jsonStrings[index], factory.get());
        objects[index]->invalidate();
    }
    // Done once after the loop, when every object has its restored state; skipped without a
    // diagram or a context.
    if (RJDiagram* diagram = obtainUndoDiagram())
    {
        if (RJContext* context = diagram->getContext())
            context->notifyFullScreenDirtyRect(diagram);
    }
}

void YXUndoObject::markOldJsonStrings(bool force, YXUndoCustomUseCase useCase)
{
    bhAssert(this->m_undoStore);
    std::vector<RJObject*> objects = obtainUndoObjects();
    YXUndoObjectJsonStringManager& store = obtainStore();
    // Checked before anything is serialized. Preparing use case A and then beginning A keeps the
    // prepared snapshot, while beginning B arrives with force set and replaces the old state.
    if (!force && store.hasMarkedOldJsonStrings(useCase, objects))
    {
        return;
    }
    store.markOldJsonStrings(useCase, objects, constructUndoJsonStrings(useCase, objects));
}

YXUndoItemId YXUndoObject::registerUndoJsonStrings(YXUndoCustomUseCase useCase, YXUndoItemId id)
{
    bhAssert(this->m_undoStore);
    std::vector<RJObject*> objects = obtainUndoObjects();
    return obtainStore().registerUndoJsonStrings(useCase, objects, constructUndoJsonStrings(useCase, objects),
                                                 id);
}

std::vector<std::string*> YXUndoObject::obtainPendingJsonStrings()
{
    bhAssert(this->m_undoStore);
    // The key is built afresh, so obtainUndoObjects() must return the same objects as when the
    // snapshot was taken.
    return obtainStore().obtainPendingJsonStrings(m_currentUseCase, obtainUndoObjects());
}

YXUndoObjectJsonStringManager::UndoJsonStrings YXUndoObject::obtainUndoJsonStrings()
{
    bhAssert(this->m_undoStore);
    return obtainStore().obtainUndoJsonStrings();
}

YXUndoObjectJsonStringManager::UndoJsonStrings YXUndoObject::obtainRedoJsonStrings()
{
    bhAssert(this->m_undoStore);
    return obtainStore().obtainRedoJsonStrings();
}

void YXUndoObject::clearOldJsonStrings()
{
    bhAssert(this->m_undoStore);
    obtainStore().clearOldJsonStrings(m_currentUseCase, obtainUndoObjects());
}

YXUndoObjectJsonStringManager& YXUndoObject::obtainStore()
{
    bhAssert(this->m_undoStore);
    return *m_undoStore;
}

std::vector<std::string*> YXUndoObject::constructUndoJsonStrings(YXUndoCustomUseCase useCase,
                                                                 const std::vector<RJObject*>& objects)
{
    // Only None serializes the given objects; for the other use cases the number of documents is
    // up to constructUndoObjectJson and need not match the number of objects.
    if (useCase == YXUndoCustomUseCase::None)
    {
        return YXUndoObjectJsonStringManager::constructJsonStrings(objects);
    }
    YXUndoObjectJsonWriter writer;
    constructUndoObjectJson(useCase, writer);
    return writer.outputObjectJsons();
}

void YXUndoObject::replay(YXUndoEvent event, const YXUndoObjectJsonStringManager::UndoJsonStrings& strings,
                          const UndoJsonStringAction& undoJsonStringAction,
                          const UndoCustomUseCaseAction& undoCustomUseCaseAction)
{
    // Decides by the use case stored with the entry, since m_currentUseCase may have changed with
    // later brackets.
    if (strings.first == YXUndoCustomUseCase::None)
    {
        bhAssert(undoJsonStringAction);
        undoJsonStringAction(event, strings.second);
        return;
    }
    bhAssert(undoCustomUseCaseAction);
    // The reader lives only for this call, so the action must not keep it or values taken from it.
    YXUndoObjectJsonReader reader(strings.second);
    undoCustomUseCaseAction(event, strings.first, reader);
}
