/*
 * Turns a named item definition, or an item handed over, into a world object that can be taken.
 * Interaction hooks and the trigger both lead to PickUp, which swaps, adds to the inventory, or
 * leaves the rest of the stack lying there. The shown text is rebuilt from a saved template
 * whenever the item or its count changes. Collisions are handled separately and only make sounds,
 * limited by a timer that Awake starts.
 */
#include "items/interaction/ItemPickup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/messages/ColorFormatter.h"
#include "core/messages/MessageDisplayer.h"
#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemContainer.h"
#include "items/model/ItemDatabase.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {
namespace {

constexpr const char* NoItemError = "Pickup '{}' holds no item to take";
constexpr const char* NoInventoryError = "Pickup '{}': the player has no inventory";
constexpr const char* NoContainerError = "Pickup '{}': the player's inventory has no container for '{}'";
// The placeholder receives the colour code of the inventory-full colour.
constexpr const char* InventoryFullFormat = "<color={}>Inventory full</color>";
constexpr float InventoryFullHeight = 16.0f;
// Impacts right after the pickup appears (dropped, spawned) make no sound.
constexpr float FirstCollideSoundDelay = 0.025f;
constexpr float CollideSoundInterval = 0.5f;

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void ItemPickup::Awake() {
    // Saved before the first refresh overwrites the interaction text; without the copy the
    // placeholder would be lost and later counts could not be shown.
    m_InteractionTextTemplate = InteractionText();
    // A trigger pickup is not offered to the view: RaycastData made for it reports that it is not
    // interactable.
    if (m_Settings.Method != PickUpMethod::InteractionBased) SetInteractionEnabled(false);
    // Without a database, or with a name it does not know, m_Item stays null and PickUp logs an
    // error until SetItem supplies one.
    if (const auto database = ItemDatabase::GetDefault()) {
        if (const ItemData* data = database->GetItem(m_Settings.Item)) {
            m_Item = std::make_shared<SaveableItem>(*data, m_Settings.ItemCount);
        }
    }
    if (m_Settings.Method == PickUpMethod::TriggerBased) {
        auto& trigger = GetGameObject().AddComponent<engine::SphereCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(m_Settings.TriggerRadius);
    }
    if (m_Item) {
        RefreshInteractionText(*m_Item);
    } else {
        // Nothing to name but the configured name.
        SetInteractionText(FormatText(m_InteractionTextTemplate, m_Settings.Item));
    }
    m_Body = engine::Handle<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    m_NextCollideSoundTime = engine::Time::Now() + FirstCollideSoundDelay;
}

void ItemPickup::PickUp(Kestrel::Player& player) {
    if (m_Taken) return;
    if (!m_Item) {
        engine::Log::Error(NoItemError, GetGameObject().Name());
        return;
    }
    Inventory* inventory = player.Inventory().Get();
    if (inventory == nullptr) {
        engine::Log::Error(NoInventoryError, GetGameObject().Name());
        return;
    }
    ItemContainer* container = inventory->GetContainerWithFlags(m_Settings.TargetContainers);
    if (container == nullptr) {
        engine::Log::Error(NoContainerError, GetGameObject().Name(), m_Item->Name());
        return;
    }
    // The swap is tried first, and only with a full container and something in hand. If it is
    // refused, the normal add below still gets its turn and reports the failure.
    if (container->IsFull() && player.EquippedItem.Get() && player.SwapItems.Try(m_Item)) {
        Taken();
        return;
    }

    int taken = 0;
    if (!inventory->TryAddItem(m_Item, m_Settings.TargetContainers, &taken)) {
        ShowInventoryFull();
        return;
    }
    m_Settings.PickupSounds.Play2D(SelectionMethod::RandomExcludeLast, 1.0f);
    // With 30 in the stack and 12 taken, 18 stay. This relies on TryAddItem reporting the amount
    // through taken and not lowering the count of m_Item itself.
    const int remaining = m_Item->CurrentInStack() - taken;
    if (remaining > 0) {
        // What did not fit stays here for later.
        m_Item->SetCurrentInStack(remaining);
        RefreshInteractionText(*m_Item);
        return;
    }
    Taken();
}

void ItemPickup::Taken() {
    // Set along with the destroy request, so a trigger and an interaction arriving together cannot
    // hand out the item twice.
    m_Taken = true;
    engine::Destroy(GetGameObject());
}

void ItemPickup::ShowInventoryFull() {
    MessageDisplayer* messages = MessageDisplayer::Instance();
    if (messages == nullptr) return;
    const std::string text =
        fmt::format(fmt::runtime(InventoryFullFormat), ColorFormatter::ToColorCode(m_Settings.InventoryFullColor));
    messages->PushMessage(text, m_Settings.BaseMessageColor, InventoryFullHeight);
}

// A null item empties the pickup but leaves the configured name and the shown text as they were.
void ItemPickup::SetItem(std::shared_ptr<SaveableItem> item) {
    m_Item = std::move(item);
    if (!m_Item) return;
    m_Settings.Item = m_Item->Name();
    RefreshInteractionText(*m_Item);
}

void ItemPickup::RefreshInteractionText(const SaveableItem& item) {
    std::string text = m_InteractionTextTemplate;
    // The count joins the template before formatting: "Take {}" for five of "Bandage" becomes
    // "Take {} x 5", then "Take BANDAGE x 5". A single item shows no count.
    if (item.CurrentInStack() > 1) text += fmt::format("{}{}", CountSeparator, item.CurrentInStack());
    SetInteractionText(FormatText(std::move(text), item.Name()));
}

// The template is scene data, so it is checked at run time. A malformed one, such as one with an
// unclosed brace, makes fmt throw; the raw text is then shown and the pickup stays usable.
std::string ItemPickup::FormatText(std::string text, const std::string& name) const {
    try {
        return fmt::format(fmt::runtime(text), UpperCase(name));
    } catch (const fmt::format_error& error) {
        engine::Log::Warning("Pickup '{}': the interaction text '{}' is not a format text: {}", GetGameObject().Name(),
                             text, error.what());
        return text;
    }
}

engine::Routine ItemPickup::StartDestroyAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    engine::Destroy(GetGameObject());
}

void ItemPickup::OnInteractionStart(Kestrel::Player& player) {
    InteractiveObject::OnInteractionStart(player);
    // When a swap is needed, the press just restarts the timer and OnInteractionUpdate does the
    // taking.
    if (!RequiresSwap) {
        PickUp(player);
    } else {
        InterractionProgress = 0.0f;
    }
}

void ItemPickup::OnInteractionEnd(Kestrel::Player& player) {
    InteractiveObject::OnInteractionEnd(player);
    // Letting go early discards the held time, so separate short presses do not add up to a swap.
    InterractionProgress = 0.0f;
}

void ItemPickup::OnInteractionUpdate(Kestrel::Player& player) {
    if (!RequiresSwap) return;
    InterractionProgress += engine::Time::DeltaTime();
    // The comparison is strict, yet with the default SwapTime of 0 the first update with a
    // positive frame time is enough.
    if (m_Settings.SwapTime < InterractionProgress) PickUp(player);
}

void ItemPickup::OnTriggerEnter(engine::Collider& other) {
    if (m_Settings.Method != PickUpMethod::TriggerBased) return;
    if (auto* player = other.GetComponent<Kestrel::Player>()) PickUp(*player);
}

// A squared speed of 1 gives 0.2; 0.5 and below give 0.1, and 1.5 and above give 0.3.
float ItemPickup::CollideVolumeFactor(float relativeSqrSpeed) {
    return std::clamp(relativeSqrSpeed / 5.0f, 0.1f, 0.3f);
}

void ItemPickup::OnCollisionEnter(const engine::Collision& collision) {
    engine::Rigidbody* body = m_Body.Get();
    if (body == nullptr || collision.collider == nullptr) return;
    // Impacts filtered out here or on the next line return before the timer is touched, so they do
    // not silence a later one.
    if (!engine::LayerMask(m_Settings.LayerMask).Contains(collision.collider->Layer())) return;
    if (collision.collider->IsTrigger() || engine::Time::Now() <= m_NextCollideSoundTime) return;
    // The pickup's own speed decides whether there is a sound, while the relative speed of the two
    // bodies sets its volume.
    if (body->Velocity().SqrMagnitude() > m_Settings.PlayCollideSoundThresshold) {
        m_Settings.CollideSounds.PlayAtPosition(SelectionMethod::Random, GetTransform().Position(),
                                                CollideVolumeFactor(collision.relativeVelocity.SqrMagnitude()));
    }
    m_NextCollideSoundTime = engine::Time::Now() + CollideSoundInterval;
}

}  // namespace Kestrel
