/*
 * Backs the parts of a scene object that reach beyond it. Creation, activation and component
 * registration are handed to the Runtime, which delivers the lifecycle calls that follow, and
 * layer changes raise one counter shared by all objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
std::uint64_t g_LayerSerial = 0;
}  // namespace

GameObject::GameObject(Runtime& runtime, std::string name, int sceneIndex)
    : m_Runtime(&runtime), m_Name(std::move(name)), m_SceneIndex(sceneIndex) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Runtime::Current().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& object : Runtime::Current().Objects()) {
        // An object marked for destruction still sits in the list until the end of the frame, so
        // it is skipped explicitly.
        if (object->m_ActiveInHierarchy && !object->m_DestroyPending && object->m_Name == name) return object.get();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& object : Runtime::Current().Objects()) {
        if (object->m_ActiveInHierarchy && !object->m_DestroyPending && object->m_Tag == tag) return object.get();
    }
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer {} of '{}' is outside 0..31; kept {}", layer, m_Name, m_Layer);
        return;
    }
    // Setting the same layer again must not raise the serial, or readers would refresh their
    // copies for nothing.
    if (m_Layer == layer) return;
    m_Layer = layer;
    ++g_LayerSerial;
}

std::uint64_t GameObject::LayerSerial() { return g_LayerSerial; }

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    m_Runtime->OnActiveChanged(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.m_GameObject = this;
    // Named now, while the object is whole, so typed lookups never see a half-built class.
    detail::ClassIndexOf(ref);
    m_Components.push_back(std::move(component));
    Component::ReceiversChanged();
    // Comes last: it may run Awake and OnEnable at once, and they need the owner set and the
    // component listed.
    m_Runtime->RegisterComponent(ref);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = m_Transform->Parent();
    // Reads the parent's cached flag, so parents must be refreshed before their children.
    m_ActiveInHierarchy = m_ActiveSelf && (parent == nullptr || parent->GetGameObject().m_ActiveInHierarchy);
}

}  // namespace engine
