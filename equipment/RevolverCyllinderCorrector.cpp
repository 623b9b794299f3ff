#include "equipment/RevolverCyllinderCorrector.h"

#include <algorithm>
#include <cmath>

#include "core/utilities/TransformSearch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentHandler.h"

namespace Kestrel {
namespace {

// Closer than 1e-5 to its target, the cylinder has arrived.
constexpr float kArrivedSqrDistance = 9.99999944e-11f;

}  // namespace

void RevolverCyllinderCorrector::Start() {
    EquipmentCorrector::Start();
    EquipmentHandler* handler = Handler.Get();
    engine::Transform* armature = handler != nullptr ? handler->GetEquipmentSettings().Armature.Get() : nullptr;
    const std::string& name = m_CyllinderCorrector.CyllinderBoneName;
    engine::Transform* cylinder = armature != nullptr ? TransformSearch::FindDirectChildrenFirst(*armature, name) : nullptr;
    m_CyllinderCorrector.Cyllinder = engine::Handle<engine::Transform>(cylinder);
    if (cylinder == nullptr) {
        engine::Log::Warning("Revolver corrector on '{}' finds no cylinder bone '{}'", GetGameObject().Name(), name);
    }
    m_RotationWait = engine::WaitForSeconds{m_CyllinderCorrector.RotationDelay};
    const EquipmentItem* item = Item();
    m_LastMagazineCount = item != nullptr ? item->CurrentAmmoInfo.Get().CurrentInMagazine : 0;
    // A revolver held again (or picked up part-fired) goes on from the chamber
    // it had got to, not from its first, which has already been fired.
    const int fired = item != nullptr ? item->GetMagazineSize() - m_LastMagazineCount : 0;
    if (fired > 0) {
        m_CylinderOffset = m_CyllinderCorrector.RotationPerShot * static_cast<float>(fired);
        m_CylinderTarget = m_CylinderOffset;
    }
}

void RevolverCyllinderCorrector::OnAmmoChanged(const EquipmentItem::AmmoInfo& info) {
    EquipmentCorrector::OnAmmoChanged(info);
    if (IsReloading() && !IsThisItemActive()) return;
    if (info.CurrentInMagazine < m_LastMagazineCount && GetGameObject().ActiveInHierarchy()) {
        StartRoutine(RotateCylinderRoutine());
    }
    m_LastMagazineCount = info.CurrentInMagazine;
}

engine::Routine RevolverCyllinderCorrector::RotateCylinderRoutine() {
    co_await m_RotationWait;
    // Quick shots share the target: each one turns a chamber on from where the cylinder has got to.
    m_CylinderTarget = m_CylinderOffset + m_CyllinderCorrector.RotationPerShot;
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        if ((m_CylinderTarget - m_CylinderOffset).SqrMagnitude() < kArrivedSqrDistance) co_return;
        float share = m_CyllinderCorrector.RotationSpeed * engine::Time::DeltaTime();
        // An endless speed while the clock stands still gives no number; it covers nothing then.
        if (std::isnan(share)) share = 0.0f;
        m_CylinderOffset += (m_CylinderTarget - m_CylinderOffset) * std::clamp(share, 0.0f, 1.0f);
    }
}

void RevolverCyllinderCorrector::OnReloadStart() {
    EquipmentCorrector::OnReloadStart();
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(ResetCylinderRoutine());
}

engine::Routine RevolverCyllinderCorrector::ResetCylinderRoutine() {
    co_await engine::WaitForSeconds{m_CyllinderCorrector.ReloadResetCyllinderDelay};
    m_CylinderOffset = engine::Vector3::Zero();
    m_CylinderTarget = engine::Vector3::Zero();
}

void RevolverCyllinderCorrector::LateUpdate() {
    EquipmentCorrector::LateUpdate();
    engine::Transform* cylinder = m_CyllinderCorrector.Cyllinder.Get();
    if (cylinder == nullptr || !IsThisItemActive()) return;
    cylinder->SetLocalRotation(engine::Quaternion::Euler(cylinder->LocalEulerAngles() + m_CylinderOffset));
}

}  // namespace Kestrel
