// The arms rig: holds one first-person item model at a time. Equipping an
// item destroys the previous model, spawns the new one from the
// first-person database, dresses the held weapon mesh in the skin chosen in
// the menu (with its particle effect) and wields it. While the item is held
// the handler plays its queued sounds and camera kicks when their time
// comes, forwards use requests, keeps UsingItem and tells the model's
// components what happened. The equipment manager owns it and calls it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/entity/PlayerComponent.h"
#include "core/events/Activity.h"
#include "core/events/Message.h"
#include "core/lists/SelectionMethod.h"
#include "equipment/DelayedCameraForce.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace Kestrel {

class EquipmentItem;
class EquipmentManager;
class EquipmentPhysicsHandler;
class LightEffect;
class SaveableItem;
class SoundPlayer;

class EquipmentHandler : public PlayerComponent {
public:
    static constexpr const char* AudioSourceName = "Equipment Audio";
    static constexpr const char* MissingArmsWarning = " has no arm renderers to dress";
    // Names no entry of the database, so it selects the unarmed one.
    static constexpr const char* DefaultItemName = "<Unarmed>";
    // Skins 1 to 5 have a particle effect each: Ghost, Lighting, Gold, Reptile, Nova.
    static constexpr int SkinParticleCount = 5;

    struct BaseSettings {
        engine::Handle<engine::Animator> AnimController;
        // Spelled so.
        engine::Handle<engine::Transform> AccesoryParent;
        // Shows the held weapon's mesh.
        engine::Handle<engine::SkinnedMeshRenderer> Item;
        engine::Handle<engine::SkinnedMeshRenderer> RightArm;
        engine::Handle<engine::SkinnedMeshRenderer> LeftArm;
    };

    // Attachment points the effects on the model read.
    struct EquipmentSettings {
        engine::Vector3 LightEffectBasePosition;
        engine::Handle<engine::Transform> Armature;
        engine::Handle<engine::Transform> Muzzle;
        engine::Handle<engine::Transform> CasingEjection;
        engine::Handle<engine::Transform> MagazineEjection;
        std::vector<engine::Handle<engine::Transform>> BulletBones;
        engine::Handle<Kestrel::LightEffect> LightEffect;
    };

    struct SkinParticle {
        // Inactive until a skin uses it.
        engine::Handle<engine::GameObject> Particle;
        // One child per gun index, holding that gun's placement of the effect.
        engine::Handle<engine::Transform> Placements;
    };

    EquipmentHandler() = default;
    EquipmentHandler(BaseSettings base, EquipmentSettings equipment)
        : m_BaseSettings(std::move(base)), m_EquipmentSettings(std::move(equipment)) {}

    Message<bool> OnSelected;
    // (succeeded, continuously) after every use request.
    Message<bool, bool> ItemUsed;
    // Declared for listeners; nothing sends it.
    Message<bool> Reloading;
    Activity UsingItem{"UsingItem"};

    BaseSettings& Base() { return m_BaseSettings; }
    EquipmentSettings& Equipment() { return m_EquipmentSettings; }
    std::array<SkinParticle, SkinParticleCount>& SkinParticles() { return m_SkinParticles; }

    // None equips the unarmed entry.
    virtual void EquipItem(const std::shared_ptr<SaveableItem>& item);
    bool TryUseOnce(engine::Camera* camera);
    bool TryUseContinuously(engine::Camera* camera);
    void ApplyArms(int index);

    void QueueSound(DelayedSound& sound);
    void QueueSounds(std::vector<DelayedSound>& sounds);
    void QueueCameraForce(const DelayedCameraForce& force);
    void QueueCameraForces(const std::vector<DelayedCameraForce>& forces);
    void ClearQueuedSounds() { m_QueuedSounds.clear(); }
    void ClearQueuedCameraForces() { m_QueuedCameraForces.clear(); }
    void PlaySound(SoundPlayer& sound, float volumeFactor, SelectionMethod method);

    EquipmentItem* GetEquipmentItem() const { return m_EquipmentItem.Get(); }
    const std::shared_ptr<SaveableItem>& GetCorrespondingItem() const { return m_CorrespondingItem; }
    EquipmentManager* GetManager() const { return m_Manager.Get(); }
    // The item motion on the same object, or none.
    EquipmentPhysicsHandler* GetPhysicsHandler() const;
    engine::Animator* GetAnimator() const { return m_BaseSettings.AnimController.Get(); }
    EquipmentSettings GetEquipmentSettings() const { return m_EquipmentSettings; }
    engine::GameObject* GetItemObject() const;
    engine::Transform& GetItemTransform() const;
    engine::AudioSource* GetAudioSource() const { return m_AudioSource.Get(); }
    engine::GameObject* GetAccessoryObject() const { return m_AccessoryObject.Get(); }
    // The skin index the last equip dressed the held weapon in (0 when the entry has no skins).
    int SkinIndex() const { return m_SkinIndex; }
    // Game-clock seconds of the last equip.
    float EquipTime() const { return m_EquipTime; }
    int QueuedSoundCount() const { return static_cast<int>(m_QueuedSounds.size()); }
    int QueuedCameraForceCount() const { return static_cast<int>(m_QueuedCameraForces.size()); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    virtual void SpawnItemModel(const std::string& name);

private:
    void CreateItemModel(const std::string& name);
    void ApplySkin(const std::string& name);
    void OnContainerChanged();
    void PlayQueuedEffects();
    void StopUseAfterTimeout();

    BaseSettings m_BaseSettings;
    EquipmentSettings m_EquipmentSettings;
    std::array<SkinParticle, SkinParticleCount> m_SkinParticles;
    engine::Handle<engine::GameObject> m_AccessoryObject;
    engine::Handle<engine::GameObject> m_ItemModel;
    engine::Handle<EquipmentItem> m_EquipmentItem;
    std::shared_ptr<SaveableItem> m_CorrespondingItem;
    engine::Handle<engine::AudioSource> m_AudioSource;
    std::vector<QueuedSound> m_QueuedSounds;
    std::vector<QueuedCameraForce> m_QueuedCameraForces;
    engine::Handle<EquipmentManager> m_Manager;
    float m_EquipTime = 0.0f;
    int m_SkinIndex = 0;
    // Game-clock seconds of the last use the item allowed.
    float m_LastUseTime = 0.0f;
    bool m_ListensToInventory = false;
};

}  // namespace Kestrel
