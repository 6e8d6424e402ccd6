// The clipboard payload a paste reads: any bytes either change nothing or paste as one step "Paste
// Diagram Objects"; a diagram that took a paste saves, and its document loads back and saves to the same
// bytes; undo of the paste restores the diagram's member-wise JSON and redo the pasted one.
#include "yx_fuzz_document_mutator.h"
#include "yx_fuzz_support.h"

#include <libyx/yx_c_interface.h>

namespace
{
// The model objects the seed payloads show, by the identifiers the seed writer gave them, so that pasted
// boxes bind as they do in the host that copied them.
void addSeedModel(YXTestDataProvider& provider)
{
    struct Model
    {
        const char* name;
        const char* uuid;
        YXTestModelObject::Kind kind;
    };
    for (const Model& m : {Model{"customers", "customers-uuid", YXTestModelObject::Kind::Table},
                           Model{"orders", "orders-uuid", YXTestModelObject::Kind::Table},
                           Model{"items", "items-uuid", YXTestModelObject::Kind::Table},
                           Model{"regions", "regions-uuid", YXTestModelObject::Kind::Table},
                           Model{"report", "view-uuid", YXTestModelObject::Kind::View},
                           Model{"sums", "sums-uuid", YXTestModelObject::Kind::View},
                           Model{"total", "function-uuid", YXTestModelObject::Kind::Function}})
    {
        YXTestModelObject* model = m.kind == YXTestModelObject::Kind::Table  ? provider.addTable("public", m.name)
                                   : m.kind == YXTestModelObject::Kind::View ? provider.addView("public", m.name, {})
                                                                             : provider.addFunction("public", m.name, 1);
        model->uuid = m.uuid;
    }
}
} // namespace

YX_FUZZ_TARGET(clipboard_payload)
{
    std::string first;
    {
        YXFuzzHost host;
        host.m_dataProvider.m_clipboardWorkspace = host.m_workspace.get();
        addSeedModel(host.m_dataProvider);
        YXDiagram* diagram = host.createDiagram();
        diagram->setObjectUUID("fuzz-diagram");
        YXTestDiagramDelegate* delegate = host.delegateOf(diagram);
        const std::string before = diagram->obtainJsonString();
        std::string bytes(yxFuzzText(data, size));
        yx_diagramPasteDiagramObjectsToDiagram(diagram, bytes.data(), static_cast<int>(bytes.size()), false);
        if (delegate->m_steps.empty())
        {
            yxFuzzCheckEqual("a paste without a step changed the diagram", before, diagram->obtainJsonString());
            return 0;
        }
        if (delegate->stepNames() != std::vector<std::string>{"Paste Diagram Objects"})
            yxFuzzFail("a paste registered other steps than one \"Paste Diagram Objects\"");
        const std::string after = diagram->obtainJsonString();
        first = host.save({diagram});
        delegate->undo();
        yxFuzzCheckEqual("undo of a paste left the diagram changed", before, diagram->obtainJsonString());
        delegate->redo();
        yxFuzzCheckEqual("redo of a paste did not restore it", after, diagram->obtainJsonString());
    }
    YXFuzzHost host;
    addSeedModel(host.m_dataProvider);
    std::vector<YXDiagram*> diagrams;
    if (!host.load(first, diagrams))
        yxFuzzFail("a diagram that took a paste saves a document that does not load:\n" + first);
    const std::string again = host.saveOpened(diagrams);
    yxFuzzCheckEqual("a pasted diagram's document changed over a load", first, again);
    return 0;
}

YX_FUZZ_DOCUMENT_MUTATOR()
