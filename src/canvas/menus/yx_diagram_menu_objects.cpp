// The right-click entries that depend on the clicked object's kind: a relation's menu in the ER view,
// and for one selected object its design entry, related objects, table fields, line vertices and the
// objects a line connects; then the two entries that serve any selection.

#include "yx_diagram_menu_builder.h"

#include <rj/rj_localize.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/model/yx_model_object.h>

#include <set>
#include <utility>
#include <vector>

// The object is fixed when the menu is built, unlike in rerouteAction and addRelatedAction, which
// read the selection when they run.
std::function<void()> YXRightClickMenuBuilder::goToAction(YXDiagramObject* object)
{
    YXDiagram* diagram = &m_diagram;
    return [diagram, object]()
    {
        diagram->focusOnObject(object, false);
        diagram->selectDiagramObject(object, true, true, true);
    };
}

std::function<void()> YXRightClickMenuBuilder::rerouteAction()
{
    YXDiagram* diagram = &m_diagram;
    return [diagram]() { diagram->rerouteConnectors(diagram->getSelectedObjects()); };
}

std::function<void()> YXRightClickMenuBuilder::addRelatedAction()
{
    YXDiagram* diagram = &m_diagram;
    return [diagram]()
    {
        // Related objects are gathered over the whole selection before one call adds them. Being a
        // set, it holds a box once even if several selected objects are related to it.
        std::set<YXDiagramObject*> boxes;
        for (YXDiagramObject* object : diagram->getSelectedObjects())
            object->obtainRelatedModelObject(boxes);
        diagram->addRelatedModelObjects(boxes);
    };
}

// Entries here act on different things: rerouting works on the selection, the foreign key commands
// on the relation passed in, and refreshing on the whole ER diagram.
void YXRightClickMenuBuilder::addERViewEntries(YXDiagramRelation* relation)
{
    YXDiagram* diagram = &m_diagram;
    std::vector<std::pair<int, YXDiagramObject*>> connected;
    relation->obtainConnectorInfos(connected);
    // The heading has no action, so it is added only when there are objects to list under it.
    if (!connected.empty())
    {
        add(rjLocalizeString("Go To"), 0, true, nullptr);
        for (const auto& [vertex, object] : connected)
            add(object->getName(), 1, true, goToAction(object));
    }
    add(rjLocalizeString("Reroute Connectors"), 0, true, rerouteAction());
    separator(0);
    // Designing and deleting need only the model handle, so their closures hold that and do not
    // touch the relation later. Renaming edits in place and therefore keeps the relation pointer.
    void* handle = relation->m_modelObject;
    add(rjLocalizeString("Design Foreign Key"), 0, true,
        withDelegate([handle](IYXDiagramDelegate& delegate) { delegate.designModelObject(handle); }));
    add(rjLocalizeString("Delete Foreign Key"), 0, true,
        withDelegate([handle](IYXDiagramDelegate& delegate) { delegate.deleteForeignKeys({handle}, {}); }));
    if (relation->isSupportAction(Action::Rename))
        add(rjLocalizeString("Rename Foreign Key"), 0, true,
            [diagram, relation]() { relation->inplaceEditRename(diagram->obtainDefaultControl()); });
    separator(0);
    add(rjLocalizeString("Refresh"), 0, true,
        withDelegate([](IYXDiagramDelegate& delegate) { delegate.refreshERDiagram(); }));
}

// The tests by kind are independent, not a chain of alternatives, so a target that passes several
// of them gets the entries of each.
void YXRightClickMenuBuilder::addSingleObjectEntries(YXDiagramObject* target)
{
    // One object is selected: its support is all(DesignModelObject).
    if (auto* model = dynamic_cast<YXModelObject*>(target); model && all(Action::DesignModelObject))
    {
        const std::string title = model->getDesignModelObjectActionStr();
        // An empty title means that the object offers no design command, and then the separator is
        // left out too.
        if (!title.empty())
        {
            separator(0);
            void* handle = model->m_modelObject;
            add(title, 0, true,
                withDelegate([handle](IYXDiagramDelegate& delegate) { delegate.designModelObject(handle); }));
        }
    }
    // This covers the single object, while addAnySizeEntries adds the same entry only from two
    // objects up, so a menu does not show it twice.
    if (dynamic_cast<YXDiagramModelObject*>(target) && some(Action::AddRelatedObjects))
        add(rjLocalizeString("Add Related Objects"), 0, true, addRelatedAction());
    if (auto* table = dynamic_cast<YXDiagramTable*>(target); table && all(Action::EditTableFields))
        addTableFieldEntries(table);
    if (auto* line = dynamic_cast<YXDiagramLine*>(target))
    {
        if (line->supportAdjustVertices())
            addVertexEntries(line);
        addGoToEntries(line);
    }
}

// The entries depend on three things: whether the table is a collection, whether a field is
// active, and whether that field is structured. Without an active field only the entries for
// adding a field, and possibly the container's design entry, can appear.
void YXRightClickMenuBuilder::addTableFieldEntries(YXDiagramTable* table)
{
    YXDiagram* diagram = &m_diagram;
    IYXDataProvider* provider = m_diagram.getDataProvider();
    // The field entries follow the table's own lock, not the selection's.
    const bool enabled = !table->isLocked();
    const bool collection = table->m_isCollection;
    const bool fromClick = m_event != nullptr;
    YXDiagramTableField* field = table->obtainActiveField();
    // A null model field goes with a null field. The provider is asked about it only after one of
    // the checks below has ruled null out.
    void* modelField = field ? field->getModelField() : nullptr;
    // From the host's object list the table may lie outside the view: it is scrolled into sight first.
    auto edit = [diagram, table, fromClick](std::function<void()> step)
    {
        // The wrapper captures how the menu was opened, because the event itself is looked at only
        // while building. After a click on the canvas the step runs without any scrolling.
        return [diagram, table, fromClick, step]()
        {
            if (!fromClick)
                diagram->scrollToShowDiagramObject(table, diagram->obtainDefaultControl(), false);
            step();
        };
    };

    separator(0);
    if (!collection)
        add(rjLocalizeString("Add Field"), 0, enabled, edit([table]() { table->editNewField(-1); }));
    else
    {
        // No active field, or no container reported for it, drops the design entry, but adding a
        // field stays possible.
        void* container = modelField ? provider->obtainFieldContainer(modelField) : nullptr;
        if (container)
            add(rjLocalizeString("Design Predefined Object"), 0, true,
                withDelegate([container](IYXDiagramDelegate& delegate)
                             { delegate.designModelObject(container); }));
        // The field may be null here, so editNewStructuredField is also called with no field to go
        // by.
        add(rjLocalizeString("Add Field"), 0, enabled,
            edit([table, field]() { table->editNewStructuredField(field); }));
    }
    // Everything below works on one particular field.
    if (!field)
        return;
    const bool structured = provider->isFieldStructured(modelField);
    // Subfields need both conditions: a structured field in a table that is not a collection gets
    // no subfield entries.
    if (collection && structured)
        add(rjLocalizeString("Add Subfield"), 0, enabled,
            [table, field]() { table->editNewStructuredSubfield(field); });
    if (collection)
        add(rjLocalizeString("Insert Field"), 0, enabled,
            [table, field]() { table->insertNewFieldBeforeField(field); });
    else
        add(rjLocalizeString("Insert Field"), 0, enabled,
            [table, field]() { table->editNewFieldBeforeField(field); });
    if (collection && structured)
        add(rjLocalizeString("Insert Subfield"), 0, enabled,
            [table, field]() { table->insertNewSubfieldBeforeField(field); });
    add(rjLocalizeString("Delete Field"), 0, enabled, [table, field]() { table->removeField(field); });
    // A position of -1 means that the field is not part of the primary key, so position 0 already
    // counts as being in it. The flag serves both as the entry's tick and, inverted, as the value
    // to set: a ticked entry takes the field out of the key.
    const bool primaryKey = provider->obtainFieldPrimaryKeyPosition(modelField) != -1;
    add(
        rjLocalizeString("Primary Key"), 0, enabled,
        [table, field, primaryKey]() { table->setPrimaryKeyByField(field, !primaryKey); }, 0, 0, primaryKey);
    add(rjLocalizeString("Rename Field"), 0, enabled, [table, field]() { table->editField(field); });
}

void YXRightClickMenuBuilder::addVertexEntries(YXDiagramLine* line)
{
    separator(0);
    const bool e = m_noSelectedObjectLocked;
    // Both delete entries need more than two selection handles: a line with two has them greyed
    // out, one with three has them enabled if nothing selected is locked.
    const bool v = e && line->getSelectionHandles().size() > 2;
    // Adding or deleting a single vertex needs a place on the line. A menu opened without an event
    // has none, so it offers only the entry for all vertices.
    if (m_event)
    {
        auto* handle = dynamic_cast<YXDiagramSelectionHandle*>(m_sender);
        // A click on a handle gives its index, and a click elsewhere gives -1. The two entries
        // test opposite cases, so they are never enabled together: with index 2 adding is greyed
        // and deleting may be enabled, with -1 it is the reverse.
        const int index = handle ? handle->getIndex() : -1;
        // The click is converted to the line's own coordinates now, and the closure keeps the
        // result.
        const RJPoint point = m_diagram.translatePointToChild(m_clickPoint, line);
        add(rjLocalizeString("Add Vertex"), 0, index == -1 && e, [line, point]() { line->addVertex(point); });
        add(rjLocalizeString("Delete Vertex"), 0, index != -1 && v,
            [line, index]() { line->removeVertex(index); });
    }
    add(rjLocalizeString("Delete All Vertices"), 0, v, [line]() { line->removeAllVertices(); });
}

// Returning before the separator keeps a line that connects nothing from leaving an empty group in
// the menu.
void YXRightClickMenuBuilder::addGoToEntries(YXDiagramLine* line)
{
    std::vector<std::pair<int, YXDiagramObject*>> connected;
    line->obtainConnectorInfos(connected);
    if (connected.empty())
        return;
    separator(0);
    add(rjLocalizeString("Go To"), 0, true, nullptr);
    for (const auto& [vertex, object] : connected)
        add(object->getName(), 1, true, goToAction(object));
}

// Rerouting has no lower limit on the selection size here, whereas related objects start at two
// because addSingleObjectEntries handles one.
void YXRightClickMenuBuilder::addAnySizeEntries()
{
    if (selectedCount() >= 2 && some(Action::AddRelatedObjects))
        add(rjLocalizeString("Add Related Objects"), 0, true, addRelatedAction());
    if (some(Action::RerouteConnectors))
        add(rjLocalizeString("Reroute Connectors"), 0, true, rerouteAction());
}
