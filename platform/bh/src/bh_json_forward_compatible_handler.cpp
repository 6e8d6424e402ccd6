#include "bh/bh_json_forward_compatible_handler.h"

#include "bl_json_node.h"

namespace
{
template <typename Handler>
const Handler* findHandler(const std::vector<std::pair<std::string, Handler>>& handlers,
                           const std::string& name)
{
    for (const auto& [key, handler] : handlers)
        if (blSameText(key, name))
            return &handler;
    return nullptr;
}

template <typename Handler>
void addHandler(std::vector<std::pair<std::string, Handler>>& handlers, const std::string& name,
                Handler handler)
{
    if (findHandler(handlers, name))
        return;
    if (handlers.empty())
        handlers.reserve(8);
    handlers.emplace_back(name, std::move(handler));
}
} // namespace

BKPropertyHandlerCollection::BKPropertyHandlerCollection() = default;

BKPropertyHandlerCollection::~BKPropertyHandlerCollection() = default;

const BKPropertyHandlerCollection::SaveHandler&
BKPropertyHandlerCollection::obtainSavePropertyHandler(const std::string& name) const
{
    static const SaveHandler none;
    const SaveHandler* found = findHandler(m_saveHandlers, name);
    return found ? *found : none;
}

const BKPropertyHandlerCollection::LoadHandler&
BKPropertyHandlerCollection::obtainLoadPropertyHandler(const std::string& name) const
{
    static const LoadHandler none;
    const LoadHandler* found = findHandler(m_loadHandlers, name);
    return found ? *found : none;
}

void BKPropertyHandlerCollection::addSavePropertyHandler(const std::string& name, SaveHandler handler)
{
    addHandler(m_saveHandlers, name, std::move(handler));
}

void BKPropertyHandlerCollection::addLoadPropertyHandler(const std::string& name, LoadHandler handler)
{
    addHandler(m_loadHandlers, name, std::move(handler));
}
