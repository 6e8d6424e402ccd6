#include "bh/bh_json_forward_compatible_handler.h"

#include "bl_json_node.h"

#include <cstring>

// A collection is made and freed for every block: at this size the allocator serves it from its
// per-thread cache, a few instructions each way; above about a kilobyte each one takes its slow path.
static_assert(sizeof(BKPropertyHandlerCollection) <= 1024);

BKPropertyHandlerCollection::BKPropertyHandlerCollection() = default;

BKPropertyHandlerCollection::~BKPropertyHandlerCollection()
{
    Entry* entries = inlineEntries();
    for (size_t i = 0; i < m_inlineCount; ++i)
        entries[i].~Entry();
}

BKPropertyHandlerCollection::Entry::Entry(std::string_view name) : length(static_cast<uint32_t>(name.size()))
{
    char* text = shortName;
    if (length > kShortName)
    {
        longName = std::make_unique<char[]>(length);
        text = longName.get();
    }
    if (length)
        std::memcpy(text, name.data(), length);
}

namespace
{
// Most entries differ from the name in length: that is looked at before where the entry's text is.
template <typename Entry> bool isEntryOf(const Entry& entry, std::string_view name)
{
    return entry.length == name.size() && blSameText(entry.name(), name);
}
} // namespace

template <bool BKPropertyHandlerCollection::Entry::*registered>
const BKPropertyHandlerCollection::Entry* BKPropertyHandlerCollection::findEntry(std::string_view name) const
{
    const Entry* entries = inlineEntries();
    for (size_t i = 0; i < m_inlineCount; ++i)
        if (isEntryOf(entries[i], name) && entries[i].*registered)
            return &entries[i];
    for (const Entry& entry : m_moreEntries)
        if (isEntryOf(entry, name) && entry.*registered)
            return &entry;
    return nullptr;
}

BKPropertyHandlerCollection::Entry& BKPropertyHandlerCollection::appendEntry(std::string_view name)
{
    if (m_inlineCount < kInlineEntries)
    {
        Entry* entry = new (m_inlineStorage + m_inlineCount * sizeof(Entry)) Entry(name);
        ++m_inlineCount;
        return *entry;
    }
    if (m_moreEntries.empty())
        m_moreEntries.reserve(8);
    return m_moreEntries.emplace_back(name);
}

const BKPropertyHandlerCollection::SaveHandler&
BKPropertyHandlerCollection::obtainSavePropertyHandler(std::string_view name) const
{
    static const SaveHandler none;
    const Entry* found = findEntry<&Entry::hasSave>(name);
    return found ? found->save : none;
}

const BKPropertyHandlerCollection::LoadHandler&
BKPropertyHandlerCollection::obtainLoadPropertyHandler(std::string_view name) const
{
    static const LoadHandler none;
    const Entry* found = findEntry<&Entry::hasLoad>(name);
    return found ? found->load : none;
}

void BKPropertyHandlerCollection::addSavePropertyHandler(std::string_view name, SaveHandler handler)
{
    Entry& entry = appendEntry(name);
    entry.save = std::move(handler);
    entry.hasSave = true;
}

void BKPropertyHandlerCollection::addLoadPropertyHandler(std::string_view name, LoadHandler handler)
{
    Entry& entry = appendEntry(name);
    entry.load = std::move(handler);
    entry.hasLoad = true;
}
