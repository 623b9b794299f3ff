/*
 * Turns the player's look input into rotation: pitch on the look root, yaw on the player root.
 * LookAngles holds the running angles, x for pitch and y for yaw; Start seeds it and LookAround
 * advances it and writes the rotations from it, never reading them back. LateUpdate decides
 * whether looking is allowed and records the change in LastMovement.
 */
#include "core/look/MouseLook.h"

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {

constexpr const char* kMissingLookRoot = "MouseLook on '{}' has no look root; it is disabled";
constexpr const char* kMissingPlayerRoot = "MouseLook on '{}' has no player root; it is disabled";
constexpr const char* kMissingPlayer = "MouseLook on '{}' belongs to no player; it is disabled";

// Euler angles read back in 0..360; a view pitched slightly up reads about
// 350 and must become about −10 before it meets the pitch limits.
float SignedAngle(float degrees) {
    // Wrapping first lets any input work: 190 becomes −170, −10 goes to 350 and back to −10, and
    // exactly 180 stays 180.
    const float wrapped = engine::Mathf::Repeat(degrees, 360.0f);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

}  // namespace

void MouseLook::Start() {
    bool complete = true;
    if (!m_LookRoot) {
        engine::Log::Error(kMissingLookRoot, Name());
        complete = false;
    }
    if (!m_PlayerRoot) {
        engine::Log::Error(kMissingPlayerRoot, Name());
        complete = false;
    }
    if (Player() == nullptr) {
        engine::Log::Error(kMissingPlayer, Name());
        complete = false;
    }
    // Disabled only after all the checks, so one run logs everything that is missing. The code
    // below still executes, hence its own test of the player root.
    if (!complete) SetEnabled(false);

    const float pitch = SignedAngle(GetTransform().LocalEulerAngles().x);
    const float yaw = m_PlayerRoot ? m_PlayerRoot->LocalEulerAngles().y : 0.0f;
    LookAngles = {pitch, yaw};
}

void MouseLook::LateUpdate() {
    const engine::Vector2 before = LookAngles;
    if (!m_LookRoot || !m_PlayerRoot) {
        // A root destroyed under a running look: stop rather than turn nothing.
        engine::Log::Error("The look on '{}' lost its look root or player root; it is disabled", Name());
        SetEnabled(false);
        return;
    }
    Kestrel::Player* player = Player();
    if (player != nullptr && !player->ViewLocked.Get() && player->Health.Get() > 0.0f) LookAround();
    // Computed even when looking is blocked, so the movement then reads zero instead of keeping an
    // old value.
    LastMovement = LookAngles - before;
}

void MouseLook::LookAround() {
    // Dereferenced without a test: LateUpdate calls this only after finding a player.
    Kestrel::Player& player = *Player();
    const float sensitivity = player.Aim.Active() ? m_Settings.AimSensitivity : m_Settings.Sensitivity;
    const engine::Vector2 input = player.LookInput.Get();

    // Negative pitch looks up, so without Invert a positive vertical input lowers it: sensitivity
    // 2 and input 3 change the pitch by −6.
    float pitch = LookAngles.x + (m_Settings.Invert ? sensitivity * input.y : -sensitivity * input.y);
    const float yaw = LookAngles.y + sensitivity * input.x;
    // A single turn is taken off before the limits apply, so 365 is clamped as 5.
    if (pitch > 360.0f) {
        pitch -= 360.0f;
    } else if (pitch < -360.0f) {
        pitch += 360.0f;
    }
    pitch = engine::Mathf::Clamp(pitch, m_Settings.DefaultLookLimits.x, m_Settings.DefaultLookLimits.y);
    // The yaw is neither wrapped nor limited: it may keep growing.
    LookAngles = {pitch, yaw};

    m_LookRoot->SetLocalRotation(engine::Quaternion::Euler(pitch, 0.0f, 0.0f));
    m_PlayerRoot->SetLocalRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    // Read after both roots have turned, so the published direction belongs to this frame's
    // angles.
    player.LookDirection.Set(m_LookRoot->Forward());
    UpdateRoll(input.x);
}

void MouseLook::UpdateRoll(float horizontalInput) {
    // Clamped so that a long frame lands on the target roll instead of overshooting: 0.02 s at
    // speed 10 covers 0.2 of the remaining way, 0.5 s all of it.
    const float fraction = engine::Mathf::Clamp01(engine::Time::DeltaTime() * m_Settings.RollSpeed);
    m_Roll = engine::Mathf::Lerp(m_Roll, horizontalInput * m_Settings.RollAngle, fraction);
}

}  // namespace Kestrel
