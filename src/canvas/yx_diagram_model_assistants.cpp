// The model assistants: the panels shown over the visible model boxes while the pan key is held, and the
// selection of the related boxes when one of their lines is pressed.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <algorithm>
#include <set>
#include <utility>

#include <libyx/iyx_data_provider.h>
#include <rj/rj_control.h>
#include <rj/rj_use_case_diagram.h>

#include <libyx/canvas/yx_global_model_assistant_event_diagram.h>
#include <libyx/model/yx_diagram_model_object.h>

void YXDiagram::refreshModelAssistants()
{
    if (isGlobalEventDiagramRegistered(m_modelAssistantEventDiagram.get()))
        if (RJControl* control = obtainDefaultControl())
            refreshModelAssistantsInControl(control);
}

void YXDiagram::refreshModelAssistantsInControl(RJControl* control)
{
    if (!control)
        return;
    m_setting->m_isModelAssistantShown = true;
    const RJRect visible = control->controlSpaceToDiagramSpace(control->getControlRect());

    // The visible boxes bound to a host model object, in the diagram's tree order.
    std::vector<std::pair<std::vector<int>, YXDiagramModelObject*>> boxes;
    std::set<void*> shownHandles;
    for (const auto& [handle, modelObject] : m_objects->shown())
    {
        shownHandles.insert(handle);
        auto* box = dynamic_cast<YXDiagramModelObject*>(modelObject);
        if (!box || !box->m_modelObject || !box->isVisible() || !box->isDescendantOf(this))
            continue;
        if (box->inRect(translateRectToChild(visible, box)))
            boxes.emplace_back(box->obtainIndexPath(this), box);
    }
    // Paths compare element by element, a shorter one first on a tie.
    std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<YXDiagramModelObject*> ordered;
    for (const auto& entry : boxes)
        ordered.push_back(entry.second);

    std::function<RJRect(RJRect)> mapRect;
    if (auto* view = dynamic_cast<RJUseCaseDiagram*>(control->getActiveDiagram()))
        mapRect = [view, control](RJRect rect)
        { return view->diagramSpaceToUseCaseDiagramSpace(control, rect); };
    IYXDataProvider* provider = m_dataProvider;
    auto selectRelated = [this, provider, shownHandles](void* item)
    {
        if (!provider)
            return;
        const std::set<void*> related = provider->obtainRelatedModelObjectsInSet(shownHandles, item);
        selectAllDiagramObjects(
            [&related](YXDiagramObject* object)
            {
                auto* modelObject = dynamic_cast<YXModelObject*>(object);
                return modelObject && modelObject->m_modelObject && related.count(modelObject->m_modelObject);
            });
    };
    m_modelAssistantEventDiagram->showModelAssistants(ordered, mapRect, provider, selectRelated,
                                                      getCurrentTheme());
}
