/*
 * Keeps each object's place in the tree as local position, rotation and scale, and derives world
 * values from the parent chain on demand. World setters convert their input to local values and
 * end in PoseChanged, which raises the serial, marks the subtree stale and calls the listener.
 * Getters cache each world value under its own bit and clear stale marks up the chain. Marking
 * stops at a node that is already stale, so no node holding a cached value may be stale or sit
 * below a stale ancestor.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Component-wise division that leaves an axis alone when its scale is zero,
// so a flattened object does not turn every inverse into infinities.
Vector3 DivideScale(Vector3 v, Vector3 scale) {
    return {scale.x != 0.0f ? v.x / scale.x : v.x, scale.y != 0.0f ? v.y / scale.y : v.y,
            scale.z != 0.0f ? v.z / scale.z : v.z};
}

// Scales, then rotates, then translates: with local position 10, scale 2 and no rotation, 3 on an
// axis becomes 16.
Vector3 LocalToParent(const Transform& t, Vector3 p) {
    return t.LocalPosition() + t.LocalRotation() * Vector3::Scale(t.LocalScale(), p);
}

// Undoes LocalToParent in reverse order: (16 - 10) / 2 gives 3 back.
Vector3 ParentToLocal(const Transform& t, Vector3 p) {
    return DivideScale(Quaternion::Inverse(t.LocalRotation()) * (p - t.LocalPosition()), t.LocalScale());
}

std::uint64_t g_PoseSerial = 0;

}  // namespace

// A fresh serial, so a reader keyed on an address never mistakes a new
// transform for the one that lived there before.
Transform::Transform() : m_PoseSerial(++g_PoseSerial) {}

void Transform::PoseChanged() {
    const std::uint64_t serial = ++g_PoseSerial;
    // Set here too, because MarkSubtreeStale returns early on a node already stale and this change
    // would get no new serial.
    m_PoseSerial = serial;
    MarkSubtreeStale(serial);
    // Only the transform whose own local pose changed calls its listener; descendants just get the
    // serial.
    if (m_PoseListener) m_PoseListener->OnLocalPoseChanged();
}

void Transform::MarkSubtreeStale(std::uint64_t serial) {
    // A stale node's subtree is stale already, and its serial was raised when
    // it became so, after anyone last read its pose.
    if (m_Stale) return;
    m_Stale = true;
    m_Cached = 0;
    m_PoseSerial = serial;
    for (Transform* child : m_Children) child->MarkSubtreeStale(serial);
}

// Can stop at the first ancestor that is not stale, since none above it is. Siblings keep their
// marks, their caches being still empty.
void Transform::ClearStaleUpwards() const {
    for (const Transform* t = this; t != nullptr && t->m_Stale; t = t->m_Parent) t->m_Stale = false;
}

Vector3 Transform::Position() const {
    if (!(m_Cached & kPosition)) {
        // TransformPoint works from local values and clears no marks. If a parent stayed stale
        // here, its next move would stop early in MarkSubtreeStale and leave this cached position
        // out of date.
        ClearStaleUpwards();
        m_WorldPosition = m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
        m_Cached |= kPosition;
    }
    return m_WorldPosition;
}

void Transform::SetPosition(Vector3 p) {
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(p) : p;
    PoseChanged();
}

Quaternion Transform::Rotation() const {
    if (!(m_Cached & kRotation)) {
        ClearStaleUpwards();
        m_WorldRotation = m_Parent ? (m_Parent->Rotation() * m_LocalRotation).Normalized() : m_LocalRotation;
        m_Cached |= kRotation;
    }
    return m_WorldRotation;
}

void Transform::SetRotation(Quaternion r) {
    r = r.Normalized();
    // Solves parent * local = world for local, so the inverse goes on the left.
    m_LocalRotation = m_Parent ? (Quaternion::Inverse(m_Parent->Rotation()) * r).Normalized() : r;
    PoseChanged();
}

Vector3 Transform::LossyScale() const {
    if (!(m_Cached & kScale)) {
        ClearStaleUpwards();
        // Multiplies axis by axis and ignores rotation, so below a rotated, unevenly scaled parent
        // this only approximates what the matrix does.
        m_WorldScale = m_Parent ? Vector3::Scale(m_Parent->LossyScale(), m_LocalScale) : m_LocalScale;
        m_Cached |= kScale;
    }
    return m_WorldScale;
}

// Calls PoseChanged twice, so a listener sees the new position with the old rotation in between.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
    SetPosition(p);
    SetRotation(r);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    if (!(m_Cached & kMatrix)) {
        ClearStaleUpwards();
        Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
        m_LocalToWorld = m_Parent ? m_Parent->LocalToWorldMatrix() * local : local;
        m_Cached |= kMatrix;
    }
    return m_LocalToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Vector3 p = LocalToParent(*this, localPoint);
    return m_Parent ? m_Parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    Vector3 p = m_Parent ? m_Parent->InverseTransformPoint(worldPoint) : worldPoint;
    return ParentToLocal(*this, p);
}

Vector3 Transform::TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
}

// Applies rotation and scale but no position; TransformDirection applies rotation alone and keeps
// the length.
Vector3 Transform::TransformVector(Vector3 localVector) const {
    Vector3 v = m_LocalRotation * Vector3::Scale(m_LocalScale, localVector);
    return m_Parent ? m_Parent->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    Vector3 v = m_Parent ? m_Parent->InverseTransformVector(worldVector) : worldVector;
    return DivideScale(Quaternion::Inverse(m_LocalRotation) * v, m_LocalScale);
}

// A local delta is turned but not scaled, so its length is in world units either way.
void Transform::Translate(Vector3 delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (worldSpace) {
        SetRotation(q * Rotation());
    } else {
        SetLocalRotation(m_LocalRotation * q);
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the pivot: pivot x = 1, position x = 3 and 180 degrees about y give
    // offset -2 and position x = -1.
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 forward = worldPoint - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return *t;
}

// Keeps the local values, which now count as world values; a caller that wants the old world pose
// must read it first.
void Transform::DetachFromParent() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
    PoseChanged();
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == m_Parent) return;
    // IsChildOf also accepts the transform itself, so this refuses self-parenting too. A cycle
    // would make the walks up the parents endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot parent '{}' under its own descendant '{}'", Name(), parent->Name());
        return;
    }
    // Read while the old parent is still linked.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    Runtime& runtime = GetGameObject().GetRuntime();
    // Told at the old place and again at the new one.
    runtime.NotifyHierarchyChanged(GetGameObject());
    DetachFromParent();
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    PoseChanged();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 under a parent of scale 2 becomes local 3.
        m_LocalScale = m_Parent ? DivideScale(scale, m_Parent->LossyScale()) : scale;
        PoseChanged();
    }
    runtime.OnActiveChanged(GetGameObject());
    runtime.NotifyHierarchyChanged(GetGameObject());
}

Transform* Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_Children[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!m_Parent) return 0;
    auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the index is the final place: in A, B, C, moving A to 2 or
    // beyond gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    GetGameObject().GetRuntime().NotifyHierarchyChanged(GetGameObject());
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : m_Children) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

// Searches a child's whole subtree before the next sibling, so a deep match under the first child
// wins over a direct second child.
Transform* Transform::FindDepthFirst(std::string_view name) const {
    for (Transform* child : m_Children) {
        if (child->Name() == name) return child;
        if (Transform* found = child->FindDepthFirst(name)) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

}  // namespace engine
