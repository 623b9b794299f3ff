/*
 * Turns look input into a pointed slot and keeps two indexes, the highlighted slot and the
 * equipped one, with -1 meaning none. Awake collects the slot views and has to run before
 * OnPlayerBound, which binds them to the container's slots and registers TryOpen, TryClose and the
 * change listener. While the panel is visible, Update moves the highlight to wherever
 * GetPointedSlot lands, and TryClose passes that slot to EquipSlot. A container change takes a
 * shorter path, highlighting and equipping without the wheel being open.
 */
#include "ui/wheel/ItemWheel.h"

#include <algorithm>
#include <cmath>

#include "core/entity/Player.h"
#include "core/input/PlayerInput_PC.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemContainer.h"
#include "items/inventory/ItemSlot.h"
#include "items/model/ItemData.h"
#include "items/model/SaveableItem.h"
#include "ui/Panel.h"
#include "ui/UIManager.h"
#include "ui/slots/ItemContainerInterface.h"
#include "ui/wheel/UI_WheelSlot.h"

namespace Kestrel::UserInterface {
namespace {

void LockCursor() {
    engine::Input::SetCursorLockState(engine::CursorLockMode::Locked);
    engine::Input::SetCursorVisible(false);
}

}  // namespace

void ItemWheel::Awake() {
    for (UI_WheelSlot* view : GetComponentsInChildren<UI_WheelSlot>()) m_WheelSlots.emplace_back(view);
}

// The panel's visibility is the only open flag, so without a panel the wheel counts as closed and
// Update does no pointing.
bool ItemWheel::IsOpen() const {
    const Panel* panel = m_Settings.Panel.Get();
    return panel != nullptr && panel->IsVisible();
}

// Gives null for -1 and for an index past the last view, which lets callers pass the highlighted
// or equipped index unchecked.
UI_WheelSlot* ItemWheel::View(int index) const {
    if (index < 0 || index >= static_cast<int>(m_WheelSlots.size())) return nullptr;
    return m_WheelSlots[static_cast<size_t>(index)].Get();
}

void ItemWheel::OnPlayerBound() {
    Inventory* inventory = GetInventory();
    if (inventory != nullptr) {
        m_Container = ItemContainerInterface::Shared(*inventory, inventory->GetContainerByName(m_Settings.ContainerName));
    }
    if (m_Container != nullptr) {
        // Slots beyond the views have nothing to show them.
        const int bound = std::min(m_Container->SlotCount(), static_cast<int>(m_WheelSlots.size()));
        for (int i = 0; i < bound; ++i) {
            if (UI_WheelSlot* view = View(i)) view->BindItemSlot(*m_Container->Slot(i), m_Container);
        }
        // Takes the starting items before the listener is added, so a later change to an item
        // already held is not mistaken for an arrival. Slots without a view get an entry too,
        // which keeps positions equal to what IndexOfSlot returns.
        for (int i = 0; i < m_Container->SlotCount(); ++i) m_SlotItems.push_back(m_Container->Slot(i)->Item().get());
    }
    if (UIManager* manager = GetManager()) {
        manager->ItemWheel.SetStartTryer(TryerDelegate::Bind(this, &ItemWheel::TryOpen));
        manager->ItemWheel.SetStopTryer(TryerDelegate::Bind(this, &ItemWheel::TryClose));
    }
    if (m_Container != nullptr) {
        // The container's Changed is not const, but listening changes nothing it holds.
        const_cast<ItemContainer&>(*m_Container)
            .Changed.AddListener(Callback<ItemSlot&>::Bind(this, &ItemWheel::OnContainerSlotChanged));
    }
}

bool ItemWheel::TryOpen() {
    const Kestrel::Player* player = GetPlayer();
    if (player != nullptr && player->Aim.Active()) return false;
    // Opening and closing share this time, and the bound itself still refuses: opened at 10.0 s,
    // the wheel can close only after 10.25 s.
    if (engine::Time::Now() <= m_NextToggleTime) return false;
    if (player != nullptr && player->Healing.Active()) return false;
    if (Panel* panel = m_Settings.Panel.Get()) panel->SetVisible(true);
    m_NextToggleTime = engine::Time::Now() + ToggleGap;
    LockCursor();
    return true;
}

bool ItemWheel::TryClose() {
    if (engine::Time::Now() <= m_NextToggleTime) return false;
    if (Panel* panel = m_Settings.Panel.Get()) panel->SetVisible(false);
    // Equips whatever Update highlighted last; in insert mode that index was reset to -1, and
    // EquipSlot then does nothing.
    EquipSlot(m_HighlightedSlot);
    m_NextToggleTime = engine::Time::Now() + ToggleGap;
    LockCursor();
    return true;
}

void ItemWheel::Update() {
    if (!IsOpen()) {
        m_Refreshed = false;
        return;
    }
    // Runs once per opening, because the closed branch above rearms the flag. It starts the texts
    // on the equipped slot and drops that slot's mark if its item has gone meanwhile.
    if (!m_Refreshed) {
        if (UI_WheelSlot* equipped = View(m_EquippedSlot)) {
            ShowSlotInfo(*equipped);
            if (!equipped->HasItem()) {
                equipped->Deselect();
                equipped->SetSelectionState(UI_WheelSlot::SelectionState::Normal);
                m_EquippedSlot = -1;
            }
        }
        m_Refreshed = true;
    }
    if (m_Mode == WheelMode::InsertItems) return;
    const int pointed = GetPointedSlot();
    if (pointed != m_HighlightedSlot) HighlightSlot(pointed);
}

// Slots count counter-clockwise from straight up, matching the order ArrangeSlots places them in,
// hence the reversed angle. With 8 slots a sector is 45 degrees: 90 clockwise becomes 270, and 270
// / 45 gives slot 6.
int ItemWheel::SectorOf(float clockwise, int count) {
    if (count <= 0) return -1;
    const float sector = 360.0f / static_cast<float>(count);
    const float counterClockwise = 360.0f - clockwise;
    // Slot 0 straddles the top, so the last half sector wraps back to it: 10 clockwise becomes
    // 350, above 337.5. Exactly 337.5 falls through, rounds to 8 and is clamped to 7.
    if (counterClockwise > 360.0f - sector * 0.5f) return 0;
    const int nearest = static_cast<int>(std::nearbyint(counterClockwise / sector));
    return std::clamp(nearest, 0, count - 1);
}

int ItemWheel::GetPointedSlot() {
    const engine::Vector2 raw{engine::Input::GetAxis(PlayerInput_PC::kLookAxisHorizontal),
                              engine::Input::GetAxis(PlayerInput_PC::kLookAxisVertical)};
    const engine::Vector2 target =
        raw.Magnitude() > 1e-5f ? raw.Normalized() * m_Settings.Range : engine::Vector2{0.0f, 0.0f};
    // With no input the smoothed vector stays put, so the arrow keeps its last direction instead
    // of drifting back. The step is capped at 1 so a long frame can't overshoot; at 0.02 s and a
    // sensitivity of 3 it covers 6% of the remaining distance.
    if (target != engine::Vector2{0.0f, 0.0f}) {
        const float t = engine::Mathf::Clamp01(engine::Time::DeltaTime() * m_Settings.Sensitivity);
        m_SmoothedInput = m_SmoothedInput + (target - m_SmoothedInput) * t;
    }
    m_PointerDirection = m_SmoothedInput;
    const engine::Vector2 up{0.0f, 1.0f};
    const engine::Vector2 v = m_PointerDirection;
    float angle = 0.0f;
    if (v.Magnitude() >= 1e-15f) {
        angle = std::acos(std::clamp(engine::Vector2::Dot(up, v) / v.Magnitude(), -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    }
    // The cross product with up is negative when the pointer leans right. Pointing right gives -90
    // and so 90 clockwise; pointing left gives 90 and so 270. A zero vector stays at 0, which is
    // slot 0.
    if (up.x * v.y - up.y * v.x < 0.0f) angle = -angle;
    const float clockwise = angle > 0.0f ? 360.0f - std::fabs(angle) : -angle;
    if (engine::RectTransform* arrow = m_Settings.WheelArrow.Get()) arrow->SetRotation(-clockwise);
    return SectorOf(clockwise, static_cast<int>(m_WheelSlots.size()));
}

void ItemWheel::HighlightSlot(int index) {
    UI_WheelSlot* view = View(index);
    if (view == nullptr) return;
    view->SetSelectionState(UI_WheelSlot::SelectionState::Highlighted);
    view->Select();
    if (UI_WheelSlot* previous = View(m_HighlightedSlot)) {
        // The equipped slot stays selected when the pointer leaves it, so the Normal state below
        // still shows its frame. Deselect has to come first because that state reads the
        // selection.
        if (m_HighlightedSlot != m_EquippedSlot) previous->Deselect();
        previous->SetSelectionState(UI_WheelSlot::SelectionState::Normal);
    }
    m_HighlightedSlot = index;
    ShowSlotInfo(*view);
}

void ItemWheel::EquipSlot(int index) {
    UI_WheelSlot* view = View(index);
    // No slot pointed yet (a close before the first step): nothing to equip.
    if (view == nullptr) return;
    const std::shared_ptr<SaveableItem> item = view->Item();
    // Tried even for an empty slot, with a null item, and before the check for the slot already
    // equipped, so choosing the same slot again still reaches the player.
    if (Kestrel::Player* player = GetPlayer()) player->EquipItem.Try(item, false);
    if (m_Container != nullptr) const_cast<ItemContainer&>(*m_Container).SelectedSlot = index;
    if (index == m_EquippedSlot) return;
    UI_WheelSlot* equipped = View(m_EquippedSlot);
    if (equipped == nullptr) {
        if (item == nullptr) return;
        view->Select();
        view->SetSelectionState(UI_WheelSlot::SelectionState::Highlighted);
        m_EquippedSlot = index;
        return;
    }
    // Choosing an empty slot clears the equipped mark without moving it there.
    if (item == nullptr) {
        equipped->Deselect();
        equipped->SetSelectionState(UI_WheelSlot::SelectionState::Normal);
        m_EquippedSlot = -1;
        return;
    }
    view->Select();
    view->SetSelectionState(UI_WheelSlot::SelectionState::Highlighted);
    equipped->Deselect();
    equipped->SetSelectionState(UI_WheelSlot::SelectionState::Normal);
    m_EquippedSlot = index;
}

void ItemWheel::ShowSlotInfo(UI_WheelSlot& view) {
    const bool mapped = m_Container != nullptr &&
                        std::find(m_WheelSlots.begin(), m_WheelSlots.end(), engine::Handle<UI_WheelSlot>(&view)) !=
                            m_WheelSlots.end();
    if (!mapped || view.GetItemSlot() == nullptr) return;
    engine::Text* name = m_Settings.ItemNameText.Get();
    engine::Text* description = m_Settings.DescriptionText.Get();
    const std::shared_ptr<SaveableItem> item = view.Item();
    if (item == nullptr) {
        if (name != nullptr) name->SetText(EmptySlotText);
        if (description != nullptr) description->SetText(EmptySlotText);
        return;
    }
    if (name != nullptr) name->SetText(item->Name());
    const ItemData* data = item->GetItemData();
    if (description != nullptr && data != nullptr && data->Descriptions().Count() > 0) {
        description->SetText(data->Descriptions().Item(0).Description);
    }
}

void ItemWheel::OnContainerSlotChanged(ItemSlot& slot) {
    const int index = IndexOfSlot(slot);
    if (index < 0 || index >= static_cast<int>(m_SlotItems.size())) return;
    const SaveableItem* before = m_SlotItems[static_cast<size_t>(index)];
    // Recorded before the early return so that emptying a slot is remembered: the same item put
    // back later then differs from null and is equipped again. The stored pointers are only
    // compared, never followed.
    m_SlotItems[static_cast<size_t>(index)] = slot.Item().get();
    if (!slot.HasItem() || slot.Item().get() == before || View(index) == nullptr) return;
    HighlightSlot(index);
    EquipSlot(index);
}

int ItemWheel::IndexOfSlot(const ItemSlot& slot) const {
    if (m_Container == nullptr) return -1;
    for (int i = 0; i < m_Container->SlotCount(); ++i) {
        if (m_Container->Slot(i) == &slot) return i;
    }
    return -1;
}

void ItemWheel::SetWheelMode(int mode) {
    if (mode == static_cast<int>(WheelMode::InsertItems)) {
        m_Mode = WheelMode::InsertItems;
        for (const auto& handle : m_WheelSlots) {
            if (UI_WheelSlot* view = handle.Get()) {
                view->Deselect();
                view->SetSelectionState(UI_WheelSlot::SelectionState::Normal);
            }
        }
        // Forgetting both indexes makes the first pointed slot count as new once select mode
        // returns. Mode values other than these two are ignored.
        m_HighlightedSlot = -1;
        m_EquippedSlot = -1;
    } else if (mode == static_cast<int>(WheelMode::SelectItems)) {
        m_Mode = WheelMode::SelectItems;
    }
}

void ItemWheel::ArrangeSlots() {
    int i = 0;
    for (UI_WheelSlot* view : GetComponentsInChildren<UI_WheelSlot>()) {
        // By default slot 2 lies at 90 + 2 * 45 = 180 degrees, which is 255 units to the left.
        // SectorOf doesn't read these settings, so pointing matches the picture only when the
        // spacing is 360 divided by the slot count and the offset is 90.
        const float degrees = m_Settings.RadialOffset + m_Settings.RadialSpacing * static_cast<float>(i++);
        const float radians = degrees * engine::Mathf::Deg2Rad;
        auto* rect = view->GetGameObject().GetComponent<engine::RectTransform>();
        if (rect == nullptr) continue;
        rect->SetAnchoredPosition(engine::Vector2{std::cos(radians), std::sin(radians)} * m_Settings.RadialDistance);
        // Facing outward: the view's up along the radius (rotation 0 is up).
        rect->SetRotation(degrees - 90.0f);
        if (engine::Transform* icon = view->GetTransform().Find(IconChildName)) {
            if (auto* iconRect = icon->GetGameObject().GetComponent<engine::RectTransform>()) {
                // Cancels the slot's own turn so the icon stays upright.
                iconRect->SetRotation(-(degrees - 90.0f));
            }
        }
    }
}

}  // namespace Kestrel::UserInterface
