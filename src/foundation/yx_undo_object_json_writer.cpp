/*
 * Builds one JSON document at a time in memory and collects the finished texts as heap strings. A
 * stack of pointers into the document tracks the open containers, with the root at the bottom: a
 * begin call pushes, an end call pops, and a value goes into whatever is on top. The writes for
 * colours, rectangles, sizes and points are put together from the simple ones. The stack owns
 * nothing and its pointers are good only as long as the document, so the two are reset together.
 */
#include <libyx/foundation/yx_undo_object_json_writer.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>

// Defined here because the unique_ptr member needs the complete BLJson, which the header only
// declares.
YXUndoObjectJsonWriter::YXUndoObjectJsonWriter() = default;

YXUndoObjectJsonWriter::~YXUndoObjectJsonWriter()
{
    for (std::string* jsonString : m_outputJsonStrings)
    {
        delete jsonString;
    }
}

void YXUndoObjectJsonWriter::beginWriteObjectJson()
{
    resetObjectJson();
    m_objectJson = std::make_unique<BLJson>();
    // The root counts as an object (false), so the first write is added by its key.
    m_jsonValueStack.emplace_back(m_objectJson.get(), false);
}

void YXUndoObjectJsonWriter::endWriteObjectJson()
{
    bhAssert(this->m_objectJson);
    // The text must be taken before the reset destroys the document.
    m_outputJsonStrings.push_back(new std::string(m_objectJson->toString()));
    resetObjectJson();
}

std::vector<std::string*> YXUndoObjectJsonWriter::outputObjectJsons()
{
    std::vector<std::string*> output;
    // Swapping leaves the member list empty, so the destructor cannot delete strings that the
    // caller now owns.
    output.swap(m_outputJsonStrings);
    return output;
}

void YXUndoObjectJsonWriter::writeObjectJsonBoolean(std::string_view key, bool value)
{
    addCheckedJsonValue(key)->setBool(value);
}

void YXUndoObjectJsonWriter::writeObjectJsonInt(std::string_view key, int value)
{
    addCheckedJsonValue(key)->setInt(value);
}

void YXUndoObjectJsonWriter::writeObjectJsonInt64(std::string_view key, int64_t value)
{
    addCheckedJsonValue(key)->setInt64(value);
}

void YXUndoObjectJsonWriter::writeObjectJsonDouble(std::string_view key, double value)
{
    addCheckedJsonValue(key)->setDouble(value);
}

void YXUndoObjectJsonWriter::writeObjectJsonString(std::string_view key, const std::string& value)
{
    addCheckedJsonValue(key)->setString(value);
}

void YXUndoObjectJsonWriter::writeObjectJsonNull(std::string_view key)
{
    addCheckedJsonValue(key)->setNull();
}

void YXUndoObjectJsonWriter::writeObjectJsonObjectBegin(std::string_view key)
{
    IBLJsonValue* jsonValue = addCheckedJsonValue(key);
    jsonValue->setObject();
    m_jsonValueStack.emplace_back(jsonValue, false);
}

void YXUndoObjectJsonWriter::writeObjectJsonObjectEnd()
{
    // The root document is never closed this way.
    bhAssert(this->m_jsonValueStack.size() > 1);
    // Both kinds of container share one stack, so the flag is what tells a mismatched end call
    // from a matching one.
    bhAssert(this->obtainLastJsonValue().second == false);
    m_jsonValueStack.pop_back();
}

void YXUndoObjectJsonWriter::writeObjectJsonArrayBegin(std::string_view key)
{
    IBLJsonValue* jsonValue = addCheckedJsonValue(key);
    jsonValue->setArray();
    m_jsonValueStack.emplace_back(jsonValue, true);
}

void YXUndoObjectJsonWriter::writeObjectJsonArrayEnd()
{
    bhAssert(this->m_jsonValueStack.size() > 1);
    bhAssert(this->obtainLastJsonValue().second == true);
    m_jsonValueStack.pop_back();
}

void YXUndoObjectJsonWriter::writeObjectJsonRJColor(std::string_view key, const RJColor& value)
{
    // The nested object is opened and closed within this call, so the caller's container is on top
    // again afterwards.
    writeObjectJsonObjectBegin(key);
    writeObjectJsonInt("r", value.r);
    writeObjectJsonInt("g", value.g);
    writeObjectJsonInt("b", value.b);
    writeObjectJsonDouble("a", value.a);
    writeObjectJsonObjectEnd();
}

void YXUndoObjectJsonWriter::writeObjectJsonRJRect(std::string_view key, const RJRect& value)
{
    writeObjectJsonObjectBegin(key);
    writeObjectJsonInt("x", value.x);
    writeObjectJsonInt("y", value.y);
    writeObjectJsonInt("width", value.width);
    writeObjectJsonInt("height", value.height);
    writeObjectJsonObjectEnd();
}

void YXUndoObjectJsonWriter::writeObjectJsonRJSize(std::string_view key, const RJSize& value)
{
    writeObjectJsonObjectBegin(key);
    writeObjectJsonInt("width", value.width);
    writeObjectJsonInt("height", value.height);
    writeObjectJsonObjectEnd();
}

void YXUndoObjectJsonWriter::writeObjectJsonRJPoint(std::string_view key, const RJPoint& value)
{
    writeObjectJsonObjectBegin(key);
    writeObjectJsonInt("x", value.x);
    writeObjectJsonInt("y", value.y);
    writeObjectJsonObjectEnd();
}

void YXUndoObjectJsonWriter::writeObjectJsonRJPointVector(std::string_view key,
                                                          const std::vector<RJPoint>& value)
{
    writeObjectJsonArrayBegin(key);
    for (const RJPoint& point : value)
    {
        // The array is on top here, so the key is left empty. The points (1, 2) and (3, 4) give
        // [{"x":1,"y":2},{"x":3,"y":4}]; an empty vector gives an empty array.
        writeObjectJsonRJPoint({}, point);
    }
    writeObjectJsonArrayEnd();
}

std::pair<IBLJsonValue*, bool> YXUndoObjectJsonWriter::obtainLastJsonValue() const
{
    bhAssert(!this->m_jsonValueStack.empty());
    return m_jsonValueStack.back();
}

IBLJsonValue* YXUndoObjectJsonWriter::addJsonValue(std::string_view key)
{
    auto [container, isArray] = obtainLastJsonValue();
    // After writeObjectJsonObjectBegin("a") the top is (a, false), and a write with key "b"
    // becomes member b of a. After writeObjectJsonArrayBegin("a") the same write appends an
    // element and "b" is dropped.
    return isArray ? container->appendElement() : container->obtainMember(key);
}

IBLJsonValue* YXUndoObjectJsonWriter::addCheckedJsonValue(std::string_view key)
{
    IBLJsonValue* jsonValue = addJsonValue(key);
    bhAssert(jsonValue);
    return jsonValue;
}

void YXUndoObjectJsonWriter::resetObjectJson()
{
    // With the stack emptied as well, a later write outside a document meets the assertion in
    // obtainLastJsonValue rather than a pointer into the destroyed document.
    m_objectJson.reset();
    m_jsonValueStack.clear();
}
