#include "menu/MaterialDissolve.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace Kestrel {

void MaterialDissolve::OnEnable() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (renderer == nullptr) {
        if (!m_ReportedMissingRenderer) engine::Log::Error("{}: there is no renderer to dissolve", Name());
        m_ReportedMissingRenderer = true;
        SetEnabled(false);
        return;
    }
    m_Materials = renderer->GetMaterials();
    if (engine::ParticleSystem* effect = ember.Get()) effect->Play();
    for (const std::shared_ptr<engine::Material>& material : m_Materials) {
        if (material) StartRoutine(RaiseRoutine(material));
    }
}

void MaterialDissolve::OnDisable() {
    // Routines outlive a merely disabled behaviour; stop them so nothing
    // raises the amounts again after they are cleared.
    StopAllRoutines();
    for (const std::shared_ptr<engine::Material>& material : m_Materials) {
        if (material) material->SetFloat(DissolveProperty, 0.0f);
    }
}

engine::Routine MaterialDissolve::RaiseRoutine(std::shared_ptr<engine::Material> material) {
    // Counting whole steps rather than summing 0.05 keeps it at exactly 20
    // raises, where a float sum could land a hair under 1 and add a 21st.
    for (int raised = 1;; ++raised) {
        material->SetFloat(DissolveProperty, material->GetFloat(DissolveProperty) + RaiseStep);
        if (raised >= RaiseCount) co_return;
        co_await engine::WaitForSeconds{RaiseInterval};
    }
}

}  // namespace Kestrel
