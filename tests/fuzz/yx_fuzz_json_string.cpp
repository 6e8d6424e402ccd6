// Member-wise JSON of a diagram (undo snapshots and restores): any text either is refused or loads into
// the diagram; what loaded writes JSON that a fresh diagram loads back and writes again unchanged.
#include "yx_fuzz_document_mutator.h"
#include "yx_fuzz_support.h"

#include <bh/bh_json.h>

#include <libyx/persistence/yx_json_object_factory.h>

#include <map>

namespace
{
// Rows of model boxes are rebuilt from the host's model on every load and take new identifiers, so
// identifiers are compared by the order they first appear in ("objectID" and weak references alike).
void renumber(IBLJsonValue* value, std::map<std::string, std::string>& ids)
{
    auto canonical = [&ids](IBLJsonValue* id)
    {
        if (!id || !id->isString())
            return;
        auto [it, added] = ids.emplace(id->asString(), "id" + std::to_string(ids.size()));
        id->setString(it->second);
    };
    if (value->isObject())
    {
        canonical(value->findMember("objectID"));
        canonical(value->findMember("ref"));
        for (size_t i = 0; i < value->getSize(); ++i)
            if (value->getMemberName(i) != "objectID" && value->getMemberName(i) != "ref")
                renumber(value->getMemberValue(i), ids);
    }
    else if (value->isArray())
    {
        for (size_t i = 0; i < value->getSize(); ++i)
            renumber(value->getElement(i), ids);
    }
}

std::string canonicalJson(const std::string& text)
{
    BLJson json(text);
    std::map<std::string, std::string> ids;
    renumber(&json, ids);
    return json.toString();
}
} // namespace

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
    yxFuzzCheckEqual("a diagram's JSON changed over a load", canonicalJson(written),
                     canonicalJson(diagram->obtainJsonString()));
    return 0;
}

YX_FUZZ_DOCUMENT_MUTATOR()
