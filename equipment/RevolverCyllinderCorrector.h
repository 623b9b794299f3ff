// A revolver's model: besides the rounds and the empty pose of every
// corrected firearm, its cylinder turns by one chamber a shot, easing in a
// moment after the shot, and snaps back to its animated pose on a reload.
// The turn goes on top of the pose the animation (or the model) wrote this
// frame, so it never piles up.
#pragma once

#include <string>

#include "equipment/EquipmentCorrector.h"

namespace Kestrel {

class RevolverCyllinderCorrector : public EquipmentCorrector {
public:
    // Spelled so.
    struct CyllinderCorrector {
        // Found at start.
        engine::Handle<engine::Transform> Cyllinder;
        std::string CyllinderBoneName = DefaultBoneName;
        // Degrees a shot.
        engine::Vector3 RotationPerShot;
        // Seconds from the shot to the start of the turn.
        float RotationDelay = 0.5f;
        // The share of the way left covered a second (a frame takes speed x its time of it).
        float RotationSpeed = 1.0f;
        // Seconds from the reload's start to the snap back.
        float ReloadResetCyllinderDelay = 0.0f;
    };

    RevolverCyllinderCorrector() = default;

    CyllinderCorrector& Cylinder() { return m_CyllinderCorrector; }
    engine::Vector3 CylinderOffset() const { return m_CylinderOffset; }
    engine::Vector3 CylinderTarget() const { return m_CylinderTarget; }

    void OnAmmoChanged(const EquipmentItem::AmmoInfo& info) override;

protected:
    void LateUpdate() override;
    void Start() override;
    void OnReloadStart() override;

private:
    engine::Routine RotateCylinderRoutine();
    engine::Routine ResetCylinderRoutine();

    CyllinderCorrector m_CyllinderCorrector;
    engine::Vector3 m_CylinderOffset;
    engine::Vector3 m_CylinderTarget;
    int m_LastMagazineCount = 0;
    engine::WaitForSeconds m_RotationWait;
};

}  // namespace Kestrel
