// Chooses which item of the player's holster is held: the equipped (or the
// first) slot at start, whatever slot of the holster changes, a slot by a
// typed digit, and the next slot holding an item when the player scrolls
// (the switch button sends scroll pulses). Every choice is a request on the
// player's EquipItem attempt, which the equipment manager answers.
#pragma once

#include <string>

#include "core/entity/PlayerComponent.h"
#include "engine/core/Object.h"
#include "items/inventory/InventoryContainerNames.h"

namespace Kestrel {

class ItemContainer;
class ItemSlot;

class EquipmentSelection : public PlayerComponent {
public:
    struct Settings {
        std::string HolsterContainerName = InventoryContainerNames::Holster;
        // Selected at start when nothing is equipped.
        int FirstSelected = 0;
        bool EnableScrolling = true;
        // Scroll amount that makes one step.
        float ScrollThreshold = 0.3f;
        // Seconds after a scroll step.
        float ScrollPause = 0.3f;
        bool SelectByDigits = true;
        // Seconds after a key press.
        float SelectThreshold = 0.3f;
    };

    EquipmentSelection() = default;
    explicit EquipmentSelection(Settings settings) : m_Settings(std::move(settings)) {}

    Settings& GetSettings() { return m_Settings; }

    // The holster slot at `index` bounded to the slots there are.
    void SelectSlotAt(int index);
    void SelectSlot(ItemSlot& slot);
    // -1 when the slot is not in the holster.
    int IndexOfSlot(const ItemSlot* slot) const;

    ItemContainer* Holster() const { return m_Holster; }
    ItemSlot* SelectedSlot() const { return m_SelectedSlot; }
    int ScrollIndex() const { return m_ScrollIndex; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSelectedSlotChanged(ItemSlot& slot);
    void OnSlotChanged(ItemSlot& slot);
    void SelectByDigit(float now);
    void Scroll(float now);

    Settings m_Settings;
    // The inventory owns both; they live as long as the player.
    ItemContainer* m_Holster = nullptr;
    ItemSlot* m_SelectedSlot = nullptr;
    int m_ScrollIndex = 0;
    float m_ScrollAccumulator = 0.0f;
    // The scroll value of the last frame, to tell where a pulse begins, and
    // whether the pulse now running or last ended has made its step.
    float m_PreviousScrollValue = 0.0f;
    bool m_PulseStepped = false;
    // Game-clock seconds.
    float m_NextSelectionTime = 0.0f;
};

}  // namespace Kestrel
