/*
 * Drives the game loop and owns the objects, modules and clock it works on. Each frame moves the
 * clock, runs the fixed steps that are due, then the Update, routine, delayed call, LateUpdate and
 * draw phases, and only then frees what was marked for destruction. Lifecycle calls are guarded by
 * flags on each component, which are set before the call they stand for, so that a callback may
 * itself enable, disable, create or destroy things. Destroying is a mark first and a teardown
 * later, which keeps pointers valid during a frame.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/internal/core/Guarded.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

Runtime* g_Current = nullptr;

// The type's name as written in the source, for messages.
std::string ReadableName(std::type_index type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence free as the deleter. If it fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

// One queued destruction. Just one of the two handles is set and the other reads as none; being
// weak, they also read as none if the target dies before its time comes. The due time is on the
// game clock.
struct Runtime::DelayedDestroy {
    Handle<GameObject> object;
    Handle<Component> component;
    double due = 0.0;
};

Runtime::Runtime() : m_Scenes(*this) {
    // Runtimes nest: with A current, creating B makes B current, and destroying B brings A back.
    // This holds as long as they are destroyed in reverse order of creation.
    m_Previous = g_Current;
    g_Current = this;
}

Runtime::~Runtime() {
    // OnDestroy may make objects of its own (a sound played where something
    // died): tear down again until none are left, so every object is gone
    // before the modules it may use.
    constexpr int TeardownPasses = 8;
    for (int pass = 0; pass < TeardownPasses && !m_Objects.empty(); ++pass) {
        for (const auto& object : m_Objects) {
            // Marking the roots is enough, since DestroyObject marks the whole subtree. Objects
            // kept across scene loads are included here.
            if (!object->GetTransform().Parent()) DestroyObject(*object, 0.0f);
        }
        RunPendingDestruction();
    }
    if (!m_Objects.empty()) {
        // Each pass's OnDestroy made new objects again: give up rather than loop for ever.
        Log::Error("Shutdown gave up after {} passes: {} objects (the first '{}') keep making objects as they are "
                   "destroyed, and are freed without their OnDisable and OnDestroy",
                   TeardownPasses, m_Objects.size(), m_Objects.front()->Name());
    }
    m_Routines.Clear();
    m_DelayedCalls.Clear();
    m_DelayedDestroys.clear();
    // Every module gets OnShutdown while all the others still exist; freeing starts only after
    // this loop.
    for (auto it = m_ModuleOrder.rbegin(); it != m_ModuleOrder.rend(); ++it) (*it)->OnShutdown();
    // Newest first; a module being freed is no longer found by the ones freed after it.
    while (!m_ModuleOrder.empty()) {
        std::unique_ptr<RuntimeModule> last = std::move(m_ModuleOrder.back());
        m_ModuleOrder.pop_back();
        std::replace(m_ModuleSlots.begin(), m_ModuleSlots.end(), last.get(), static_cast<RuntimeModule*>(nullptr));
        last.reset();
    }
    g_Current = m_Previous;
}

Runtime& Runtime::Current() {
    if (!g_Current) {
        Log::Error("No runtime is current");
        std::terminate();
    }
    return *g_Current;
}

bool Runtime::HasCurrent() { return g_Current != nullptr; }

// ---------------------------------------------------------------- modules

std::uint32_t detail::NextModuleTypeIndex() {
    // The counter serves the whole process, so a module type has the same index in every runtime.
    // Relaxed order is enough because only uniqueness matters.
    static std::atomic<std::uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void Runtime::AddModule(std::uint32_t index, std::type_index type, std::unique_ptr<RuntimeModule> module) {
    if (FindModuleByIndex(index)) {
        // Colliders, bodies, sources and canvases keep pointers to their
        // module: a replacement would leave them on a dead one.
        Log::Error("A {} module is already installed; the new one is refused", ReadableName(type));
        return;
    }
    // Slots are sparse, as indices are given out per type and not per runtime: installing index 5
    // into 3 slots grows the table to 6 and leaves slots 3 and 4 null. The slot only borrows the
    // module; m_ModuleOrder owns it.
    if (index >= m_ModuleSlots.size()) m_ModuleSlots.resize(index + 1, nullptr);
    m_ModuleSlots[index] = module.get();
    m_ModuleOrder.push_back(std::move(module));
}

// ---------------------------------------------------------------- the frame

void Runtime::Frame(float realDeltaSeconds) {
    // A NaN, infinite or negative delta would spoil the accumulated clocks for good, so it counts
    // as a frame of no length.
    if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0.0f) realDeltaSeconds = 0.0f;
    // Modules may be added while a hook runs, so walk by index.
    auto eachModule = [this](auto&& hook) {
        for (size_t i = 0; i < m_ModuleOrder.size(); ++i) hook(*m_ModuleOrder[i]);
    };
    // OnFrameStart runs before the clock moves, so hooks still see the last frame's times; the new
    // delta is offered to them separately.
    m_Clock.upcomingRealDeltaTime = realDeltaSeconds;
    eachModule([](RuntimeModule& m) { m.OnFrameStart(); });

    m_Clock.unscaledDeltaTime = realDeltaSeconds;
    m_Clock.unscaledTime += realDeltaSeconds;
    // The cap applies before the time scale, and to game time alone. If the cap were 0.1, a 2
    // second hitch at scale 0.5 would add 0.05 to the game clock but the full 2 to unscaledTime.
    m_Clock.deltaTime = std::min(realDeltaSeconds, Time::MaximumDeltaTime) * m_Clock.timeScale;
    m_Clock.time += m_Clock.deltaTime;
    ++m_Clock.frameCount;

    // A small tolerance keeps float-accumulated frame times from skipping a step.
    while (m_Clock.fixedTime + Time::FixedDeltaTime <= m_Clock.time + Time::ClockTolerance) RunFixedStep();

    // Needed even though each fixed step flushes too: a frame may have no step, and the last step
    // may have queued new starts.
    FlushStarts();
    m_Updates.Walk([](Component& c) {
        // A component waiting for destruction is skipped, yet true is returned, because nothing
        // was learned about its hook. False is returned only once the empty default has run and
        // set the missing bit.
        if (c.m_DestroyPending) return true;
        Guarded(c, "Update", [&] { c.Update(); });
        return !(c.m_MissingHooks & Component::kNoUpdate);
    });
    ResumeRoutines(RoutineWait::Kind::NextFrame);
    RunDelayedCalls();
    eachModule([](RuntimeModule& m) { m.OnAfterUpdate(); });
    m_LateUpdates.Walk([](Component& c) {
        if (c.m_DestroyPending) return true;
        Guarded(c, "LateUpdate", [&] { c.LateUpdate(); });
        return !(c.m_MissingHooks & Component::kNoLateUpdate);
    });
    eachModule([](RuntimeModule& m) { m.OnDraw(); });
    ResumeRoutines(RoutineWait::Kind::EndOfFrame);
    // Follows the last hooks and routines that could still use a doomed object in this frame.
    RunPendingDestruction();
    eachModule([](RuntimeModule& m) { m.OnFrameEnd(); });
    m_Scenes.AdvanceAsync();
    // A scene switch comes at the very end, when no walk over components or modules of this frame
    // is in progress.
    if (m_Scenes.HasPendingLoad()) m_Scenes.PerformPendingLoad();
}

void Runtime::Advance(int frames, float realDeltaSeconds) {
    for (int i = 0; i < frames; ++i) Frame(realDeltaSeconds);
}

void Runtime::AdvanceSeconds(float seconds, float realDeltaSeconds) {
    // The span is in game time: at scale 0.5, advancing 3 seconds takes 6 seconds' worth of real
    // deltas, or more if the frame cap cuts them.
    const double end = m_Clock.time + seconds;
    // Bounded so a time scale of 0 cannot spin for ever.
    for (int guard = 0; m_Clock.time + Time::ClockTolerance < end && guard < 1000000; ++guard) Frame(realDeltaSeconds);
}

void Runtime::RunFixedStep() {
    // The clock moves first, so FixedUpdate and the modules see the time at the end of the step.
    // Component hooks run before the modules' step, and routines waiting for a fixed update resume
    // after both.
    m_Clock.fixedTime += Time::FixedDeltaTime;
    m_Clock.inFixedStep = true;
    FlushStarts();
    m_FixedUpdates.Walk([](Component& c) {
        if (c.m_DestroyPending) return true;
        Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); });
        return !(c.m_MissingHooks & Component::kNoFixedUpdate);
    });
    for (size_t i = 0; i < m_ModuleOrder.size(); ++i) m_ModuleOrder[i]->OnFixedStep(Time::FixedDeltaTime);
    ++m_Clock.fixedStepCount;
    ResumeRoutines(RoutineWait::Kind::FixedUpdate);
    m_Clock.inFixedStep = false;
}

// Called from both DeliverEnable and FlushStarts, because either condition may be met last: a new
// component joins when it starts, a re-enabled one when it is enabled. Hooks known to be missing
// are left out. The creation index given to the lists never changes, so it is the same on
// rejoining.
void Runtime::JoinStepLists(Component& c) {
    if (!c.m_Started || !c.m_EnableDelivered || c.m_DestroyPending) return;
    if (!(c.m_MissingHooks & Component::kNoFixedUpdate)) m_FixedUpdates.Add(c, c.m_CreationIndex);
    if (!(c.m_MissingHooks & Component::kNoUpdate)) m_Updates.Add(c, c.m_CreationIndex);
    if (!(c.m_MissingHooks & Component::kNoLateUpdate)) m_LateUpdates.Add(c, c.m_CreationIndex);
}

// Also reached for components that are in none of the lists, such as one disabled before its
// Start, so Remove has to accept an absent entry.
void Runtime::LeaveStepLists(const Component& c) {
    m_FixedUpdates.Remove(c, c.m_CreationIndex);
    m_Updates.Remove(c, c.m_CreationIndex);
    m_LateUpdates.Remove(c, c.m_CreationIndex);
}

// ---------------------------------------------------------------- objects and lifecycle

GameObject& Runtime::CreateGameObject(std::string name, Transform* parent) {
    const int scene = parent ? parent->GetGameObject().SceneIndex() : m_Scenes.ActiveSceneIndex();
    m_Objects.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), scene)));
    GameObject& object = *m_Objects.back();
    auto transform = std::make_unique<Transform>();
    transform->m_GameObject = &object;
    // The transform bypasses RegisterComponent, so its flags are set by hand and no Awake or Start
    // is delivered for it. It goes in first and is therefore the object's first component.
    transform->m_Awoken = true;
    transform->m_Started = true;
    object.m_Transform = transform.get();
    object.m_Components.push_back(std::move(transform));
    if (parent) {
        object.m_Transform->m_Parent = parent;
        parent->m_Children.push_back(object.m_Transform);
        // A new object counts as active by default; under an inactive parent this corrects it
        // before components are added, so their Awake waits for activation.
        object.RefreshActiveInHierarchy();
    }
    return object;
}

void Runtime::RegisterComponent(Component& component) {
    component.m_CreationIndex = m_NextCreationIndex++;
    m_Components.push_back(&component);
    // Opens a batch and closes it again. With none open the depth goes 1, 0 and the component
    // wakes at once; inside an open one it goes 2, 1 and the component waits with the rest.
    ++m_BatchDepth;
    m_BatchPending.emplace_back(&component);
    CloseBatch();
}

void Runtime::CloseBatch() {
    if (--m_BatchDepth > 0) return;
    std::vector<Handle<Component>> pending;
    // The list is emptied before anything wakes, since an Awake that adds components opens and
    // closes a batch of its own.
    pending.swap(m_BatchPending);
    WakeThenEnable(pending);
}

// Two passes, so every Awake in the group is done before the first OnEnable. Each pass checks the
// state afresh, because an earlier callback may have destroyed, disabled or deactivated a later
// component.
void Runtime::WakeThenEnable(const std::vector<Handle<Component>>& components) {
    for (const auto& handle : components) {
        Component* c = handle.Get();
        if (c && !c->m_DestroyPending && !c->m_Awoken && c->GetGameObject().ActiveInHierarchy()) Awaken(*c);
    }
    for (const auto& handle : components) {
        Component* c = handle.Get();
        if (c && c->m_Awoken && !c->m_EnableDelivered && !c->m_DestroyPending && c->IsActiveAndEnabled()) {
            DeliverEnable(*c);
        }
    }
}

void Runtime::Awaken(Component& component) {
    component.m_Awoken = true;
    Guarded(component, "Awake", [&] { component.Awake(); });
}

void Runtime::DeliverEnable(Component& component) {
    // Set before the call so that an OnEnable which disables its own behaviour gets a matching
    // OnDisable. Start is queued even then, and FlushStarts holds it back until the component is
    // enabled again.
    component.m_EnableDelivered = true;
    JoinStepLists(component);
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    if (!component.m_Started && !component.m_StartQueued) {
        component.m_StartQueued = true;
        m_StartQueue.emplace_back(&component);
    }
}

void Runtime::DeliverDisable(Component& component) {
    component.m_EnableDelivered = false;
    LeaveStepLists(component);
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void Runtime::FlushStarts() {
    std::vector<Handle<Component>> waiting;
    // Start may create components that queue further starts: walk by index.
    for (size_t i = 0; i < m_StartQueue.size(); ++i) {
        // A copy, not a reference: Start may append to the queue and move its storage.
        Handle<Component> handle = m_StartQueue[i];
        Component* c = handle.Get();
        if (!c || c->m_DestroyPending || c->m_Started) continue;
        if (!c->m_EnableDelivered) {
            // Disabled before its Start came: it stays queued, and m_StartQueued stays set, so
            // enabling it again adds no second entry.
            waiting.push_back(handle);
            continue;
        }
        // Must precede JoinStepLists, which turns away components that have not started. Joining
        // before the call lets a Start that disables its behaviour take it out of the lists again.
        c->m_Started = true;
        JoinStepLists(*c);
        Guarded(*c, "Start", [&] { c->Start(); });
    }
    m_StartQueue = std::move(waiting);
}

// Parents come before their children in the result. OnActiveChanged depends on this when it
// refreshes the active flags.
void Runtime::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}

void Runtime::OnActiveChanged(GameObject& object) {
    Component::ReceiversChanged();
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<GameObject*> activated;
    std::vector<GameObject*> deactivated;
    for (GameObject* o : subtree) {
        const bool was = o->m_ActiveInHierarchy;
        o->RefreshActiveInHierarchy();
        // Only real changes count: a child switched off by its own flag stays inactive when its
        // parent is activated, and nothing changes below an inactive ancestor.
        if (o->m_DestroyPending || was == o->m_ActiveInHierarchy) continue;
        (o->m_ActiveInHierarchy ? activated : deactivated).push_back(o);
    }
    for (GameObject* o : deactivated) {
        for (const auto& c : o->m_Components) {
            if (c->m_EnableDelivered) DeliverDisable(*c);
        }
        m_Routines.StopAllOn(*o);
    }
    // Gathered over all activated objects first, so that the Awakes of the whole subtree precede
    // any OnEnable.
    std::vector<Handle<Component>> touched;
    for (GameObject* o : activated) {
        for (const auto& c : o->m_Components) touched.emplace_back(c.get());
    }
    WakeThenEnable(touched);
}

void Runtime::OnBehaviourEnabledChanged(Behaviour& behaviour) {
    if (behaviour.m_DestroyPending) return;
    if (behaviour.IsEnabled()) {
        // A behaviour that has not awoken only keeps its flag; OnEnable follows when its object
        // becomes active.
        if (behaviour.m_Awoken && !behaviour.m_EnableDelivered && behaviour.GetGameObject().ActiveInHierarchy()) {
            DeliverEnable(behaviour);
        }
    } else if (behaviour.m_EnableDelivered) {
        DeliverDisable(behaviour);
    }
}

void Runtime::NotifyHierarchyChanged(GameObject& object) {
    for (size_t i = 0; i < m_ModuleOrder.size(); ++i) m_ModuleOrder[i]->OnHierarchyChanged(object);
}

void Runtime::SetPersistent(GameObject& object) {
    // The whole tree is marked, from the root down, because DestroySceneObjects decides by the
    // root's scene index alone.
    GameObject& root = object.GetTransform().Root().GetGameObject();
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree) o->m_SceneIndex = -1;
}

void Runtime::SendApplicationPause(bool paused) {
    m_App.paused = paused;
    // The count is fixed up front, so components created by a callback do not get this call.
    const size_t count = m_Components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c->m_EnableDelivered && !c->m_DestroyPending) {
            Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
        }
    }
    for (size_t i = 0; i < m_ModuleOrder.size(); ++i) m_ModuleOrder[i]->OnApplicationPause(paused);
}

void Runtime::SendApplicationFocus(bool focused) {
    m_App.focused = focused;
    const size_t count = m_Components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c->m_EnableDelivered && !c->m_DestroyPending) {
            Guarded(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
        }
    }
    for (size_t i = 0; i < m_ModuleOrder.size(); ++i) m_ModuleOrder[i]->OnApplicationFocus(focused);
}

// ---------------------------------------------------------------- destruction

void Runtime::DestroyObject(GameObject& object, float delay) {
    // The delayed form marks nothing yet, so the object goes on living normally until due: at game
    // time 10 a delay of 2.5 gives 12.5.
    if (delay > 0.0f) {
        auto entry = std::make_unique<DelayedDestroy>();
        entry->object = Handle<GameObject>(&object);
        entry->due = m_Clock.time + delay;
        m_DelayedDestroys.push_back(std::move(entry));
        return;
    }
    if (object.m_DestroyPending) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        o->m_DestroyPending = true;
        for (const auto& c : o->m_Components) c->m_DestroyPending = true;
    }
    m_DestructionPending = true;
    NotifyHierarchyChanged(object);
}

void Runtime::DestroyComponent(Component& component, float delay) {
    // Every object needs its transform for as long as it lives, as GetTransform dereferences it
    // unchecked. The test comes before the delay, so a delayed request is refused at once too.
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("The transform of '{}' cannot be destroyed; destroy the object instead", component.Name());
        return;
    }
    if (delay > 0.0f) {
        auto entry = std::make_unique<DelayedDestroy>();
        entry->component = Handle<Component>(&component);
        entry->due = m_Clock.time + delay;
        m_DelayedDestroys.push_back(std::move(entry));
        return;
    }
    component.m_DestroyPending = true;
    m_DestructionPending = true;
    NotifyHierarchyChanged(component.GetGameObject());
}

void Runtime::DestroySceneObjects() {
    for (const auto& object : m_Objects) {
        if (!object->GetTransform().Parent() && object->SceneIndex() != -1) DestroyObject(*object, 0.0f);
    }
    RunPendingDestruction();
}

void Runtime::TearDownObject(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // OnDisable reaches the whole subtree before the first OnDestroy, so no OnDestroy meets a part
    // still enabled.
    for (GameObject* o : subtree) {
        for (const auto& c : o->m_Components) {
            if (c->m_EnableDelivered) DeliverDisable(*c);
        }
    }
    for (GameObject* o : subtree) {
        m_Routines.StopAllOn(*o);
        for (const auto& c : o->m_Components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) CancelInvoke(*b, nullptr);
            // A component that never awoke gets no OnDestroy either.
            if (c->m_Awoken && !dynamic_cast<Transform*>(c.get())) {
                Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            }
        }
    }
    NotifyHierarchyChanged(root);
    root.GetTransform().DetachFromParent();
    // Marked dead last, so that handles into the subtree still resolve during OnDisable, OnDestroy
    // and the modules' notice above.
    for (GameObject* o : subtree) {
        for (const auto& c : o->m_Components) c->MarkDead();
        o->MarkDead();
    }
}

void Runtime::RunPendingDestruction() {
    for (auto& entry : m_DelayedDestroys) {
        if (!entry || m_Clock.time + Time::ClockTolerance < entry->due) continue;
        if (GameObject* o = entry->object.Get()) DestroyObject(*o, 0.0f);
        if (Component* c = entry->component.Get()) DestroyComponent(*c, 0.0f);
        entry.reset();
    }
    std::erase_if(m_DelayedDestroys, [](const auto& e) { return !e; });

    // OnDestroy may destroy further objects: repeat until nothing is pending.
    while (m_DestructionPending) {
        // Cleared before the work, so a Destroy called from a callback sets it again and brings
        // another round.
        m_DestructionPending = false;
        const size_t count = m_Components.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = m_Components[i];
            // Handles components destroyed on their own; those on a doomed object are left to
            // TearDownObject, which keeps its order of calls.
            if (!c->IsAlive() || !c->m_DestroyPending || c->GetGameObject().m_DestroyPending) continue;
            if (c->m_EnableDelivered) DeliverDisable(*c);
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                StopRoutines(*b);
                CancelInvoke(*b, nullptr);
            }
            if (c->m_Awoken) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            c->MarkDead();
        }
        for (size_t i = 0; i < m_Objects.size(); ++i) {
            GameObject& o = *m_Objects[i];
            const Transform* parent = o.GetTransform().Parent();
            // Only the topmost doomed object starts a teardown, as that covers its descendants;
            // they then fail the IsAlive test.
            const bool rootOfPending = parent == nullptr || !parent->GetGameObject().m_DestroyPending;
            if (o.IsAlive() && o.m_DestroyPending && rootOfPending) TearDownObject(o);
        }
        // The raw pointers go first: this test reads the components, which the next two steps
        // free.
        std::erase_if(m_Components, [](Component* c) { return !c->IsAlive(); });
        for (auto& o : m_Objects) {
            auto& list = o->m_Components;
            std::erase_if(list, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
        }
        std::erase_if(m_Objects, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
    }
    m_Routines.Prune();
}

// ---------------------------------------------------------------- routines

RoutineHandle Runtime::StartRoutine(Behaviour& owner, Routine routine) {
    // Only the object's state counts, so a disabled behaviour on an active object may still start
    // routines. A refusal returns an empty handle.
    if (owner.m_DestroyPending || !owner.GetGameObject().ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on '{}': the object is inactive or being destroyed", owner.Name());
        return {};
    }
    return m_Routines.Start(owner, std::move(routine));
}

}  // namespace engine
