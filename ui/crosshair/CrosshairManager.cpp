/*
 * Shows, hides and recolours the crosshair of the held item, driven by player events and a
 * per-frame pass. OnAllBound subscribes the handlers; OnItemChanged then selects an entry, and the
 * run, aim and reload handlers toggle or replace it through SetActive. They all share
 * m_CurrentCrosshair, which points into m_Settings and stays set while the crosshair is merely
 * hidden, so a later handler knows what to bring back. Update colours the selected entry and eases
 * the arms of a dynamic one towards the width for the player's movement. Pausing works on the
 * canvas group alone and leaves the selection untouched.
 */
#include "ui/crosshair/CrosshairManager.h"

#include <algorithm>

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "items/model/ItemData.h"
#include "items/model/SaveableItem.h"
#include "ui/crosshair/DynamicCrosshair.h"

namespace Kestrel::UserInterface {

// Needs the player, so without one nothing is subscribed and no crosshair is selected.
void CrosshairManager::OnAllBound() {
    Kestrel::Player* player = GetPlayer();
    if (player == nullptr) return;
    player->Pause.AddStartListener(Callback<>::Bind(this, &CrosshairManager::OnPauseStart));
    player->Pause.AddStopListener(Callback<>::Bind(this, &CrosshairManager::OnPauseStop));
    player->EquippedItem.AddChangeListener(
        Callback<std::shared_ptr<SaveableItem>>::Bind(this, &CrosshairManager::OnItemChanged));
    player->UseOnce.AddListener(Callback<>::Bind(this, &CrosshairManager::ApplyUsePunch));
    player->UseContinuously.AddListener(Callback<>::Bind(this, &CrosshairManager::ApplyUsePunch));
    player->Run.AddStartListener(Callback<>::Bind(this, &CrosshairManager::OnRunStart));
    player->Run.AddStopListener(Callback<>::Bind(this, &CrosshairManager::OnRunStop));
    player->Aim.AddStartListener(Callback<>::Bind(this, &CrosshairManager::OnAimStart));
    player->Aim.AddStopListener(Callback<>::Bind(this, &CrosshairManager::OnAimStop));
    player->Reload.AddStartListener(Callback<>::Bind(this, &CrosshairManager::OnReloadStart));
    player->Reload.AddStopListener(Callback<>::Bind(this, &CrosshairManager::OnReloadStop));
    // An item already in hand at binding time is applied directly, so its crosshair does not wait
    // for the next change of item.
    if (SaveableItem::Exists(player->EquippedItem.Get())) OnItemChanged(player->EquippedItem.Get());
}

// Hides the old crosshair before choosing, since two static entries draw through the same image.
// The first custom entry whose ItemName equals the item's name wins; the default applies only to a
// known item without such an entry. Empty hands therefore leave no crosshair, even with the
// default enabled.
void CrosshairManager::OnItemChanged(std::shared_ptr<SaveableItem> item) {
    if (m_CurrentCrosshair != nullptr) {
        SetActive(false, *m_CurrentCrosshair);
        m_CurrentCrosshair = nullptr;
    }
    const ItemData* data = item == nullptr ? nullptr : item->GetItemData();
    if (data != nullptr) {
        for (const CrosshairData& custom : m_Settings.CustomCrosshairs) {
            if (custom.ItemName == data->Name()) {
                // Points at the element inside CustomCrosshairs, so that vector must not be
                // resized or replaced while one of its entries is selected.
                m_CurrentCrosshair = &custom;
                SetActive(true, custom);
                return;
            }
        }
    }
    // An unknown item (or none) ends the search there.
    if (item == nullptr || data == nullptr) return;
    if (m_Settings.EnableDefaultCrosshair) {
        m_CurrentCrosshair = &m_Settings.DefaultCrosshair;
        SetActive(true, m_Settings.DefaultCrosshair);
    }
}

// Switches the widget that the entry's type uses and leaves the other type's widget alone. Turning
// a static crosshair on also loads its sprite and size, because all static entries share one
// image.
void CrosshairManager::SetActive(bool active, const CrosshairData& crosshair) {
    if (crosshair.Type == CrosshairType::Dynamic) {
        if (DynamicCrosshair* dynamic = m_Settings.DynamicCrosshair.Get()) dynamic->SetActive(active);
        return;
    }
    engine::Image* image = m_Settings.StaticCrosshair.Get();
    if (image == nullptr) return;
    image->SetEnabled(active);
    if (!active) return;
    engine::Color color = image->GetColor();
    // Starts transparent; the next Update writes the whole colour, alpha included, once it knows
    // whether an entity is under the centre.
    color.a = 0.0f;
    image->SetColor(color);
    image->SetSprite(crosshair.StaticCrosshair.Sprite);
    if (engine::RectTransform* rect = image->GetRectTransform()) rect->SetSizeDelta(crosshair.StaticCrosshair.Size);
}

bool CrosshairManager::IsShown() const {
    if (m_CurrentCrosshair == nullptr) return false;
    // A missing canvas group does not count as hidden; only an existing one at zero alpha does,
    // which is how OnPauseStart leaves it.
    if (const engine::CanvasGroup* group = m_Settings.CanvasGroup.Get(); group != nullptr && group->Alpha() <= 0.0f) {
        return false;
    }
    if (m_CurrentCrosshair->Type == CrosshairType::Dynamic) {
        const DynamicCrosshair* dynamic = m_Settings.DynamicCrosshair.Get();
        return dynamic != nullptr && dynamic->IsShown();
    }
    const engine::Image* image = m_Settings.StaticCrosshair.Get();
    return image != nullptr && image->IsEnabled();
}

// The order of the tests is the priority: a player who crouches and walks at once gets
// CrouchScale. With the default 0.65 that is 27.3 units from the centre after multiplying by
// ScaleToPixels.
float CrosshairManager::StateScale(const DynamicCrosshairSettings& settings) const {
    const Kestrel::Player* player = GetPlayer();
    if (player == nullptr) return settings.IdleScale;
    if (player->Crouch.Active()) return settings.CrouchScale;
    if (player->Walk.Active()) return settings.WalkScale;
    if (player->Run.Active()) return settings.RunScale;
    if (player->Jump.Active()) return settings.JumpScale;
    return settings.IdleScale;
}

bool CrosshairManager::LooksAtEntity() const {
    const engine::Camera* camera = engine::Camera::Main();
    const int layer = engine::LayerMask::NameToLayer(EntityTag);
    // A layer name that is not defined gives a negative index, which must not reach the shift
    // below.
    if (camera == nullptr || layer < 0) return false;
    // Viewport coordinates run from 0 to 1, so 0.5, 0.5 is the middle of the screen at any
    // resolution.
    const engine::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    engine::RaycastHit hit;
    // The mask holds that one layer, for example index 8 gives 256, so colliders on other layers
    // neither stop the ray nor count as hits.
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, RayLength, 1 << layer,
                                  engine::QueryTriggerInteraction::Ignore)) {
        return false;
    }
    if (hit.transform == nullptr) return false;
    // The scenes mark entities by the layer of that name; a tag of it counts too.
    const engine::GameObject& object = hit.transform->GetGameObject();
    return object.CompareTag(EntityTag) || object.Layer() == layer;
}

// Runs for a hidden crosshair too, as long as one is selected, so colour and arm distance are
// already current when it comes back.
void CrosshairManager::Update() {
    if (m_CurrentCrosshair == nullptr) return;
    const CrosshairData& crosshair = *m_CurrentCrosshair;
    m_OnEntity = LooksAtEntity();
    const engine::Color color = m_OnEntity ? crosshair.OnEntityColor : crosshair.NormalColor;
    if (crosshair.Type == CrosshairType::Static) {
        if (engine::Image* image = m_Settings.StaticCrosshair.Get()) image->SetColor(color);
        return;
    }
    DynamicCrosshair* dynamic = m_Settings.DynamicCrosshair.Get();
    if (dynamic == nullptr) return;
    dynamic->SetColor(color);
    // With the defaults an idle player gets 1.0 * 42 = 42 units, and aiming halves that to 21.
    float target = StateScale(crosshair.DynamicCrosshair) * ScaleToPixels;
    const Kestrel::Player* player = GetPlayer();
    if (player != nullptr && player->Aim.Active()) target *= crosshair.DynamicCrosshair.AimMultiplier;
    // Largest change in this frame: with MoveSpeed 3 the arms travel 126 units a second, so a 0.02
    // s frame moves them 2.52 at most. MoveTowards stops at the target instead of passing it.
    const float step = engine::Time::DeltaTime() * ScaleToPixels * crosshair.DynamicCrosshair.MoveSpeed;
    dynamic->SetDistance(engine::Mathf::MoveTowards(dynamic->GetDistance(), target, step));
}

// Moves the arms part of the way towards the state's width times PunchSize; Update then pulls them
// back. Idle with defaults, arms at 42 and a 0.02 s frame: the goal is 84 and t is 0.4, so they
// jump to 58.8.
void CrosshairManager::ApplyUsePunch() {
    if (!m_Settings.ApplyUsePunch || m_CurrentCrosshair == nullptr ||
        m_CurrentCrosshair->Type != CrosshairType::Dynamic) {
        return;
    }
    DynamicCrosshair* dynamic = m_Settings.DynamicCrosshair.Get();
    if (dynamic == nullptr) return;
    const DynamicCrosshairSettings& settings = m_CurrentCrosshair->DynamicCrosshair;
    const float distance = dynamic->GetDistance();
    // The clamp keeps a frame longer than 0.05 s from throwing the arms beyond the goal.
    const float t = engine::Mathf::Clamp01(engine::Time::DeltaTime() * 20.0f);
    dynamic->SetDistance(distance + (StateScale(settings) * ScaleToPixels * settings.PunchSize - distance) * t);
}

// Fades the group instead of disabling images, so OnPauseStop brings back exactly what was enabled
// before, including a crosshair hidden by running or aiming.
void CrosshairManager::OnPauseStart() {
    if (engine::CanvasGroup* group = m_Settings.CanvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
    }
}

void CrosshairManager::OnPauseStop() {
    if (engine::CanvasGroup* group = m_Settings.CanvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
    }
}

void CrosshairManager::OnReloadStart() {
    if (m_Settings.HideWhenReloading && m_CurrentCrosshair != nullptr) SetActive(false, *m_CurrentCrosshair);
}

// Shows whatever is selected when the reload ends, which may differ from what OnReloadStart hid if
// the item changed in between.
void CrosshairManager::OnReloadStop() {
    if (m_Settings.HideWhenReloading && m_CurrentCrosshair != nullptr) SetActive(true, *m_CurrentCrosshair);
}

void CrosshairManager::OnAimStart() {
    const Kestrel::Player* player = GetPlayer();
    if (m_CurrentCrosshair == nullptr || m_CurrentCrosshair->ShowWhenAiming) return;
    // While running, the crosshair is left to the run handlers; OnRunStop checks for aiming itself
    // when the run ends.
    if (player != nullptr && player->Run.Active()) return;
    SetActive(false, *m_CurrentCrosshair);
}

void CrosshairManager::OnAimStop() {
    if (m_CurrentCrosshair != nullptr) SetActive(true, *m_CurrentCrosshair);
}

// Either hides the crosshair and keeps it selected, or swaps in RunCrosshair. The swap also needs
// an active equipment item; without one the current crosshair stays as it is.
void CrosshairManager::OnRunStart() {
    if (m_Settings.HideWhenRunning) {
        if (m_CurrentCrosshair != nullptr) SetActive(false, *m_CurrentCrosshair);
        return;
    }
    const Kestrel::Player* player = GetPlayer();
    if (m_Settings.RunCrosshair == nullptr || player == nullptr || !player->ActiveEquipmentItem.Get()) return;
    if (m_CurrentCrosshair != nullptr) SetActive(false, *m_CurrentCrosshair);
    // May be null when nothing was selected; OnRunStop then ends with no crosshair again.
    m_CrosshairBeforeRun = m_CurrentCrosshair;
    m_CurrentCrosshair = m_Settings.RunCrosshair.get();
    SetActive(true, *m_CurrentCrosshair);
    // Gives a static run crosshair its own colour at zero alpha; the next Update makes it visible.
    if (engine::Image* image = m_Settings.StaticCrosshair.Get()) {
        engine::Color color = m_CurrentCrosshair->NormalColor;
        color.a = 0.0f;
        image->SetColor(color);
    }
}

void CrosshairManager::OnRunStop() {
    if (m_CurrentCrosshair == nullptr) return;
    // Restores the earlier crosshair only if the run one is still selected. An item change during
    // the run has already selected the new item's crosshair, and that one must not be overwritten.
    if (m_CurrentCrosshair == m_Settings.RunCrosshair.get()) {
        SetActive(false, *m_CurrentCrosshair);
        m_CurrentCrosshair = m_CrosshairBeforeRun;
    }
    if (m_CurrentCrosshair == nullptr) return;
    const Kestrel::Player* player = GetPlayer();
    // Aiming that began during the run was ignored by OnAimStart, so the hiding it asks for is
    // respected here.
    if (player != nullptr && player->Aim.Active() && !m_CurrentCrosshair->ShowWhenAiming) return;
    SetActive(true, *m_CurrentCrosshair);
}

}  // namespace Kestrel::UserInterface
