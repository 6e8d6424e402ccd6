// The JSON document reader: any bytes either fail with a message or give a document whose text reads
// back to the same document, compact and indented alike, and whose deep copy writes the same text.
#include "yx_fuzz_support.h"

#include <bh/bh_json.h>

YX_FUZZ_TARGET(bl_json)
{
    BLJson document(yxFuzzText(data, size));
    if (document.hasParseError())
    {
        if (document.getParseErrorMessage().empty())
            yxFuzzFail("a parse error without a message");
        if (!document.isNull())
            yxFuzzFail("a document that failed to parse keeps a value");
        return 0;
    }
    const std::string text = document.toString();
    BLJson again(text);
    if (again.hasParseError())
        yxFuzzFail("written text does not parse: " + again.getParseErrorMessage() + "\n" + text);
    yxFuzzCheckEqual("written text reads back to another document", text, again.toString());
    BLJson pretty(document.toString(true));
    if (pretty.hasParseError())
        yxFuzzFail("indented text does not parse: " + pretty.getParseErrorMessage());
    yxFuzzCheckEqual("indented text reads back to another document", text, pretty.toString());
    BLJson copy;
    copy.copyFrom(document);
    yxFuzzCheckEqual("a deep copy writes other text", text, copy.toString());
    return 0;
}
