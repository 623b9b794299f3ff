// The hitscan firearm (pistols, rifles, shotguns): one or more rays from the
// centre of the world camera, scattered by a spread that grows along a
// string of shots and with the stance, with damage and push falling off
// with distance. Hits on damage receivers, targets, bodies and surfaces get
// their effects, and each ray is broadcast for the muzzle effects. The fire
// mode lives in the held item's fire-mode property and cycles on request.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "equipment/HitscanModules.h"
#include "equipment/ProjectileBasedWeapon.h"

namespace engine {
class GameObject;
}

namespace Kestrel {

class Gun : public ProjectileBasedWeapon {
public:
    // Objects with this tag bleed when hit instead of showing a surface effect.
    static constexpr const char* BloodTag = "Flesh";
    // Seconds before fire-mode changes and uses are allowed again after a change.
    static constexpr float FireModeChangePause = 0.3f;
    static constexpr float GameManagerLookupDelay = 1.0f;
    static constexpr float BloodLifetime = 0.5f;

    Gun() = default;

    HitscanModules::Shooting& Shooting() { return m_Shooting; }
    const HitscanModules::Shooting& Shooting() const { return m_Shooting; }

    void Wield(const std::shared_ptr<SaveableItem>& item) override;
    void OnAimStart() override;
    bool TryChangeFireMode() override;
    void OnUseEnd() override;

    // The next offered mode after `mode` in Safety, SemiAuto, Burst, FullAuto
    // order (wrapping), or `mode` when none is offered.
    std::int32_t GetNextFireMode(std::int32_t mode) const;
    void ApplyFireMode(std::int32_t mode);
    // The spread of the next ray in degrees, from the string and the stance.
    float CurrentSpread() const;
    void ShootRay(engine::Camera* camera);

protected:
    void Start() override;
    void Shoot(engine::Camera* camera) override;

private:
    engine::Routine FindGameManager();

    HitscanModules::Shooting m_Shooting;
    engine::Handle<engine::GameObject> m_GameManagerObject;
    float m_NextFireModeChangeTime = -1.0f;
    std::shared_ptr<ItemProperty::Value> m_FireModeProperty;
};

}  // namespace Kestrel
