/*
 * Turns a fuzz input that holds a JSON document into another by one to three structural edits, and
 * falls back to the plain byte mutator where that is not possible. The text from the first brace
 * on is parsed, a Mutation draws the edits, and a Tree lists the places in the document they can
 * choose from. The Tree holds bare pointers into the parsed document, so it has to be rebuilt once
 * an edit has moved values. The choice of edits comes from generators seeded by the caller's seed,
 * which makes it repeatable.
 */
#include "yx_fuzz_document_mutator.h"

#include <bh/bh_json.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// Kinds every document target knows, besides those the input names: roots, containers, a line, boxes,
// and one no factory makes.
const char* const kKinds[] = {
    "YXWorkspace",   "YXDiagram",          "YXDiagramLayer",          "YXDiagramGroup",
    "YXDiagramLine", "YXDiagramRelation",  "YXDiagramShapeRectangle", "YXDiagramTable",
    "YXDiagramView", "YXDiagramConnector", "YXDiagramNote",           "YXNoSuchKind"};
const char* const kVersions[] = {"",          "0.0.0000",  "16.9.9999", "17.0.0000",
                                 "17.0.0001", "17.1.0000", "99.0.0000"};
// Members whose absence readers must survive.
const char* const kRelied[] = {
    "Vertices",       "Width",         "Height",       "Rect", "UUID", "TypeID", "typeID",   "Children",
    "Meta",           "Name",          "RefUUID",      "X",    "Y",    "m_rect", "objectID", "_VERSION_",
    "DiagramObjects", "ObjectVersion", "m_rawChildren"};

// A snapshot of the document from one depth-first walk. It owns none of the values it points to,
// and its pointers go stale when an array grows or is rebuilt.
class Tree
{
public:
    explicit Tree(IBLJsonValue* root) { walk(root, std::string_view()); }

    std::vector<IBLJsonValue*> arrays;  // arrays holding at least one object, and every "Children"/"Roots"
    std::vector<IBLJsonValue*> records; // objects inside such arrays
    std::vector<IBLJsonValue*> objects; // every object
    std::vector<std::pair<IBLJsonValue*, std::string>> numbers; // (object, member) of numeric members
    std::vector<std::string> kinds;

private:
    // The name is the member the value hangs under, empty for the root and for array elements. An
    // array directly inside "Children" is therefore judged by its content alone.
    void walk(IBLJsonValue* value, std::string_view name)
    {
        if (value->isObject())
        {
            objects.push_back(value);
            for (size_t i = 0; i < value->getSize(); ++i)
            {
                IBLJsonValue* member = value->getMemberValue(i);
                const std::string_view key = value->getMemberName(i);
                if (member->isInt() || member->isInt64() || member->isDouble())
                    numbers.emplace_back(value, std::string(key));
                // Repeats are kept, so a kind that is frequent in the input is also drawn more
                // often.
                if ((key == "TypeID" || key == "typeID") && member->isString())
                    kinds.push_back(member->asString());
                walk(member, key);
            }
        }
        else if (value->isArray())
        {
            // The two names count even when the array is empty, which lets a copy or a move put a
            // record where there was none.
            bool holdsRecords = name == "Children" || name == "Roots";
            for (size_t i = 0; i < value->getSize(); ++i)
                holdsRecords = holdsRecords || value->getElement(i)->isObject();
            if (holdsRecords)
                arrays.push_back(value);
            for (size_t i = 0; i < value->getSize(); ++i)
            {
                if (holdsRecords && value->getElement(i)->isObject())
                    records.push_back(value->getElement(i));
                walk(value->getElement(i), std::string_view());
            }
        }
    }
};

// The array rebuilt without its element at index (the API has no element removal).
void removeElement(IBLJsonValue* array, size_t index)
{
    // The kept elements are gathered in a separate document and copied back as a whole: [a, b, c]
    // without index 1 becomes [a, c]. Pointers to the old elements must not be used afterwards.
    BLJson kept;
    kept.setArray();
    for (size_t i = 0; i < array->getSize(); ++i)
        if (i != index)
            kept.appendElement()->copyFrom(*array->getElement(i));
    array->copyFrom(kept);
}

// A copy of value put into the array at index (at most its size).
void insertElement(IBLJsonValue* array, size_t index, const IBLJsonValue& value)
{
    // The value may lie inside this very array, so it is copied before growing and shifting can
    // move or overwrite it.
    BLJson copy;
    copy.copyFrom(value);
    array->appendElement();
    // Shifting runs from the back so that each element is read before it is overwritten. For index
    // 1 in [a, b, c] the array grows to four, c moves to 3, b to 2, and the copy x gives [a, x, b,
    // c].
    for (size_t i = array->getSize() - 1; i > index; --i)
        array->getElement(i)->copyFrom(*array->getElement(i - 1));
    array->getElement(index)->copyFrom(copy);
}

// Edits a document it does not own; the root must outlive it. Each edit checks first that the tree
// offers what it needs, and apply() refreshes the tree after a success.
class Mutation
{
public:
    Mutation(IBLJsonValue* root, unsigned seed) : m_root(root), m_tree(root), m_random(seed) {}

    /// One structural edit; false when the tree offers nothing for the one drawn.
    bool apply()
    {
        const bool changed = applyOne();
        // An edit may move values in memory (arrays grow and are rebuilt): the next one looks afresh.
        if (changed)
            m_tree = Tree(m_root);
        return changed;
    }

private:
    bool applyOne()
    {
        switch (below(7))
        {
        case 0:
            return copyRecord();
        case 1:
            return moveRecord();
        case 2:
            return swapRecords();
        case 3:
            return changeKind();
        case 4:
            return changeVersion();
        case 5:
            return dropMember();
        default:
            // The last of the seven draws is split again: a shared UUID comes up once in 28 draws,
            // an extreme number three times in 28.
            return below(4) == 0 ? shareUUID() : extremeNumber();
        }
    }

    // The zero case avoids a modulo by zero, but 0 is no valid index into an empty list, so
    // callers of any() check for emptiness first.
    size_t below(size_t count) { return count == 0 ? 0 : static_cast<size_t>(m_random() % count); }
    template <class T> T& any(std::vector<T>& items) { return items[below(items.size())]; }

    bool copyRecord()
    {
        if (m_tree.records.empty() || m_tree.arrays.empty())
            return false;
        IBLJsonValue* record = any(m_tree.records);
        IBLJsonValue* to = any(m_tree.arrays);
        // The target may lie inside the copied record, which then gets a copy of itself among its
        // own descendants. The copy keeps its UUID, and the + 1 allows appending at the end.
        insertElement(to, below(to->getSize() + 1), *record);
        return true;
    }
    bool moveRecord()
    {
        if (m_tree.arrays.empty())
            return false;
        IBLJsonValue* from = any(m_tree.arrays);
        if (from->getSize() == 0)
            return false;
        const size_t index = below(from->getSize());
        // Copied out before the removal, which rebuilds the array the record lives in.
        BLJson record;
        record.copyFrom(*from->getElement(index));
        removeElement(from, index);
        // The removal rebuilt the array: what the tree knew under it is gone.
        m_tree = Tree(m_root);
        // The removal may have taken the last listed array with it. The document has changed by
        // then, so this counts as an edit, one that only deletes.
        if (m_tree.arrays.empty())
            return true;
        IBLJsonValue* to = any(m_tree.arrays);
        insertElement(to, below(to->getSize() + 1), record);
        return true;
    }
    bool swapRecords()
    {
        if (m_tree.records.size() < 2)
            return false;
        IBLJsonValue* a = any(m_tree.records);
        IBLJsonValue* b = any(m_tree.records);
        // When one record contains the other, the first copy would overwrite the subtree the
        // second still has to come from.
        if (a == b || contains(a, b) || contains(b, a))
            return false;
        BLJson copy;
        copy.copyFrom(*a);
        a->copyFrom(*b);
        b->copyFrom(copy);
        return true;
    }
    bool changeKind()
    {
        std::vector<IBLJsonValue*> typed;
        for (IBLJsonValue* object : m_tree.objects)
            if (object->findMember("TypeID") || object->findMember("typeID"))
                typed.push_back(object);
        if (typed.empty())
            return false;
        IBLJsonValue* record = any(typed);
        IBLJsonValue* kind =
            record->findMember("TypeID") ? record->findMember("TypeID") : record->findMember("typeID");
        if (!m_tree.kinds.empty() && below(2) == 0)
            kind->setString(any(m_tree.kinds));
        else
            kind->setString(kKinds[below(std::size(kKinds))]);
        return true;
    }
    bool changeVersion()
    {
        std::vector<IBLJsonValue*> versions;
        for (IBLJsonValue* object : m_tree.objects)
            if (IBLJsonValue* version = object->findMember("_VERSION_"))
                versions.push_back(version);
        if (versions.empty())
            return false;
        any(versions)->setString(kVersions[below(std::size(kVersions))]);
        return true;
    }
    bool dropMember()
    {
        std::vector<std::pair<IBLJsonValue*, std::string>> relied;
        std::vector<std::pair<IBLJsonValue*, std::string>> others;
        for (IBLJsonValue* object : m_tree.objects)
            for (size_t i = 0; i < object->getSize(); ++i)
            {
                const std::string key(object->getMemberName(i));
                bool known = false;
                for (const char* name : kRelied)
                    known = known || key == name;
                (known ? relied : others).emplace_back(object, key);
            }
        // With both lists filled, a relied-on member is dropped three times in four; with one list
        // empty, the other is used.
        auto& from = (!relied.empty() && (others.empty() || below(4) != 0)) ? relied : others;
        if (from.empty())
            return false;
        auto& [object, key] = any(from);
        return object->removeMember(key);
    }
    bool extremeNumber()
    {
        if (m_tree.numbers.empty())
            return false;
        auto& [object, key] = any(m_tree.numbers);
        IBLJsonValue* member = object->findMember(key);
        // The smallest int is written as -INT_MAX - 1 because its digits without the sign do not
        // fit an int.
        const int ints[] = {INT_MAX, -INT_MAX - 1, 0, -1};
        const double doubles[] = {1e308, -1e308, -0.0, DBL_MIN};
        // Nine choices: 0 to 3 pick an int, 4 to 7 a double and 8 the largest 64-bit value. A pick
        // of 5, for example, writes doubles[1], which is -1e308.
        const size_t pick = below(std::size(ints) + std::size(doubles) + 1);
        if (pick < std::size(ints))
            member->setInt(ints[pick]);
        else if (pick < std::size(ints) + std::size(doubles))
            member->setDouble(doubles[pick - std::size(ints)]);
        else
            member->setInt64(INT64_MAX);
        return true;
    }
    bool shareUUID()
    {
        std::vector<IBLJsonValue*> identified;
        for (IBLJsonValue* object : m_tree.objects)
            if (IBLJsonValue* uuid = object->findMember("UUID"); uuid && uuid->isString())
                identified.push_back(uuid);
        if (identified.size() < 2)
            return false;
        const std::string uuid = any(identified)->asString();
        any(identified)->setString(uuid);
        return true;
    }

    // Whether `inner` is `outer` or lies anywhere under it.
    static bool contains(IBLJsonValue* outer, IBLJsonValue* inner)
    {
        if (outer == inner)
            return true;
        // Scalars count as size 0, so they are not asked for members or elements.
        const size_t size = (outer->isObject() || outer->isArray()) ? outer->getSize() : 0;
        for (size_t i = 0; i < size; ++i)
            if (contains(outer->isObject() ? outer->getMemberValue(i) : outer->getElement(i), inner))
                return true;
        return false;
    }
    IBLJsonValue* m_root;
    Tree m_tree;
    std::minstd_rand m_random;
};
} // namespace

size_t yxFuzzMutateDocument(uint8_t* data, size_t size, size_t maxSize, unsigned seed,
                            size_t (*mutateBytes)(uint8_t* data, size_t size, size_t maxSize))
{
    std::minstd_rand random(seed);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t start = text.find('{');
    if (start == std::string_view::npos || random() % 4 == 0)
        return mutateBytes(data, size, maxSize);
    BLJson json(text.substr(start));
    if (json.hasParseError())
        return mutateBytes(data, size, maxSize);
    Mutation mutation(&json, static_cast<unsigned>(random()));
    bool changed = false;
    // A try that finds nothing to edit uses up one of the eight tries but no edit. With two edits
    // wanted, success, failure, success ends after three tries.
    for (unsigned edits = 1 + static_cast<unsigned>(random() % 3), tries = 0; edits > 0 && tries < 8; ++tries)
        if (mutation.apply())
        {
            changed = true;
            --edits;
        }
    const std::string mutated = std::string(text.substr(0, start)) + json.toString();
    // The edits worked on the parsed copy, so the input bytes are still untouched here and the
    // byte mutator starts from the original.
    if (!changed || mutated.size() > maxSize)
        return mutateBytes(data, size, maxSize);
    // The result has storage of its own, so it can be copied over the bytes that its prefix was
    // read from.
    std::memcpy(data, mutated.data(), mutated.size());
    return mutated.size();
}
