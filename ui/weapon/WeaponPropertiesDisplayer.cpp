/*
 * Shows the held weapon's icon, magazine, stored ammo and fire mode. OnAllBound builds a fixed
 * pool of bullet images; OnEquipmentChanged lays them out for the new item and moves the ammo
 * listener to it. OnAmmoChanged then repaints only what a shot or reload changed, unless
 * m_FullRefresh asks for the whole row. The last magazine count, kept between calls, tells a shot
 * from a reload.
 */
#include "ui/weapon/WeaponPropertiesDisplayer.h"

#include <algorithm>
#include <string>

#include "core/entity/Player.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "equipment/EquipmentHandler.h"
#include "items/model/ItemData.h"
#include "items/model/ItemPropertyNames.h"
#include "items/model/SaveableItem.h"
#include "ui/AnimatorParameters.h"

namespace Kestrel::UserInterface {
namespace {

// Compares by squared distance, so channels that differ only by rounding still match; the limit is
// a distance of 0.00001.
bool SameColor(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void WeaponPropertiesDisplayer::OnAllBound() {
    Kestrel::Player* player = GetPlayer();
    if (player == nullptr) return;
    OnEquipmentChanged({});
    player->ActiveEquipmentItem.AddChangeListener(
        Callback<engine::Handle<EquipmentItem>>::Bind(this, &WeaponPropertiesDisplayer::OnEquipmentChanged));
    player->ChangeFireMode.AddListener(Callback<>::Bind(this, &WeaponPropertiesDisplayer::RefreshFireMode));
    // OnEquipmentChanged and OnAmmoChanged return early while this handle is empty, so it must be
    // set before they can draw anything.
    m_Handler = engine::Handle<EquipmentHandler>(player->GetComponentInChildren<EquipmentHandler>());

    AmmoAmountDisplayer& ammo = m_Settings.AmmoDisplayer;
    engine::Image* bullet = ammo.BulletImage.Get();
    engine::GridLayoutGroup* row = ammo.BulletsLayoutGroup.Get();
    if (bullet == nullptr || row == nullptr) return;
    const engine::RectTransform* model = bullet->GetRectTransform();
    // The pool is created once, at the largest magazine size the row supports. Weapons with
    // smaller magazines hide the surplus instead of destroying it.
    for (int i = 0; i < ammo.MaxMagSize; ++i) {
        engine::GameObject& copy = engine::GameObject::Create("Bullet", &row->GetTransform());
        auto& rect = copy.AddComponent<engine::RectTransform>();
        if (model != nullptr) rect.SetSizeDelta(model->SizeDelta());
        auto& image = copy.AddComponent<engine::Image>(bullet->GetSprite());
        image.SetColor(bullet->GetColor());
        // The bullets are decoration and must not catch pointer events.
        image.SetRaycastTarget(false);
        m_BulletImages.emplace_back(&image);
    }
    // The image served as the model for size, sprite and colour; from here on only its copies are
    // drawn.
    bullet->SetEnabled(false);
    m_BulletRowRect = engine::Handle<engine::RectTransform>(row->GetGameObject().GetComponent<engine::RectTransform>());
    // The equipment may already be held at the bind.
    OnEquipmentChanged(player->ActiveEquipmentItem.Get());
}

// Visibility is left to the animator; no object is deactivated here.
void WeaponPropertiesDisplayer::SetShown(bool shown) {
    m_Shown = shown;
    if (engine::Animator* animator = m_Settings.Animator.Get()) animator->SetBool(AnimatorParameters::Show, shown);
}

// Keeps the display subscribed to at most one item: the old one is dropped before the new one is
// stored. Passing null only unsubscribes.
void WeaponPropertiesDisplayer::Listen(EquipmentItem* item) {
    const auto listener = Callback<EquipmentItem::AmmoInfo>::Bind(this, &WeaponPropertiesDisplayer::OnAmmoChanged);
    if (EquipmentItem* old = m_ListenedItem.Get()) old->CurrentAmmoInfo.RemoveChangeListener(listener);
    m_ListenedItem = engine::Handle<EquipmentItem>(item);
    if (item != nullptr) item->CurrentAmmoInfo.AddChangeListener(listener);
}

// The event's argument is ignored and the handler is asked instead, because the corresponding
// inventory item is needed as well.
void WeaponPropertiesDisplayer::OnEquipmentChanged(engine::Handle<EquipmentItem> /*item*/) {
    const EquipmentHandler* handler = m_Handler.Get();
    if (handler == nullptr) return;
    // The handler already holds the new item: the old one is the one listened to.
    Listen(nullptr);
    // Stays set until the end of the method, so that the OnAmmoChanged call below paints the whole
    // row and does not take the switch of weapons for a shot or a reload.
    m_FullRefresh = true;
    EquipmentItem* item = handler->GetEquipmentItem();
    // Empty hands and items without ammo both hide the panel; the flag is cleared here too, as the
    // normal end is not reached.
    if (item == nullptr || !item->NeedsAmmo()) {
        SetShown(false);
        m_FullRefresh = false;
        return;
    }
    SetShown(true);
    // Later changes must be measured against this item's magazine, not the previous one's.
    m_LastMagazineAmmo = item->CurrentAmmoInfo.Get().CurrentInMagazine;
    const std::shared_ptr<SaveableItem>& held = handler->GetCorrespondingItem();
    const ItemData* data = held == nullptr ? nullptr : held->GetItemData();
    if (engine::Image* icon = m_Settings.WeaponIconImg.Get()) icon->SetSprite(data == nullptr ? nullptr : data->Icon());

    // Called directly because subscribing comes after it, and the row has to be painted without
    // waiting for the first change.
    OnAmmoChanged(item->CurrentAmmoInfo.Get());
    Listen(item);

    AmmoAmountDisplayer& ammo = m_Settings.AmmoDisplayer;
    const std::string name = data == nullptr ? std::string() : data->Name();
    // Layouts are matched by item name. If none matches, the row keeps the sprites, spacing and
    // width it had.
    for (const BulletDisplayer& layout : ammo.BulletDisplayers) {
        if (layout.CorrespondingItem != name) continue;
        // All are hidden first, so that bullets left from a larger magazine do not remain beside
        // the new ones.
        for (const auto& image : m_BulletImages) {
            if (image) image->GetGameObject().SetActive(false);
        }
        // With a pool of 30, a magazine of 12 shows 12 images and one of 50 shows 30.
        const int shown = std::min(item->GetMagazineSize(), static_cast<int>(m_BulletImages.size()));
        for (int i = 0; i < shown; ++i) {
            engine::Image* image = m_BulletImages[static_cast<size_t>(i)].Get();
            if (image == nullptr) continue;
            image->GetGameObject().SetActive(true);
            image->GetTransform().SetLocalScale({layout.BulletSpriteSize.x, layout.BulletSpriteSize.y, 0.0f});
            image->SetSprite(layout.BulletSprite);
        }
        if (engine::RectTransform* row = m_BulletRowRect.Get()) {
            row->SetSizeDelta({layout.BulletLineWidth, row->SizeDelta().y});
        }
        if (engine::GridLayoutGroup* grid = ammo.BulletsLayoutGroup.Get()) {
            grid->SetSpacing(layout.LayoutGroupSpacing);
            // The padding is read, changed and written back so that its other sides are preserved.
            engine::RectOffset padding = grid->Padding();
            padding.left = static_cast<float>(layout.XOffset);
            grid->SetPadding(padding);
        }
    }
    if (engine::Image* mode = m_Settings.FireModeDisplayer.FireModeImage.Get()) {
        mode->SetEnabled(held != nullptr && held->HasProperty(ItemPropertyNames::FireMode));
    }
    RefreshFireMode();
    m_FullRefresh = false;
}

// Colours the images from `from` up to but not including `to`; an empty or reversed range paints
// nothing.
void WeaponPropertiesDisplayer::Paint(int from, int to, engine::Color color) {
    // A magazine larger than the row (or an odd count) must not reach past it.
    from = std::max(from, 0);
    to = std::min(to, static_cast<int>(m_BulletImages.size()));
    for (int i = from; i < to; ++i) {
        if (engine::Image* image = m_BulletImages[static_cast<size_t>(i)].Get()) image->SetColor(color);
    }
}

// Spent bullets occupy the front of the row and loaded ones the end: with 10 of 30 loaded, indices
// 0 to 19 are spent and 20 to 29 loaded. The low-ammo recolouring runs after the painting, so
// freshly painted bullets get the right colour as well.
void WeaponPropertiesDisplayer::OnAmmoChanged(EquipmentItem::AmmoInfo info) {
    const EquipmentHandler* handler = m_Handler.Get();
    const EquipmentItem* item = handler == nullptr ? nullptr : handler->GetEquipmentItem();
    if (item == nullptr) return;
    const AmmoAmountDisplayer& ammo = m_Settings.AmmoDisplayer;
    const int size = item->GetMagazineSize();
    const int n = info.CurrentInMagazine;
    const int m = item->CurrentAmmoInfo.Get().CurrentInMagazine;
    const int last = m_LastMagazineAmmo;
    if (!m_FullRefresh && m_Settings.Animator && m < last) {
        m_Settings.Animator->SetTrigger(AnimatorParameters::Shot);
        // Paints the one bullet just fired: going from 10 to 9 in a magazine of 30 gives the range
        // 20 to 21, which is index 20.
        Paint(size - n - 1, size - n, ammo.BulletConsumedColor);
    } else if (!m_FullRefresh && m > last) {
        // Colours everything from the first loaded bullet to the end of the pool; images past the
        // magazine are hidden, so painting them does not show.
        Paint(size - n, static_cast<int>(m_BulletImages.size()), ammo.NormalBulletColor);
    } else if (m_FullRefresh) {
        Paint(0, size, ammo.BulletConsumedColor);
        // Must follow the line above, which marks the whole magazine as spent; this restores the
        // loaded part at the end.
        Paint(size - m, size, ammo.NormalBulletColor);
    }

    // At 25 percent of a magazine of 30 the limit is 7.5, so 7 rounds count as low and 8 do not.
    const bool low = static_cast<float>(m) <= ammo.LowAmmoPercent / 100.0f * static_cast<float>(size);
    if (engine::Image* hint = ammo.ReloadMessage.Get()) hint->GetGameObject().SetActive(low);
    // Only bullets in the opposite loaded colour are switched. Spent ones stay as they are,
    // provided their colour differs from both loaded colours.
    const engine::Color from = low ? ammo.NormalBulletColor : ammo.LowAmmoBulletColor;
    const engine::Color to = low ? ammo.LowAmmoBulletColor : ammo.NormalBulletColor;
    for (const auto& handle : m_BulletImages) {
        engine::Image* image = handle.Get();
        if (image != nullptr && SameColor(image->GetColor(), from)) image->SetColor(to);
    }
    if (engine::Text* storage = ammo.StorageTxt.Get()) {
        storage->SetText(std::to_string(item->CurrentAmmoInfo.Get().CurrentInStorage));
    }
    // Updated last, since the comparisons above need the previous count.
    m_LastMagazineAmmo = m;
}

// Runs on a fire mode change and at the end of an equipment change, so the animator trigger fires
// in both cases when the item has the property.
void WeaponPropertiesDisplayer::RefreshFireMode() {
    const FireModeDisplayer& display = m_Settings.FireModeDisplayer;
    engine::Image* image = display.FireModeImage.Get();
    const EquipmentHandler* handler = m_Handler.Get();
    const std::shared_ptr<SaveableItem> held =
        handler == nullptr || handler->GetEquipmentItem() == nullptr ? nullptr : handler->GetCorrespondingItem();
    const auto property = held == nullptr ? nullptr : held->GetProperty(ItemPropertyNames::FireMode);
    if (property == nullptr) {
        // Hidden by making it transparent; whether the image is enabled is decided in
        // OnEquipmentChanged.
        if (image != nullptr) image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        m_FireModeName.clear();
        return;
    }
    if (image != nullptr) image->SetColor(engine::Color::White());
    if (engine::Animator* animator = m_Settings.Animator.Get()) animator->SetTrigger(AnimatorParameters::FireMode);
    const struct {
        int mode;
        const std::shared_ptr<const engine::Sprite>* sprite;
        const char* name;
    } modes[] = {{1, &display.SafetyModeSprite, "SAFE"},
                 {2, &display.SemiAutoModeSprite, "SEMI"},
                 {4, &display.BurstModeSprite, "BURST"},
                 {8, &display.FullAutoModeSprite, "AUTO"}};
    const float value = property->GetFloat().Current();
    for (const auto& mode : modes) {
        // Small whole numbers are exact as floats, so equality is reliable. A value of 4 selects
        // the burst sprite and the name BURST; a value outside the table leaves both unchanged.
        if (value != static_cast<float>(mode.mode)) continue;
        if (image != nullptr) image->SetSprite(*mode.sprite);
        m_FireModeName = mode.name;
    }
}

}  // namespace Kestrel::UserInterface
