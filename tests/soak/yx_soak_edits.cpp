/*
 * Replays numbered edits on a test diagram and checks after each one that undo and redo reproduce
 * the diagram exactly. A seed gives a list of edits, each a kind and three numbers, and a run
 * applies them in order through the mouse, the keyboard and the library's calls. What the numbers
 * pick depends on the objects present at that moment, so a list keeps its meaning only from the
 * same starting diagram, which a run therefore builds afresh. When a list fails, the shrinker
 * replays shorter ones and keeps those that fail in the same way.
 */
#include "yx_soak_edits.h"

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"
#include "yx_test_pictures.h"

#include <libyx/canvas/yx_diagram_alignment.h>
#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/foundation/yx_enum_map.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/yx_c_interface.h>

#include <rj/rj_timer.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <ostream>
#include <sstream>

namespace
{
using Names = std::set<std::string>;

// A kind is an index into kKindNames and kWeights, and KindCount sizes both. A new one needs an
// entry in each table and a case in apply(): a forgotten name would be a null pointer, a forgotten
// weight 0, so the kind would not be drawn.
enum Kind : int
{
    Select,
    SelectAll,
    Draw,
    DrawRelation,
    Move,
    Resize,
    ArrowKeys,
    WriteProperty,
    WriteDiagramProperty,
    Group,
    Ungroup,
    AddToLayer,
    Reorder,
    Align,
    Distribute,
    Remove,
    Cut,
    CopyPaste,
    PasteAgain,
    PasteText,
    Rename,
    Lock,
    Color,
    Vertices,
    ModelBox,
    Image,
    Undo,
    Redo,
    // Appended, so that the numbers of the kinds before them (pinned sequences name them) stay.
    ConnectorHandle,
    PlaceModel,
    DrawInLayer,
    KindCount
};

// In the order of Kind. The names also begin every failure text, so the shrinker tells failures of
// different kinds apart by them.
const char* const kKindNames[KindCount] = {
    "Select", "SelectAll", "Draw", "DrawRelation", "Move", "Resize", "ArrowKeys", "WriteProperty",
    "WriteDiagramProperty", "Group", "Ungroup", "AddToLayer", "Reorder", "Align", "Distribute", "Remove",
    "Cut", "CopyPaste", "PasteAgain", "PasteText", "Rename", "Lock", "Color", "Vertices", "ModelBox", "Image",
    "Undo", "Redo", "ConnectorHandle", "PlaceModel", "DrawInLayer"};

// How often each edit comes, out of the sum: selections and the common edits often.
const int kWeights[KindCount] = {8, 2, 8, 2, 6, 4, 3, 8, 3, 3, 2, 3, 3, 2, 2, 3, 2, 3, 1, 1, 2, 2, 2, 3, 2, 1, 3, 2, 4, 3, 4};

// Every creation mode the canvas offers a host, drawn or placed by the mouse.
const int kModes[] = {YXDiagramModeLabel,
                      YXDiagramModeNote,
                      YXDiagramModeLayer,
                      YXDiagramModeTable,
                      YXDiagramModeView,
                      YXDiagramModeFunctionA,
                      YXDiagramModeFunctionB,
                      YXDiagramModeDimensionTable,
                      YXDiagramModeHubTable,
                      YXNewObjectTypeLine,
                      YXNewObjectTypeArrow,
                      YXNewObjectTypeCurve,
                      YXNewObjectTypeElbowConnector,
                      YXNewObjectTypeCurvedConnector,
                      YXNewObjectTypeRectangle,
                      YXNewObjectTypeEllipse,
                      YXNewObjectTypeDatabase,
                      YXNewObjectTypeCloud,
                      YXNewObjectTypeUser,
                      YXNewObjectTypeTrigger,
                      YXNewObjectTypeServer,
                      YXNewObjectTypeDesktop,
                      YXNewObjectTypeLaptop,
                      YXNewObjectTypeMobile,
                      YXNewObjectTypeMan,
                      YXNewObjectTypeWoman};

// Properties a write leaves alone: the picture browse opens a file dialog, the relation ends name model
// objects, the debug properties switch aids on.
bool writable(YXProperty property)
{
    // The last comparison shuts out DebugProperty1 and all values after it, so it relies on the
    // order of the enum.
    return property != YXProperty::ImageBrowse && property != YXProperty::RelationReferencingModelObject &&
           property != YXProperty::RelationReferencedModelObject && property < YXProperty::DebugProperty1;
}

// Picked by remainder, so adding or moving a text changes what existing sequences write. The fifth
// is UTF-8: its 5 bytes make 3 characters.
const char* const kTexts[] = {"", "a", "Orders", "two\nlines", "\xc3\xa9t\xc3\xa9", "a much longer text than a box shows"};

// A point on the first two pages.
RJPoint pointOf(uint32_t n)
{
    // x runs from 20 to 1119 and y from 20 to 779. For n = 2500 the remainder 300 gives x = 320
    // and the quotient 2 gives y = 22.
    return RJPoint(20 + int(n % 1100), 20 + int((n / 1100) % 760));
}

int offsetOf(uint32_t n)
{
    // From -80 to 80: n = 200 leaves 39 and gives -41. Callers shift n for the second axis so that
    // both do not move alike.
    return int(n % 161) - 80;
}

// One diagram with its host, control and clipboard payload, used for one sequence. Edits look up
// their diagram objects anew instead of keeping pointers, since the full undo and redo after every
// edit may leave other objects in the tree.
class Run
{
public:
    Run()
    {
        m_host.m_dataProvider.m_clipboardWorkspace = m_host.m_workspace.get();
        m_host.m_workspace->setObjectUUID("soak-workspace");
        m_host.m_workspace->setObserver(&m_observer);
        m_host.m_workspace->setIsSnapToGrid(false);
        m_diagram->setObjectUUID("soak-diagram");
        m_diagram->setPagesSize(RJSize(2, 2));
        m_diagram->setRectByPaperAndPages();
        m_control = std::make_unique<YXTestControl>(m_host.m_workspace.get(), m_diagram, RJSize(1400, 1000));
        m_picture = m_pictures.writeSource("soak.png", 30, 20);
        // The model a host shows: two related tables with fields, a view and a function.
        YXTestDataProvider& provider = m_host.m_dataProvider;
        // Orders has the fields f0 to f7, with f0 as key. f1 refers to customers, and f2 is left
        // for the tables that PlaceModel adds later. Customers is in the model only and gets no
        // box here.
        YXTestModelObject* orders = provider.addTable("s", "orders");
        for (int i = 0; i < 8; ++i)
            provider.addField(orders, "f" + std::to_string(i), "int", i == 0);
        YXTestModelObject* customers = provider.addTable("s", "customers");
        provider.addField(customers, "id", "int", true);
        provider.addForeignKey("fk", orders, customers, {"f1"}, {"id"});
        YXTestModelObject* total = provider.addFunction("s", "total", 1);
        for (int i = 0; i < 6; ++i)
            total->parameters.push_back({"IN", "p" + std::to_string(i), "int"});
        m_orders = orders;
        yxTestAddModelBox<YXDiagramTable>(m_diagram, orders, RJRect(40, 300, 200, 90))->setName("orders");
        yxTestAddModelBox<YXDiagramFunction>(m_diagram, total, RJRect(700, 300, 200, 90))->setName("total");
        yxTestAdopt(m_diagram, new YXDiagramNote(), "note", RJRect(300, 60, 150, 100))->assignText("n");
        yxTestAddObject(m_diagram, "box", RJRect(500, 60, 80, 60));
        yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(600, 500, 300, 250),
                                           {yxTestAddObject(m_diagram, "inner", RJRect(640, 560, 50, 40))});
        // Laid out as a shown diagram is before its user edits it.
        for (YXDiagramObject* object : objects())
            object->setRequireToVerifyLayout(true);
        m_diagram->verifyLayout();
        rjAdvanceTime(1000);
        // Drops the steps registered while building, so that undoing everything later ends at this
        // diagram and not at an earlier, half-built one. Time moves on first, so that late steps
        // of the setup are dropped too.
        m_delegate->m_steps.clear();
    }
    ~Run()
    {
        // The observer is declared after the host and so is destroyed before it. Detaching it here
        // keeps the workspace from holding a pointer to an observer that is gone.
        m_control.reset();
        m_host.m_workspace->setObserver(nullptr);
    }

    // Returns the first failure with the index of its edit, or nothing when all edits pass. Every
    // edit is judged by how many steps it registered and under which name, by the selection it
    // leaves, and by a full undo and redo. The history grows with the sequence, so the cost of an
    // edit grows too.
    std::optional<YXSoakFailure> run(const std::vector<YXSoakEdit>& edits, std::ostream* trace)
    {
        m_trace = trace;
        const std::string original = json();
        for (size_t i = 0; i < edits.size(); ++i)
        {
            const YXSoakEdit& edit = edits[i];
            const std::string before = json();
            const size_t steps = m_delegate->m_steps.size();
            // Flushed before the edit is applied, so that a crash inside it leaves its index and
            // kind as the last words of the trace.
            if (trace)
                *trace << i << " " << kKindNames[edit.kind] << ":" << std::flush;
            const Names names = apply(edit);
            // Passed before the steps are counted, so that work an edit leaves to a timer falls
            // into its own count and not into the next edit's.
            rjAdvanceTime(1000);
            // A drawing mode still on would turn the next edit's drag into another drawing, so
            // Escape ends it.
            if (!m_diagram->isDefaultDiagramMode())
                m_control->keyDown(RJKeyCodeEscape);
            // Taken before the steps are counted: json() lays the diagram out, and a step
            // registered by that layout belongs to this edit as well.
            const std::string after = json();
            const size_t made = m_delegate->m_steps.size() - steps;
            if (trace)
            {
                for (size_t k = steps; k < m_delegate->m_steps.size(); ++k)
                    *trace << " \"" << m_delegate->m_steps[k].name << "\"";
                *trace << " #" << digest(after) << std::endl;
            }
            auto fail = [&](const std::string& what) { return YXSoakFailure{i, kKindNames[edit.kind] + (": " + what)}; };
            // An undo or redo changes the diagram without a new step, so these two kinds skip the
            // checks below. For the others a change needs a step, one edit may make at most one,
            // and its name must be among those apply() returned. A step that changes nothing is
            // allowed.
            if (edit.kind == Undo || edit.kind == Redo)
            {
                if (made != 0)
                    return fail("an undo or redo registered a step");
            }
            else if (made == 0 && after != before)
                return fail("the diagram changed without a step:\n" + difference(before, after));
            else if (made > 1)
                return fail("one edit registered " + std::to_string(made) + " steps");
            else if (made == 1 && !names.count(m_delegate->m_steps.back().name))
                return fail("a step named \"" + m_delegate->m_steps.back().name + "\"");
            // An edit that takes an object out of the tree must also take it out of the selection.
            if (!selectionIsShown())
                return fail("the selection holds an object the diagram does not show");
            // Undo of everything gives the first diagram back, redo of as much the edited one.
            size_t undone = 0;
            // Counts what can be undone now, which may be less than all steps. After five steps
            // and an Undo edit that took back two, three are undone here, and redoing exactly
            // three returns to the edited diagram instead of running on to the fifth step.
            while (m_delegate->undo())
                ++undone;
            if (json() != original)
                return fail("undo of " + std::to_string(undone) + " steps differs from the start:\n" +
                            difference(original, json()));
            for (size_t k = 0; k < undone; ++k)
                m_delegate->redo();
            if (json() != after)
                return fail("redo of " + std::to_string(undone) + " steps differs from the edited diagram:\n" +
                            difference(after, json()));
            // Checked again, because undo and redo can take objects out of the tree that were
            // still selected before them.
            if (!selectionIsShown())
                return fail("after undo and redo the selection holds an object the diagram does not show");
        }
        return std::nullopt;
    }

private:
    // The diagram as a host shows it: laid out first.
    std::string json()
    {
        // Without this, two equal diagrams could differ in the text just because one of them still
        // had a layout pending.
        m_diagram->verifyLayout();
        return m_diagram->obtainJsonString();
    }

    // FNV-1a of the diagram's JSON: two traces that differ in it differ in the diagram.
    static std::string digest(const std::string& text)
    {
        uint64_t hash = 14695981039346656037ull;
        for (unsigned char c : text)
            hash = (hash ^ c) * 1099511628211ull;
        // Sixteen hexadecimal digits and the closing zero.
        char out[17];
        std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
        return out;
    }

    static std::string difference(const std::string& expected, const std::string& actual)
    {
        // Finds the first character that differs and shows up to 300 characters before it and
        // about 200 from it on. With a difference at 1000 both excerpts run from 700 to 1199. The
        // start is not beyond the end of either text, so substr does not throw.
        size_t at = 0;
        while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
            ++at;
        const size_t from = at > 300 ? at - 300 : 0;
        return "expected ..." + expected.substr(from, 500) + "\n  actual ..." + actual.substr(from, 500);
    }

    // Whether every selected object sits in the diagram's tree.
    bool selectionIsShown()
    {
        for (YXDiagramObject* object : m_diagram->getSelectedObjects())
        {
            // Climbs the parents until the diagram or null. Null means that the object, or
            // something that holds it, was taken out of the tree.
            RJObject* up = object->getParent();
            while (up && up != m_diagram)
                up = up->getParent();
            if (!up)
                return false;
        }
        return true;
    }

    // The objects a host's user can point at: the top level and, at any depth, what layers hold.
    std::vector<YXDiagramObject*> objects()
    {
        // A layer comes before its members, in the order of the children. A group is listed but
        // its members are not. The order is part of what a sequence means, as the numbers of an
        // edit are indexes into this list.
        std::vector<YXDiagramObject*> all;
        std::function<void(YXDiagramObject*)> walk = [&](YXDiagramObject* object)
        {
            all.push_back(object);
            if (dynamic_cast<YXDiagramLayer*>(object))
                for (size_t i = 0; i < object->obtainObjectListChildrenCount(); ++i)
                    walk(object->obtainObjectListChild(i));
        };
        for (YXDiagramObject* object : m_diagram->getRawChildren())
            walk(object);
        return all;
    }
    YXDiagramObject* objectOf(uint32_t n)
    {
        // The remainder makes any number valid, but the same number picks another object once the
        // list has grown or shrunk.
        const std::vector<YXDiagramObject*> all = objects();
        return all.empty() ? nullptr : all[n % all.size()];
    }
    template <class T> T* ofKind(uint32_t n)
    {
        // Filters objects(), so the order is the same and members of groups are not found. Derived
        // types count too. Callers must expect null when the diagram holds none.
        std::vector<T*> found;
        for (YXDiagramObject* object : objects())
            if (auto* typed = dynamic_cast<T*>(object))
                found.push_back(typed);
        return found.empty() ? nullptr : found[n % found.size()];
    }
    // The selected objects in the diagram's order: the selection's own order follows addresses, which
    // differ from run to run, and a sequence has to replay the same way wherever it runs.
    std::vector<YXDiagramObject*> selection()
    {
        const auto& selected = m_diagram->getSelectedObjects();
        std::vector<YXDiagramObject*> ordered;
        for (YXDiagramObject* object : objects())
            if (selected.count(object))
                ordered.push_back(object);
        // Selected objects that objects() does not list, such as a member of a group, follow in
        // the selection's own order.
        for (YXDiagramObject* object : selected)
            if (std::find(ordered.begin(), ordered.end(), object) == ordered.end())
                ordered.push_back(object);
        return ordered;
    }
    // Whether a press at a diagram point hits a handle of a selected object that takes it: the handle of an
    // object that may not be resized (locked, say) lets the press through to what lies beneath.
    bool onSelectionHandle(RJPoint point)
    {
        for (YXDiagramObject* object : selection())
            if (object->requestResizeInConnection(nullptr))
                for (YXDiagramSelectionHandle* handle : object->getSelectionHandles())
                    if (handle->ptInRect(handle->translatePoint(point, m_diagram, handle)))
                        return true;
        return false;
    }
    static RJPoint centre(YXDiagramObject* object)
    {
        // Whole numbers, so an odd size rounds down: a box 15 wide at x = 10 has its centre at 17.
        const RJRect rect = object->getGlobalRect(false);
        return RJPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    // The object selected alone, and its handle that n chooses (null when it has none).
    YXDiagramSelectionHandle* selectedHandle(YXDiagramObject* object, uint32_t n)
    {
        m_diagram->selectDiagramObjects({object}, true, true);
        const auto& handles = object->getSelectionHandles();
        return handles.empty() ? nullptr : handles[n % handles.size()];
    }
    // A handle's centre in diagram coordinates.
    static RJPoint centreOf(YXDiagramSelectionHandle* handle)
    {
        const RJRect rect = handle->getRect();
        // The handle's rectangle is in its parent's coordinates, so the parent translates the
        // point, not the handle.
        return handle->getParent()->translatePointToDiagram(RJPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    }
    void paste(const std::string& payload)
    {
        // The call takes a pointer to writable characters, so it gets a copy and the stored
        // payload stays const here.
        std::string bytes = payload;
        yx_diagramPasteDiagramObjectsToDiagram(m_diagram, bytes.data(), static_cast<int>(bytes.size()), false);
    }
    // A menu the canvas asked the host to show (a drop on a layer) gets one of its entries chosen.
    void answerMenu(size_t menus, uint32_t n)
    {
        // The caller counts the menus before its drag. An unchanged count means the drag opened
        // none, and the menu context would not belong to this edit.
        if (m_observer.m_menus.size() == menus)
            return;
        std::vector<YXMenuItem*> items;
        for (YXMenuItem* item : m_diagram->getMenuContext()->items)
            if (item->enabled && item->action)
                items.push_back(item);
        if (!items.empty())
            items[n % items.size()]->action();
    }

    // Carries out one edit and returns the step names it may register. The names are a permission,
    // not a demand: an edit may find nothing to do. An empty set means that any step is a failure,
    // so a branch that gives up before it changes the diagram returns {}.
    Names apply(const YXSoakEdit& e)
    {
        switch (e.kind)
        {
        case Select:
        {
            // A number divisible by four chooses nothing, so from none to three objects get
            // selected, fewer when two numbers hit the same one. For instance 8, 5 and 7 leave the
            // first out.
            std::vector<YXDiagramObject*> chosen;
            for (uint32_t n : {e.a, e.b, e.c})
                if (YXDiagramObject* object = objectOf(n); object && (n & 3) != 0)
                    chosen.push_back(object);
            m_diagram->selectDiagramObjects(chosen, true, true);
            if (m_trace)
                for (YXDiagramObject* object : selection())
                    *m_trace << " " << object->getName();
            return {};
        }
        case SelectAll:
            if (e.a & 1)
                yx_diagramSelectAllObjects(m_diagram);
            else
                yx_diagramUnselectAllObjects(m_diagram);
            return {};
        case Draw:
        {
            // A refused mode leaves the canvas as it was. Dragging all the same would move or
            // select objects under the name of a drawing.
            if (!m_diagram->switchMode(kModes[e.a % std::size(kModes)]))
                return {};
            const RJPoint from = pointOf(e.b);
            // The end lies 5 to 204 right of the start and 5 to 154 below it, so the drag has an
            // extent in both directions and runs down to the right.
            m_control->dragAlong(from, {RJPoint(from.x + 5 + int(e.c % 200), from.y + 5 + int((e.c >> 8) % 150))});
            return {"Add Diagram Object", "Add model objects", "Add Diagram Model Object"};
        }
        case DrawRelation:
        {
            // Both numbers may pick the same table, and at the start there is just one table box.
            // A relation from a table to itself is therefore among the cases.
            YXDiagramTable* from = ofKind<YXDiagramTable>(e.a);
            YXDiagramTable* to = ofKind<YXDiagramTable>(e.b);
            if (!from || !to || !m_diagram->switchMode(YXDiagramModeRelation))
                return {};
            m_control->dragAlong(centre(from), {pointOf(e.c), centre(to), centre(to)});
            return {"Add Diagram Object"};
        }
        case Move:
        {
            YXDiagramObject* object = objectOf(e.a);
            if (!object)
                return {};
            // Taken before the drag, because answerMenu() compares it with the count afterwards.
            const size_t menus = m_observer.m_menus.size();
            const RJPoint from = centre(object);
            const RJPoint to(from.x + offsetOf(e.b), from.y + offsetOf(e.b >> 8));
            // A selected object's handle takes a press a little outside itself and before what lies under
            // it, so a centre within that reach of one resizes the handle's object.
            const bool onHandle = onSelectionHandle(from);
            // Whether a handle lies under the start was settled just above, since the drag itself
            // may change the selection and move the handles. It decides which step names are
            // accepted below.
            m_control->dragAlong(from, {RJPoint((from.x + to.x) / 2, (from.y + to.y) / 2), to});
            answerMenu(menus, e.c);
            if (onHandle)
                return {"Resize By Mouse"};
            return {"Move By Mouse", "Add Objects To Layer"};
        }
        case Resize:
        {
            YXDiagramObject* object = objectOf(e.a);
            if (!object)
                return {};
            YXDiagramSelectionHandle* handle = selectedHandle(object, e.b);
            if (!handle)
                return {};
            const RJPoint from = centreOf(handle);
            m_control->dragAlong(from, {RJPoint(from.x + offsetOf(e.c), from.y + offsetOf(e.c >> 8))});
            // The second name is for an object that may not be resized: its handle lets the press
            // through, and the drag then moves what lies beneath.
            return {"Resize By Mouse", "Move By Mouse"};
        }
        case ArrowKeys:
        {
            const int codes[] = {RJKeyCodeLeft, RJKeyCodeRight, RJKeyCodeUp, RJKeyCodeDown};
            // One to three presses, each in the next direction of the table: e.a = 3 and e.b = 2
            // press Down, Left and Right. All of them together may register one step at most, as
            // run() counts per edit.
            for (uint32_t i = 0; i <= e.b % 3; ++i)
            {
                m_control->keyDown(codes[(e.a + i) % 4], (e.c & 1) ? RJEventKeyShift : RJEventKeyNone);
                rjAdvanceTime(100);
            }
            return {"Set Rect By Key Down"};
        }
        case WriteProperty:
        {
            // With nothing selected the diagram's own properties are written, as in
            // WriteDiagramProperty.
            const std::vector<YXDiagramObject*> selected = selection();
            return writeProperty(selected.empty() ? nullptr : selected.front(), e);
        }
        case WriteDiagramProperty:
            // The setters are called on the diagram in both cases, so the selection has to be
            // empty for a write that is meant for the diagram itself.
            m_diagram->deselectAllObjects(true);
            return writeProperty(nullptr, e);
        case Group:
            m_diagram->groupSelectedObjects();
            return {"Group Objects"};
        case Ungroup:
            m_diagram->ungroupSelectedObjects();
            return {"Ungroup Objects"};
        case AddToLayer:
        {
            auto* layer = ofKind<YXDiagramLayer>(e.a);
            std::vector<YXDiagramObject*> chosen = selection();
            // A selected layer must not be put into itself. Without any layer the pointer is null,
            // nothing is erased, and the test below ends the edit.
            chosen.erase(std::remove(chosen.begin(), chosen.end(), layer), chosen.end());
            if (!layer || chosen.empty())
                return {};
            const RJSize size = layer->getGlobalRect(false).getSize();
            // The size passed is the layer's own, enlarged by 0 to 99 in each direction.
            m_diagram->addObjectsToLayer(chosen, layer, -1,
                                         RJSize(size.width + int(e.b % 100), size.height + int(e.c % 100)), {}, {});
            return {"Add Objects To Layer"};
        }
        case Reorder:
            switch (e.a % 3)
            {
            case 0:
                m_diagram->bringSelectedObjectsToFront();
                break;
            case 1:
                m_diagram->sendSelectedObjectsToBack();
                break;
            default:
            {
                // A null target stands for the top level, and the index runs from -1 to 2. The
                // call that reorders is made only when the library says that this selection can go
                // there.
                YXDiagramObject* target = (e.b & 1) ? nullptr : ofKind<YXDiagramLayer>(e.b);
                const int index = int(e.c % 4) - 1;
                if (yx_diagramSelectedObjectsObtainIsReorderable(m_diagram, target, index))
                    yx_diagramUpdateSelectedObjectsZOrder(m_diagram, target, index);
            }
            }
            return {"Reorder Selected Objects", "Reorder Diagram Objects"};
        case Align:
            m_diagram->alignSelectedObjects(yxObtainAlignmentItems()[e.a % 6].origin);
            return {"Align Selected Objects"};
        case Distribute:
        {
            const YXDistributionItem& item = yxObtainDistributionItems()[e.a % 2];
            m_diagram->distributeSelectedObjects(item.coordinate, item.extent, item.replace);
            return {"Distribute Selected Objects"};
        }
        case Remove:
            yx_diagramRemoveSelectedObjects(m_diagram, (e.a & 3) == 0);
            return {"Remove Selected Objects", "Remove selected objects from diagram and model"};
        case Cut:
            yx_diagramCopySelectedObjects(m_diagram, true);
            // Kept beyond this edit, because a later PasteAgain uses it whatever has been undone,
            // selected or removed in between.
            m_payload = m_delegate->m_clipboardPayload;
            return {"Remove Selected Objects"};
        case CopyPaste:
            yx_diagramCopySelectedObjects(m_diagram, false);
            m_payload = m_delegate->m_clipboardPayload;
            paste(m_payload);
            return {"Paste Diagram Objects"};
        case PasteAgain:
            // Uses what the last Cut or CopyPaste left. Before the first of them the payload has
            // length 0, which paste() passes on as it is.
            paste(m_payload);
            return {"Paste Diagram Objects"};
        case PasteText:
            yx_diagramPasteTextToDiagram(m_diagram, kTexts[e.a % std::size(kTexts)], false);
            return {"Add Diagram Object"};
        case Rename:
            if (YXDiagramObject* object = objectOf(e.a))
            {
                yx_diagramObjectSetName(m_diagram, object, kTexts[e.b % std::size(kTexts)]);
            }
            // Returned also when there was no object to rename, which is harmless as the names
            // only permit a step.
            return {"Object Action"};
        case Lock:
            if (YXDiagramObject* object = objectOf(e.a); object && yx_diagramObjectObtainIsLockable(object))
                yx_diagramObjectSetIsLocked(m_diagram, object, (e.b & 1) != 0);
            return {"Object Action"};
        case Color:
            if (e.a & 1)
            {
                const RJColor color(int(e.b % 256), int((e.b >> 8) % 256), int((e.b >> 16) % 256), 1.0);
                yx_diagramSetSelectedObjectsColor(m_diagram, &color);
            }
            else
                yx_diagramSetSelectedObjectsToDefaultColor(m_diagram);
            return {"Object Action"};
        case Vertices:
        {
            auto* line = ofKind<YXDiagramLine>(e.a);
            if (!line)
                return {};
            // setSelectedObjectAsConnector() below works on the selection, so the line has to be
            // the selected object.
            m_diagram->selectDiagramObjects({line}, true, true);
            switch (e.b % 4)
            {
            case 0:
            {
                const std::vector<RJPoint> vertices = line->obtainGlobalVertices(line->m_vertices);
                if (vertices.size() < 2)
                    return {};
                // The middle of the first segment in diagram coordinates. It is converted to the
                // line's own coordinates before it becomes a vertex.
                const RJPoint middle((vertices[0].x + vertices[1].x) / 2, (vertices[0].y + vertices[1].y) / 2);
                line->addVertex(line->getObjectPointByGlobalPoint(middle, false));
                break;
            }
            case 1:
                // A line without vertices would make the divisor 0. With 1 in its place the call
                // gets index 0 on an empty list.
                line->removeVertex(int(e.c % std::max<size_t>(1, line->m_vertices.size())));
                break;
            case 2:
                line->removeAllVertices();
                break;
            default:
                m_diagram->setSelectedObjectAsConnector((e.c & 1) != 0);
            }
            return {"Add Vertex", "Remove Vertex", "Remove All Vertices", "Set As Connector"};
        }
        case ModelBox:
            if (e.a & 1)
            {
                if (auto* table = ofKind<YXDiagramTable>(e.b))
                    table->expandAllFields();
            }
            else if (auto* function = ofKind<YXDiagramFunction>(e.b))
                function->showAllParams();
            return {"Expand All Fields", "Show All Params"};
        case Image:
        {
            const char* paths[] = {m_picture.c_str()};
            yx_diagramCreateDiagramImage(m_diagram, paths, 1, m_control.get());
            return {"Add Diagram Object"};
        }
        case ConnectorHandle:
            return dragConnectorHandle(e);
        case PlaceModel:
        {
            // Tables new to the diagram, as a host's model tree hands them over: one related to orders, at
            // times with a second one related to it, placed by a press in the placing mode.
            YXTestDataProvider& provider = m_host.m_dataProvider;
            // The lowest bit of e.b sets the direction of the relation: the new table's ref refers
            // to f0 of orders, or f2 of orders refers to the new table's id. The next bit adds a
            // second table whose ref refers to the first. With e.b = 3 a chain of three tables
            // arises: second, first, orders.
            YXTestModelObject* first = newModelTable();
            if (e.b & 1)
                provider.addForeignKey("fk_" + first->name, first, m_orders, {"ref"}, {"f0"});
            else
                provider.addForeignKey("fk_" + first->name, m_orders, first, {"f2"}, {"id"});
            // Queued before the mode is switched on, so the tables are waiting at the provider
            // when the press asks for them.
            provider.queueNewModelObject(first);
            if (e.b & 2)
            {
                YXTestModelObject* second = newModelTable();
                provider.addForeignKey("fk_" + second->name, second, first, {"ref"}, {"id"});
                provider.queueNewModelObject(second);
            }
            if (!m_diagram->switchMode(YXDiagramModePlaceModelObjects))
                return {};
            const RJPoint at = pointOf(e.a);
            m_control->press(at);
            m_control->release(at);
            return {"Add model objects"};
        }
        case DrawInLayer:
        {
            // Drawn from inside a layer, its centre or another point of it, to a point inside it or onto
            // another object.
            auto* layer = ofKind<YXDiagramLayer>(e.a);
            if (!layer || !m_diagram->switchMode(kModes[e.b % std::size(kModes)]))
                return {};
            const RJRect r = layer->getGlobalRect(false);
            // The point stays at least one unit inside the edges: a layer 300 wide gives 1 to 298.
            // The maximum keeps the divisor positive for a layer too narrow to have an inside, and
            // the two axes take different bits of e.c.
            const RJPoint from = (e.c & 1) ? centre(layer)
                                           : RJPoint(r.x + 1 + int((e.c >> 1) % uint32_t(std::max(1, r.width - 2))),
                                                     r.y + 1 + int((e.c >> 12) % uint32_t(std::max(1, r.height - 2))));
            // At most about half the layer's size away: 5 to 154 to the right for a width of 300.
            // From a start near the right or lower edge the drag can end outside the layer.
            RJPoint to(from.x + 5 + int((e.b >> 8) % uint32_t(std::max(1, r.width / 2))),
                       from.y + 5 + int((e.b >> 16) % uint32_t(std::max(1, r.height / 2))));
            if (e.c & 2)
                if (YXDiagramObject* target = objectOf(e.c >> 3))
                    to = centre(target);
            m_control->dragAlong(from, {to});
            return {"Add Diagram Object", "Add model objects", "Add Diagram Model Object"};
        }
        case Undo:
            // One to three times. The results are ignored, so asking for more than the history
            // holds is part of the test.
            for (uint32_t i = 0; i <= e.a % 3; ++i)
                m_delegate->undo();
            return {};
        case Redo:
            for (uint32_t i = 0; i <= e.a % 3; ++i)
                m_delegate->redo();
            return {};
        default:
            return {};
        }
    }

    // A handle of a connector dragged in several steps, the kind chosen among elbow, curved, relation and
    // view relation (any connector when there is none of it): the route may change its vertex count on the
    // way. Without any connector one is drawn between two objects instead.
    Names dragConnectorHandle(const YXSoakEdit& e)
    {
        std::vector<YXDiagramConnector*> all;
        std::vector<YXDiagramConnector*> ofChosenKind;
        for (YXDiagramObject* object : objects())
        {
            auto* connector = dynamic_cast<YXDiagramConnector*>(object);
            if (!connector)
                continue;
            all.push_back(connector);
            const bool relation = dynamic_cast<YXDiagramRelation*>(connector) != nullptr;
            const bool viewRelation = dynamic_cast<YXDiagramViewRelation*>(connector) != nullptr;
            const bool curved = connector->m_connectorType == YXConnectorType::Curved;
            // A relation or view relation is recognised before the connector type is looked at, so
            // a curved relation counts as a relation. Whatever fits none of the three tests counts
            // as 0, the elbow kind.
            const int kind = relation ? 2 : viewRelation ? 3 : curved ? 1 : 0;
            if (kind == int(e.a % 4))
                ofChosenKind.push_back(connector);
        }
        if (all.empty())
        {
            // Both numbers may pick the same object, so a connector from an object to itself can
            // be tried as well.
            YXDiagramObject* from = objectOf(e.b);
            YXDiagramObject* to = objectOf(e.c);
            const int mode = (e.a & 1) ? YXNewObjectTypeCurvedConnector : YXNewObjectTypeElbowConnector;
            if (!from || !to || !m_diagram->switchMode(mode))
                return {};
            m_control->dragAlong(centre(from), {centre(to)});
            return {"Add Diagram Object"};
        }
        const std::vector<YXDiagramConnector*>& candidates = ofChosenKind.empty() ? all : ofChosenKind;
        // The remainder of e.a chose the kind and the quotient chooses the connector, so the two
        // choices are independent. With e.a = 9 the kind is 1, curved, and the index 2 is the
        // third of them, if there are that many.
        YXDiagramConnector* connector = candidates[(e.a / 4) % candidates.size()];
        YXDiagramSelectionHandle* handle = selectedHandle(connector, e.b);
        if (!handle)
            return {};
        const RJPoint from = centreOf(handle);
        if (m_trace)
            *m_trace << " " << connector->getName() << " handle " << handle->getIndex() << " of "
                     << connector->getSelectionHandles().size();
        const size_t menus = m_observer.m_menus.size();
        std::vector<RJPoint> way;
        // The points are measured from the start, not from each other, and each takes its own bits
        // of e.c. The factors are a half, one and one and a half: an offset of 40 gives 20, 40 or
        // 60, and no point is more than 120 away on an axis.
        for (int step = 1; step <= 3; ++step)
            way.emplace_back(from.x + offsetOf(e.c >> (4 * step)) * step / 2,
                             from.y + offsetOf(e.c >> (4 * step + 8)) * step / 2);
        m_control->dragAlong(from, way);
        answerMenu(menus, e.c);
        // A locked connector's handle lets the press through to what lies beneath.
        return {"Resize By Mouse", "Move By Mouse"};
    }

    // A write of one property the target (the diagram for null) offers, of its own type; with merge,
    // several rapid writes of it as a colour picker or a slider sends them.
    Names writeProperty(YXDiagramObject* object, const YXSoakEdit& e)
    {
        // The target only tells which properties exist, their types and their choices. The write
        // goes through the diagram, so the caller has to have the object selected, or nothing for
        // the diagram. The cast gives both branches a common type.
        YXPropertyUndoObject* target = object ? static_cast<YXPropertyUndoObject*>(object) : m_diagram;
        // A sorted set gives the properties in the order of the enum, so the same number picks the
        // same property in every run.
        std::set<YXProperty> supported;
        target->obtainSupportedProperties(supported);
        std::vector<YXProperty> properties;
        for (YXProperty property : supported)
            if (writable(property) && target->obtainPropertyType(property) != YXPropertyType::None)
                properties.push_back(property);
        if (properties.empty())
            return {};
        const YXProperty property = properties[e.a % properties.size()];
        const bool merge = (e.c & 1) != 0;
        // With merge one to three writes: e.c = 5 sets merge, and 5 >> 1 = 2 gives three. The
        // shift clears the top bit, so the conversion to int does not turn negative.
        const int writes = merge ? 1 + int(e.c >> 1) % 3 : 1;
        if (m_trace)
            *m_trace << " " << yxObtainEnumName(property) << (object ? " of " + object->getName() : std::string())
                     << (merge ? " merged x" + std::to_string(writes) : std::string()) << " ->";
        const auto choices = target->getListValueStringIntPair(property);
        for (int w = 0; w < writes; ++w)
        {
            // Gives each write of a merged series another number. The step is odd, so a Bool
            // property flips from one write to the next, and the sum may wrap round without harm
            // as it is unsigned.
            const uint32_t v = e.b + uint32_t(w) * 7919u;
            switch (target->obtainPropertyType(property))
            {
            case YXPropertyType::String:
                m_diagram->setPropertyValueString(property, kTexts[v % std::size(kTexts)], true, merge);
                break;
            case YXPropertyType::Int:
                // A property with a list of choices gets one of the listed values. One without a
                // list gets a number from 0 to 39.
                m_diagram->setPropertyValueInt(property,
                                               choices.empty() ? int(v % 40) : choices[v % choices.size()].second,
                                               true, merge);
                break;
            case YXPropertyType::Bool:
                m_diagram->setPropertyValueBool(property, (v & 1) != 0, true, merge);
                break;
            case YXPropertyType::Color:
                m_diagram->setPropertyValueColor(
                    property, RJColor(int(v % 256), int((v >> 8) % 256), int((v >> 16) % 256), 1.0), true, merge);
                break;
            case YXPropertyType::Rect:
            case YXPropertyType::Size:
            {
                // A Size property is written through the rectangle setter too. The width is 10 to
                // 309 and the height 10 to 209, so neither is zero or negative.
                const RJPoint at = pointOf(v);
                m_diagram->setPropertyValueRect(property, RJRect(at.x, at.y, 10 + int(v % 300), 10 + int((v >> 9) % 200)),
                                                true, merge);
                break;
            }
            default:
                break;
            }
            // Short against the 1000 that run() lets pass after an edit, so merged writes follow
            // closely enough to join. They have to end up in one step, since run() fails an edit
            // that registers two.
            rjAdvanceTime(50);
        }
        return {"Object Action"};
    }

    // A table of the host's model not shown yet, with a key and a field that references.
    YXTestModelObject* newModelTable()
    {
        // The counter is not reset or taken back by an undo, so table names, and the foreign key
        // names made from them, do not repeat within a run.
        YXTestModelObject* table = m_host.m_dataProvider.addTable("s", "item" + std::to_string(++m_modelTables));
        m_host.m_dataProvider.addField(table, "id", "int", true);
        m_host.m_dataProvider.addField(table, "ref", "int");
        return table;
    }

    // The order counts: the diagram, its delegate and the pictures are initialised from the host
    // and are gone before it. The control is made in the constructor, after the pages have their
    // size.
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDiagramDelegate* m_delegate = m_host.delegateOf(m_diagram);
    YXTestContextObserver m_observer;
    YXTestPictures m_pictures{m_host};
    std::unique_ptr<YXTestControl> m_control;
    std::string m_picture;
    std::string m_payload;
    std::ostream* m_trace = nullptr;
    YXTestModelObject* m_orders = nullptr;
    int m_modelTables = 0;
};
} // namespace

std::vector<YXSoakEdit> yxSoakSequence(uint32_t seed, size_t length)
{
    // The generator's numbers are fixed by the C++ standard, but how the distribution uses them is
    // left to the library. The same seed can thus give other kinds with another standard library,
    // while a list written out as numbers stays the same.
    std::mt19937 random(seed);
    // The weights add up to 97, so a Select with weight 8 comes about 8 times in 97 edits.
    std::discrete_distribution<int> kind(std::begin(kWeights), std::end(kWeights));
    std::vector<YXSoakEdit> edits;
    for (size_t i = 0; i < length; ++i)
    {
        const int k = kind(random);
        // One draw for the kind and then three for the numbers. The order of the draws is part of
        // what a seed means: another draw in between would change all edits after it.
        const uint32_t a = random();
        const uint32_t b = random();
        edits.push_back({k, a, b, uint32_t(random())});
    }
    return edits;
}

std::optional<YXSoakFailure> yxSoakRun(const std::vector<YXSoakEdit>& edits, std::ostream* trace)
{
    // Built anew for each call, so the result depends on the edits alone and the shrinker can
    // replay lists in any order.
    Run run;
    return run.run(edits, trace);
}

namespace
{
// A failure told apart from others by its first line without its numbers: the shrinker keeps to it.
std::string failureKind(const YXSoakFailure& failure)
{
    // "Move: one edit registered 2 steps" and the same with 3 become equal, while the kind of the
    // edit stays in the text. The JSON excerpts after the first line are dropped, since they
    // change with each shorter list.
    std::string kind = failure.what.substr(0, failure.what.find('\n'));
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    return kind;
}
} // namespace

// Returns a shorter list that fails in the same way, or the list as given when it does not fail. A
// failure at index 11 of 40 edits leaves 12, and chunks of 6, 3 and 1 are then tried. Each try
// replays a whole list, so the time goes into the runs.
std::vector<YXSoakEdit> yxSoakShrink(std::vector<YXSoakEdit> edits, const YXSoakRunner& runner)
{
    // The lambda fills in the trace argument, as a runner takes the edits alone.
    const YXSoakRunner run = runner ? runner : [](const std::vector<YXSoakEdit>& e) { return yxSoakRun(e); };
    const std::optional<YXSoakFailure> failure = run(edits);
    if (!failure)
        return edits;
    const std::string kind = failureKind(*failure);
    auto stillFails = [&kind, &run](const std::vector<YXSoakEdit>& candidate)
    {
        const std::optional<YXSoakFailure> again = run(candidate);
        // A list that fails in another way does not count. Leaving edits out changes what the
        // later ones hit, and the search could otherwise drift to a different failure.
        return again && failureKind(*again) == kind;
    };
    // The edits after the failing one play no part.
    edits.resize(failure->edit + 1);
    // Leave out chunks, halving their size, while the sequence still fails.
    for (size_t chunk = std::max<size_t>(1, edits.size() / 2);; chunk /= 2)
    {
        // After a successful cut the position stays, because the next edits have moved up to it.
        // Only a chunk that is needed is stepped over.
        for (size_t at = 0; at < edits.size();)
        {
            std::vector<YXSoakEdit> shorter(edits.begin(), edits.begin() + long(at));
            // The last chunk may be shorter than the others, and the minimum keeps the iterator
            // from passing the end.
            shorter.insert(shorter.end(), edits.begin() + long(std::min(edits.size(), at + chunk)), edits.end());
            if (!shorter.empty() && stillFails(shorter))
                edits = std::move(shorter);
            else
                at += chunk;
        }
        // Ends after one pass with single edits, before the chunk could be halved to 0. An edit
        // kept early in that pass is not tried again after a later one has gone, so the result is
        // short but not surely the shortest.
        if (chunk == 1)
            return edits;
    }
}

std::string yxSoakDescribe(const std::vector<YXSoakEdit>& edits)
{
    // Writes each edit as a C++ initialiser with its kind's name as a comment, ready to be put
    // into a test as a fixed sequence. A kind outside the table is shown with a question mark
    // instead of reading past the names.
    std::ostringstream out;
    for (const YXSoakEdit& e : edits)
        out << "    {" << e.kind << ", " << e.a << "u, " << e.b << "u, " << e.c << "u}, // "
            << (e.kind >= 0 && e.kind < KindCount ? kKindNames[e.kind] : "?") << "\n";
    return out.str();
}
