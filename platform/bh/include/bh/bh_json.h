#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// One JSON value inside a document (BLJson). Values are owned by their document: a pointer handed out by
/// findMember, getElement, getMemberValue, obtainMember or appendElement stays valid, at the same address,
/// until the document is destroyed, however many members or elements are added anywhere in the document.
/// A value that is replaced (setObject on an object, removeMember, ...) is detached from the tree but its
/// memory stays valid until the document dies; it is no longer reachable from the root. The memory of
/// replaced values is reclaimed only with the document, so a document is meant to be built, read and dropped,
/// not rewritten in place without end.
///
/// Kinds: null, bool, integer (64-bit signed), double, string (UTF-8), array, object (members in insertion
/// order, keys unique). Integers that fit in 32 bits are both isInt and isInt64; larger ones only isInt64.
/// A double is only isDouble, an integer never is (and the other way round), so 1.0 and 1 stay apart.
///
/// Readers never fail: a getter asked for the wrong kind answers a neutral value (see each getter). Not
/// thread-safe: a document and its values are used by one thread at a time.
class IBLJsonValue
{
public:
    virtual ~IBLJsonValue() = default;

    // Type tests.
    virtual bool isNull() const = 0;
    virtual bool isBool() const = 0;
    /// An integer that fits in 32 bits.
    virtual bool isInt() const = 0;
    /// Any integer (every 32-bit one too).
    virtual bool isInt64() const = 0;
    /// A number stored as double (written with a fraction or exponent; never true for an integer).
    virtual bool isDouble() const = 0;
    virtual bool isString() const = 0;
    virtual bool isArray() const = 0;
    virtual bool isObject() const = 0;

    // Reading.
    /// The member named key of an object; null when absent or when this is not an object.
    virtual IBLJsonValue* findMember(std::string_view key) = 0;
    virtual const IBLJsonValue* findMember(std::string_view key) const = 0;
    /// Element index of an array; null when out of range or when this is not an array.
    virtual IBLJsonValue* getElement(size_t index) = 0;
    virtual const IBLJsonValue* getElement(size_t index) const = 0;
    /// Number of elements of an array or members of an object; 0 for every other kind.
    virtual size_t getSize() const = 0;
    /// Name of member index of an object, in insertion order ("" out of range). The view stays valid until
    /// the object is changed.
    virtual std::string_view getMemberName(size_t index) const = 0;
    /// Value of member index of an object, in insertion order (null out of range or for other kinds).
    virtual IBLJsonValue* getMemberValue(size_t index) = 0;
    virtual const IBLJsonValue* getMemberValue(size_t index) const = 0;

    /// The string; "" for other kinds.
    virtual std::string asString() const = 0;
    /// The string without a copy, valid until the value is changed; "" for other kinds.
    virtual std::string_view asStringView() const = 0;
    /// The integer when isInt; a double with an integral value in int range gives that value; else 0.
    virtual int asInt() const = 0;
    /// The integer when isInt64; a double with an integral value in int64 range gives that value; else 0.
    virtual int64_t asInt64() const = 0;
    /// The number (an integer converted to double); 0.0 for other kinds.
    virtual double asDouble() const = 0;
    /// The boolean; false for other kinds.
    virtual bool asBool() const = 0;

    // Keyed getters. The default forms return the member's value when it exists and passes the type test
    // (isString, isInt, isInt64, isDouble, isBool), else the default. The out-parameter forms set out and
    // return true in the same case, else leave out unchanged and return false.
    // Beware: with a non-const int variable as second argument, getInt(key, variable) is the out-parameter
    // form (it returns bool); pass a literal or a const value to get the default form.
    std::string getString(std::string_view key, const std::string& defaultValue) const;
    bool getString(std::string_view key, std::string& out) const;
    int getInt(std::string_view key, const int& defaultValue) const;
    bool getInt(std::string_view key, int& out) const;
    int64_t getInt64(std::string_view key, const int64_t& defaultValue) const;
    bool getInt64(std::string_view key, int64_t& out) const;
    /// Only a double member counts (an integer member gives the default / false).
    double getDouble(std::string_view key, const double& defaultValue) const;
    bool getDouble(std::string_view key, double& out) const;
    bool getBool(std::string_view key, const bool& defaultValue) const;
    bool getBool(std::string_view key, bool& out) const;

    // Writing.
    /// The member named key, created as null at the end of the member list when absent. When this value is
    /// not an object it first becomes an empty object (its previous content is dropped). Never null.
    virtual IBLJsonValue* obtainMember(std::string_view key) = 0;
    /// A new null member named key at the end, without looking for key among the members first: for a
    /// writer filling an object it made, which knows the key is new to it (keys stay unique: appending a
    /// key the object already holds is a broken invariant, checked in debug builds). When this value is
    /// not an object it first becomes an empty object. Never null.
    virtual IBLJsonValue* appendMember(std::string_view key) = 0;
    /// A new null element at the end. When this value is not an array it first becomes an empty array
    /// (its previous content is dropped). Never null.
    virtual IBLJsonValue* appendElement() = 0;
    /// Removes the member named key; the following members keep their order. False when absent or when this
    /// is not an object.
    virtual bool removeMember(std::string_view key) = 0;

    virtual void setNull() = 0;
    /// Becomes an empty object (also when it already was an object: its members are dropped).
    virtual void setObject() = 0;
    /// Becomes an empty array (also when it already was an array).
    virtual void setArray() = 0;
    virtual void setBool(bool value) = 0;
    virtual void setInt(int value) = 0;
    virtual void setInt64(int64_t value) = 0;
    /// NaN and infinities have no JSON form: they are written as null.
    virtual void setDouble(double value) = 0;
    /// Any bytes, NUL included; a byte sequence that is not valid UTF-8 is stored as U+FFFD, so the JSON
    /// text always stays valid UTF-8. The same holds for member keys.
    virtual void setString(std::string_view value) = 0;
    /// Becomes a deep copy of other (which may live in another document, or even contain this value).
    virtual void copyFrom(const IBLJsonValue& other) = 0;

    // Keyed setters: obtainMember(key) then the setter; they return the member.
    IBLJsonValue* setNull(std::string_view key);
    IBLJsonValue* setObject(std::string_view key);
    IBLJsonValue* setArray(std::string_view key);
    IBLJsonValue* setBool(std::string_view key, bool value);
    IBLJsonValue* setInt(std::string_view key, int value);
    IBLJsonValue* setInt64(std::string_view key, int64_t value);
    IBLJsonValue* setDouble(std::string_view key, double value);
    IBLJsonValue* setString(std::string_view key, std::string_view value);

    /// The value as JSON text: compact by default, indented by four spaces when pretty. Doubles always carry
    /// a fraction or an exponent ("1.0", "1e300") and read back to the same value; members in insertion
    /// order. Works for trees of any depth.
    virtual std::string toString(bool pretty = false) const = 0;
};

/// A value handed to readers: never modified through this pointer.
using BLJsonValue = const IBLJsonValue;

/// A JSON document that is itself its root value.
///
/// BLJson() is an empty object. BLJson(text) parses: on success the root holds the text's value; on failure
/// (malformed text, trailing non-space text, invalid UTF-8, nesting deeper than kMaxDepth) hasParseError()
/// is true, getParseErrorMessage() says why, and the root is null (nothing of the text is kept).
/// Parsing rules: numbers without fraction or exponent are integers while they fit in int64; larger ones
/// (up to the uint64 range and beyond) become doubles. A key that occurs twice in one object keeps the first
/// occurrence's position and the last occurrence's value, as writing the same key twice with obtainMember
/// does. \u escapes (surrogate pairs included) are decoded to UTF-8.
class BLJson : public IBLJsonValue
{
public:
    /// Deepest nesting of arrays and objects that parsing accepts.
    static constexpr int kMaxDepth = 512;

    BLJson();
    explicit BLJson(std::string_view text);
    ~BLJson() override;
    BLJson(const BLJson&) = delete;
    BLJson& operator=(const BLJson&) = delete;

    /// True when the text given to the constructor was not a valid JSON document.
    bool hasParseError() const;
    /// Why parsing failed ("" when it did not), e.g. "Invalid value." or "Nesting deeper than 512 levels.".
    const std::string& getParseErrorMessage() const;
    /// Byte offset in the text where parsing failed (0 when it did not).
    size_t getParseErrorOffset() const;

    bool isNull() const override;
    bool isBool() const override;
    bool isInt() const override;
    bool isInt64() const override;
    bool isDouble() const override;
    bool isString() const override;
    bool isArray() const override;
    bool isObject() const override;
    IBLJsonValue* findMember(std::string_view key) override;
    const IBLJsonValue* findMember(std::string_view key) const override;
    IBLJsonValue* getElement(size_t index) override;
    const IBLJsonValue* getElement(size_t index) const override;
    size_t getSize() const override;
    std::string_view getMemberName(size_t index) const override;
    IBLJsonValue* getMemberValue(size_t index) override;
    const IBLJsonValue* getMemberValue(size_t index) const override;
    std::string asString() const override;
    std::string_view asStringView() const override;
    int asInt() const override;
    int64_t asInt64() const override;
    double asDouble() const override;
    bool asBool() const override;
    IBLJsonValue* obtainMember(std::string_view key) override;
    IBLJsonValue* appendMember(std::string_view key) override;
    IBLJsonValue* appendElement() override;
    bool removeMember(std::string_view key) override;
    void setNull() override;
    void setObject() override;
    void setArray() override;
    void setBool(bool value) override;
    void setInt(int value) override;
    void setInt64(int64_t value) override;
    void setDouble(double value) override;
    void setString(std::string_view value) override;
    void copyFrom(const IBLJsonValue& other) override;
    std::string toString(bool pretty = false) const override;

    // The keyed setters of the interface stay visible next to the overrides above.
    using IBLJsonValue::setArray;
    using IBLJsonValue::setBool;
    using IBLJsonValue::setDouble;
    using IBLJsonValue::setInt;
    using IBLJsonValue::setInt64;
    using IBLJsonValue::setNull;
    using IBLJsonValue::setObject;
    using IBLJsonValue::setString;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
