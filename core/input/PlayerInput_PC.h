// Turns the on-screen controls into the player's channels. Every frame it
// passes the two look axes on (unscaled) and runs the shoot button; the other
// buttons call one operation each. It decides nothing itself: it sets values,
// tries attempts and starts or stops activities, and whoever installed the
// tryers (equipment, movement) decides. There is no move control, so the
// move input is only ever cleared here.
//
// A press refused while the item still has rounds and repeats while held is
// retried every frame for a short window, so a press that lands just before
// the gun is ready still fires.
#pragma once

#include <functional>
#include <utility>

#include "core/entity/PlayerComponent.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Kestrel {

class EquipmentItem;

class PlayerInput_PC : public PlayerComponent {
public:
    static constexpr const char* kLookAxisHorizontal = "LookX";
    static constexpr const char* kLookAxisVertical = "LookY";
    static constexpr const char* kInteractPulseLog = "Player input: interact pressed";
    // Seconds after a refused press during which a single use is retried.
    static constexpr float kRetryWindow = 0.1f;
    // Seconds the switch button's scroll pulse lasts.
    static constexpr float kScrollPulseDuration = 0.08f;
    static constexpr float kScrollPulseValue = -0.1f;

    // Whether a refused press on `item` is worth retrying: its magazine holds
    // rounds and it repeats while held. A none item answers false. The item
    // types live in the equipment layer, which installs this; without it a
    // refused press is never retried (logged once).
    using RetryQuery = std::function<bool(const engine::Handle<EquipmentItem>& item)>;
    // Drops the equipped item and removes it from the player's inventory
    // (nothing when no item is equipped). Installed by the inventory layer;
    // without it the drop button does nothing (logged once).
    using ItemDropper = std::function<void(Kestrel::Player& player)>;

    PlayerInput_PC() = default;

    void SetRetryQuery(RetryQuery query) { m_RetryQuery = std::move(query); }
    void SetItemDropper(ItemDropper dropper) { m_ItemDropper = std::move(dropper); }

    // Shoot button: pointer down and pointer up.
    void ShootButtonDown();
    void ShootingButtonUp();
    // Hold-to-aim: true on press, false on release.
    void Aim(bool aimButtonPressed);
    // Aim toggle.
    void Aim();
    void Crouch();
    void checkJump();
    void Reload();
    void ChangeArms();
    void SwitchWeapon();
    void PlayerInteract();
    void DropItem();

    bool IsShootHeld() const { return m_ShootHeld; }
    bool IsRetryingUseOnce() const { return m_RetryUseOnce; }

protected:
    void Start() override;
    void Update() override;

private:
    // The shooting step of a frame.
    void TryUse();
    bool ShouldRetry(const Kestrel::Player& player);
    engine::Routine ScrollPulseRoutine();
    engine::Routine InteractPulseRoutine();

    RetryQuery m_RetryQuery;
    ItemDropper m_ItemDropper;
    bool m_ShootHeld = false;
    bool m_ShootPressed = false;
    bool m_RetryUseOnce = false;
    // Game-clock seconds.
    float m_RetryUntil = 0.0f;
    bool m_WarnedNoRetryQuery = false;
    bool m_WarnedNoDropper = false;
};

}  // namespace Kestrel
