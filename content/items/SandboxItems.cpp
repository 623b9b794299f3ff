/*
 * Furnishes a test area under a given parent: a table of pickups, a rack with two launchers, and a
 * lamp with a switch. Positions are in the parent's local space, so the whole set is placed and
 * turned relative to it. AddBox makes the solid furniture; the pickups go through BuildPickup, as
 * the database's own world objects do. AddSandboxItems registers the item resources before it
 * places anything.
 */
#include "content/items/SandboxItems.h"

#include <string>
#include <tuple>

#include "content/items/ItemNames.h"
#include "content/items/ItemResources.h"
#include "content/items/ItemWorldObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "items/interaction/InteractiveObject.h"

namespace Kestrel::Content {
namespace {

constexpr float TableTop = SandboxTableHeight;
constexpr float TableDistance = 1.3f;
constexpr engine::Vector3 TableSize{2.4f, TableTop, 0.6f};
constexpr float TableTopThickness = 0.06f;
constexpr float TableLegWidth = 0.06f;
constexpr engine::Color TableColor{0.45f, 0.3f, 0.2f, 1.0f};

// localPosition is the centre of the box. The collider sits on the returned object and the scale
// on a child model, so a component the caller adds, as AddLampSwitch does, shares the object with
// the collider.
engine::GameObject& AddBox(engine::Transform& parent, const std::string& name, engine::Vector3 localPosition,
                           engine::Vector3 size, engine::Color color) {
    engine::GameObject& box = engine::GameObject::Create(name, &parent);
    box.GetTransform().SetLocalPosition(localPosition);
    box.AddComponent<engine::BoxCollider>().SetSize(size);
    engine::GameObject& model = engine::GameObject::Create("Model", &box.GetTransform());
    model.GetTransform().SetLocalScale(size);
    auto& renderer = model.AddComponent<engine::MeshRenderer>();
    renderer.SetPrimitive(engine::PrimitiveType::Cube);
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    renderer.SetSharedMaterial(std::move(material));
    return box;
}

// A top on four legs, open underneath: a player crouched behind it, with the
// eyes below the top, still sees what lies beyond.
void AddTable(engine::Transform& parent) {
    engine::GameObject& table = engine::GameObject::Create("Item Table", &parent);
    table.GetTransform().SetLocalPosition({0.0f, 0.0f, TableDistance});
    // Half the thickness down from TableTop puts the upper face exactly at TableTop, the height
    // AddPickup counts from.
    AddBox(table.GetTransform(), "Top", {0.0f, TableTop - TableTopThickness * 0.5f, 0.0f},
           {TableSize.x, TableTopThickness, TableSize.z}, TableColor);
    const float legHeight = TableTop - TableTopThickness;
    // Half a leg in from the edge makes the legs flush with the top: (2.4 - 0.06) / 2 = 1.17, so
    // the outer face is at 1.2.
    const float x = (TableSize.x - TableLegWidth) * 0.5f;
    const float z = (TableSize.z - TableLegWidth) * 0.5f;
    for (const engine::Vector2 corner : {engine::Vector2{-x, -z}, {x, -z}, {-x, z}, {x, z}}) {
        AddBox(table.GetTransform(), "Leg", {corner.x, legHeight * 0.5f, corner.y},
               {TableLegWidth, legHeight, TableLegWidth}, TableColor);
    }
}

void AddPickup(engine::Transform& parent, const std::string& name, const std::string& item, const std::string& category,
               int count, float x) {
    // Half the pickup's height plus a gap of 0.01 keeps it from starting inside the table top:
    // Ammo is 0.2 high, so its centre is 0.11 above.
    const engine::Vector3 local{x, TableTop + LookOfCategory(category).Size.y * 0.5f + 0.01f, TableDistance};
    // The builder refers to this call's arguments, so this template must not be kept past the
    // call.
    const engine::Template pickup(name, [&](engine::GameObject& root) { BuildPickup(root, item, category, count); });
    engine::Instantiate(pickup, parent.TransformPoint(local), parent.Rotation(), &parent);
}

// A low rack left of the table, its top within reach of the start: the
// crossbow in front and the rocket launcher behind it, both lying across,
// so that each can be looked at past the other.
void AddLauncherRack(engine::Transform& parent) {
    const engine::Vector3 size{1.1f, 0.9f, 1.0f};
    // Half the height puts the rack's base at y 0. It spans z -0.1 to 0.9, ending 0.1 short of the
    // table's near edge at 1.0.
    const engine::Vector3 at{-1.5f, size.y * 0.5f, 0.4f};
    AddBox(parent, "Launcher Rack", at, size, {0.3f, 0.3f, 0.32f, 1.0f});
    const float top = size.y + LookOfCategory(ItemNames::Launchers).Size.y * 0.5f + 0.01f;
    // A quarter turn about y lays the launchers' 1.0 length along x, within the rack's 1.1 width.
    const engine::Quaternion across = parent.Rotation() * engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    for (const auto& [name, item, z] : {std::tuple{"Crossbow Pickup", ItemNames::Crossbow, 0.15f},
                                        std::tuple{"Rocket Launcher Pickup", ItemNames::RocketLauncher, 0.6f}}) {
        const engine::Template pickup(name, [item = item](engine::GameObject& root) {
            BuildPickup(root, item, ItemNames::Launchers, 1);
        });
        engine::Instantiate(pickup, parent.TransformPoint({at.x, top, z}), across, &parent);
    }
}

void AddLampSwitch(engine::Transform& parent) {
    engine::GameObject& lamp = engine::GameObject::Create("Lamp", &parent);
    lamp.GetTransform().SetLocalPosition({1.6f, 2.2f, 1.3f});
    auto& light = lamp.AddComponent<engine::Light>(engine::LightType::Point);
    light.SetRange(6.0f);
    // Starts dark, so the first use of the switch turns it on.
    light.SetEnabled(false);

    engine::GameObject& button =
        AddBox(parent, SandboxSwitchName, {1.6f, 1.2f, 1.0f}, {0.2f, 0.3f, 0.1f}, {0.8f, 0.2f, 0.2f, 1.0f});
    InteractiveObject::Settings settings;
    settings.InteractionText = "Switch the lamp";
    settings.InteractEvent.push_back([lamp = engine::Handle<engine::Light>(&light)] {
        // The event holds a handle, not a reference, so a press after the light is gone does
        // nothing.
        if (!lamp) return;
        lamp->SetEnabled(!lamp->IsEnabled());
        engine::Log::Info("The sandbox lamp is {}", lamp->IsEnabled() ? "on" : "off");
    });
    button.AddComponent<InteractiveObject>(std::move(settings));
}

}  // namespace

void AddSandboxItems(engine::Transform& parent) {
    RegisterItemResources(parent.GetGameObject().GetRuntime().Module<engine::Resources>());
    // Lives until the function returns, so it spans all the objects made below.
    engine::Runtime::Batch batch(parent.GetGameObject().GetRuntime());
    AddTable(parent);
    // The x values must leave room for each category's width on a table reaching 1.2 either way:
    // in the closest pair the Medkit ends at 0.95 and the Flashlight starts at 1.04.
    AddPickup(parent, SandboxAmmoPickupName, ItemNames::PistolAmmo, ItemNames::Ammo, SandboxAmmoCount, 0.0f);
    AddPickup(parent, "Gun Pickup", ItemNames::Shotgun, ItemNames::Guns, 1, -0.8f);
    AddPickup(parent, "Heal Pickup", ItemNames::Medkit, ItemNames::Heals, 1, 0.8f);
    AddPickup(parent, "Machete Pickup", ItemNames::Machete, ItemNames::Melee, 1, -1.1f);
    AddPickup(parent, "Grenade Pickup", ItemNames::Grenade, ItemNames::Throwables, 3, -0.4f);
    AddPickup(parent, "Compass Pickup", ItemNames::Compass, ItemNames::Tools, 1, 0.4f);
    AddPickup(parent, "Flashlight Pickup", ItemNames::Flashlight, ItemNames::Tools, 1, 1.1f);
    AddLauncherRack(parent);
    AddLampSwitch(parent);
}

}  // namespace Kestrel::Content
