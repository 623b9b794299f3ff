// A call target that compares equal by what it calls: a free function, or a
// member function together with the object it is bound to (or a lambda with
// an explicit key). Equality is what lets a component remove exactly the
// listener it added, so it never compares the callable itself.
//
// A target bound to an engine object keeps that object's anchor: once the
// object is gone the call is skipped (a tryer then refuses), so a listener
// left behind by a destroyed component is never called on freed memory.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace Kestrel {

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // From a free function (or a captureless lambda converted to one).
    template <typename F>
        requires std::is_function_v<F> && std::is_invocable_r_v<R, F*, Args...>
    Delegate(F* function) {
        if (function == nullptr) return;
        Store(function);
        m_Invoke = &InvokeFunction<F>;
    }

    // `object->*method`, e.g. Callback<float>::Bind(this, &Vitals::OnHealthChanged).
    template <typename C, typename Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, C*, Args...>
    static Delegate Bind(C* object, Method method) {
        Delegate bound;
        if (object == nullptr || method == nullptr) return bound;
        bound.Store(method);
        bound.m_Object = const_cast<std::remove_const_t<C>*>(object);
        bound.m_Invoke = &InvokeMethod<C, Method>;
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            bound.m_Anchor = object->GetAnchor();
        }
        return bound;
    }

    // A lambda that compares equal to any other callback made with the same key.
    static Delegate Keyed(const void* key, std::function<R(Args...)> function) {
        Delegate keyed;
        if (!function) return keyed;
        keyed.m_Object = const_cast<void*>(key);
        keyed.m_Function = std::make_shared<const std::function<R(Args...)>>(std::move(function));
        keyed.m_Invoke = &InvokeKeyed;
        return keyed;
    }

    explicit operator bool() const { return m_Invoke != nullptr; }
    // False when the bound engine object has been destroyed.
    bool IsTargetAlive() const { return m_Invoke != nullptr && (!m_Anchor || m_Anchor->alive); }

    // Returns R's default (false for a tryer) when empty or when the bound object is gone.
    R operator()(Args... args) const {
        if (!IsTargetAlive()) return R();
        return m_Invoke(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return m_Invoke == other.m_Invoke && m_Object == other.m_Object && m_Anchor == other.m_Anchor &&
               std::memcmp(m_Target, other.m_Target, sizeof(m_Target)) == 0;
    }

private:
    using Invoker = R (*)(const Delegate&, Args&&...);

    // Room for any member-function pointer of the Itanium ABI (pointer plus adjustment).
    static constexpr std::size_t kTargetSize = 2 * sizeof(void*);

    template <typename T>
    void Store(const T& target) {
        static_assert(sizeof(T) <= kTargetSize && std::is_trivially_copyable_v<T>);
        std::memcpy(m_Target, &target, sizeof(T));
    }
    template <typename T>
    T Load() const {
        T target;
        std::memcpy(&target, m_Target, sizeof(T));
        return target;
    }

    template <typename F>
    static R InvokeFunction(const Delegate& self, Args&&... args) {
        return static_cast<R>(std::invoke(self.template Load<F*>(), std::forward<Args>(args)...));
    }
    // The method pointer comes back from bytes, so GCC's optimiser keeps the
    // virtual-call branch of the member-pointer call and, for an object smaller
    // than a vtable pointer, warns about reading one (array-bounds,
    // maybe-uninitialized). The branch is dead for a non-virtual method.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    template <typename C, typename Method>
    static R InvokeMethod(const Delegate& self, Args&&... args) {
        auto* object = static_cast<C*>(self.m_Object);
        return static_cast<R>(std::invoke(self.template Load<Method>(), object, std::forward<Args>(args)...));
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    static R InvokeKeyed(const Delegate& self, Args&&... args) {
        return static_cast<R>((*self.m_Function)(std::forward<Args>(args)...));
    }

    Invoker m_Invoke = nullptr;
    void* m_Object = nullptr;
    alignas(void*) unsigned char m_Target[kTargetSize] = {};
    std::shared_ptr<engine::Anchor> m_Anchor;
    std::shared_ptr<const std::function<R(Args...)>> m_Function;
};

// A listener: called with the channel's arguments, returns nothing.
template <typename... Args>
using Callback = Delegate<void(Args...)>;

// Decides whether an activity may start or stop, or whether an attempt may go ahead.
using TryerDelegate = Delegate<bool()>;
template <typename... Args>
using GenericTryerDelegate = Delegate<bool(Args...)>;

}  // namespace Kestrel
