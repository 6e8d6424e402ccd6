// Member-wise JSON of a diagram (undo snapshots and restores): any text either is refused or loads into
// the diagram; what loaded writes JSON that a fresh diagram loads back and writes again unchanged.
#include "yx_fuzz_support.h"

#include <libyx/persistence/yx_json_object_factory.h>

YX_FUZZ_TARGET(json_string)
{
    const std::string text(yxFuzzText(data, size));
    YXJsonObjectFactory factory;
    std::string written;
    {
        YXFuzzHost host;
        YXDiagram* diagram = host.createDiagram();
        if (!diagram->loadJsonString(text, &factory))
            return 0;
        written = diagram->obtainJsonString();
    }
    YXFuzzHost host;
    YXDiagram* diagram = host.createDiagram();
    if (!diagram->loadJsonString(written, &factory))
        yxFuzzFail("what a diagram wrote after a load does not load:\n" + written);
    yxFuzzCheckEqual("a diagram's JSON changed over a load", written, diagram->obtainJsonString());
    return 0;
}
