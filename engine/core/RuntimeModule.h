// A facility that plugs into the main loop (input, physics, animation, audio,
// drawing, tweens ...). The kernel knows modules only through these hooks, so
// it never depends on a facility.
#pragma once

namespace engine {

class GameObject;

class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;

    // Before the clocks advance: read devices, feed scripted input.
    virtual void OnFrameStart() {}
    // After the components' FixedUpdate of one fixed step: simulate, deliver contacts.
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    // After Update and the frame's routines, before LateUpdate: animation, tweens.
    virtual void OnAfterUpdate() {}
    // After LateUpdate: draw and mix.
    virtual void OnDraw() {}
    // After pending destruction: release what the destroyed objects left behind.
    virtual void OnFrameEnd() {}
    // The runtime is shutting down; every object is already gone.
    virtual void OnShutdown() {}
    // The application went to the background or came back, lost or gained
    // focus (after the components heard it): a chance to commit what a kill
    // in the background would lose.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // An object moved in the hierarchy (a new parent, told at the old place
    // and at the new one; a new place among its siblings), or it or one of
    // its components was asked to be destroyed (told at once, since lookups
    // skip it from then on) and again when it is taken out of the hierarchy.
    // Activation and enabling reach components through OnEnable/OnDisable.
    virtual void OnHierarchyChanged(GameObject& /*object*/) {}
};

}  // namespace engine
