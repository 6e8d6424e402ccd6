// yx-make-sample MODEL OUTPUT: writes the example document, an ER diagram of the model in MODEL, twice
// (one diagram in crow's-foot notation, one in IDEF1X), each laid out by the library's automatic layout,
// with the tables of one schema in a layer, a note and a label. Run it again whenever the document
// format changes:  yx-make-sample examples/export/sample-model.json examples/export/sample.yxdoc

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_diagram_auto_layout_info.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>

#include "yx_example_model.h"
#include "yx_example_workspace_delegate.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
constexpr const char* kLayerSchema = "inventory";

// An object the diagram adopts as its own (callbacks, name, registration), front-most.
template <typename T> T* adopt(YXDiagram* diagram, T* object, const std::string& name, RJRect rect)
{
    object->setRect(rect);
    diagram->setupDiagramObject(object, false);
    object->setName(name);
    diagram->addDiagramObject(object, false, true);
    return object;
}

RJRect boundsOf(const std::vector<YXDiagramObject*>& objects)
{
    RJRect bounds = objects.empty() ? RJRect() : objects.front()->getRect();
    for (YXDiagramObject* object : objects)
        bounds = rjUnionRect(bounds, object->getRect());
    return bounds;
}

void makeDiagram(YXWorkspace& workspace, YXExampleModel& model, YXDiagram* diagram, const std::string& name,
                 YXDiagramNotation notation)
{
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    diagram->setObjectUUID(workspace.obtainNewUUID());
    diagram->setName(name);
    diagram->obtainDiagramSetting()->m_notation = notation;
    // Boxes for every model object, with the relations between them (foreign keys, and a view's relation to
    // each table it reads); an empty diagram is laid out once they are placed.
    diagram->importModelObjects(model.allObjects(), false, false, undo, redo, subjects);

    // One schema's tables go into a layer; laying the whole diagram out again keeps them together.
    std::vector<void*> layered = model.tablesOfSchema(kLayerSchema);
    std::vector<YXDiagramObject*> members;
    for (YXDiagramObject* object : diagram->getRawChildren())
        if (auto* box = dynamic_cast<YXDiagramModelObject*>(object))
            if (std::find(layered.begin(), layered.end(), box->m_modelObject) != layered.end())
                members.push_back(box);
    RJRect around = boundsOf(members);
    around = RJRect(around.x - 30, around.y - 30, around.width + 60, around.height + 60);
    auto* layer = adopt(diagram, new YXDiagramLayer(), kLayerSchema, around);
    diagram->reorderDiagramObjects(members, layer, -1, false, undo, redo, subjects);
    YXDiagramAutoLayoutSetting setting;
    setting.resizeDiagram = true;
    setting.resetObjectSizes = true;
    setting.spacing = 2;
    diagram->autoLayoutObjects(setting, false, false, undo, redo, subjects);

    // A title label above everything and a note below it, then pages that hold it all.
    std::vector<YXDiagramObject*> all = diagram->getRawChildren();
    RJRect bounds = boundsOf(all);
    auto* label = adopt(diagram, new YXDiagramLabel(), "title", RJRect(bounds.x, bounds.y + bounds.height + 40, 420, 30));
    label->assignText("Shop: sales and inventory (" + name + ")");
    auto* note = adopt(diagram, new YXDiagramNote(), "note", RJRect(bounds.x, bounds.y + bounds.height + 90, 360, 70));
    note->assignText("Made by yx-make-sample from sample-model.json; the inventory schema sits in a layer.");
    diagram->adjustDiagramSizeToContainAllDiagramObjects(undo, redo, subjects);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: yx-make-sample MODEL OUTPUT\n";
        return 1;
    }
    YXExampleModel model;
    std::string error;
    if (!model.load(argv[1], error))
    {
        std::cerr << "yx-make-sample: " << error << "\n";
        return 1;
    }
    YXExampleWorkspaceDelegate delegate(std::filesystem::absolute(argv[2]).parent_path().string() + "/");
    std::vector<YXDiagram*> diagrams;
    int status = 0;
    {
        YXWorkspace workspace;
        workspace.setWorkspaceDelegate(&delegate);
        workspace.setObjectUUID(workspace.obtainNewUUID());
        const std::pair<const char*, YXDiagramNotation> kinds[] = {{"CrowsFoot", YXDiagramNotation::CrowsFoot},
                                                                   {"IDEF1X", YXDiagramNotation::IDEF1X}};
        for (const auto& [name, notation] : kinds)
        {
            YXDiagram* diagram = workspace.createDiagram();
            diagram->setDataProvider(&model);
            workspace.initDiagram(diagram);
            makeDiagram(workspace, model, diagram, name, notation);
            diagrams.push_back(diagram);
        }
        std::string text;
        if (!yxSaveWorkspaceDocument(&workspace, diagrams, text, &error))
        {
            std::cerr << "yx-make-sample: cannot save: " << error << "\n";
            status = 1;
        }
        else
        {
            std::ofstream out(argv[2], std::ios::binary);
            out << text;
            if (!out.flush())
            {
                std::cerr << "yx-make-sample: cannot write " << argv[2] << "\n";
                status = 1;
            }
        }
        for (YXDiagram* diagram : diagrams)
            workspace.freeDiagram(diagram);
    }
    return status;
}
