// An object of an older model file, given to the workspace (its paper) and to a diagram (everything
// else): whatever it holds, the rebuilt diagram saves, and its record loads back and saves unchanged.
#include "yx_fuzz_document_mutator.h"
#include "yx_fuzz_support.h"

#include <bh/bh_json.h>

namespace
{
std::string diagramRecord(const std::string& document)
{
    BLJson json(document);
    IBLJsonValue* roots = json.findMember("Roots");
    IBLJsonValue* record = roots ? roots->getElement(1) : nullptr;
    if (!record)
        yxFuzzFail("a saved document has no diagram record:\n" + document);
    // The diagram's name travels only in the record's meta block, which a load does not read back.
    if (IBLJsonValue* meta = record->findMember("Meta"))
        meta->setString("ObjectName", "");
    return record->toString();
}
} // namespace

YX_FUZZ_TARGET(old_model_file)
{
    BLJson json(yxFuzzText(data, size));
    if (json.hasParseError())
        return 0;
    std::string first;
    {
        YXFuzzHost host;
        if (!host.m_workspace->loadOldModelFileFromJson(&json))
            yxFuzzFail("the workspace refused an older model file");
        YXDiagram* diagram = host.createDiagram();
        diagram->setObjectUUID("fuzz-diagram");
        if (!diagram->loadOldModelFileFromJson(&json))
            yxFuzzFail("a diagram refused an older model file");
        first = host.save({diagram});
    }
    YXFuzzHost host;
    std::vector<YXDiagram*> diagrams;
    if (!host.load(first, diagrams))
        yxFuzzFail("a diagram rebuilt from an older model file does not load:\n" + first);
    yxFuzzCheckEqual("a rebuilt diagram changed over a save and a load", diagramRecord(first),
                     diagramRecord(host.save(diagrams)));
    return 0;
}

YX_FUZZ_DOCUMENT_MUTATOR()
