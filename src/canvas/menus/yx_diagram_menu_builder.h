#pragma once

// Private to the diagram's right-click menus (the files beside it): the state one build of
// the menu reads (what the selection supports, whether anything selected is locked, where the click
// was) and the helpers that append entries to the diagram's menu context.

#include <libyx/canvas/yx_diagram.h>
#include <libyx/foundation/yx_diagram_object_type.h>

#include <rj/rj_event.h>
#include <rj/rj_types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

class RJObject;
class YXDiagramLine;
class YXDiagramObject;
class YXDiagramRelation;
class YXDiagramTable;
struct YXMenuContext;

/// Natural name order: digits inside the names compare by their numeric value ("L9" before "L10").
bool compareDiagramObjectNames(const YXDiagramObject* a, const YXDiagramObject* b);

/// One build of the right-click menu into the diagram's menu context.
class YXRightClickMenuBuilder
{
public:
    YXRightClickMenuBuilder(YXDiagram& diagram, RJObject* target, RJEvent* event, RJObject* sender);

    /// The whole menu for the canvas, an object or the ER view; answers the kind to show it with.
    int build();

private:
    using Action = YXDiagramObjectAction;

    // Entries: the title as given (callers localise), colour none, not checked, action type 0 unless
    // stated.
    void add(const std::string& title, int level, bool enabled, std::function<void()> action,
             int actionType = 0, int colorIndex = 0, bool checked = false);
    void separator(int level = 0);

    /// Every selected object supports the action.
    bool all(Action action) const;
    /// At least one selected object supports it.
    bool some(Action action) const;
    size_t selectedCount() const;

    // Sections, in menu order.
    void addCanvasEntries();
    void addObjectEntries();
    void addObjectListEntries();
    void addERViewEntries(YXDiagramRelation* relation);
    void addSingleObjectEntries(YXDiagramObject* target);
    void addTableFieldEntries(YXDiagramTable* table);
    void addVertexEntries(YXDiagramLine* line);
    void addGoToEntries(YXDiagramLine* line);
    void addAnySizeEntries();
    void addLayerSection();
    void addClipboardSection();
    void addDeleteAndRenameSection(YXDiagramObject* target);
    void addArrangeSection();
    void addLockAndGroupSection();

    /// The action of "Paste": the click point becomes the paste point when the menu came from a click.
    std::function<void()> pasteAction();
    /// The action of a "Go To" entry.
    std::function<void()> goToAction(YXDiagramObject* object);
    /// The action of "Reroute Connectors": the selection as it is when the entry runs.
    std::function<void()> rerouteAction();
    /// The action of "Add Related Objects".
    std::function<void()> addRelatedAction();
    /// Runs `call` on the diagram's delegate when one is set at that moment.
    std::function<void()> withDelegate(std::function<void(IYXDiagramDelegate&)> call);

    YXDiagram& m_diagram;
    YXMenuContext* m_menu;
    RJObject* m_target;
    RJEvent* m_event;
    RJObject* m_sender;
    std::map<Action, size_t> m_supportedActionCounts;
    bool m_noSelectedObjectLocked = true;
    RJPoint m_clickPoint;
};

/// The picture format "Save as Image" writes for a path the host chose: by its extension (png, jpg or
/// jpeg, svg, in any case); a path without an extension gets ".png" appended; any other extension is kept
/// and the file is written as PNG.
YXSnapshotFormat yxSnapshotFormatForPath(std::string& path);
