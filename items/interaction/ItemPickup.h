// An item lying in the world. It is taken by looking at it and interacting
// (or by walking into its trigger sphere) and goes into the player's
// inventory by its target mask. When the target container is full and the
// player holds an item, holding interact for the swap time swaps the two
// (the equipment does the swap). A stack that only partly fits stays
// behind with what did not fit.
//
// The item comes from the database by name when the pickup wakes, or is
// handed over when the inventory drops one.
#pragma once

#include <memory>
#include <string>

#include "core/audio/SoundPlayer.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"
#include "items/interaction/InteractiveObject.h"
#include "items/inventory/ItemContainerFlags.h"

namespace engine {
class Rigidbody;
}

namespace Kestrel {

class SaveableItem;

class ItemPickup : public InteractiveObject {
public:
    enum class PickUpMethod { TriggerBased = 0, InteractionBased = 1 };

    struct Settings {
        PickUpMethod Method = PickUpMethod::InteractionBased;
        // Radius of the trigger sphere of a trigger-based pickup, 0..2.
        float TriggerRadius = 0.5f;
        // Seconds interact must be held to swap.
        float SwapTime = 0.0f;
        // The definition's name.
        std::string Item;
        int ItemCount = 1;
        ItemContainerFlags TargetContainers = ItemContainerFlags::AmmoPouch;
        SoundPlayer CollideSounds;
        SoundPlayer PickupSounds;
        // Squared speed of the pickup's own body above which an impact sounds.
        float PlayCollideSoundThresshold = 1.0f;
        int LayerMask = engine::Physics::AllLayers;
        engine::Color BaseMessageColor{1.0f, 1.0f, 1.0f, 0.678f};
        engine::Color ItemCountColor{0.976f, 0.6f, 0.129f, 1.0f};
        engine::Color InventoryFullColor{1.0f, 0.0f, 0.0f, 1.0f};
    };

    // Between the interaction text and the count of a stack.
    static constexpr const char* CountSeparator = " x ";

    ItemPickup() = default;
    // The interaction text is a template with one placeholder ({}) for the item's name.
    ItemPickup(InteractiveObject::Settings interaction, Settings settings)
        : InteractiveObject(std::move(interaction)), m_Settings(std::move(settings)) {}

    // Seconds the running interaction has lasted while a swap is required.
    float InterractionProgress = 0.0f;
    // Set by the interaction interface while taking this pickup means a swap.
    bool RequiresSwap = false;

    const std::shared_ptr<SaveableItem>& Item() const { return m_Item; }
    float SwapTime() const { return m_Settings.SwapTime; }
    ItemContainerFlags TargetContainers() const { return m_Settings.TargetContainers; }
    Settings& GetSettings() { return m_Settings; }

    // Moves the item into the player's inventory (or swaps it); the pickup
    // goes once its item has been taken whole. A pickup is taken once: a
    // second call in the same step does nothing.
    void PickUp(Kestrel::Player& player);
    void SetItem(std::shared_ptr<SaveableItem> item);
    // The template with the upper-case item name, and the count of a stack.
    void RefreshInteractionText(const SaveableItem& item);
    // Waits `seconds` of game clock, then destroys the pickup's object.
    engine::Routine StartDestroyAfter(float seconds);

    void OnInteractionStart(Kestrel::Player& player) override;
    void OnInteractionEnd(Kestrel::Player& player) override;
    void OnInteractionUpdate(Kestrel::Player& player) override;

    // How loud an impact is, from the squared speed at which the two met.
    static float CollideVolumeFactor(float relativeSqrSpeed);

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void ShowInventoryFull();
    void Taken();
    std::string FormatText(std::string text, const std::string& name) const;

    Settings m_Settings;
    std::shared_ptr<SaveableItem> m_Item;
    std::string m_InteractionTextTemplate;
    engine::Handle<engine::Rigidbody> m_Body;
    float m_NextCollideSoundTime = 0.0f;
    bool m_Taken = false;
};

}  // namespace Kestrel
