// The runtime: owner of every object, the clocks, the scenes and the plugged-in
// modules, and the main loop. One runtime is current at a time (the program's,
// or a test's); static facades such as Time and Application read it.
//
// One frame, in order (Frame):
//   1. modules' OnFrameStart (input);
//   2. the clocks advance;
//   3. zero or more fixed steps of 0.02 s: pending Start calls, FixedUpdate,
//      modules' OnFixedStep (physics and its callbacks), WaitForFixedUpdate routines;
//   4. pending Start calls, Update;
//   5. routines waiting on time, frames or predicates; delayed calls by name;
//   6. modules' OnAfterUpdate (animation, tweens);
//   7. LateUpdate;
//   8. modules' OnDraw;
//   9. WaitForEndOfFrame routines;
//  10. pending destruction (OnDisable, OnDestroy, then the memory), modules' OnFrameEnd;
//  11. a pending scene load.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/RuntimeModule.h"
#include "engine/core/StepList.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {
// Module types get small dense indices on first use, so finding a module is
// one vector read rather than hashing its type on every hook call.
std::uint32_t NextModuleTypeIndex();

template <typename T>
std::uint32_t ModuleTypeIndex() {
    static const std::uint32_t index = NextModuleTypeIndex();
    return index;
}
}  // namespace detail

class GameObject;
class Component;
class Behaviour;
class Transform;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; only valid while one exists.
    static Runtime& Current();
    static bool HasCurrent();

    // One frame of `realDeltaSeconds` of real time (see the order above).
    void Frame(float realDeltaSeconds);
    // Runs `frames` frames of `realDeltaSeconds` each (tests).
    void Advance(int frames, float realDeltaSeconds = 1.0f / 60.0f);
    // Runs frames until `seconds` of game clock passed (tests).
    void AdvanceSeconds(float seconds, float realDeltaSeconds = 1.0f / 60.0f);

    Clock& GetClock() { return m_Clock; }
    const Clock& GetClock() const { return m_Clock; }
    SceneManager& Scenes() { return m_Scenes; }
    ApplicationState& App() { return m_App; }

    // The module of type T, made on first use with T(Runtime&) or T(); the
    // program registers the engine's own first (engine/app/EngineModules.h).
    // Installing a second module of a type already there is refused (logged).
    template <typename T>
    T& Module();
    template <typename T>
    T* FindModule() const;
    template <typename T>
    void InstallModule(std::unique_ptr<T> module);

    // Objects.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // All live objects in creation order (destroy-pending ones included).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_Objects; }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // A construction batch: components added while one is open get their
    // Awake and OnEnable when the outermost batch closes.
    class Batch {
    public:
        explicit Batch(Runtime& runtime) : m_Runtime(runtime) { ++m_Runtime.m_BatchDepth; }
        ~Batch() { m_Runtime.CloseBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Runtime& m_Runtime;
    };

    void DestroyObject(GameObject& object, float delay);
    void DestroyComponent(Component& component, float delay);
    // Kept across scene loads.
    void SetPersistent(GameObject& object);
    // Destroys every object of the active scene now (scene swap).
    void DestroySceneObjects();

    // Application pause and focus, delivered to every active behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // Routines and delayed calls (used by Behaviour; engine/routine/ runs them).
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle) { m_Routines.Stop(handle); }
    void StopRoutines(const Behaviour& owner) { m_Routines.StopAll(owner); }
    void Invoke(Behaviour& owner, const std::string& name, std::function<void()> call, float delay, float rate) {
        m_DelayedCalls.Invoke(owner, name, std::move(call), delay, rate);
    }
    void CancelInvoke(const Behaviour& owner, const std::string* name) { m_DelayedCalls.Cancel(owner, name); }
    bool IsInvoking(const Behaviour& owner, const std::string* name) const {
        return m_DelayedCalls.IsInvoking(owner, name);
    }

    // Lifecycle plumbing used by GameObject and Behaviour.
    void RegisterComponent(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);
    // Tells every module (RuntimeModule::OnHierarchyChanged).
    void NotifyHierarchyChanged(GameObject& object);

private:
    struct DelayedDestroy;

    void CloseBatch();
    // Every Awake of the list first, then the enables, as for a new tree.
    void WakeThenEnable(const std::vector<Handle<Component>>& components);
    void Awaken(Component& component);
    void DeliverEnable(Component& component);
    void DeliverDisable(Component& component);
    void FlushStarts();
    void RunFixedStep();
    // Puts a started, enabled component on the lists of the hooks it has, or takes it off.
    void JoinStepLists(Component& component);
    void LeaveStepLists(const Component& component);
    void ResumeRoutines(RoutineWait::Kind phase) { m_Routines.Resume(phase); }
    void RunDelayedCalls() { m_DelayedCalls.RunDue(); }
    void RunPendingDestruction();
    void TearDownObject(GameObject& object);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    RuntimeModule* FindModuleByIndex(std::uint32_t index) const {
        return index < m_ModuleSlots.size() ? m_ModuleSlots[index] : nullptr;
    }
    // `type` names the module in the message when one is refused.
    void AddModule(std::uint32_t index, std::type_index type, std::unique_ptr<RuntimeModule> module);

    Clock m_Clock;
    ApplicationState m_App;
    SceneManager m_Scenes;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<Component*> m_Components;  // creation order
    StepList m_FixedUpdates;
    StepList m_Updates;
    StepList m_LateUpdates;
    std::uint64_t m_NextCreationIndex = 1;
    int m_BatchDepth = 0;
    std::vector<Handle<Component>> m_BatchPending;
    std::vector<Handle<Component>> m_StartQueue;
    RoutineScheduler m_Routines{m_Clock};
    DelayedCalls m_DelayedCalls{m_Clock};
    std::vector<std::unique_ptr<DelayedDestroy>> m_DelayedDestroys;
    bool m_DestructionPending = false;
    std::vector<std::unique_ptr<RuntimeModule>> m_ModuleOrder;  // installation order, owning
    std::vector<RuntimeModule*> m_ModuleSlots;                  // by module type index
    Runtime* m_Previous = nullptr;
};

template <typename T>
T* Runtime::FindModule() const {
    return static_cast<T*>(FindModuleByIndex(detail::ModuleTypeIndex<T>()));
}

template <typename T>
void Runtime::InstallModule(std::unique_ptr<T> module) {
    AddModule(detail::ModuleTypeIndex<T>(), std::type_index(typeid(T)), std::move(module));
}

template <typename T>
T& Runtime::Module() {
    if (T* found = FindModule<T>()) return *found;
    std::unique_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Runtime&>) {
        made = std::make_unique<T>(*this);
    } else {
        made = std::make_unique<T>();
    }
    T& ref = *made;
    AddModule(detail::ModuleTypeIndex<T>(), std::type_index(typeid(T)), std::move(made));
    return ref;
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <typename T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    for (Component* c : m_Components) {
        if (c->m_DestroyPending || c->GetGameObject().IsDestroyPending()) continue;
        if (!includeInactive && !c->IsActiveAndEnabled()) continue;
        if (auto* t = detail::CastComponent<T>(c)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* c : m_Components) {
        if (c->m_DestroyPending || c->GetGameObject().IsDestroyPending()) continue;
        if (!includeInactive && !c->IsActiveAndEnabled()) continue;
        if (auto* t = detail::CastComponent<T>(c)) found.push_back(t);
    }
    return found;
}

}  // namespace engine
