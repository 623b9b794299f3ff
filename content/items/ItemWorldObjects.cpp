/*
 * Turns an item and its category into a physical pickup. The category picks a look from a table,
 * BuildPickup fills an object from that look, and MakeWorldObject wraps BuildPickup in a template
 * so the object can be built later. Size, colour and target container come from the same table
 * entry, so what is seen, what collides and where the item goes stay in step.
 */
#include "content/items/ItemWorldObjects.h"

#include <map>
#include <memory>

#include "content/items/ItemNames.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "items/interaction/ItemPickup.h"
#include "items/model/ItemData.h"

namespace Kestrel::Content {

PickupLook LookOfCategory(const std::string& category) {
    using Flags = ItemContainerFlags;
    // Built once, on the first call. Each entry gives size, colour and target in the order of
    // PickupLook's fields.
    static const std::map<std::string, PickupLook, std::less<>> looks = {
        {ItemNames::Guns, {{0.12f, 0.2f, 0.55f}, {0.25f, 0.25f, 0.28f, 1.0f}, Flags::Hotbar}},
        {ItemNames::Ammo, {{0.3f, 0.2f, 0.2f}, {0.75f, 0.62f, 0.2f, 1.0f}, Flags::AmmoPouch}},
        {ItemNames::Melee, {{0.06f, 0.1f, 0.7f}, {0.7f, 0.72f, 0.75f, 1.0f}, Flags::Equipment}},
        {ItemNames::Throwables, {{0.14f, 0.14f, 0.14f}, {0.3f, 0.42f, 0.2f, 1.0f}, Flags::Equipment}},
        {ItemNames::Launchers, {{0.2f, 0.25f, 1.0f}, {0.35f, 0.4f, 0.25f, 1.0f}, Flags::Hotbar}},
        {ItemNames::Heals, {{0.3f, 0.2f, 0.3f}, {0.9f, 0.9f, 0.9f, 1.0f}, Flags::Storage}},
        {ItemNames::Tools, {{0.12f, 0.08f, 0.2f}, {0.2f, 0.35f, 0.6f, 1.0f}, Flags::Equipment}},
    };
    const auto found = looks.find(category);
    // An unknown category is no error: it yields a grey 0.3 cube aimed at AmmoPouch.
    return found != looks.end() ? found->second : PickupLook{};
}

void BuildPickup(engine::GameObject& root, const std::string& item, const std::string& category, int count) {
    const PickupLook look = LookOfCategory(category);

    engine::GameObject& model = engine::GameObject::Create("Model", &root.GetTransform());
    // The size scales the child alone, and the collider below takes the same size directly;
    // scaling the root as well would stretch the model twice.
    model.GetTransform().SetLocalScale(look.Size);
    auto& renderer = model.AddComponent<engine::MeshRenderer>();
    renderer.SetPrimitive(engine::PrimitiveType::Cube);
    auto material = std::make_shared<engine::Material>(item);
    material->SetColor(look.Color);
    renderer.SetSharedMaterial(std::move(material));

    root.AddComponent<engine::BoxCollider>().SetSize(look.Size);
    root.AddComponent<engine::Rigidbody>().SetMass(1.0f);

    InteractiveObject::Settings interaction;
    interaction.InteractionText = PickupInteractionText;
    ItemPickup::Settings pickup;
    pickup.Item = item;
    pickup.ItemCount = count;
    pickup.TargetContainers = look.Targets;
    root.AddComponent<ItemPickup>(std::move(interaction), std::move(pickup));
}

engine::TemplateRef MakeWorldObject(const ItemData& item) {
    // The builder copies name and category because the template can outlive the ItemData
    // reference.
    return std::make_shared<engine::Template>(
        "Pickup " + item.Name(), [name = item.Name(), category = item.Category()](engine::GameObject& root) {
            BuildPickup(root, name, category, 1);
        });
}

}  // namespace Kestrel::Content
