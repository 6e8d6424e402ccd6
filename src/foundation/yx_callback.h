#pragma once

// The compact callable that diagram objects hold their services in: each object of a diagram carries
// some forty of them, so their size counts.

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

/// A callable member in 24 bytes instead of std::function's 32: the invoker and 16 bytes that hold a small
/// trivially copyable callable (a lambda capturing one or two pointers, what the diagram installs) in
/// place, or a pointer to a heap copy of any other. Used like std::function: assigned a callable or
/// nullptr, tested for emptiness, called; calling an empty one throws std::bad_function_call.
template <typename Signature> class YXCallback;

template <typename R, typename... Args> class YXCallback<R(Args...)>
{
public:
    YXCallback() noexcept = default;
    YXCallback(std::nullptr_t) noexcept {}
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, YXCallback> &&
                                                      std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    YXCallback(F&& callable)
    {
        assign(std::forward<F>(callable));
    }
    YXCallback(const YXCallback& other) { copyFrom(other); }
    YXCallback(YXCallback&& other) noexcept { takeFrom(other); }
    ~YXCallback() { reset(); }

    YXCallback& operator=(const YXCallback& other)
    {
        if (this != &other)
        {
            YXCallback copy(other);
            reset();
            takeFrom(copy);
        }
        return *this;
    }
    YXCallback& operator=(YXCallback&& other) noexcept
    {
        if (this != &other)
        {
            reset();
            takeFrom(other);
        }
        return *this;
    }
    YXCallback& operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, YXCallback> &&
                                                      std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    YXCallback& operator=(F&& callable)
    {
        YXCallback next(std::forward<F>(callable));
        reset();
        takeFrom(next);
        return *this;
    }

    explicit operator bool() const noexcept { return m_invoke != nullptr; }
    bool operator==(std::nullptr_t) const noexcept { return m_invoke == nullptr; }

    R operator()(Args... args) const
    {
        if (m_invoke == nullptr)
            throw std::bad_function_call();
        return m_invoke(m_storage, std::forward<Args>(args)...);
    }

private:
    using Invoker = R (*)(unsigned char*, Args&&...);
    static constexpr std::size_t kInlineSize = 16;

    // A callable that does not fit in place lives on the heap behind this interface.
    struct Holder
    {
        virtual ~Holder() = default;
        virtual Holder* clone() const = 0;
        virtual R call(Args&&... args) = 0;
    };
    template <typename F> struct HolderOf final : Holder
    {
        template <typename G> explicit HolderOf(G&& g) : callable(std::forward<G>(g)) {}
        Holder* clone() const override { return new HolderOf(callable); }
        R call(Args&&... args) override { return std::invoke(callable, std::forward<Args>(args)...); }
        F callable;
    };

    template <typename F> static constexpr bool kFitsInPlace =
        std::is_trivially_copyable_v<F> && sizeof(F) <= kInlineSize && alignof(F) <= alignof(void*);

    template <typename F> static R invokeInPlace(unsigned char* storage, Args&&... args)
    {
        return std::invoke(*std::launder(reinterpret_cast<F*>(storage)), std::forward<Args>(args)...);
    }
    static R invokeHeld(unsigned char* storage, Args&&... args)
    {
        return heldOf(storage)->call(std::forward<Args>(args)...);
    }
    static Holder* heldOf(unsigned char* storage)
    {
        Holder* held = nullptr;
        std::memcpy(&held, storage, sizeof(held));
        return held;
    }
    void storeHeld(Holder* held)
    {
        std::memcpy(m_storage, &held, sizeof(held));
        m_invoke = &invokeHeld;
    }

    template <typename G> void assign(G&& callable)
    {
        using F = std::decay_t<G>;
        // An empty std::function or a null function pointer makes an empty callback, as with std::function.
        if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> ||
                      std::is_same_v<F, std::function<R(Args...)>>)
        {
            if (!callable)
                return;
        }
        if constexpr (kFitsInPlace<F>)
        {
            ::new (static_cast<void*>(m_storage)) F(std::forward<G>(callable));
            m_invoke = &invokeInPlace<F>;
        }
        else
        {
            storeHeld(new HolderOf<F>(std::forward<G>(callable)));
        }
    }
    void copyFrom(const YXCallback& other)
    {
        if (other.m_invoke == &invokeHeld)
            storeHeld(heldOf(other.m_storage)->clone());
        else
        {
            std::memcpy(m_storage, other.m_storage, kInlineSize);
            m_invoke = other.m_invoke;
        }
    }
    // Moves the bytes: a callable in place is trivially copyable, and a heap one changes hands.
    void takeFrom(YXCallback& other) noexcept
    {
        std::memcpy(m_storage, other.m_storage, kInlineSize);
        m_invoke = other.m_invoke;
        other.m_invoke = nullptr;
    }
    void reset() noexcept
    {
        if (m_invoke == &invokeHeld)
            delete heldOf(m_storage);
        m_invoke = nullptr;
    }

    Invoker m_invoke = nullptr;
    alignas(void*) mutable unsigned char m_storage[kInlineSize] = {};
};
