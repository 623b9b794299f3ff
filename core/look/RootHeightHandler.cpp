/*
 * Eases the object's local height between its start height and a crouch offset. Start hooks the
 * player's Crouch start and stop events and records the initial height, which must happen before
 * any height change. Both events go through SetHeight, which replaces the running routine, and the
 * routine carries m_CurrentOffset from frame to frame.
 */
#include "core/look/RootHeightHandler.h"

#include "core/easing/EasingFunctions.h"
#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Kestrel {

void RootHeightHandler::Start() {
    Kestrel::Player* player = Player();
    if (player == nullptr) {
        engine::Log::Error("RootHeightHandler on '{}' belongs to no player; it is disabled", Name());
        SetEnabled(false);
        return;
    }
    player->Crouch.AddStartListener(Callback<>::Bind(this, &RootHeightHandler::OnCrouchStart));
    player->Crouch.AddStopListener(Callback<>::Bind(this, &RootHeightHandler::OnCrouchStop));
    // Tells OnDestroy that there is something to remove; it stays false when Start found no
    // player.
    m_ListenersAdded = true;
    m_InitialHeight = GetTransform().LocalPosition().y;
}

void RootHeightHandler::OnDestroy() {
    Kestrel::Player* player = Player();
    if (!m_ListenersAdded || player == nullptr) return;
    player->Crouch.RemoveStartListener(Callback<>::Bind(this, &RootHeightHandler::OnCrouchStart));
    player->Crouch.RemoveStopListener(Callback<>::Bind(this, &RootHeightHandler::OnCrouchStop));
    m_ListenersAdded = false;
}

void RootHeightHandler::OnCrouchStart() { SetHeight(m_Settings.CrouchOffset); }

void RootHeightHandler::OnCrouchStop() { SetHeight(0.0f); }

void RootHeightHandler::SetHeight(float target) {
    // Two routines alive at once would both write m_CurrentOffset and the position.
    StopAllRoutines();
    StartRoutine(SetHeightRoutine(target));
}

engine::Routine RootHeightHandler::SetHeightRoutine(float target) {
    // Standing up at offset -0.4 eases from -0.4 to 0, not from the full crouch offset.
    const float start = m_CurrentOffset;
    const EasingOptions easing = m_Settings.CrouchEasing;
    float progress = 0.0f;
    float value = 0.0f;
    while (value < 1.0f) {
        // A duration of 0 or less completes in this first step.
        value = EasingFunctions::Advance(progress, easing.Duration, engine::Time::DeltaTime(), false, easing.Function);
        m_CurrentOffset = start + (target - start) * engine::Mathf::Clamp01(value);
        // Writes the whole local position, so x and z are held at 0.
        GetTransform().SetLocalPosition({0.0f, m_InitialHeight + m_CurrentOffset, 0.0f});
        co_await engine::NextFrame{};
    }
}

}  // namespace Kestrel
