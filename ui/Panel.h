// A panel of the interface that is shown or hidden, with an optional
// animator playing the show, hide and refresh animations, an optional canvas
// group whose pointer blocking follows whether the panel is interactable, and
// an optional sound on showing. Each missing piece is simply skipped.
#pragma once

#include "core/events/Message.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace Kestrel::UserInterface {

class Panel : public engine::Behaviour {
public:
    struct Settings {
        bool ShowOnAwake = false;
        // Kept for scene wiring; nothing reads it.
        bool RequiresManualOpening = false;
        engine::Handle<engine::CanvasGroup> CanvasGroup;
        engine::Handle<engine::Animator> Animator;
        float DefaultSpeed = 1.0f;
        float ShowSpeed = 1.0f;
        float HideSpeed = 1.0f;
        float RefreshSpeed = 1.0f;
        engine::AudioClipRef ShowSound;
        float ShowSoundVolume = 0.5f;
    };

    Panel() = default;
    explicit Panel(Settings settings) : m_Settings(std::move(settings)) {}

    // Sent with the new visibility by SetVisible.
    Message<bool> VisibilityChanged;

    bool IsVisible() const { return m_IsVisible; }
    bool IsInteractable() const { return m_IsInteractable; }
    bool RequiresManualOpening() const { return m_Settings.RequiresManualOpening; }

    // Nothing happens when the panel is already in that state.
    void SetVisible(bool show);
    // Straight to the end of the hide animation, without a message or sound.
    bool HideInstantly();
    void SetInteractable(bool interactable);
    // Plays the refresh animation; false without an animator.
    bool Refresh();
    void ApplyAnimatorSpeeds();

    Settings& GetSettings() { return m_Settings; }

protected:
    void Awake() override;

private:
    Settings m_Settings;
    bool m_IsVisible = false;
    bool m_IsInteractable = false;
};

}  // namespace Kestrel::UserInterface
