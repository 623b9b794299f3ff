// An animator controller: the asset an Animator runs. It declares typed
// parameters (float, integer, bool, trigger) and a graph of states, each
// playing a clip at a speed (times an optional float parameter), joined by
// transitions that fire when all their conditions hold and, if they have
// one, their exit time has been reached. Transitions from the any-state are
// tried first, from every state. The first state added is the default until
// SetDefaultState says otherwise.
//
// Exit times are normalised state times: 0.9 is 90% through the clip. In a
// looping state an exit time below 1 is reached once per loop, as the loop
// passes it; otherwise it holds from that time on.
//
// The references Add... return are for setting up and stay valid while the
// controller lives.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot test bools and triggers; Greater / Less test floats and ints;
// Equals / NotEquals test ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr int AnyState = -1;

    int from = AnyState;  // state index
    int to = -1;          // -1 when the target was unknown: never fires
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Seconds over which the two states' poses blend.
    float duration = 0.0f;
    // Any-state transitions only: whether one may restart the state it targets.
    bool canTransitionToSelf = false;

    AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0.0f) {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& WithExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& WithDuration(float seconds) {
        duration = seconds < 0.0f ? 0.0f : seconds;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    AnimationClipRef clip;  // a state without a clip lasts 1 s and poses nothing
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying speed; empty for none

    float Length() const { return clip ? clip->Length() : 1.0f; }
    bool IsLooping() const { return clip && clip->IsLooping(); }
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller");

    const std::string& Name() const { return m_Name; }

    // A name already declared is logged and kept as first declared.
    void AddFloat(std::string name, float defaultValue = 0.0f);
    void AddInt(std::string name, int defaultValue = 0);
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);
    const std::deque<AnimatorParameter>& Parameters() const { return m_Parameters; }
    int ParameterIndex(std::string_view name) const;

    AnimatorState& AddState(std::string name, AnimationClipRef clip = nullptr, float speed = 1.0f);
    const std::deque<AnimatorState>& States() const { return m_States; }
    int StateIndex(std::string_view name) const;
    int DefaultState() const { return m_DefaultState; }
    // Unknown names are logged and ignored.
    void SetDefaultState(std::string_view name);

    // Unknown states are logged; the transition is kept but never fires.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);
    const std::deque<AnimatorTransition>& Transitions() const { return m_Transitions; }

    // Every distinct clip the states play.
    std::vector<AnimationClipRef> Clips() const;

private:
    friend class AnimatorOverrideController;
    void AddParameter(AnimatorParameter parameter);

    std::string m_Name;
    std::deque<AnimatorParameter> m_Parameters;
    std::deque<AnimatorState> m_States;
    std::deque<AnimatorTransition> m_Transitions;
    int m_DefaultState = -1;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
