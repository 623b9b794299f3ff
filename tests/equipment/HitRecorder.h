// A wall or box for the weapon tests that records what hits it: health
// events as a damage receiver, and plain damage as a target keeping its own
// health, as a zombie does.
#pragma once

#include <vector>

#include "core/vitals/IDamageable.h"
#include "core/vitals/ITarget.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"

namespace Kestrel::testing {

class HitRecorder : public engine::Behaviour, public IDamageable, public ITarget {
public:
    void TakeDamage(const HealthEventData& event) override { events.push_back(event); }
    void TakeDamage(float damage) override { damages.push_back(damage); }
    LivingEntity* GetEntity() const override { return nullptr; }

    std::vector<HealthEventData> events;
    std::vector<float> damages;
};

// A recording wall, 20 m square, whose near face is `distance` ahead of the
// eyes along +Z, wide enough for every spread; `object`, when given, gets
// the wall's object.
inline HitRecorder& RecordingWall(engine::Runtime& runtime, float distance, engine::GameObject** object = nullptr) {
    engine::Runtime::Batch batch(runtime);
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.GetTransform().SetPosition({0.0f, 1.6f, distance + 0.5f});
    wall.AddComponent<engine::BoxCollider>().SetSize({20.0f, 20.0f, 1.0f});
    if (object != nullptr) *object = &wall;
    return wall.AddComponent<HitRecorder>();
}

}  // namespace Kestrel::testing
