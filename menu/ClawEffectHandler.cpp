/*
 * Plays the strike as a chain of two tweens, each started by the one before: OnEnable fills the
 * image, its completion calls Fade, and the end of the fade calls Finish, which switches the
 * object off. m_Tween holds whichever stage is running, so OnDisable can stop either one.
 */
#include "menu/ClawEffectHandler.h"

#include "core/easing/EasingFunctions.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

namespace Kestrel {
namespace {

float QuadraticEaseOut(float t) { return EasingFunctions::Evaluate(t, EasingType::QuadraticEaseOut); }

}  // namespace

void ClawEffectHandler::OnEnable() {
    engine::Image* image = ClawImage.Get();
    if (image == nullptr) {
        if (!m_ReportedMissingImage) engine::Log::Error("{}: the claw overlay has no image", Name());
        m_ReportedMissingImage = true;
        // Without an image there is nothing to animate, so the component switches itself off; the
        // flag keeps the error to one log entry however often it is enabled again.
        SetEnabled(false);
        return;
    }
    // The tween's setter captures a copy of the handle and looks the image up at each update, so
    // an image destroyed mid-tween is skipped.
    engine::Handle<engine::Image> target = ClawImage;
    m_Tween = engine::TweenFloat(image->FillAmount(), 1.0f, m_Settings.fillDuration,
                                 [target](float fill) {
                                     if (engine::Image* claw = target.Get()) claw->SetFillAmount(fill);
                                 })
                  .SetEase(QuadraticEaseOut)
                  .SetTarget(GetGameObject())
                  .OnComplete([this] { Fade(); });
}

void ClawEffectHandler::Fade() {
    engine::Image* image = ClawImage.Get();
    if (image == nullptr) return;
    engine::Handle<engine::Image> target = ClawImage;
    m_Tween = engine::TweenFloat(image->GetColor().a, 0.0f, m_Settings.fadeDuration,
                                 [target](float alpha) {
                                     if (engine::Image* claw = target.Get()) claw->SetColor(claw->GetColor().WithAlpha(alpha));
                                 })
                  .SetEase(QuadraticEaseOut)
                  .SetTarget(GetGameObject())
                  .OnComplete([this] { Finish(); });
}

void ClawEffectHandler::Finish() {
    GetGameObject().SetActive(false);
    ResetImage();
}

void ClawEffectHandler::OnDisable() {
    // Switched off mid-strike: the next strike must not start half-faded.
    m_Tween.Kill();
    ResetImage();
}

void ClawEffectHandler::ResetImage() {
    engine::Image* image = ClawImage.Get();
    if (image == nullptr) return;
    image->SetFillAmount(0.0f);
    // Only the alpha changes, so the image keeps its tint. The next fill then starts from 0 and
    // the next fade from 1.
    image->SetColor(image->GetColor().WithAlpha(1.0f));
}

}  // namespace Kestrel
