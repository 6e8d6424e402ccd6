/*
 * Parses each snapshot text into its own JSON document and offers typed reads that check a value
 * before converting it. A read first resolves value and key to a target through findJsonValue,
 * then tests the type or shape of that target. Reads of scalars and of colors, rectangles, sizes
 * and points write their output only after the whole test has passed. Vector reads hand each
 * element to a callback, which applies the matching single-value read with an empty key.
 */
#include <libyx/foundation/yx_undo_object_json_reader.h>

#include <initializer_list>

#include <bh/bh_assert.h>

namespace
{
// Extra members do not matter: {"x":1,"y":2,"width":3,"height":4} passes as a rectangle, and also
// as a point and as a size. A missing member and one of another type fail alike.
bool hasIntMembers(BLJsonValue* value, std::initializer_list<const char*> keys)
{
    if (!value->isObject())
    {
        return false;
    }
    for (const char* key : keys)
    {
        BLJsonValue* member = value->findMember(key);
        if (!member || !member->isInt())
        {
            return false;
        }
    }
    return true;
}

// out := the target's value when the target passes the type test.
template <typename T, typename Value>
bool readScalar(BLJsonValue* target, T& out, bool (IBLJsonValue::*test)() const,
                Value (IBLJsonValue::*get)() const)
{
    // The null test comes first because the type test is called through the pointer; an absent
    // member therefore ends here as a plain false.
    if (!target || !(target->*test)())
    {
        return false;
    }
    // The getter's return type is a separate template parameter, so it may differ from the type of
    // out as long as it can be assigned.
    out = (target->*get)();
    return true;
}
} // namespace

YXUndoObjectJsonReader::YXUndoObjectJsonReader(const std::vector<std::string*>& jsonStrings)
{
    m_objectJsons.reserve(jsonStrings.size());
    for (const std::string* jsonString : jsonStrings)
    {
        // Keeps the order of the texts, so document i belongs to text i. Each pointer is
        // dereferenced and must not be null.
        m_objectJsons.push_back(std::make_unique<BLJson>(*jsonString));
    }
}

YXUndoObjectJsonReader::~YXUndoObjectJsonReader() = default;

BLJsonValue* YXUndoObjectJsonReader::obtainObjectJson(std::size_t index) const
{
    // The document stays owned by the reader, so the pointer must not be used after the reader is
    // gone.
    return index < m_objectJsons.size() ? m_objectJsons[index].get() : nullptr;
}

BLJsonValue* YXUndoObjectJsonReader::findJsonValue(BLJsonValue* value, std::string_view key)
{
    // Passing null through lets lookups be chained: if the outer member is absent, the inner
    // lookup returns null as well and the read fails.
    if (!value)
    {
        return nullptr;
    }
    // Since an empty key stands for the value itself, a member whose name is empty cannot be
    // reached this way.
    if (key.empty())
    {
        return value;
    }
    return value->findMember(key);
}

bool YXUndoObjectJsonReader::readBool(BLJsonValue* value, std::string_view key, bool& out)
{
    return readScalar(findJsonValue(value, key), out, &IBLJsonValue::isBool, &IBLJsonValue::asBool);
}

bool YXUndoObjectJsonReader::readInt(BLJsonValue* value, std::string_view key, int& out)
{
    return readScalar(findJsonValue(value, key), out, &IBLJsonValue::isInt, &IBLJsonValue::asInt);
}

bool YXUndoObjectJsonReader::readInt64(BLJsonValue* value, std::string_view key, int64_t& out)
{
    return readScalar(findJsonValue(value, key), out, &IBLJsonValue::isInt64, &IBLJsonValue::asInt64);
}

bool YXUndoObjectJsonReader::readDouble(BLJsonValue* value, std::string_view key, double& out)
{
    return readScalar(findJsonValue(value, key), out, &IBLJsonValue::isDouble, &IBLJsonValue::asDouble);
}

bool YXUndoObjectJsonReader::readString(BLJsonValue* value, std::string_view key, std::string& out)
{
    return readScalar(findJsonValue(value, key), out, &IBLJsonValue::isString, &IBLJsonValue::asString);
}

bool YXUndoObjectJsonReader::readNull(BLJsonValue* value, std::string_view key)
{
    BLJsonValue* target = findJsonValue(value, key);
    // False covers both an absent member and one holding something else; findJsonValue tells the
    // two apart.
    return target && target->isNull();
}

bool YXUndoObjectJsonReader::readRJColor(BLJsonValue* value, std::string_view key, RJColor& out)
{
    BLJsonValue* target = findJsonValue(value, key);
    // The null test must stay in front, because the shape test asserts on null. The other compound
    // reads keep the same order.
    if (!target || !isRJColorObject(target))
    {
        return false;
    }
    // The shape test has proved that all four members exist with the right type, so the lookups
    // are used without null checks and out is never half filled.
    out.r = target->findMember("r")->asInt();
    out.g = target->findMember("g")->asInt();
    out.b = target->findMember("b")->asInt();
    out.a = target->findMember("a")->asDouble();
    return true;
}

bool YXUndoObjectJsonReader::readRJRect(BLJsonValue* value, std::string_view key, RJRect& out)
{
    BLJsonValue* target = findJsonValue(value, key);
    if (!target || !isRJRectObject(target))
    {
        return false;
    }
    out.x = target->findMember("x")->asInt();
    out.y = target->findMember("y")->asInt();
    out.width = target->findMember("width")->asInt();
    out.height = target->findMember("height")->asInt();
    return true;
}

bool YXUndoObjectJsonReader::readRJSize(BLJsonValue* value, std::string_view key, RJSize& out)
{
    BLJsonValue* target = findJsonValue(value, key);
    if (!target || !isRJSizeObject(target))
    {
        return false;
    }
    out.width = target->findMember("width")->asInt();
    out.height = target->findMember("height")->asInt();
    return true;
}

bool YXUndoObjectJsonReader::readRJPoint(BLJsonValue* value, std::string_view key, RJPoint& out)
{
    BLJsonValue* target = findJsonValue(value, key);
    if (!target || !isRJPointObject(target))
    {
        return false;
    }
    out.x = target->findMember("x")->asInt();
    out.y = target->findMember("y")->asInt();
    return true;
}

bool YXUndoObjectJsonReader::readVector(BLJsonValue* value, std::string_view key,
                                        const std::function<bool(BLJsonValue*)>& elementFn)
{
    BLJsonValue* target = findJsonValue(value, key);
    if (!target || !target->isArray())
    {
        return false;
    }
    for (std::size_t index = 0; index < target->getSize(); ++index)
    {
        // Effects of earlier calls remain: if the element at index 2 fails, elementFn has run for
        // 0, 1 and 2, and not for 3.
        if (!elementFn(target->getElement(index)))
        {
            return false;
        }
    }
    return true;
}

bool YXUndoObjectJsonReader::readIntVector(BLJsonValue* value, std::string_view key, std::vector<int>& out)
{
    // When the target is absent or not an array the callback never runs, so out keeps its
    // contents; it is cleared only by a bad element.
    return readVector(value, key,
                      [&out](BLJsonValue* element)
                      {
                          int number = 0;
                          if (!readInt(element, {}, number))
                          {
                              // With out holding 9 and the array [1, 2, "x"], out grows to 9, 1, 2
                              // and is then emptied at "x".
                              out.clear();
                              return false;
                          }
                          out.push_back(number);
                          return true;
                      });
}

bool YXUndoObjectJsonReader::readRJPointVector(BLJsonValue* value, std::string_view key,
                                               std::vector<RJPoint>& out)
{
    return readVector(value, key,
                      [&out](BLJsonValue* element)
                      {
                          RJPoint point;
                          // The empty key makes the element itself the target. In
                          // [{"x":1,"y":2},{"x":3}] the first point is appended, then the second
                          // fails for lack of y and out is cleared.
                          if (!readRJPoint(element, {}, point))
                          {
                              out.clear();
                              return false;
                          }
                          out.push_back(point);
                          return true;
                      });
}

bool YXUndoObjectJsonReader::isRJColorObject(BLJsonValue* jsonValue)
{
    bhAssert(jsonValue);
    // Covers only the three integer channels; alpha needs its own test because it is stored as a
    // double.
    if (!hasIntMembers(jsonValue, {"r", "g", "b"}))
    {
        return false;
    }
    BLJsonValue* alpha = jsonValue->findMember("a");
    // Alpha has to be written as a double: "a":1.0 is accepted, while "a":1 makes the whole color
    // fail.
    return alpha && alpha->isDouble();
}

bool YXUndoObjectJsonReader::isRJRectObject(BLJsonValue* jsonValue)
{
    bhAssert(jsonValue);
    return hasIntMembers(jsonValue, {"x", "y", "width", "height"});
}

bool YXUndoObjectJsonReader::isRJSizeObject(BLJsonValue* jsonValue)
{
    bhAssert(jsonValue);
    return hasIntMembers(jsonValue, {"width", "height"});
}

bool YXUndoObjectJsonReader::isRJPointObject(BLJsonValue* jsonValue)
{
    bhAssert(jsonValue);
    return hasIntMembers(jsonValue, {"x", "y"});
}
