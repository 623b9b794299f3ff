// Decides every frame which interactive object the player's view points at
// (the one nearest the view's centre within reach and angle that nothing
// hides), publishes it as the player's RaycastData, and turns the rise and
// fall of WantsToInteract into the start and end of an interaction with it.
//
// Without a world camera set, the first camera below the player is used; a
// player without one logs once and disables the component.
#pragma once

#include "core/entity/PlayerComponent.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace Kestrel {

class InteractiveObject;

class PlayerInteraction : public PlayerComponent {
public:
    struct Settings {
        engine::Handle<engine::Camera> WorldCamera;
        float InteractionDistance = 2.0f;
        // Degrees from the view's centre.
        float MaxInteractionAngle = 30.0f;
        int LayerMask = engine::Physics::AllLayers;
    };

    PlayerInteraction() = default;
    explicit PlayerInteraction(Settings settings) : m_Settings(std::move(settings)) {}

    void OnWantsToInteractChanged(bool wants);
    // The object of the running interaction, or none.
    InteractiveObject* CurrentInteractable() const { return m_CurrentInteractable.Get(); }

    Settings& GetSettings() { return m_Settings; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SelectLookTarget(Kestrel::Player& player, const engine::Transform& view);
    // The collider of an interactive object nearest the view's centre, and its angle (1000 for none).
    engine::Collider* FindBestCandidate(const engine::Transform& view, float& bestAngle) const;
    bool FindCamera();

    Settings m_Settings;
    engine::Handle<InteractiveObject> m_CurrentInteractable;
};

}  // namespace Kestrel
