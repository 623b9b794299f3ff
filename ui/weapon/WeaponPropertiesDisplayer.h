// The weapon panel: while the player holds an item that uses ammunition it
// shows the item's icon, a row of bullets (one per round the magazine holds,
// spent ones dark, the rest red once the magazine runs low), the rounds in
// storage, a reload hint when low and the selected fire mode's icon.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "equipment/EquipmentItem.h"
#include "ui/HudBehaviour.h"

namespace engine {
class Animator;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Kestrel {
class EquipmentHandler;
}

namespace Kestrel::UserInterface {

class WeaponPropertiesDisplayer final : public HudDisplayer {
public:
    // How one item's bullets are laid out.
    struct BulletDisplayer {
        std::string CorrespondingItem;
        std::shared_ptr<const engine::Sprite> BulletSprite;
        // The bullet image's scale.
        engine::Vector2 BulletSpriteSize{1.0f, 1.0f};
        engine::Vector2 LayoutGroupSpacing;
        int XOffset = 0;
        float BulletLineWidth = 300.0f;
    };
    struct AmmoAmountDisplayer {
        engine::Handle<engine::Text> StorageTxt;
        int MaxMagSize = 30;
        // Per cent of the magazine at or below which it counts as low.
        float LowAmmoPercent = 30.0f;
        engine::Handle<engine::GridLayoutGroup> BulletsLayoutGroup;
        engine::Handle<engine::Image> BulletImage;
        engine::Color NormalBulletColor = engine::Color::White();
        engine::Color LowAmmoBulletColor{1.0f, 0.0f, 0.0f, 1.0f};
        engine::Color BulletConsumedColor{0.0f, 0.0f, 0.0f, 1.0f};
        std::vector<BulletDisplayer> BulletDisplayers;
        engine::Handle<engine::Image> ReloadMessage;
    };
    struct FireModeDisplayer {
        engine::Handle<engine::Image> FireModeImage;
        std::shared_ptr<const engine::Sprite> SafetyModeSprite;
        std::shared_ptr<const engine::Sprite> SemiAutoModeSprite;
        std::shared_ptr<const engine::Sprite> FullAutoModeSprite;
        std::shared_ptr<const engine::Sprite> BurstModeSprite;
    };
    struct Settings {
        engine::Handle<engine::Animator> Animator;
        engine::Handle<engine::Image> WeaponIconImg;
        WeaponPropertiesDisplayer::AmmoAmountDisplayer AmmoDisplayer;
        WeaponPropertiesDisplayer::FireModeDisplayer FireModeDisplayer;
    };

    WeaponPropertiesDisplayer() = default;
    explicit WeaponPropertiesDisplayer(Settings settings) : m_Settings(std::move(settings)) {}

    void OnAllBound() override;
    void OnEquipmentChanged(engine::Handle<EquipmentItem> item);
    void OnAmmoChanged(EquipmentItem::AmmoInfo info);
    void RefreshFireMode();

    // What the panel shows, for the report and tests.
    bool IsShown() const { return m_Shown; }
    const std::vector<engine::Handle<engine::Image>>& BulletImages() const { return m_BulletImages; }
    // The fire mode's name as a player reads it, empty without one.
    const std::string& FireModeName() const { return m_FireModeName; }
    Settings& GetSettings() { return m_Settings; }

private:
    void SetShown(bool shown);
    void Paint(int from, int to, engine::Color color);
    void Listen(EquipmentItem* item);

    Settings m_Settings;
    int m_LastMagazineAmmo = 0;
    bool m_FullRefresh = false;
    bool m_Shown = false;
    engine::Handle<EquipmentHandler> m_Handler;
    engine::Handle<engine::RectTransform> m_BulletRowRect;
    std::vector<engine::Handle<engine::Image>> m_BulletImages;
    // The item whose ammunition the panel listens to: moved on each change.
    engine::Handle<EquipmentItem> m_ListenedItem;
    std::string m_FireModeName;
};

}  // namespace Kestrel::UserInterface
