// The scene's pools by id, and the time-ordered queue of automatic
// releases. It must be in every scene whose components pool objects, and
// before the surface manager. At most one queued object goes back per frame,
// however many are due; a queued release meant for an earlier use of an
// object that has been handed out again since is dropped.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/entity/Singleton.h"
#include "core/pooling/ObjectPool.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kestrel {

class PoolableObject;

class PoolingManager : public Singleton<PoolingManager> {
public:
    static constexpr float NeverRelease = std::numeric_limits<float>::infinity();

    PoolingManager();
    ~PoolingManager() override;

    // The pool of `id`: the existing one unchanged (the other arguments are
    // then ignored), or a new one under this object.
    ObjectPool* CreatePool(engine::TemplateRef tree, int minSize, int maxSize, bool autoRelease,
                           const std::string& id, float releaseDelay);
    // The pool of `id`, or null.
    ObjectPool* FindPool(const std::string& id) const;

    // A pooled copy of `tree`, from a pool of its own (10 at once, at most
    // 30, never released by time), placed at the pose (and moved under
    // `parent` keeping that pose); null for a null template.
    engine::GameObject* Spawn(const engine::TemplateRef& tree, engine::Vector3 position, engine::Quaternion rotation,
                              engine::Transform* parent = nullptr);
    // An object from the pool of `id`, or null when there is no such pool.
    engine::GameObject* SpawnById(const std::string& id);
    engine::GameObject* SpawnById(const std::string& id, engine::Vector3 position, engine::Quaternion rotation,
                                  engine::Transform* parent = nullptr);

    // Whether the object went back to its pool.
    bool Release(PoolableObject* object);
    bool Release(engine::GameObject* object);
    // Releases the object `delay` seconds of game time from now; a due time
    // already taken is pushed on by 0.05..0.5 s until it is free.
    void QueueRelease(PoolableObject& object, float delay);
    int QueuedReleaseCount() const { return static_cast<int>(m_ReleaseQueue.size()); }

    // The id of the pool that Spawn(tree, ...) uses for `tree`.
    static std::string TemplatePoolId(const engine::TemplateRef& tree);

protected:
    void Update() override;

private:
    struct QueuedRelease {
        engine::Handle<PoolableObject> object;
        std::uint64_t useNumber = 0;
    };

    bool IsCurrentUse(const QueuedRelease& entry) const;
    static void Place(engine::GameObject& object, engine::Vector3 position, engine::Quaternion rotation,
                      engine::Transform* parent);

    std::unordered_map<std::string, std::unique_ptr<ObjectPool>> m_Pools;
    std::map<float, QueuedRelease> m_ReleaseQueue;
};

}  // namespace Kestrel
