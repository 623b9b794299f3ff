// Position, rotation and scale of a GameObject, relative to its parent, and
// the ordered list of children. World values are derived from the parent
// chain on demand and kept until this transform or one above it changes:
// a change marks the subtree below, stopping where a node is marked already
// (nothing under a marked node can be cached, since caching a node caches
// the chain above it first). Cached values are computed exactly as uncached
// ones were, so they are the same to the last bit.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Told when a transform's local pose is set (an interface element is turned
// and scaled by its Transform). One listener per transform, and only a
// component of the same object may be it, so it never outlives the transform
// unnoticed: it takes itself off when it is destroyed.
class IPoseListener {
public:
    virtual void OnLocalPoseChanged() = 0;

protected:
    ~IPoseListener() = default;
};

class Transform final : public Component {
public:
    Transform();

    // Local pose.
    Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p) {
        m_LocalPosition = p;
        PoseChanged();
    }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion r) {
        m_LocalRotation = r.Normalized();
        PoseChanged();
    }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) {
        m_LocalScale = s;
        PoseChanged();
    }
    Vector3 LocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) {
        m_LocalRotation = Quaternion::Euler(degrees);
        PoseChanged();
    }

    // World pose.
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion r);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the chain (ignores skew).
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion r);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    // Rotation and scale.
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) { LookAt(target.Position(), worldUp); }

    // Hierarchy. The parent is a borrowed pointer valid while both live: a
    // destroyed parent takes its children with it.
    Transform* Parent() const { return m_Parent; }
    Transform& Root();
    // keepWorldPose: the object keeps its world pose; otherwise its local pose is kept.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Transform* Child(int index) const;
    const std::vector<Transform*>& Children() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Direct child by name (inactive included).
    Transform* Find(std::string_view name) const;
    // Each child, then its subtree, in hierarchy order (inactive included).
    Transform* FindDepthFirst(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself as well

    // Rises whenever this transform's world pose or scale may have changed
    // (its own change or one above it). A reader that keeps a copy of the pose
    // notes the serial when it reads the pose and compares it later; reading
    // the pose is what makes the comparison exact.
    std::uint64_t PoseSerial() const { return m_PoseSerial; }

    // Replaces the listener; nullptr removes it.
    void SetPoseListener(IPoseListener* listener) { m_PoseListener = listener; }
    IPoseListener* PoseListener() const { return m_PoseListener; }

private:
    friend class GameObject;
    friend class Runtime;
    void DetachFromParent();
    // Marks the cached world values of this subtree stale.
    void PoseChanged();
    void MarkSubtreeStale(std::uint64_t serial);
    // Called before caching a value: the chain above must pass marks on again.
    void ClearStaleUpwards() const;

    enum CachedBit : std::uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kMatrix = 8 };

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;

    mutable Vector3 m_WorldPosition;
    mutable Quaternion m_WorldRotation;
    mutable Vector3 m_WorldScale;
    mutable Matrix4x4 m_LocalToWorld;
    mutable std::uint8_t m_Cached = 0;
    // True when neither this node nor any below it holds a cached value.
    mutable bool m_Stale = true;
    std::uint64_t m_PoseSerial = 0;
    IPoseListener* m_PoseListener = nullptr;
};

}  // namespace engine
