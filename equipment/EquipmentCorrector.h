// A firearm model that shows its state: the rounds seen in an open magazine
// or a cylinder go one by one as they are fired and come back during a
// reload, and the moving parts (a slide, a bolt, a pump) stay back once the
// gun runs dry. It follows the held item's ammunition and the player's
// reload, and poses bones of the arms rig's armature and the cartridge
// visuals it puts under the rig's bullet bones.
//
// Cartridge k - 1 stands for the k-th round fired from a full magazine: with
// a magazine of n and r rounds in it, cartridges 0 .. n - r - 1 are spent.
#pragma once

#include <string>
#include <vector>

#include "core/entity/EquipmentComponent.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "equipment/EquipmentItem.h"

namespace engine {
class Transform;
}

namespace Kestrel {

class CartridgeObject;

class EquipmentCorrector : public EquipmentComponent {
public:
    // The bone a moving part or a cylinder looks for unless it names another.
    static constexpr const char* DefaultBoneName = "Bone";

    enum class CartridgeChangeMode { DisableBulletMesh = 0, DisableWholeCartridge = 1, Mixed = 2, ChangeCartridgeMesh = 3 };

    struct CartridgeCorrector {
        CartridgeChangeMode CartridgeChangeMethod = CartridgeChangeMode::ChangeCartridgeMesh;
        // Rounds change at each shot (else only during reloads); also gates the empty pose.
        bool ChangeCartridgeWhileFiring = false;
        // Seconds from the ammunition change to the change of the spent round.
        float ChangeCartridgeDelay = 0.0f;
        // Its root carries a CartridgeObject.
        engine::TemplateRef CartridgePrefab;
        // One cartridge stands for the whole magazine: it only shows whether it is empty.
        bool FakeExtraCartridges = false;
        // One cartridge per entry, at this offset under the bullet bone of the same index.
        std::vector<engine::Vector3> BulletOffsets;
        // Degrees added to every cartridge's local angles.
        engine::Vector3 BulletsRotation;
        // Reload: seconds before the spent rounds are hidden (spelled so).
        float CassingDelay = 0.5f;
        // Reload: seconds before the rounds come back.
        float CartridgeDelay = 1.0f;
        // Reload with too little ammunition (Mixed only): seconds before the empty rounds are hidden.
        float DisableAllCartridgesDelay = 0.6f;
    };

    struct MovingPartsCorrector {
        struct MovingPart {
            std::string BoneName = DefaultBoneName;
            // Added to the bone's animated local pose while the gun is empty.
            engine::Vector3 EmptyPosition;
            // Degrees.
            engine::Vector3 EmptyRotation;
            // Found at start.
            engine::Handle<engine::Transform> MovingPartBone;
        };
        float MoveToEmptyPosDelay = 0.1f;
        std::vector<MovingPart> MovingParts;
    };

    EquipmentCorrector() = default;

    CartridgeCorrector& Cartridges() { return m_CartridgeCorrector; }
    MovingPartsCorrector& MovingParts() { return m_MovingPartsCorrector; }

    bool IsInEmptyPose() const { return m_EmptyPose; }
    // One per bullet offset (none where its bone is missing), or none without a template.
    const std::vector<engine::Handle<CartridgeObject>>& CartridgeObjects() const { return m_Cartridges; }

    virtual void OnAmmoChanged(const EquipmentItem::AmmoInfo& info);

protected:
    void LateUpdate() override;
    void Start() override;
    void OnDestroy() override;

    virtual void OnReloadStart();

    // The player's active item is the one this model belongs to.
    bool IsThisItemActive() const;
    EquipmentItem* Item() const;
    bool IsReloading() const;

private:
    engine::Routine ShotCartridgeRoutine();
    engine::Routine EmptyPoseRoutine();
    engine::Routine ReloadCartridgesRoutine();
    engine::Routine SpentAtStartRoutine(int spent);
    void CreateCartridges();
    // Null past the cartridges' end: a model may show fewer rounds than its magazine holds.
    CartridgeObject* CartridgeAt(int index) const;
    void MarkSpent(int index);

    CartridgeCorrector m_CartridgeCorrector;
    MovingPartsCorrector m_MovingPartsCorrector;
    std::vector<engine::Handle<CartridgeObject>> m_Cartridges;
    bool m_EmptyPose = false;
    engine::Handle<EquipmentItem> m_Item;
    bool m_Listening = false;
};

}  // namespace Kestrel
