#include "content/equipment/ToolModels.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/equipment/ArmsAnimation.h"
#include "content/equipment/ModelParts.h"
#include "content/equipment/ShapeMesh.h"
#include "core/lights/LightEffect.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "equipment/Compass.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/Flashlight.h"

namespace Kestrel::Content {
namespace {

using engine::PrimitiveType;

// Where the compass face sits on the weapon pivot: held flat in front of the right hand.
constexpr engine::Vector3 kRosePosition{0.0f, 0.026f, 0.02f};

DelayedSound Click(const char* name, float seconds, float amplitude) {
    DelayedSound sound;
    sound.Sound.SetClips({engine::AudioClipSynth::Click(name, seconds, amplitude)});
    sound.Sound.SetVolumeRange({0.7f, 0.7f});
    return sound;
}

// The compass's rose lives beside the arms' bones, under the weapon pivot, so
// it follows the held pose; the model brings it along when it is spawned and
// takes it away when it goes. Nothing animates the rose itself, so it is put
// back to its rest pose every frame before the compass turns it.
class CompassRose : public EquipmentComponent {
public:
    void Initialize(engine::Handle<EquipmentHandler> handler) override {
        EquipmentComponent::Initialize(handler);
        engine::Transform* armature = handler ? handler->GetEquipmentSettings().Armature.Get() : nullptr;
        if (armature == nullptr) {
            engine::Log::Warning("Compass model on '{}' has no weapon pivot to hold its rose", GetGameObject().Name());
            return;
        }
        engine::GameObject& rose = engine::GameObject::Create(CompassRoseName, armature);
        rose.SetLayer(Layers::FirstPersonView);
        rose.GetTransform().SetLocalPosition(kRosePosition);
        auto& renderer = rose.AddComponent<engine::MeshRenderer>(RoseMesh());
        renderer.SetSharedMaterials({Paint("Compass Needle North", {0.85f, 0.12f, 0.1f, 1.0f}),
                                     Paint("Compass Needle South", {0.92f, 0.92f, 0.9f, 1.0f})});
        m_Rose = engine::Handle<engine::GameObject>(&rose);
    }

protected:
    void Update() override {
        if (engine::GameObject* rose = m_Rose.Get()) rose->GetTransform().SetLocalEulerAngles({});
    }
    void OnDestroy() override {
        if (engine::GameObject* rose = m_Rose.Get()) engine::Destroy(*rose);
    }

private:
    static std::shared_ptr<engine::Mesh> RoseMesh() {
        return BuildShapeMesh("Compass Rose", {
                                                  // The needle: red half to north (+Z), white half to south.
                                                  {PrimitiveType::Cube, {0.0f, 0.0f, 0.012f}, {0.006f, 0.003f, 0.024f}, {}, 0},
                                                  {PrimitiveType::Cube, {0.0f, 0.0f, -0.012f}, {0.006f, 0.003f, 0.024f}, {}, 1},
                                              });
    }

    engine::Handle<engine::GameObject> m_Rose;
};

}  // namespace

FPItem CompassFPItem() {
    FPItem item;
    item.m_Name = "Compass";
    item.m_FPItemData = std::make_shared<engine::Template>("FP Compass", [](engine::GameObject& root) {
        root.SetLayer(Layers::FirstPersonView);
        auto& compass = root.AddComponent<Compass>();
        compass.BaseAnimation().EquipTime = 0.35f;
        compass.BaseAnimation().UnequipTime = 0.3f;
        compass.RoseBoneName() = CompassRoseName;
        // Turning the rose about its down axis by the angle to north keeps its needle on north.
        compass.RoseRotationAxis() = {0.0f, -1.0f, 0.0f};
        compass.BaseAudio().EquipSounds = {Click("Compass Lid", 0.03f, 0.5f)};
        root.AddComponent<CompassRose>();
    });
    const auto mesh = BuildShapeMesh("Compass Model",
                                     {
                                         // The brass case, a flat drum, with its glass face a little lighter.
                                         {PrimitiveType::Cylinder, {0.0f, 0.0f, 0.02f}, {0.07f, 0.02f, 0.07f}, {}, 0},
                                         {PrimitiveType::Cylinder, {0.0f, 0.021f, 0.02f}, {0.06f, 0.002f, 0.06f}, {}, 1},
                                         // The ring the lid hangs from.
                                         {PrimitiveType::Cube, {0.0f, 0.0f, 0.06f}, {0.014f, 0.01f, 0.012f}, {}, 0},
                                     });
    item.m_EquipmentSkins = {FPItem::EquipmentSkin{
        mesh, {Paint("Compass Brass", {0.72f, 0.55f, 0.2f, 1.0f}), Paint("Compass Face", {0.1f, 0.12f, 0.14f, 1.0f})}}};
    return item;
}

FPItem FlashlightFPItem() {
    FPItem item;
    item.m_Name = "Flashlight";
    item.m_FPItemData = std::make_shared<engine::Template>("FP Flashlight", [](engine::GameObject& root) {
        root.SetLayer(Layers::FirstPersonView);
        auto& flashlight = root.AddComponent<Flashlight>();
        flashlight.BaseAnimation().EquipTime = 0.35f;
        flashlight.BaseAnimation().UnequipTime = 0.3f;
        flashlight.Audio().SwitchOnClip = Click("Flashlight On", 0.02f, 0.8f);
        flashlight.Audio().SwitchOffClip = Click("Flashlight Off", 0.015f, 0.6f);
        // The switch clicks part-way through the use animation; the beam follows it.
        flashlight.Settings().SwitchDuration = 0.5f;
        flashlight.Settings().AnimSwitchSpeed = 1.0f;
        flashlight.Settings().LightFadeIn = true;

        // The beam starts at the lens, in front of the right hand, and lights the street ahead.
        engine::GameObject& beam = engine::GameObject::Create("Flashlight Beam", &root.GetTransform());
        beam.GetTransform().SetLocalPosition(HipPosition + engine::Vector3{0.0f, 0.0f, 0.12f});
        auto& light = beam.AddComponent<engine::Light>(engine::LightType::Spot);
        light.SetSpotAngle(40.0f);
        light.SetRange(18.0f);
        light.SetIntensity(0.0f);
        LightEffect::Settings settings;
        settings.Intensity = 2.2f;
        settings.Range = 18.0f;
        settings.Color = {1.0f, 0.96f, 0.85f, 1.0f};
        settings.FadeInTime = 0.08f;
        settings.FadeOutTime = 0.08f;
        flashlight.Settings().Light = engine::Handle<LightEffect>(&beam.AddComponent<LightEffect>(settings));
    });
    const auto mesh = BuildShapeMesh("Flashlight Model",
                                     {
                                         // The black barrel along the hand's forward, its head a little wider.
                                         {PrimitiveType::Cylinder, {0.0f, 0.0f, 0.0f}, {0.032f, 0.16f, 0.032f}, {90.0f, 0.0f, 0.0f}, 0},
                                         {PrimitiveType::Cylinder, {0.0f, 0.0f, 0.085f}, {0.046f, 0.025f, 0.046f}, {90.0f, 0.0f, 0.0f}, 0},
                                         // The lens and the switch.
                                         {PrimitiveType::Cylinder, {0.0f, 0.0f, 0.099f}, {0.038f, 0.003f, 0.038f}, {90.0f, 0.0f, 0.0f}, 1},
                                         {PrimitiveType::Cube, {0.0f, 0.018f, 0.02f}, {0.01f, 0.006f, 0.018f}, {}, 2},
                                     });
    item.m_EquipmentSkins = {FPItem::EquipmentSkin{mesh,
                                                   {Paint("Flashlight Body", {0.08f, 0.08f, 0.09f, 1.0f}),
                                                    Paint("Flashlight Lens", {1.0f, 0.97f, 0.8f, 1.0f}),
                                                    Paint("Flashlight Switch", {0.6f, 0.1f, 0.1f, 1.0f})}}};
    return item;
}

}  // namespace Kestrel::Content
