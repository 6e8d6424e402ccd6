#pragma once

/// The comma-separated name list of an enum whose value i has name i. Each enum of the library that has
/// a name map specialises it next to its definition:
///
///     template <> struct YXEnumNames<YXArrowStyle> { static constexpr const char* list = "None, Normal"; };
///
/// `yxObtainEnumMap<E>()` (foundation/yx_enum_map.h) builds the map from it.
template <typename E> struct YXEnumNames;
