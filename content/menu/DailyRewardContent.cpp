/*
 * Supplies what the daily rewards window shows: seven prizes in day order and a template for one
 * day's tile. The tile recipe builds its pictures and texts first, then hands them to a
 * DailyRewardGfx on the same root. The amount and the prize icon start blank and are reached
 * through those handles.
 */
#include "content/menu/DailyRewardContent.h"

#include "content/menu/MenuArt.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "menu/DailyRewardGfx.h"

namespace Kestrel::Content::DailyRewardContent {

std::vector<RewardPrint> Week() {
    // Fetched once and copied into the entries, so days that pay the same currency share one
    // sprite.
    const auto coin = MenuArt::Coin();
    const auto gem = MenuArt::Gem();
    return {
        {CoinsUnit, 100, coin}, {CoinsUnit, 200, coin}, {GemsUnit, 5, gem},   {CoinsUnit, 400, coin},
        {GemsUnit, 10, gem},    {CoinsUnit, 800, coin}, {GemsUnit, 25, gem},
    };
}

engine::TemplateRef Tile() {
    static const engine::TemplateRef tile =
        std::make_shared<engine::Template>("DailyRewardTile", [](engine::GameObject& root) {
            auto& rect = root.AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({TileWidth, TileHeight});
            auto& element = root.AddComponent<engine::LayoutElement>();
            // The row that holds the tiles works from these preferred sizes: seven tiles ask for 7
            // x 130 = 910 before spacing and padding.
            element.SetPreferredWidth(TileWidth);
            element.SetPreferredHeight(TileHeight);
            auto& background = root.AddComponent<engine::Image>(MenuArt::Tile());
            background.SetRaycastTarget(false);
            engine::Transform& at = root.GetTransform();
            // At 1.2 x 130 = 156 units the glow reaches 13 units past the tile on either side.
            auto& glow = MenuWidgets::Picture("Shine", at, MenuArt::Glow(), {0.5f, 0.55f}, {0.0f, 0.0f},
                                              {TileWidth * 1.2f, TileWidth * 1.2f});
            glow.SetRaycastTarget(false);
            auto& day = MenuWidgets::Label("Day", at, "DAY", 20.0f, {0.5f, 1.0f}, {0.0f, -22.0f}, {TileWidth, 30.0f});
            auto& icon = MenuWidgets::Picture("Icon", at, nullptr, {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
            icon.SetRaycastTarget(false);
            icon.SetPreserveAspect(true);
            auto& amount =
                MenuWidgets::Label("Amount", at, "", 24.0f, {0.5f, 0.0f}, {0.0f, 24.0f}, {TileWidth, 30.0f});
            auto& gfx = root.AddComponent<DailyRewardGfx>();
            gfx.showRewardName = false;
            gfx.textDay = engine::Handle<engine::Text>(&day);
            gfx.textReward = engine::Handle<engine::Text>(&amount);
            gfx.imageRewardBackground = engine::Handle<engine::Image>(&background);
            gfx.imageReward = engine::Handle<engine::Image>(&icon);
            // The shine is held as a whole object, so it can be switched on and off, while the
            // others are held as components.
            gfx.shine = engine::Handle<engine::GameObject>(&glow.GetGameObject());
            gfx.spriteClaim = MenuArt::TileClaim();
        });
    return tile;
}

}  // namespace Kestrel::Content::DailyRewardContent
