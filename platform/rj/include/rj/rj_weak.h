#pragma once

#include <memory>

class RJControl;
class RJObject;

/// What a life token points at: objects hand out RJObject tokens, controls RJControl ones.
template <typename T> struct RJLifeTokenOf
{
    using type = RJObject*;
};
template <> struct RJLifeTokenOf<RJControl>
{
    using type = RJControl*;
};

/// A pointer to an object or a control that someone else owns: it reads null once the thing is
/// destroyed (it follows the thing's life token, obtainLifeToken). A holder that keeps such a pointer
/// reads it through get() only, so no use meets the freed thing and no check is repeated at each use.
template <typename T> class RJWeak
{
public:
    RJWeak() = default;
    RJWeak(T* pointer) : m_pointer(pointer)
    {
        if (pointer)
            m_token = pointer->obtainLifeToken();
    }

    /// The thing while it lives, else null.
    T* get() const
    {
        const auto token = m_token.lock();
        return token && *token ? m_pointer : nullptr;
    }
    /// A pointer was given and its thing has been destroyed since.
    bool expired() const { return m_pointer && !get(); }

private:
    T* m_pointer = nullptr;
    // Known from a declaration of T alone, so that a header can hold a handle to a declared class.
    std::weak_ptr<typename RJLifeTokenOf<T>::type> m_token;
};
