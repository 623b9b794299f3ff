/*
 * Routes spawns and releases to pools looked up by string id, and creates a template's pool on its
 * first spawn. A pool with a finite release delay calls back into QueueRelease at each hand-out;
 * Update later takes due entries from the front of the queue and sends the live ones down the same
 * Release path as manual calls. A manual release leaves its queue entry behind, and IsCurrentUse
 * recognises it as stale once it comes due.
 */
#include "core/pooling/PoolingManager.h"

#include <cstdint>

#include "core/pooling/PoolableObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {
constexpr std::size_t kInitialPoolCapacity = 50;
constexpr int kTemplatePoolMinSize = 10;
constexpr int kTemplatePoolMaxSize = 30;
// Bounds of the push that separates two releases due at the same moment.
constexpr float kDueJitterMin = 0.05f;
constexpr float kDueJitterMax = 0.5f;
}  // namespace

PoolingManager::PoolingManager() { m_Pools.reserve(kInitialPoolCapacity); }

PoolingManager::~PoolingManager() = default;

ObjectPool* PoolingManager::CreatePool(engine::TemplateRef tree, int minSize, int maxSize, bool autoRelease,
                                       const std::string& id, float releaseDelay) {
    if (ObjectPool* existing = FindPool(id)) return existing;
    // The constructor already makes the minimum number of copies. With a null template the pool is
    // still stored, uninitialised, and later calls with this id get it back.
    auto pool = std::make_unique<ObjectPool>(id, std::move(tree), minSize, maxSize, autoRelease, releaseDelay,
                                             &GetTransform(), this);
    // The pool lives on the heap, so this pointer stays valid when the map rehashes.
    ObjectPool* made = pool.get();
    m_Pools.emplace(id, std::move(pool));
    return made;
}

ObjectPool* PoolingManager::FindPool(const std::string& id) const {
    const auto found = m_Pools.find(id);
    return found == m_Pools.end() ? nullptr : found->second.get();
}

std::string PoolingManager::TemplatePoolId(const engine::TemplateRef& tree) {
    // A template is a shared recipe, not a scene object: its address names
    // it, and stays unique while the pool holds the template.
    return std::to_string(reinterpret_cast<std::uintptr_t>(tree.get()));
}

engine::GameObject* PoolingManager::Spawn(const engine::TemplateRef& tree, engine::Vector3 position,
                                          engine::Quaternion rotation, engine::Transform* parent) {
    if (!tree) return nullptr;
    ObjectPool* pool =
        CreatePool(tree, kTemplatePoolMinSize, kTemplatePoolMaxSize, true, TemplatePoolId(tree), NeverRelease);
    engine::GameObject* object = pool->Spawn();
    // The pool has already activated the object and fired OnUseEvent, so handlers of that event
    // see the pose from before placement.
    if (object != nullptr) Place(*object, position, rotation, parent);
    return object;
}

engine::GameObject* PoolingManager::SpawnById(const std::string& id) {
    ObjectPool* pool = FindPool(id);
    return pool == nullptr ? nullptr : pool->Spawn();
}

engine::GameObject* PoolingManager::SpawnById(const std::string& id, engine::Vector3 position,
                                              engine::Quaternion rotation, engine::Transform* parent) {
    engine::GameObject* object = SpawnById(id);
    if (object != nullptr) Place(*object, position, rotation, parent);
    return object;
}

void PoolingManager::Place(engine::GameObject& object, engine::Vector3 position, engine::Quaternion rotation,
                           engine::Transform* parent) {
    // The world pose goes in first and SetParent then keeps it. Without a parent argument the
    // object stays under the one it has.
    object.GetTransform().SetPositionAndRotation(position, rotation);
    if (parent != nullptr) object.GetTransform().SetParent(parent, true);
}

bool PoolingManager::Release(engine::GameObject* object) {
    if (object == nullptr) return false;
    auto* poolable = object->GetComponent<PoolableObject>();
    if (poolable == nullptr) {
        engine::Log::Warning("PoolingManager: '{}' is not a pooled object", object->Name());
        return false;
    }
    return Release(poolable);
}

bool PoolingManager::Release(PoolableObject* object) {
    if (object == nullptr) return false;
    ObjectPool* pool = FindPool(object->PoolId());
    if (pool == nullptr) {
        engine::Log::Warning("PoolingManager: no pool with id '{}'", object->PoolId());
        return false;
    }
    // The pool itself checks that the object is in use, so a second release in a row returns
    // false.
    return pool->Release(object);
}

void PoolingManager::QueueRelease(PoolableObject& object, float delay) {
    // The map holds one entry per due time, and emplace on a taken key would silently drop the
    // release. Two objects queued at 10 s with a delay of 2 s: the first is due at 12, the second
    // somewhere from 12.05 to 12.5.
    float due = engine::Time::Now() + delay;
    while (m_ReleaseQueue.contains(due)) due += engine::Random::Range(kDueJitterMin, kDueJitterMax);
    m_ReleaseQueue.emplace(due, QueuedRelease{engine::Handle<PoolableObject>(&object), object.UseNumber()});
}

bool PoolingManager::IsCurrentUse(const QueuedRelease& entry) const {
    const PoolableObject* object = entry.object.Get();
    if (object == nullptr || object->UseNumber() != entry.useNumber) return false;
    const ObjectPool* pool = FindPool(object->PoolId());
    // The use number changes only at a hand-out. An object released by hand during use 3 still
    // carries 3 while it waits in the pool, so the in-use list has to settle that case.
    return pool != nullptr && pool->IsInUse(*object);
}

// Three live entries due in the same frame go back over three frames, earliest first.
void PoolingManager::Update() {
    const float now = engine::Time::Now();
    // Stale entries (the object is gone, was released already, or was
    // handed out again since) are only dropped; the one release of this
    // frame goes to an entry still meant for the current use.
    while (!m_ReleaseQueue.empty() && now > m_ReleaseQueue.begin()->first) {
        // Copied because the erase below destroys the queue's own entry.
        const QueuedRelease entry = m_ReleaseQueue.begin()->second;
        m_ReleaseQueue.erase(m_ReleaseQueue.begin());
        if (!IsCurrentUse(entry)) continue;
        Release(entry.object.Get());
        break;
    }
}

}  // namespace Kestrel
