// Keeps the held item from sitting still: it leans into the look, dips on
// landings, kicks on jumps and steps, bobs and breathes, and takes a pose
// per movement state (idle, walk, run, aim, crouch). All of it is forces on
// two springs that drive a pivot between the arms rig and the item
// container; the held model's EquipmentPhysics gives the tuning, and the
// weapon recoil kicks the same springs.
//
// While an item is held the chain is: the handler's object, the motion root
// (made here), the pivot (the springs move it), the item container.
#pragma once

#include <memory>

#include "core/entity/PlayerComponent.h"
#include "core/springs/TransformSpring.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Kestrel {

class EquipmentHandler;
class EquipmentPhysics;
struct EquipmentMotionState;
struct SpringForce;

class EquipmentPhysicsHandler : public PlayerComponent {
public:
    static constexpr const char* PivotName = "SwayPivot";
    static constexpr const char* ItemContainerName = "WeaponPivot";
    static constexpr const char* MotionRootName = "MotionRoot";
    static constexpr const char* NoPivotError = "Equipment physics on '{}': no pivot named '{}'; disabled";
    static constexpr const char* NoContainerError = "Equipment physics on '{}': no item container named '{}'; disabled";
    // The player moves when its speed squared is above this.
    static constexpr float MovingSpeedSqr = 0.2f;

    struct GeneralSettings {
        float SpringLerpSpeed = 25.0f;
        // Radians.
        float PositionBobOffset = 0.0f;
        float RotationBobOffset = 0.5f;
        float SpringForceMultiplier = 1.0f;
    };

    EquipmentPhysicsHandler() = default;
    explicit EquipmentPhysicsHandler(GeneralSettings settings) : m_GeneralSettings(settings) {}

    // None before the creation step.
    TransformSpring* PositionSpring() const { return m_PositionSpring.get(); }
    TransformSpring* RotationSpring() const { return m_RotationSpring.get(); }
    const EquipmentMotionState* CurrentState() const { return m_CurrentState; }
    const EquipmentPhysics* Settings() const { return m_Settings.Get(); }
    int StepSide() const { return m_StepSide; }

    void OnFallImpact(float impact);
    void OnMoveCycleEnded();
    void ResetSprings();
    void OnJump();
    void OnItemSelected(bool selected);
    void OnUseStop();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Moving() const;
    void UpdateMotionState();
    void SetMotionState(const EquipmentMotionState* state);
    void UpdateOffset(float step);
    void UpdateBob();
    void UpdateSway(float step);
    void UpdateNoise();
    void ApplyStepForce();
    void MakeSprings(engine::Vector3 restPosition, engine::Vector3 restRotation);
    void ApplyBaseOffsets();

    GeneralSettings m_GeneralSettings;
    engine::Handle<EquipmentHandler> m_Handler;
    engine::Handle<engine::Transform> m_Pivot;
    engine::Handle<engine::Transform> m_ItemContainer;
    engine::Handle<engine::Transform> m_MotionRoot;
    std::unique_ptr<TransformSpring> m_PositionSpring;
    std::unique_ptr<TransformSpring> m_RotationSpring;
    engine::Vector3 m_RootBasePosition;
    engine::Quaternion m_RootBaseRotation;
    engine::Vector3 m_ContainerStartPosition;
    engine::Vector2 m_LookInput;
    const EquipmentMotionState* m_CurrentState = nullptr;
    engine::Handle<EquipmentPhysics> m_Settings;
    float m_EntryOffsetEndTime = 0.0f;
    float m_OffsetBlend = 0.0f;
    engine::Vector3 m_PositionForce;
    engine::Vector3 m_RotationForce;
    int m_StepSide = 0;
    float m_BobPhase = 0.0f;
    bool m_Listening = false;
};

}  // namespace Kestrel
