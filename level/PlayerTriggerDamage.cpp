/*
 * Turns each trigger entry into a health event with a negative amount, sent to the Player
 * component on this same object.
 */
#include "level/PlayerTriggerDamage.h"

#include "core/entity/Player.h"
#include "core/vitals/HealthEventData.h"
#include "engine/core/GameObject.h"

void PlayerTriggerDamage::Start() { currentHealth = health; }

void PlayerTriggerDamage::OnTriggerEnter(engine::Collider&) {
    if (auto* player = GetComponent<Kestrel::Player>()) {
        player->ChangeHealth.Try(Kestrel::HealthEventData(-DamagePerEntry));
    }
}
