/*
 * Wraps a tree of arena nodes as one document: the constructors create the root, either as an
 * empty object or by parsing text, and the other value methods forward to it. Child pointers
 * handed out lead straight into the tree, so later calls on them bypass this class. They stay
 * usable only as long as the document, whose arena holds the nodes.
 */
#include "bh/bh_json.h"

#include "bl_json_arena.h"
#include "bl_json_node.h"
#include "bl_json_parser.h"

#include <memory>
#include <string>

// root is a plain pointer into arena, so nothing deletes it separately; the arena frees its
// memory.
struct BLJson::Impl
{
    BLJsonArena arena;
    BLJsonNode* root = nullptr;
    bool failed = false;
    std::string errorMessage;
    size_t errorOffset = 0;
};

BLJson::BLJson() : m_impl(std::make_unique<Impl>())
{
    m_impl->root = BLJsonNode::create(&m_impl->arena);
    m_impl->root->setObject();
}

BLJson::BLJson(std::string_view text) : m_impl(std::make_unique<Impl>())
{
    m_impl->root = blJsonParse(&m_impl->arena, text, m_impl->errorMessage, m_impl->errorOffset);
    if (!m_impl->root)
    {
        m_impl->failed = true;
        // Nothing of a failed parse survives: the document is a bare null.
        m_impl->arena.clear();
        // Must follow the clear, which invalidates all arena pointers. The accessors dereference
        // root unchecked, so it may not stay null.
        m_impl->root = BLJsonNode::create(&m_impl->arena);
    }
}

// Defaulted here because unique_ptr needs the complete Impl to delete it.
BLJson::~BLJson() = default;

bool BLJson::hasParseError() const
{
    return m_impl->failed;
}

const std::string& BLJson::getParseErrorMessage() const
{
    return m_impl->errorMessage;
}

size_t BLJson::getParseErrorOffset() const
{
    return m_impl->errorOffset;
}

bool BLJson::isNull() const
{
    return m_impl->root->isNull();
}
bool BLJson::isBool() const
{
    return m_impl->root->isBool();
}
bool BLJson::isInt() const
{
    return m_impl->root->isInt();
}
bool BLJson::isInt64() const
{
    return m_impl->root->isInt64();
}
bool BLJson::isDouble() const
{
    return m_impl->root->isDouble();
}
bool BLJson::isString() const
{
    return m_impl->root->isString();
}
bool BLJson::isArray() const
{
    return m_impl->root->isArray();
}
bool BLJson::isObject() const
{
    return m_impl->root->isObject();
}
IBLJsonValue* BLJson::findMember(std::string_view key)
{
    return m_impl->root->findMember(key);
}
// Even this const lookup writes to the node: a hit at index 3 makes the next search start at 4, so
// keys asked for in stored order match at the first comparison.
const IBLJsonValue* BLJson::findMember(std::string_view key) const
{
    return m_impl->root->findNode(key);
}
IBLJsonValue* BLJson::getElement(size_t index)
{
    return m_impl->root->getElement(index);
}
const IBLJsonValue* BLJson::getElement(size_t index) const
{
    return m_impl->root->elementNode(index);
}
size_t BLJson::getSize() const
{
    return m_impl->root->getSize();
}
std::string_view BLJson::getMemberName(size_t index) const
{
    return m_impl->root->getMemberName(index);
}
IBLJsonValue* BLJson::getMemberValue(size_t index)
{
    return m_impl->root->getMemberValue(index);
}
const IBLJsonValue* BLJson::getMemberValue(size_t index) const
{
    return m_impl->root->memberNode(index);
}
std::string BLJson::asString() const
{
    return m_impl->root->asString();
}
std::string_view BLJson::asStringView() const
{
    return m_impl->root->asStringView();
}
// Yields 0 for anything not exactly an int: 3.0 gives 3, but 3.5 and 2147483648 give 0.
int BLJson::asInt() const
{
    return m_impl->root->asInt();
}
int64_t BLJson::asInt64() const
{
    return m_impl->root->asInt64();
}
double BLJson::asDouble() const
{
    return m_impl->root->asDouble();
}
bool BLJson::asBool() const
{
    return m_impl->root->asBool();
}
IBLJsonValue* BLJson::obtainMember(std::string_view key)
{
    return m_impl->root->obtainMember(key);
}
// The key must be new, which debug builds assert; obtainMember looks for an existing one first. A
// root that is not an object loses its content and becomes one.
IBLJsonValue* BLJson::appendMember(std::string_view key)
{
    return m_impl->root->appendMember(key);
}
IBLJsonValue* BLJson::appendElement()
{
    return m_impl->root->appendElement();
}
// Later members move down one index.
bool BLJson::removeMember(std::string_view key)
{
    return m_impl->root->removeMember(key);
}
void BLJson::setNull()
{
    m_impl->root->setNull();
}
void BLJson::setObject()
{
    m_impl->root->setObject();
}
void BLJson::setArray()
{
    m_impl->root->setArray();
}
void BLJson::setBool(bool value)
{
    m_impl->root->setBool(value);
}
void BLJson::setInt(int value)
{
    m_impl->root->setInt(value);
}
void BLJson::setInt64(int64_t value)
{
    m_impl->root->setInt64(value);
}
void BLJson::setDouble(double value)
{
    m_impl->root->setDouble(value);
}
// Text is copied, with each invalid UTF-8 byte replaced by U+FFFD.
void BLJson::setString(std::string_view value)
{
    m_impl->root->setString(value);
}
void BLJson::copyFrom(const IBLJsonValue& other)
{
    m_impl->root->copyFrom(other);
}
std::string BLJson::toString(bool pretty) const
{
    return m_impl->root->toString(pretty);
}
