#pragma once

// The name maps of the library's enums: how an enum written or read by name in JSON turns into its
// value and back.
// Private to the library.

#include <string>

#include <rj/rj_enum.h>
#include <rj/rj_lock.h>

#include <libyx/foundation/yx_enum_names.h>

/// The process-wide name map of the enum E (value i has name i of `YXEnumNames<E>::list`), built on first
/// use under the framework lock and kept for the life of the process. Every enum of the library that is
/// written or read by name goes through it.
template <typename E> const RJEnum::RJEnumMap& yxObtainEnumMap()
{
    // Only the creation takes the lock: a built map is read-only, and every name lookup comes through here.
    static const RJEnum::RJEnumMap map = []
    {
        RJLockGuard lock;
        return RJEnum::RJEnumMap(YXEnumNames<E>::list);
    }();
    return map;
}

/// The name of value in its enum's map; "" when the map has none.
template <typename E> std::string yxObtainEnumName(E value)
{
    return yxObtainEnumMap<E>().getName(static_cast<int>(value));
}

/// Looks name up in the enum's map: true and value set when the map holds it (exact spelling); false
/// with value unchanged otherwise.
template <typename E> bool yxObtainEnumValue(const std::string& name, E& value)
{
    int number = 0;
    if (!yxObtainEnumMap<E>().getValue(name, number))
    {
        return false;
    }
    value = static_cast<E>(number);
    return true;
}
