/*
 * Forwards health and stamina changes to the fill amounts of two bars, with one direct call each
 * at binding to set the starting fill.
 */
#include "ui/vitals/PlayerVitalsGUI.h"

#include "core/entity/Player.h"
#include "engine/ui/Image.h"

namespace Kestrel::UserInterface {
namespace {

constexpr float kFullBar = 100.0f;

// Maps 0 to 100 onto a fill of 0 to 1, so 25 gives 0.25. A bar without an image is skipped.
void Fill(const engine::Handle<engine::Image>& bar, float value) {
    if (engine::Image* image = bar.Get()) image->SetFillAmount(value / kFullBar);
}

}  // namespace

void PlayerVitalsGUI::OnAllBound() {
    Kestrel::Player* player = GetPlayer();
    if (player == nullptr) return;
    player->Health.AddChangeListener(Callback<float>::Bind(this, &PlayerVitalsGUI::OnHealthChanged));
    player->Stamina.AddChangeListener(Callback<float>::Bind(this, &PlayerVitalsGUI::OnStaminaChanged));
    OnHealthChanged(player->Health.Get());
    OnStaminaChanged(player->Stamina.Get());
}

void PlayerVitalsGUI::OnHealthChanged(float health) { Fill(m_Settings.HealthBar, health); }

void PlayerVitalsGUI::OnStaminaChanged(float stamina) { Fill(m_Settings.StaminaBar, stamina); }

}  // namespace Kestrel::UserInterface
