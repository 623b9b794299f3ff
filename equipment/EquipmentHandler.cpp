/*
 * Drives the arms rig from equip to use. EquipItem tears down the old model, spawns and
 * initialises the next, empties both effect queues, then wields the item, which refills them.
 * Update plays queued effects once their game-clock time has passed and ends a string of uses
 * after a short silence. The use requests stamp the time that this timeout reads, so the two
 * halves meet in m_LastUseTime and UsingItem. Engine objects are held through handles and looked
 * up again at the point of use, with a null check where one may be absent.
 */
#include "equipment/EquipmentHandler.h"

#include <algorithm>

#include "core/audio/AudioUtils.h"
#include "core/lights/LightEffect.h"
#include "core/audio/SoundPlayer.h"
#include "core/camera/FirstPersonCamera.h"
#include "core/entity/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentAnimation.h"
#include "equipment/EquipmentItem.h"
#include "equipment/EquipmentManager.h"
#include "equipment/EquipmentPhysicsHandler.h"
#include "equipment/FPItemDatabase.h"
#include "equipment/FirstPersonArms.h"
#include "items/inventory/Inventory.h"
#include "items/model/SaveableItem.h"
#include "progress/GlobalManager.h"
#include "progress/PreferenceKeys.h"

namespace Kestrel {
namespace {

// The progress document, or none before the global manager has loaded one.
DataManager* ProgressDocument() {
    GlobalManager* global = GlobalManager::Instance();
    return global != nullptr ? global->GetDataManager() : nullptr;
}

// The skin the menu equipped on the gun at `gunIndex`. A gun index outside
// the document's list reads as no skin rather than past its end.
int SkinIndexOf(const DataManager& document, int gunIndex) {
    if (gunIndex < 0 || gunIndex >= static_cast<int>(document.gunInfo.size())) return 0;
    return document.gunInfo[static_cast<std::size_t>(gunIndex)].currentSkinEquipped;
}

// Copies local values, so the target stays under its own parent and takes the source's placement
// relative to that parent.
void CopyPlacement(engine::Transform& from, engine::Transform& to) {
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
}

}  // namespace

void EquipmentHandler::Awake() {
    m_Manager = engine::Handle<EquipmentManager>(GetComponentInParent<EquipmentManager>(true));

    engine::AudioSource* source =
        AudioUtils::CreateAudioSource(AudioSourceName, &GetTransform(), engine::Vector3::Zero(), false, 1.0f, 1.0f);
    source->SetDistances(1.0f, 500.0f);
    m_AudioSource = engine::Handle<engine::AudioSource>(source);

    // One missing arm is enough for the warning. Setup still goes on, because ApplyArms checks
    // each renderer separately and dresses the one that exists.
    if (!m_BaseSettings.LeftArm || !m_BaseSettings.RightArm) {
        engine::Log::Warning("{}{}", GetGameObject().Name(), MissingArmsWarning);
    }

    if (Kestrel::Player* player = Player()) {
        if (Inventory* inventory = player->Inventory().Get()) {
            inventory->ContainerChanged.AddListener(Callback<>::Bind(this, &EquipmentHandler::OnContainerChanged));
            // Set only once the listener is really added, so OnDestroy does not try to remove one
            // that was never registered.
            m_ListensToInventory = true;
        }
    }

    if (LightEffect* light = m_EquipmentSettings.LightEffect.Get()) {
        // Records where the light sits at rest, read once here before an item is equipped through
        // this handler's own code paths.
        m_EquipmentSettings.LightEffectBasePosition = light->GetTransform().LocalPosition();
    }
}

void EquipmentHandler::OnDestroy() {
    if (!m_ListensToInventory) return;
    if (Kestrel::Player* player = Player()) {
        if (Inventory* inventory = player->Inventory().Get()) {
            inventory->ContainerChanged.RemoveListener(Callback<>::Bind(this, &EquipmentHandler::OnContainerChanged));
        }
    }
}

// Keeps the shown storage count in step with the inventory: a change recounts the held item's
// rounds. Items that need no ammunition skip the recount.
void EquipmentHandler::OnContainerChanged() {
    EquipmentItem* item = m_EquipmentItem.Get();
    if (item != nullptr && item->NeedsAmmo()) item->RefreshAmmoInfo();
}

void EquipmentHandler::EquipItem(const std::shared_ptr<SaveableItem>& item) {
    // Both handles are reset before the spawn, because CreateItemModel can return early. Without
    // the reset a failed spawn would leave the handles on the previous model and item.
    if (engine::GameObject* model = m_ItemModel.Get()) engine::Destroy(*model);
    m_ItemModel.Reset();
    m_EquipmentItem.Reset();

    SpawnItemModel(item ? item->Name() : std::string(DefaultItemName));

    // The clearing has to come before Wield below: it drops what the previous item left pending,
    // while Wield queues the new item's equip sounds and camera forces. Clearing afterwards would
    // silence the equip.
    ClearQueuedSounds();
    ClearQueuedCameraForces();

    // Stored before Wield because the item's GetMagazineSize reads it back through the handler and
    // answers with its no-item value while it is null.
    m_CorrespondingItem = item;
    m_EquipTime = engine::Time::Now();

    if (EquipmentItem* equipment = m_EquipmentItem.Get()) equipment->Wield(item);

    // This is the rig's own weapon mesh object, not the spawned model. It is switched back on in
    // case it was inactive when the equip began.
    if (engine::GameObject* itemObject = GetItemObject()) {
        if (!itemObject->ActiveSelf()) itemObject->SetActive(true);
    }
    OnSelected.Send(true);
}

void EquipmentHandler::SpawnItemModel(const std::string& name) { CreateItemModel(name); }

void EquipmentHandler::ApplySkin(const std::string& name) {
    const std::shared_ptr<const FPItemDatabase> database = FPItemDatabase::GetDefault();
    if (!database) return;
    const FPItem& entry = database->GetItem(name);

    // The skin does not depend on the item: it is the selected gun's.
    // Without a progress document (a scene started on its own) every gun wears skin 0.
    const DataManager* document = ProgressDocument();
    // The gun index comes from the preferences and is later used for two lookups: the equipped
    // skin in the document, and the placement child for the particle effect. Both check its range,
    // so a stale or negative preference falls back instead of indexing out of bounds.
    const int gunIndex = document != nullptr ? engine::PlayerPrefs::GetInt(PreferenceKeys::SelectedGun, 0) : 0;
    const int skinIndex = document != nullptr ? SkinIndexOf(*document, gunIndex) : 0;
    const FPItem::EquipmentSkin* skin = entry.GetSkin(skinIndex);
    // Records the skin actually found, so SkinIndex() reports 0 when the entry has no skin at the
    // requested index.
    m_SkinIndex = skin != nullptr ? skinIndex : 0;
    if (skin == nullptr) return;

    if (engine::SkinnedMeshRenderer* renderer = m_BaseSettings.Item.Get()) {
        renderer->SetSharedMesh(skin->FPMesh);
        renderer->SetSharedMaterials(skin->FPMaterials);
    }
    // Skin 0 has no effect, and skins 1 to 5 map to slots 0 to 4: skin 3 uses m_SkinParticles[2].
    // Indexes outside that range keep the mesh and materials set above and stop here.
    if (skinIndex < 1 || skinIndex > SkinParticleCount) return;
    const SkinParticle& effect = m_SkinParticles[static_cast<std::size_t>(skinIndex - 1)];
    engine::GameObject* particle = effect.Particle.Get();
    if (particle == nullptr) return;
    particle->SetActive(true);
    engine::Transform* placements = effect.Placements.Get();
    // Without a placement child for this gun the effect still shows, at the placement it already
    // has.
    engine::Transform* placement =
        placements != nullptr && gunIndex >= 0 && gunIndex < placements->ChildCount() ? placements->Child(gunIndex)
                                                                                      : nullptr;
    if (placement != nullptr) CopyPlacement(*placement, particle->GetTransform());
}

void EquipmentHandler::CreateItemModel(const std::string& name) {
    const std::shared_ptr<const FPItemDatabase> database = FPItemDatabase::GetDefault();
    if (!database) {
        engine::Log::Error("Equipment handler on '{}': no first-person item database to spawn '{}' from",
                           GetGameObject().Name(), name);
        return;
    }
    // Dressing happens before the model checks, so an entry without a model still changes the
    // rig's weapon mesh.
    ApplySkin(name);

    const FPItem& entry = database->GetItem(name);
    // An entry without a usable model leaves both handles empty; EquipItem then skips Wield, and
    // use requests fail until another item is equipped.
    if (!entry.GetModel() || !entry.GetModel()->IsValid()) return;
    engine::GameObject& model = engine::Instantiate(*entry.GetModel(), GetTransform().Position(),
                                                    GetTransform().Rotation(), &GetTransform());
    m_ItemModel = engine::Handle<engine::GameObject>(&model);
    EquipmentItem* equipment = model.GetComponent<EquipmentItem>();
    // The model handle is already set, so a model without an EquipmentItem on its root stays owned
    // and is destroyed by the next equip. Its components are not initialised.
    if (equipment == nullptr) return;
    m_EquipmentItem = engine::Handle<EquipmentItem>(equipment);

    if (auto* animation = model.GetComponent<EquipmentAnimation>()) animation->ApplyOverrides(GetAnimator());
    const engine::Handle<EquipmentHandler> self(this);
    // Hands this handler to the model's components. It must be done before EquipItem calls Wield,
    // since the item reaches the animator, the queues and the manager through its handler.
    for (EquipmentComponent* component : model.GetComponentsInChildren<EquipmentComponent>(true)) {
        component->Initialize(self);
    }
}

// Dresses the arms from the entry at this index. An index with no entry changes nothing, and a
// missing renderer or accessory parent skips just its own part.
void EquipmentHandler::ApplyArms(int index) {
    const std::shared_ptr<const FirstPersonArms> asset = FirstPersonArms::GetDefault();
    const FirstPersonArmsData* arms = asset ? asset->GetArms(index) : nullptr;
    if (arms == nullptr) return;
    if (engine::SkinnedMeshRenderer* left = m_BaseSettings.LeftArm.Get()) {
        left->SetSharedMaterials(arms->LeftArm.Materials);
        left->SetSharedMesh(arms->LeftArm.Mesh);
    }
    if (engine::SkinnedMeshRenderer* right = m_BaseSettings.RightArm.Get()) {
        right->SetSharedMaterials(arms->RightArm.Materials);
        right->SetSharedMesh(arms->RightArm.Mesh);
    }
    engine::Transform* parent = m_BaseSettings.AccesoryParent.Get();
    if (parent == nullptr) return;
    // The old accessory goes even when the new arms bring none, so at most one is held at a time.
    if (engine::GameObject* previous = m_AccessoryObject.Get()) engine::Destroy(*previous);
    m_AccessoryObject.Reset();
    if (arms->AccesoryModel && arms->AccesoryModel->IsValid()) {
        engine::GameObject& accessory =
            engine::Instantiate(*arms->AccesoryModel, parent->Position(), parent->Rotation(), parent);
        m_AccessoryObject = engine::Handle<engine::GameObject>(&accessory);
    }
}

// Stores an absolute due time rather than a countdown: a delay of 0.25 queued at 10.0 is due at
// 10.25 and plays in the first Update at or after it.
void EquipmentHandler::QueueSound(DelayedSound& sound) {
    m_QueuedSounds.emplace_back(sound, engine::Time::Now() + sound.GetDelay());
}

void EquipmentHandler::QueueSounds(std::vector<DelayedSound>& sounds) {
    for (DelayedSound& sound : sounds) QueueSound(sound);
}

void EquipmentHandler::QueueCameraForce(const DelayedCameraForce& force) {
    m_QueuedCameraForces.emplace_back(force, engine::Time::Now() + force.Delay);
}

void EquipmentHandler::QueueCameraForces(const std::vector<DelayedCameraForce>& forces) {
    for (const DelayedCameraForce& force : forces) QueueCameraForce(force);
}

void EquipmentHandler::PlaySound(SoundPlayer& sound, float volumeFactor, SelectionMethod method) {
    sound.Play(method, m_AudioSource.Get(), volumeFactor);
}

EquipmentPhysicsHandler* EquipmentHandler::GetPhysicsHandler() const { return GetComponent<EquipmentPhysicsHandler>(); }

engine::GameObject* EquipmentHandler::GetItemObject() const {
    engine::SkinnedMeshRenderer* renderer = m_BaseSettings.Item.Get();
    return renderer != nullptr ? &renderer->GetGameObject() : nullptr;
}

// Falls back to the rig's own transform when no model is spawned, so callers always get a valid
// reference.
engine::Transform& EquipmentHandler::GetItemTransform() const {
    if (engine::GameObject* model = m_ItemModel.Get()) return model->GetTransform();
    return GetTransform();
}

bool EquipmentHandler::TryUseOnce(engine::Camera* camera) {
    EquipmentItem* item = m_EquipmentItem.Get();
    // A missing item counts as a refused use, which is also why item can be dereferenced below
    // once used is true.
    const bool used = item != nullptr && item->TryUseOnce(camera);
    if (used) {
        m_LastUseTime = engine::Time::Now();
        UsingItem.ForceStart();
        item->OnUseStart();
    }
    // Sent for refused requests too, so listeners must read the first value. On success it follows
    // OnUseStart, when UsingItem has already been started.
    ItemUsed.Send(used, false);
    return used;
}

bool EquipmentHandler::TryUseContinuously(engine::Camera* camera) {
    EquipmentItem* item = m_EquipmentItem.Get();
    const bool used = item != nullptr && item->TryUseContinuously(camera);
    if (used) {
        m_LastUseTime = engine::Time::Now();
        UsingItem.ForceStart();
        item->OnUseStart();
    }
    // The second value is what tells listeners a held trigger from a single press; otherwise this
    // path matches TryUseOnce.
    ItemUsed.Send(used, true);
    return used;
}

void EquipmentHandler::Update() {
    PlayQueuedEffects();
    StopUseAfterTimeout();
}

void EquipmentHandler::PlayQueuedEffects() {
    const float now = engine::Time::Now();
    // A sound or force may queue more while it plays; take the due ones out first.
    std::vector<QueuedSound> dueSounds;
    // Due entries move to a local list in queue order, and the rest stay. Playing from the member
    // vector instead would break if a sound queued another and the vector reallocated.
    std::erase_if(m_QueuedSounds, [&](const QueuedSound& queued) {
        if (now < queued.PlayTime()) return false;
        dueSounds.push_back(queued);
        return true;
    });
    for (const QueuedSound& queued : dueSounds) {
        PlaySound(queued.GetDelayedSound().Sound, 1.0f, SelectionMethod::RandomExcludeLast);
    }

    FirstPersonCamera* camera = nullptr;
    if (Kestrel::Player* player = Player()) camera = player->Camera().Get();
    std::erase_if(m_QueuedCameraForces, [&](const QueuedCameraForce& queued) {
        if (now < queued.PlayTime()) return false;
        // A due force is removed even without a camera to receive it, so it does not pile up and
        // fire late when one appears.
        if (camera != nullptr) {
            const SpringForce& force = queued.DelayedForce().Force;
            camera->AddRotationForce(force.Force, force.Distribution);
        }
        return true;
    });
}

void EquipmentHandler::StopUseAfterTimeout() {
    EquipmentItem* item = m_EquipmentItem.Get();
    Kestrel::Player* player = Player();
    if (item == nullptr || player == nullptr || !UsingItem.Active()) return;
    // Two use intervals of silence end the string, capped at 0.3 seconds: a threshold of 0.1 gives
    // 0.2, while 0.5 would give 1.0 and is cut to 0.3. The margin keeps steady automatic fire from
    // being split between shots.
    const float timeout = std::clamp(2.0f * item->GetUseThreshold(), 0.0f, 0.3f);
    const float now = engine::Time::Now();
    // The attempts stamp their time only when something listens to them, so
    // the handler's own last use counts too: without it the string of shots
    // would end on the frame after every shot.
    const float lastUse = std::max(m_LastUseTime, std::max(player->UseOnce.LastExecutionTime(),
                                                            player->UseContinuously.LastExecutionTime()));
    if (now > lastUse + timeout) {
        UsingItem.ForceStop();
        item->OnUseEnd();
    }
}

}  // namespace Kestrel
