// Object identity and weak handles.
//
// The engine owns every GameObject and Component. Everyone else refers to them
// through Handle<T>, which reads as none once its target has been destroyed
// (destruction itself is deferred to the end of the frame, so a raw pointer
// borrowed within one frame step stays valid for that step).
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an object and every handle to it; the object clears it when it dies.
struct Anchor {
    bool alive = true;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique for the process; never reused.
    std::uint64_t InstanceId() const { return m_InstanceId; }
    // False once the object has actually been destroyed (end of frame).
    bool IsAlive() const { return m_Anchor->alive; }
    const std::shared_ptr<Anchor>& GetAnchor() const { return m_Anchor; }

protected:
    Object();
    // Called by the runtime when the object is torn down for good.
    void MarkDead() { m_Anchor->alive = false; }

private:
    friend class Runtime;
    std::shared_ptr<Anchor> m_Anchor;
    std::uint64_t m_InstanceId;
};

// A weak reference to T. T may be any class reachable from the object it names,
// including an interface the object implements: the pointer is kept beside the
// anchor of the owning object.
// True when U* converts to both T* and Object*. Written as a requires-expression
// so that naming a handle of a type that is only declared is not an error.
template <typename U, typename T>
concept HandleSource = requires(U* u) {
    static_cast<const Object*>(u);
    static_cast<T*>(u);
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // For T derived from Object.
    template <typename U>
        requires HandleSource<U, T>
    Handle(U* object) : m_Pointer(object), m_Anchor(object ? object->GetAnchor() : nullptr) {}
    template <typename U>
        requires HandleSource<U, T>
    Handle(U& object) : Handle(&object) {}
    // For an interface pointer: `owner` is the object that implements it.
    Handle(T* pointer, const Object& owner) : m_Pointer(pointer), m_Anchor(pointer ? owner.GetAnchor() : nullptr) {}
    template <typename U>
        requires(!std::is_same_v<U, T> && requires(U* u) { static_cast<T*>(u); })
    Handle(const Handle<U>& other) : m_Pointer(other.RawPointer()), m_Anchor(other.RawAnchor()) {}

    // The target, or nullptr once it is gone (or when empty).
    T* Get() const { return m_Anchor && m_Anchor->alive ? m_Pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        m_Pointer = nullptr;
        m_Anchor.reset();
    }

    // Two handles are equal when both are none or both name the same live target.
    template <typename U>
    bool operator==(const Handle<U>& other) const {
        const bool live = Get() != nullptr;
        if (live != (other.Get() != nullptr)) return false;
        return !live || m_Anchor == other.RawAnchor();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* pointer) const { return Get() == pointer; }

    T* RawPointer() const { return m_Pointer; }
    const std::shared_ptr<Anchor>& RawAnchor() const { return m_Anchor; }

private:
    T* m_Pointer = nullptr;
    std::shared_ptr<Anchor> m_Anchor;
};

}  // namespace engine
