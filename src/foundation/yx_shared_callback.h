#pragma once

// A callable member that is either the object's own function or one function its diagram shares among
// all objects of a kind.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

template <typename Owner, typename Signature> class YXSharedCallback;

/// Behaves as a `std::function<R(Args...)>` member of an `Owner`, in 16 bytes and without a heap block
/// for the common case: the diagram `share`s one function per kind of object, taking the object it
/// serves first, and every object points to it. Assigning a callable (a test, an object outside any
/// diagram) gives the object a function of its own instead; assigning null empties the member.
///
/// The shared function belongs to a record the diagram keeps alive as long as any object may point to
/// it; the diagram empties that function when it goes, and the member then reads as empty.
template <typename Owner, typename R, typename... Args> class YXSharedCallback<Owner, R(Args...)>
{
public:
    using result_type = R;
    using Own = std::function<R(Args...)>;
    using Shared = std::function<R(Owner*, Args...)>;

    YXSharedCallback() = default;
    YXSharedCallback(std::nullptr_t) {}
    YXSharedCallback(const YXSharedCallback& other) { assign(other); }
    YXSharedCallback(YXSharedCallback&& other) noexcept { take(other); }
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, YXSharedCallback> && std::is_constructible_v<Own, F>)
    YXSharedCallback(F&& function)
    {
        setOwn(std::forward<F>(function));
    }
    ~YXSharedCallback() { reset(); }

    YXSharedCallback& operator=(const YXSharedCallback& other)
    {
        if (this != &other)
        {
            reset();
            assign(other);
        }
        return *this;
    }
    YXSharedCallback& operator=(YXSharedCallback&& other) noexcept
    {
        if (this != &other)
        {
            reset();
            take(other);
        }
        return *this;
    }
    YXSharedCallback& operator=(std::nullptr_t)
    {
        reset();
        return *this;
    }
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, YXSharedCallback> && std::is_constructible_v<Own, F>)
    YXSharedCallback& operator=(F&& function)
    {
        reset();
        setOwn(std::forward<F>(function));
        return *this;
    }

    /// Points the member to `shared`, called for `owner`; replaces any function of the object's own.
    void share(const Shared* shared, Owner* owner)
    {
        reset();
        m_shared = shared;
        m_owner = owner;
    }

    explicit operator bool() const { return m_shared ? static_cast<bool>(*m_shared) : m_own != nullptr; }

    R operator()(Args... args) const
    {
        if (m_shared)
            return (*m_shared)(m_owner, std::forward<Args>(args)...);
        return (*m_own)(std::forward<Args>(args)...);
    }

private:
    template <typename F> void setOwn(F&& function)
    {
        Own own(std::forward<F>(function));
        if (own)
            m_own = new Own(std::move(own));
    }
    void assign(const YXSharedCallback& other)
    {
        if (other.m_shared)
        {
            m_shared = other.m_shared;
            m_owner = other.m_owner;
        }
        else if (other.m_own)
        {
            m_own = new Own(*other.m_own);
        }
    }
    void take(YXSharedCallback& other) noexcept
    {
        m_shared = other.m_shared;
        if (m_shared)
            m_owner = other.m_owner;
        else
            m_own = other.m_own;
        other.m_shared = nullptr;
        other.m_own = nullptr;
    }
    void reset()
    {
        if (!m_shared)
            delete m_own;
        m_shared = nullptr;
        m_own = nullptr;
    }

    /// Set: the diagram's function, called for m_owner. Null: m_own is the object's own function or null.
    const Shared* m_shared = nullptr;
    union
    {
        Owner* m_owner;
        Own* m_own = nullptr;
    };
};
