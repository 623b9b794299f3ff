/*
 * Carries button calls and look axes to the player's values and activities. Most handlers act at
 * once, some by starting a routine that finishes a pulse later. Shooting is deferred: the two
 * shoot handlers only set flags, and Update spends them through TryUse. m_ShootPressed marks a
 * fresh press, m_ShootHeld a button still down, and m_RetryUseOnce with m_RetryUntil the window in
 * which a refused press is tried again. The player is fetched anew and tested for null at each
 * use, also after a routine's wait.
 */
#include "core/input/PlayerInput_PC.h"

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Kestrel {

void PlayerInput_PC::ShootButtonDown() {
    m_ShootHeld = true;
    m_ShootPressed = true;
}

void PlayerInput_PC::ShootingButtonUp() {
    m_ShootHeld = false;
    m_ShootPressed = false;
}

void PlayerInput_PC::Aim(bool aimButtonPressed) {
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    // Acts only when the button and the activity disagree, so a repeated press or release changes
    // nothing.
    if (!player->Aim.Active() && aimButtonPressed) {
        player->Aim.TryStart();
    } else if (player->Aim.Active() && !aimButtonPressed) {
        player->Aim.ForceStop();
    }
}

void PlayerInput_PC::Aim() {
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    if (player->Aim.Active()) {
        player->Aim.ForceStop();
    } else {
        player->Aim.TryStart();
    }
}

void PlayerInput_PC::Crouch() {
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    if (player->Crouch.Active()) {
        player->Crouch.TryStop();
    } else {
        player->Crouch.TryStart();
    }
}

void PlayerInput_PC::checkJump() {
    if (Kestrel::Player* player = Player()) player->Jump.TryStart();
}

void PlayerInput_PC::Reload() {
    if (Kestrel::Player* player = Player()) player->Reload.TryStart();
}

void PlayerInput_PC::ChangeArms() {
    if (Kestrel::Player* player = Player()) player->ChangeArms.Try();
}

void PlayerInput_PC::SwitchWeapon() {
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    // The value is set here, before the routine starts, and the routine only ends the pulse: −0.1
    // now, back to 0 after 0.08 seconds.
    player->ScrollValue.Set(kScrollPulseValue);
    StartRoutine(ScrollPulseRoutine());
}

void PlayerInput_PC::PlayerInteract() {
    if (Player() == nullptr) return;
    StartRoutine(InteractPulseRoutine());
}

void PlayerInput_PC::DropItem() {
    Kestrel::Player* player = Player();
    if (player == nullptr || player->Reload.Active() || player->Healing.Active()) return;
    if (!m_ItemDropper) {
        if (!m_WarnedNoDropper) {
            engine::Log::Warning("Player input on '{}': nothing installed to drop items; the drop button does nothing",
                                 GetGameObject().Name());
            m_WarnedNoDropper = true;
        }
        return;
    }
    m_ItemDropper(*player);
}

void PlayerInput_PC::Start() {
    PlayerOrDisable("Player input");
}

void PlayerInput_PC::Update() {
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    // The shoot flags keep their state, so a press made now is handled on the first free frame.
    if (player->Pause.Active() || player->ViewLocked.Get()) {
        // Both inputs are cleared rather than left alone; otherwise the last look values would
        // stay in force for as long as the pause or lock lasts.
        player->MoveInput.Set(engine::Vector2::Zero());
        player->LookInput.Set(engine::Vector2::Zero());
        return;
    }

    player->LookInput.Set(
        {engine::Input::GetAxis(kLookAxisHorizontal), engine::Input::GetAxis(kLookAxisVertical)});

    // An old window is closed before this frame's attempts, so a press handled below opens its
    // own. A press refused at 10.0 s is retried until 10.1 s; after that a held button falls
    // through to continuous use.
    if (m_RetryUntil < engine::Time::Now()) m_RetryUseOnce = false;
    if (m_ShootPressed) {
        TryUse();
        // Cleared only after TryUse, which reads the flag to choose a single use and to open the
        // retry window.
        m_ShootPressed = false;
    }
    // On the frame of a press this is a second try: the retry or a continuous use.
    if (m_ShootHeld) TryUse();
}

void PlayerInput_PC::TryUse() {
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    if (m_ShootPressed || m_RetryUseOnce) {
        const bool used = player->UseOnce.Try();
        // The query is asked only after a refusal, so the warning about a missing one cannot
        // appear while presses succeed.
        if (!used && ShouldRetry(*player)) {
            m_RetryUseOnce = true;
            // Only the press itself opens the window; the retries do not extend it.
            if (m_ShootPressed) m_RetryUntil = engine::Time::Now() + kRetryWindow;
        }
    } else if (m_ShootHeld) {
        player->UseContinuously.Try();
    }
}

bool PlayerInput_PC::ShouldRetry(const Kestrel::Player& player) {
    if (!m_RetryQuery) {
        if (!m_WarnedNoRetryQuery) {
            engine::Log::Warning("Player input on '{}': no item retry query installed; refused presses are not retried",
                                 GetGameObject().Name());
            m_WarnedNoRetryQuery = true;
        }
        return false;
    }
    return m_RetryQuery(player.ActiveEquipmentItem.Get());
}

engine::Routine PlayerInput_PC::ScrollPulseRoutine() {
    co_await engine::WaitForSeconds{kScrollPulseDuration};
    if (Kestrel::Player* player = Player()) player->ScrollValue.Set(0.0f);
}

engine::Routine PlayerInput_PC::InteractPulseRoutine() {
    // The routine leaves the value true when it ends, so without this drop a second press would
    // write true over true and show no change.
    if (Kestrel::Player* player = Player()) player->WantsToInteract.Set(false);
    // A zero wait: the rise comes on a later frame, so the fall is seen on its own.
    co_await engine::WaitForSeconds{0.0f};
    engine::Log::Debug("{}", kInteractPulseLog);
    if (Kestrel::Player* player = Player()) player->WantsToInteract.Set(true);
}

}  // namespace Kestrel
