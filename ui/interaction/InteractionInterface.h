// The interaction prompt for what the player looks at (its interaction
// text), or, when taking a looked-at pickup means swapping it for the held
// item, the swap prompt: the held item, the item on the ground and a dial
// that fills while interact is held. The pickup runs the swap; this only
// shows it and tells the pickup when a swap is required.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "ui/HudBehaviour.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Kestrel {
struct RaycastData;
class SaveableItem;
class ItemPickup;
}  // namespace Kestrel

namespace Kestrel::UserInterface {

class InteractionInterface final : public HudBehaviour {
public:
    struct WeaponSwappingModule {
        // Filled: the hold progress.
        engine::Handle<engine::Image> SwapIcon;
        engine::Handle<engine::Image> EquippedItemImg;
        engine::Handle<engine::Image> GroundItemImg;
    };
    struct Settings {
        engine::Handle<engine::Animator> MainAnimator;
        engine::Handle<engine::Animator> SwapAnimator;
        engine::Handle<engine::Text> MainText;
        WeaponSwappingModule WeaponSwapping;
    };

    InteractionInterface() = default;
    explicit InteractionInterface(Settings settings) : m_Settings(std::move(settings)) {}

    void OnAllBound() override;
    void OnRaycastChanged(std::shared_ptr<RaycastData> data);
    void OnEquippedItemChanged(std::shared_ptr<SaveableItem> item);
    void SetSwapPromptVisible(bool show);
    void SetSwapProgress(float progress);

    // What the prompts show now, for the report.
    bool IsPromptShown() const { return m_PromptShown; }
    bool IsSwapShown() const { return m_SwapShown; }
    ItemPickup* SwapPickup() const { return m_SwapPickup.Get(); }
    Settings& GetSettings() { return m_Settings; }

protected:
    void Update() override;

private:
    void ShowPrompts(bool main, bool swap);
    bool OffersSwap(ItemPickup*& pickup);

    Settings m_Settings;
    std::shared_ptr<RaycastData> m_RaycastData;
    engine::Handle<ItemPickup> m_SwapPickup;
    bool m_PromptShown = false;
    bool m_SwapShown = false;
};

}  // namespace Kestrel::UserInterface
