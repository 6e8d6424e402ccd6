#pragma once

// Private to the persistence layer: reading an object's members in the order they were written.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <bh/bh_json.h>

/// Finds the members of one JSON object for a reader that asks for them in the order this library's
/// writers put them: each key is compared with the members from the one after the member found last,
/// round to it again, so that a reader in the written order compares each key once. Keys are unique in
/// an object, so every answer is findMember's; a text written in another order is read the same, only
/// with more comparisons.
/// The cursor views the object: it stays usable while the object is unchanged. A null or non-object
/// value has no members.
class YXJsonMemberCursor
{
public:
    explicit YXJsonMemberCursor(const IBLJsonValue* object)
        : m_object(object && object->isObject() ? object : nullptr), m_size(m_object ? m_object->getSize() : 0)
    {
    }

    /// The member named key; null when absent.
    const IBLJsonValue* find(std::string_view key)
    {
        for (size_t step = 0, i = m_next; step < m_size; ++step, i = i + 1 < m_size ? i + 1 : 0)
            if (m_object->getMemberName(i) == key)
            {
                m_next = i + 1 < m_size ? i + 1 : 0;
                return m_object->getMemberValue(i);
            }
        return nullptr;
    }

    /// As IBLJsonValue::getInt: out changes only when the member is an integer in the int range.
    bool getInt(std::string_view key, int& out)
    {
        const IBLJsonValue* member = find(key);
        if (!member || !member->isInt())
            return false;
        out = member->asInt();
        return true;
    }

    /// As IBLJsonValue::getInt64.
    bool getInt64(std::string_view key, int64_t& out)
    {
        const IBLJsonValue* member = find(key);
        if (!member || !member->isInt64())
            return false;
        out = member->asInt64();
        return true;
    }

    /// As IBLJsonValue::getBool.
    bool getBool(std::string_view key, bool& out)
    {
        const IBLJsonValue* member = find(key);
        if (!member || !member->isBool())
            return false;
        out = member->asBool();
        return true;
    }

private:
    const IBLJsonValue* m_object;
    size_t m_size;
    // Where the next search starts: the member after the one found last.
    size_t m_next = 0;
};
