/*
 * Keeps a handle to the player and a death flag, and gives the run report a callback that reads
 * both. Awake finds the player, listens for its death and registers the section; OnDestroy drops
 * the listener.
 */
#include "content/player/PlayerReport.h"

#include "core/entity/Player.h"
#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Kestrel::Content {

nlohmann::ordered_json PlayerReport::Describe(const Kestrel::Player* player, bool dead) {
    if (player == nullptr) return nullptr;
    nlohmann::ordered_json section;
    section["health"] = player->Health.Get();
    section["stamina"] = player->Stamina.Get();
    section["grounded"] = player->IsGrounded.Get();
    section["crouching"] = player->Crouch.Active();
    section["dead"] = dead;
    return section;
}

void PlayerReport::Awake() {
    m_Player = engine::Handle<Kestrel::Player>(GetComponentInParent<Kestrel::Player>(true));
    // Leaves before the section is registered, so a report without a player adds none.
    if (!m_Player) {
        engine::Log::Error("Player report on '{}' belongs to no player; disabled", GetGameObject().Name());
        SetEnabled(false);
        return;
    }
    // Dead is what the death handler made of the player, not a health reading.
    m_Player->Death.AddListener(Callback<>::Bind(this, &PlayerReport::OnDeath));
    // Captured as a handle because the callback stays with the run report and may be called after
    // this component is gone.
    const engine::Handle<PlayerReport> self(this);
    GetGameObject().GetRuntime().Module<engine::RunReport>().SetSection(PlayerReportSection, [self] {
        const PlayerReport* report = self.Get();
        return report == nullptr ? nlohmann::ordered_json() : Describe(report->m_Player.Get(), report->m_Dead);
    });
}

void PlayerReport::OnDestroy() {
    if (Kestrel::Player* player = m_Player.Get()) {
        // Has to bind the same object and method as in Awake for the listener to be matched.
        player->Death.RemoveListener(Callback<>::Bind(this, &PlayerReport::OnDeath));
    }
}

// Nothing here clears the flag, so it outlasts a return of health.
void PlayerReport::OnDeath() { m_Dead = true; }

}  // namespace Kestrel::Content
