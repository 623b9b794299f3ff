// One pool: deactivated copies of a template, kept under the pooling
// manager's object and handed out again. It makes its minimum size at once,
// grows one object per spawn up to its maximum, and once full hands out the
// oldest object still in use. Members destroyed elsewhere (an effect that
// died with the object it was parented under) are dropped and never handed
// out; the pool may make replacements for them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kestrel {

class PoolableObject;
class PoolingManager;

class ObjectPool {
public:
    // A null template leaves the pool uninitialised (logged); releaseDelay is
    // seconds after a spawn at which the object goes back by itself, positive
    // infinity for never.
    ObjectPool(std::string id, engine::TemplateRef tree, int minSize, int maxSize, bool autoRelease,
               float releaseDelay, engine::Transform* parent, PoolingManager* manager);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // An object, active, or null (uninitialised pool, or nothing to reuse).
    // It keeps the position it had; the manager's spawns place it.
    engine::GameObject* Spawn();
    // Refuses (logged) an uninitialised pool, none, an object of another
    // pool, and an object that is not in use.
    bool Release(PoolableObject* object);

    const std::string& Id() const { return m_Id; }
    bool IsInitialized() const { return m_Initialized; }
    int MinSize() const { return m_MinSize; }
    int MaxSize() const { return m_MaxSize; }
    // Objects made and still alive.
    int Count() const { return m_Count; }
    int AvailableCount() const { return static_cast<int>(m_Available.size()); }
    int InUseCount() const { return static_cast<int>(m_InUse.size()); }
    bool IsInUse(const PoolableObject& object) const;
    float LastSpawnTime() const { return m_LastSpawnTime; }
    bool AutoRelease() const { return m_AutoRelease; }
    float ReleaseDelay() const { return m_ReleaseDelay; }
    const engine::TemplateRef& Template() const { return m_Template; }

private:
    PoolableObject* CreateObject();
    PoolableObject* TakeAvailable();
    PoolableObject* TakeForReuse();
    // Forgets members that were destroyed elsewhere.
    void DropVanished();

    engine::TemplateRef m_Template;
    engine::Transform* m_Parent = nullptr;
    PoolingManager* m_Manager = nullptr;
    std::string m_Id;
    std::vector<engine::Handle<PoolableObject>> m_Available;
    std::vector<engine::Handle<PoolableObject>> m_InUse;
    int m_MinSize = 0;
    int m_MaxSize = 0;
    int m_Count = 0;
    bool m_Initialized = false;
    float m_LastSpawnTime = 0.0f;
    bool m_AutoRelease = false;
    float m_ReleaseDelay = 0.0f;
};

}  // namespace Kestrel
