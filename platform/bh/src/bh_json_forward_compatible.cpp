/*
 * Plain storage for an object's UUID, state and kept JSON text: the setters neither check nor
 * parse what they get, and nothing here locks.
 */
#include "bh/bh_json_forward_compatible.h"

#include <utility>

BKJsonForwardCompatible::~BKJsonForwardCompatible() = default;

const std::string& BKJsonForwardCompatible::getObjectUUID() const
{
    return m_objectUUID;
}

void BKJsonForwardCompatible::setObjectUUID(const std::string& uuid)
{
    m_objectUUID = uuid;
}

BH::JsonForwardCompatible::State BKJsonForwardCompatible::getCompatibleState() const
{
    return m_compatibleState;
}

void BKJsonForwardCompatible::setCompatibleState(BH::JsonForwardCompatible::State state)
{
    m_compatibleState = state;
}

const std::string& BKJsonForwardCompatible::getForwardCompatibleData() const
{
    return m_forwardCompatibleData;
}

// Taken by value and moved in, so a caller that passes a temporary avoids copying a long text.
void BKJsonForwardCompatible::setForwardCompatibleData(std::string data)
{
    m_forwardCompatibleData = std::move(data);
}
