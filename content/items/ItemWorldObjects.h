// What items look like in the world: a box in a colour of the item's
// category, with a rigid body, a box collider and an ItemPickup aimed at the
// container the category belongs in. Every item of the database gets one as
// its world object (the template a drop spawns).
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Template.h"
#include "items/inventory/ItemContainerFlags.h"

namespace engine {
class GameObject;
}

namespace Kestrel {
class ItemData;
}

namespace Kestrel::Content {

struct PickupLook {
    engine::Vector3 Size{0.3f, 0.3f, 0.3f};
    engine::Color Color = engine::Color::Gray();
    ItemContainerFlags Targets = ItemContainerFlags::AmmoPouch;
};

// The "Take {}" prompt, with the item's name in the placeholder.
inline constexpr const char* PickupInteractionText = "Take {}";

PickupLook LookOfCategory(const std::string& category);
// Fills `root` with a pickup of `count` units of the item.
void BuildPickup(engine::GameObject& root, const std::string& item, const std::string& category, int count);
engine::TemplateRef MakeWorldObject(const ItemData& item);

}  // namespace Kestrel::Content
