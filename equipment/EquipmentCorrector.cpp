/*
 * Keeps a gun's visible cartridges and moving parts in step with its ammunition. Start finds the
 * item and bones, subscribes to ammo changes and reload starts, then spawns the cartridges. Those
 * two events start delayed routines that mark cartridges spent or restore them, and LateUpdate
 * shifts the bones while the empty pose is set. The routines share one numbering: spent cartridges
 * are the lowest indices, so a magazine of six with four loaded has 0 and 1 spent. With
 * FakeExtraCartridges, cartridge 0 alone changes, and only once the magazine is empty.
 */
#include "equipment/EquipmentCorrector.h"

#include "core/entity/Player.h"
#include "core/utilities/TransformSearch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "equipment/CartridgeObject.h"
#include "equipment/EquipmentHandler.h"

namespace Kestrel {
namespace {

// A vector this short counts as none (its length is below 1e-5).
constexpr float kZeroSqrLength = 9.99999944e-11f;

bool IsZero(engine::Vector3 v) { return v.SqrMagnitude() < kZeroSqrLength; }

}  // namespace

EquipmentItem* EquipmentCorrector::Item() const { return m_Item.Get(); }

// Compares the player's active item with the one this handler holds now, so the corrector of an
// item that is not in use leaves bones and cartridges alone.
bool EquipmentCorrector::IsThisItemActive() const {
    const Kestrel::Player* player = Player();
    EquipmentHandler* handler = Handler.Get();
    if (player == nullptr || handler == nullptr) return false;
    return player->ActiveEquipmentItem.Is(engine::Handle<EquipmentItem>(handler->GetEquipmentItem()));
}

bool EquipmentCorrector::IsReloading() const {
    const Kestrel::Player* player = Player();
    return player != nullptr && player->Reload.Active();
}

void EquipmentCorrector::Start() {
    EquipmentHandler* handler = Handler.Get();
    EquipmentItem* item = handler != nullptr ? handler->GetEquipmentItem() : nullptr;
    if (item == nullptr) {
        engine::Log::Warning("Equipment corrector on '{}' has no held item to follow; disabled", GetGameObject().Name());
        SetEnabled(false);
        return;
    }
    m_Item = engine::Handle<EquipmentItem>(item);
    const EquipmentHandler::EquipmentSettings settings = handler->GetEquipmentSettings();
    engine::Transform* armature = settings.Armature.Get();
    for (MovingPartsCorrector::MovingPart& part : m_MovingPartsCorrector.MovingParts) {
        engine::Transform* bone = armature != nullptr ? TransformSearch::FindDirectChildrenFirst(*armature, part.BoneName) : nullptr;
        part.MovingPartBone = engine::Handle<engine::Transform>(bone);
        if (bone == nullptr) {
            engine::Log::Warning("Equipment corrector on '{}' finds no bone '{}' for a moving part", GetGameObject().Name(),
                                 part.BoneName);
        }
    }

    item->CurrentAmmoInfo.AddChangeListener(Callback<EquipmentItem::AmmoInfo>::Bind(this, &EquipmentCorrector::OnAmmoChanged));
    if (Kestrel::Player* player = Player()) {
        player->Reload.AddStartListener(Callback<>::Bind(this, &EquipmentCorrector::OnReloadStart));
    }
    // OnDestroy unsubscribes only when this is set, so a corrector that Start disabled removes
    // nothing.
    m_Listening = true;

    // The listener hears only later changes. This call covers a gun that spawns already empty,
    // which needs its empty pose without another shot.
    OnAmmoChanged(item->CurrentAmmoInfo.Get());
    CreateCartridges();
}

void EquipmentCorrector::CreateCartridges() {
    const CartridgeCorrector& settings = m_CartridgeCorrector;
    if (!settings.CartridgePrefab) return;
    EquipmentHandler* handler = Handler.Get();
    const std::vector<engine::Handle<engine::Transform>> bones =
        handler != nullptr ? handler->GetEquipmentSettings().BulletBones : std::vector<engine::Handle<engine::Transform>>{};
    // The offsets decide how many cartridges there are; offset i belongs to bullet bone i, and
    // bones beyond the last offset get none.
    for (std::size_t i = 0; i < settings.BulletOffsets.size(); ++i) {
        engine::Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
        if (bone == nullptr) {
            // The slot is kept, so every later cartridge still stands for its own round.
            engine::Log::Warning("Equipment corrector on '{}' has no bullet bone {} for its cartridge",
                                 GetGameObject().Name(), i);
            m_Cartridges.emplace_back();
            continue;
        }
        engine::GameObject& copy =
            engine::Instantiate(*settings.CartridgePrefab, bone->Position(), bone->Rotation(), bone);
        engine::Transform& at = copy.GetTransform();
        // The copy is already a child of the bone, so offset and rotation are added in the bone's
        // space and follow it as it animates.
        at.SetLocalPosition(at.LocalPosition() + settings.BulletOffsets[i]);
        at.SetLocalEulerAngles(at.LocalEulerAngles() + settings.BulletsRotation);
        auto* cartridge = copy.GetComponent<CartridgeObject>();
        if (cartridge == nullptr) {
            engine::Log::Warning("Equipment corrector on '{}': the cartridge template '{}' has no cartridge visual",
                                 GetGameObject().Name(), settings.CartridgePrefab->Name());
        }
        m_Cartridges.emplace_back(cartridge);
    }

    // A model spawned for a gun that was fired before (switched away from and
    // back) shows the rounds already gone, not a full magazine.
    const EquipmentItem* item = Item();
    if (!settings.ChangeCartridgeWhileFiring || item == nullptr || m_Cartridges.empty()) return;
    const int loaded = item->CurrentAmmoInfo.Get().CurrentInMagazine;
    // Six in the magazine with four loaded gives 2 spent, so cartridges 0 and 1 are marked. With
    // FakeExtraCartridges the result is 1 for an empty magazine and 0 otherwise.
    const int spent = settings.FakeExtraCartridges ? (loaded <= 0 ? 1 : 0) : item->GetMagazineSize() - loaded;
    if (spent > 0) StartRoutine(SpentAtStartRoutine(spent));
}

engine::Routine EquipmentCorrector::SpentAtStartRoutine(int spent) {
    // The new cartridges start first: a cartridge hides its alternative mesh when it starts.
    co_await engine::NextFrame{};
    for (int i = 0; i < spent; ++i) MarkSpent(i);
}

void EquipmentCorrector::OnDestroy() {
    if (m_Listening) {
        if (EquipmentItem* item = Item()) {
            // Removal binds the same object and method again, so it relies on callbacks bound
            // alike comparing equal; change it together with the binding in Start.
            item->CurrentAmmoInfo.RemoveChangeListener(
                Callback<EquipmentItem::AmmoInfo>::Bind(this, &EquipmentCorrector::OnAmmoChanged));
        }
        if (Kestrel::Player* player = Player()) {
            player->Reload.RemoveStartListener(Callback<>::Bind(this, &EquipmentCorrector::OnReloadStart));
        }
        m_Listening = false;
    }
    for (const engine::Handle<CartridgeObject>& cartridge : m_Cartridges) {
        // The copies hang from the handler's bones, so they are destroyed here by name rather than
        // left to go with this object.
        if (CartridgeObject* object = cartridge.Get()) engine::Destroy(object->GetGameObject());
    }
    m_Cartridges.clear();
}

// Indices come from the magazine size, which may exceed the number of cartridges. Such an index
// gives null, as does a slot kept without a cartridge, and callers skip it.
CartridgeObject* EquipmentCorrector::CartridgeAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Cartridges.size())) return nullptr;
    return m_Cartridges[static_cast<std::size_t>(index)].Get();
}

void EquipmentCorrector::MarkSpent(int index) {
    CartridgeObject* cartridge = CartridgeAt(index);
    if (cartridge == nullptr) return;
    switch (m_CartridgeCorrector.CartridgeChangeMethod) {
        case CartridgeChangeMode::DisableBulletMesh:
        // While firing, Mixed drops only the bullet and leaves the casing in view; whole
        // cartridges go later, in a reload short of rounds.
        case CartridgeChangeMode::Mixed: cartridge->SetBulletVisible(false); break;
        case CartridgeChangeMode::DisableWholeCartridge: cartridge->SetShown(false); break;
        // The second mesh is the spent look here: firing switches to it, and a reload returns to
        // the own renderer with UseOldMesh(true).
        case CartridgeChangeMode::ChangeCartridgeMesh: cartridge->UseOldMesh(false); break;
    }
}

// Runs on any ammo change, in the magazine or the storage, so it compares with the previous
// magazine count to pick out shots. Without ChangeCartridgeWhileFiring it does nothing at all, and
// the empty pose is not set either.
void EquipmentCorrector::OnAmmoChanged(const EquipmentItem::AmmoInfo& info) {
    if (!m_CartridgeCorrector.ChangeCartridgeWhileFiring) return;
    const EquipmentItem* item = Item();
    if (item == nullptr) return;
    const int previous = item->CurrentAmmoInfo.GetPrevious().CurrentInMagazine;
    // Only the storage count changed on a full magazine: no round went.
    if (info.CurrentInMagazine == previous && info.CurrentInMagazine == item->GetMagazineSize()) return;
    if (!GetGameObject().ActiveInHierarchy()) return;
    // Only a round gone is a shot. A round loaded (a round-by-round reload),
    // or the storage it came from changing first, would otherwise mark the
    // cartridge before it spent again once the routine reads the magazine.
    if (info.CurrentInMagazine < previous) StartRoutine(ShotCartridgeRoutine());
    if (item->CurrentAmmoInfo.Get().CurrentInMagazine <= 0) StartRoutine(EmptyPoseRoutine());
}

engine::Routine EquipmentCorrector::ShotCartridgeRoutine() {
    co_await engine::WaitForSeconds{m_CartridgeCorrector.ChangeCartridgeDelay};
    const EquipmentItem* item = Item();
    if (!m_CartridgeCorrector.CartridgePrefab || item == nullptr) co_return;
    // Read after the delay, so the magazine as it stands now picks the cartridge, not the count at
    // the moment of the shot.
    const int loaded = item->CurrentAmmoInfo.Get().CurrentInMagazine;
    if (m_CartridgeCorrector.FakeExtraCartridges && loaded > 0) co_return;
    // With a magazine of six, five loaded gives k = 1 and marks index 0; four loaded gives k = 2
    // and marks index 1. A magazine refilled during the delay gives 0 and marks nothing.
    const int k = m_CartridgeCorrector.FakeExtraCartridges ? 1 : item->GetMagazineSize() - loaded;
    if (k <= 0) co_return;
    MarkSpent(k - 1);
}

engine::Routine EquipmentCorrector::EmptyPoseRoutine() {
    co_await engine::WaitForSeconds{m_MovingPartsCorrector.MoveToEmptyPosDelay};
    // A reload may have started during the delay and cleared the pose; setting it now would bring
    // it back in the middle of that reload.
    if (!IsReloading()) m_EmptyPose = true;
}

void EquipmentCorrector::LateUpdate() {
    // The pose stays set until the next reload starts, so putting the item away and taking it out
    // again still shows it empty.
    if (!m_EmptyPose || !IsThisItemActive()) return;
    // The animation wrote this frame's pose (or the model put its bones back
    // to rest), so the offsets go on top and never pile up.
    for (const MovingPartsCorrector::MovingPart& part : m_MovingPartsCorrector.MovingParts) {
        engine::Transform* bone = part.MovingPartBone.Get();
        if (bone == nullptr) continue;
        if (!IsZero(part.EmptyPosition)) bone->SetLocalPosition(bone->LocalPosition() + part.EmptyPosition);
        if (!IsZero(part.EmptyRotation)) bone->SetLocalEulerAngles(bone->LocalEulerAngles() + part.EmptyRotation);
    }
}

void EquipmentCorrector::OnReloadStart() {
    // Cleared before the checks below, so guns without cartridges leave the empty pose too.
    m_EmptyPose = false;
    if (!IsThisItemActive() || m_Cartridges.empty() || !m_CartridgeCorrector.CartridgePrefab) return;
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(ReloadCartridgesRoutine());
}

engine::Routine EquipmentCorrector::ReloadCartridgesRoutine() {
    const CartridgeCorrector& settings = m_CartridgeCorrector;
    const EquipmentItem* item = Item();
    if (item == nullptr) co_return;
    // All three counts are taken before the first wait, so rounds loaded while the routine waits
    // do not change which cartridges it touches.
    const int n = item->GetMagazineSize();
    const int r = item->CurrentAmmoInfo.Get().CurrentInMagazine;
    const int s = item->CurrentAmmoInfo.Get().CurrentInStorage;
    const CartridgeChangeMode method = settings.CartridgeChangeMethod;

    if (settings.FakeExtraCartridges) {
        // The single cartridge changes only on an empty magazine, so with rounds left there is
        // nothing to bring back.
        if (r > 0) co_return;
        co_await engine::WaitForSeconds{settings.CartridgeDelay};
        if (CartridgeObject* cartridge = CartridgeAt(0)) cartridge->SetShown(true);
        co_return;
    }

    bool full = true;
    int count = n - r;
    // Storage cannot fill a whole magazine. With n = 6, r = 1 and s = 3, cartridges 0 to 4 are
    // hidden and 0 to 2 come back later; with cartridge 5, which was never spent, that shows four,
    // the rounds there really are.
    if (method == CartridgeChangeMode::Mixed && (s < n || s < r)) {
        co_await engine::WaitForSeconds{settings.DisableAllCartridgesDelay};
        count = s;
        full = false;
        for (int i = 0; i < n - r; ++i) {
            if (CartridgeObject* cartridge = CartridgeAt(i)) {
                cartridge->SetShown(false);
                cartridge->SetBulletVisible(false);
            }
        }
    } else {
        // With enough in storage Mixed renews the whole cylinder: for n = 6 and r = 1 all six are
        // restored, not just the five spent.
        if (method == CartridgeChangeMode::Mixed) count = n;
        // Shots left no trace on the cartridges in this setting, so the spent ones are changed
        // here, just before the new ones appear.
        if (!settings.ChangeCartridgeWhileFiring) {
            co_await engine::WaitForSeconds{settings.CassingDelay};
            for (int i = 0; i < count; ++i) {
                CartridgeObject* cartridge = CartridgeAt(i);
                if (cartridge == nullptr) continue;
                if (method == CartridgeChangeMode::DisableBulletMesh) cartridge->SetBulletVisible(false);
                if (method == CartridgeChangeMode::DisableWholeCartridge) cartridge->SetShown(false);
            }
        }
    }

    // The short branch has already waited DisableAllCartridgesDelay, so only the rest is left: 1.5
    // s less 0.5 s waits 1 s more. On the full path the whole CartridgeDelay follows any
    // CassingDelay.
    co_await engine::WaitForSeconds{full ? settings.CartridgeDelay
                                         : settings.CartridgeDelay - settings.DisableAllCartridgesDelay};
    for (int i = 0; i < count; ++i) {
        CartridgeObject* cartridge = CartridgeAt(i);
        if (cartridge == nullptr) continue;
        if (method == CartridgeChangeMode::ChangeCartridgeMesh) {
            cartridge->UseOldMesh(true);
        } else if (!full || method == CartridgeChangeMode::Mixed) {
            // Mixed may have hidden the bullet alone or the whole cartridge as well, so both are
            // switched back on.
            cartridge->SetBulletVisible(true);
            cartridge->SetShown(true);
        } else if (method == CartridgeChangeMode::DisableBulletMesh) {
            cartridge->SetBulletVisible(true);
        } else {
            cartridge->SetShown(true);
        }
    }
}

}  // namespace Kestrel
