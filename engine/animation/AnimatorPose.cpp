// The animator's pose: each animated path bound to its transform with the
// rest pose it had, and the pose of a playback sampled from its clip's
// curves (the current one blended over the previous one while a cross-fade
// runs).
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// These range tests rely on the order of the enum: position channels first, then rotation, with
// whatever follows treated as scale. Sample makes the same assumption with plain arithmetic, so
// the two must change together.
bool IsPosition(TransformChannel c) { return c <= TransformChannel::PositionZ; }
bool IsRotation(TransformChannel c) { return c >= TransformChannel::RotationX && c <= TransformChannel::RotationZ; }

float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

}  // namespace

// Resolves the paths again at once, even if already bound; ApplyPose binds only while m_Bound is
// false.
void Animator::Rebind() { Bind(); }

// Gathers one binding per distinct path over all the controller's clips, then finds the transform
// for each and records its rest pose. The new list is built beside m_Bindings, because the old one
// is still needed to look up earlier rest poses.
void Animator::Bind() {
    std::vector<Binding> bindings;
    if (m_Controller) {
        for (const AnimationClipRef& clip : m_Controller->Clips()) {
            for (const TransformCurve& curve : clip->Curves()) {
                auto found = std::find_if(bindings.begin(), bindings.end(), [&](const Binding& b) { return b.path == curve.path; });
                if (found == bindings.end()) {
                    Binding binding;
                    binding.path = curve.path;
                    bindings.push_back(std::move(binding));
                    // push_back may have moved the storage, so the iterator must be taken again.
                    found = bindings.end() - 1;
                }
                if (IsPosition(curve.channel)) {
                    found->animatesPosition = true;
                } else if (IsRotation(curve.channel)) {
                    found->animatesRotation = true;
                } else {
                    found->animatesScale = true;
                }
            }
        }
    }
    for (Binding& binding : bindings) {
        // An empty path means the animator's own transform.
        Transform* target = binding.path.empty() ? &GetTransform() : GetTransform().FindDepthFirst(binding.path);
        if (target == nullptr) {
            Warn(binding.path, "no transform for animated path");
            continue;
        }
        binding.transform = target;
        // A transform bound before keeps its first rest pose, not the animated one.
        auto earlier = std::find_if(m_Bindings.begin(), m_Bindings.end(), [&](const Binding& b) { return b.transform == target; });
        if (earlier != m_Bindings.end()) {
            binding.restPosition = earlier->restPosition;
            binding.restEuler = earlier->restEuler;
            binding.restScale = earlier->restScale;
        } else {
            binding.restPosition = target->LocalPosition();
            binding.restEuler = target->LocalEulerAngles();
            binding.restScale = target->LocalScale();
        }
    }
    // Unresolved paths are dropped only after the loop, since erasing inside it would upset the
    // iteration. They are searched for again on the next Bind.
    std::erase_if(bindings, [](const Binding& b) { return !b.transform; });
    m_Bindings = std::move(bindings);
    m_Bound = true;
}

// Starts from the rest pose and overwrites just the axes the state's clip has curves for. A state
// without a clip, or a clip that does not touch this path, therefore gives the rest pose and not
// leftovers from another state.
Animator::Pose Animator::Sample(const Binding& binding, const Playback& playback) const {
    Vector3 position = binding.restPosition;
    Vector3 euler = binding.restEuler;
    Vector3 scale = binding.restScale;
    const AnimatorState* state = StateAt(playback.state);
    if (state && state->clip) {
        // For a 2 second clip, a normalized time of 2.25 samples 0.5 s when looping (the fraction
        // 0.25) and the end, 2 s, when not.
        const float normalized = state->IsLooping() ? Mathf::Repeat(playback.normalizedTime, 1.0f)
                                                    : Mathf::Clamp01(playback.normalizedTime);
        const float seconds = normalized * state->clip->Length();
        for (const TransformCurve& curve : state->clip->Curves()) {
            if (curve.path != binding.path) continue;
            const int channel = static_cast<int>(curve.channel);
            // Channels come in threes: channel 4 falls in the rotation group, and 4 % 3 = 1
            // selects its y axis.
            Vector3& target = channel < 3 ? position : (channel < 6 ? euler : scale);
            Axis(target, channel % 3) = curve.curve.Evaluate(seconds);
        }
    }
    return {position, Quaternion::Euler(euler), scale};
}

// Writes the sampled pose to each bound transform that still exists, binding first if needed.
void Animator::ApplyPose() {
    if (!m_Bound) Bind();
    // The share of the current state: 0.1 s into a 0.4 s fade gives 0.25, so the previous pose
    // still counts for 0.75. A zero duration gives 1 and avoids the division.
    const float weight = m_Blending && m_BlendDuration > 0.0f ? Mathf::Clamp01(m_BlendElapsed / m_BlendDuration) : 1.0f;
    for (const Binding& binding : m_Bindings) {
        Transform* target = binding.transform.Get();
        if (target == nullptr) continue;
        Pose pose = Sample(binding, m_Current);
        if (m_Blending) {
            const Pose old = Sample(binding, m_Previous);
            pose.position = Vector3::Lerp(old.position, pose.position, weight);
            pose.rotation = Quaternion::Slerp(old.rotation, pose.rotation, weight);
            pose.scale = Vector3::Lerp(old.scale, pose.scale, weight);
        }
        // Channel groups that no clip animates are left alone, so game code can still drive them,
        // for instance moving an object whose clips only rotate it.
        if (binding.animatesPosition) target->SetLocalPosition(pose.position);
        if (binding.animatesRotation) target->SetLocalRotation(pose.rotation);
        if (binding.animatesScale) target->SetLocalScale(pose.scale);
    }
}

}  // namespace engine
