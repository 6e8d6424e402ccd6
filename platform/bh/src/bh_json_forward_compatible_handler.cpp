#include "bh/bh_json_forward_compatible_handler.h"

BKPropertyHandlerCollection::BKPropertyHandlerCollection()
{
    m_saveHandlers.max_load_factor(1.0f);
    m_loadHandlers.max_load_factor(1.0f);
}

BKPropertyHandlerCollection::~BKPropertyHandlerCollection() = default;

BKPropertyHandlerCollection::SaveHandler
BKPropertyHandlerCollection::obtainSavePropertyHandler(const std::string& name) const
{
    auto found = m_saveHandlers.find(name);
    return found == m_saveHandlers.end() ? SaveHandler() : found->second;
}

BKPropertyHandlerCollection::LoadHandler
BKPropertyHandlerCollection::obtainLoadPropertyHandler(const std::string& name) const
{
    auto found = m_loadHandlers.find(name);
    return found == m_loadHandlers.end() ? LoadHandler() : found->second;
}

void BKPropertyHandlerCollection::addSavePropertyHandler(const std::string& name, SaveHandler handler)
{
    m_saveHandlers.emplace(name, std::move(handler));
}

void BKPropertyHandlerCollection::addLoadPropertyHandler(const std::string& name, LoadHandler handler)
{
    m_loadHandlers.emplace(name, std::move(handler));
}
