// The object menu's general sections (clipboard and selection, delete and rename, arrange, lock and
// group) and the "Save as Image" command behind one of them.

#include "yx_diagram_menu_builder.h"

#include <bh/bh_string.h>
#include <rj/rj_color.h>
#include <rj/rj_localize.h>

#include <libyx/canvas/yx_diagram_alignment.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_property.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Action = YXDiagramObjectAction;
using Filter = bool (*)(YXDiagramObject*);

// Each instance is a plain function whose address fits Filter. The cast also accepts classes
// derived from T, so an entry for a base kind selects those too.
template <class T> bool isKind(YXDiagramObject* object)
{
    return dynamic_cast<T*>(object) != nullptr;
}

// Lines count as shapes for the "Select All Shapes" entry.
bool isShapeOrLine(YXDiagramObject* object)
{
    return isKind<YXDiagramShape>(object) || isKind<YXDiagramLine>(object);
}

// The component is a template argument, not a parameter, so that every instance keeps the
// signature Filter asks for. A table matches only if its modeling flag is set as well: a matching
// component alone is not enough.
template <YXDataVaultComponent Component> bool isDataVaultTable(YXDiagramObject* object)
{
    auto* table = dynamic_cast<YXDiagramTable*>(object);
    return table && table->m_isDataVaultModeling && table->m_dataVaultComponent == Component;
}

// The same double test applies here: the role is compared only for tables flagged as dimensional.
template <YXDimensionalRole Role> bool isDimensionalTable(YXDiagramObject* object)
{
    auto* table = dynamic_cast<YXDiagramTable*>(object);
    return table && table->m_isDimensionalModeling && table->m_dimensionalRole == Role;
}

// The action decides whether the entry is shown, and the filter decides what picking it selects,
// so the two must be kept in agreement by hand. The table's length is written out: one row too
// many does not compile, while a length set too high leaves rows with a null title and filter.
struct SelectAllEntry
{
    const char* title;
    Action action;
    Filter filter;
};

// In menu order: Facts come before Dimensions although their action values run the other way.
constexpr std::array<SelectAllEntry, 19> kSelectAllEntries = {{
    {"Select All Labels", Action::SelectAllLabels, &isKind<YXDiagramLabel>},
    {"Select All Notes", Action::SelectAllNotes, &isKind<YXDiagramNote>},
    {"Select All Images", Action::SelectAllImages, &isKind<YXDiagramImage>},
    {"Select All Shapes", Action::SelectAllShapes, &isShapeOrLine},
    {"Select All Layers", Action::SelectAllLayers, &isKind<YXDiagramLayer>},
    {"Select All Functions", Action::SelectAllFunctions, &isKind<YXDiagramFunction>},
    {"Select All Tables", Action::SelectAllTables, &isKind<YXDiagramTable>},
    {"Select All Hubs", Action::SelectAllHubs, &isDataVaultTable<YXDataVaultComponent::Hub>},
    {"Select All Links", Action::SelectAllLinks, &isDataVaultTable<YXDataVaultComponent::Link>},
    {"Select All Satellites", Action::SelectAllSatellites,
     &isDataVaultTable<YXDataVaultComponent::Satellite>},
    {"Select All Bridges", Action::SelectAllBridges, &isDataVaultTable<YXDataVaultComponent::Bridge>},
    {"Select All Point In Time", Action::SelectAllPointInTime,
     &isDataVaultTable<YXDataVaultComponent::PointInTime>},
    {"Select All References", Action::SelectAllReferences,
     &isDataVaultTable<YXDataVaultComponent::Reference>},
    {"Select All Facts", Action::SelectAllFacts, &isDimensionalTable<YXDimensionalRole::Fact>},
    {"Select All Dimensions", Action::SelectAllDimensions, &isDimensionalTable<YXDimensionalRole::Dimension>},
    {"Select All Outriggers", Action::SelectAllOutriggers, &isDimensionalTable<YXDimensionalRole::Outrigger>},
    {"Select All Views", Action::SelectAllViews, &isKind<YXDiagramView>},
    {"Select All Relations", Action::SelectAllRelations, &isKind<YXDiagramRelation>},
    {"Select All View Relations", Action::SelectAllViewRelations, &isKind<YXDiagramViewRelation>},
}};

// The index goes to the menu item and the color to the objects, so a change to one of them does
// not carry over to the other.
struct Swatch
{
    const char* title;
    YXMenuColorIndex index;
    RJColor color;
};

constexpr std::array<Swatch, 6> kSwatches = {{
    {"Red", YXMenuColorIndex::Red, RJColor(255, 157, 157, 1.0)},
    {"Orange", YXMenuColorIndex::Orange, RJColor(255, 214, 147, 1.0)},
    {"Yellow", YXMenuColorIndex::Yellow, RJColor(255, 255, 132, 1.0)},
    {"Green", YXMenuColorIndex::Green, RJColor(200, 255, 160, 1.0)},
    {"Blue", YXMenuColorIndex::Blue, RJColor(190, 220, 255, 1.0)},
    {"Purple", YXMenuColorIndex::Purple, RJColor(255, 200, 255, 1.0)},
}};

// A property step over the selection, then the host hears that properties changed.
std::function<void()> propertyStep(YXDiagram* diagram, std::function<void(YXDiagram&)> step)
{
    // The step is copied into the closure, so temporaries passed in by the callers may go away
    // once the menu is built.
    return [diagram, step]()
    {
        // The change comes first, so the host finds the new values when it is told. Without a
        // delegate the change is still made.
        step(*diagram);
        if (IYXDiagramDelegate* delegate = diagram->getDelegate())
            delegate->propertyChanged();
    };
}
} // namespace

// The path is both input and output, and the caller must go on with the value left in it. "plan"
// becomes "plan.png" and gives PNG, "plan.JPG" stays as it is and gives JPG, and "plan.bmp" also
// stays as it is but gives PNG.
YXSnapshotFormat yxSnapshotFormatForPath(std::string& path)
{
    std::string name;
    std::string extension;
    bhSplitFilename(path, name, extension);
    if (extension.empty())
    {
        path += ".png";
        return YXSnapshotFormat::PNG;
    }
    // The comparison ignores case, and the extension is expected without its dot.
    if (bhCompareStringsCI(extension, "jpg") == 0 || bhCompareStringsCI(extension, "jpeg") == 0)
        return YXSnapshotFormat::JPG;
    if (bhCompareStringsCI(extension, "svg") == 0)
        return YXSnapshotFormat::SVG;
    // "png" itself ends up here together with every extension not named above.
    return YXSnapshotFormat::PNG;
}

// The host chooses the path and the diagram writes the image. Nothing is written if there is no
// workspace or the host gives no path, and any path after the first is ignored.
void YXDiagram::saveSelectedObjectsAsImage()
{
    YXWorkspace* workspace = getWorkspace();
    if (!workspace)
        return;
    std::vector<const char*> paths;
    workspace->doYXCallback(YXMessage::RequestSaveImagePath, reinterpret_cast<unsigned long>(&paths), 0);
    // Copied at once: the host's strings need not outlive its answer.
    if (paths.empty() || !paths.front())
        return;
    std::string path = paths.front();
    // This must run before the save because it may append an extension to the path.
    const YXSnapshotFormat format = yxSnapshotFormatForPath(path);
    saveSelectedObjectsAsSnapshot(path, format);
}

void YXRightClickMenuBuilder::addClipboardSection()
{
    YXDiagram* diagram = &m_diagram;
    // These conditions repeat those of the entries below, so that the separator appears only if
    // something follows it. A new entry in this section needs its condition here as well.
    const bool qualifies = all(Action::Cut) || all(Action::Copy) || all(Action::Paste) ||
                           some(Action::SaveAsImage) || some(Action::SelectAllConnectedObjects) ||
                           std::any_of(kSelectAllEntries.begin(), kSelectAllEntries.end(),
                                       [this](const SelectAllEntry& entry) { return all(entry.action); });
    if (!qualifies)
        return;
    separator(0);
    // Cutting takes objects away and so needs an unlocked selection. The other entries in this
    // section stay enabled for locked objects.
    if (all(Action::Cut))
        add(rjLocalizeString("Cut"), 0, m_noSelectedObjectLocked,
            [diagram]() { diagram->cutSelectedObjects(); });
    if (all(Action::Copy))
        add(rjLocalizeString("Copy"), 0, true, [diagram]() { diagram->copyDiagramObject(); });
    if (all(Action::Paste))
        add(rjLocalizeString("Paste"), 0, true, pasteAction());
    if (some(Action::SaveAsImage))
        add(rjLocalizeString("Save as Image") + "...", 0, true,
            [diagram]() { diagram->saveSelectedObjectsAsImage(); });
    if (some(Action::SelectAllConnectedObjects))
        add(rjLocalizeString("Select All Connected Objects"), 0, true,
            [diagram]() { diagram->selectConnectionsOfSelectedObjects(); });
    for (const SelectAllEntry& entry : kSelectAllEntries)
    {
        if (!all(entry.action))
            continue;
        // The filter is copied out so that the closure holds just the function pointer.
        const Filter filter = entry.filter;
        add(rjLocalizeString(entry.title), 0, true,
            [diagram, filter]() { diagram->selectAllDiagramObjects(filter); });
    }
}

// Deleting is offered as soon as some() holds, while renaming needs exactly one selected object
// and a target.
void YXRightClickMenuBuilder::addDeleteAndRenameSection(YXDiagramObject* target)
{
    YXDiagram* diagram = &m_diagram;
    const bool fromClick = m_event != nullptr;
    // The support for renaming is asked only after a click on the canvas. A menu opened without an
    // event shows the entry for any single target and leaves it to the enabled state to say
    // whether it can be used.
    const bool rename = target && selectedCount() == 1 && (!fromClick || all(Action::Rename));
    if (!some(Action::DeleteFromDiagram) && !some(Action::DeleteFromDiagramAndModel) && !rename)
        return;
    separator(0);
    if (some(Action::DeleteFromDiagram))
        add(rjLocalizeString("Delete from Diagram"), 0, m_noSelectedObjectLocked,
            [diagram]() { diagram->removeSelectedObjectsFromDiagramOnly(); });
    if (some(Action::DeleteFromDiagramAndModel))
        add(rjLocalizeString("Delete from Diagram and Model"), 0, m_noSelectedObjectLocked,
            [diagram]() { diagram->removeSelectedObjectsFromDiagramAndModel(); });
    if (!rename)
        return;
    // A target that cannot be renamed, or is locked, still shows the entry, but greyed.
    const bool enabled = m_noSelectedObjectLocked && target->isRenamable();
    // A click opens the editor in place on the canvas. Otherwise the item has no function to run
    // and is marked with the Rename action type instead.
    if (fromClick)
        add(rjLocalizeString("Rename"), 0, enabled,
            [diagram, target]() { target->inplaceEditRename(diagram->obtainDefaultControl()); });
    else
        add(rjLocalizeString("Rename"), 0, enabled, nullptr, static_cast<int>(YXMenuItemActionType::Rename));
}

// Aligning needs two objects and distributing three. With two selected, Alignment can appear but
// Distribute cannot, even if both objects support it.
void YXRightClickMenuBuilder::addArrangeSection()
{
    YXDiagram* diagram = &m_diagram;
    const size_t n = selectedCount();
    const bool alignment = n >= 2 && all(Action::Alignment);
    const bool distribute = n >= 3 && all(Action::Distribute);
    // As in the clipboard section, this test mirrors the entries below and keeps a lone separator
    // out of the menu.
    if (!alignment && !distribute && !all(Action::Color) && !all(Action::SizeToFit) &&
        !all(Action::BringToFront) && !all(Action::SendToBack))
        return;
    const bool e = m_noSelectedObjectLocked;
    separator(0);
    if (alignment)
    {
        add(rjLocalizeString("Alignment"), 0, e, nullptr);
        const auto& items = yxObtainAlignmentItems();
        for (size_t i = 0; i < items.size(); ++i)
        {
            // Horizontal placements, a separator, vertical placements.
            if (i == 3)
                m_menu->addSeparator(1);
            // Each closure gets its own copy of the origin, so it does not depend on the loop or
            // the item list.
            auto origin = items[i].origin;
            add(rjLocalizeString(items[i].title), 1, e,
                [diagram, origin]() { diagram->alignSelectedObjects(origin); });
        }
    }
    if (distribute)
    {
        add(rjLocalizeString("Distribute"), 0, e, nullptr);
        for (const YXDistributionItem& item : yxObtainDistributionItems())
        {
            // The three values belong together, as one item describes one way of distributing, and
            // all are copied for the closure.
            auto coordinate = item.coordinate;
            auto extent = item.extent;
            auto replace = item.replace;
            add(rjLocalizeString(item.title), 1, e,
                [diagram, coordinate, extent, replace]()
                { diagram->distributeSelectedObjects(coordinate, extent, replace); });
        }
    }
    if (all(Action::Color))
    {
        add(rjLocalizeString("Color"), 0, e, nullptr);
        for (const Swatch& swatch : kSwatches)
        {
            const RJColor color = swatch.color;
            add(rjLocalizeString(swatch.title), 1, e,
                propertyStep(diagram, [color](YXDiagram& d)
                             { d.setPropertyValueColor(YXProperty::ObjectColor, color, true, false); }),
                0, static_cast<int>(swatch.index));
        }
        // This clears the color back to the property's default instead of writing a fixed one, so
        // it is no swatch and has no color index.
        add(rjLocalizeString("Default"), 1, e,
            propertyStep(diagram,
                         [](YXDiagram& d) { d.setPropertyValueDefault(YXProperty::ObjectColor, true); }));
    }
    // Fitting is also done by resetting a property: ObjectFitSize goes back to its default for the
    // selection.
    if (all(Action::SizeToFit))
        add(rjLocalizeString("Size to Fit"), 0, e,
            propertyStep(diagram,
                         [](YXDiagram& d) { d.setPropertyValueDefault(YXProperty::ObjectFitSize, true); }));
    // The two order commands call the diagram directly, without propertyStep, so no
    // propertyChanged is sent from here.
    if (all(Action::BringToFront))
        add(rjLocalizeString("Bring to Front"), 0, e,
            [diagram]() { diagram->bringSelectedObjectsToFront(); });
    if (all(Action::SendToBack))
        add(rjLocalizeString("Send to Back"), 0, e, [diagram]() { diagram->sendSelectedObjectsToBack(); });
}

void YXRightClickMenuBuilder::addLockAndGroupSection()
{
    YXDiagram* diagram = &m_diagram;
    // Support for either action brings up both entries. Which of them can be used is asked
    // separately, so a selection may have one greyed and the other enabled.
    if (all(Action::Lock) || all(Action::Unlock))
    {
        separator(0);
        for (const bool lock : {true, false})
            add(rjLocalizeString(lock ? "Lock" : "Unlock"), 0,
                lock ? diagram->isSelectedObjectsLockable() : diagram->isSelectedObjectsUnlockable(),
                [diagram, lock]()
                {
                    // The lock value is set before the host is told, first of the changed lock
                    // status and then of the changed properties.
                    diagram->setPropertyValueBool(YXProperty::ObjectLock, lock, true, false);
                    if (IYXDiagramDelegate* delegate = diagram->getDelegate())
                    {
                        delegate->lockStatusChanged();
                        delegate->propertyChanged();
                    }
                });
    }
    // Grouping needs at least two objects, but a single one that supports Ungroup is enough to
    // show both entries. Their enabled state then comes from the diagram.
    if ((selectedCount() >= 2 && all(Action::Group)) || all(Action::Ungroup))
    {
        separator(0);
        add(rjLocalizeString("rsVerbGroup"), 0, diagram->isSelectedObjectsGroupable(),
            [diagram]()
            {
                diagram->groupSelectedObjects();
                // This follows the regrouping so that whatever reacts to the selection sees the
                // new arrangement. Ungrouping below keeps the same order.
                diagram->handleSelectionChanged();
            });
        add(rjLocalizeString("Ungroup"), 0, diagram->isSelectedObjectsUngroupable(),
            [diagram]()
            {
                diagram->ungroupSelectedObjects();
                diagram->handleSelectionChanged();
            });
    }
}
