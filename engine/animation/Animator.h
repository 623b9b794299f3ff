// The animator: runs an AnimatorController on its object. Each frame, after
// Update and before LateUpdate (AnimationSystem's OnAfterUpdate), it moves
// the current state on by the frame's time (game clock, or unscaled), calls
// the clip events passed, takes at most one transition, and writes the pose
// of every transform the controller's clips animate. Channels a clip leaves
// alone return to the pose they had when the animator first bound them, so
// offsets that LateUpdate adds to an animated pose never build up.
//
// Parameters are set by name; a name the controller does not declare (or of
// another type) is ignored with one warning per name. Triggers stay set
// until a transition that tests them fires (or ResetTrigger).
//
// Events: see AnimationEvent.h. In a looping state each event fires once per
// loop, the frame its time is passed; after Play() an event at time 0 fires
// too. While a transition blends, only the new state's events fire.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;        // empty without a controller
    float normalizedTime = 0.0f;  // grows past 1 as a state keeps playing
    float length = 0.0f;
    bool loop = false;
};

class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(AnimatorControllerRef controller);

    const AnimatorControllerRef& Controller() const { return m_Controller; }
    // Installs a controller: parameters take its defaults and the default state starts.
    void SetController(AnimatorControllerRef controller);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Jumps to a state at a normalised time, dropping any blend.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    // Blends into a state over `seconds`.
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0.0f);
    AnimatorStateInfo CurrentState() const;
    bool IsInState(std::string_view name) const;
    bool IsInTransition() const { return m_Blending; }

    // Multiplies every state's speed.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_UpdateMode = mode; }

    // Finds the animated transforms again (after the hierarchy changed).
    void Rebind();
    // One step of `deltaTime` seconds (AnimationSystem calls this each frame).
    void Tick(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        int state = -1;
        float normalizedTime = 0.0f;
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    struct Binding {
        std::string path;
        Handle<Transform> transform;
        Vector3 restPosition;
        Vector3 restEuler;
        Vector3 restScale;
        bool animatesPosition = false;
        bool animatesRotation = false;
        bool animatesScale = false;
    };

    const AnimatorState* StateAt(int index) const;
    Value* Find(std::string_view name, AnimatorParameterType type, const char* action);
    const Value* Find(std::string_view name, AnimatorParameterType type, const char* action) const;
    void Warn(std::string_view name, const char* what) const;
    void ResetParameters();
    void Enter(int state, float normalizedTime, float blendSeconds);
    float StateSpeed(const AnimatorState& state) const;
    void FireEvents(const AnimatorState& state, float from, float to, bool inclusiveStart);
    void Dispatch(const AnimationEvent& event);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitTimeReached(const AnimatorTransition& transition, float from, float to) const;
    void TakeTransitions(float from, float to);
    void Bind();
    Pose Sample(const Binding& binding, const Playback& playback) const;
    void ApplyPose();

    AnimatorControllerRef m_Controller;
    std::vector<Value> m_Values;
    Playback m_Current;
    Playback m_Previous;  // the state being blended out of
    bool m_Blending = false;
    float m_BlendElapsed = 0.0f;
    float m_BlendDuration = 0.0f;
    bool m_EventsFromStart = true;  // the next step includes the entry time
    int m_Entries = 0;  // counts Play/transitions, to notice one made by an event
    float m_Speed = 1.0f;
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
    std::vector<Binding> m_Bindings;
    bool m_Bound = false;
    mutable std::unordered_set<std::string> m_Warned;
};

}  // namespace engine
