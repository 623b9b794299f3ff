#include "core/pooling/ObjectPool.h"

#include <algorithm>
#include <cmath>

#include "core/pooling/PoolableObject.h"
#include "core/pooling/PoolingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {
// A member counts as gone once it is on its way out (destroying an object
// marks its whole subtree at once): destruction waits for the end of the
// frame, but the object must not be handed out again in the meantime.
bool IsVanished(const engine::Handle<PoolableObject>& member) {
    const PoolableObject* object = member.Get();
    return object == nullptr || object->GetGameObject().IsDestroyPending();
}
}  // namespace

ObjectPool::ObjectPool(std::string id, engine::TemplateRef tree, int minSize, int maxSize, bool autoRelease,
                       float releaseDelay, engine::Transform* parent, PoolingManager* manager)
    : m_Parent(parent), m_Manager(manager), m_Id(std::move(id)) {
    if (!tree) {
        engine::Log::Error("ObjectPool '{}': no template, the pool stays empty", m_Id);
        return;
    }
    m_Template = std::move(tree);
    m_MinSize = std::max(minSize, 0);
    m_MaxSize = std::max(maxSize, m_MinSize);
    m_Available.reserve(static_cast<std::size_t>(m_MaxSize));
    m_InUse.reserve(static_cast<std::size_t>(m_MaxSize));
    for (int i = 0; i < m_MinSize; ++i) {
        if (PoolableObject* made = CreateObject()) m_Available.emplace_back(made);
    }
    m_Count = static_cast<int>(m_Available.size());
    m_AutoRelease = autoRelease;
    m_ReleaseDelay = releaseDelay;
    m_Initialized = true;
}

PoolableObject* ObjectPool::CreateObject() {
    engine::Runtime& runtime = engine::Runtime::Current();
    engine::GameObject* object = nullptr;
    {
        // Deactivated before the batch closes, so a copy gets its Awake only
        // when it is first handed out, as a copy of an inactive template would.
        engine::Runtime::Batch batch(runtime);
        const engine::Vector3 position = m_Parent ? m_Parent->Position() : engine::Vector3::Zero();
        const engine::Quaternion rotation = m_Parent ? m_Parent->Rotation() : engine::Quaternion::Identity();
        object = &engine::Instantiate(*m_Template, position, rotation, m_Parent);
        object->SetActive(false);
    }
    auto* poolable = object->GetComponent<PoolableObject>();
    if (poolable == nullptr) poolable = &object->AddComponent<PoolableObject>();
    poolable->Init(m_Id);
    return poolable;
}

engine::GameObject* ObjectPool::Spawn() {
    if (!m_Initialized) {
        engine::Log::Error("ObjectPool '{}': cannot spawn from an uninitialised pool", m_Id);
        return nullptr;
    }
    DropVanished();
    bool reused = false;
    PoolableObject* object = TakeAvailable();
    if (object == nullptr && m_Count < m_MaxSize) {
        object = CreateObject();
        ++m_Count;
    }
    if (object == nullptr) {
        object = TakeForReuse();
        reused = true;
    }
    if (object == nullptr) {
        engine::Log::Warning("ObjectPool '{}': nothing to hand out (maximum size {})", m_Id, m_MaxSize);
        return nullptr;
    }
    if (!reused) m_InUse.emplace_back(object);

    m_LastSpawnTime = engine::Time::Now();
    object->BeginUse();
    object->GetGameObject().SetActive(true);
    object->OnUseEvent.Invoke();
    if (!std::isinf(m_ReleaseDelay) && m_Manager != nullptr) m_Manager->QueueRelease(*object, m_ReleaseDelay);
    return &object->GetGameObject();
}

PoolableObject* ObjectPool::TakeAvailable() {
    if (m_Available.empty()) return nullptr;
    PoolableObject* object = m_Available.back().Get();
    m_Available.pop_back();
    return object;
}

PoolableObject* ObjectPool::TakeForReuse() {
    if (m_InUse.empty()) return nullptr;
    // The first in use is the longest running; it trades places with the
    // last so that it now counts as the newest.
    PoolableObject* object = m_InUse.front().Get();
    std::swap(m_InUse.front(), m_InUse.back());
    return object;
}

bool ObjectPool::Release(PoolableObject* object) {
    if (!m_Initialized) {
        engine::Log::Error("ObjectPool '{}': cannot release into an uninitialised pool", m_Id);
        return false;
    }
    if (object == nullptr) {
        engine::Log::Error("ObjectPool '{}': cannot release none", m_Id);
        return false;
    }
    // A member on its way out is forgotten, and so refused below.
    DropVanished();
    if (object->PoolId() != m_Id) {
        engine::Log::Error("ObjectPool '{}': '{}' belongs to pool '{}'", m_Id, object->Name(), object->PoolId());
        return false;
    }
    const auto found = std::find_if(m_InUse.begin(), m_InUse.end(),
                                    [object](const engine::Handle<PoolableObject>& h) { return h == object; });
    if (found == m_InUse.end()) {
        engine::Log::Error("ObjectPool '{}': '{}' is not in use", m_Id, object->Name());
        return false;
    }
    m_InUse.erase(found);
    m_Available.emplace_back(object);
    object->OnReleasedEvent.Invoke();
    object->GetTransform().SetParent(m_Parent, true);
    object->GetGameObject().SetActive(false);
    return true;
}

bool ObjectPool::IsInUse(const PoolableObject& object) const {
    return std::any_of(m_InUse.begin(), m_InUse.end(),
                       [&object](const engine::Handle<PoolableObject>& h) { return h == &object; });
}

void ObjectPool::DropVanished() {
    const auto before = m_Available.size() + m_InUse.size();
    std::erase_if(m_Available, IsVanished);
    std::erase_if(m_InUse, IsVanished);
    // Room is made for replacements up to the maximum.
    m_Count -= static_cast<int>(before - (m_Available.size() + m_InUse.size()));
}

}  // namespace Kestrel
