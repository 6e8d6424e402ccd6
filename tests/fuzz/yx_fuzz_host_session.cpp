// A host session: the input picks host actions one after another (see yx_fuzz_host_action.h), done through
// the C interface and the test host as a host's windows, menus, editor and clipboard do them. After every
// action each object of every diagram's object list hangs under its container in the framework tree and
// none of them is also in the garbage bin; at the end the document of the open diagrams loads back and
// saves to the same bytes. Reaching freed memory is the sanitizers' to report.
#include "yx_fuzz_host_action.h"
#include "yx_fuzz_support.h"
#include "yx_test_control.h"
#include "yx_test_diagram_objects.h"

#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/commands/yx_content_view_diagram.h>
#include <libyx/commands/yx_er_diagram.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_shape_ellipse.h>
#include <libyx/yx_c_interface.h>

#include <rj/rj_timer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>

namespace
{
// The input, read from the front; past its end every read answers 0.
class Input
{
public:
    // Keeps only the pointer, so the bytes must outlive the reader.
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    // An action whose arguments run out still completes, with zeros for what is missing; the
    // session loop then stops through atEnd().
    unsigned byte() { return m_at < m_size ? m_data[m_at++] : 0u; }
    /// An index below `count` (0 when count is 0).
    size_t pick(size_t count) { return count == 0 ? 0 : byte() % count; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// The model every session's host knows, under fixed identifiers so that a saved document binds again in a
// fresh host: two tables joined by a foreign key, a view and a function.
struct SessionModel
{
    YXTestModelObject* customers = nullptr;
    YXTestModelObject* orders = nullptr;
    YXTestForeignKey* placedBy = nullptr;
    // What placeModelObjects() picks from by index: with four entries, a byte of 6 gives index 2,
    // the view. Another order would change what saved inputs do.
    std::vector<YXTestModelObject*> objects;
};

SessionModel addSessionModel(YXTestDataProvider& provider)
{
    SessionModel model;
    model.customers = provider.addTable("public", "customers");
    model.customers->uuid = "customers-uuid";
    provider.addField(model.customers, "id", "int", true);
    provider.addField(model.customers, "name", "text");
    model.orders = provider.addTable("public", "orders");
    model.orders->uuid = "orders-uuid";
    provider.addField(model.orders, "id", "int", true);
    provider.addField(model.orders, "customer_id", "int");
    model.placedBy =
        provider.addForeignKey("placed_by", model.orders, model.customers, {"customer_id"}, {"id"});
    YXTestModelObject* report = provider.addView("public", "report", {model.orders});
    report->uuid = "report-uuid";
    YXTestModelObject* total = provider.addFunction("public", "total", 1);
    total->uuid = "total-uuid";
    model.objects = {model.customers, model.orders, report, total};
    return model;
}

// The small document a session opens: a rectangle, a group of two shapes, a layer holding one, and the two
// tables joined by their relation, as the library saves them.
const std::string& smallDocument()
{
    // Built once, on first use, and kept for the whole process, so every session loads the same
    // text. The host that made it is gone by the time the text is used.
    static const std::string document = []
    {
        YXFuzzHost host;
        SessionModel model = addSessionModel(host.m_dataProvider);
        YXDiagram* diagram = host.createDiagram();
        diagram->setObjectUUID("fuzz-document");
        yxTestAddObject(diagram, "box", RJRect(40, 40, 120, 60));
        YXDiagramObject* a = yxTestAddObject(diagram, "a", RJRect(220, 40, 60, 40));
        YXDiagramObject* b = yxTestAdopt(diagram, new YXDiagramShapeEllipse(), "b", RJRect(300, 40, 60, 40));
        // The members are made first and handed to their container. The group's rectangle spans
        // both exactly: a starts at x 220, b ends at 360, hence the width of 140.
        yxTestAddContainer<YXDiagramGroup>(diagram, "pair", RJRect(220, 40, 140, 40), {a, b});
        YXDiagramObject* inside = yxTestAddObject(diagram, "inside", RJRect(60, 260, 80, 40));
        yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(40, 240, 200, 120), {inside});
        auto* customers =
            yxTestAddModelBox<YXDiagramTable>(diagram, model.customers, RJRect(400, 200, 160, 100));
        auto* orders = yxTestAddModelBox<YXDiagramTable>(diagram, model.orders, RJRect(400, 400, 160, 100));
        // The relation comes last because it takes both table boxes as its ends.
        yxTestAddRelation(diagram, "placed_by", orders, customers, model.placedBy);
        return host.save({diagram});
    }();
    return document;
}

// Noted when a control is added, so that an action that needs a certain sort of window can look
// for one.
enum class ControlKind
{
    Editing,
    Screen,
    ER,
    Navigator,
};

// Owns its control: erasing the entry from the session's list destroys the control, which is how
// the session closes a window.
struct Control
{
    std::unique_ptr<RJControl> control;
    ControlKind kind;
};

// At the first two limits a request for one more diagram or control does nothing and the session
// goes on. At the action limit the rest of the input stays unread.
constexpr size_t kMaxDiagrams = 3;
constexpr size_t kMaxControls = 6;
constexpr size_t kMaxActions = 96;

// An input byte picks an entry modulo the table's size, so adding or moving entries changes what
// saved inputs do. The same holds for the key table below.
const int kModes[] = {YXDiagramModeHand,           YXDiagramModeRelation,
                      YXDiagramModeLabel,          YXDiagramModeNote,
                      YXDiagramModeLayer,          YXDiagramModeTable,
                      YXDiagramModeView,           YXDiagramModeFunctionA,
                      YXDiagramModeDimensionTable, YXDiagramModeHubTable,
                      YXNewObjectTypeLine,         YXNewObjectTypeArrow,
                      YXNewObjectTypeCurve,        YXNewObjectTypeElbowConnector,
                      YXNewObjectTypeRectangle,    YXNewObjectTypeEllipse,
                      YXNewObjectTypeUser,         YXNewObjectTypeServer};
const int kKeys[] = {RJKeyCodeDelete, RJKeyCodeForwardDelete,
                     RJKeyCodeEscape, RJKeyCodeReturn,
                     RJKeyCodeTab,    RJKeyCodeSpace,
                     RJKeyCodeLeft,   RJKeyCodeRight,
                     RJKeyCodeUp,     RJKeyCodeDown,
                     RJKeyCodeRename, RJKeyCodePageUp,
                     RJKeyCodeHome,   RJKeyCodeA,
                     RJKeyCodeA + 2,  RJKeyCodeA + 21,
                     RJKeyCodeZ};

// Plays the host for one input: its diagrams, windows, waiting menu and clipboard. The diagrams
// belong to m_host and are only listed here, so a freed diagram has to leave the list before the
// next check walks it.
class Session
{
public:
    Session()
    {
        m_host.m_dataProvider.m_clipboardWorkspace = m_host.m_workspace.get();
        // The session's new UUIDs stay clear of those the small document was saved with.
        m_host.m_workspaceDelegate.m_madeUUIDs = 100000;
        m_model = addSessionModel(m_host.m_dataProvider);
        m_host.m_workspace->setObserver(&m_observer);
        // One diagram exists from the start, so even the first action byte can act on something.
        createDiagram();
    }
    ~Session()
    {
        // The host closes its windows, then frees the diagrams (the host's destructor).
        m_controls.clear();
        // The observer is declared after the host and so is destroyed before it; detaching keeps
        // the workspace from calling it while the host frees its diagrams.
        m_host.m_workspace->setObserver(nullptr);
    }

    void run(Input& input)
    {
        for (size_t n = 0; n < kMaxActions && !input.atEnd(); ++n)
        {
            // There are 40 actions, so a byte of 41 wraps to 1, FreeDiagram. Bytes are split by
            // the state of the session as well, since several helpers read none when they have
            // nothing to choose from.
            const auto action =
                static_cast<YXFuzzHostAction>(input.byte() % static_cast<unsigned>(YXFuzzHostAction::Count));
            act(action, input);
            // The host's answers may paste and so change a diagram; they come before the check so
            // that it covers them as part of the same action.
            answerHostRequests();
            check();
            if (m_trace)
                trace(action);
        }
        rjAdvanceTime(0);
        check();
        checkDocumentRoundTrip();
    }

private:
    YXWorkspace* workspace() { return m_host.m_workspace.get(); }

    YXDiagram* pickDiagram(Input& input)
    {
        // With no diagram left, no byte is read and the next helper gets it. The control pickers
        // below work the same way.
        return m_diagrams.empty() ? nullptr : m_diagrams[input.pick(m_diagrams.size())];
    }
    RJControl* pickControl(Input& input)
    {
        return m_controls.empty() ? nullptr : m_controls[input.pick(m_controls.size())].control.get();
    }
    RJControl* pickControlOf(ControlKind kind, Input& input)
    {
        // The list is gathered afresh on each call, so it holds no control that an earlier action
        // has closed.
        std::vector<RJControl*> found;
        for (Control& c : m_controls)
            if (c.kind == kind)
                found.push_back(c.control.get());
        return found.empty() ? nullptr : found[input.pick(found.size())];
    }
    // The diagram's listed objects at every depth, front rows first.
    static void collect(YXDiagram* diagram, YXDiagramObject* parent, std::vector<YXDiagramObject*>& out,
                        int depth)
    {
        const int count = yx_diagramObtainObjectListCount(diagram, parent);
        for (int i = 0; i < count; ++i)
            if (YXDiagramObject* object = yx_diagramObtainObjectListObject(diagram, parent, i))
            {
                // A container is listed before its contents, and those before the container's next
                // sibling.
                out.push_back(object);
                // Objects at depths 0 to 16 are listed and nothing below them, which bounds the
                // recursion. checkTree() stops at the same depth.
                if (depth < 16)
                    collect(diagram, object, out, depth + 1);
            }
    }
    // One of the diagram's listed objects, or null (one pick in eight, and for an empty diagram).
    YXDiagramObject* pickObject(YXDiagram* diagram, Input& input)
    {
        std::vector<YXDiagramObject*> objects;
        collect(diagram, nullptr, objects, 0);
        // The indexes past the end stand for no object: 16 objects give 19 choices, of which 16,
        // 17 and 18 answer null. The + 1 leaves one such choice in a small diagram too.
        const size_t index = input.pick(objects.size() + 1 + objects.size() / 8);
        return index < objects.size() ? objects[index] : nullptr;
    }
    // A control point: anywhere in the control, or on one of the objects of the diagram it shows.
    RJControlPoint pickPoint(RJControl* control, Input& input)
    {
        // An odd byte aims at an object. If the control shows no YXDiagram or the pick gives null,
        // the free point at the end is used, and the bytes read until then stay spent.
        const unsigned how = input.byte();
        if (how & 1)
            if (auto* diagram = dynamic_cast<YXDiagram*>(control->getActiveDiagram()))
                if (YXDiagramObject* object = pickObject(diagram, input))
                {
                    const RJRect rect = object->getRect();
                    // The offsets run from -2 to 2 in quarters of the size, so the point lies on
                    // an edge, halfway to it or in the centre. For x 40 and width 120 the centre
                    // is 100, and -2 gives 100 - 60 = 40, the left edge.
                    const int dx = static_cast<int>(input.byte() % 5) - 2;
                    const int dy = static_cast<int>(input.byte() % 5) - 2;
                    return control->diagramSpaceToControlSpace(
                        RJPoint(rect.x + rect.width / 2 + dx * rect.width / 4,
                                rect.y + rect.height / 2 + dy * rect.height / 4));
                }
        // One byte covers the range in steps of 4 across and 3 down, and larger products wrap: a
        // byte of 230 gives 920 and so x 20.
        return RJControlPoint(static_cast<int>(input.byte() * 4 % 900),
                              static_cast<int>(input.byte() * 3 % 700));
    }
    static unsigned pickEventKeys(Input& input)
    {
        // Only bytes below 16 carry modifier bits: 0x05 gives 5, while 0x15 gives none. Most
        // events thus come without keys held.
        const unsigned keys = input.byte();
        return (keys & 0xf0) == 0 ? (keys & 0x0f) : RJEventKeyNone;
    }
    YXTestDiagramDelegate* delegateOf(YXDiagram* diagram) { return m_host.delegateOf(diagram); }

    void createDiagram()
    {
        // The cap counts the diagrams open now, so freeing one makes room again. The number in the
        // UUID only goes up, which keeps a new diagram from taking the UUID of a freed one.
        if (m_diagrams.size() >= kMaxDiagrams)
            return;
        YXDiagram* diagram = m_host.createDiagram();
        diagram->setObjectUUID("fuzz-diagram-" + std::to_string(m_madeDiagrams++));
        m_diagrams.push_back(diagram);
    }
    void loadDocument()
    {
        // A host opens a document once: a second copy beside it would repeat every UUID it holds.
        if (m_diagrams.size() >= kMaxDiagrams || m_loadedDocument)
            return;
        // Not reset when the loaded diagram is freed, so a session loads the document at most
        // once.
        m_loadedDocument = true;
        std::vector<YXDiagram*> loaded;
        // The document is fixed and was saved by the library itself, so a failure to load it is a
        // finding and not a matter of the input.
        if (!yxLoadWorkspaceDocument(workspace(), smallDocument(), loaded) || loaded.size() != 1)
            yxFuzzFail("the small document does not load");
        loaded.front()->setObjectUUID("fuzz-diagram-" + std::to_string(m_madeDiagrams++));
        // This diagram did not come from the host's createDiagram(), so the host has to take it
        // over before it joins the list, whose diagrams are asked for their delegates after each
        // action.
        m_host.adoptDiagram(loaded.front());
        m_diagrams.push_back(loaded.front());
    }
    void addControl(std::unique_ptr<RJControl> control, ControlKind kind)
    {
        // Does not check the limit; both callers do so before they make a control.
        m_controls.push_back({std::move(control), kind});
    }

    void act(YXFuzzHostAction action, Input& input)
    {
        using A = YXFuzzHostAction;
        // Actions that need no picked diagram come first and so still work after the last one was
        // freed. The others share one pick below, whose byte precedes their own arguments.
        if (action == A::CreateDiagram)
            return createDiagram();
        if (action == A::LoadDocument)
            return loadDocument();
        if (action == A::CreateControl)
            return createControl(input);
        if (action == A::DeleteControl)
        {
            if (!m_controls.empty())
                m_controls.erase(m_controls.begin() + static_cast<long>(input.pick(m_controls.size())));
            return;
        }
        if (action == A::DetachNavigator)
        {
            // Acts on the first navigator in the list only. An odd byte closes its window, an even
            // one keeps the window but leaves it without a diagram. Returning at once matters, as
            // the erase invalidates the iterator.
            for (auto it = m_controls.begin(); it != m_controls.end(); ++it)
                if (it->kind == ControlKind::Navigator)
                {
                    if (input.byte() & 1)
                        m_controls.erase(it);
                    else
                        workspace()->setActiveDiagram(it->control.get(), nullptr);
                    return;
                }
            return;
        }
        // A byte advances the time in steps of 20, by 5100 at most.
        if (action == A::AdvanceTime)
            return rjAdvanceTime(static_cast<int64_t>(input.byte()) * 20);
        // Relies on the enum keeping the input events together, from Press to Key. An event
        // declared outside that range would not reach sendEvent().
        if (action >= A::Press && action <= A::Key)
            return sendEvent(action, input);

        YXDiagram* diagram = pickDiagram(input);
        if (!diagram)
            return;
        switch (action)
        {
        case A::FreeDiagram:
            m_host.freeDiagram(diagram);
            // The diagram is gone already, but the search only compares pointer values. The entry
            // must go before the check that follows this action walks the list.
            m_diagrams.erase(std::find(m_diagrams.begin(), m_diagrams.end(), diagram));
            break;
        case A::AttachNavigator:
            attachNavigator(diagram, input);
            break;
        case A::BeginPresentation:
            if (RJControl* control = pickControl(input))
                yx_diagramBeginPresentation(diagram, control);
            break;
        case A::EndPresentation:
            yx_diagramEndPresentation(diagram);
            break;
        case A::OpenERView:
            // Half of the draws look for a control made for ER views, the others take any control,
            // so such a view is also opened in windows of another kind.
            if (RJControl* control =
                    (input.byte() & 1) ? pickControlOf(ControlKind::ER, input) : pickControl(input))
                yx_diagramOpenERDiagram(diagram, control);
            break;
        case A::CloseERView:
            // Only the first ER view found is closed. Leaving the loop at once avoids walking on
            // through a list that the exit may have changed.
            for (RJUseCaseDiagram* view : workspace()->getUseCaseDiagrams(diagram))
                if (auto* er = dynamic_cast<YXERDiagram*>(view))
                {
                    er->exitERDiagram();
                    break;
                }
            break;
        case A::BuildMenu:
            buildMenu(diagram, input);
            break;
        case A::AnswerMenu:
            if (isLiveMenu(m_menu))
            {
                YXMenuContext* menu = m_menu;
                // Forgotten before its item runs, so that one menu is answered or dismissed only
                // once. A menu requested meanwhile is taken up by answerHostRequests().
                m_menu = nullptr;
                yx_runMenuItemAction(
                    yx_obtainMenuItemAtIndex(menu, input.pick(yx_obtainMenuItemsCount(menu))));
            }
            break;
        case A::DismissMenu:
            if (isLiveMenu(m_menu))
            {
                YXMenuContext* menu = m_menu;
                m_menu = nullptr;
                yx_runMenuDismissalAction(menu);
            }
            break;
        case A::SwitchMode:
            diagram->switchMode(kModes[input.pick(std::size(kModes))]);
            break;
        case A::PlaceModelObjects:
            placeModelObjects(diagram, input);
            break;
        case A::Select:
            if (YXDiagramObject* object = pickObject(diagram, input))
            {
                // An even byte selects, so an input that ends here selects rather than unselects.
                bool selected = !(input.byte() & 1);
                yx_diagramObjectSetSelected(diagram, object, &selected, true);
            }
            break;
        case A::SelectAll:
            yx_diagramSelectAllObjects(diagram);
            break;
        case A::UnselectAll:
            yx_diagramUnselectAllObjects(diagram);
            break;
        case A::BeginEdit:
            // A picked object becomes the only one this action selects before the rename. Without
            // one, the rename is tried on whatever selection stands, which may be empty.
            if (YXDiagramObject* object = pickObject(diagram, input))
            {
                yx_diagramUnselectAllObjects(diagram);
                bool selected = true;
                yx_diagramObjectSetSelected(diagram, object, &selected, true);
            }
            yx_diagramRenameSelectedObject(diagram);
            rjAdvanceTime(0);
            break;
        case A::CommitEdit:
            commitEdit(diagram, input);
            break;
        case A::Remove:
            yx_diagramRemoveSelectedObjects(diagram, input.byte() & 1);
            break;
        case A::Group:
            diagram->groupSelectedObjects();
            break;
        case A::Ungroup:
            diagram->ungroupSelectedObjects();
            break;
        case A::Reorder:
        {
            YXDiagramObject* target = pickObject(diagram, input);
            // Gives -1 to 4, so positions before the first row and past the end of a short list
            // come up too.
            const int index = static_cast<int>(input.byte() % 6) - 1;
            // The library is asked first, and the order is changed only if it agrees, for the same
            // target and index.
            if (yx_diagramSelectedObjectsObtainIsReorderable(diagram, target, index))
                yx_diagramUpdateSelectedObjectsZOrder(diagram, target, index);
            break;
        }
        case A::Copy:
            yx_diagramCopySelectedObjects(diagram, input.byte() & 1);
            break;
        case A::Paste:
            // The payload is the session's own copy, so it may come from another diagram, even one
            // freed since.
            if (!m_clipboard.empty())
                yx_diagramPasteDiagramObjectsToDiagram(
                    diagram, m_clipboard.data(), static_cast<int>(m_clipboard.size()), input.byte() & 1);
            break;
        case A::ConvertPaste:
            if (!m_clipboard.empty())
            {
                // Starts out empty: the conversion is given no model objects to bind to.
                std::map<std::string, void*> modelObjects;
                diagram->pasteDiagramObjectsForConvert(m_clipboard, modelObjects);
            }
            break;
        case A::PasteText:
            yx_diagramPasteTextToDiagram(diagram, (input.byte() & 1) ? "pasted\ntext" : "x",
                                         input.byte() & 1);
            break;
        case A::Undo:
            delegateOf(diagram)->undo();
            break;
        case A::Redo:
            delegateOf(diagram)->redo();
            break;
        // Reached by the actions that were dealt with before the diagram was picked, had they not
        // returned there.
        default:
            break;
        }
    }

    void createControl(Input& input)
    {
        // At the limit the function returns before it reads its kind byte, so that byte becomes
        // the next action.
        if (m_controls.size() >= kMaxControls)
            return;
        switch (input.byte() % 3)
        {
        case 0:
        {
            // May be null once all diagrams are freed; the editing window then starts without a
            // diagram.
            YXDiagram* diagram = pickDiagram(input);
            addControl(std::make_unique<YXTestControl>(workspace(), diagram), ControlKind::Editing);
            break;
        }
        case 1:
        {
            // Starts without a diagram. Actions that take any control, such as BeginPresentation
            // or OpenERView, can give it one later.
            auto screen = std::make_unique<YXTestControl>(workspace(), nullptr);
            screen->deactivateUseCase(0);
            addControl(std::move(screen), ControlKind::Screen);
            break;
        }
        default:
        {
            auto er = std::make_unique<RJControl>(workspace());
            er->setControlSize(RJSize(1000, 800));
            er->activateUseCase(34);
            addControl(std::move(er), ControlKind::ER);
            break;
        }
        }
    }

    void attachNavigator(YXDiagram* diagram, Input& input)
    {
        // Any kind of control can be the target, including another navigator.
        RJControl* target = pickControl(input);
        if (!target)
            return;
        // An odd byte asks for a navigator that is already open. If there is none, or the byte is
        // even, a new one is made, as far as the limit allows.
        RJControl* navigator = (input.byte() & 1) ? pickControlOf(ControlKind::Navigator, input) : nullptr;
        if (!navigator)
        {
            if (m_controls.size() >= kMaxControls)
                return;
            auto made = std::make_unique<RJControl>(workspace());
            made->setControlSize(RJSize(200, 100));
            // The bare pointer is taken before ownership moves into the list. It stays valid, as
            // does the target's, because a growing list moves the owning pointers and not the
            // controls.
            navigator = made.get();
            addControl(std::move(made), ControlKind::Navigator);
        }
        // A reused navigator may be the very control picked as target; a control is not made the
        // navigator of itself.
        if (navigator != target)
            yx_workspaceNavigatorSetActiveDiagram(workspace(), navigator, diagram, target);
    }

    void sendEvent(YXFuzzHostAction action, Input& input)
    {
        using A = YXFuzzHostAction;
        RJControl* control = pickControl(input);
        if (!control)
            return;
        if (action == A::Key)
        {
            const int code = kKeys[input.pick(std::size(kKeys))];
            const unsigned keys = pickEventKeys(input);
            // 0 sends only the key down, 1 both and 2 only the key up, so keys that stay down and
            // releases without a press occur as well.
            const unsigned how = input.byte() % 3;
            if (how != 2)
                control->sendKeyEvent(RJEventTypeKeyDown, code, keys);
            if (how != 0)
                control->sendKeyEvent(RJEventTypeKeyUp, code, keys);
            return;
        }
        const RJControlPoint point = pickPoint(control, input);
        const unsigned keys = pickEventKeys(input);
        // No order is enforced between the mouse actions: a drag or a release may arrive without a
        // press, and a second press without a release.
        switch (action)
        {
        case A::Press:
            control->sendMouseEvent(RJEventTypeLeftMouseDown, point, keys);
            break;
        case A::Drag:
            // A drag always reports the left button as held, whatever modifier bits were picked.
            control->sendMouseEvent(RJEventTypeLeftMouseDragged, point, keys | RJEventKeyLeftMouse);
            break;
        case A::Release:
            control->sendMouseEvent(RJEventTypeLeftMouseUp, point, keys);
            break;
        case A::Move:
            control->sendMouseEvent(RJEventTypeMouseMoved, point, keys);
            break;
        case A::DoubleClick:
            control->sendMouseEvent(RJEventTypeDoubleClick, point, keys);
            rjAdvanceTime(0);
            break;
        case A::RightPress:
            control->sendMouseEvent(RJEventTypeRightMouseDown, point, keys);
            control->sendMouseEvent(RJEventTypeRightMouseUp, point, keys);
            break;
        case A::Wheel:
        {
            // Each axis gets -4 to 4, and a byte of 4 means no movement. Once the input has run
            // out, both axes are -4, not 0.
            const double dx = static_cast<double>(static_cast<int>(input.byte() % 9) - 4);
            const double dy = static_cast<double>(static_cast<int>(input.byte() % 9) - 4);
            control->sendWheelEvent(point, RJDoublePoint(dx, dy), keys);
            break;
        }
        default:
            break;
        }
    }

    void buildMenu(YXDiagram* diagram, Input& input)
    {
        YXMenuContext* menu = nullptr;
        switch (input.byte() % 4)
        {
        case 0:
            menu = yx_diagramObtainMenuContext(diagram, pickObject(diagram, input));
            break;
        case 1:
        {
            YXDiagramObject* target = pickObject(diagram, input);
            menu = yx_diagramObtainReorderMenuContext(diagram, target,
                                                      static_cast<int32_t>(input.byte() % 6) - 1);
            break;
        }
        case 2:
            if (RJControl* control = pickControl(input))
                menu = yx_diagramObtainZoomMenuContext(diagram, control);
            break;
        default:
            if (RJControl* control = pickControl(input))
            {
                // A menu opened by a right click does not come back as a result. It reaches the
                // session through the observer, and answerHostRequests() takes it up, so the local
                // pointer stays null here.
                const RJControlPoint point = pickPoint(control, input);
                control->sendMouseEvent(RJEventTypeRightMouseDown, point);
                control->sendMouseEvent(RJEventTypeRightMouseUp, point);
            }
            break;
        }
        // A null result leaves the menu that was waiting before in place; isLiveMenu() decides
        // later whether it can still be used.
        if (menu)
            m_menu = menu;
    }

    void placeModelObjects(YXDiagram* diagram, Input& input)
    {
        // Only an editing window will do; without one the action ends before anything is queued.
        RJControl* control = pickControlOf(ControlKind::Editing, input);
        if (!control)
            return;
        // One or two objects are queued, and the same one may be picked twice.
        const size_t count = 1 + input.pick(2);
        for (size_t i = 0; i < count; ++i)
            m_host.m_dataProvider.queueNewModelObject(m_model.objects[input.pick(m_model.objects.size())]);
        diagram->switchMode(YXDiagramModePlaceModelObjects);
        // An odd byte leaves the position to the library, an even one reads a drop point of up to
        // 765 across and 510 down.
        if (input.byte() & 1)
            yx_diagramAddNewModelObjectsWithAutoPosition(diagram, control);
        else
            yx_diagramAddNewModelObjects(diagram, control, static_cast<int32_t>(input.byte() * 3),
                                         static_cast<int32_t>(input.byte() * 2));
        // Whatever the placement left in the queue is dropped, so the next one starts with its own
        // objects only.
        m_host.m_dataProvider.m_newModelObjects.clear();
    }

    void commitEdit(YXDiagram* diagram, Input& input)
    {
        // No case asks whether an edit is open, so moving on or sending text without a BeginEdit
        // before it is tried as well.
        switch (input.byte() % 4)
        {
        case 0:
            yx_diagramInplaceEditNavigateNext(diagram);
            break;
        case 1:
            yx_diagramInplaceEditNavigatePrevious(diagram);
            break;
        case 2:
        {
            // Passed by pointer so that the call can change them. The outcome is not looked at;
            // the call is made for what it does inside the library.
            int x = 10, y = 10, width = 80, height = 20;
            yx_diagramInplaceEditObtainControlRect(diagram, "a longer text\nover two lines", &x, &y, &width,
                                                   &height);
            break;
        }
        default:
        {
            // Covers a plain name, an empty text, two words and a text of two lines.
            const char* texts[] = {"edited", "", "id int", "a much longer edited name\nwith a second line"};
            yx_diagramInplaceEditUpdateText(diagram, texts[input.pick(std::size(texts))],
                                            static_cast<int32_t>(input.byte() % 3));
            break;
        }
        }
        rjAdvanceTime(0);
    }

    // What a host does when the library asks: it shows a requested menu (which then waits for an
    // answer), keeps what a copy put on the clipboard and pastes it when asked to.
    void answerHostRequests()
    {
        // Of several requests since the last action only the latest is kept, and it replaces a
        // menu still waiting from before.
        if (!m_observer.m_menus.empty())
        {
            m_menu = static_cast<YXMenuContext*>(m_observer.m_menus.back().menuContext);
            m_observer.m_menus.clear();
        }
        for (size_t i = 0; i < m_diagrams.size(); ++i)
        {
            YXDiagram* diagram = m_diagrams[i];
            YXTestDiagramDelegate* delegate = delegateOf(diagram);
            if (!delegate->m_clipboardPayload.empty())
            {
                // All diagrams share this one clipboard. If several had copied, the last in the
                // list would win. It is filled before the paste below, so a copy and a paste asked
                // for in one action use the new payload.
                m_clipboard = delegate->m_clipboardPayload;
                delegate->m_clipboardPayload.clear();
            }
            if (!delegate->m_pastesAtClickedPoint.empty())
            {
                // Several paste requests fold into one paste that uses the latest flag. The
                // requests are cleared even when the clipboard is empty, so none waits for a later
                // copy.
                const bool atClickedPoint = delegate->m_pastesAtClickedPoint.back();
                delegate->m_pastesAtClickedPoint.clear();
                if (!m_clipboard.empty())
                    yx_diagramPasteDiagramObjectsToDiagram(
                        diagram, m_clipboard.data(), static_cast<int>(m_clipboard.size()), atClickedPoint);
            }
        }
    }

    // A menu the host holds is one a diagram or a view of one still has (a later menu or the view's
    // going replaces it).
    bool isLiveMenu(YXMenuContext* menu)
    {
        // The menu is only compared by address and not read, so this may be asked about a pointer
        // whose menu is already gone.
        if (!menu)
            return false;
        for (YXDiagram* diagram : m_diagrams)
        {
            if (diagram->getMenuContext() == menu)
                return true;
            for (RJUseCaseDiagram* view : workspace()->getUseCaseDiagrams(diagram))
                if (auto* content = dynamic_cast<YXContentViewDiagram*>(view);
                    content && content->getMenuContext() == menu)
                    return true;
        }
        return false;
    }

    // A null parent stands for the top level, where the container expected is the diagram itself.
    // For deeper rows it is the object whose list is being walked.
    void checkTree(YXDiagram* diagram, YXDiagramObject* parent, int depth)
    {
        const int count = yx_diagramObtainObjectListCount(diagram, parent);
        for (int i = 0; i < count; ++i)
        {
            // A row counted by the list must also have an object. collect() passes over such rows,
            // so this is the place that reports them.
            YXDiagramObject* object = yx_diagramObtainObjectListObject(diagram, parent, i);
            if (!object)
                yxFuzzFail("a row of the object list has no object");
            RJObject* container = parent ? static_cast<RJObject*>(parent) : static_cast<RJObject*>(diagram);
            if (object->getParent() != container)
                yxFuzzFail("a listed object \"" + object->getName() +
                           "\" hangs elsewhere in the framework tree");
            if (workspace()->isInGarbageBin(object))
                yxFuzzFail("a listed object \"" + object->getName() + "\" is also in the garbage bin");
            if (depth < 16)
                checkTree(diagram, object, depth + 1);
        }
    }

    // With YX_FUZZ_TRACE set, each action and what it left (listed objects per diagram, controls, a
    // waiting menu, steps) goes to stderr: the way to read what a saved input does.
    void trace(YXFuzzHostAction action)
    {
        std::string line = "action " + std::to_string(static_cast<int>(action)) + ":";
        for (YXDiagram* diagram : m_diagrams)
        {
            std::vector<YXDiagramObject*> objects;
            collect(diagram, nullptr, objects, 0);
            // Each diagram shows as listed objects, a slash and its steps: two objects and five
            // steps give 2/5, then the last step's name in round brackets and each object's name
            // in square ones.
            line += " " + std::to_string(objects.size()) + "/" +
                    std::to_string(delegateOf(diagram)->m_steps.size());
            if (!delegateOf(diagram)->m_steps.empty())
                line += "(" + delegateOf(diagram)->m_steps.back().name + ")";
            for (YXDiagramObject* object : objects)
                line += " [" + object->getName() + "]";
        }
        line += " controls " + std::to_string(m_controls.size()) + (isLiveMenu(m_menu) ? " menu" : "") +
                " views " + std::to_string(workspace()->getDiagrams().size()) + " editors " +
                std::to_string(m_host.m_callbacks.messagesOf(YXMessage::ShowInplaceEdit).size());
        std::fprintf(stderr, "%s\n", line.c_str());
    }

    void check()
    {
        for (YXDiagram* diagram : m_diagrams)
            checkTree(diagram, nullptr, 0);
    }

    // The document saved, loaded into a fresh host and saved again, as a host reopens it (boxes of a loaded
    // document bind to no model, so they take their kind's theme colours: the first reopening may change
    // those, the next one nothing).
    static std::string reopen(const std::string& document)
    {
        // The fresh host gets no session model, and nothing from the running session reaches it
        // but the document text.
        YXFuzzHost fresh;
        std::vector<YXDiagram*> loaded;
        if (!fresh.load(document, loaded))
            yxFuzzFail("the document of a session does not load:\n" + document);
        return fresh.saveOpened(loaded);
    }

    void checkDocumentRoundTrip()
    {
        if (m_diagrams.empty())
            return;
        // The text saved by the session is not itself compared. With S saved, A is S reopened and
        // B is A reopened, and A must equal B.
        const std::string reopened = reopen(m_host.save(m_diagrams));
        yxFuzzCheckEqual("the document of a session changed over a load", reopened, reopen(reopened));
    }

    // Declared first, so it is destroyed last, after the controls, which were made on its
    // workspace.
    YXFuzzHost m_host;
    SessionModel m_model;
    YXTestContextObserver m_observer;
    std::vector<YXDiagram*> m_diagrams;
    std::vector<Control> m_controls;
    // Not owned, and it may outlive the menu it points to, so every use goes through isLiveMenu()
    // first.
    YXMenuContext* m_menu = nullptr;
    std::string m_clipboard;
    int m_madeDiagrams = 0;
    bool m_loadedDocument = false;
    const bool m_trace = std::getenv("YX_FUZZ_TRACE") != nullptr;
};
} // namespace

YX_FUZZ_TARGET(host_session)
{
    Input input(data, size);
    // A new session for each input, so a saved input can be replayed alone. Only the text of the
    // small document is shared between runs.
    Session session;
    session.run(input);
    return 0;
}
