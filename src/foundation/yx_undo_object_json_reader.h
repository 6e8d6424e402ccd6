#pragma once

// The reader of custom undo snapshots: reads back, value by value, the documents that undo objects
// write with the snapshot writer.
// Private to the library.

#include <libyx/yx_export.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <bh/bh_json.h>
#include <rj/rj_types.h>

/// Reads the custom undo snapshot documents that `YXUndoObjectJsonWriter` wrote. It parses every text at
/// construction and lives for one replay; the texts stay with their owner.
///
/// Every read takes a value (normally a document or a member of one) and a key: an empty key reads the
/// value itself, any other key its member. Reads never assert on missing or mistyped members: they return
/// false and leave `out` unchanged (the vector reads excepted, see there). A text that does not parse
/// gives a document whose value is JSON null (every member read of it fails).
class YX_EXPORT YXUndoObjectJsonReader
{
public:
    explicit YXUndoObjectJsonReader(const std::vector<std::string*>& jsonStrings);
    YXUndoObjectJsonReader(const YXUndoObjectJsonReader&) = delete;
    YXUndoObjectJsonReader& operator=(const YXUndoObjectJsonReader&) = delete;
    virtual ~YXUndoObjectJsonReader();

    /// The number of documents, one per text given.
    std::size_t obtainObjectJsonsCount() const { return m_objectJsons.size(); }
    /// The document at index; null when index is not below the count.
    BLJsonValue* obtainObjectJson(std::size_t index) const;

    /// Null for a null value; the value itself for an empty key; else its member (null when absent).
    static BLJsonValue* findJsonValue(BLJsonValue* value, std::string_view key);

    static bool readBool(BLJsonValue* value, std::string_view key, bool& out);
    /// Only an integer that fits in 32 bits.
    static bool readInt(BLJsonValue* value, std::string_view key, int& out);
    static bool readInt64(BLJsonValue* value, std::string_view key, int64_t& out);
    /// Only a number written as double (with a fraction or exponent).
    static bool readDouble(BLJsonValue* value, std::string_view key, double& out);
    static bool readString(BLJsonValue* value, std::string_view key, std::string& out);
    /// True when the member exists and is null.
    static bool readNull(BLJsonValue* value, std::string_view key);
    static bool readRJColor(BLJsonValue* value, std::string_view key, RJColor& out);
    static bool readRJRect(BLJsonValue* value, std::string_view key, RJRect& out);
    static bool readRJSize(BLJsonValue* value, std::string_view key, RJSize& out);
    static bool readRJPoint(BLJsonValue* value, std::string_view key, RJPoint& out);

    /// Calls elementFn on each element of the array in order and stops at the first false, which is the
    /// result. False when the target is not an array; true for an empty array.
    static bool readVector(BLJsonValue* value, std::string_view key,
                           const std::function<bool(BLJsonValue*)>& elementFn);
    /// Appends the integers of the array to out. When an element is not one, out is cleared (what it held
    /// before included) and the result is false.
    static bool readIntVector(BLJsonValue* value, std::string_view key, std::vector<int>& out);
    /// Appends the points of the array to out; clears out when an element is not a point.
    static bool readRJPointVector(BLJsonValue* value, std::string_view key, std::vector<RJPoint>& out);

    /// Shape tests of the encoded values; each asserts that value is not null.
    static bool isRJColorObject(BLJsonValue* value);
    static bool isRJRectObject(BLJsonValue* value);
    static bool isRJSizeObject(BLJsonValue* value);
    static bool isRJPointObject(BLJsonValue* value);

private:
    std::vector<std::unique_ptr<BLJson>> m_objectJsons;
};
