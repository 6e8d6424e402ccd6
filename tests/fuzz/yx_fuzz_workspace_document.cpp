// A document file: any bytes either are refused or load into diagrams; what loaded saves, and the saved
// document loads into a fresh workspace and saves again to the same bytes.
#include "yx_fuzz_document_mutator.h"
#include "yx_fuzz_support.h"

YX_FUZZ_TARGET(workspace_document)
{
    std::string first;
    {
        YXFuzzHost host;
        std::vector<YXDiagram*> diagrams;
        if (!host.load(yxFuzzText(data, size), diagrams))
        {
            if (!diagrams.empty())
                yxFuzzFail("a refused load returned diagrams");
            return 0;
        }
        first = host.save(diagrams);
    }
    YXFuzzHost host;
    std::vector<YXDiagram*> diagrams;
    if (!host.load(first, diagrams))
        yxFuzzFail("a saved document does not load:\n" + first);
    yxFuzzCheckEqual("a document changed over a save and a load", first, host.save(diagrams));
    return 0;
}

YX_FUZZ_DOCUMENT_MUTATOR()
