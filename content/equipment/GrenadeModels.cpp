/*
 * Builds the grenade held in the hand and the template of the one that flies. The held item is a
 * ThrowingWeapon whose projectile is the thrown template, with a long and a short throw. The
 * thrown template carries its blast and fire inactive and passes them to an Explosive through that
 * component's settings.
 */
#include "content/equipment/GrenadeModels.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/effects/Explosives.h"
#include "content/equipment/ModelParts.h"
#include "content/equipment/ShapeMesh.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "equipment/Explosive.h"
#include "equipment/ThrowingWeapon.h"

namespace Kestrel::Content {
namespace {

using engine::PrimitiveType;

constexpr float kFuse = 2.0f;

// The last number of each shape picks its paint by place in the skin's list in GrenadeFPItem: 0
// for the body, 1 for the lever and the fuse.
std::shared_ptr<engine::Mesh> GrenadeMesh() {
    return BuildShapeMesh("Grenade Model",
                          {
                              // The body, an olive egg.
                              {PrimitiveType::Sphere, {0.0f, 0.0f, 0.0f}, {0.07f, 0.09f, 0.07f}, {}, 0},
                              // The lever and the fuse on top.
                              {PrimitiveType::Cube, {0.012f, 0.05f, 0.0f}, {0.012f, 0.05f, 0.02f}, {0.0f, 0.0f, -15.0f}, 1},
                              {PrimitiveType::Cylinder, {0.0f, 0.05f, 0.0f}, {0.025f, 0.02f, 0.025f}, {}, 1},
                          });
}

}  // namespace

// The effects, paints and template are static, so they are made on the first call and every later
// call returns the same template. The template's lambda can use them without capturing them for
// the same reason; as plain locals they would have to be captured.
engine::TemplateRef ThrownGrenade() {
    static const engine::TemplateRef blast = ExplosionEffect("Grenade Blast", [] {
        Explosion::Settings settings;
        settings.Damage = 100.0f;
        settings.Radius = 8.0f;
        return settings;
    }());
    static const engine::TemplateRef fire = LingeringFireEffect("Grenade Fire");
    static const auto body = Paint("Thrown Grenade", {0.3f, 0.36f, 0.18f, 1.0f});
    static const auto pinPaint = Paint("Grenade Pin", {0.7f, 0.7f, 0.72f, 1.0f});
    static const engine::TemplateRef grenade =
        std::make_shared<engine::Template>("Thrown Grenade", [](engine::GameObject& root) {
            auto& rigidbody = root.AddComponent<engine::Rigidbody>();
            rigidbody.SetMass(0.4f);
            // The collider sits on the unscaled root, so its radius is taken as written: a
            // diameter of 0.1, equal to the height given to the look below.
            root.AddComponent<engine::SphereCollider>().SetRadius(0.05f);
            // Only the look is scaled: what it carries keeps its own size when it goes off.
            engine::GameObject& look = engine::GameObject::Create("Body", &root.GetTransform());
            look.GetTransform().SetLocalScale({0.08f, 0.1f, 0.08f});
            auto& renderer = look.AddComponent<engine::MeshRenderer>();
            renderer.SetPrimitive(PrimitiveType::Sphere);
            renderer.SetSharedMaterial(body);

            Explosive::Settings settings;
            settings.DetonationDelay = kFuse;
            // The pin hangs from the root and not from the look, so the look's uneven scale
            // doesn't squeeze it or move it.
            engine::GameObject& pin = engine::GameObject::Create("Pin", &root.GetTransform());
            pin.GetTransform().SetLocalPosition({0.0f, 0.055f, 0.0f});
            pin.GetTransform().SetLocalScale({0.025f, 0.025f, 0.025f});
            auto& pinRenderer = pin.AddComponent<engine::MeshRenderer>();
            pinRenderer.SetPrimitive(PrimitiveType::Cube);
            pinRenderer.SetSharedMaterial(pinPaint);
            settings.ObjectToDisable = engine::Handle<engine::GameObject>(&pin);
            // Both calls must come before the Explosive is added, because the settings are moved
            // into it there and later changes to them would not reach it.
            CarryInactive(root, "Blast", blast, settings.Explosion);
            CarryInactive(root, "Fire", fire, settings.LingeringFire);
            root.AddComponent<Explosive>(std::move(settings));
        });
    return grenade;
}

FPItem GrenadeFPItem() {
    // The clips are made once per item and captured, so whatever the template builds shares them.
    auto pin = engine::AudioClipSynth::Click("Grenade Pin", 0.03f, 0.7f);
    auto whoosh = engine::AudioClipSynth::Noise("Grenade Throw", 0.25f, 0.4f, 7401);
    FPItem item;
    item.m_Name = "Grenade";
    item.m_FPItemData = std::make_shared<engine::Template>("FP Grenade", [pin, whoosh](engine::GameObject& root) {
        root.SetLayer(Layers::FirstPersonView);
        auto& grenade = root.AddComponent<ThrowingWeapon>();
        grenade.BaseAnimation().EquipTime = 0.4f;
        grenade.BaseAnimation().UnequipTime = 0.3f;
        grenade.General().Projectile = ThrownGrenade();
        ThrowingWeapon::ThrowingSettings& far = grenade.LongThrow();
        far.ThrowVelocity = 16.0f;
        far.AngularSpeed = 8.0f;
        far.SpawnOffset = {0.15f, 0.0f, 0.7f};
        // The held model goes at 0.45, together with the second camera force, and the projectile
        // appears at 0.5. Keep these delays in step when retiming the throw, or two grenades may
        // show at once.
        far.ModelDisableDelay = 0.45f;
        far.SpawnDelay = 0.5f;
        far.CameraForces = {{0.0f, {{-2.0f, 0.0f, 0.0f}, 4}}, {0.45f, {{3.0f, -1.0f, 0.0f}, 4}}};
        far.ThrowAudio = {SoundAt(pin, 0.05f, {0.6f, 0.6f}), SoundAt(whoosh, 0.4f, {0.7f, 0.7f})};
        ThrowingWeapon::ThrowingSettings& near = grenade.ShortThrow();
        // Copies the finished long throw, so the short one differs only in speed (7 against 16)
        // and spin (4 against 8). A field set on the long throw after this line would not carry
        // over.
        near = far;
        near.ThrowVelocity = 7.0f;
        near.AngularSpeed = 4.0f;
    });
    // The paints are listed in the order of the mesh's shape numbers, body first and lever second.
    item.m_EquipmentSkins = {FPItem::EquipmentSkin{
        GrenadeMesh(), {Paint("Grenade Body", {0.3f, 0.36f, 0.18f, 1.0f}), Paint("Grenade Lever", {0.6f, 0.6f, 0.62f, 1.0f})}}};
    return item;
}

}  // namespace Kestrel::Content
