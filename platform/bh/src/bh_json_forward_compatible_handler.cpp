#include "bh/bh_json_forward_compatible_handler.h"

#include "bl_json_node.h"

namespace
{
// A name keeps the first handler registered for it, even an empty one.
template <typename Handler> void keepFirst(Handler& slot, bool& registered, Handler handler)
{
    if (registered)
        return;
    slot = std::move(handler);
    registered = true;
}
} // namespace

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

const BKPropertyHandlerCollection::Entry* BKPropertyHandlerCollection::findEntry(std::string_view name) const
{
    const Entry* entries = inlineEntries();
    for (size_t i = 0; i < m_inlineCount; ++i)
        if (blSameText(entries[i].name, name))
            return &entries[i];
    for (const Entry& entry : m_moreEntries)
        if (blSameText(entry.name, name))
            return &entry;
    return nullptr;
}

BKPropertyHandlerCollection::Entry& BKPropertyHandlerCollection::obtainEntry(std::string_view name)
{
    if (const Entry* found = findEntry(name))
        return const_cast<Entry&>(*found);
    // The name is made once, from the caller's text (mostly a literal), not copied from a temporary.
    if (m_inlineCount < kInlineEntries)
    {
        Entry* entry = new (m_inlineStorage + m_inlineCount * sizeof(Entry)) Entry;
        ++m_inlineCount;
        entry->name.assign(name);
        return *entry;
    }
    if (m_moreEntries.empty())
        m_moreEntries.reserve(8);
    Entry& entry = m_moreEntries.emplace_back();
    entry.name.assign(name);
    return entry;
}

const BKPropertyHandlerCollection::SaveHandler&
BKPropertyHandlerCollection::obtainSavePropertyHandler(std::string_view name) const
{
    static const SaveHandler none;
    const Entry* found = findEntry(name);
    return found ? found->save : none;
}

const BKPropertyHandlerCollection::LoadHandler&
BKPropertyHandlerCollection::obtainLoadPropertyHandler(std::string_view name) const
{
    static const LoadHandler none;
    const Entry* found = findEntry(name);
    return found ? found->load : none;
}

void BKPropertyHandlerCollection::addSavePropertyHandler(std::string_view name, SaveHandler handler)
{
    Entry& entry = obtainEntry(name);
    keepFirst(entry.save, entry.hasSave, std::move(handler));
}

void BKPropertyHandlerCollection::addLoadPropertyHandler(std::string_view name, LoadHandler handler)
{
    Entry& entry = obtainEntry(name);
    keepFirst(entry.load, entry.hasLoad, std::move(handler));
}
