// The player's equipment controller, on the player object. It owns the
// arms rigs' handlers and is the only component that answers the player's
// equipment requests: it installs itself as the tryer of equip, destroy,
// swap, swappable, use, fire-mode and arms attempts and of the aim and
// reload activities. It sequences an item change (unwield, wait, wield),
// decides when an item may be used, aimed or reloaded, charges stamina per
// use, eases the field of view for aiming and ticks reloads.
//
// All item work goes through the first handler; the others only get their
// arms dressed at start.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/entity/PlayerComponent.h"
#include "core/lists/SelectionMethod.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace Kestrel {

class EquipmentHandler;
class EquipmentItem;
class FirstPersonCamera;
class MouseLook;
class SaveableItem;
class SoundPlayer;

class EquipmentManager : public PlayerComponent {
public:
    static constexpr const char* AudioSourceName = "Equipment Manager Audio";
    static constexpr const char* ReloadWithoutItemError = "Equipment manager: reloading without an item";
    static constexpr const char* NoDefinitionError = "Equipment manager: '{}' has no item definition";

    struct EquippableCategories {
        std::string Category;
        float MovementSpeedMultiplier = 1.0f;
    };

    struct Settings {
        engine::Handle<FirstPersonCamera> WorldCamera;
        // Draws the held item.
        engine::Handle<engine::Camera> ViewCamera;
        engine::Handle<MouseLook> Mouselook;
        bool ReloadWhileRunning = false;
        bool AimWhileReloading = false;
        bool AutoReload = true;
        // A use on an empty magazine with reserve rounds starts a reload instead.
        bool ReloadIfDryFire = true;
        int ArmsIndex = 0;
        // Degrees per second.
        float FOVSetSpeed = 30.0f;
        float NormalFOV = 75.0f;
        float AimFOV = 45.0f;
        float AimPlayerSpeedMultiplier = 0.8f;
        std::vector<engine::Handle<EquipmentHandler>> EquipmentHandlers;
        std::vector<EquippableCategories> EquipableCategories;
    };

    EquipmentManager() = default;
    explicit EquipmentManager(Settings settings) : m_Settings(std::move(settings)) {}

    Settings& GetSettings() { return m_Settings; }
    const Settings& GetSettings() const { return m_Settings; }

    // The world camera, or none.
    engine::Camera* GetCamera() const;
    MouseLook* GetMouseLook() const { return m_Settings.Mouselook.Get(); }
    // The first handler, or none.
    EquipmentHandler* GetHandler() const;
    void PlaySound(SoundPlayer& sound, float volumeFactor, SelectionMethod method);
    void PlayOneShot(const engine::AudioClipRef& clip, float volume);
    bool AutoReload() const { return m_Settings.AutoReload; }
    int ArmsIndex() const { return m_Settings.ArmsIndex; }
    bool IsWieldPending() const { return m_WieldPending; }
    bool IsFOVChanging() const { return m_FOVRoutine.IsRunning(); }

    // The tryers and listeners, public for the interface and for tests.
    bool TryEquipItem(std::shared_ptr<SaveableItem> item, bool instant);
    bool TryDestroyEquippedItem(float delay);
    bool TrySwapItems(std::shared_ptr<SaveableItem> item);
    bool IsEquippableCategory(std::shared_ptr<SaveableItem> item);
    bool TryChangeFireMode();
    bool TryChangeArms();
    bool TryUseOnce() { return TryUse(false); }
    bool TryUseContinuously() { return TryUse(true); }
    bool TryStartAim();
    void OnAimStop();
    bool TryStartReload();
    void OnReloadStop();
    void OnObjectInProximityChanged(bool inProximity);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    EquipmentItem* Item() const;
    void Wield();
    void StartEquip(std::shared_ptr<SaveableItem> item, bool instant);
    bool TryUse(bool continuously);
    void SetMovementSpeedFactor(float factor);
    void StartFOVChange(float target);
    engine::Routine ChangeFOV(float target);

    Settings m_Settings;
    engine::Handle<engine::AudioSource> m_AudioSource;
    // Game-clock seconds at which the pending wield happens.
    float m_WieldTime = 0.0f;
    bool m_WieldPending = false;
    engine::RoutineHandle m_FOVRoutine;
    std::map<std::string, float, std::less<>> m_CategorySpeedMultipliers;
};

}  // namespace Kestrel
