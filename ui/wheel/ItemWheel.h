// The radial item selector. While its key is held (the manager's ItemWheel
// activity) the wheel is open and the view locked; the look axes turn an
// arrow toward one of the wheel's slots, which is highlighted with its
// item's name and first description. Closing equips the highlighted slot's
// item. An item landing in one of the wheel's slots is equipped at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "ui/HudBehaviour.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Kestrel {
class ItemContainer;
class ItemSlot;
class SaveableItem;
}  // namespace Kestrel

namespace Kestrel::UserInterface {

class Panel;
class UI_WheelSlot;

class ItemWheel final : public HudBehaviour {
public:
    enum class WheelMode { SelectItems = 0, InsertItems = 1 };

    static constexpr const char* EmptySlotText = "EMPTY";
    static constexpr const char* IconChildName = "Icon";

    struct Settings {
        engine::Handle<UserInterface::Panel> Panel;
        engine::Handle<engine::RectTransform> WheelArrow;
        std::string ContainerName;
        // Smoothing rate of the pointer input, per second.
        float Sensitivity = 3.0f;
        // The length the raw input is scaled to.
        float Range = 3.0f;
        engine::Handle<engine::Text> DescriptionText;
        engine::Handle<engine::Text> ItemNameText;
        float RadialSpacing = 45.0f;
        float RadialDistance = 255.0f;
        // Slot 0 straight up.
        float RadialOffset = 90.0f;
    };

    // Seconds between an open and a close.
    static constexpr float ToggleGap = 0.25f;

    ItemWheel() = default;
    explicit ItemWheel(Settings settings) : m_Settings(std::move(settings)) {}

    void OnPlayerBound() override;
    bool TryOpen();
    bool TryClose();
    int GetPointedSlot();
    void HighlightSlot(int index);
    void EquipSlot(int index);
    void ShowSlotInfo(UI_WheelSlot& view);
    void OnContainerSlotChanged(ItemSlot& slot);
    int IndexOfSlot(const ItemSlot& slot) const;
    void SetWheelMode(int mode);
    // Places the slot views on their circle (scene layout).
    void ArrangeSlots();

    // The sector of a clockwise angle from straight up, for `count` sectors.
    static int SectorOf(float clockwiseDegrees, int count);

    int HighlightedSlot() const { return m_HighlightedSlot; }
    int EquippedSlot() const { return m_EquippedSlot; }
    bool IsOpen() const;
    const std::vector<engine::Handle<UI_WheelSlot>>& WheelSlots() const { return m_WheelSlots; }
    Settings& GetSettings() { return m_Settings; }

protected:
    void Awake() override;
    void Update() override;

private:
    UI_WheelSlot* View(int index) const;

    Settings m_Settings;
    std::vector<engine::Handle<UI_WheelSlot>> m_WheelSlots;
    // View i is bound to slot i of the container, which the inventory keeps alive.
    std::shared_ptr<const ItemContainer> m_Container;
    // The item each slot held when last seen: a slot also reports the changes
    // of its item's own values (every shot changes the magazine), and only a
    // newly arrived item is to be equipped.
    std::vector<const SaveableItem*> m_SlotItems;
    int m_HighlightedSlot = -1;
    int m_EquippedSlot = -1;
    engine::Vector2 m_PointerDirection;
    engine::Vector2 m_SmoothedInput;
    float m_NextToggleTime = 0.0f;
    bool m_Refreshed = false;
    WheelMode m_Mode = WheelMode::SelectItems;
};

}  // namespace Kestrel::UserInterface
