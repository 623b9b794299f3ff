// The behaviour every first-person item model carries (guns, and later
// melee, throwables, heals, tools): the settings all items share, the equip
// and unequip sequences, the held item's ammunition counts kept in step
// with the inventory, and the operations through which the equipment
// handler and manager drive any item without knowing its kind.
//
// The magazine count lives in the held inventory item's magazine property,
// not in the model, so a gun keeps its loaded rounds when it is switched
// away from, dropped or picked up again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio/DelayedSound.h"
#include "core/audio/SoundPlayer.h"
#include "core/camera/CameraHeadBob.h"
#include "core/entity/EquipmentComponent.h"
#include "core/events/Value.h"
#include "equipment/DelayedCameraForce.h"
#include "items/model/ItemProperty.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace Kestrel {

class SaveableItem;

class EquipmentItem : public EquipmentComponent {
public:
    // Animator parameters and states shared by every item; the arms
    // controller declares them.
    static constexpr const char* AimStateParameter = "AimState";
    static constexpr const char* EquipSpeedParameter = "EquipSpeed";
    static constexpr const char* EquipState = "Equip";
    static constexpr const char* UnequipTrigger = "Unequip";
    static constexpr const char* UnequipSpeedParameter = "UnequipSpeed";
    static constexpr const char* MissingMagazinePrefix = "The item model '";
    static constexpr const char* MissingMagazineSuffix = "' needs ammunition, but its item has no magazine property";
    // GetMagazineSize while nothing is held.
    static constexpr int NoItemMagazineSize = 100;

    struct GeneralSettings {
        // Of the view camera that draws the held item, degrees.
        float FieldOfView = 45.0f;
        bool EnableAiming = false;
        // Nothing reads it.
        bool UseAimBlur = false;
        bool UseWhileAirborne = false;
        // A use may cut a reload short.
        bool CanStopReloading = false;
        // Taken per use; more than this must be left for a use.
        float StaminaTakePerUse = 0.0f;
    };

    struct AnimationSettings {
        float EquipSpeed = 1.0f;
        // Seconds after an equip before the item can be used or aimed.
        float EquipTime = 0.6f;
        float UnequipSpeed = 1.0f;
        // Seconds the unequip animation gets before the next item is wielded.
        float UnequipTime = 0.5f;
    };

    struct AudioSettings {
        std::vector<DelayedSound> EquipSounds;
        SoundPlayer UnequipSounds;
    };

    struct CameraSettings {
        CameraHeadBob AimCamHeadbob;
        std::vector<DelayedCameraForce> EquipCamForces;
        std::vector<DelayedCameraForce> UnequipCamForces;
    };

    struct AmmoSettingsModule {
        struct AmmoSettings {
            // The inventory item name of the rounds.
            std::string AmmoItem;
            int MagazineSize = 0;
            // The most reserve rounds shown.
            int StorageSize = 0;
        };
        bool NeedAmmoToUse = false;
        AmmoSettings Settings;
    };

    struct AmmoInfo {
        int CurrentInMagazine = 0;
        int CurrentInStorage = 0;
        bool operator==(const AmmoInfo&) const = default;
    };

    // Observed by the interface and the correctors.
    Value<AmmoInfo> CurrentAmmoInfo;

    GeneralSettings& General() { return m_GeneralSettings; }
    const GeneralSettings& General() const { return m_GeneralSettings; }
    AnimationSettings& BaseAnimation() { return m_BaseAnimation; }
    const AnimationSettings& BaseAnimation() const { return m_BaseAnimation; }
    AudioSettings& BaseAudio() { return m_BaseAudio; }
    CameraSettings& BaseCamera() { return m_BaseCamera; }
    AmmoSettingsModule& Ammo() { return m_Ammo; }
    const AmmoSettingsModule& Ammo() const { return m_Ammo; }

    // Read by the player input: a refused single use is retried while the
    // use button is held.
    bool RepeatWhileHeld() const { return m_RepeatWhileHeld; }
    float NextUseTime() const { return m_NextUseTime; }

    virtual void OnAimStop();
    virtual void Wield(const std::shared_ptr<SaveableItem>& item);
    virtual bool TryStartReload() { return false; }
    virtual bool TryUseOnce(engine::Camera* /*camera*/) { return false; }
    virtual void OnAimStart();
    virtual bool TryChangeFireMode() { return false; }
    virtual bool IsDoneReloading() { return false; }
    virtual bool TryUseContinuously(engine::Camera* /*camera*/) { return false; }
    virtual float GetUseThreshold() const { return m_UseThreshold; }
    virtual void OnUseEnd() {}
    virtual void OnUseStart() {}
    virtual void Unwield();
    virtual bool CanAim() const { return true; }
    virtual void OnReloadStop() {}

    const CameraHeadBob& GetAimCameraHeadbob() const { return m_BaseCamera.AimCamHeadbob; }
    void SetAimingEnabled(bool enabled) { m_GeneralSettings.EnableAiming = enabled; }
    bool NeedsAmmo() const { return m_Ammo.NeedAmmoToUse; }
    int GetMagazineSize() const;
    // Reserve rounds in the containers the reload takes them from.
    int GetStorageAmmo() const;
    // Units removed from the ammunition pouch, up to `count`.
    int TakeAmmoFromStorage(int count);
    void RefreshAmmoInfo();
    float GetStaminaTakePerUse() const { return m_GeneralSettings.StaminaTakePerUse; }
    // The held item's magazine property, or none.
    const std::shared_ptr<ItemProperty::Value>& MagazineProperty() const { return m_MagazineProperty; }

protected:
    EquipmentItem() = default;

    // The handler's arms animator, or none.
    engine::Animator* GetAnimator() const;

    GeneralSettings m_GeneralSettings;
    AnimationSettings m_BaseAnimation;
    AudioSettings m_BaseAudio;
    CameraSettings m_BaseCamera;
    AmmoSettingsModule m_Ammo;
    // Seconds between two uses; subclasses overwrite it.
    float m_UseThreshold = 0.1f;
    // Game-clock seconds before which a use is refused.
    float m_NextUseTime = 0.0f;
    std::shared_ptr<ItemProperty::Value> m_MagazineProperty;
    // Rounds taken into the reload in progress.
    int m_AmmoToLoad = 0;
    bool m_RepeatWhileHeld = false;
};

}  // namespace Kestrel
