#include <libyx/canvas/yx_diagram.h>

#include <bh/bh_assert.h>
#include <libyx/iyx_diagram_delegate.h>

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

bool YXDiagram::handOnUndoAction(std::function<void()> undo, std::function<void()> redo,
                                 const std::string& actionName, const std::unordered_set<void*>& subjects)
{
    bhAssert(undo);
    bhAssert(redo);
    if (!m_delegate)
        return false;
    m_delegate->registerUndoAction(std::move(undo), std::move(redo), actionName, subjects);
    return true;
}
