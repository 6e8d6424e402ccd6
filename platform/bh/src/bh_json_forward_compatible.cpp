#include "bh/bh_json_forward_compatible.h"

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
