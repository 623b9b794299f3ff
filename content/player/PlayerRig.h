// The player rig: the template of the first-person player as a level scene
// carries it, with its tuning in one settings record.
//
//   Player          the hub, its character controller, input, movement,
//                   vitals, footsteps, death handling, the audio source,
//                   the inventory, interaction, controls binding and report,
//                   and the player's own generated sounds (PlayerSounds.h)
//     ViewRoot      at eye height; lowered while crouching (RootHeightHandler)
//       LookRoot    pitched by the look (MouseLook; the yaw turns Player)
//         MainCamera  the view camera and its springs (FirstPersonCamera)
//     Head          the head's hitbox: a trigger on a kinematic body that
//                   drops loose when the player dies
//
// The root's position is the feet. The on-screen controls are a template of
// their own (PlayerControls.h) that the level places beside the rig.
#pragma once

#include "core/camera/FirstPersonCamera.h"
#include "core/footsteps/PlayerFootsteps.h"
#include "core/look/MouseLook.h"
#include "core/look/RootHeightHandler.h"
#include "core/movement/PlayerMovement.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Template.h"

namespace Kestrel::Content {

inline constexpr const char* PlayerRigName = "Player";
inline constexpr const char* PlayerTag = "Player";
inline constexpr const char* ViewRootName = "ViewRoot";
inline constexpr const char* LookRootName = "LookRoot";
inline constexpr const char* MainCameraName = "MainCamera";
inline constexpr const char* HeadName = "Head";

struct PlayerRigSettings {
    struct BodySettings {
        // Metres, tip to tip; the controller's centre is half of it above the feet.
        float Height = 1.8f;
        float Radius = 0.35f;
        float SlopeLimit = 45.0f;
        float StepOffset = 0.3f;
        float SkinWidth = engine::CharacterController::DefaultSkinWidth;
        // Of the view root above the feet while standing.
        float EyeHeight = 1.6f;
        float HeadRadius = 0.12f;
    };

    // Landing speeds, m/s. A plain jump leaves the ground at
    // sqrt(2 × Gravity × JumpHeight) = sqrt(2 × 20 × 1) ≈ 6.32 m/s and meets
    // flat ground at the same speed, plus at most one frame of gravity from
    // the step integration (20 × 1/60 ≈ 0.33 m/s at 60 frames a second, 20 ×
    // 0.02 = 0.4 m/s at 50): about 6.7 m/s. The vitals' default minimum of 4
    // would make every jump cost 6.32 / 15 × 100 less 10 % resistance ≈ 38
    // health. 8 m/s lies clear of the jump and is reached by a fall of
    // 8² / (2 × 20) = 1.6 m.
    struct FallDamageSettings {
        float MinFallSpeed = 8.0f;
        float MaxFallSpeed = 15.0f;
    };

    struct ViewSettings {
        float FieldOfView = 60.0f;
        float NearClip = 0.05f;
        float FarClip = 500.0f;
    };

    BodySettings Body;
    FallDamageSettings FallDamage;
    ViewSettings View;
    PlayerMovement::Settings Movement = DefaultMovement();
    PlayerFootsteps::Settings Footsteps = DefaultFootsteps();
    MouseLook::Settings Look;
    RootHeightHandler::Settings ViewHeight = DefaultViewHeight();
    FirstPersonCamera::Settings Camera = DefaultCamera();

    static PlayerMovement::Settings DefaultMovement();
    static PlayerFootsteps::Settings DefaultFootsteps();
    static RootHeightHandler::Settings DefaultViewHeight();
    static FirstPersonCamera::Settings DefaultCamera();
};

engine::TemplateRef PlayerRigTemplate(PlayerRigSettings settings = {});

}  // namespace Kestrel::Content
