// Something in the world the player can look at and interact with. The
// player's interaction calls the hooks: the raycast ones while the view
// settles on, stays on and leaves the object, the interaction ones from the
// press of interact to its release. The base plays the configured sounds and,
// when an interaction starts, runs the scene's callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/audio/SoundPlayer.h"
#include "engine/core/Component.h"

namespace Kestrel {

class Player;

class InteractiveObject : public engine::Behaviour {
public:
    struct Settings {
        bool InteractionEnabled = true;
        // Shown by the interaction interface.
        std::string InteractionText;
        SoundPlayer RaycastStartAudio;
        SoundPlayer RaycastEndAudio;
        SoundPlayer InteractionStartAudio;
        SoundPlayer InteractionEndAudio;
        // Run in order when an interaction starts.
        std::vector<std::function<void()>> InteractEvent;
    };

    InteractiveObject() = default;
    explicit InteractiveObject(Settings settings) : m_Settings(std::move(settings)) {}

    bool InteractionEnabled() const { return m_Settings.InteractionEnabled; }
    void SetInteractionEnabled(bool enabled) { m_Settings.InteractionEnabled = enabled; }
    const std::string& InteractionText() const { return m_Settings.InteractionText; }

    virtual void OnInteractionStart(Kestrel::Player& player);
    virtual void OnRaycastEnd(Kestrel::Player& player);
    virtual void OnRaycastUpdate(Kestrel::Player& player);
    virtual void OnInteractionEnd(Kestrel::Player& player);
    virtual void OnInteractionUpdate(Kestrel::Player& player);
    virtual void OnRaycastStart(Kestrel::Player& player);

    InteractiveObject::Settings& GetInteractiveSettings() { return m_Settings; }

protected:
    void SetInteractionText(std::string text) { m_Settings.InteractionText = std::move(text); }

private:
    Settings m_Settings;
};

}  // namespace Kestrel
