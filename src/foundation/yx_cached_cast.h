#pragma once

// Private to the library: a dynamic_cast remembered per dynamic type, for the casts that loading and
// setting up a diagram repeats over every object.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

/// dynamic_cast<To*>(object), remembered per dynamic type. Loading and setting up a diagram asks the same
/// few questions of thousands of objects of a handful of classes, and a failing dynamic_cast through a
/// deep class tree compares a type name at every step. For one dynamic type and one source class the
/// answer is always the same adjustment of the pointer, or none; each thread keeps the last answers per
/// (To, From) in a small table, and a type that lands on a taken slot simply takes it over. Only for a
/// source class that occurs once in every class derived from it (any class here).
template <typename To, typename From> To* yxCachedCast(From* object)
{
    if (!object)
        return nullptr;
    struct Answer
    {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool found = false;
    };
    thread_local std::array<Answer, 32> answers{};
    const std::type_info* type = &typeid(*object);
    Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(type) >> 4) % answers.size()];
    auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_cv_t<From>*>(object));
    if (answer.type == type)
        return answer.found ? reinterpret_cast<To*>(bytes + answer.offset) : nullptr;
    To* cast = dynamic_cast<To*>(object);
    answer.type = type;
    answer.found = cast != nullptr;
    answer.offset = cast ? reinterpret_cast<const char*>(cast) - bytes : 0;
    return cast;
}
