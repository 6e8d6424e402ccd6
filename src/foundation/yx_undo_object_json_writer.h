#pragma once

// The writer of custom undo snapshots: the documents an undo object writes for a property or geometry
// step, with the value encodings the reader reads.
// Private to the library.

#include <libyx/yx_export.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rj/rj_types.h>

class BLJson;
class IBLJsonValue;

/// Writes the custom undo snapshot documents, one after another: `beginWriteObjectJson`, typed writes,
/// `endWriteObjectJson`, then perhaps the next. `outputObjectJsons` hands over the finished texts.
///
/// Every write takes the member's key first; inside an array the key is ignored and the value is
/// appended. A second write of the same key in one object overwrites the member. Encodings:
/// RJColor {"r", "g", "b": int, "a": double}, RJRect {"x", "y", "width", "height"}, RJSize {"width",
/// "height"}, RJPoint {"x", "y"}, a point vector an array of points.
///
/// Writing outside a document, closing the root or closing the wrong kind of container asserts.
class YX_EXPORT YXUndoObjectJsonWriter
{
public:
    YXUndoObjectJsonWriter();
    YXUndoObjectJsonWriter(const YXUndoObjectJsonWriter&) = delete;
    YXUndoObjectJsonWriter& operator=(const YXUndoObjectJsonWriter&) = delete;
    /// Deletes an unfinished document and the texts not taken.
    virtual ~YXUndoObjectJsonWriter();

    /// Starts a document (an empty object), dropping an unfinished one.
    void beginWriteObjectJson();
    /// Finishes the document: its text (containers still open are written as they stand) joins the
    /// output list. Asserts that a document is open.
    void endWriteObjectJson();
    /// Hands over the finished texts, in the order their documents ended, and empties the list. The caller
    /// owns them.
    std::vector<std::string*> outputObjectJsons();

    void writeObjectJsonBoolean(std::string_view key, bool value);
    void writeObjectJsonInt(std::string_view key, int value);
    void writeObjectJsonInt64(std::string_view key, int64_t value);
    void writeObjectJsonDouble(std::string_view key, double value);
    void writeObjectJsonString(std::string_view key, const std::string& value);
    void writeObjectJsonNull(std::string_view key);
    /// Opens an object member (or element); later writes go into it until `writeObjectJsonObjectEnd`.
    void writeObjectJsonObjectBegin(std::string_view key);
    void writeObjectJsonObjectEnd();
    /// Opens an array member (or element); later writes append to it until `writeObjectJsonArrayEnd`.
    void writeObjectJsonArrayBegin(std::string_view key);
    void writeObjectJsonArrayEnd();
    void writeObjectJsonRJColor(std::string_view key, const RJColor& value);
    void writeObjectJsonRJRect(std::string_view key, const RJRect& value);
    void writeObjectJsonRJSize(std::string_view key, const RJSize& value);
    void writeObjectJsonRJPoint(std::string_view key, const RJPoint& value);
    void writeObjectJsonRJPointVector(std::string_view key, const std::vector<RJPoint>& value);

    /// The innermost open container and whether it is an array. Asserts that a document is open.
    std::pair<IBLJsonValue*, bool> obtainLastJsonValue() const;
    /// A new member `key` (or, in an array, a new element) of the innermost open container.
    IBLJsonValue* addJsonValue(std::string_view key);
    /// Drops the unfinished document.
    void resetObjectJson();

private:
    // addJsonValue, asserting that the value was made.
    IBLJsonValue* addCheckedJsonValue(std::string_view key);

    std::unique_ptr<BLJson> m_objectJson;
    std::vector<std::pair<IBLJsonValue*, bool>> m_jsonValueStack;
    std::vector<std::string*> m_outputJsonStrings;
};
