// Components and behaviours: the units of game logic attached to GameObjects.
//
// The runtime delivers the lifecycle to every component, in this order for a
// new object tree (also one made mid-frame):
//   1. construction of all of the tree's components,
//   2. Awake of each (once, when its object is first active in the hierarchy),
//   3. OnEnable of each enabled one,
//   4. Start, once, before that component's first FixedUpdate/Update/LateUpdate;
// then every frame FixedUpdate (zero or more times), Update, LateUpdate; and
// OnDisable when it is disabled or its object deactivated, OnDestroy when it is
// destroyed at the end of a frame. Start runs in creation order, so of two
// components created in the same tree the one added first starts first.
// Inactive objects and disabled behaviours get no steps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;
class Collider;
struct Collision;
struct ControllerColliderHit;
class Component;
namespace detail {
std::uint32_t AssignClassIndex(const Component& component);
std::uint32_t ClassIndexOf(const Component& component);
}  // namespace detail

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    // Lookups on the object (defined in GameObject.h).
    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;

    // True for plain components; behaviours answer their enabled flag.
    virtual bool IsEnabledSelf() const { return true; }
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Rises whenever the components that may receive a call could have
    // changed: one added or enabled, an object activated or moved to another
    // parent, one found to lack a stay hook. A cache of who listens on an
    // object holds while it does not rise (components going away need no
    // rise: a cache that still counts them only asks them again).
    static std::uint64_t ReceiverSerial();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Physics callbacks (the physics facility fills the records).
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

private:
    // The per-frame hooks. The empty defaults tell the runtime the class has
    // no such hook, and it stops asking; they are private so that an override
    // cannot call them by name and be taken for a component without the hook.
    virtual void Update() { m_MissingHooks |= kNoUpdate; }
    virtual void FixedUpdate() { m_MissingHooks |= kNoFixedUpdate; }
    virtual void LateUpdate() { m_MissingHooks |= kNoLateUpdate; }
    // The same for the physics callbacks that come every step while touching.
    virtual void OnCollisionStay(const Collision& /*collision*/) { LearnMissing(kNoCollisionStay); }
    virtual void OnTriggerStay(Collider& /*other*/) { LearnMissing(kNoTriggerStay); }

    enum MissingHook : std::uint8_t {
        kNoUpdate = 1,
        kNoFixedUpdate = 2,
        kNoLateUpdate = 4,
        kNoCollisionStay = 8,
        kNoTriggerStay = 16,
    };

    static void ReceiversChanged();
    // The stay hooks are called on every component of an object that has a
    // listener, so only the first call of each says anything.
    void LearnMissing(std::uint8_t hook) {
        if (m_MissingHooks & hook) return;
        m_MissingHooks |= hook;
        ReceiversChanged();
    }

    friend class Runtime;
    friend class GameObject;
    friend class Behaviour;
    friend class PhysicsCallbacks;
    friend std::uint32_t detail::AssignClassIndex(const Component& component);
    friend std::uint32_t detail::ClassIndexOf(const Component& component);

    GameObject* m_GameObject = nullptr;
    // One more than the class's dense index for typed lookups; 0 until first asked.
    mutable std::uint32_t m_ClassIndex = 0;
    std::uint64_t m_CreationIndex = 0;
    bool m_Awoken = false;
    bool m_EnableDelivered = false;  // OnEnable ran and OnDisable is owed
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_DestroyPending = false;
    std::uint8_t m_MissingHooks = 0;
};

class Behaviour : public Component {
public:
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsEnabledSelf() const override { return m_Enabled; }

    // Timed routines: the routine runs at once up to its first wait. Routines
    // end when the object is deactivated or destroyed (not when the behaviour
    // is merely disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls by name, on the game clock (frozen at time scale 0).
    void Invoke(const std::string& name, std::function<void()> call, float delay);
    void InvokeRepeating(const std::string& name, std::function<void()> call, float delay, float rate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

protected:
    Behaviour() = default;

private:
    bool m_Enabled = true;
};

// Destroys the object (with its children) or the component at the end of the
// frame, or after `delay` seconds of game clock.
void Destroy(GameObject& object, float delay = 0.0f);
void Destroy(Component& component, float delay = 0.0f);

}  // namespace engine
