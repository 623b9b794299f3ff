// A slot view of one item slot: the item's icon and, for a stack above 1,
// its count. It redraws on every change of the bound slot.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "ui/slots/Slot.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Kestrel {
class ItemContainer;
class ItemSlot;
class SaveableItem;
}  // namespace Kestrel

namespace Kestrel::UserInterface {

class ItemContainerInterface;

class ItemSlotInterface : public Slot {
public:
    static constexpr const char* StackPrefix = "x";
    static constexpr const char* NoSlotError = "Slot view '{}' is bound to no item slot";

    struct Settings {
        engine::Handle<engine::Image> Icon;
        // Optional.
        engine::Handle<engine::Text> Stack;
        engine::Color NormalStackColor{0.5f, 0.5f, 0.5f, 1.0f};
        engine::Color HighlightStackColor{0.0f, 0.0f, 0.0f, 1.0f};
    };

    ItemSlotInterface() = default;
    explicit ItemSlotInterface(Settings settings) : m_Settings(std::move(settings)) {}

    // `owner`, when given, is kept so the slot outlives a container dropped elsewhere.
    void BindItemSlot(ItemSlot& slot, std::shared_ptr<const ItemContainer> owner = nullptr);
    void Unbind();
    void RefreshView();
    bool HasItem() const;
    std::shared_ptr<SaveableItem> Item() const;
    // Logs an error and answers none when unbound.
    ItemSlot* GetItemSlot() const;
    // A ghost of the view showing `item` for dragging: no parent, not interactable.
    engine::RectTransform* CreateDragImage(const SaveableItem& item, float alpha) const;
    ItemContainerInterface* Parent() const { return m_Parent.Get(); }
    Settings& GetSettings() { return m_Settings; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool ResetsTintOnDestroy() const override { return false; }

private:
    void OnSlotChanged(ItemSlot& slot);
    void OnStateChanged(SlotState state);

    Settings m_Settings;
    engine::Handle<ItemContainerInterface> m_Parent;
    ItemSlot* m_ItemSlot = nullptr;
    std::shared_ptr<const ItemContainer> m_Owner;
    bool m_Listening = false;
};

}  // namespace Kestrel::UserInterface
