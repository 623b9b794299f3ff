// A real physics scene for the movement tests: boxes for floors, walls and
// ceilings, and a player body (a 2 m character controller whose feet are at
// its object's position) carrying the hub and the movement. Frames run on
// the runtime's manual clock.
#pragma once

#include <string>
#include <vector>

#include "core/entity/Player.h"
#include "core/movement/PlayerMovement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"

namespace Kestrel::testing {

struct MovementRig {
    static constexpr float kFrame = 1.0f / 60.0f;

    // Landing speeds as sent, in order; before the runtime, so it outlives its teardown.
    std::vector<float> impacts;

    engine::GameObject& Box(const std::string& name, engine::Vector3 center, engine::Vector3 size) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(center);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }
    // A slab whose top face is at `top`.
    engine::GameObject& Floor(float top = 0.0f) { return Box("Floor", {0, top - 0.5f, 0}, {40, 1, 40}); }
    // A slab whose bottom face is at `bottom`.
    engine::GameObject& Ceiling(float bottom) { return Box("Ceiling", {0, bottom + 0.5f, 0}, {40, 1, 40}); }

    // The body with its feet at `feet`; the slope limit is the controller's.
    PlayerMovement& Body(engine::Vector3 feet, PlayerMovement::Settings settings = {}, float slopeLimit = 45.0f) {
        engine::GameObject& object = engine::GameObject::Create("Player");
        object.GetTransform().SetPosition(feet);
        controller = &object.AddComponent<engine::CharacterController>();
        controller->SetHeight(2.0f);
        controller->SetRadius(0.4f);
        controller->SetCenter({0, 1, 0});
        controller->SetSlopeLimit(slopeLimit);
        player = &object.AddComponent<Player>();
        movement = &object.AddComponent<PlayerMovement>(std::move(settings));
        player->FallImpact.AddListener(Callback<float>::Keyed(this, [this](float speed) { impacts.push_back(speed); }));
        return *movement;
    }

    // Crouching is off by default; most crouch and jump cases need it.
    static PlayerMovement::Settings WithCrouching() {
        PlayerMovement::Settings settings;
        settings.Crouching.EnableCrouching = true;
        return settings;
    }

    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) runtime.Frame(dt);
    }
    // Runs frames until the body has stood on the ground for a while, so
    // the landing window after the start has passed.
    void Settle() { runtime.AdvanceSeconds(1.0f, kFrame); }
    float Feet() const { return controller->GetTransform().Position().y; }

    engine::Runtime runtime;
    engine::CharacterController* controller = nullptr;
    Player* player = nullptr;
    PlayerMovement* movement = nullptr;
};

}  // namespace Kestrel::testing
