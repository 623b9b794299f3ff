/*
 * Drives the alpha of one image with a single routine that heads for 1 on death and for 0 on
 * binding or respawn.
 */
#include "ui/vitals/ScreenFader.h"

#include "core/entity/Player.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace Kestrel::UserInterface {

void ScreenFader::OnAllBound() {
    Kestrel::Player* player = GetPlayer();
    if (player == nullptr) return;
    player->Death.AddListener(Callback<>::Bind(this, &ScreenFader::FadeToBlack));
    player->Respawn.AddListener(Callback<>::Bind(this, &ScreenFader::FadeFromBlack));
    // Made opaque before the routine starts, so the opening pause is spent on a covered screen.
    if (engine::Image* image = m_Settings.Image.Get()) {
        engine::Color color = image->GetColor();
        color.a = 1.0f;
        image->SetColor(color);
    }
    StartRoutine(FadeRoutine(0.0f, m_Settings.FadePause));
}

void ScreenFader::FadeToBlack() {
    // A fade still running would pull the same alpha the other way and share m_SpeedFactor.
    StopAllRoutines();
    StartRoutine(FadeRoutine(1.0f, 0.0f));
}

void ScreenFader::FadeFromBlack() {
    StopAllRoutines();
    StartRoutine(FadeRoutine(0.0f, m_Settings.FadePause));
}

engine::Routine ScreenFader::FadeRoutine(float target, float pause) {
    m_SpeedFactor = 1.0f;
    co_await engine::WaitForSeconds{pause};
    // Without an image there is nothing to fade; it may also go mid-fade.
    while (m_Settings.Image && m_Settings.Image->GetColor().a != target) {
        engine::Image& image = *m_Settings.Image;
        engine::Color color = image.GetColor();
        // MoveTowards lands exactly on the target, which lets the loop compare with !=. The factor
        // starts at 1 and grows by 1 per second, so at speed 0.3 a full fade takes about 1.8
        // seconds instead of 3.3.
        color.a = engine::Mathf::MoveTowards(color.a, target,
                                             engine::Time::DeltaTime() * m_Settings.FadeSpeed * m_SpeedFactor);
        image.SetColor(color);
        m_SpeedFactor += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}

}  // namespace Kestrel::UserInterface
