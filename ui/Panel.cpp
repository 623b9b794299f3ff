/*
 * Keeps a panel's animator, pointer blocking and visibility flag in step. SetVisible is the
 * ordinary way in and tells listeners; HideInstantly sets the hidden state without asking what the
 * current one is.
 */
#include "ui/Panel.h"

#include "core/audio/AudioUtils.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/AnimatorParameters.h"

namespace Kestrel::UserInterface {

void Panel::Awake() {
    ApplyAnimatorSpeeds();
    if (m_Settings.ShowOnAwake) {
        SetVisible(true);
    } else {
        // SetVisible(false) would return at once, since the flag starts out false, and would leave
        // the animator and the canvas group in whatever state the scene gave them.
        HideInstantly();
    }
}

void Panel::SetVisible(bool show) {
    if (show == m_IsVisible) return;
    if (engine::Animator* animator = m_Settings.Animator.Get()) {
        // The opposite trigger may still be pending from this frame; left set it would win afterwards.
        animator->ResetTrigger(show ? AnimatorParameters::Hide : AnimatorParameters::Show);
        animator->SetTrigger(show ? AnimatorParameters::Show : AnimatorParameters::Hide);
    }
    SetInteractable(show);
    // Stored before the message goes out, so a listener that asks IsVisible gets the new value and
    // one that asks for the same state again returns early.
    m_IsVisible = show;
    VisibilityChanged.Send(show);
    if (show && m_Settings.ShowSound) {
        if (AudioUtils* audio = AudioUtils::Instance()) audio->Play2D(m_Settings.ShowSound, m_Settings.ShowSoundVolume);
    }
}

bool Panel::HideInstantly() {
    if (engine::Animator* animator = m_Settings.Animator.Get()) {
        // A show asked for earlier must not replay the panel into view.
        animator->ResetTrigger(AnimatorParameters::Show);
        animator->Play(AnimatorParameters::Hide, 1.0f);
    }
    SetInteractable(false);
    m_IsVisible = false;
    return true;
}

void Panel::SetInteractable(bool interactable) {
    if (engine::CanvasGroup* group = m_Settings.CanvasGroup.Get()) group->SetBlocksRaycasts(interactable);
    // Recorded even without a canvas group.
    m_IsInteractable = interactable;
}

bool Panel::Refresh() {
    engine::Animator* animator = m_Settings.Animator.Get();
    if (animator == nullptr) return false;
    animator->SetTrigger(AnimatorParameters::Refresh);
    return true;
}

// The animator holds copies of the speeds, so this must be called again after they are changed
// through GetSettings.
void Panel::ApplyAnimatorSpeeds() {
    engine::Animator* animator = m_Settings.Animator.Get();
    if (animator == nullptr) return;
    animator->SetFloat(AnimatorParameters::DefaultSpeed, m_Settings.DefaultSpeed);
    animator->SetFloat(AnimatorParameters::ShowSpeed, m_Settings.ShowSpeed);
    animator->SetFloat(AnimatorParameters::HideSpeed, m_Settings.HideSpeed);
    animator->SetFloat(AnimatorParameters::RefreshSpeed, m_Settings.RefreshSpeed);
}

}  // namespace Kestrel::UserInterface
