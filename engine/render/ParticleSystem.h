// A particle system: a small CPU simulation of billboards emitted from the
// object (at a rate, in timed bursts, or on demand with Emit), each living
// for its lifetime while it moves with its start velocity and gravity and
// changes size and colour over its life.
//
// Playing: Play() starts a cycle of Duration seconds during which the system
// emits; a looping system starts the next cycle at once. A non-looping system
// stops emitting at the end of its cycle and keeps playing until its last
// particle dies, so IsPlaying() ends at most Duration + StartLifetime after
// Play(), and exactly when the last particle dies. Stop() ends IsPlaying() at
// once; the particles already out live on unless it is asked to clear them.
// Particles simulate on the game clock (unless set to the unscaled one),
// whether or not the system is playing, so Emit() works on a stopped system.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    enum class SimulationSpace { Local, World };
    // Point: from the origin along forward. Sphere: from inside a sphere,
    // outwards. Cone: from the origin, within ShapeAngle of forward.
    enum class Shape { Point, Sphere, Cone };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    // What a non-looping system does to its object when it has finished.
    enum class StopAction { None, Disable, Destroy };

    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 0;
    };

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 1.0f;
        float size = 1.0f;
        Color startColor = Color::White();
        Color color = Color::White();
    };

    ParticleSystem() = default;

    // Playing.
    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    // Spawns `count` particles now (up to MaxParticles), playing or not.
    void Emit(int count);
    void Clear() { m_Particles.clear(); }
    bool IsPlaying() const { return m_Playing; }
    bool IsEmitting() const { return m_Emitting; }
    // Playing or with particles still out.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    // Seconds into the current cycle.
    float Time() const { return m_Time; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& Particles() const { return m_Particles; }
    // Advances the simulation (RenderWorld calls this once a frame).
    void Simulate(float deltaTime);

    // Settings.
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds);  // at least 0.01
    bool IsLooping() const { return m_Looping; }
    void SetLooping(bool looping) { m_Looping = looping; }
    // Plays from the first step after the component is enabled.
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    float StartLifetime() const { return m_StartLifetime; }
    void SetStartLifetime(float seconds) { m_StartLifetime = seconds < 0.0f ? 0.0f : seconds; }
    // The launch speed is StartSpeed x StartSpeedMultiplier.
    float StartSpeed() const { return m_StartSpeed; }
    void SetStartSpeed(float speed) { m_StartSpeed = speed; }
    float StartSpeedMultiplier() const { return m_StartSpeedMultiplier; }
    void SetStartSpeedMultiplier(float multiplier) { m_StartSpeedMultiplier = multiplier; }
    float StartSize() const { return m_StartSize; }
    void SetStartSize(float size) { m_StartSize = size; }
    Color StartColor() const { return m_StartColor; }
    void SetStartColor(Color color) { m_StartColor = color; }
    // Multiplies 9.81 m/s^2 of downward (world) gravity.
    float GravityModifier() const { return m_GravityModifier; }
    void SetGravityModifier(float modifier) { m_GravityModifier = modifier; }
    float EmissionRate() const { return m_EmissionRate; }
    void SetEmissionRate(float perSecond) { m_EmissionRate = perSecond < 0.0f ? 0.0f : perSecond; }
    const std::vector<Burst>& Bursts() const { return m_Bursts; }
    void AddBurst(float time, int count) { m_Bursts.push_back({time, count}); }
    void ClearBursts() { m_Bursts.clear(); }
    int MaxParticles() const { return m_MaxParticles; }
    void SetMaxParticles(int count) { m_MaxParticles = count < 0 ? 0 : count; }
    Shape GetShape() const { return m_Shape; }
    void SetShape(Shape shape) { m_Shape = shape; }
    // Half-angle of the cone in degrees; radius of the sphere.
    void SetShapeAngle(float degrees) { m_ShapeAngle = degrees; }
    void SetShapeRadius(float radius) { m_ShapeRadius = radius; }
    SimulationSpace GetSimulationSpace() const { return m_Space; }
    void SetSimulationSpace(SimulationSpace space) { m_Space = space; }
    bool UsesUnscaledTime() const { return m_UnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { m_UnscaledTime = unscaled; }
    // Colour over life: StartColor x Lerp(from, to, age / lifetime).
    void SetColorOverLifetime(Color from, Color to);
    void ClearColorOverLifetime() { m_ColorOverLife = false; }
    // Size over life: StartSize x curve(age / lifetime); an empty curve keeps 1.
    void SetSizeOverLifetime(AnimationCurve curve) { m_SizeOverLife = std::move(curve); }
    StopAction GetStopAction() const { return m_StopAction; }
    void SetStopAction(StopAction action) { m_StopAction = action; }
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    // A particle's position in world space.
    Vector3 WorldPosition(const Particle& particle) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Age(float deltaTime);
    void EmitOverCycle(float deltaTime);
    void EmitWindow(float from, float to);
    void SpawnOne();
    void Finish();

    // State.
    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_Emitting = false;
    float m_Time = 0.0f;
    float m_EmitCarry = 0.0f;  // fractional particles owed by the rate
    // Play-on-awake waits for the first step after enabling, so code that
    // adds the component can still configure (or turn off) playing first.
    bool m_PlayOnEnablePending = false;

    // Settings.
    float m_Duration = 5.0f;
    bool m_Looping = true;
    bool m_PlayOnAwake = true;
    float m_StartLifetime = 5.0f;
    float m_StartSpeed = 5.0f;
    float m_StartSpeedMultiplier = 1.0f;
    float m_StartSize = 1.0f;
    Color m_StartColor = Color::White();
    float m_GravityModifier = 0.0f;
    float m_EmissionRate = 10.0f;
    std::vector<Burst> m_Bursts;
    int m_MaxParticles = 1000;
    Shape m_Shape = Shape::Cone;
    float m_ShapeAngle = 25.0f;
    float m_ShapeRadius = 0.5f;
    SimulationSpace m_Space = SimulationSpace::Local;
    bool m_UnscaledTime = false;
    bool m_ColorOverLife = false;
    Color m_ColorFrom = Color::White();
    Color m_ColorTo = Color::White();
    AnimationCurve m_SizeOverLife;
    StopAction m_StopAction = StopAction::None;
    std::shared_ptr<Material> m_Material;
};

}  // namespace engine
