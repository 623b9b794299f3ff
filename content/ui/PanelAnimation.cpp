/*
 * Builds two animator controllers that show and hide interface pieces by scaling them, and fades a
 * canvas group along with the scale. Both controllers share the Hide, Show and Shown states and
 * add short pulses that leave from Shown and return to it. The panel is driven by triggers, the
 * prompt by a bool that holds its visibility. ScaleFade knows nothing of the states: it reads the
 * local scale and turns it into alpha, so the fade follows whatever the clips do.
 */
#include "content/ui/PanelAnimation.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/math/AnimationCurve.h"
#include "ui/AnimatorParameters.h"

namespace Kestrel::Content {
namespace {

namespace Parameters = UserInterface::AnimatorParameters;
using engine::AnimatorConditionMode;
using engine::TransformChannel;

// One curve drives both X and Y, which keeps the proportions and lets ScaleFade read X alone.
engine::AnimationClipRef ScaleClip(const char* name, engine::AnimationCurve curve, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length);
    clip->SetCurve("", TransformChannel::ScaleX, curve);
    clip->SetCurve("", TransformChannel::ScaleY, curve);
    return clip;
}

// The states both kinds share: Hide (scale 0 at its end), Show (into view),
// Shown (resting at scale 1).
void AddStates(engine::AnimatorController& controller) {
    controller.AddState(Parameters::Hide,
                        ScaleClip("Hide", engine::AnimationCurve::EaseInOut(0.0f, 1.0f, PanelHideSeconds, 0.0f),
                                  PanelHideSeconds))
        .speedParameter = Parameters::HideSpeed;
    // Grows past full size to 1.06 at 70 percent of the time, then settles at 1, the scale Shown
    // holds.
    controller.AddState(Parameters::Show,
                        ScaleClip("Show",
                                  {{0.0f, 0.0f}, {PanelShowSeconds * 0.7f, 1.06f}, {PanelShowSeconds, 1.0f}},
                                  PanelShowSeconds))
        .speedParameter = Parameters::ShowSpeed;
    controller.AddState("Shown", ScaleClip("Shown", engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), 1.0f))
        .speedParameter = Parameters::DefaultSpeed;
    // A new controller begins in Hide, so the piece ends up at scale 0 until it is told to show.
    controller.SetDefaultState(Parameters::Hide);
    controller.AddTransition(Parameters::Show, "Shown").WithExitTime(1.0f);
}

// Starts and ends at scale 1, so moving from Shown into the pulse and back makes no jump; the peak
// comes at 40 percent of the length.
engine::AnimationClipRef PulseClip(const char* name, float peak) {
    return ScaleClip(name, {{0.0f, 1.0f}, {PanelPulseSeconds * 0.4f, peak}, {PanelPulseSeconds, 1.0f}},
                     PanelPulseSeconds);
}

// Needs the Shown state from AddStates. A null speed leaves the state's speed parameter as
// AddState made it.
void AddPulse(engine::AnimatorController& controller, const char* state, const char* trigger, float peak,
              const char* speed) {
    engine::AnimatorState& pulse = controller.AddState(state, PulseClip(state, peak));
    if (speed != nullptr) pulse.speedParameter = speed;
    controller.AddTransition("Shown", state).When(trigger, AnimatorConditionMode::If);
    controller.AddTransition(state, "Shown").WithExitTime(1.0f);
}

void AddSpeeds(engine::AnimatorController& controller) {
    for (const char* speed :
         {Parameters::DefaultSpeed, Parameters::ShowSpeed, Parameters::HideSpeed, Parameters::RefreshSpeed}) {
        // The states name these floats as their speed parameters; starting at 1 keeps the clips at
        // their written length until a caller changes them.
        controller.AddFloat(speed, 1.0f);
    }
}

}  // namespace

engine::AnimatorControllerRef PanelAnimatorController() {
    auto controller = std::make_shared<engine::AnimatorController>("Panel");
    controller->AddTrigger(Parameters::Show);
    controller->AddTrigger(Parameters::Hide);
    controller->AddTrigger(Parameters::Refresh);
    AddSpeeds(*controller);
    AddStates(*controller);
    AddPulse(*controller, Parameters::Refresh, Parameters::Refresh, 1.08f, Parameters::RefreshSpeed);
    controller->AddTransition(Parameters::Hide, Parameters::Show).When(Parameters::Show, AnimatorConditionMode::If);
    // Hiding is possible from each visible state, so it can interrupt a show or a pulse halfway.
    for (const char* from : {Parameters::Show, "Shown", Parameters::Refresh}) {
        controller->AddTransition(from, Parameters::Hide).When(Parameters::Hide, AnimatorConditionMode::If);
    }
    return controller;
}

// Unlike the panel's triggers, Show is a bool here: setting it leaves Hide, and clearing it
// returns there from any of the other four states. Shot and FireMode pulse only when Shown can
// take their trigger.
engine::AnimatorControllerRef PromptAnimatorController() {
    auto controller = std::make_shared<engine::AnimatorController>("Prompt");
    controller->AddBool(Parameters::Show, false);
    controller->AddTrigger(Parameters::Shot);
    controller->AddTrigger(Parameters::FireMode);
    AddSpeeds(*controller);
    AddStates(*controller);
    AddPulse(*controller, Parameters::Shot, Parameters::Shot, 1.04f, nullptr);
    AddPulse(*controller, Parameters::FireMode, Parameters::FireMode, 1.1f, nullptr);
    controller->AddTransition(Parameters::Hide, Parameters::Show).When(Parameters::Show, AnimatorConditionMode::If);
    for (const char* from : {Parameters::Show, "Shown", Parameters::Shot, Parameters::FireMode}) {
        controller->AddTransition(from, Parameters::Hide).When(Parameters::Show, AnimatorConditionMode::IfNot);
    }
    return controller;
}

ScaleFade::ScaleFade(engine::CanvasGroup& group) : m_Group(&group) {}

void ScaleFade::LateUpdate() {
    // The clamp keeps alpha at 1 while the scale overshoots, such as 1.06 in Show or 1.1 in a
    // pulse. Nothing happens once the group can no longer be reached.
    if (engine::CanvasGroup* group = m_Group.Get()) group->SetAlpha(engine::Mathf::Clamp01(GetTransform().LocalScale().x));
}

}  // namespace Kestrel::Content
