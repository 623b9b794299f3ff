// On the player: every collider that enters the player's trigger costs the
// player 10 health, through its change-health attempt.
#pragma once

#include "engine/core/Component.h"

class PlayerTriggerDamage final : public engine::Behaviour {
public:
    static constexpr float DamagePerEntry = 10.0f;

    int health = 100;
    int currentHealth = 0;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
