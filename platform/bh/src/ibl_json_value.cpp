/*
 * Gives typed access by key to the members of a JSON value, built on findMember, obtainMember and
 * the unkeyed tests, accessors and setters. A reader looks the key up once and calls the accessor
 * only after the matching type test, so a missing key and a member of another type end the same
 * way. A writer gets the member from obtainMember, sets it through the unkeyed setter and returns
 * it.
 */
#include "bh/bh_json.h"

std::string IBLJsonValue::getString(std::string_view key, const std::string& defaultValue) const
{
    const IBLJsonValue* member = findMember(key);
    return (member && member->isString()) ? member->asString() : defaultValue;
}

bool IBLJsonValue::getString(std::string_view key, std::string& out) const
{
    const IBLJsonValue* member = findMember(key);
    // out is left untouched on failure, so a caller can fill it with a fallback first.
    if (!member || !member->isString())
        return false;
    out = member->asString();
    return true;
}

int IBLJsonValue::getInt(std::string_view key, const int& defaultValue) const
{
    const IBLJsonValue* member = findMember(key);
    // isInt alone decides: a member that fails it gives defaultValue, even if isInt64 would accept
    // it.
    return (member && member->isInt()) ? member->asInt() : defaultValue;
}

bool IBLJsonValue::getInt(std::string_view key, int& out) const
{
    const IBLJsonValue* member = findMember(key);
    if (!member || !member->isInt())
        return false;
    out = member->asInt();
    return true;
}

int64_t IBLJsonValue::getInt64(std::string_view key, const int64_t& defaultValue) const
{
    const IBLJsonValue* member = findMember(key);
    return (member && member->isInt64()) ? member->asInt64() : defaultValue;
}

bool IBLJsonValue::getInt64(std::string_view key, int64_t& out) const
{
    const IBLJsonValue* member = findMember(key);
    if (!member || !member->isInt64())
        return false;
    out = member->asInt64();
    return true;
}

double IBLJsonValue::getDouble(std::string_view key, const double& defaultValue) const
{
    const IBLJsonValue* member = findMember(key);
    // Whether an integer member counts here is up to isDouble; no other numeric test is tried.
    return (member && member->isDouble()) ? member->asDouble() : defaultValue;
}

bool IBLJsonValue::getDouble(std::string_view key, double& out) const
{
    const IBLJsonValue* member = findMember(key);
    if (!member || !member->isDouble())
        return false;
    out = member->asDouble();
    return true;
}

bool IBLJsonValue::getBool(std::string_view key, const bool& defaultValue) const
{
    const IBLJsonValue* member = findMember(key);
    return (member && member->isBool()) ? member->asBool() : defaultValue;
}

bool IBLJsonValue::getBool(std::string_view key, bool& out) const
{
    const IBLJsonValue* member = findMember(key);
    // The result tells whether a bool was found, not its value: a stored false returns true and
    // sets out to false.
    if (!member || !member->isBool())
        return false;
    out = member->asBool();
    return true;
}

IBLJsonValue* IBLJsonValue::setNull(std::string_view key)
{
    // The pointer is used without a null test, so obtainMember must yield a value for whatever key
    // it is given.
    IBLJsonValue* member = obtainMember(key);
    member->setNull();
    return member;
}

IBLJsonValue* IBLJsonValue::setObject(std::string_view key)
{
    IBLJsonValue* member = obtainMember(key);
    member->setObject();
    // Returning the member lets nested values be built in a chain: setObject("a")->setInt("b", 1)
    // sets b inside a.
    return member;
}

IBLJsonValue* IBLJsonValue::setArray(std::string_view key)
{
    IBLJsonValue* member = obtainMember(key);
    member->setArray();
    return member;
}

IBLJsonValue* IBLJsonValue::setBool(std::string_view key, bool value)
{
    IBLJsonValue* member = obtainMember(key);
    member->setBool(value);
    return member;
}

IBLJsonValue* IBLJsonValue::setInt(std::string_view key, int value)
{
    IBLJsonValue* member = obtainMember(key);
    member->setInt(value);
    return member;
}

IBLJsonValue* IBLJsonValue::setInt64(std::string_view key, int64_t value)
{
    IBLJsonValue* member = obtainMember(key);
    member->setInt64(value);
    return member;
}

IBLJsonValue* IBLJsonValue::setDouble(std::string_view key, double value)
{
    IBLJsonValue* member = obtainMember(key);
    member->setDouble(value);
    return member;
}

IBLJsonValue* IBLJsonValue::setString(std::string_view key, std::string_view value)
{
    IBLJsonValue* member = obtainMember(key);
    member->setString(value);
    return member;
}
