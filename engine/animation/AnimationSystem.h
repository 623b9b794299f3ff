// The animation step of a runtime: every enabled Animator registers here, and
// once a frame, in OnAfterUpdate (after Update and the frame's routines,
// before LateUpdate), each one steps on its clock and poses its transforms.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeModule.h"

namespace engine {

class Runtime;
class Animator;

class AnimationSystem final : public RuntimeModule {
public:
    explicit AnimationSystem(Runtime& runtime) : m_Runtime(runtime) {}

    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::vector<Animator*> Animators() const;

    void OnAfterUpdate() override;

private:
    Runtime& m_Runtime;
    std::vector<Handle<Animator>> m_Animators;
};

}  // namespace engine
