// Clip events: a clip names an operation at a normalised time (a zombie's
// attack clip names "Hit" at the blow), and the animator calls it on the
// components of its own object that implement AnimationEventReceiver.
// Every receiver on the object hears every event; each answers whether it
// knows the name. An event no receiver knows is logged once per animator.
#pragma once

#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0.0f;  // normalised: 0 at the clip's start, 1 at its end
    std::string function;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

class AnimationEventReceiver {
public:
    // True when the receiver knows `event.function` and acted on it.
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace engine
