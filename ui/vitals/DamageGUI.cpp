/*
 * Reacts to health loss with two independent image fades, one for the blood overlay and one for
 * the direction arrow. OnHealthChanged starts the fades and stores the hit point; Update then
 * turns and places the arrow for as long as its fader runs. Each fader owns one routine, and a new
 * hit replaces it.
 */
#include "ui/vitals/DamageGUI.h"

#include <algorithm>
#include <cmath>

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kestrel::UserInterface {
namespace {

constexpr float kFullHealth = 100.0f;
constexpr float kAlphaTolerance = 0.01f;

// Drops the vertical part and normalizes the rest. A nearly vertical vector becomes zero instead
// of being divided by a tiny length.
engine::Vector3 Flatten(engine::Vector3 v) {
    const engine::Vector3 flat = engine::Vector3::ProjectOnPlane(v, engine::Vector3::Up());
    return flat.Magnitude() < 1e-5f ? engine::Vector3::Zero() : flat.Normalized();
}

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

void DamageGUI::ImageFader::Fade(engine::Behaviour& host, float alpha) {
    if (!Image) {
        engine::Log::Error(NoImageError, host.GetGameObject().Name());
        return;
    }
    // The sign is dropped, since damage arrives as a negative delta. With a minimum of 0.4, a loss
    // of 25 gives 0.25 and is raised to 0.4, while a loss of 60 gives 0.6.
    const float target = engine::Mathf::Clamp01(std::max(std::fabs(alpha), MinAlpha));
    // Two routines on one image would pull its alpha in opposite directions. The new fade starts
    // from the alpha already reached.
    if (m_Routine.IsRunning()) host.StopRoutine(m_Routine);
    m_Routine = host.StartRoutine(FadeRoutine(target));
}

engine::Routine DamageGUI::ImageFader::FadeRoutine(float target) {
    m_Fading = true;
    // The image is looked up at every step: it may go while the routine waits.
    auto alpha = [this] { return Image ? Image->GetColor().a : 0.0f; };
    // Covers a fraction of the remaining gap: at speed 25 and a 0.02 second frame, half of it. The
    // gap shrinks but need not close, so the loops stop at a tolerance and the exact alpha is set
    // afterwards.
    auto toward = [this](float a, float speed) {
        engine::Color color = Image->GetColor();
        engine::Color goal = color;
        goal.a = a;
        Image->SetColor(engine::Color::Lerp(color, goal, engine::Time::DeltaTime() * speed));
    };
    while (Image && std::fabs(alpha() - target) > kAlphaTolerance) {
        toward(target, FadeInSpeed);
        co_await engine::NextFrame{};
    }
    if (Image) SetAlpha(*Image, target);
    if (FadeOutPause > 0.0f) co_await engine::WaitForSeconds{FadeOutPause};
    while (Image && alpha() > kAlphaTolerance) {
        toward(0.0f, FadeOutSpeed);
        co_await engine::NextFrame{};
    }
    if (Image) SetAlpha(*Image, 0.0f);
    m_Fading = false;
}

void DamageGUI::OnAllBound() {
    if (Kestrel::Player* player = GetPlayer()) {
        player->ChangeHealth.AddListener(Callback<HealthEventData>::Bind(this, &DamageGUI::OnHealthChanged));
    }
}

void DamageGUI::OnHealthChanged(HealthEventData data) {
    if (data.Delta() >= 0.0f) return;
    const Kestrel::Player* player = GetPlayer();
    // Health is read from the player after the change, so a lethal hit finds 0 here and skips the
    // overlay.
    if (player != nullptr && player->Health.Get() > 0.0f) m_Settings.BloodScreenFader.Fade(*this, data.Delta() / kFullHealth);
    // A hit point at the origin counts as no position and leaves the arrow alone.
    if (data.HitPoint().SqrMagnitude() >= 1e-10f) {
        m_LastHitPoint = data.HitPoint();
        m_Settings.DamageIndicatorFader.Fade(*this, 1.0f);
    }
}

float DamageGUI::IndicatorAngle(engine::Vector3 look, engine::Vector3 toHit) {
    const engine::Vector3 a = Flatten(look);
    const engine::Vector3 b = Flatten(toHit);
    float angle = 0.0f;
    // If either flattened vector is zero there is no direction to compare, and the angle stays 0.
    if (a.Magnitude() * b.Magnitude() >= 1e-15f) angle = engine::Vector3::Angle(a, b);
    // Look x up points to the left in the left-handed axes.
    const bool left = engine::Vector3::Dot(b, engine::Vector3::Cross(a, engine::Vector3::Up())) >= 0.0f;
    return left ? angle : -angle;
}

void DamageGUI::Update() {
    if (!m_Settings.DamageIndicatorFader.Fading()) return;
    const Kestrel::Player* player = GetPlayer();
    engine::RectTransform* arrow = m_Settings.DamageIndicator.Get();
    if (player == nullptr || arrow == nullptr) return;
    const float angle = IndicatorAngle(player->LookDirection.Get(),
                                       m_LastHitPoint - player->GetTransform().Position());
    arrow->SetRotation(angle);
    const float radians = angle * engine::Mathf::Deg2Rad;
    const float distance = static_cast<float>(m_Settings.DamageIndicatorDistance);
    // Zero degrees is straight up the circle. At +90 and a distance of 128 the arrow sits at x
    // -128, y 0, on the left. Recomputing this each frame lets the arrow follow the player's
    // turning.
    arrow->SetAnchoredPosition({-std::sin(radians) * distance, std::cos(radians) * distance});
}

}  // namespace Kestrel::UserInterface
