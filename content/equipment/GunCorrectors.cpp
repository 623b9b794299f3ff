#include "content/equipment/GunCorrectors.h"

#include <memory>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "content/equipment/GunModels.h"
#include "content/equipment/ModelParts.h"
#include "content/equipment/RoundVisual.h"
#include "content/equipment/ShapeMesh.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"
#include "equipment/CartridgeObject.h"
#include "equipment/EquipmentCorrector.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/RevolverCyllinderCorrector.h"

namespace Kestrel::Content {
namespace {

using engine::PrimitiveType;
using engine::Vector3;
using Mode = EquipmentCorrector::CartridgeChangeMode;

// Where the rounds of a gun sit: under a moving part's bone (the cylinder)
// or, without one, under the held weapon.
struct BulletBoneSet {
    const char* parent = nullptr;
    std::vector<Vector3> positions;
};

constexpr int RevolverChambers = 6;
constexpr float ChamberRadius = 0.016f;
// One chamber a turn.
constexpr float ChamberAngle = 360.0f / RevolverChambers;

BulletBoneSet BulletBonesOf(int gunIndex) {
    switch (gunIndex) {
        case 1: {
            // Chamber i comes under the hammer (the top) after i shots have turned the cylinder.
            BulletBoneSet set{CylinderBone, {}};
            for (int i = 0; i < RevolverChambers; ++i) {
                const Vector3 top{0.0f, ChamberRadius, 0.0f};
                set.positions.push_back(engine::Quaternion::Euler(0.0f, 0.0f, -ChamberAngle * static_cast<float>(i)) * top);
            }
            return set;
        }
        case 3: {
            // A shell holder on the side the view sees, rearmost shell first.
            BulletBoneSet set;
            for (int i = 0; i < 8; ++i) set.positions.push_back({-0.036f, 0.03f, -0.0665f + 0.019f * static_cast<float>(i)});
            return set;
        }
        // The belt goes into the minigun's left side.
        case 7: return {nullptr, {{-0.068f, -0.01f, 0.02f}}};
        default: return {};
    }
}

// The bones of a held gun's moving parts and rounds, made under the held
// weapon's object (the arms rig's armature holds it) when the model is
// spawned and taken away with the model. Nothing animates these bones, so
// each frame they are put back to rest before the corrector adds its offsets.
class GunBones : public EquipmentComponent {
public:
    explicit GunBones(int gunIndex) : m_GunIndex(gunIndex) {}

    void Initialize(engine::Handle<EquipmentHandler> handler) override {
        EquipmentComponent::Initialize(handler);
        EquipmentHandler* rig = handler.Get();
        engine::GameObject* weapon = rig != nullptr ? rig->GetItemObject() : nullptr;
        if (weapon == nullptr) {
            engine::Log::Warning("Gun model '{}' has no held weapon to put its moving parts on", GetGameObject().Name());
            return;
        }
        std::vector<std::shared_ptr<engine::Material>> skin;
        if (auto* renderer = weapon->GetComponent<engine::SkinnedMeshRenderer>()) skin = renderer->SharedMaterials();

        for (const GunMovingPart& part : BuildGunMovingParts(m_GunIndex)) {
            engine::GameObject& bone = engine::GameObject::Create(part.BoneName, &weapon->GetTransform());
            bone.SetLayer(Layers::FirstPersonView);
            bone.GetTransform().SetLocalPosition(part.RestPosition);
            bone.AddComponent<engine::MeshRenderer>(part.Mesh).SetSharedMaterials(skin);
            m_Bones.push_back({engine::Handle<engine::Transform>(&bone.GetTransform()), part.RestPosition});
        }

        const BulletBoneSet bullets = BulletBonesOf(m_GunIndex);
        engine::Transform* parent = &weapon->GetTransform();
        if (bullets.parent != nullptr) {
            for (const Bone& bone : m_Bones) {
                if (bone.transform && bone.transform->GetGameObject().Name() == bullets.parent) parent = bone.transform.Get();
            }
        }
        std::vector<engine::Handle<engine::Transform>> bulletBones;
        for (std::size_t i = 0; i < bullets.positions.size(); ++i) {
            engine::GameObject& bone = engine::GameObject::Create(BulletBonePrefix + std::to_string(i), parent);
            bone.SetLayer(Layers::FirstPersonView);
            bone.GetTransform().SetLocalPosition(bullets.positions[i]);
            bulletBones.emplace_back(&bone.GetTransform());
            if (parent == &weapon->GetTransform()) m_Loose.emplace_back(&bone);
        }
        m_BulletBones = bulletBones;
        rig->Equipment().BulletBones = std::move(bulletBones);
    }

protected:
    void Update() override {
        for (const Bone& bone : m_Bones) {
            if (engine::Transform* at = bone.transform.Get()) {
                at->SetLocalPosition(bone.rest);
                at->SetLocalRotation(engine::Quaternion::Identity());
            }
        }
    }

    void OnDestroy() override {
        for (const Bone& bone : m_Bones) {
            if (engine::Transform* at = bone.transform.Get()) engine::Destroy(at->GetGameObject());
        }
        for (const engine::Handle<engine::GameObject>& loose : m_Loose) {
            if (engine::GameObject* object = loose.Get()) engine::Destroy(*object);
        }
        // The next model may have put its own bullet bones in already.
        EquipmentHandler* rig = Handler.Get();
        if (rig != nullptr && rig->Equipment().BulletBones == m_BulletBones) rig->Equipment().BulletBones.clear();
    }

private:
    struct Bone {
        engine::Handle<engine::Transform> transform;
        Vector3 rest;
    };

    int m_GunIndex;
    std::vector<Bone> m_Bones;
    std::vector<engine::Handle<engine::GameObject>> m_Loose;
    std::vector<engine::Handle<engine::Transform>> m_BulletBones;
};

engine::GameObject& Visual(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                           std::vector<std::shared_ptr<engine::Material>> materials) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.SetLayer(Layers::FirstPersonView);
    object.AddComponent<engine::MeshRenderer>(std::move(mesh)).SetSharedMaterials(std::move(materials));
    return object;
}

// A revolver round seen from behind: the brass rim and primer at the
// cylinder's back face, a lead nose in front; once fired, a dark case with
// a dented primer takes its place.
engine::TemplateRef RevolverRound() {
    auto caseMesh = BuildShapeMesh("Revolver Round", {{PrimitiveType::Cylinder, {}, {0.011f, 0.044f, 0.011f}, AlongZ, 0},
                                                      {PrimitiveType::Cylinder, {0.0f, 0.0f, -0.0222f}, {0.0125f, 0.0016f, 0.0125f}, AlongZ, 0},
                                                      {PrimitiveType::Cylinder, {0.0f, 0.0f, -0.0232f}, {0.004f, 0.0006f, 0.004f}, AlongZ, 1}});
    auto noseMesh = BuildShapeMesh("Revolver Round Nose", {{PrimitiveType::Sphere, {0.0f, 0.0f, 0.022f}, {0.01f, 0.01f, 0.012f}, {}, 0}});
    auto spentMesh = BuildShapeMesh("Revolver Spent Case", {{PrimitiveType::Cylinder, {}, {0.011f, 0.044f, 0.011f}, AlongZ, 0},
                                                            {PrimitiveType::Cylinder, {0.0f, 0.0f, -0.0222f}, {0.0125f, 0.0016f, 0.0125f}, AlongZ, 0},
                                                            {PrimitiveType::Cylinder, {0.0f, 0.0f, -0.0232f}, {0.005f, 0.0006f, 0.005f}, AlongZ, 1}});
    auto brass = Paint("Round Brass", {0.86f, 0.66f, 0.26f, 1.0f});
    auto primer = Paint("Round Primer", {0.78f, 0.78f, 0.8f, 1.0f});
    auto lead = Paint("Round Lead", {0.45f, 0.45f, 0.48f, 1.0f});
    auto burnt = Paint("Spent Case", {0.3f, 0.22f, 0.12f, 1.0f});
    auto dented = Paint("Spent Primer", {0.05f, 0.05f, 0.05f, 1.0f});
    return std::make_shared<engine::Template>("Revolver Round", [=](engine::GameObject& root) {
        root.SetLayer(Layers::FirstPersonView);
        root.AddComponent<engine::MeshRenderer>(caseMesh).SetSharedMaterials({brass, primer});
        auto& cartridge = root.AddComponent<CartridgeObject>();
        cartridge.m_Bullet = engine::Handle<engine::GameObject>(&Visual("Bullet", &root.GetTransform(), noseMesh, {lead}));
        cartridge.m_NewCartridgeMesh =
            engine::Handle<engine::GameObject>(&Visual("Spent Case", &root.GetTransform(), spentMesh, {burnt, dented}));
    });
}

// A red shell standing in the holder, its brass head down.
engine::TemplateRef ShotgunShell() {
    auto mesh = BuildShapeMesh("Shotgun Shell", {{PrimitiveType::Cylinder, {0.0f, 0.006f, 0.0f}, {0.017f, 0.044f, 0.017f}, {}, 0},
                                                 {PrimitiveType::Cylinder, {0.0f, -0.021f, 0.0f}, {0.018f, 0.012f, 0.018f}, {}, 1}});
    auto hull = Paint("Shell Hull", {0.75f, 0.1f, 0.08f, 1.0f});
    auto head = Paint("Shell Head", {0.86f, 0.66f, 0.26f, 1.0f});
    return RoundVisual("Shotgun Shell", mesh, {hull, head});
}

// The end of the minigun's belt: five rounds in their links, going into the gun.
engine::TemplateRef MinigunBelt() {
    std::vector<ShapePart> parts;
    for (int i = 0; i < 5; ++i) {
        const float y = -0.016f * static_cast<float>(i);
        const float x = -0.006f * static_cast<float>(i);
        parts.push_back({PrimitiveType::Cylinder, {x, y, 0.0f}, {0.011f, 0.05f, 0.011f}, AlongZ, 0});
        parts.push_back({PrimitiveType::Sphere, {x, y, 0.028f}, {0.009f, 0.009f, 0.012f}, {}, 0});
        parts.push_back({PrimitiveType::Cube, {x, y, -0.008f}, {0.013f, 0.013f, 0.008f}, {}, 1});
    }
    auto mesh = BuildShapeMesh("Minigun Belt", parts);
    auto brass = Paint("Belt Rounds", {0.86f, 0.66f, 0.26f, 1.0f});
    auto links = Paint("Belt Links", {0.1f, 0.1f, 0.11f, 1.0f});
    return RoundVisual("Minigun Belt", mesh, {brass, links});
}

EquipmentCorrector::MovingPartsCorrector::MovingPart Back(const char* bone, Vector3 position, Vector3 rotation = {}) {
    EquipmentCorrector::MovingPartsCorrector::MovingPart part;
    part.BoneName = bone;
    part.EmptyPosition = position;
    part.EmptyRotation = rotation;
    return part;
}

void ShowRounds(EquipmentCorrector::CartridgeCorrector& rounds, Mode mode, engine::TemplateRef cartridge, int gunIndex) {
    rounds.CartridgeChangeMethod = mode;
    rounds.CartridgePrefab = std::move(cartridge);
    rounds.BulletOffsets.assign(BulletBonesOf(gunIndex).positions.size(), Vector3::Zero());
}

}  // namespace

void AddGunCorrectors(engine::GameObject& root, int gunIndex) {
    root.AddComponent<GunBones>(gunIndex);
    EquipmentCorrector& corrector =
        gunIndex == 1 ? root.AddComponent<RevolverCyllinderCorrector>() : root.AddComponent<EquipmentCorrector>();
    EquipmentCorrector::CartridgeCorrector& rounds = corrector.Cartridges();
    // The rounds and the empty pose both follow each shot.
    rounds.ChangeCartridgeWhileFiring = true;
    std::vector<EquipmentCorrector::MovingPartsCorrector::MovingPart>& parts = corrector.MovingParts().MovingParts;
    switch (gunIndex) {
        case 0: parts = {Back(SlideBone, {0.0f, 0.0f, -0.035f})}; break;
        case 1: {
            ShowRounds(rounds, Mode::ChangeCartridgeMesh, RevolverRound(), gunIndex);
            // The first rounds are in as the first step of the reload ends.
            rounds.CartridgeDelay = 0.9f;
            auto& cylinder = static_cast<RevolverCyllinderCorrector&>(corrector).Cylinder();
            cylinder.CyllinderBoneName = CylinderBone;
            cylinder.RotationPerShot = {0.0f, 0.0f, ChamberAngle};
            // The hammer comes back a moment after the shot and turns the next chamber up.
            cylinder.RotationDelay = 0.15f;
            cylinder.RotationSpeed = 14.0f;
            cylinder.ReloadResetCyllinderDelay = 0.3f;
            break;
        }
        case 2: parts = {Back(BoltBone, {0.0f, 0.0f, -0.035f})}; break;
        case 3:
            parts = {Back(PumpBone, {0.0f, 0.0f, -0.05f})};
            ShowRounds(rounds, Mode::DisableWholeCartridge, ShotgunShell(), gunIndex);
            break;
        case 4: parts = {Back(BoltBone, {0.0f, 0.0f, -0.04f})}; break;
        case 5: parts = {Back(BoltBone, {0.0f, 0.0f, -0.025f})}; break;
        // The bolt turns its handle up and comes back.
        case 6: parts = {Back(BoltBone, {0.0f, 0.0f, -0.05f}, {0.0f, 0.0f, 70.0f})}; break;
        case 7:
            ShowRounds(rounds, Mode::DisableWholeCartridge, MinigunBelt(), gunIndex);
            rounds.FakeExtraCartridges = true;
            // The new belt is in as the reload's box goes on.
            rounds.CartridgeDelay = 2.8f;
            break;
        default: break;
    }
}

}  // namespace Kestrel::Content
