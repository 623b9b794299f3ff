#include "equipment/EquipmentSelection.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemContainer.h"
#include "items/inventory/ItemSlot.h"

namespace Kestrel {
namespace {

// The whole of `text` as an integer (a sign allowed), or nothing.
bool ParseInteger(const std::string& text, int& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+') ++begin;
    const auto [last, error] = std::from_chars(begin, end, value);
    return error == std::errc() && last == end;
}

}  // namespace

void EquipmentSelection::Start() {
    Kestrel::Player* player = Player();
    Inventory* inventory = player != nullptr ? player->Inventory().Get() : nullptr;
    m_Holster = inventory != nullptr ? inventory->GetContainerByName(m_Settings.HolsterContainerName) : nullptr;
    if (m_Holster == nullptr) {
        engine::Log::Error("Equipment selection on '{}': no holster container named '{}'; disabled",
                           GetGameObject().Name(), m_Settings.HolsterContainerName);
        SetEnabled(false);
        return;
    }
    m_Holster->Changed.AddListener(Callback<ItemSlot&>::Bind(this, &EquipmentSelection::OnSelectedSlotChanged));
    const auto& equipped = player->EquippedItem.Get();
    SelectSlotAt(equipped ? m_Holster->IndexOfItem(equipped.get()) : m_Settings.FirstSelected);
    m_Holster->Changed.AddListener(Callback<ItemSlot&>::Bind(this, &EquipmentSelection::OnSlotChanged));
}

void EquipmentSelection::OnDestroy() {
    if (m_Holster == nullptr) return;
    // The holster may already be gone with the inventory; it is only touched while its owner lives.
    Kestrel::Player* player = Player();
    if (player == nullptr || !player->Inventory()) return;
    m_Holster->Changed.RemoveListener(Callback<ItemSlot&>::Bind(this, &EquipmentSelection::OnSlotChanged));
    m_Holster->Changed.RemoveListener(Callback<ItemSlot&>::Bind(this, &EquipmentSelection::OnSelectedSlotChanged));
}

void EquipmentSelection::SelectSlotAt(int index) {
    if (m_Holster == nullptr || m_Holster->SlotCount() == 0) return;
    ItemSlot* slot = m_Holster->Slot(std::clamp(index, 0, m_Holster->SlotCount() - 1));
    if (slot != nullptr) SelectSlot(*slot);
}

void EquipmentSelection::SelectSlot(ItemSlot& slot) {
    m_SelectedSlot = &slot;
    if (Kestrel::Player* player = Player()) player->EquipItem.Try(slot.Item(), false);
    if (m_Holster != nullptr) m_Holster->SelectedSlot = IndexOfSlot(&slot);
}

int EquipmentSelection::IndexOfSlot(const ItemSlot* slot) const {
    if (m_Holster == nullptr || slot == nullptr) return -1;
    for (int i = 0; i < m_Holster->SlotCount(); ++i) {
        if (m_Holster->Slot(i) == slot) return i;
    }
    return -1;
}

void EquipmentSelection::OnSelectedSlotChanged(ItemSlot& slot) {
    if (&slot != m_SelectedSlot) return;
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    const auto equipped = player->EquippedItem.Get();
    if (equipped && !slot.HasItem()) {
        player->EquipItem.Try(nullptr, true);
    } else if (!equipped && slot.HasItem()) {
        player->EquipItem.Try(slot.Item(), false);
    } else if (equipped && slot.Item() != equipped) {
        player->EquipItem.Try(slot.Item(), false);
    }
}

void EquipmentSelection::OnSlotChanged(ItemSlot& slot) { SelectSlotAt(IndexOfSlot(&slot)); }

void EquipmentSelection::Update() {
    Kestrel::Player* player = Player();
    if (player == nullptr || m_Holster == nullptr || player->Healing.Active()) return;
    const float now = engine::Time::Now();
    SelectByDigit(now);
    if (m_Settings.EnableScrolling && !player->Pause.Active()) Scroll(now);
}

void EquipmentSelection::SelectByDigit(float now) {
    if (!m_Settings.SelectByDigits || !engine::Input::AnyKeyDown() || !(now > m_NextSelectionTime)) return;
    int number = 0;
    if (ParseInteger(engine::Input::InputString(), number)) SelectSlotAt(number - 1);
    m_NextSelectionTime = now + m_Settings.SelectThreshold;
}

void EquipmentSelection::Scroll(float now) {
    const float value = Player()->ScrollValue.Get();
    const float threshold = m_Settings.ScrollThreshold;
    if (value != 0.0f && (m_PreviousScrollValue == 0.0f || (value < 0.0f) != (m_PreviousScrollValue < 0.0f))) {
        m_PulseStepped = false;
    }
    m_PreviousScrollValue = value;
    m_ScrollAccumulator = std::clamp(m_ScrollAccumulator + value, -threshold, threshold);
    // A scroll that came to rest at the threshold still counts once the pause
    // is over: the switch key's own press starts the pause of a typed key,
    // and its pulse ends before that pause does. Only a pulse that the pause
    // held back counts so: the switch button's pulse lasts several frames, so
    // one that has made its step fills the accumulator again before it ends,
    // and that rest would step a second time for the same tap.
    if (value == 0.0f && m_PulseStepped) return;
    const bool resting = value == 0.0f && m_ScrollAccumulator < 0.0f;
    const float side = value > 0.0f || (value == 0.0f && !resting) ? threshold : -threshold;
    if (std::abs(m_ScrollAccumulator - side) > std::numeric_limits<float>::epsilon() || !(now > m_NextSelectionTime)) {
        return;
    }
    m_ScrollAccumulator = 0.0f;
    m_PulseStepped = true;
    const int count = m_Holster->SlotCount();
    if (count > 0) {
        const int step = side > 0.0f ? 1 : -1;
        const int start = std::clamp(m_ScrollIndex, 0, count - 1);
        int index = start;
        do {
            index = (index + step + count) % count;
            ItemSlot* slot = m_Holster->Slot(index);
            if (slot != nullptr && slot->HasItem()) {
                SelectSlotAt(index);
                break;
            }
        } while (index != start);
        m_ScrollIndex = index;
    }
    m_NextSelectionTime = now + m_Settings.ScrollPause;
}

}  // namespace Kestrel
