// The crosshair at the screen centre, chosen per held item: a static sprite
// or four arms that spread with movement, close in while aiming and kick
// outward on every use. It turns to a second colour over an entity, goes
// transparent (and lets pointers through) while the game is paused, and
// hides or changes while running, aiming or reloading, as configured.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "ui/HudBehaviour.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Kestrel {
class SaveableItem;
}

namespace Kestrel::UserInterface {

class DynamicCrosshair;

enum class CrosshairType { Static = 0, Dynamic = 1 };

struct StaticCrosshairSettings {
    std::shared_ptr<const engine::Sprite> Sprite;
    engine::Vector2 Size{64.0f, 64.0f};
};

// Scales are multiples of CrosshairManager::ScaleToPixels.
struct DynamicCrosshairSettings {
    float IdleScale = 1.0f;
    float CrouchScale = 0.65f;
    float WalkScale = 1.2f;
    float RunScale = 1.5f;
    float JumpScale = 1.8f;
    float AimMultiplier = 0.5f;
    float PunchSize = 2.0f;
    float MoveSpeed = 3.0f;
};

struct CrosshairData {
    std::string ItemName;
    engine::Color NormalColor = engine::Color::White();
    engine::Color OnEntityColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool ShowWhenAiming = false;
    CrosshairType Type = CrosshairType::Static;
    StaticCrosshairSettings StaticCrosshair;
    DynamicCrosshairSettings DynamicCrosshair;
};

class CrosshairManager final : public HudDisplayer {
public:
    static constexpr float ScaleToPixels = 42.0f;
    // Names both the physics layer the centre ray looks at and the tag of entities.
    static constexpr const char* EntityTag = "Hitbox";
    static constexpr float RayLength = 100.0f;

    struct Settings {
        engine::Handle<engine::CanvasGroup> CanvasGroup;
        engine::Handle<engine::Image> StaticCrosshair;
        engine::Handle<UserInterface::DynamicCrosshair> DynamicCrosshair;
        bool HideWhenRunning = true;
        bool HideWhenReloading = true;
        bool ApplyUsePunch = true;
        bool EnableDefaultCrosshair = false;
        CrosshairData DefaultCrosshair;
        // Used while running when not hiding; none when empty.
        std::shared_ptr<CrosshairData> RunCrosshair;
        std::vector<CrosshairData> CustomCrosshairs;
    };

    CrosshairManager() = default;
    explicit CrosshairManager(Settings settings) : m_Settings(std::move(settings)) {}

    void OnAllBound() override;
    void OnItemChanged(std::shared_ptr<SaveableItem> item);
    void SetActive(bool active, const CrosshairData& crosshair);
    void ApplyUsePunch();
    void OnPauseStart();
    void OnPauseStop();
    void OnRunStart();
    void OnRunStop();
    void OnAimStart();
    void OnAimStop();
    void OnReloadStart();
    void OnReloadStop();

    const CrosshairData* CurrentCrosshair() const { return m_CurrentCrosshair; }
    // Whether the current crosshair is drawn now (and not made transparent by a pause).
    bool IsShown() const;
    bool IsOnEntity() const { return m_OnEntity; }
    Settings& GetSettings() { return m_Settings; }

protected:
    void Update() override;

private:
    float StateScale(const DynamicCrosshairSettings& settings) const;
    bool LooksAtEntity() const;

    Settings m_Settings;
    const CrosshairData* m_CurrentCrosshair = nullptr;
    const CrosshairData* m_CrosshairBeforeRun = nullptr;
    bool m_OnEntity = false;
};

}  // namespace Kestrel::UserInterface
