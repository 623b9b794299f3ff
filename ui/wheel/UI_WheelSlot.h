// A slot view of the item wheel: an item slot view with a selection frame
// that shows brightly on the pointed slot and plainly on the equipped one.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "ui/slots/ItemSlotInterface.h"

namespace engine {
class Image;
}

namespace Kestrel::UserInterface {

class UI_WheelSlot final : public ItemSlotInterface {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1 };

    struct WheelSettings {
        engine::Handle<engine::Image> SelectionGraphic;
        engine::Color SelectionGraphicColor{1.0f, 1.0f, 1.0f, 1.0f};
        engine::Color SelectionGraphicHighlightedColor{0.5f, 0.5f, 0.5f, 1.0f};
    };

    UI_WheelSlot() = default;
    UI_WheelSlot(ItemSlotInterface::Settings view, WheelSettings wheel)
        : ItemSlotInterface(std::move(view)), m_Wheel(std::move(wheel)) {}

    void SetSelectionState(SelectionState state);
    WheelSettings& GetWheelSettings() { return m_Wheel; }

protected:
    void Awake() override;

private:
    WheelSettings m_Wheel;
};

}  // namespace Kestrel::UserInterface
