// A named node of the scene: a Transform, a list of components, a tag, a
// layer and an active flag. Created and owned by the Runtime.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Runtime;

class GameObject final : public Object {
public:
    // A new object in the active scene of the current runtime, under `parent`
    // if given (keeping a local pose of identity).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // First active object with that name / tag in the loaded scenes, or nullptr.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    // Layers are 0..31; other values are refused with a log line.
    void SetLayer(int layer);
    // Rises whenever any object's layer changes, so a reader that keeps
    // copies of layers need not compare them while it holds.
    static std::uint64_t LayerSerial();

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return *m_Transform; }
    const Transform& GetTransform() const { return *m_Transform; }
    // Build index of the scene the object belongs to; -1 for objects kept across loads.
    int SceneIndex() const { return m_SceneIndex; }
    bool IsDestroyPending() const { return m_DestroyPending; }
    Runtime& GetRuntime() const { return *m_Runtime; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }

    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    // Calls `visit` with each component that is a T, in order, without making
    // a list (for per-frame walks). Components added by `visit` are visited too.
    template <typename T, typename Visit> void ForEachComponent(Visit&& visit) const;
    // Depth-first in hierarchy order, starting with this object.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each ancestor in turn.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Runtime;
    friend class Transform;
    GameObject(Runtime& runtime, std::string name, int sceneIndex);
    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    template <typename Visit> void VisitDepthFirst(bool includeInactive, Visit&& visit) const;

    Runtime* m_Runtime;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    int m_SceneIndex;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_DestroyPending = false;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
};

// Visits this object and its descendants depth-first in hierarchy order; the
// visitor returns false to stop. Inactive subtrees are skipped unless asked for.
template <typename Visit>
void GameObject::VisitDepthFirst(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    struct Walker {
        static bool Walk(const GameObject& object, bool includeInactive, Visit& v) {
            if (!includeInactive && !object.m_ActiveInHierarchy) return true;
            if (!v(object)) return false;
            for (Transform* child : object.m_Transform->Children()) {
                if (!Walk(child->GetGameObject(), includeInactive, v)) return false;
            }
            return true;
        }
    };
    Walker::Walk(*this, includeInactive, visit);
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_Components) {
        if (c->m_DestroyPending) continue;
        if (auto* t = detail::CastComponent<T>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : m_Components) {
        if (c->m_DestroyPending) continue;
        if (auto* t = detail::CastComponent<T>(c.get())) found.push_back(t);
    }
    return found;
}

template <typename T, typename Visit>
void GameObject::ForEachComponent(Visit&& visit) const {
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (c->m_DestroyPending) continue;
        if (auto* t = detail::CastComponent<T>(c)) visit(*t);
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](const GameObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitDepthFirst(includeInactive, [&](const GameObject& o) {
        for (T* t : o.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = m_Transform; t != nullptr; t = t->Parent()) {
        const GameObject& o = t->GetGameObject();
        if (!includeInactive && !o.ActiveInHierarchy()) continue;
        if (T* found = o.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T> T* Component::GetComponent() const { return m_GameObject->GetComponent<T>(); }
template <typename T> std::vector<T*> Component::GetComponents() const { return m_GameObject->GetComponents<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentsInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return m_GameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
