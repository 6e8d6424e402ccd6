// The right-click menu's frame: which menu a click produces, what the selection supports, the canvas
// entries, the host object list's entries, and the lock and group tests behind four of the entries.

#include "yx_diagram_menu_builder.h"

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <bh/bh_string.h>
#include <rj/rj_control.h>
#include <rj/rj_localize.h>
#include <rj/rj_message_right_click_param.h>

#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/canvas/yx_diagram_paste_info.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/lines/yx_diagram_relation.h>

#include <set>
#include <utility>
#include <vector>

namespace
{
constexpr int kERViewUseCase = 34;
// The kind of the right-click parameter: the menu itself, or the ER view without entries.
constexpr int kMenuKind = 0;
constexpr int kEmptyERViewMenuKind = 33;

// The lock tests share their refusals: a placeholder, a member of a container, a holder of placeholders.
bool isSelectionLockChangeable(YXDiagram& diagram, bool wantLocked)
{
    const std::set<YXDiagramObject*>& selected = diagram.getSelectedObjects();
    if (selected.empty())
        return false;
    bool found = false;
    for (YXDiagramObject* object : selected)
    {
        if (object->isUnknown() || object->getParent() != &diagram || object->containsUnknownChildren())
            return false;
        found = found || object->isLocked() == wantLocked;
    }
    return found;
}
} // namespace

bool compareDiagramObjectNames(const YXDiagramObject* a, const YXDiagramObject* b)
{
    return bhCompareStringsLogical(a->getName(), b->getName()) < 0;
}

void YXDiagram::constructRightClickMenu(RJObject* target, RJEvent* event, RJObject* sender)
{
    prepareMenuContext();
    if (!m_dataProvider || !m_delegate)
        return;
    const int kind = YXRightClickMenuBuilder(*this, target, event, sender).build();
    if (event && event->getControl())
    {
        RJMessageRightClickParam parameter(*event, m_menuContext.get());
        parameter.kind = kind;
        event->getControl()->notifyRightClickMenu(parameter, RJPoint());
    }
}

bool YXDiagram::isSelectedObjectsLockable()
{
    return isSelectionLockChangeable(*this, false);
}

bool YXDiagram::isSelectedObjectsUnlockable()
{
    return isSelectionLockChangeable(*this, true);
}

bool YXDiagram::isSelectedObjectsGroupable()
{
    std::vector<YXDiagramObject*> groupable;
    return obtainGroupableObjects(getOrderedDiagramObjects(m_selection->objects(), true), groupable);
}

bool YXDiagram::isSelectedObjectsUngroupable()
{
    std::vector<YXDiagramObject*> ungroupable;
    return obtainUngroupableObjects(getOrderedDiagramObjects(m_selection->objects(), true), ungroupable);
}

YXRightClickMenuBuilder::YXRightClickMenuBuilder(YXDiagram& diagram, RJObject* target, RJEvent* event,
                                                 RJObject* sender)
    : m_diagram(diagram), m_menu(diagram.getMenuContext()), m_target(target), m_event(event), m_sender(sender)
{
    if (event)
        m_clickPoint = sender ? sender->translatePointToParent(event->getMousePoint(), &diagram)
                              : event->getMousePoint();
}

int YXRightClickMenuBuilder::build()
{
    if (m_diagram.obtainUseCaseDiagramFromSourceDiagram(&m_diagram, kERViewUseCase))
    {
        // The ER view edits the model directly: only a single selected relation has entries there, and
        // the host's object list gets none of its own.
        auto* relation = dynamic_cast<YXDiagramRelation*>(m_target);
        if (!relation || selectedCount() != 1)
            return kEmptyERViewMenuKind;
        addERViewEntries(relation);
        return kMenuKind;
    }
    if (m_target == &m_diagram)
        addCanvasEntries();
    else
        addObjectEntries();
    if (!m_event)
        addObjectListEntries();
    return kMenuKind;
}

void YXRightClickMenuBuilder::add(const std::string& title, int level, bool enabled,
                                  std::function<void()> action, int actionType, int colorIndex, bool checked)
{
    m_menu->addItem(
        new YXMenuItem(title, colorIndex, level, checked, enabled, actionType, std::move(action)));
}

void YXRightClickMenuBuilder::separator(int level)
{
    m_diagram.addMenuSeparator(level);
}

bool YXRightClickMenuBuilder::all(Action action) const
{
    auto it = m_supportedActionCounts.find(action);
    return it != m_supportedActionCounts.end() && it->second == selectedCount();
}

bool YXRightClickMenuBuilder::some(Action action) const
{
    return m_supportedActionCounts.count(action) != 0;
}

size_t YXRightClickMenuBuilder::selectedCount() const
{
    return m_diagram.getSelectedObjects().size();
}

std::function<void()> YXRightClickMenuBuilder::withDelegate(std::function<void(IYXDiagramDelegate&)> call)
{
    YXDiagram* diagram = &m_diagram;
    return [diagram, call]()
    {
        if (IYXDiagramDelegate* delegate = diagram->getDelegate())
            call(*delegate);
    };
}

std::function<void()> YXRightClickMenuBuilder::pasteAction()
{
    YXDiagram* diagram = &m_diagram;
    const bool fromClick = m_event != nullptr;
    const RJPoint point = m_clickPoint;
    return [diagram, fromClick, point]()
    {
        IYXDiagramDelegate* delegate = diagram->getDelegate();
        if (!delegate)
            return;
        if (fromClick)
            diagram->getPasteInfo()->m_pastePoint = point;
        delegate->pasteFromClipboard(fromClick);
    };
}

void YXRightClickMenuBuilder::addCanvasEntries()
{
    YXDiagram* diagram = &m_diagram;
    add(rjLocalizeString("Paste"), 0, true, pasteAction(), static_cast<int>(YXMenuItemActionType::Paste));
    add(rjLocalizeString("Select All"), 0, true, [diagram]() { diagram->selectAllDiagramObjects(nullptr); });
}

void YXRightClickMenuBuilder::addObjectEntries()
{
    for (YXDiagramObject* object : m_diagram.getSelectedObjects())
    {
        std::set<Action> actions;
        object->obtainSupportedActions(actions);
        for (Action action : actions)
            ++m_supportedActionCounts[action];
    }
    m_noSelectedObjectLocked = !m_diagram.isSelectedObjectsIncludeLocked();

    auto* target = dynamic_cast<YXDiagramObject*>(m_target);
    if (selectedCount() == 1 && target)
        addSingleObjectEntries(target);
    addAnySizeEntries();
    addLayerSection();
    addClipboardSection();
    addDeleteAndRenameSection(target);
    addArrangeSection();
    addLockAndGroupSection();
}

void YXRightClickMenuBuilder::addObjectListEntries()
{
    separator(0);
    const YXDiagramObjectListSortBy sortBy = m_diagram.getObjectListSortBy();
    add(rjLocalizeString("Sort By"), 0, true, nullptr);
    add(rjLocalizeString("Name"), 1, true, nullptr, static_cast<int>(YXMenuItemActionType::SortByName), 0,
        sortBy == YXDiagramObjectListSortBy::Name);
    add(rjLocalizeString("Type"), 1, true, nullptr, static_cast<int>(YXMenuItemActionType::SortByType), 0,
        sortBy == YXDiagramObjectListSortBy::Type);
    add(rjLocalizeString("Z-Order"), 1, true, nullptr, static_cast<int>(YXMenuItemActionType::SortByZOrder),
        0, sortBy == YXDiagramObjectListSortBy::ZOrder);
    add(rjLocalizeString("Expand All"), 0, true, nullptr, static_cast<int>(YXMenuItemActionType::ExpandAll));
    add(rjLocalizeString("Collapse All"), 0, true, nullptr,
        static_cast<int>(YXMenuItemActionType::CollapseAll));
}
