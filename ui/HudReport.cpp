/*
 * Builds the interface's report section by reading the live widgets rather than the gameplay state
 * behind them. Awake registers a callback with the run report, which calls Describe when it wants
 * the section; tests can call Describe directly.
 */
#include "ui/HudReport.h"

#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Panel.h"
#include "ui/crosshair/CrosshairManager.h"
#include "ui/interaction/InteractionInterface.h"
#include "ui/weapon/WeaponPropertiesDisplayer.h"
#include "ui/wheel/ItemWheel.h"

namespace Kestrel::UserInterface {
namespace {

// Null means there is no bar, which keeps it apart from an empty bar at fill 0.
nlohmann::ordered_json Fill(const engine::Handle<engine::Image>& bar) {
    return bar ? nlohmann::ordered_json(bar->FillAmount()) : nlohmann::ordered_json();
}

nlohmann::ordered_json Weapon(const WeaponPropertiesDisplayer& weapon) {
    nlohmann::ordered_json section;
    section["shown"] = weapon.IsShown();
    // The cast is needed because GetSettings is not const; the settings are only read here.
    auto& settings = const_cast<WeaponPropertiesDisplayer&>(weapon).GetSettings();
    const auto& ammo = settings.AmmoDisplayer;
    int loaded = 0;
    int shown = 0;
    // Rounds are counted by color: an active image counts as loaded unless it has the consumed
    // color, so rounds in the low-ammo color still count. A 12-round row after one shot gives 12
    // bullets and 11 loaded.
    for (const auto& handle : weapon.BulletImages()) {
        const engine::Image* image = handle.Get();
        if (image == nullptr || !image->GetGameObject().ActiveSelf()) continue;
        ++shown;
        if (image->GetColor() != ammo.BulletConsumedColor) ++loaded;
    }
    section["bullets"] = shown;
    section["loaded"] = loaded;
    section["storage"] = ammo.StorageTxt ? nlohmann::ordered_json(ammo.StorageTxt->GetText()) : nlohmann::ordered_json();
    section["reload_hint"] = ammo.ReloadMessage && ammo.ReloadMessage->GetGameObject().ActiveSelf();
    section["fire_mode"] = weapon.FireModeName();
    const engine::Image* icon = settings.WeaponIconImg.Get();
    section["icon"] = icon != nullptr && icon->GetSprite() ? nlohmann::ordered_json(icon->GetSprite()->Name())
                                                           : nlohmann::ordered_json();
    return section;
}

}  // namespace

nlohmann::ordered_json HudReport::Describe() const {
    nlohmann::ordered_json section;
    section["health"] = Fill(m_Sources.HealthBar);
    section["stamina"] = Fill(m_Sources.StaminaBar);
    section["heals"] = m_Sources.Heals ? nlohmann::ordered_json(m_Sources.Heals->GetText()) : nlohmann::ordered_json();
    section["weapon"] = m_Sources.Weapon ? Weapon(*m_Sources.Weapon) : nlohmann::ordered_json();
    if (const CrosshairManager* crosshair = m_Sources.Crosshair.Get()) {
        section["crosshair"] = crosshair->IsShown();
        section["on_entity"] = crosshair->IsOnEntity();
    } else {
        // Only this key is written without a crosshair; on_entity is then left out altogether.
        // Without an interaction interface both of its keys are absent.
        section["crosshair"] = nullptr;
    }
    if (InteractionInterface* interaction = m_Sources.Interaction.Get()) {
        const engine::Text* text = interaction->GetSettings().MainText.Get();
        // Null also when the prompt is hidden, so text left over from an earlier prompt is not
        // reported.
        section["interaction"] = interaction->IsPromptShown() && text != nullptr
                                     ? nlohmann::ordered_json(text->GetText())
                                     : nlohmann::ordered_json();
        section["swap"] = interaction->IsSwapShown();
    }
    // A missing wheel or pause panel reads false here, not null.
    section["wheel_open"] = m_Sources.Wheel && m_Sources.Wheel->IsOpen();
    section["paused"] = m_Sources.PausePanel && m_Sources.PausePanel->IsVisible();
    section["fade"] = m_Sources.Fade ? nlohmann::ordered_json(m_Sources.Fade->GetColor().a) : nlohmann::ordered_json();
    return section;
}

void HudReport::Awake() {
    // The callback can outlive this component, so it holds a handle instead of a bare pointer and
    // yields null once the component is gone.
    const engine::Handle<HudReport> self(this);
    GetGameObject().GetRuntime().Module<engine::RunReport>().SetSection(HudReportSection, [self] {
        const HudReport* report = self.Get();
        return report == nullptr ? nlohmann::ordered_json() : report->Describe();
    });
}

}  // namespace Kestrel::UserInterface
