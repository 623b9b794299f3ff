// How a held item moves in the hands, per item model: where its pivot sits,
// how the look sways it, how landings and steps kick it, and a motion state
// (springs, offsets, bob and noise) per movement of the player. Pure
// settings; the equipment physics handler of the arms rig reads them.
#pragma once

#include "core/entity/EquipmentComponent.h"
#include "core/springs/SpringForce.h"
#include "core/springs/TransformSpring.h"
#include "engine/math/Vector.h"

namespace Kestrel {

struct EquipmentMotionState {
    struct OffsetModule {
        bool Enabled = true;
        engine::Vector3 PositionOffset;
        engine::Vector3 RotationOffset;
    };
    struct BobModule {
        bool Enabled = true;
        engine::Vector3 PositionAmplitude{0.35f, 0.5f, 0.0f};
        engine::Vector3 RotationAmplitude{0.35f, 0.5f, 0.0f};
    };
    struct NoiseModule {
        float MaxJitter = 0.0f;
        float NoiseSpeed = 1.0f;
        engine::Vector3 PosNoiseAmplitude;
        engine::Vector3 RotNoiseAmplitude;
    };

    TransformSpring::Data PositionSpring = TransformSpring::Data::Default();
    TransformSpring::Data RotationSpring = TransformSpring::Data::Default();
    bool HasEntryOffset = false;
    float EntryOffsetDuration = 1.0f;
    // Per second (spelled so).
    float LerpToDefaultOffestSpeed = 2.0f;
    OffsetModule EntryOffset;
    OffsetModule Offset;
    BobModule Bob;
    NoiseModule Noise;
    SpringForce EnterForce;
    SpringForce ExitForce;
    SpringForce PosEnterForce;
    SpringForce PosExitForce;
};

class EquipmentPhysics : public EquipmentComponent {
public:
    struct BaseSettings {
        // In the handler's space.
        engine::Vector3 PivotPosition{-0.006f, -0.1715f, 0.4f};
        engine::Vector3 BasePosOffset;
        engine::Vector3 BaseRotOffset;
    };
    struct InputModule {
        float LookInputMultiplier = 1.0f;
        float MaxLookInput = 20.0f;
    };
    struct SwayModule {
        bool Enabled = true;
        float AimMultiplier = 0.2f;
        engine::Vector3 LookPositionSway;
        engine::Vector3 LookRotationSway;
        engine::Vector3 FallSway;
        engine::Vector3 StrafePositionSway;
        engine::Vector3 StrafeRotationSway;
        SpringForce JumpForce;
    };
    struct FallImpactModule {
        bool Enabled = true;
        SpringForce PositionForce;
        SpringForce RotationForce;
    };
    struct StepForceModule {
        bool Enabled = true;
        SpringForce PositionForce;
        SpringForce RotationForce;
    };

    EquipmentPhysics() = default;

    BaseSettings GeneralSettings;
    InputModule Input;
    SwayModule Sway;
    FallImpactModule FallImpact;
    StepForceModule WalkStepForce;
    StepForceModule CrouchStepForce;
    StepForceModule RunStepForce;
    EquipmentMotionState IdleState;
    EquipmentMotionState WalkState;
    EquipmentMotionState RunState;
    EquipmentMotionState AimState;
    EquipmentMotionState CrouchState;
};

}  // namespace Kestrel
